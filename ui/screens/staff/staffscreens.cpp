// The staff screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/staff/staffscreens.h"

#include "ui/screens/staff/activescoutingscreen.h"
#include "ui/screens/staff/personaleditscreen.h"
#include "ui/screens/staff/scoutingscreen.h"
#include "ui/screens/staff/stafffreeagentsscreen.h"
#include "ui/screens/staff/staffinfoscreen.h"
#include "ui/screens/staff/teamstaffscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

namespace {
// Hire and release by the staff member's team, role and league; the width of the screen before.
void StaffProfileActions(ActionMenuBuilder& menu) { menu.Bar().AddStaffProfileEntries(menu); }

// The entries do not know the screen. They emit signals of the top bar, and WireScoutingScreen
// connects those to AssignScouts and ClearScouts; without that wiring the entries would have no
// effect.
void ScoutingActions(ActionMenuBuilder& menu) {
  menu.Width(150);
  menu.Add(UpperArea::tr("AI Assign Scouts"), 0, [](UpperArea& bar) { emit bar.kiAssignScouts(); });
  menu.Add(QStringLiteral("Clear Assignments"), 1, [](UpperArea& bar) { emit bar.clearScoutJobs(); });
}
}  // namespace

// The Wire functions share one signature, so each gets the base class and casts it down unchecked.
// That is valid only while a catalogue row pairs the function with the screen class it builds; a
// mixed-up row would give undefined behaviour.
void WirePersonalEditScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<PersonalEditScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Link(m, s);
  QObject::connect(s, &PersonalEditScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::StaffInfo(bar, s);
  wiring::Info5(bar, s);
}

// Direct connections sit beside the shared wiring groups. A signal already covered by a group must
// not be connected again here, because Qt would then call the slot twice for each emit.
void WireTeamStaffScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamStaffScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Staff(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &TeamStaffScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TeamStaffScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &TeamStaffScreen::openPossibleFreeAgentsScreen, &m, &BaseScreen::openPossibleFreeAgentsScreen);
  // openQuestionDialog has several overloads, and a plain member pointer would be ambiguous;
  // qOverload picks the one taking the id.
  QObject::connect(s, &TeamStaffScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &TeamStaffScreen::openTeamTransactionsScreen, &m,
                   qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  QObject::connect(s, &TeamStaffScreen::openMessageDialogLong, &m, &BaseScreen::openMessageDialogLong);
  QObject::connect(s, &TeamStaffScreen::openSignStaffDialog, &m, &BaseScreen::openSignStaffDialog);
  wiring::StaffInfo(bar, s);
  wiring::Info(bar, s);
}

void WireStaffFreeAgentsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<StaffFreeAgentsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &StaffFreeAgentsScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  // Carries the hire request of the staff market to the same contract dialog that the team staff
  // screen opens.
  QObject::connect(s, &StaffFreeAgentsScreen::openSignStaffDialog, &m, &BaseScreen::openSignStaffDialog);
  wiring::Msg(m, s);
  wiring::StaffInfo(bar, s);
  wiring::Info(bar, s);
}

void WireScoutingScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<ScoutingScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Staff(m, s);
  QObject::connect(s, &ScoutingScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &ScoutingScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &ScoutingScreen::openPossibleFreeAgentsScreen, &m, &BaseScreen::openPossibleFreeAgentsScreen);
  QObject::connect(s, &ScoutingScreen::openTeamTransactionsScreen, &m,
                   qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  // The signal's int is the staff index that openAddScoutJobDialog looks up before it builds its
  // dialog.
  QObject::connect(s, &ScoutingScreen::openAddScoutJobDialog, &m, &BaseScreen::openAddScoutJobDialog);
  wiring::StaffInfo(bar, s);
  wiring::Info(bar, s);
  wiring::Action(bar, s);
  // into the screen:
  if (bar) {
    // The reverse direction: the bar is the sender and the screen the receiver. A null sender
    // cannot be connected, hence the check. Qt drops these connections when the screen is
    // destroyed, so the bar does not call a screen that is gone.
    QObject::connect(bar, &UpperArea::kiAssignScouts, s, &ScoutingScreen::AssignScouts);
    QObject::connect(bar, &UpperArea::clearScoutJobs, s, &ScoutingScreen::ClearScouts);
  }
}

// Connects outgoing navigation only and takes nothing from the top bar. The league and team chosen
// by a row click travel in the global selections, not in these signals.
void WireStaffInfoScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<StaffInfoScreen*>(base);
  QObject::connect(s, &StaffInfoScreen::openPersonalEditScreen, &m, &BaseScreen::openPersonalEditScreen);
  QObject::connect(s, &StaffInfoScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &StaffInfoScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
}

// Belongs to the player side of the wiring: it uses the contract and player groups where the other
// screens here use the staff ones.
void WireActiveScoutingScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<ActiveScoutingScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Contract(m, s);
  wiring::MsgLong(m, s);
  QObject::connect(s, &ActiveScoutingScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &ActiveScoutingScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

void RegisterStaffScreens(ScreenCatalogue& catalogue) {
  // Each row has to name one class throughout: id, name, build and restore functions, wiring and
  // opener. The entry after the two flags is the ACTION menu builder, null for a screen without
  // one; only the scouting and profile screens have it. RefreshOn lists the world events the
  // screen depends on. A screen that starts to show data changed by another event needs that event
  // added, as the scouting row has ScoutsReported and StaffEdited beside the hiring events.
  const ScreenCatalogueRow rows[] = {
      {PersonalEditScreen::kScreenId, "PersonalEditScreen", BuildScreen<PersonalEditScreen>,
       RestoreScreen<PersonalEditScreen>, WirePersonalEditScreen,
       [](BaseScreen& m, bool h) { m.openPersonalEditScreen(h); }, false, false, nullptr,
       RefreshOn<StaffHired, StaffLeftTeam, StaffDismissed, DayEnded>()},
      {TeamStaffScreen::kScreenId, "TeamStaffScreen", BuildScreen<TeamStaffScreen>, RestoreScreen<TeamStaffScreen>,
       WireTeamStaffScreen, [](BaseScreen& m, bool h) { m.openTeamStaffScreen(h); }, false, false, nullptr,
       RefreshOn<StaffHired, StaffLeftTeam, StaffDismissed, DayEnded>()},
      {StaffFreeAgentsScreen::kScreenId, "StaffFreeAgentsScreen", BuildScreen<StaffFreeAgentsScreen>,
       RestoreScreen<StaffFreeAgentsScreen>, WireStaffFreeAgentsScreen,
       [](BaseScreen& m, bool h) { m.openStaffFreeAgentsScreen(h); }, false, false, nullptr,
       RefreshOn<StaffHired, StaffLeftTeam, StaffDismissed, DayEnded>()},
      {ScoutingScreen::kScreenId, "ScoutingScreen", BuildScreen<ScoutingScreen>, RestoreScreen<ScoutingScreen>,
       WireScoutingScreen, [](BaseScreen& m, bool h) { m.openScoutingScreen(h); }, false, false, ScoutingActions,
       RefreshOn<DayEnded, ScoutsReported, StaffHired, StaffLeftTeam, StaffDismissed, StaffEdited>()},
      {StaffInfoScreen::kScreenId, "StaffInfoScreen", BuildScreen<StaffInfoScreen>, RestoreScreen<StaffInfoScreen>,
       WireStaffInfoScreen, [](BaseScreen& m, bool h) { m.openStaffInfoScreen(h); }, false, false, StaffProfileActions,
       RefreshOn<StaffHired, StaffLeftTeam, StaffDismissed, DayEnded>()},
      {ActiveScoutingScreen::kScreenId, "ActiveScoutingScreen", BuildScreen<ActiveScoutingScreen>,
       RestoreScreen<ActiveScoutingScreen>, WireActiveScoutingScreen,
       [](BaseScreen& m, bool h) { m.openActiveScoutingScreen(h); }, false, false, nullptr,
       RefreshOn<ScoutsReported>()},
  };
  // A screen missing from the array above never reaches the catalogue through this function, even
  // if its Wire function exists.
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
