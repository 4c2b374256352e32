// The playeredit screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/playeredit/playereditscreens.h"

#include "ui/screens/playeredit/playereditscreen.h"
#include "ui/screens/playeredit/searchscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

// The cast is unchecked: it holds because the catalogue row below pairs this function with
// BuildScreen<PlayerEditScreen>. Handing it to another screen's row would make every connect here
// work on the wrong type.
void WirePlayerEditScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<PlayerEditScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Help(m, s);
  wiring::Link(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &PlayerEditScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  // qOverload picks the version of the slot that takes one int, which matches the single id the
  // signal carries.
  QObject::connect(s, &PlayerEditScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &PlayerEditScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &PlayerEditScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::Player(bar, s);
  wiring::Info5(bar, s);
}

// Works as the editor's wiring does and relies in the same way on its own catalogue row for the
// type behind base.
void WireSearchScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<SearchScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &SearchScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &SearchScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  QObject::connect(s, &SearchScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Player(bar, s);
  wiring::StaffInfo(bar, s);
}

// Each row ties a screen id to the functions that build, restore, wire and open it, so the
// template arguments and the wiring function of one row must name the same class. The editor lists
// no refresh events: its updateScreen refills every widget from the player, which would discard
// entries not yet saved. The search screen holds no such edits and lists the events after which
// its rows may be out of date.
void RegisterPlayerEditScreens(ScreenCatalogue& catalogue) {
  const ScreenCatalogueRow rows[] = {
      {PlayerEditScreen::kScreenId, "PlayerEditScreen", BuildScreen<PlayerEditScreen>, RestoreScreen<PlayerEditScreen>,
       WirePlayerEditScreen, [](BaseScreen& m, bool h) { m.openPlayerEditScreen(h, false, 0); }, false, false, nullptr,
       RefreshOn<>()},
      {SearchScreen::kScreenId, "SearchScreen", BuildScreen<SearchScreen>, RestoreScreen<SearchScreen>,
       WireSearchScreen, [](BaseScreen& m, bool h) { m.openSearchScreen(h, 0); }, false, false, nullptr,
       RefreshOn<DayEnded, PlayerMoved, PlayerSigned, PlayerInjured, PlayerEdited, PlayerRetired, StaffEdited>()},
  };
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
