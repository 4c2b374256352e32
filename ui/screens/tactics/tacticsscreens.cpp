// The tactics screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/tactics/tacticsscreens.h"

#include "ui/screens/tactics/tacticdepthchartsscreen.h"
#include "ui/screens/tactics/tacticsscreen.h"
#include "ui/screens/tactics/tactictemplatesscreen.h"
#include "ui/screens/tactics/trainingscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

namespace {
// Most commands only emit a signal of the top bar and leave the work to whoever is connected.
// WireTacticTemplatesScreen ties the new, save-as and copy signals directly to the templates
// screen, so renaming or dropping one of them here means changing the connection there too.
void TacticTemplatesActions(ActionMenuBuilder& menu) {
  menu.Width(220);
  menu.Add(UpperArea::tr("Create New Template"), 0, [](UpperArea& bar) { emit bar.openNewTacticTemplate(); });
  // The templates screen does not listen to the bar for this command or for the export; it hears
  // the manager's signals of the same names.
  menu.Add(UpperArea::tr("Save Template"), 1, [](UpperArea& bar) { emit bar.openSaveTacticsDialog(); });
  menu.Add(UpperArea::tr("Save as new Template"), 2, [](UpperArea& bar) { emit bar.openSaveAsTacticsDialog(); });
  menu.Add(UpperArea::tr("Export Template"), 3, [](UpperArea& bar) { emit bar.openExportTacticsDialog(); });
  // The one command that calls a method of the bar instead of emitting a signal. The templates
  // screen takes its import from the bar's importTacticTemplate signal.
  menu.Add(UpperArea::tr("Import Template"), 4, [](UpperArea& bar) { bar.ImportTacticTemplateFile(); });
  menu.Add(UpperArea::tr("Copy from Tactic Screen"), 5, [](UpperArea& bar) { emit bar.openCopyTacticTemplate(); });
  menu.ToolTip(
      UpperArea::tr("Saving your edited tactical templates will make them available on the Tactics screen.  You can "
                    "also export individual tactics to share with others, and import tactics created by other "
                    "players."));
}

// The game plan has no commands; its menu is hidden.
void TacticDepthChartsActions(ActionMenuBuilder& menu) { menu.HideMenu(); }
}  // namespace

// Connects one newly built tactics screen to the manager and the top bar. The cast is unchecked,
// so the catalogue row must pair this function with the builder of TacticsScreen. Qt drops the
// connections when the screen is deleted, which is why each new screen has to be wired again.
void WireTacticsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TacticsScreen*>(base);
  // May be null, so the connections made directly to the bar below are guarded.
  UpperArea* bar = m.upperArea;
  // two OpenPlayerPopup overloads: the Popup group cannot take them
  QObject::connect(s, qOverload<int, bool>(&TacticsScreen::OpenPlayerPopup), &m,
                   qOverload<int, bool>(&BaseScreen::OpenPlayerPopup));
  // This is the overload the screen's own popup slots emit, with the offset flag false; without
  // this connection a click on a player in the selected line would open no popup.
  QObject::connect(s, qOverload<int, bool, bool>(&TacticsScreen::OpenPlayerPopup), &m,
                   qOverload<int, bool, bool>(&BaseScreen::OpenPlayerPopup));
  QObject::connect(s, &TacticsScreen::ClosePlayerPopup, &m, &BaseScreen::ClosePlayerPopup);
  // These four helpers stand in for direct connections; the templates screen uses the same four,
  // the training screen only Staff.
  wiring::Help(m, s);
  wiring::Link(m, s);
  wiring::Staff(m, s);
  wiring::Msg(m, s);
  // From here the screen's navigation signals go straight to the manager's members of the same
  // name, with arguments such as fromHistory and the roster mode passed on unchanged.
  QObject::connect(s, &TacticsScreen::openLineupScreen, &m, &BaseScreen::openLineupScreen);
  QObject::connect(s, &TacticsScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &TacticsScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TacticsScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &TacticsScreen::openTrainingScreen, &m, &BaseScreen::openTrainingScreen);
  QObject::connect(s, &TacticsScreen::openTeamNewsScreen, &m, &BaseScreen::openTeamNewsScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
  // updateScreen emits either this signal or the disabling one at each refresh, so the template
  // menu follows the right to edit the team now shown. Both connections are needed: with only one,
  // the menu would stay in the state it last reached.
  if (bar) QObject::connect(s, &TacticsScreen::enableTacticTemplateMenu, bar, &UpperArea::enableTacticTemplateMenuSlot);
  if (bar)
    QObject::connect(s, &TacticsScreen::disableTacticTemplateMenu, bar, &UpperArea::disableTacticTemplateMenuSlot);
  // into the screen, from the manager:
  // openSaveTacticsDialog() is the templates screen's only
  QObject::connect(&m, &BaseScreen::SelectTacticTemplate, s, &TacticsScreen::SelectTemplateSlot);
}

// The game plan screen emits no signals of its own.
void WireTacticDepthChartsScreen(BaseScreen&, ScreenBase*) {}

// Makes the same outgoing connections as the tactics screen, then adds the incoming ones that
// carry the menu commands. As there, the cast relies on the catalogue row naming the matching
// screen type.
void WireTacticTemplatesScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TacticTemplatesScreen*>(base);
  UpperArea* bar = m.upperArea;
  // two OpenPlayerPopup overloads: the Popup group cannot take them
  QObject::connect(s, qOverload<int, bool>(&TacticTemplatesScreen::OpenPlayerPopup), &m,
                   qOverload<int, bool>(&BaseScreen::OpenPlayerPopup));
  QObject::connect(s, qOverload<int, bool, bool>(&TacticTemplatesScreen::OpenPlayerPopup), &m,
                   qOverload<int, bool, bool>(&BaseScreen::OpenPlayerPopup));
  QObject::connect(s, &TacticTemplatesScreen::ClosePlayerPopup, &m, &BaseScreen::ClosePlayerPopup);
  wiring::Help(m, s);
  wiring::Link(m, s);
  wiring::Staff(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &TacticTemplatesScreen::openLineupScreen, &m, &BaseScreen::openLineupScreen);
  QObject::connect(s, &TacticTemplatesScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &TacticTemplatesScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TacticTemplatesScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &TacticTemplatesScreen::openTrainingScreen, &m, &BaseScreen::openTrainingScreen);
  QObject::connect(s, &TacticTemplatesScreen::openTeamNewsScreen, &m, &BaseScreen::openTeamNewsScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
  // Has no counterpart in WireTacticsScreen: the tactics screen only enables and disables the
  // template menu.
  if (bar)
    QObject::connect(s, &TacticTemplatesScreen::updateTacticTemplateMenu, bar, &UpperArea::updateTacticTemplateMenu);
  if (bar)
    QObject::connect(s, &TacticTemplatesScreen::enableTacticTemplateMenu, bar,
                     &UpperArea::enableTacticTemplateMenuSlot);
  if (bar)
    QObject::connect(s, &TacticTemplatesScreen::disableTacticTemplateMenu, bar,
                     &UpperArea::disableTacticTemplateMenuSlot);
  // into the screen, from the manager and the top bar:
  QObject::connect(&m, &BaseScreen::openSaveTacticsDialog, s, qOverload<>(&TacticTemplatesScreen::SaveSettingsSlot));
  // Saving and exporting arrive through the manager, while save-as, new, copy and import come
  // directly from the top bar. A command connected to both sources would run twice.
  QObject::connect(&m, &BaseScreen::openExportTacticsDialog, s, &TacticTemplatesScreen::ExportSettingsSlot);
  // The tactics screen is connected to this same signal, so one choice of a template reaches every
  // wired screen of either kind that still exists.
  QObject::connect(&m, &BaseScreen::SelectTacticTemplate, s, &TacticTemplatesScreen::SelectTemplateSlot);
  // Without a top bar the four commands from here on have no sender, and the screen works without
  // them.
  if (bar) QObject::connect(bar, &UpperArea::openSaveAsTacticsDialog, s, &TacticTemplatesScreen::SaveAsSlot);
  if (bar) QObject::connect(bar, &UpperArea::openNewTacticTemplate, s, &TacticTemplatesScreen::NewTacticTemplateSlot);
  if (bar) QObject::connect(bar, &UpperArea::openCopyTacticTemplate, s, &TacticTemplatesScreen::CopyTacticTemplate);
  if (bar) QObject::connect(bar, &UpperArea::importTacticTemplate, s, &TacticTemplatesScreen::importTacticTemplateSlot);
}

// The shortest wiring of the three that connect anything: no player popup, help, link or message
// connections are made here.
void WireTrainingScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TrainingScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Staff(m, s);
  QObject::connect(s, &TrainingScreen::openLineupScreen, &m, &BaseScreen::openLineupScreen);
  QObject::connect(s, &TrainingScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  // The way back is openTrainingScreen, which the tactics and templates screens connect to the
  // manager.
  QObject::connect(s, &TrainingScreen::openTacticScreen, &m, &BaseScreen::openTacticScreen);
  QObject::connect(s, &TrainingScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TrainingScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &TrainingScreen::openTeamNewsScreen, &m, &BaseScreen::openTeamNewsScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

// Adds the four tactics screens to the catalogue. Each row ties a screen id to the functions that
// build, restore, wire and open it, then gives its menu function and the events it refreshes on.
// The values are matched to the row's fields by position, so their order matters. A null menu
// function means that this file defines no ACTION menu for the screen, which differs from the
// gameplan's function that hides the menu. Only the tactics screen names refresh events; a
// template applied to it is not among them, so SelectTemplateSlot refreshes the screen itself.
void RegisterTacticsScreens(ScreenCatalogue& catalogue) {
  const ScreenCatalogueRow rows[] = {
      {TacticsScreen::kScreenId, "TacticsScreen", BuildScreen<TacticsScreen>, RestoreScreen<TacticsScreen>,
       WireTacticsScreen, [](BaseScreen& m, bool h) { m.openTacticScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, PlayerMoved, PlayerInjured, PlayerEdited, TeamEdited>()},
      {TacticDepthChartsScreen::kScreenId, "TacticDepthChartsScreen", BuildScreen<TacticDepthChartsScreen>,
       RestoreScreen<TacticDepthChartsScreen>, WireTacticDepthChartsScreen,
       [](BaseScreen& m, bool h) { m.openTacticDepthChartsScreen(h); }, false, false, TacticDepthChartsActions,
       RefreshOn<>()},
      {TacticTemplatesScreen::kScreenId, "TacticTemplatesScreen", BuildScreen<TacticTemplatesScreen>,
       RestoreScreen<TacticTemplatesScreen>, WireTacticTemplatesScreen,
       [](BaseScreen& m, bool h) { m.openTacticTemplatesScreen(h); }, false, false, TacticTemplatesActions,
       RefreshOn<>()},
      {TrainingScreen::kScreenId, "TrainingScreen", BuildScreen<TrainingScreen>, RestoreScreen<TrainingScreen>,
       WireTrainingScreen, [](BaseScreen& m, bool h) { m.openTrainingScreen(h); }, false, false, nullptr,
       RefreshOn<>()},
  };
  // Every row of the table is added here, so a further tactics screen needs its own row and wiring
  // function but no change to this loop.
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
