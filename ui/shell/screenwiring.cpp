// The connections of every screen kind, made when the screen is built (see screenwiring.h).
#include "ui/shell/screenwiring.h"

#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/gametacticsscreen.h"
#include "ui/screens/gameday/boxscorescreen.h"
#include "ui/screens/gameday/gamelineupscreen.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/screens/gameday/gamereportscreen.h"
#include "ui/screens/gameday/gamestatsscreen.h"
#include "ui/screens/history/gmleaderboardsscreen.h"
#include "ui/screens/history/hofscreen.h"
#include "ui/screens/history/leaguehistoryawardsscreen.h"
#include "ui/screens/history/leaguehistorycareerscreen.h"
#include "ui/screens/history/leaguehistoryleaderboardscareerscreen.h"
#include "ui/screens/history/leaguehistoryleaderboardsscreen.h"
#include "ui/screens/history/leaguehistoryleaderboardsseasonscreen.h"
#include "ui/screens/history/leaguehistoryplayerindexscreen.h"
#include "ui/screens/history/leaguehistoryseasondraftscreen.h"
#include "ui/screens/history/leaguehistoryseasonscreen.h"
#include "ui/screens/history/leaguehistoryseasonstandingsscreen.h"
#include "ui/screens/history/leaguehistorystaffindexscreen.h"
#include "ui/screens/history/teamhistorycareerscreen.h"
#include "ui/screens/history/teamhistoryleaderboardscareerscreen.h"
#include "ui/screens/history/teamhistoryleaderboardsscreen.h"
#include "ui/screens/history/teamhistoryleaderboardsseasonscreen.h"
#include "ui/screens/history/teamhistoryplayerindexscreen.h"
#include "ui/screens/history/teamhistoryseasondraftscreen.h"
#include "ui/screens/history/teamhistoryseasonscreen.h"
#include "ui/screens/history/teamhistorystaffindexscreen.h"
#include "ui/screens/league/leaguedudscreen.h"
#include "ui/screens/league/leagueeditscreen.h"
#include "ui/screens/league/leagueeventsscreen.h"
#include "ui/screens/league/leaguehomescreen.h"
#include "ui/screens/league/leagueinfoscreen.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/screens/league/leaguesettingsscreen.h"
#include "ui/screens/league/leaguestatsscreen.h"
#include "ui/screens/league/milestonewatchscreen.h"
#include "ui/screens/league/nextseasonscreen.h"
#include "ui/screens/league/schedulescreen.h"
#include "ui/screens/manager/applyforjobscreen.h"
#include "ui/screens/manager/financescreen.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/screens/manager/joboffersscreen.h"
#include "ui/screens/manager/leaguenewsscreen.h"
#include "ui/screens/manager/managernewsscreen.h"
#include "ui/screens/manager/manageroptionsscreen.h"
#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/screens/playeredit/playereditscreen.h"
#include "ui/screens/playeredit/searchscreen.h"
#include "ui/screens/roster/lineupscreen.h"
#include "ui/screens/roster/possiblefreeagentsscreen.h"
#include "ui/screens/roster/protectplayersscreen.h"
#include "ui/screens/roster/removeplayersscreen.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/screens/roster/salaryobligationsscreen.h"
#include "ui/screens/simulation/creditsscreen.h"
#include "ui/screens/simulation/settingsscreen.h"
#include "ui/screens/staff/activescoutingscreen.h"
#include "ui/screens/staff/personaleditscreen.h"
#include "ui/screens/staff/scoutingscreen.h"
#include "ui/screens/staff/stafffreeagentsscreen.h"
#include "ui/screens/staff/staffinfoscreen.h"
#include "ui/screens/staff/teamstaffscreen.h"
#include "ui/screens/tactics/tacticdepthchartsscreen.h"
#include "ui/screens/tactics/tacticsscreen.h"
#include "ui/screens/tactics/tactictemplatesscreen.h"
#include "ui/screens/tactics/trainingscreen.h"
#include "ui/screens/team/standingsscreen.h"
#include "ui/screens/team/teameditscreen.h"
#include "ui/screens/team/teamhomescreen.h"
#include "ui/screens/team/teamnewsscreen.h"
#include "ui/screens/team/teamschedulescreen.h"
#include "ui/screens/team/teamtransactionsscreen.h"
#include "ui/screens/team/worldscreen.h"
#include "ui/screens/transactions/contractofferscreen.h"
#include "ui/screens/transactions/draftlogscreen.h"
#include "ui/screens/transactions/draftscreen.h"
#include "ui/screens/transactions/tradeofferscreen.h"
#include "ui/screens/transactions/transfercenterscreen.h"
#include "ui/screens/transactions/transfersummaryscreen.h"
#include "ui/screens/transactions/unsigneddrafteesscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/wiringgroups.h"
#include "ui/upperarea/upperarea.h"

// ---------------------------------------------------------------------------------------------
// League and history screens

void WireLeagueHomeScreen(BaseScreen& m, ScreenBase* base) {
  // The cast is unchecked, so the catalogue row that names this function has to build a
  // LeagueHomeScreen. Paired with another class, the connections below would be made on an object
  // of the wrong type.
  auto* s = static_cast<LeagueHomeScreen*>(base);
  // The bar is read once, at wiring time. Connections stay with this object, so a manager that got
  // another bar later would not pass it on to a screen already built.
  UpperArea* bar = m.upperArea;
  // The groups are handed s and not base, because the signals they connect are declared by the
  // concrete screen class.
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  // the screen's openLabelLink is overloaded, so the Link group cannot take it
  QObject::connect(s, qOverload<QString>(&LeagueHomeScreen::openLabelLink), &m,
                   qOverload<QString>(&BaseScreen::openLabelLink));
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  // A bare member address does not say which form of an overloaded slot is meant; qOverload<bool>
  // picks the one that takes a bool.
  QObject::connect(s, &LeagueHomeScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueHomeScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueHomeScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  // A screen may ask for its own kind. A slot that goes through OpenScreen then finds the id
  // already current and answers kSameScreen, so nothing is closed or built.
  QObject::connect(s, &LeagueHomeScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueHomeScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  // The other half of the overloaded link signal. The text form is connected above, and each form
  // needs a line of its own, since a connection made for one does not carry the other.
  QObject::connect(s, qOverload<QUrl>(&LeagueHomeScreen::openLabelLink), &m,
                   qOverload<QUrl>(&BaseScreen::openLabelLink));
  QObject::connect(s, &LeagueHomeScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &LeagueHomeScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  // Within one thread the slot runs as a direct call inside the emit. When it switches screens,
  // this one is closed before the emit returns and deleted later, so code after the emit must not
  // count on still being the current screen.
  QObject::connect(s, &LeagueHomeScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &LeagueHomeScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueHomeScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
  QObject::connect(s, &LeagueHomeScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &LeagueHomeScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &LeagueHomeScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Player(bar, s);
}

void WireLeagueInfoScreen(BaseScreen& m, ScreenBase* base) {
  // Every signal here goes straight to a manager slot, with no wiring group and no top bar in
  // between. A new signal of this screen stays unanswered until it gets its own line.
  auto* s = static_cast<LeagueInfoScreen*>(base);
  QObject::connect(s, &LeagueInfoScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueInfoScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueInfoScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueInfoScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  // The way into the settings screen; WireLeagueSettingsScreen connects the way back here and to
  // the league home screen.
  QObject::connect(s, &LeagueInfoScreen::openLeagueSettingsScreen, &m, &BaseScreen::openLeagueSettingsScreen);
  QObject::connect(s, &LeagueInfoScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &LeagueInfoScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueInfoScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
}

void WireLeagueEventsScreen(BaseScreen& m, ScreenBase* base) {
  // Compared with the league info screen, this one also takes the Nav group and can ask for the
  // DUD screen and for itself.
  auto* s = static_cast<LeagueEventsScreen*>(base);
  wiring::Nav(m, s);
  QObject::connect(s, &LeagueEventsScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueEventsScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  // The compiler checks these pairs: a signal whose parameters do not fit the slot is a build
  // error, not a warning while the program runs.
  QObject::connect(s, &LeagueEventsScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &LeagueEventsScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueEventsScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
}

void WireLeagueStatsScreen(BaseScreen& m, ScreenBase* base) {
  // A screen is wired once, by BuildFromCatalogue, whether it was built fresh or restored from the
  // history. Running this twice on one screen would make each slot run twice per signal.
  auto* s = static_cast<LeagueStatsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  // The link signal has a single form here, so the group can take it, unlike on the league home
  // screen.
  wiring::Link(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &LeagueStatsScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueStatsScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &LeagueStatsScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueStatsScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &LeagueStatsScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &LeagueStatsScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &LeagueStatsScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &LeagueStatsScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
  // Dialog requests go to the manager because the openers are its members; the dialog's own close
  // signal is connected back to the manager as well (ConnectClose in ui/shell/screenopen.h).
  QObject::connect(s, &LeagueStatsScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
}

void WireLeagueRosterScreen(BaseScreen& m, ScreenBase* base) {
  // The connections to the league screens match those of the statistics screen except for the
  // draft, which is not among them. Nothing is shared between the two lists, so a new league
  // screen has to be added to each.
  auto* s = static_cast<LeagueRosterScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &LeagueRosterScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueRosterScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &LeagueRosterScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  QObject::connect(s, &LeagueRosterScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &LeagueRosterScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &LeagueRosterScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  // The manager's question dialog comes in two forms used by the screens: the plain int here, and
  // an int with a text for the contract offer screen. The overload has to be named on the
  // manager's side.
  QObject::connect(s, &LeagueRosterScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &LeagueRosterScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
}

void WireLeagueSettingsScreen(BaseScreen& m, ScreenBase* base) {
  // Just the two ways out, to the league home and the league info screen. Nothing else this screen
  // might emit is answered by the shell.
  auto* s = static_cast<LeagueSettingsScreen*>(base);
  QObject::connect(s, &LeagueSettingsScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueSettingsScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
}

void WireLeagueDudScreen(BaseScreen& m, ScreenBase* base) {
  // The league requests go to the manager one by one, while the player requests go to the top bar
  // through the Player group at the end. Keep the two receivers apart when adding a line.
  auto* s = static_cast<LeagueDudScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  // The order of the lines in this function carries no meaning as long as each signal has one
  // receiver. It would matter for a signal connected twice, because Qt calls the receivers in the
  // order in which they were connected.
  QObject::connect(s, &LeagueDudScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueDudScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &LeagueDudScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueDudScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueDudScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &LeagueDudScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &LeagueDudScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  wiring::Player(bar, s);
}

void WireScheduleScreen(BaseScreen& m, ScreenBase* base) {
  // The top bar is not read here: each connection of this screen goes to the manager, either
  // through a group or directly.
  auto* s = static_cast<ScheduleScreen*>(base);
  wiring::Help(m, s);
  wiring::Report(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &ScheduleScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
  QObject::connect(s, &ScheduleScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  // The schedule screen can ask for itself. The day it shows is kept in g_ScheduleShownDate,
  // outside the screen, so it survives a rebuild.
  QObject::connect(s, &ScheduleScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &ScheduleScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  // A game can be opened directly or by way of its preview; WireGamePreviewScreen then connects
  // the preview's own step on to the game screen.
  QObject::connect(s, &ScheduleScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
  QObject::connect(s, &ScheduleScreen::openGamePreviewScreen, &m, &BaseScreen::openGamePreviewScreen);
}

void WireMilestoneWatchScreen(BaseScreen& m, ScreenBase* base) {
  // A small screen: links, player requests and the roster are what leads away from it, and the
  // Progress group goes to the manager.
  auto* s = static_cast<MilestoneWatchScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &MilestoneWatchScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::Player(bar, s);
}

void WireLeagueEditScreen(BaseScreen& m, ScreenBase* base) {
  // The connections run both ways. The last one makes the manager the sender and this screen the
  // receiver; Qt removes it when the screen is deleted, so no disconnect is needed and a later
  // update signal cannot reach a dead screen.
  auto* s = static_cast<LeagueEditScreen*>(base);
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Msg(m, s);
  // The next-season screen is the counterpart of this one: it is opened from here, and its single
  // connection leads back.
  QObject::connect(s, &LeagueEditScreen::openNextSeasonScreen, &m, &BaseScreen::openNextSeasonScreen);
  QObject::connect(s, &LeagueEditScreen::openExpandLeagueDialog, &m, &BaseScreen::openExpandLeagueDialog);
  QObject::connect(s, &LeagueEditScreen::openCreatePlayerDialog, &m, &BaseScreen::openCreatePlayerDialog);
  // Again the int form of the question dialog. The screen's signal is not overloaded, so its own
  // address needs no qOverload.
  QObject::connect(s, &LeagueEditScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  // into the screen, from the manager:
  QObject::connect(&m, &BaseScreen::updateLeagueEditScreen, s, &LeagueEditScreen::updateLeagueEditScreen);
}

void WireNextSeasonScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<NextSeasonScreen*>(base);
  // The one way out of this screen. The slot has more than one form, and the bool form has to be
  // named for the connect to compile.
  QObject::connect(s, &NextSeasonScreen::openLeagueEditScreen, &m, qOverload<bool>(&BaseScreen::openLeagueEditScreen));
}

void WireTeamHistoryCareerScreen(BaseScreen& m, ScreenBase* base) {
  // The history requests of this screen go to the top bar's slots and not to the manager, unlike
  // those of the leaderboard and index screens further down.
  auto* s = static_cast<TeamHistoryCareerScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  // The test keeps a missing bar out of QObject::connect, which would make no connection for a
  // null receiver and print a warning. Without a bar these two requests stay unanswered for as
  // long as this screen lives.
  if (bar)
    QObject::connect(s, &TeamHistoryCareerScreen::openLeagueHistoryCareerScreen, bar,
                     &UpperArea::openLeagueHistoryCareerScreenSlot);
  if (bar)
    QObject::connect(s, &TeamHistoryCareerScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
}

void WireTeamHistorySeasonScreen(BaseScreen& m, ScreenBase* base) {
  // The year change at the end is passed from signal to signal: the bar emits its own updateYear
  // when the screen emits one, so whoever listens to the bar need not know which history screen is
  // open.
  auto* s = static_cast<TeamHistorySeasonScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Link(m, s);
  // Player and Info9 take the bar where the groups above take the manager. The first argument
  // decides who receives the screen's requests, so the two kinds cannot be swapped.
  wiring::Player(bar, s);
  wiring::Info9(bar, s);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &TeamHistorySeasonScreen::updateYear, bar, &UpperArea::updateYear);
}

void WireTeamHistoryLeaderboardsScreen(BaseScreen& m, ScreenBase* base) {
  // This screen branches to the career and the season leaderboards. Those two have no connection
  // to each other or back to this screen in their own wiring; they lead on to the team history
  // screens.
  auto* s = static_cast<TeamHistoryLeaderboardsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  // Here the manager answers the team history requests itself, while the career screen of the same
  // team sends its season request through the top bar.
  QObject::connect(s, &TeamHistoryLeaderboardsScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &TeamHistoryLeaderboardsScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  // The pair below opens the two detailed leaderboards. The league's leaderboards screen has the
  // same pair with the league's own slots.
  QObject::connect(s, &TeamHistoryLeaderboardsScreen::openTeamHistoryLeaderboardsCareerScreen, &m,
                   &BaseScreen::openTeamHistoryLeaderboardsCareerScreen);
  QObject::connect(s, &TeamHistoryLeaderboardsScreen::openTeamHistoryLeaderboardsSeasonScreen, &m,
                   &BaseScreen::openTeamHistoryLeaderboardsSeasonScreen);
  wiring::Info9(bar, s);
}

void WireTeamHistoryLeaderboardsCareerScreen(BaseScreen& m, ScreenBase* base) {
  // Same connections as the season leaderboards below, with another class. The two functions share
  // no code, so a signal added to both screens has to be wired in both places.
  auto* s = static_cast<TeamHistoryLeaderboardsCareerScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  // The team to show is not visible in this connection; it is the screen and the slot that have to
  // agree on it, either by the signal's arguments or by shared selection state.
  QObject::connect(s, &TeamHistoryLeaderboardsCareerScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &TeamHistoryLeaderboardsCareerScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Info9(bar, s);
}

void WireTeamHistoryLeaderboardsSeasonScreen(BaseScreen& m, ScreenBase* base) {
  // Twin of the career leaderboards above. The cast and the class in each signal's address have to
  // change together when lines are copied from there: a foreign class would not compile against s.
  auto* s = static_cast<TeamHistoryLeaderboardsSeasonScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &TeamHistoryLeaderboardsSeasonScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  // The way from a leaderboard to a single season of a team; the season screen then reports its
  // year to the top bar by itself.
  QObject::connect(s, &TeamHistoryLeaderboardsSeasonScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Info9(bar, s);
}

void WireTeamHistoryPlayerindexScreen(BaseScreen& m, ScreenBase* base) {
  // Lists players, so it takes the Popup group and the Player group on top of what the staff index
  // has. Otherwise the two index screens lead to the same team history screens.
  auto* s = static_cast<TeamHistoryPlayerindexScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Link(m, s);
  // Both team history requests are answered by the manager, as on the leaderboards.
  QObject::connect(s, &TeamHistoryPlayerindexScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &TeamHistoryPlayerindexScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Player(bar, s);
  wiring::Info9(bar, s);
}

void WireTeamHistoryStaffindexScreen(BaseScreen& m, ScreenBase* base) {
  // The staff counterpart of the player index, without the player card and the player requests.
  auto* s = static_cast<TeamHistoryStaffindexScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  // The manager's slot shows whoever g_SelectedStaff names, so the selection has to be set before
  // the signal goes out. The league's staff index reaches the staff screen through the top bar's
  // StaffInfo group instead.
  QObject::connect(s, &TeamHistoryStaffindexScreen::openStaffInfoScreen, &m, &BaseScreen::openStaffInfoScreen);
  QObject::connect(s, &TeamHistoryStaffindexScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &TeamHistoryStaffindexScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Info9(bar, s);
}

void WireTeamHistorySeasonDraftScreen(BaseScreen& m, ScreenBase* base) {
  // One of four history screens that relay updateYear to the top bar; the others are the team
  // season, the league season and the league's season draft.
  auto* s = static_cast<TeamHistorySeasonDraftScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  // The way from a draft back to the season it belongs to goes through the bar's slot. The test is
  // repeated for each connect, so each line can be moved or removed without touching the others.
  if (bar)
    QObject::connect(s, &TeamHistorySeasonDraftScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &TeamHistorySeasonDraftScreen::updateYear, bar, &UpperArea::updateYear);
}

void WireLeagueHistoryCareerScreen(BaseScreen& m, ScreenBase* base) {
  // Mirror of the team career screen: that one leads to the league's career history, this one to
  // the team's.
  auto* s = static_cast<LeagueHistoryCareerScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  // Three requests, each with its own test of the bar, go to the bar's slots. The slot names end
  // in Slot and so differ from the signal names, which keeps them apart from the bar's own
  // signals.
  if (bar)
    QObject::connect(s, &LeagueHistoryCareerScreen::openTeamHistoryCareerScreen, bar,
                     &UpperArea::openTeamHistoryCareerScreenSlot);
  if (bar)
    QObject::connect(s, &LeagueHistoryCareerScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
  if (bar)
    QObject::connect(s, &LeagueHistoryCareerScreen::openLeagueHistorySeasonScreen, bar,
                     &UpperArea::openLeagueHistorySeasonScreenSlot);
}

void WireLeagueHistoryLeaderboardsScreen(BaseScreen& m, ScreenBase* base) {
  // League counterpart of the team leaderboards. The two detailed leaderboards opened from here
  // are the league's, while the career and season requests still open team history screens.
  auto* s = static_cast<LeagueHistoryLeaderboardsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueHistoryLeaderboardsScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryLeaderboardsScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  // These two have to name the League slots. Both the team and the league versions exist on the
  // manager, and a mix-up would compile if the parameters agree.
  QObject::connect(s, &LeagueHistoryLeaderboardsScreen::openLeagueHistoryLeaderboardsCareerScreen, &m,
                   &BaseScreen::openLeagueHistoryLeaderboardsCareerScreen);
  QObject::connect(s, &LeagueHistoryLeaderboardsScreen::openLeagueHistoryLeaderboardsSeasonScreen, &m,
                   &BaseScreen::openLeagueHistoryLeaderboardsSeasonScreen);
  wiring::Info9(bar, s);
}

void WireLeagueHistoryLeaderboardsCareerScreen(BaseScreen& m, ScreenBase* base) {
  // Although this is a league screen, its two direct connections lead to a team's history, just as
  // on the team's own leaderboards.
  auto* s = static_cast<LeagueHistoryLeaderboardsCareerScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  // A signal may carry more arguments than the slot takes, in which case the rest are dropped; it
  // may not carry fewer. That is the rule to check when a slot here gains a parameter.
  QObject::connect(s, &LeagueHistoryLeaderboardsCareerScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryLeaderboardsCareerScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Info9(bar, s);
}

void WireLeagueHistoryLeaderboardsSeasonScreen(BaseScreen& m, ScreenBase* base) {
  // The same set of connections as the league's career leaderboards. Neither leads to the other
  // directly; the leaderboards screen above them opens both.
  auto* s = static_cast<LeagueHistoryLeaderboardsSeasonScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  // The receiver is the manager, which is also the parent the screen is built with, so it is still
  // there whenever this screen emits.
  QObject::connect(s, &LeagueHistoryLeaderboardsSeasonScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryLeaderboardsSeasonScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Info9(bar, s);
}

void WireLeagueHistoryPlayerindexScreen(BaseScreen& m, ScreenBase* base) {
  // The league's player index is wired like the team's, down to the team history requests. What
  // sets the two apart lies in the screens, not in their connections.
  auto* s = static_cast<LeagueHistoryPlayerindexScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  // The card opened through this group is closed by CloseCurrentScreen before the screen itself,
  // so leaving the index does not leave a card behind.
  wiring::Popup(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueHistoryPlayerindexScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryPlayerindexScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::Player(bar, s);
  wiring::Info9(bar, s);
}

void WireLeagueHistoryStaffindexScreen(BaseScreen& m, ScreenBase* base) {
  // Staff requests go to the top bar through the StaffInfo group here, while the team's staff
  // index connects its own openStaffInfoScreen to the manager.
  auto* s = static_cast<LeagueHistoryStaffindexScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  // A team named in a staff row leads to that team's history through the manager, the same route
  // the player index uses.
  QObject::connect(s, &LeagueHistoryStaffindexScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryStaffindexScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  wiring::StaffInfo(bar, s);
  wiring::Info9(bar, s);
}

void WireLeagueHistoryAwardsScreen(BaseScreen& m, ScreenBase* base) {
  // Has the same connections as the league's staff index: links, the two team history screens, and
  // staff and page information for the top bar.
  auto* s = static_cast<LeagueHistoryAwardsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueHistoryAwardsScreen::openTeamHistoryCareerScreen, &m,
                   &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &LeagueHistoryAwardsScreen::openTeamHistorySeasonScreen, &m,
                   &BaseScreen::openTeamHistorySeasonScreen);
  // Both groups go to the bar. No Player group stands beside them, so this function connects no
  // player signal of its own.
  wiring::StaffInfo(bar, s);
  wiring::Info9(bar, s);
}

void WireLeagueHistorySeasonScreen(BaseScreen& m, ScreenBase* base) {
  // A season page: it leads to a team's season through the bar and relays the year it shows, like
  // the team season page, but without the player card and the player requests.
  auto* s = static_cast<LeagueHistorySeasonScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  // Goes to the bar's slot and not to the manager's slot of nearly the same name. Connecting both
  // would open the screen twice for one request.
  if (bar)
    QObject::connect(s, &LeagueHistorySeasonScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &LeagueHistorySeasonScreen::updateYear, bar, &UpperArea::updateYear);
}

void WireLeagueHistorySeasonDraftScreen(BaseScreen& m, ScreenBase* base) {
  // From the league's draft the way leads to a team's draft of a season, whereas the team's draft
  // screen leads to the team's season.
  auto* s = static_cast<LeagueHistorySeasonDraftScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  // The signal, the bar's slot and the target all carry Draft in their names; the shorter
  // openTeamHistorySeasonScreenSlot is a different screen.
  if (bar)
    QObject::connect(s, &LeagueHistorySeasonDraftScreen::openTeamHistorySeasonDraftScreen, bar,
                     &UpperArea::openTeamHistorySeasonDraftScreenSlot);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &LeagueHistorySeasonDraftScreen::updateYear, bar, &UpperArea::updateYear);
}

void WireLeagueHistorySeasonStandingsScreen(BaseScreen& m, ScreenBase* base) {
  // Unlike the season and draft pages of the league, this one connects no updateYear, so the year
  // in the top bar does not follow a signal of this screen.
  auto* s = static_cast<LeagueHistorySeasonStandingsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Info9(bar, s);
  // Leads from a standings row to the team's season by way of the bar. Without a bar the standings
  // are still shown, but this step does nothing.
  if (bar)
    QObject::connect(s, &LeagueHistorySeasonStandingsScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
}

void WireHofScreen(BaseScreen& m, ScreenBase* base) {
  // Needs nothing beyond the two groups: Nav goes to the manager and Player to the top bar.
  auto* s = static_cast<HofScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Player(bar, s);
}

void WireGmLeaderboardsScreen(BaseScreen& m, ScreenBase* base) {
  // Lists general managers, so people are opened through the StaffInfo group and not through the
  // Player group.
  auto* s = static_cast<GmLeaderboardsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  // The two team history requests go to the manager, as on the other leaderboards. The manager's
  // slots have a single form, so no overload has to be named.
  QObject::connect(s, &GmLeaderboardsScreen::openTeamHistoryCareerScreen, &m, &BaseScreen::openTeamHistoryCareerScreen);
  QObject::connect(s, &GmLeaderboardsScreen::openTeamHistorySeasonScreen, &m, &BaseScreen::openTeamHistorySeasonScreen);
  wiring::StaffInfo(bar, s);
  wiring::Info9(bar, s);
}

// ---------------------------------------------------------------------------------------------
// Team, roster, tactics and transaction screens

void WireTeamHomeScreen(BaseScreen& m, ScreenBase* base) {
  // The home, schedule and roster screens of a team are connected with each other from here and
  // from the team schedule, each of the two including its own kind.
  auto* s = static_cast<TeamHomeScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &TeamHomeScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &TeamHomeScreen::openTeamScheduleScreen, &m, &BaseScreen::openTeamScheduleScreen);
  QObject::connect(s, &TeamHomeScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  // Player and Info both send to the top bar; Info is the form used by the team screens here,
  // where the history screens take Info9.
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

void WireTeamScheduleScreen(BaseScreen& m, ScreenBase* base) {
  // The same three team screens as on the team home screen, but with the Report group for games in
  // place of links and player requests.
  auto* s = static_cast<TeamScheduleScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Report(m, s);
  QObject::connect(s, &TeamScheduleScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  // The schedule's request for its own kind. It is a full request to the manager and not a call of
  // updateScreen, so the slot decides what happens.
  QObject::connect(s, &TeamScheduleScreen::openTeamScheduleScreen, &m, &BaseScreen::openTeamScheduleScreen);
  QObject::connect(s, &TeamScheduleScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::Info(bar, s);
}

void WireTeamNewsScreen(BaseScreen& m, ScreenBase* base) {
  // Part of a set of team screens that lead to each other: news, lineup, roster, tactics, finance,
  // scouting and training. Each of the news, lineup, roster, tactics and training wirings connects
  // the others and leaves out its own opener.
  auto* s = static_cast<TeamNewsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  wiring::Staff(m, s);
  QObject::connect(s, &TeamNewsScreen::openLineupScreen, &m, &BaseScreen::openLineupScreen);
  QObject::connect(s, &TeamNewsScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  // openTacticScreen takes a flag for the history. A default argument does not count when a slot
  // is connected by its address, so the signal has to carry the bool itself.
  QObject::connect(s, &TeamNewsScreen::openTacticScreen, &m, &BaseScreen::openTacticScreen);
  QObject::connect(s, &TeamNewsScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TeamNewsScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &TeamNewsScreen::openTrainingScreen, &m, &BaseScreen::openTrainingScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

void WireTeamTransactionsScreen(BaseScreen& m, ScreenBase* base) {
  // Its neighbours are the roster, finance, scouting and possible free agents screens, a different
  // set from the one the team news screen connects.
  auto* s = static_cast<TeamTransactionsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  // The Progress group takes the manager as receiver, so it sits with the other manager groups;
  // the two groups for the bar come last.
  wiring::Progress(m, s);
  wiring::Link(m, s);
  wiring::Staff(m, s);
  QObject::connect(s, &TeamTransactionsScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &TeamTransactionsScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TeamTransactionsScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &TeamTransactionsScreen::openPossibleFreeAgentsScreen, &m,
                   &BaseScreen::openPossibleFreeAgentsScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

void WireTeamEditScreen(BaseScreen& m, ScreenBase* base) {
  // The color picker is a round trip in two connections: the request goes to the manager here, and
  // the chosen color comes back through the manager's colorSelected signal at the end. Without
  // either one the screen would never learn the choice.
  auto* s = static_cast<TeamEditScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  // The names differ on the two ends: the signal is openColorPicker, the slot
  // openColorPickerDialog.
  QObject::connect(s, &TeamEditScreen::openColorPicker, &m, &BaseScreen::openColorPickerDialog);
  wiring::Info(bar, s);
  // into the screen, from the manager:
  QObject::connect(&m, &BaseScreen::colorSelected, s, &TeamEditScreen::colorSelected);
}

void WireStandingsScreen(BaseScreen& m, ScreenBase* base) {
  // Two receivers answer this screen's requests: the league screens and the team home go to the
  // manager, while the roster and the sub-button update go to the top bar.
  auto* s = static_cast<StandingsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &StandingsScreen::openDraftScreen, &m, &BaseScreen::openDraftScreen);
  // The standings can ask for themselves. The slot's bool form is named here, the same one the
  // other league screens connect to.
  QObject::connect(s, &StandingsScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &StandingsScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &StandingsScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &StandingsScreen::openLeagueDudScreen, &m, &BaseScreen::openLeagueDudScreen);
  QObject::connect(s, &StandingsScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &StandingsScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &StandingsScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &StandingsScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &StandingsScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  // On most neighbouring screens openRosterScreen goes to the manager; here the bar's slot takes
  // it. The two slots have different names, so check the receiver before copying this line.
  if (bar) QObject::connect(s, &StandingsScreen::openRosterScreen, bar, &UpperArea::openRosterScreenSlot);
  // relayed to the top bar's signals:
  if (bar) QObject::connect(s, &StandingsScreen::updateSubButtons, bar, &UpperArea::updateSubButtons);
}

void WireWorldScreen(BaseScreen& m, ScreenBase* base) {
  // The Nav group alone covers this screen, so it has no direct connection and does not need the
  // top bar.
  auto* s = static_cast<WorldScreen*>(base);
  wiring::Nav(m, s);
}

void WireRosterScreen(BaseScreen& m, ScreenBase* base) {
  // Works in both directions: requests go to the manager and the bar, and the manager's
  // ReloadRosterScreen signal calls the screen's updateScreen. That lets the manager refresh a
  // roster without knowing its class.
  auto* s = static_cast<RosterScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Staff(m, s);
  // The long message group is used here, while the lineup screen takes the plain Msg group.
  wiring::MsgLong(m, s);
  QObject::connect(s, &RosterScreen::openLineupScreen, &m, &BaseScreen::openLineupScreen);
  QObject::connect(s, &RosterScreen::openTacticScreen, &m, &BaseScreen::openTacticScreen);
  QObject::connect(s, &RosterScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &RosterScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &RosterScreen::openTrainingScreen, &m, &BaseScreen::openTrainingScreen);
  QObject::connect(s, &RosterScreen::openTeamNewsScreen, &m, &BaseScreen::openTeamNewsScreen);
  // The dialog requests below go to the manager, next to the screen requests above. The question
  // dialog is the int form, since this screen sends no text with it.
  QObject::connect(s, &RosterScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &RosterScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &RosterScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &RosterScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
  wiring::Action(bar, s);
  // The offer goes to the bar and not to the manager, and the names are turned round:
  // openOfferContractScreen on the screen, openContractOfferScreenSlot on the bar.
  if (bar) QObject::connect(s, &RosterScreen::openOfferContractScreen, bar, &UpperArea::openContractOfferScreenSlot);
  // into the screen, from the manager:
  QObject::connect(&m, &BaseScreen::ReloadRosterScreen, s, &RosterScreen::updateScreen);
}

void WireLineupScreen(BaseScreen& m, ScreenBase* base) {
  // Three of the manager's signals drive this screen: clearing the lines, asking the assistant and
  // setting up the organisation. They are connected per screen, so while no lineup screen exists
  // those signals have no receiver here.
  auto* s = static_cast<LineupScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Staff(m, s);
  wiring::Msg(m, s);
  // The lineup connects the same team screens as the roster, with the roster in place of its own
  // opener.
  QObject::connect(s, &LineupScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &LineupScreen::openTacticScreen, &m, &BaseScreen::openTacticScreen);
  QObject::connect(s, &LineupScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &LineupScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &LineupScreen::openTrainingScreen, &m, &BaseScreen::openTrainingScreen);
  QObject::connect(s, &LineupScreen::openTeamNewsScreen, &m, &BaseScreen::openTeamNewsScreen);
  QObject::connect(s, &LineupScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &LineupScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  QObject::connect(s, &LineupScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
  wiring::Action(bar, s);
  if (bar) QObject::connect(s, &LineupScreen::openOfferContractScreen, bar, &UpperArea::openContractOfferScreenSlot);
  // into the screen, from the manager:
  QObject::connect(&m, &BaseScreen::clearLines, s, &LineupScreen::ClearLinesSlot);
  // The names follow the command on one side and the slot on the other: askAssistant runs
  // AskAssistantSlot. The protect-players screen gets its assistant command from the top bar
  // instead.
  QObject::connect(&m, &BaseScreen::askAssistant, s, &LineupScreen::AskAssistantSlot);
  // Like the two before it, this connection ends when the screen is deleted. Until then a closed
  // screen is still connected, since closing alone does not disconnect anything.
  QObject::connect(&m, &BaseScreen::setupOrg, s, &LineupScreen::SetupOrgSlot);
}

void WirePossibleFreeAgentsScreen(BaseScreen& m, ScreenBase* base) {
  // The finance, scouting, possible free agents and team transactions requests return on the
  // salary obligations, finance, team staff and scouting screens. They are written out in each
  // wiring, so a further neighbour has to be added to each.
  auto* s = static_cast<PossibleFreeAgentsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Contract(m, s);
  wiring::Staff(m, s);
  QObject::connect(s, &PossibleFreeAgentsScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &PossibleFreeAgentsScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  // The screen's request for its own kind goes through the manager, just like the three around it.
  QObject::connect(s, &PossibleFreeAgentsScreen::openPossibleFreeAgentsScreen, &m,
                   &BaseScreen::openPossibleFreeAgentsScreen);
  // The transactions slot has more than one form, so the bool form is named; the other three
  // openers of the set have one form and need nothing.
  QObject::connect(s, &PossibleFreeAgentsScreen::openTeamTransactionsScreen, &m,
                   qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  QObject::connect(s, &PossibleFreeAgentsScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &PossibleFreeAgentsScreen::openQuestionDialog, &m,
                   qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &PossibleFreeAgentsScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  QObject::connect(s, &PossibleFreeAgentsScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

void WireProtectPlayersScreen(BaseScreen& m, ScreenBase* base) {
  // Shares its groups with the remove-players screen, and adds the filter dialog, the action menu
  // and two commands that come in from outside.
  auto* s = static_cast<ProtectPlayersScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &ProtectPlayersScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &ProtectPlayersScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &ProtectPlayersScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &ProtectPlayersScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
  wiring::Action(bar, s);
  // Asks the bar to rebuild its action menu. The bar has a form that takes just the screen id and
  // one with a second argument, which BaseScreen::Menu uses; the signal fits the first, so that
  // one is named.
  if (bar)
    QObject::connect(s, &ProtectPlayersScreen::updateActionButton, bar,
                     qOverload<ScreenId>(&UpperArea::updateActionMenu));
  // into the screen, from the manager and the top bar:
  QObject::connect(&m, &BaseScreen::finalizeDraftProtection, s, &ProtectPlayersScreen::FinalizeProtection);
  // Two senders command this screen: the manager finalizes the protection, the top bar asks for
  // the assistant's choice. Only the second depends on a bar.
  if (bar) QObject::connect(bar, &UpperArea::kiProtectPlayers, s, &ProtectPlayersScreen::AskAssistant);
}

void WireRemovePlayersScreen(BaseScreen& m, ScreenBase* base) {
  // The simpler sibling of the protect-players screen: it sends requests and receives no command
  // from the manager or the bar.
  auto* s = static_cast<RemovePlayersScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &RemovePlayersScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &RemovePlayersScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  // The question goes out as a number only. The answer does not come back through a connection
  // made here.
  QObject::connect(s, &RemovePlayersScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  wiring::Player(bar, s);
}

void WireSalaryObligationsScreen(BaseScreen& m, ScreenBase* base) {
  // Same four neighbours as the possible free agents screen, except that it sends no request for
  // its own kind among them, and no dialog requests.
  auto* s = static_cast<SalaryObligationsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Staff(m, s);
  QObject::connect(s, &SalaryObligationsScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &SalaryObligationsScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &SalaryObligationsScreen::openPossibleFreeAgentsScreen, &m,
                   &BaseScreen::openPossibleFreeAgentsScreen);
  // As elsewhere, the bool form of the transactions slot has to be picked by hand.
  QObject::connect(s, &SalaryObligationsScreen::openTeamTransactionsScreen, &m,
                   qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

void WireTacticsScreen(BaseScreen& m, ScreenBase* base) {
  // This screen sends its popup requests in two forms, so both are connected by hand, each to the
  // manager's form with the same parameters. With one of them left out, the cards asked for that
  // way would not appear.
  auto* s = static_cast<TacticsScreen*>(base);
  UpperArea* bar = m.upperArea;
  // two OpenPlayerPopup overloads: the Popup group cannot take them
  QObject::connect(s, qOverload<int, bool>(&TacticsScreen::OpenPlayerPopup), &m,
                   qOverload<int, bool>(&BaseScreen::OpenPlayerPopup));
  QObject::connect(s, qOverload<int, bool, bool>(&TacticsScreen::OpenPlayerPopup), &m,
                   qOverload<int, bool, bool>(&BaseScreen::OpenPlayerPopup));
  // The closing request belongs to the same trio. It has one form, but it is written here because
  // the group that would carry it is not used.
  QObject::connect(s, &TacticsScreen::ClosePlayerPopup, &m, &BaseScreen::ClosePlayerPopup);
  wiring::Help(m, s);
  wiring::Link(m, s);
  wiring::Staff(m, s);
  wiring::Msg(m, s);
  // The usual set of team screens without openTacticScreen, which is this screen's own opener.
  QObject::connect(s, &TacticsScreen::openLineupScreen, &m, &BaseScreen::openLineupScreen);
  QObject::connect(s, &TacticsScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &TacticsScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TacticsScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &TacticsScreen::openTrainingScreen, &m, &BaseScreen::openTrainingScreen);
  QObject::connect(s, &TacticsScreen::openTeamNewsScreen, &m, &BaseScreen::openTeamNewsScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
  // TemplateMenuRule switches the same menu when the screen is opened. It runs after show(), so
  // what the screen emits while it is being shown is overruled by it, and what the screen emits
  // later takes effect.
  if (bar) QObject::connect(s, &TacticsScreen::enableTacticTemplateMenu, bar, &UpperArea::enableTacticTemplateMenuSlot);
  if (bar)
    QObject::connect(s, &TacticsScreen::disableTacticTemplateMenu, bar, &UpperArea::disableTacticTemplateMenuSlot);
  // into the screen, from the manager:
  // openSaveTacticsDialog() is the templates screen's only
  QObject::connect(&m, &BaseScreen::SelectTacticTemplate, s, &TacticsScreen::SelectTemplateSlot);
}

// The game plan screen emits no signals of its own.
void WireTacticDepthChartsScreen(BaseScreen&, ScreenBase*) {}

void WireTacticTemplatesScreen(BaseScreen& m, ScreenBase* base) {
  // Wired like the tactics screen, with more on top: the menu's contents are updated from here,
  // and save, export, copy, import and new-template commands come in.
  auto* s = static_cast<TacticTemplatesScreen*>(base);
  UpperArea* bar = m.upperArea;
  // two OpenPlayerPopup overloads: the Popup group cannot take them
  QObject::connect(s, qOverload<int, bool>(&TacticTemplatesScreen::OpenPlayerPopup), &m,
                   qOverload<int, bool>(&BaseScreen::OpenPlayerPopup));
  QObject::connect(s, qOverload<int, bool, bool>(&TacticTemplatesScreen::OpenPlayerPopup), &m,
                   qOverload<int, bool, bool>(&BaseScreen::OpenPlayerPopup));
  // Closes the card that either of the two forms above opened.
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
  // The update passes the signal's arguments on to the bar's own method, the same one the
  // manager's open slots call with the screen's id and -1.
  if (bar)
    QObject::connect(s, &TacticTemplatesScreen::updateTacticTemplateMenu, bar, &UpperArea::updateTacticTemplateMenu);
  // Enabling and disabling are two separate signals and slots, so both are needed; with one
  // missing the menu would stay in the state it was last put in.
  if (bar)
    QObject::connect(s, &TacticTemplatesScreen::enableTacticTemplateMenu, bar,
                     &UpperArea::enableTacticTemplateMenuSlot);
  if (bar)
    QObject::connect(s, &TacticTemplatesScreen::disableTacticTemplateMenu, bar,
                     &UpperArea::disableTacticTemplateMenuSlot);
  // into the screen, from the manager and the top bar:
  QObject::connect(&m, &BaseScreen::openSaveTacticsDialog, s, &TacticTemplatesScreen::SaveSettingsSlot);
  // Despite their names these manager members are signals, and no dialog is opened by the
  // connection: openExportTacticsDialog runs ExportSettingsSlot in the screen.
  QObject::connect(&m, &BaseScreen::openExportTacticsDialog, s, &TacticTemplatesScreen::ExportSettingsSlot);
  // The tactics screen listens to the same signal with a slot of the same name, so a template
  // choice reaches whichever of the two exists.
  QObject::connect(&m, &BaseScreen::SelectTacticTemplate, s, &TacticTemplatesScreen::SelectTemplateSlot);
  // Saving comes from the manager, saving under a new name from the bar. The two end in different
  // slots, SaveSettingsSlot and SaveAsSlot.
  if (bar) QObject::connect(bar, &UpperArea::openSaveAsTacticsDialog, s, &TacticTemplatesScreen::SaveAsSlot);
  if (bar) QObject::connect(bar, &UpperArea::openNewTacticTemplate, s, &TacticTemplatesScreen::NewTacticTemplateSlot);
  // The slot names in this block follow no common pattern, with or without Slot at the end, so
  // take the name from the screen's class when adding a command.
  if (bar) QObject::connect(bar, &UpperArea::openCopyTacticTemplate, s, &TacticTemplatesScreen::CopyTacticTemplate);
  if (bar) QObject::connect(bar, &UpperArea::importTacticTemplate, s, &TacticTemplatesScreen::importTacticTemplateSlot);
}

void WireTrainingScreen(BaseScreen& m, ScreenBase* base) {
  // Completes the set of team screens: the openers of the others are connected, its own is not.
  auto* s = static_cast<TrainingScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Staff(m, s);
  QObject::connect(s, &TrainingScreen::openLineupScreen, &m, &BaseScreen::openLineupScreen);
  QObject::connect(s, &TrainingScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  // The slot opens the tactics screen and then also updates the team information and menus in the
  // top bar, so the training screen does not have to do any of that.
  QObject::connect(s, &TrainingScreen::openTacticScreen, &m, &BaseScreen::openTacticScreen);
  QObject::connect(s, &TrainingScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TrainingScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &TrainingScreen::openTeamNewsScreen, &m, &BaseScreen::openTeamNewsScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

void WireTradeOfferScreen(BaseScreen& m, ScreenBase* base) {
  // The trade runs in a loop with the top bar. The screen tells the bar which commands are
  // possible through the enable signals, and the bar's offerTrade signal starts the offer in the
  // screen.
  auto* s = static_cast<TradeOfferScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Msg(m, s);
  // The way out once a trade is dealt with leads to the home screen; Nav covers what else the
  // manager is asked for.
  QObject::connect(s, &TradeOfferScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  wiring::Player(bar, s);
  wiring::Action(bar, s);
  // relayed to the top bar's signals:
  if (bar) QObject::connect(s, &TradeOfferScreen::enableOfferTrade, bar, &UpperArea::enableOfferTrade);
  // A signal connected to a signal: the bar repeats it with the same arguments to its own
  // listeners, and runs no code of its own in between.
  if (bar) QObject::connect(s, &TradeOfferScreen::enableFinalizeTrade, bar, &UpperArea::enableFinalizeTrade);
  if (bar) QObject::connect(s, &TradeOfferScreen::enableForceTrade, bar, &UpperArea::enableForceTrade);
  // into the screen, from the top bar:
  if (bar) QObject::connect(bar, &UpperArea::offerTrade, s, &TradeOfferScreen::OfferTradeSlot);
}

void WireContractOfferScreen(BaseScreen& m, ScreenBase* base) {
  // As on the trade screen, enable signals go up to the bar and commands come back down. Each
  // enable line and each command line works alone, so a command can arrive for as long as the
  // screen exists, whatever was enabled last.
  auto* s = static_cast<ContractOfferScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Link(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &ContractOfferScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  QObject::connect(s, &ContractOfferScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  // This question carries a text besides its number, hence the form with int and QString. The int
  // form would also connect, but it would drop the text.
  QObject::connect(s, &ContractOfferScreen::openQuestionDialog, &m,
                   qOverload<int, QString>(&BaseScreen::openQuestionDialog));
  wiring::Player(bar, s);
  wiring::Action(bar, s);
  // The signal's name ends in Slot although it is emitted by the screen; the bar's BackSlot
  // receives it.
  if (bar) QObject::connect(s, &ContractOfferScreen::openBackSlot, bar, &UpperArea::BackSlot);
  // relayed to the top bar's signals:
  if (bar) QObject::connect(s, &ContractOfferScreen::enableSubmitOffer, bar, &UpperArea::enableSubmitOffer);
  // An offer and an offer sheet are kept apart all the way: each has its own enable signal, its
  // own command in the bar and its own slot in the screen.
  if (bar) QObject::connect(s, &ContractOfferScreen::enableSubmitOfferSheet, bar, &UpperArea::enableSubmitOfferSheet);
  if (bar) QObject::connect(s, &ContractOfferScreen::enableMatchOffer, bar, &UpperArea::enableMatchOffer);
  if (bar) QObject::connect(s, &ContractOfferScreen::enableAskForResponse, bar, &UpperArea::enableAskForResponse);
  // The spelling enableMeedDemand is the same on both classes and has to be kept or changed on
  // both together. The command that comes back is spelled meetContractDemand.
  if (bar) QObject::connect(s, &ContractOfferScreen::enableMeedDemand, bar, &UpperArea::enableMeedDemand);
  // into the screen, from the top bar:
  if (bar) QObject::connect(bar, &UpperArea::submitContractOffer, s, &ContractOfferScreen::ContinueSlot);
  // The offer sheet has its own slot, while the plain offer above it ends in ContinueSlot.
  // Swapping the two would still compile if their parameters agree.
  if (bar) QObject::connect(bar, &UpperArea::submitContractOfferSheet, s, &ContractOfferScreen::SubmitOfferSheetSlot);
  if (bar) QObject::connect(bar, &UpperArea::matchOfferSheet, s, &ContractOfferScreen::MatchOfferSheetSlot);
  // The bar's askForRespond runs AskForRespond. The matching enable signal is spelled differently,
  // enableAskForResponse, so a search for one name does not find the other.
  if (bar) QObject::connect(bar, &UpperArea::askForRespond, s, &ContractOfferScreen::AskForRespond);
  if (bar) QObject::connect(bar, &UpperArea::meetContractDemand, s, &ContractOfferScreen::MeetDemand);
}

void WireDraftScreen(BaseScreen& m, ScreenBase* base) {
  // The busiest loop with the top bar: nine enable signals go up to set what the draft allows at
  // the moment, and eight commands come down. The manager adds a finalizeDraftPick signal of its
  // own.
  auto* s = static_cast<DraftScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Progress(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &DraftScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &DraftScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &DraftScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &DraftScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  // Protecting players is a screen of its own, reached through the manager; its bool form is named
  // because the slot has more than one.
  QObject::connect(s, &DraftScreen::openProtectPlayersScreen, &m,
                   qOverload<bool>(&BaseScreen::openProtectPlayersScreen));
  QObject::connect(s, &DraftScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &DraftScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
  // relayed to the top bar's signals:
  if (bar) QObject::connect(s, &DraftScreen::enableFinishDraft, bar, &UpperArea::enableFinishDraft);
  // The enable signals say Cpu where the commands say ki: enableCpuFinishDraft goes with
  // kiFinishDraft and KiFinishDraftSlot, a different path from finishDraft and FinishDraftSlot.
  if (bar) QObject::connect(s, &DraftScreen::enableCpuFinishDraft, bar, &UpperArea::enableCpuFinishDraft);
  if (bar) QObject::connect(s, &DraftScreen::enablePickUntilHuman, bar, &UpperArea::enablePickUntilHuman);
  if (bar) QObject::connect(s, &DraftScreen::enableForfeitPick, bar, &UpperArea::enableForfeitPick);
  // Goes with the nextPick command, which ends in ContinueSlot and not in a slot named after the
  // pick.
  if (bar) QObject::connect(s, &DraftScreen::enableNextPick, bar, &UpperArea::enableNextPick);
  if (bar) QObject::connect(s, &DraftScreen::enableUseDraftList, bar, &UpperArea::enableUseDraftList);
  if (bar) QObject::connect(s, &DraftScreen::enableClearDraftList, bar, &UpperArea::enableClearDraftList);
  // No command of the bar for protecting players is connected back into this screen below; the
  // screen's own request to open the protect-players screen goes to the manager.
  if (bar) QObject::connect(s, &DraftScreen::enableProtectPlayer, bar, &UpperArea::enableProtectPlayer);
  if (bar)
    QObject::connect(s, &DraftScreen::enableFinishRoundWithDraftList, bar, &UpperArea::enableFinishRoundWithDraftList);
  // into the screen, from the manager and the top bar:
  QObject::connect(&m, &BaseScreen::finalizeDraftPick, s, &DraftScreen::FinalizePick);
  // Each command of the bar reaches one slot of the screen, so one emit of finishDraft starts the
  // finishing once. A second connect of the same pair would start it twice.
  if (bar) QObject::connect(bar, &UpperArea::finishDraft, s, &DraftScreen::FinishDraftSlot);
  if (bar) QObject::connect(bar, &UpperArea::kiFinishDraft, s, &DraftScreen::KiFinishDraftSlot);
  if (bar) QObject::connect(bar, &UpperArea::finishRoundWithDraftList, s, &DraftScreen::finishRoundWithDraftListSlot);
  // The command is continueUntilHuman, while its enable signal is enablePickUntilHuman.
  if (bar) QObject::connect(bar, &UpperArea::continueUntilHuman, s, &DraftScreen::ContinueUntilHumanSlot);
  if (bar) QObject::connect(bar, &UpperArea::forfeitPick, s, &DraftScreen::ForfeitPickSlot);
  if (bar) QObject::connect(bar, &UpperArea::nextPick, s, &DraftScreen::ContinueSlot);
  // Using and clearing the draft list are separate commands, each with its own enable signal, so
  // the two can be offered independently.
  if (bar) QObject::connect(bar, &UpperArea::useDraftList, s, &DraftScreen::UseDraftListSlot);
  if (bar) QObject::connect(bar, &UpperArea::clearDraftList, s, &DraftScreen::ClearDraftListSlot);
}

void WireDraftLogScreen(BaseScreen& m, ScreenBase* base) {
  // Three groups are enough: the log shows players, with their cards and pages, and sends no
  // dialog or action request through this function.
  auto* s = static_cast<DraftLogScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Player(bar, s);
}

void WireTransferCenterScreen(BaseScreen& m, ScreenBase* base) {
  // Reaches the transfer summary, which has no connection back here in its own wiring.
  auto* s = static_cast<TransferCenterScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Link(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &TransferCenterScreen::openTransferSummaryScreen, &m, &BaseScreen::openTransferSummaryScreen);
  QObject::connect(s, &TransferCenterScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &TransferCenterScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  QObject::connect(s, &TransferCenterScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &TransferCenterScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Player(bar, s);
  // The contract offer goes through the bar, with the same turned-round names as on the roster and
  // lineup screens. The other requests above it go to the manager.
  if (bar)
    QObject::connect(s, &TransferCenterScreen::openOfferContractScreen, bar, &UpperArea::openContractOfferScreenSlot);
}

void WireTransferSummaryScreen(BaseScreen& m, ScreenBase* base) {
  // Much smaller than the transfer center: links, players and the roster, with no dialogs and no
  // contract offer.
  auto* s = static_cast<TransferSummaryScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &TransferSummaryScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::Player(bar, s);
}

void WireUnsignedDrafteesScreen(BaseScreen& m, ScreenBase* base) {
  // Lists players who can be offered a contract or traded for, so it takes the Contract group and
  // the trade, filter and roster limit requests. Messages use the long form.
  auto* s = static_cast<UnsignedDrafteesScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Contract(m, s);
  wiring::MsgLong(m, s);
  QObject::connect(s, &UnsignedDrafteesScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &UnsignedDrafteesScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  QObject::connect(s, &UnsignedDrafteesScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Player(bar, s);
  // The Info group marks it as one of the screens that report a team to the bar; the draft and
  // draft log screens do without it.
  wiring::Info(bar, s);
}

// ---------------------------------------------------------------------------------------------
// Staff, manager, player, game-day and simulation screens

void WireTeamStaffScreen(BaseScreen& m, ScreenBase* base) {
  // The staff list has the four neighbours that the finance and scouting screens connect as well.
  // Opening it marks sub-button 0; the staff free agents screen takes 1.
  auto* s = static_cast<TeamStaffScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  wiring::Staff(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &TeamStaffScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  QObject::connect(s, &TeamStaffScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &TeamStaffScreen::openPossibleFreeAgentsScreen, &m, &BaseScreen::openPossibleFreeAgentsScreen);
  QObject::connect(s, &TeamStaffScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &TeamStaffScreen::openTeamTransactionsScreen, &m,
                   qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  // The long message has a line of its own beside the Msg group above, where the roster screen
  // uses the MsgLong group.
  QObject::connect(s, &TeamStaffScreen::openMessageDialogLong, &m, &BaseScreen::openMessageDialogLong);
  // People are opened by way of the bar here, as on the free agents and scouting screens.
  wiring::StaffInfo(bar, s);
  wiring::Info(bar, s);
}

void WireStaffFreeAgentsScreen(BaseScreen& m, ScreenBase* base) {
  // Signing goes through a dialog of the manager and not through the contract offer screen that
  // players use.
  auto* s = static_cast<StaffFreeAgentsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Link(m, s);
  // The int form of the question dialog; the signing request below has a dialog slot with a single
  // form.
  QObject::connect(s, &StaffFreeAgentsScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &StaffFreeAgentsScreen::openSignStaffDialog, &m, &BaseScreen::openSignStaffDialog);
  wiring::StaffInfo(bar, s);
  wiring::Info(bar, s);
}

void WireStaffInfoScreen(BaseScreen& m, ScreenBase* base) {
  // Wires no group and no bar. When this screen is opened, the manager's slot fills in the top
  // bar's information and menus itself.
  auto* s = static_cast<StaffInfoScreen*>(base);
  // The editor works on the same g_SelectedStaff that this screen shows, so moving there needs no
  // person in the signal. The signal does have to carry the bool for the history.
  QObject::connect(s, &StaffInfoScreen::openPersonalEditScreen, &m, &BaseScreen::openPersonalEditScreen);
  QObject::connect(s, &StaffInfoScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  QObject::connect(s, &StaffInfoScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
}

void WirePersonalEditScreen(BaseScreen& m, ScreenBase* base) {
  // The Info5 group stands here as on the player editor, where the list screens of the staff take
  // Info.
  auto* s = static_cast<PersonalEditScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Link(m, s);
  // No connection leads back to the staff information screen by name; people are opened through
  // the StaffInfo group below.
  QObject::connect(s, &PersonalEditScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::StaffInfo(bar, s);
  wiring::Info5(bar, s);
}

void WireScoutingScreen(BaseScreen& m, ScreenBase* base) {
  // Both the manager and the bar receive requests, and the bar sends two commands back: assigning
  // the scouts and clearing their jobs.
  auto* s = static_cast<ScoutingScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Staff(m, s);
  QObject::connect(s, &ScoutingScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  // A request for the screen's own kind. In openScoutingScreen it ends in OpenScreen with kReload,
  // so the current screen runs updateScreen and sub-button 0 is marked again.
  QObject::connect(s, &ScoutingScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &ScoutingScreen::openPossibleFreeAgentsScreen, &m, &BaseScreen::openPossibleFreeAgentsScreen);
  QObject::connect(s, &ScoutingScreen::openTeamTransactionsScreen, &m,
                   qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  // The dialog is opened by the manager. The manager news screen connects to the same slot, so a
  // scouting job can be added from either.
  QObject::connect(s, &ScoutingScreen::openAddScoutJobDialog, &m, &BaseScreen::openAddScoutJobDialog);
  wiring::StaffInfo(bar, s);
  wiring::Info(bar, s);
  wiring::Action(bar, s);
  // into the screen:
  if (bar) {
    // One test of the bar covers both commands here. Each is a signal of the bar, so the bar is
    // the sender and the screen the receiver.
    QObject::connect(bar, &UpperArea::kiAssignScouts, s, &ScoutingScreen::AssignScouts);
    // The command is clearScoutJobs, the slot ClearScouts.
    QObject::connect(bar, &UpperArea::clearScoutJobs, s, &ScoutingScreen::ClearScouts);
  }
}

void WireActiveScoutingScreen(BaseScreen& m, ScreenBase* base) {
  // Shows scouted players and so follows the player lists, with Contract, trade and filter
  // requests, and not the staff screens beside it. Opening it marks sub-button 1, next to 0 for
  // the scouting screen.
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

void WireHomeScreen(BaseScreen& m, ScreenBase* base) {
  // The widest mix of routes: most openers go to the manager, five go to the bar's slots, one
  // signal is relayed, and the manager's updateHomeScreen calls the screen's updateScreen.
  auto* s = static_cast<HomeScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Progress(m, s);
  wiring::Link(m, s);
  wiring::Contract(m, s);
  wiring::Report(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &HomeScreen::openManagerOptionsScreen, &m, &BaseScreen::openManagerOptionsScreen);
  // The news slot has several forms. The one named takes the history flag and an int, which the
  // signal has to supply as well.
  QObject::connect(s, &HomeScreen::openManagerNewsScreen, &m, qOverload<bool, int>(&BaseScreen::openManagerNewsScreen));
  QObject::connect(s, &HomeScreen::openJobOffersScreen, &m, qOverload<bool>(&BaseScreen::openJobOffersScreen));
  // relayed to the manager's signal:
  QObject::connect(s, &HomeScreen::UpdateUpperArea, &m, &BaseScreen::ReloadUpperArea);
  // From here on these are again plain requests to the manager; the relayed signal above has
  // another name on each side, UpdateUpperArea and ReloadUpperArea.
  QObject::connect(s, &HomeScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &HomeScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &HomeScreen::openApplyForJobScreen, &m, &BaseScreen::openApplyForJobScreen);
  QObject::connect(s, &HomeScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  // Choosing a manager and applying for a job are dialogs. The job application also exists as a
  // screen of its own, connected two lines earlier, and the two slots are easily confused.
  QObject::connect(s, &HomeScreen::openSelectGmDialog, &m, &BaseScreen::openSelectGmDialog);
  QObject::connect(s, &HomeScreen::openApplyForJobDialog, &m, &BaseScreen::openApplyForJobDialog);
  QObject::connect(s, &HomeScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  wiring::Player(bar, s);
  wiring::Info(bar, s);
  // The five list screens go through the bar's slots, so they are all missing together when there
  // is no bar. The remaining requests do not depend on it.
  if (bar) {
    QObject::connect(s, &HomeScreen::openRosterScreen, bar, &UpperArea::openRosterScreenSlot);
    // Other league screens send this request to the manager's bool form; the bar's slot has a
    // single form and needs no qOverload.
    QObject::connect(s, &HomeScreen::openStandingsScreen, bar, &UpperArea::openStandingsScreenSlot);
    QObject::connect(s, &HomeScreen::openLeagueStatsScreen, bar, &UpperArea::openLeagueStatsScreenSlot);
    QObject::connect(s, &HomeScreen::openLeagueRosterScreen, bar, &UpperArea::openLeagueRosterScreenSlot);
    QObject::connect(s, &HomeScreen::openTransferCenterScreen, bar, &UpperArea::openTransferCenterScreenSlot);
  }
  // into the screen:
  QObject::connect(&m, &BaseScreen::updateHomeScreen, s, &HomeScreen::updateScreen);
}

void WireManagerNewsScreen(BaseScreen& m, ScreenBase* base) {
  // Commands reach this screen from two sides: the manager steps through the news and deletes, and
  // the bar marks all as read and deletes one or all.
  auto* s = static_cast<ManagerNewsScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Help(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &ManagerNewsScreen::openManagerOptionsScreen, &m, &BaseScreen::openManagerOptionsScreen);
  QObject::connect(s, &ManagerNewsScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &ManagerNewsScreen::openApplyForJobScreen, &m, &BaseScreen::openApplyForJobScreen);
  QObject::connect(s, &ManagerNewsScreen::openAddScoutJobDialog, &m, &BaseScreen::openAddScoutJobDialog);
  // The bool form is named because the slot has more than one, as on the home and manager options
  // screens.
  QObject::connect(s, &ManagerNewsScreen::openJobOffersScreen, &m, qOverload<bool>(&BaseScreen::openJobOffersScreen));
  QObject::connect(s, &ManagerNewsScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  // Connected by hand to the manager's URL form, since the slot has a text form too.
  QObject::connect(s, &ManagerNewsScreen::openLabelLink, &m, qOverload<QUrl>(&BaseScreen::openLabelLink));
  QObject::connect(s, &ManagerNewsScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  wiring::Player(bar, s);
  wiring::Action(bar, s);
  if (bar) {
    // the three enable signals are relayed to the top bar's signals
    QObject::connect(s, &ManagerNewsScreen::enableReadAllMessages, bar, &UpperArea::enableReadAllMessages);
    // Deleting one message and deleting all have separate enable signals with nearly the same
    // names. Both are relayed, so the bar can offer one without the other.
    QObject::connect(s, &ManagerNewsScreen::enableDeleteAllMessages, bar, &UpperArea::enableDeleteAllMessages);
    QObject::connect(s, &ManagerNewsScreen::enableDeleteMessages, bar, &UpperArea::enableDeleteMessages);
    // Goes to the bar's updateUpperAreaNewsIcon, so that the icon can follow what was read or
    // deleted here without the manager taking part.
    QObject::connect(s, &ManagerNewsScreen::updateUpperAreaNewsIcon, bar, &UpperArea::updateUpperAreaNewsIcon);
  }
  // into the screen:
  QObject::connect(&m, &BaseScreen::deleteNews, s, &ManagerNewsScreen::deleteMessage);
  // Next and previous come from the manager and need no bar, so stepping through the messages
  // works without one.
  QObject::connect(&m, &BaseScreen::nextNews, s, &ManagerNewsScreen::nextMessage);
  QObject::connect(&m, &BaseScreen::prevNews, s, &ManagerNewsScreen::prevMessage);
  // The direction is reversed here, with the bar as sender.
  if (bar) {
    QObject::connect(bar, &UpperArea::readAllMessages, s, &ManagerNewsScreen::readAllMessages);
    QObject::connect(bar, &UpperArea::deleteAllMessages, s, &ManagerNewsScreen::deleteAllMessages);
    // The same deleteMessage slot is also connected to the manager's deleteNews above. Each of the
    // two signals deletes by itself, so a single user action must raise just one of them.
    QObject::connect(bar, &UpperArea::deleteMessage, s, &ManagerNewsScreen::deleteMessage);
  }
}

// What the screen's tab row and table emit; no help, player, DUD or league-info requests.
void WireLeagueNewsScreen(BaseScreen& m, ScreenBase* base) {
  // The league set of this screen includes the statistics screen, which the other league wirings
  // above do not connect.
  auto* s = static_cast<LeagueNewsScreen*>(base);
  wiring::Nav(m, s);
  wiring::Link(m, s);
  QObject::connect(s, &LeagueNewsScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &LeagueNewsScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &LeagueNewsScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  // The statistics slot has more than one form, so the bool form is named, as for the standings
  // above.
  QObject::connect(s, &LeagueNewsScreen::openLeagueStatsScreen, &m,
                   qOverload<bool>(&BaseScreen::openLeagueStatsScreen));
  QObject::connect(s, &LeagueNewsScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  // The news screen can ask for its own kind; the request takes the same path as one from any
  // other league screen.
  QObject::connect(s, &LeagueNewsScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &LeagueNewsScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
}

void WireFinanceScreen(BaseScreen& m, ScreenBase* base) {
  // First of its four neighbours is its own opener, followed by scouting, possible free agents and
  // transactions.
  auto* s = static_cast<FinanceScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Help(m, s);
  wiring::Staff(m, s);
  QObject::connect(s, &FinanceScreen::openFinanceScreen, &m, &BaseScreen::openFinanceScreen);
  // The slot updates the team information and the menu after the switch, so nothing for the top
  // bar has to be connected for that step.
  QObject::connect(s, &FinanceScreen::openScoutingScreen, &m, &BaseScreen::openScoutingScreen);
  QObject::connect(s, &FinanceScreen::openPossibleFreeAgentsScreen, &m, &BaseScreen::openPossibleFreeAgentsScreen);
  QObject::connect(s, &FinanceScreen::openTeamTransactionsScreen, &m,
                   qOverload<bool>(&BaseScreen::openTeamTransactionsScreen));
  // Players and information go to the bar; there is no Action group, so this function connects no
  // action request from the finances.
  wiring::Player(bar, s);
  wiring::Info(bar, s);
}

void WireJobOffersScreen(BaseScreen& m, ScreenBase* base) {
  // Taking a job changes the team and league menu, so the screen's ReloadTeamLeaueMenu is relayed
  // through the bar's signal of the same name. The spelling is shared by both classes.
  auto* s = static_cast<JobOffersScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Progress(m, s);
  QObject::connect(s, &JobOffersScreen::openManagerOptionsScreen, &m, &BaseScreen::openManagerOptionsScreen);
  // Names the form with the history flag and an int, the same one that the home and manager
  // options screens connect.
  QObject::connect(s, &JobOffersScreen::openManagerNewsScreen, &m,
                   qOverload<bool, int>(&BaseScreen::openManagerNewsScreen));
  QObject::connect(s, &JobOffersScreen::openTeamHomeScreen, &m, &BaseScreen::openTeamHomeScreen);
  QObject::connect(s, &JobOffersScreen::openApplyForJobScreen, &m, &BaseScreen::openApplyForJobScreen);
  QObject::connect(s, &JobOffersScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  // Here too the application exists as a dialog and as a screen, each with a signal of its own.
  QObject::connect(s, &JobOffersScreen::openApplyForJobDialog, &m, &BaseScreen::openApplyForJobDialog);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &JobOffersScreen::ReloadTeamLeaueMenu, bar, &UpperArea::ReloadTeamLeaueMenu);
}

void WireApplyForJobScreen(BaseScreen& m, ScreenBase* base) {
  // Two reloads leave this screen: one for the whole top bar through the manager, one for the team
  // and league menu through the bar. The bar's acceptJobOffer command comes in at the end and runs
  // ContinueSlot.
  auto* s = static_cast<ApplyForJobScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Progress(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  // relayed to the manager's signal:
  QObject::connect(s, &ApplyForJobScreen::ReloadUpperArea, &m, &BaseScreen::ReloadUpperArea);
  // The home screen is the one screen this function connects directly; going there closes this one
  // as in any other switch.
  QObject::connect(s, &ApplyForJobScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  // The Action group sends requests to the bar, while the accept command below travels the other
  // way. Both are needed for the loop between screen and menu.
  wiring::Action(bar, s);
  // relayed to the top bar's signal:
  if (bar) QObject::connect(s, &ApplyForJobScreen::ReloadTeamLeaueMenu, bar, &UpperArea::ReloadTeamLeaueMenu);
  // into the screen:
  if (bar) QObject::connect(bar, &UpperArea::acceptJobOffer, s, &ApplyForJobScreen::ContinueSlot);
}

void WireManagerOptionsScreen(BaseScreen& m, ScreenBase* base) {
  // One command comes in from the manager: setTeamControlToHuman runs the screen's setTeamControl.
  // The name says more on the manager's side than on the screen's.
  auto* s = static_cast<ManagerOptionsScreen*>(base);
  UpperArea* bar = m.upperArea;
  QObject::connect(s, &ManagerOptionsScreen::openHomeScreen, &m, &BaseScreen::openHomeScreen);
  // The home, news and job offers screens are the neighbours here. For the last two a form has to
  // be named; openHomeScreen has one form.
  QObject::connect(s, &ManagerOptionsScreen::openManagerNewsScreen, &m,
                   qOverload<bool, int>(&BaseScreen::openManagerNewsScreen));
  QObject::connect(s, &ManagerOptionsScreen::openJobOffersScreen, &m,
                   qOverload<bool>(&BaseScreen::openJobOffersScreen));
  wiring::Msg(m, s);
  wiring::Action(bar, s);
  // into the screen:
  QObject::connect(&m, &BaseScreen::setTeamControlToHuman, s, &ManagerOptionsScreen::setTeamControl);
}

void WirePlayerInfoScreen(BaseScreen& m, ScreenBase* base) {
  // The player page sends its history requests to the bar, together with two updates for the bar's
  // own controls, and its contract, trade and dialog requests to the manager.
  auto* s = static_cast<PlayerInfoScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  wiring::Contract(m, s);
  wiring::Report(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &PlayerInfoScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &PlayerInfoScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &PlayerInfoScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &PlayerInfoScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  // Info7 is used in this place alone; the player editor takes Info5 and the history screens take
  // Info9.
  wiring::Info7(bar, s);
  wiring::Action(bar, s);
  // A single test covers all the bar's connections in this block, so a line added inside needs no
  // test of its own.
  if (bar) {
    QObject::connect(s, &PlayerInfoScreen::openTeamHistoryCareerScreen, bar,
                     &UpperArea::openTeamHistoryCareerScreenSlot);
    QObject::connect(s, &PlayerInfoScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
    QObject::connect(s, &PlayerInfoScreen::openLeagueHistorySeasonScreen, bar,
                     &UpperArea::openLeagueHistorySeasonScreenSlot);
    // This leads to the league's draft page of a season, not to the team's; the slot just before
    // it opens the league's season page.
    QObject::connect(s, &PlayerInfoScreen::openLeagueHistorySeasonDraftScreen, bar,
                     &UpperArea::openLeagueHistorySeasonDraftScreenSlot);
    // Keeps the bar's smaller back and forward controls in step with this screen. The name gains
    // Slot on the bar's side.
    QObject::connect(s, &PlayerInfoScreen::updateSubBackAndForth, bar, &UpperArea::updateSubBackAndForthSlot);
    // The staff information screen gets the same picture menu from its open slot in the manager;
    // here the screen asks for it itself.
    QObject::connect(s, &PlayerInfoScreen::updatePictureMenu, bar, &UpperArea::updatePictureMenu);
  }
}

void WireGameReportPlayerstatsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<GameReportPlayerstatsScreen*>(base);
  // The single way out leads to the game screen. The game screen, the game report and the game
  // lineup each connect a signal that opens this one.
  QObject::connect(s, &GameReportPlayerstatsScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
}

void WirePlayerEditScreen(BaseScreen& m, ScreenBase* base) {
  // Its direct requests are the same four as on the player page: trade, question, roster limit and
  // roster. It has no history connections and no commands coming in.
  auto* s = static_cast<PlayerEditScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Help(m, s);
  wiring::Link(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &PlayerEditScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  QObject::connect(s, &PlayerEditScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  // A dialog and a screen with similar names follow each other here: the roster limit is a dialog,
  // the roster a full screen.
  QObject::connect(s, &PlayerEditScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &PlayerEditScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::Player(bar, s);
  wiring::Info5(bar, s);
}

void WireSearchScreen(BaseScreen& m, ScreenBase* base) {
  // Results may be players or staff, so both the Player and the StaffInfo group are connected. It
  // is the only wiring here that has the two together.
  auto* s = static_cast<SearchScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Popup(m, s);
  wiring::Contract(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &SearchScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  // The filter dialog works on the shared g_PlayerFilter, so a filter set from here also holds for
  // the other player lists that use it.
  QObject::connect(s, &SearchScreen::openFilterDialog, &m, &BaseScreen::openFilterDialog);
  wiring::Player(bar, s);
  wiring::StaffInfo(bar, s);
}

void WireBoxscoreScreen(BaseScreen& m, ScreenBase* base) {
  // Though opened for a game, the box score is wired like a league screen, and its open slot puts
  // the league into the top bar.
  auto* s = static_cast<BoxscoreScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  // The league openers repeat those of the league screens, without the DUD screen and the draft.
  // There is no connection to the game screen.
  QObject::connect(s, &BoxscoreScreen::openStandingsScreen, &m, qOverload<bool>(&BaseScreen::openStandingsScreen));
  QObject::connect(s, &BoxscoreScreen::openScheduleScreen, &m, &BaseScreen::openScheduleScreen);
  QObject::connect(s, &BoxscoreScreen::openLeagueNewsScreen, &m, &BaseScreen::openLeagueNewsScreen);
  QObject::connect(s, &BoxscoreScreen::openLeagueHomeScreen, &m, &BaseScreen::openLeagueHomeScreen);
  QObject::connect(s, &BoxscoreScreen::openLeagueInfoScreen, &m, &BaseScreen::openLeagueInfoScreen);
  QObject::connect(s, &BoxscoreScreen::openLeagueEventsScreen, &m, &BaseScreen::openLeagueEventsScreen);
  QObject::connect(s, &BoxscoreScreen::openLeagueRosterScreen, &m, &BaseScreen::openLeagueRosterScreen);
  wiring::Player(bar, s);
}

void WireGameScreen(BaseScreen& m, ScreenBase* base) {
  // The hub of the live game: it opens the lineup, tactics, statistics, report and player
  // statistics screens. The manager's simToEnd signal is the one command that comes in.
  auto* s = static_cast<GameScreen*>(base);
  QObject::connect(s, &GameScreen::openGameLineupScreen, &m, &BaseScreen::openGameLineupScreen);
  QObject::connect(s, &GameScreen::openGameTacticScreen, &m, &BaseScreen::openGameTacticScreen);
  QObject::connect(s, &GameScreen::openGameStatsScreen, &m, &BaseScreen::openGameStatsScreen);
  QObject::connect(s, &GameScreen::openGameReportScreen, &m, &BaseScreen::openGameReportScreen);
  // The names do not match: openPlayerInfoGameScreen opens the game report's player statistics,
  // not the normal player page.
  QObject::connect(s, &GameScreen::openPlayerInfoGameScreen, &m, &BaseScreen::openGameReportPlayerstatsScreen);
  // The link signal has one form here and goes to the text form of the manager's slot; the game
  // tactics screen uses the Link group.
  QObject::connect(s, &GameScreen::openLabelLink, &m, qOverload<QString>(&BaseScreen::openLabelLink));
  // The game ends through closeMatch() alone; it leads home.
  QObject::connect(s, &GameScreen::closeMatch, &m, &BaseScreen::closeGameScreen);
  // The int form again. It is unrelated to the closing signal above, which does not pass through a
  // question here.
  QObject::connect(s, &GameScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  // into the screen:
  QObject::connect(&m, &BaseScreen::simToEnd, s, &GameScreen::simToEnd);
}

void WireGamePreviewScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<GamePreviewScreen*>(base);
  // One step forward, into the game. The preview is opened from the schedule screen.
  QObject::connect(s, &GamePreviewScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
}

void WireGameStatsScreen(BaseScreen& m, ScreenBase* base) {
  // Connects all five game screens, its own kind included. The list is written out again for the
  // lineup and tactics screens, so a new game screen has to be added to each of them.
  auto* s = static_cast<GameStatsScreen*>(base);
  QObject::connect(s, &GameStatsScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
  QObject::connect(s, &GameStatsScreen::openGameLineupScreen, &m, &BaseScreen::openGameLineupScreen);
  QObject::connect(s, &GameStatsScreen::openGameTacticScreen, &m, &BaseScreen::openGameTacticScreen);
  // The statistics screen's request for its own kind.
  QObject::connect(s, &GameStatsScreen::openGameStatsScreen, &m, &BaseScreen::openGameStatsScreen);
  QObject::connect(s, &GameStatsScreen::openGameReportScreen, &m, &BaseScreen::openGameReportScreen);
}

void WireGameReportScreen(BaseScreen& m, ScreenBase* base) {
  // Connects the player statistics of the game but not its own opener, so this list differs from
  // that of the statistics screen in two places.
  auto* s = static_cast<GameReportScreen*>(base);
  QObject::connect(s, &GameReportScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
  QObject::connect(s, &GameReportScreen::openGameLineupScreen, &m, &BaseScreen::openGameLineupScreen);
  QObject::connect(s, &GameReportScreen::openGameTacticScreen, &m, &BaseScreen::openGameTacticScreen);
  QObject::connect(s, &GameReportScreen::openGameStatsScreen, &m, &BaseScreen::openGameStatsScreen);
  QObject::connect(s, &GameReportScreen::openGameReportPlayerstatsScreen, &m,
                   &BaseScreen::openGameReportPlayerstatsScreen);
}

void WireGameLineupScreen(BaseScreen& m, ScreenBase* base) {
  // The full set of five game screens, plus the player statistics and the Msg group.
  auto* s = static_cast<GameLineupScreen*>(base);
  QObject::connect(s, &GameLineupScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
  QObject::connect(s, &GameLineupScreen::openGameLineupScreen, &m, &BaseScreen::openGameLineupScreen);
  QObject::connect(s, &GameLineupScreen::openGameTacticScreen, &m, &BaseScreen::openGameTacticScreen);
  QObject::connect(s, &GameLineupScreen::openGameStatsScreen, &m, &BaseScreen::openGameStatsScreen);
  QObject::connect(s, &GameLineupScreen::openGameReportScreen, &m, &BaseScreen::openGameReportScreen);
  // Groups and direct connections may stand in any order; the message group in the middle has no
  // effect on the lines around it.
  wiring::Msg(m, s);
  QObject::connect(s, &GameLineupScreen::openGameReportPlayerstatsScreen, &m,
                   &BaseScreen::openGameReportPlayerstatsScreen);
}

void WireGameTacticsScreen(BaseScreen& m, ScreenBase* base) {
  // The five game screens again, with the player card added. The normal tactics screen offers the
  // card in two forms, this one in one.
  auto* s = static_cast<GameTacticsScreen*>(base);
  QObject::connect(s, &GameTacticsScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
  QObject::connect(s, &GameTacticsScreen::openGameLineupScreen, &m, &BaseScreen::openGameLineupScreen);
  QObject::connect(s, &GameTacticsScreen::openGameTacticScreen, &m, &BaseScreen::openGameTacticScreen);
  QObject::connect(s, &GameTacticsScreen::openGameStatsScreen, &m, &BaseScreen::openGameStatsScreen);
  QObject::connect(s, &GameTacticsScreen::openGameReportScreen, &m, &BaseScreen::openGameReportScreen);
  // Only the slot has to be named, because the signal has a single form. It is the one with two
  // flags; the form with one flag belongs to a different signal.
  QObject::connect(s, &GameTacticsScreen::OpenPlayerPopup, &m,
                   qOverload<int, bool, bool>(&BaseScreen::OpenPlayerPopup));
  QObject::connect(s, &GameTacticsScreen::ClosePlayerPopup, &m, &BaseScreen::ClosePlayerPopup);
  // The Link group can be used because this screen declares openLabelLink in one form.
  wiring::Link(m, s);
}

void WireSettingsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<SettingsScreen*>(base);
  // The lambda captures the manager by reference, which is sound because &m is also the context
  // object: Qt drops the connection when the manager is destroyed, so the lambda cannot run on a
  // dead one. It calls init_facegen() without arguments, whatever the signal carries.
  QObject::connect(s, &SettingsScreen::init_facegen, &m, [&m] { m.init_facegen(); });
}

void WireCreditsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<CreditsScreen*>(base);
  // The credits lead back to the start screen and nowhere else. CloseCurrentScreen also closes the
  // start screen, so a later switch to a full screen takes it away again.
  QObject::connect(s, &CreditsScreen::openStartScreen, &m, &BaseScreen::openStartScreen);
}
