// The simulation screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/simulation/simulationscreens.h"

#include "ui/screens/simulation/creditsscreen.h"
#include "ui/screens/simulation/settingsscreen.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

// The cast is unchecked: base must be a SettingsScreen, which holds because only the row with that
// screen's id names this function.
void WireSettingsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<SettingsScreen*>(base);
  // Passing m as context ends the connection with the manager, so the captured reference cannot
  // outlive it.
  QObject::connect(s, &SettingsScreen::init_facegen, &m, [&m] { m.init_facegen(); });
}

// Called directly by openCreditsScreen as well as being named in the catalogue row, so base must
// be a CreditsScreen in both cases.
void WireCreditsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<CreditsScreen*>(base);
  QObject::connect(s, &CreditsScreen::openStartScreen, &m, &BaseScreen::openStartScreen);
}

void RegisterSimulationScreens(ScreenCatalogue& catalogue) {
  // Only the settings row has a restore function, and only its opener uses the history flag.
  const ScreenCatalogueRow rows[] = {
      {SimScreen::kScreenId, "SimScreen", BuildScreen<SimScreen>, nullptr, nullptr,
       [](BaseScreen& m, bool) { m.openSimScreen(); }, false, false, nullptr, RefreshOn<>()},
      {SettingsScreen::kScreenId, "SettingsScreen", BuildScreen<SettingsScreen>, RestoreScreen<SettingsScreen>,
       WireSettingsScreen, [](BaseScreen& m, bool h) { m.openGameSettingsScreen(h, 0); }, false, false, nullptr,
       RefreshOn<>()},
      {CreditsScreen::kScreenId, "CreditsScreen", BuildScreen<CreditsScreen>, nullptr, WireCreditsScreen,
       [](BaseScreen& m, bool) { m.openCreditsScreen(); }, false, false, nullptr, RefreshOn<>()},
  };
  // The array ends with this call, so no pointer into it may be kept.
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
