// The team screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/team/teamscreens.h"

#include "ui/screens/team/standingsscreen.h"
#include "ui/screens/team/teameditscreen.h"
#include "ui/screens/team/teamhomescreen.h"
#include "ui/screens/team/teamnewsscreen.h"
#include "ui/screens/team/teamschedulescreen.h"
#include "ui/screens/team/teamtransactionsscreen.h"
#include "ui/screens/team/worldscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

// Connects a built screen to the manager and the top bar. It runs on a finished object, so signals
// a screen emits from its own constructor, such as those of a first updateScreen, are not carried
// by these connections. Qt drops the connections when either end is destroyed.
void WireStandingsScreen(BaseScreen& m, ScreenBase* base) {
  // The cast is unchecked. It holds because the catalogue row that names this function also builds
  // and restores a StandingsScreen; the other functions here rely on their rows in the same way.
  auto* s = static_cast<StandingsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &StandingsScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
  // The manager has two slots of this name, so the one-argument form has to be picked, which opens
  // view 0. Giving another slot used here a second overload would need the same at its
  // connections.
  QObject::connect(s, &StandingsScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &StandingsScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &StandingsScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &StandingsScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &StandingsScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &StandingsScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &StandingsScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &StandingsScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &StandingsScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  // Roster requests from the standings go through the top bar's slot, while the other screens here
  // that connect this signal themselves send it straight to the manager. Without a bar the request
  // goes nowhere.
  if (bar) QObject::connect(s, &StandingsScreen::openRosterScreen, bar, &UpperArea::openRosterScreenSlot);
  // relayed to the top bar's signals:
  if (bar) QObject::connect(s, &StandingsScreen::updateSubButtons, bar, &UpperArea::updateSubButtons);
}

void WireTeamEditScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamEditScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  // First half of a round trip: the screen asks the manager for the picker, and the manager's
  // colorSelected brings the choice back through the connection below.
  QObject::connect(s, &TeamEditScreen::openColorPicker, &m, &BaseScreen::openColorPickerDialog);
  wiring::Info(bar, s);
  // into the screen, from the manager:
  QObject::connect(&m, &BaseScreen::colorSelected, s, &TeamEditScreen::colorSelected);
}

void WireTeamNewsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamNewsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  wiring::Staff(m, s);
  // Member pointers let the compiler check the arguments, so a changed signature fails the build
  // instead of leaving a dead button.
  QObject::connect(s, &TeamNewsScreen::openLineupScreen, &m, &BaseScreen::openLineupScreen);
  QObject::connect(s, &TeamNewsScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &TeamNewsScreen::openTacticScreen, &m, &BaseScreen::openTacticScreen);
  QObject::connect(s, &TeamNewsScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TeamNewsScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &TeamNewsScreen::openTrainingScreen, &m, &BaseScreen::openTrainingScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
  // Reading or deleting messages changes what the icon should show, so the screen tells the bar
  // after each such action.
  if (bar) QObject::connect(s, &TeamNewsScreen::updateUpperAreaNewsIcon, bar, &UpperArea::updateUpperAreaNewsIcon);
}

void WireTeamHomeScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamHomeScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  // The home page can ask for itself again; openTeamHomeScreen handles an already open page with
  // kReload.
  QObject::connect(s, &TeamHomeScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &TeamHomeScreen::openTeamScheduleScreen, &m, &BaseScreen::openTeamScheduleScreen);
  QObject::connect(s, &TeamHomeScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

void WireTeamScheduleScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamScheduleScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Report(m, s);
  QObject::connect(s, &TeamScheduleScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &TeamScheduleScreen::openTeamScheduleScreen, &m, &BaseScreen::openTeamScheduleScreen);
  // A click on a team name arrives here. The slot runs directly inside the emit, after the
  // schedule screen has set g_SelectedTeam, and the signal itself carries only the history flag
  // and the mode.
  QObject::connect(s, &TeamScheduleScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::Info(bar, s);
}

// Has no connections to the top bar, so the bar is not fetched.
void WireWorldScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<WorldScreen*>(base);
  wiring::Nav(m, s);
}

void WireTeamTransactionsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<TeamTransactionsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  wiring::Staff(m, s);
  QObject::connect(s, &TeamTransactionsScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &TeamTransactionsScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TeamTransactionsScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  // Opened from the transactions list through the manager, like the roster, finance and scouting
  // screens above it.
  QObject::connect(s, &TeamTransactionsScreen::openPossibleFreeAgentsScreen, &m,
                   &BaseScreen::openPossibleFreeAgentsScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

// Adds one row for each team screen, through which the catalogue can build, restore, wire and open
// it.
void RegisterTeamScreens(ScreenCatalogue& catalogue) {
  // The values are positional, so their order has to follow ScreenCatalogueRow. Within a row the
  // id, both factories and the wiring function must name the same class, since the wiring casts
  // without a check. The id is the constant the class itself passes to ScreenBase, so the two
  // cannot drift apart. The lambdas give every opener the same shape: they add view 0 for the
  // standings and pick the one-argument overload for the transactions. RefreshOn lists the world
  // events a screen is tied to, such as MessagePosted for the news; an empty list names none, as
  // for the team editor.
  const ScreenCatalogueRow rows[] = {
      {StandingsScreen::kScreenId, "StandingsScreen", BuildScreen<StandingsScreen>, RestoreScreen<StandingsScreen>,
       WireStandingsScreen, [](BaseScreen& m, bool h) { m.openStandingsScreen(h, 0); }, false, false, nullptr,
       RefreshOn<GameFinished, PlayoffsStarted, TeamEdited, LeagueEdited>()},
      {TeamEditScreen::kScreenId, "TeamEditScreen", BuildScreen<TeamEditScreen>, RestoreScreen<TeamEditScreen>,
       WireTeamEditScreen, [](BaseScreen& m, bool h) { m.openTeamEditScreen(h); }, false, false, nullptr,
       RefreshOn<>()},
      {TeamNewsScreen::kScreenId, "TeamNewsScreen", BuildScreen<TeamNewsScreen>, RestoreScreen<TeamNewsScreen>,
       WireTeamNewsScreen, [](BaseScreen& m, bool h) { m.openTeamNewsScreen(h); }, false, false, nullptr,
       RefreshOn<MessagePosted>()},
      {TeamHomeScreen::kScreenId, "TeamHomeScreen", BuildScreen<TeamHomeScreen>, RestoreScreen<TeamHomeScreen>,
       WireTeamHomeScreen, [](BaseScreen& m, bool h) { m.openTeamHomeScreen(h); }, false, false, nullptr,
       RefreshOn<DayEnded, GameFinished, PlayerMoved, PlayerInjured, TeamEdited, LeagueEdited>()},
      {TeamScheduleScreen::kScreenId, "TeamScheduleScreen", BuildScreen<TeamScheduleScreen>,
       RestoreScreen<TeamScheduleScreen>, WireTeamScheduleScreen,
       [](BaseScreen& m, bool h) { m.openTeamScheduleScreen(h); }, false, false, nullptr,
       RefreshOn<GameFinished, PlayoffsStarted, TeamEdited>()},
      {WorldScreen::kScreenId, "WorldScreen", BuildScreen<WorldScreen>, RestoreScreen<WorldScreen>, WireWorldScreen,
       [](BaseScreen& m, bool h) { m.openWorldScreen(h); }, false, false, nullptr, RefreshOn<>()},
      {TeamTransactionsScreen::kScreenId, "TeamTransactionsScreen", BuildScreen<TeamTransactionsScreen>,
       RestoreScreen<TeamTransactionsScreen>, WireTeamTransactionsScreen,
       [](BaseScreen& m, bool h) { m.openTeamTransactionsScreen(h); }, false, false, nullptr, RefreshOn<>()},
  };
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
