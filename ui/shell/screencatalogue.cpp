// The catalogue of full screens: one row per screen id.
#include "ui/shell/screencatalogue.h"

#include <algorithm>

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
#include "ui/screens/manager/boardconfidencescreen.h"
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
#include "ui/screens/simulation/simscreen.h"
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
#include "ui/shell/screenwiring.h"
#include "ui/shell/worldrefresh.h"
#include "world/records/base/navhistory.h"

namespace {
// Builds screen S from the parent alone. Each instantiation has the plain signature
// ScreenBase*(QWidget*), so its address fits the third column of kScreens without a hand-written
// function per screen. S must derive from ScreenBase, implement the pure virtuals SaveToHistory
// and updateScreen, and accept a parent as its only argument; a class that misses one of these
// stops the build at its row.
template <class S>
ScreenBase* Fresh(QWidget* parent) {
  // Ownership follows Qt's rules: a non-null parent deletes its child widgets, and ScreenBase sets
  // WA_DeleteOnClose, so an accepted close() deletes the screen earlier. The caller must therefore
  // not delete a closed screen again, nor use the returned pointer after the close.
  return new S(parent);
}

// Rebuilds screen S from a saved history entry, as the counterpart of Fresh in the fourth column.
// S needs a constructor that takes an entry and a parent. Ten rows hold nullptr there instead: the
// game, its tactics, lineup, stats, preview, report and report player stats screens, and the
// player edit, simulation and credits screens. Code that goes through the column has to test for
// null before the call.
template <class S>
ScreenBase* FromHistory(const CHistoryEntry& entry, QWidget* parent) {
  // The entry comes first and the parent second, while the fresh builders put the parent first. S
  // sees the entry as const, so it can read the saved parameters but not change the record.
  // HistoryParam suits such constructors, because it turns a missing or non-numeric value into a
  // fallback. Ownership of the new screen is the same as in Fresh.
  return new S(entry, parent);
}

// Fresh builds with the default arguments of the screens that take more than the parent.
ScreenBase* FreshRosterScreen(QWidget* parent) { return new RosterScreen(parent, 0); }
// The -1 is the same value the ManagerNewsScreen row hands to openManagerNewsScreen after the
// history flag. Keep the two in step, or the screen starts differently depending on whether it was
// built through the factory or through the opener. The row refreshes on InboxEntryAdded alone, so
// the end of a day does not refresh this screen unless an entry is added too.
ScreenBase* FreshManagerNewsScreen(QWidget* parent) { return new ManagerNewsScreen(parent, -1); }
// Passes the pair false and 0 that the row's opener also uses. In openPlayerInfoScreen(h, false,
// 0) the history flag stands before that pair, so two bools are neighbours there and swapping them
// would still compile. The row's events resemble those of the roster screens, but with
// ContractExtended in place of PlayerRetired.
ScreenBase* FreshPlayerInfoScreen(QWidget* parent) { return new PlayerInfoScreen(parent, false, 0); }
// Uses 0 like the row's opener. The LeagueRosterScreen row lists the same seven events as the
// RosterScreen row, only in another order. When an event is added to one of them because it
// changes listed players, check whether the other row needs it as well.
ScreenBase* FreshLeagueRosterScreen(QWidget* parent) { return new LeagueRosterScreen(parent, 0); }
// The false matches the second argument of openTransferCenterScreen(h, false); the first one there
// is the history flag, not this value. The row reacts to signings, moves and four offer events but
// not to DayEnded, so a day that ends without any of these does not ask this screen to refresh.
ScreenBase* FreshTransferCenterScreen(QWidget* parent) { return new TransferCenterScreen(parent, false); }
// A separate function is needed because the table column stores a pointer to a function with one
// parameter, and the address of a constructor cannot be taken. The -1 goes to the opener in the
// row too. The team and league history rows all have an empty event list, so none of the world
// events listed in this table makes them refresh.
ScreenBase* FreshTeamHistorySeasonScreen(QWidget* parent) { return new TeamHistorySeasonScreen(parent, -1); }
// Starts at 0, unlike the team history season screens, which start at -1. The row's opener passes
// the same 0 after the history flag. The plain TeamHistoryLeaderboardsScreen is a different class
// with its own row, and it needs no function like this because Fresh can build it from the parent.
ScreenBase* FreshTeamHistoryLeaderboardsCareerScreen(QWidget* parent) {
  return new TeamHistoryLeaderboardsCareerScreen(parent, 0);
}
// Differs from the career builder above only in the class it creates. Both have the same function
// type, so the compiler would not notice if their rows exchanged them: the id and name of a row
// would then stand for one screen while its factory built the other. Check id, name, both
// factories, wiring and opener together when copying a row.
ScreenBase* FreshTeamHistoryLeaderboardsSeasonScreen(QWidget* parent) {
  return new TeamHistoryLeaderboardsSeasonScreen(parent, 0);
}
// League counterpart of the team career leaderboards builder, with the same start value of 0. The
// team and league classes are unrelated as far as this table goes: each has its own id, wiring
// function and opener, so a change to one row does not carry over to the other.
ScreenBase* FreshLeagueHistoryLeaderboardsCareerScreen(QWidget* parent) {
  return new LeagueHistoryLeaderboardsCareerScreen(parent, 0);
}
// The 0 here and the 0 in openLeagueHistoryLeaderboardsSeasonScreen(h, 0) are two separate
// literals with nothing tying them together. Changing the start value means editing both this
// function and the row.
ScreenBase* FreshLeagueHistoryLeaderboardsSeasonScreen(QWidget* parent) {
  return new LeagueHistoryLeaderboardsSeasonScreen(parent, 0);
}
// Passes -1, as the row's opener does. This is not interchangeable with the 0 of the leaderboards
// builders: both are plain integers, so a wrong one compiles and shows up only in what the screen
// displays.
ScreenBase* FreshLeagueHistorySeasonScreen(QWidget* parent) { return new LeagueHistorySeasonScreen(parent, -1); }
// The only builder here that passes two integers besides the parent. The opener repeats both, as
// openLeagueHistorySeasonDraftScreen(h, -1, -1). While the two are equal their order does not
// matter, but once one of them changes, a swap would compile without complaint, so compare the
// order with the constructor.
ScreenBase* FreshLeagueHistorySeasonDraftScreen(QWidget* parent) {
  return new LeagueHistorySeasonDraftScreen(parent, -1, -1);
}
// Belongs to the past-season standings, not to StandingsScreen. That one is built through Fresh,
// has an opener that passes 0 and refreshes on GameFinished, PlayoffsStarted, TeamEdited and
// LeagueEdited; this one starts with -1 in both places and has no refresh events.
ScreenBase* FreshLeagueHistorySeasonStandingsScreen(QWidget* parent) {
  return new LeagueHistorySeasonStandingsScreen(parent, -1);
}
// Takes a single -1 where the league draft history builder takes two, so the rows of the two draft
// history screens cannot be copied from one another without adjusting the arguments of the opener.
ScreenBase* FreshTeamHistorySeasonDraftScreen(QWidget* parent) { return new TeamHistorySeasonDraftScreen(parent, -1); }

// Columns, in order: screen id, class name, fresh factory, history factory, signal wiring, opener
// on the shell, and the events that call for a refresh. The history factory may be null, and so is
// the wiring for SimScreen and BoardConfidenceScreen. The bool given to an opener is the history
// flag; nine openers ignore it because their shell method takes no argument. PlayerEditScreen
// forwards it although it has no history factory. RefreshOn<>() means no event refreshes the
// screen. To add a screen, include its header and add one complete row with an id no other row
// uses.
const ScreenCatalogueRow kScreens[] = {
    {RosterScreen::kScreenId, "RosterScreen", FreshRosterScreen, FromHistory<RosterScreen>, WireRosterScreen,
     [](BaseScreen& m, bool h) { m.openRosterScreen(h, 0); },
     RefreshOn<DayEnded, GameFinished, PlayerMoved, PlayerSigned, PlayerInjured, PlayerEdited, PlayerRetired>()},
    {HomeScreen::kScreenId, "HomeScreen", Fresh<HomeScreen>, FromHistory<HomeScreen>, WireHomeScreen,
     [](BaseScreen& m, bool h) { m.openHomeScreen(h); },
     RefreshOn<DayEnded, MessagePosted, InboxEntryAdded, GameFinished, PlayerMoved>()},
    {TacticsScreen::kScreenId, "TacticsScreen", Fresh<TacticsScreen>, FromHistory<TacticsScreen>, WireTacticsScreen,
     [](BaseScreen& m, bool h) { m.openTacticScreen(h); },
     RefreshOn<DayEnded, PlayerMoved, PlayerInjured, PlayerEdited, TeamEdited>()},
    {TacticDepthChartsScreen::kScreenId, "TacticDepthChartsScreen", Fresh<TacticDepthChartsScreen>,
     FromHistory<TacticDepthChartsScreen>, WireTacticDepthChartsScreen,
     [](BaseScreen& m, bool h) { m.openTacticDepthChartsScreen(h); }, RefreshOn<>()},
    {TacticTemplatesScreen::kScreenId, "TacticTemplatesScreen", Fresh<TacticTemplatesScreen>,
     FromHistory<TacticTemplatesScreen>, WireTacticTemplatesScreen,
     [](BaseScreen& m, bool h) { m.openTacticTemplatesScreen(h); }, RefreshOn<>()},
    {GameTacticsScreen::kScreenId, "GameTacticsScreen", Fresh<GameTacticsScreen>, nullptr, WireGameTacticsScreen,
     [](BaseScreen& m, bool) { m.openGameTacticScreen(); }, RefreshOn<>()},
    {FinanceScreen::kScreenId, "FinanceScreen", Fresh<FinanceScreen>, FromHistory<FinanceScreen>, WireFinanceScreen,
     [](BaseScreen& m, bool h) { m.openFinanceScreen(h); }, RefreshOn<>()},
    {LineupScreen::kScreenId, "LineupScreen", Fresh<LineupScreen>, FromHistory<LineupScreen>, WireLineupScreen,
     [](BaseScreen& m, bool h) { m.openLineupScreen(h); },
     RefreshOn<DayEnded, PlayerMoved, PlayerSigned, PlayerInjured, PlayerEdited, PlayerRetired, TeamEdited>()},
    {GameLineupScreen::kScreenId, "GameLineupScreen", Fresh<GameLineupScreen>, nullptr, WireGameLineupScreen,
     [](BaseScreen& m, bool) { m.openGameLineupScreen(); }, RefreshOn<>()},
    {StandingsScreen::kScreenId, "StandingsScreen", Fresh<StandingsScreen>, FromHistory<StandingsScreen>,
     WireStandingsScreen, [](BaseScreen& m, bool h) { m.openStandingsScreen(h, 0); },
     RefreshOn<GameFinished, PlayoffsStarted, TeamEdited, LeagueEdited>()},
    {ScheduleScreen::kScreenId, "ScheduleScreen", Fresh<ScheduleScreen>, FromHistory<ScheduleScreen>,
     WireScheduleScreen, [](BaseScreen& m, bool h) { m.openScheduleScreen(h); },
     RefreshOn<DayEnded, GameFinished, TeamEdited>()},
    {ManagerNewsScreen::kScreenId, "ManagerNewsScreen", FreshManagerNewsScreen, FromHistory<ManagerNewsScreen>,
     WireManagerNewsScreen, [](BaseScreen& m, bool h) { m.openManagerNewsScreen(h, -1); },
     RefreshOn<InboxEntryAdded>()},
    {PlayerInfoScreen::kScreenId, "PlayerInfoScreen", FreshPlayerInfoScreen, FromHistory<PlayerInfoScreen>,
     WirePlayerInfoScreen, [](BaseScreen& m, bool h) { m.openPlayerInfoScreen(h, false, 0); },
     RefreshOn<DayEnded, PlayerMoved, PlayerSigned, PlayerInjured, PlayerEdited, ContractExtended, GameFinished>()},
    {GameReportPlayerstatsScreen::kScreenId, "GameReportPlayerstatsScreen", Fresh<GameReportPlayerstatsScreen>, nullptr,
     WireGameReportPlayerstatsScreen, [](BaseScreen& m, bool) { m.openGameReportPlayerstatsScreen(); }, RefreshOn<>()},
    {PlayerEditScreen::kScreenId, "PlayerEditScreen", Fresh<PlayerEditScreen>, nullptr, WirePlayerEditScreen,
     [](BaseScreen& m, bool h) { m.openPlayerEditScreen(h, false, 0); }, RefreshOn<>()},
    {PersonalEditScreen::kScreenId, "PersonalEditScreen", Fresh<PersonalEditScreen>, FromHistory<PersonalEditScreen>,
     WirePersonalEditScreen, [](BaseScreen& m, bool h) { m.openPersonalEditScreen(h); }, RefreshOn<>()},
    {LeagueEditScreen::kScreenId, "LeagueEditScreen", Fresh<LeagueEditScreen>, FromHistory<LeagueEditScreen>,
     WireLeagueEditScreen, [](BaseScreen& m, bool h) { m.openLeagueEditScreen(h, 0); }, RefreshOn<>()},
    {TeamEditScreen::kScreenId, "TeamEditScreen", Fresh<TeamEditScreen>, FromHistory<TeamEditScreen>,
     WireTeamEditScreen, [](BaseScreen& m, bool h) { m.openTeamEditScreen(h); }, RefreshOn<>()},
    {TradeOfferScreen::kScreenId, "TradeOfferScreen", Fresh<TradeOfferScreen>, FromHistory<TradeOfferScreen>,
     WireTradeOfferScreen, [](BaseScreen& m, bool h) { m.openTradeOfferScreen(h); },
     RefreshOn<DayEnded, TradeOfferAnswered, TradeCompleted, TransferCompleted, PlayerMoved>()},
    {SearchScreen::kScreenId, "SearchScreen", Fresh<SearchScreen>, FromHistory<SearchScreen>, WireSearchScreen,
     [](BaseScreen& m, bool h) { m.openSearchScreen(h, 0); }, RefreshOn<>()},
    {GameReportScreen::kScreenId, "GameReportScreen", Fresh<GameReportScreen>, nullptr, WireGameReportScreen,
     [](BaseScreen& m, bool) { m.openGameReportScreen(); }, RefreshOn<>()},
    {GamePreviewScreen::kScreenId, "GamePreviewScreen", Fresh<GamePreviewScreen>, nullptr, WireGamePreviewScreen,
     [](BaseScreen& m, bool) { m.openGamePreviewScreen(); }, RefreshOn<>()},
    {TeamStaffScreen::kScreenId, "TeamStaffScreen", Fresh<TeamStaffScreen>, FromHistory<TeamStaffScreen>,
     WireTeamStaffScreen, [](BaseScreen& m, bool h) { m.openTeamStaffScreen(h); }, RefreshOn<>()},
    {StaffFreeAgentsScreen::kScreenId, "StaffFreeAgentsScreen", Fresh<StaffFreeAgentsScreen>,
     FromHistory<StaffFreeAgentsScreen>, WireStaffFreeAgentsScreen,
     [](BaseScreen& m, bool h) { m.openStaffFreeAgentsScreen(h); }, RefreshOn<>()},
    {TrainingScreen::kScreenId, "TrainingScreen", Fresh<TrainingScreen>, FromHistory<TrainingScreen>,
     WireTrainingScreen, [](BaseScreen& m, bool h) { m.openTrainingScreen(h); }, RefreshOn<>()},
    {ScoutingScreen::kScreenId, "ScoutingScreen", Fresh<ScoutingScreen>, FromHistory<ScoutingScreen>,
     WireScoutingScreen, [](BaseScreen& m, bool h) { m.openScoutingScreen(h); },
     RefreshOn<DayEnded, ScoutsReported, StaffHired, StaffLeftTeam, StaffDismissed, StaffEdited>()},
    {LeagueInfoScreen::kScreenId, "LeagueInfoScreen", Fresh<LeagueInfoScreen>, FromHistory<LeagueInfoScreen>,
     WireLeagueInfoScreen, [](BaseScreen& m, bool h) { m.openLeagueInfoScreen(h); }, RefreshOn<>()},
    {DraftScreen::kScreenId, "DraftScreen", Fresh<DraftScreen>, FromHistory<DraftScreen>, WireDraftScreen,
     [](BaseScreen& m, bool h) { m.openDraftScreen(h); },
     RefreshOn<DayEnded, PlayerMoved, DraftOrderSet, DraftProspectsRanked, InitialDraftClassDrawn,
               InitialDraftConcluded, RightsRenounced>()},
    {StaffInfoScreen::kScreenId, "StaffInfoScreen", Fresh<StaffInfoScreen>, FromHistory<StaffInfoScreen>,
     WireStaffInfoScreen, [](BaseScreen& m, bool h) { m.openStaffInfoScreen(h); }, RefreshOn<>()},
    {NextSeasonScreen::kScreenId, "NextSeasonScreen", Fresh<NextSeasonScreen>, FromHistory<NextSeasonScreen>,
     WireNextSeasonScreen, [](BaseScreen& m, bool h) { m.openNextSeasonScreen(h); }, RefreshOn<>()},
    {ManagerOptionsScreen::kScreenId, "ManagerOptionsScreen", Fresh<ManagerOptionsScreen>,
     FromHistory<ManagerOptionsScreen>, WireManagerOptionsScreen,
     [](BaseScreen& m, bool h) { m.openManagerOptionsScreen(h); },
     RefreshOn<StaffEdited, TeamEdited, ManagerHired, ManagerFired>()},
    {ContractOfferScreen::kScreenId, "ContractOfferScreen", Fresh<ContractOfferScreen>,
     FromHistory<ContractOfferScreen>, WireContractOfferScreen,
     [](BaseScreen& m, bool h) { m.openContractOfferScreen(h); },
     RefreshOn<DayEnded, PlayerSigned, OfferAccepted, OfferChosen, OfferDeclined, OfferRenewed, ContractExtended,
               ExtensionRefused, OfferSheetAccepted, OfferSheetAnswered>()},
    {LeagueNewsScreen::kScreenId, "LeagueNewsScreen", Fresh<LeagueNewsScreen>, FromHistory<LeagueNewsScreen>,
     WireLeagueNewsScreen, [](BaseScreen& m, bool h) { m.openLeagueNewsScreen(h); }, RefreshOn<>()},
    {LeagueDudScreen::kScreenId, "LeagueDudScreen", Fresh<LeagueDudScreen>, FromHistory<LeagueDudScreen>,
     WireLeagueDudScreen, [](BaseScreen& m, bool h) { m.openLeagueDudScreen(h); }, RefreshOn<>()},
    {TeamNewsScreen::kScreenId, "TeamNewsScreen", Fresh<TeamNewsScreen>, FromHistory<TeamNewsScreen>,
     WireTeamNewsScreen, [](BaseScreen& m, bool h) { m.openTeamNewsScreen(h); }, RefreshOn<>()},
    {LeagueRosterScreen::kScreenId, "LeagueRosterScreen", FreshLeagueRosterScreen, FromHistory<LeagueRosterScreen>,
     WireLeagueRosterScreen, [](BaseScreen& m, bool h) { m.openLeagueRosterScreen(h, 0); },
     RefreshOn<DayEnded, PlayerMoved, PlayerSigned, PlayerInjured, PlayerEdited, PlayerRetired, GameFinished>()},
    {ProtectPlayersScreen::kScreenId, "ProtectPlayersScreen", Fresh<ProtectPlayersScreen>,
     FromHistory<ProtectPlayersScreen>, WireProtectPlayersScreen,
     [](BaseScreen& m, bool h) { m.openProtectPlayersScreen(h); }, RefreshOn<>()},
    {RemovePlayersScreen::kScreenId, "RemovePlayersScreen", Fresh<RemovePlayersScreen>,
     FromHistory<RemovePlayersScreen>, WireRemovePlayersScreen,
     [](BaseScreen& m, bool h) { m.openRemovePlayersScreen(h); }, RefreshOn<>()},
    {LeagueHomeScreen::kScreenId, "LeagueHomeScreen", Fresh<LeagueHomeScreen>, FromHistory<LeagueHomeScreen>,
     WireLeagueHomeScreen, [](BaseScreen& m, bool h) { m.openLeagueHomeScreen(h); }, RefreshOn<>()},
    {TeamHomeScreen::kScreenId, "TeamHomeScreen", Fresh<TeamHomeScreen>, FromHistory<TeamHomeScreen>,
     WireTeamHomeScreen, [](BaseScreen& m, bool h) { m.openTeamHomeScreen(h); }, RefreshOn<>()},
    {SalaryObligationsScreen::kScreenId, "SalaryObligationsScreen", Fresh<SalaryObligationsScreen>,
     FromHistory<SalaryObligationsScreen>, WireSalaryObligationsScreen,
     [](BaseScreen& m, bool h) { m.openSalaryObligationsScreen(h, true); }, RefreshOn<>()},
    {TeamScheduleScreen::kScreenId, "TeamScheduleScreen", Fresh<TeamScheduleScreen>, FromHistory<TeamScheduleScreen>,
     WireTeamScheduleScreen, [](BaseScreen& m, bool h) { m.openTeamScheduleScreen(h); }, RefreshOn<>()},
    {PossibleFreeAgentsScreen::kScreenId, "PossibleFreeAgentsScreen", Fresh<PossibleFreeAgentsScreen>,
     FromHistory<PossibleFreeAgentsScreen>, WirePossibleFreeAgentsScreen,
     [](BaseScreen& m, bool h) { m.openPossibleFreeAgentsScreen(h); }, RefreshOn<>()},
    {LeagueEventsScreen::kScreenId, "LeagueEventsScreen", Fresh<LeagueEventsScreen>, FromHistory<LeagueEventsScreen>,
     WireLeagueEventsScreen, [](BaseScreen& m, bool h) { m.openLeagueEventsScreen(h); }, RefreshOn<>()},
    {LeagueStatsScreen::kScreenId, "LeagueStatsScreen", Fresh<LeagueStatsScreen>, FromHistory<LeagueStatsScreen>,
     WireLeagueStatsScreen, [](BaseScreen& m, bool h) { m.openLeagueStatsScreen(h, 0); }, RefreshOn<>()},
    {UnsignedDrafteesScreen::kScreenId, "UnsignedDrafteesScreen", Fresh<UnsignedDrafteesScreen>,
     FromHistory<UnsignedDrafteesScreen>, WireUnsignedDrafteesScreen,
     [](BaseScreen& m, bool h) { m.openUnsignedDrafteesScreen(h); }, RefreshOn<>()},
    {ActiveScoutingScreen::kScreenId, "ActiveScoutingScreen", Fresh<ActiveScoutingScreen>,
     FromHistory<ActiveScoutingScreen>, WireActiveScoutingScreen,
     [](BaseScreen& m, bool h) { m.openActiveScoutingScreen(h); }, RefreshOn<>()},
    {DraftLogScreen::kScreenId, "DraftLogScreen", Fresh<DraftLogScreen>, FromHistory<DraftLogScreen>,
     WireDraftLogScreen, [](BaseScreen& m, bool h) { m.openDraftLogScreen(h); }, RefreshOn<>()},
    {BoxscoreScreen::kScreenId, "BoxscoreScreen", Fresh<BoxscoreScreen>, FromHistory<BoxscoreScreen>,
     WireBoxscoreScreen, [](BaseScreen& m, bool h) { m.openBoxscoreScreen(h); }, RefreshOn<>()},
    {SimScreen::kScreenId, "SimScreen", Fresh<SimScreen>, nullptr, nullptr,
     [](BaseScreen& m, bool) { m.openSimScreen(); }, RefreshOn<>()},
    {LeagueSettingsScreen::kScreenId, "LeagueSettingsScreen", Fresh<LeagueSettingsScreen>,
     FromHistory<LeagueSettingsScreen>, WireLeagueSettingsScreen,
     [](BaseScreen& m, bool h) { m.openLeagueSettingsScreen(h); }, RefreshOn<>()},
    {WorldScreen::kScreenId, "WorldScreen", Fresh<WorldScreen>, FromHistory<WorldScreen>, WireWorldScreen,
     [](BaseScreen& m, bool h) { m.openWorldScreen(h); }, RefreshOn<>()},
    {TransferCenterScreen::kScreenId, "TransferCenterScreen", FreshTransferCenterScreen,
     FromHistory<TransferCenterScreen>, WireTransferCenterScreen,
     [](BaseScreen& m, bool h) { m.openTransferCenterScreen(h, false); },
     RefreshOn<PlayerSigned, PlayerMoved, OfferLapsed, OfferChosen, OfferDeclined, OfferRenewed>()},
    {TransferSummaryScreen::kScreenId, "TransferSummaryScreen", Fresh<TransferSummaryScreen>,
     FromHistory<TransferSummaryScreen>, WireTransferSummaryScreen,
     [](BaseScreen& m, bool h) { m.openTransferSummaryScreen(h); }, RefreshOn<>()},
    {JobOffersScreen::kScreenId, "JobOffersScreen", Fresh<JobOffersScreen>, FromHistory<JobOffersScreen>,
     WireJobOffersScreen, [](BaseScreen& m, bool h) { m.openJobOffersScreen(h); }, RefreshOn<>()},
    {ApplyForJobScreen::kScreenId, "ApplyForJobScreen", Fresh<ApplyForJobScreen>, FromHistory<ApplyForJobScreen>,
     WireApplyForJobScreen, [](BaseScreen& m, bool h) { m.openApplyForJobScreen(h); }, RefreshOn<>()},
    {TeamTransactionsScreen::kScreenId, "TeamTransactionsScreen", Fresh<TeamTransactionsScreen>,
     FromHistory<TeamTransactionsScreen>, WireTeamTransactionsScreen,
     [](BaseScreen& m, bool h) { m.openTeamTransactionsScreen(h); }, RefreshOn<>()},
    {SettingsScreen::kScreenId, "SettingsScreen", Fresh<SettingsScreen>, FromHistory<SettingsScreen>,
     WireSettingsScreen, [](BaseScreen& m, bool h) { m.openGameSettingsScreen(h, 0); }, RefreshOn<>()},
    {GameScreen::kScreenId, "GameScreen", Fresh<GameScreen>, nullptr, WireGameScreen,
     [](BaseScreen& m, bool) { m.openGameScreen(); }, RefreshOn<>()},
    {MilestoneWatchScreen::kScreenId, "MilestoneWatchScreen", Fresh<MilestoneWatchScreen>,
     FromHistory<MilestoneWatchScreen>, WireMilestoneWatchScreen,
     [](BaseScreen& m, bool h) { m.openMilestoneWatchScreen(h, 0); }, RefreshOn<>()},
    {HofScreen::kScreenId, "HofScreen", Fresh<HofScreen>, FromHistory<HofScreen>, WireHofScreen,
     [](BaseScreen& m, bool h) { m.openHofScreen(h, 0); }, RefreshOn<>()},
    {GameStatsScreen::kScreenId, "GameStatsScreen", Fresh<GameStatsScreen>, nullptr, WireGameStatsScreen,
     [](BaseScreen& m, bool) { m.openGameStatsScreen(); }, RefreshOn<>()},
    {CreditsScreen::kScreenId, "CreditsScreen", Fresh<CreditsScreen>, nullptr, WireCreditsScreen,
     [](BaseScreen& m, bool) { m.openCreditsScreen(); }, RefreshOn<>()},
    {BoardConfidenceScreen::kScreenId, "BoardConfidenceScreen", Fresh<BoardConfidenceScreen>,
     FromHistory<BoardConfidenceScreen>, nullptr, [](BaseScreen& m, bool h) { m.openBoardConfidenceScreen(h); },
     RefreshOn<>()},
    {TeamHistoryCareerScreen::kScreenId, "TeamHistoryCareerScreen", Fresh<TeamHistoryCareerScreen>,
     FromHistory<TeamHistoryCareerScreen>, WireTeamHistoryCareerScreen,
     [](BaseScreen& m, bool h) { m.openTeamHistoryCareerScreen(h); }, RefreshOn<>()},
    {TeamHistorySeasonScreen::kScreenId, "TeamHistorySeasonScreen", FreshTeamHistorySeasonScreen,
     FromHistory<TeamHistorySeasonScreen>, WireTeamHistorySeasonScreen,
     [](BaseScreen& m, bool h) { m.openTeamHistorySeasonScreen(h, -1); }, RefreshOn<>()},
    {TeamHistoryLeaderboardsScreen::kScreenId, "TeamHistoryLeaderboardsScreen", Fresh<TeamHistoryLeaderboardsScreen>,
     FromHistory<TeamHistoryLeaderboardsScreen>, WireTeamHistoryLeaderboardsScreen,
     [](BaseScreen& m, bool h) { m.openTeamHistoryLeaderboardsScreen(h); }, RefreshOn<>()},
    {TeamHistoryLeaderboardsCareerScreen::kScreenId, "TeamHistoryLeaderboardsCareerScreen",
     FreshTeamHistoryLeaderboardsCareerScreen, FromHistory<TeamHistoryLeaderboardsCareerScreen>,
     WireTeamHistoryLeaderboardsCareerScreen,
     [](BaseScreen& m, bool h) { m.openTeamHistoryLeaderboardsCareerScreen(h, 0); }, RefreshOn<>()},
    {TeamHistoryLeaderboardsSeasonScreen::kScreenId, "TeamHistoryLeaderboardsSeasonScreen",
     FreshTeamHistoryLeaderboardsSeasonScreen, FromHistory<TeamHistoryLeaderboardsSeasonScreen>,
     WireTeamHistoryLeaderboardsSeasonScreen,
     [](BaseScreen& m, bool h) { m.openTeamHistoryLeaderboardsSeasonScreen(h, 0); }, RefreshOn<>()},
    {TeamHistoryPlayerindexScreen::kScreenId, "TeamHistoryPlayerindexScreen", Fresh<TeamHistoryPlayerindexScreen>,
     FromHistory<TeamHistoryPlayerindexScreen>, WireTeamHistoryPlayerindexScreen,
     [](BaseScreen& m, bool h) { m.openTeamHistoryPlayerindexScreen(h); }, RefreshOn<>()},
    {TeamHistoryStaffindexScreen::kScreenId, "TeamHistoryStaffindexScreen", Fresh<TeamHistoryStaffindexScreen>,
     FromHistory<TeamHistoryStaffindexScreen>, WireTeamHistoryStaffindexScreen,
     [](BaseScreen& m, bool h) { m.openTeamHistoryStaffindexScreen(h); }, RefreshOn<>()},
    {LeagueHistoryCareerScreen::kScreenId, "LeagueHistoryCareerScreen", Fresh<LeagueHistoryCareerScreen>,
     FromHistory<LeagueHistoryCareerScreen>, WireLeagueHistoryCareerScreen,
     [](BaseScreen& m, bool h) { m.openLeagueHistoryCareerScreen(h); }, RefreshOn<>()},
    {LeagueHistoryLeaderboardsScreen::kScreenId, "LeagueHistoryLeaderboardsScreen",
     Fresh<LeagueHistoryLeaderboardsScreen>, FromHistory<LeagueHistoryLeaderboardsScreen>,
     WireLeagueHistoryLeaderboardsScreen, [](BaseScreen& m, bool h) { m.openLeagueHistoryLeaderboardsScreen(h); },
     RefreshOn<>()},
    {LeagueHistoryLeaderboardsCareerScreen::kScreenId, "LeagueHistoryLeaderboardsCareerScreen",
     FreshLeagueHistoryLeaderboardsCareerScreen, FromHistory<LeagueHistoryLeaderboardsCareerScreen>,
     WireLeagueHistoryLeaderboardsCareerScreen,
     [](BaseScreen& m, bool h) { m.openLeagueHistoryLeaderboardsCareerScreen(h, 0); }, RefreshOn<>()},
    {LeagueHistoryLeaderboardsSeasonScreen::kScreenId, "LeagueHistoryLeaderboardsSeasonScreen",
     FreshLeagueHistoryLeaderboardsSeasonScreen, FromHistory<LeagueHistoryLeaderboardsSeasonScreen>,
     WireLeagueHistoryLeaderboardsSeasonScreen,
     [](BaseScreen& m, bool h) { m.openLeagueHistoryLeaderboardsSeasonScreen(h, 0); }, RefreshOn<>()},
    {LeagueHistoryPlayerindexScreen::kScreenId, "LeagueHistoryPlayerindexScreen", Fresh<LeagueHistoryPlayerindexScreen>,
     FromHistory<LeagueHistoryPlayerindexScreen>, WireLeagueHistoryPlayerindexScreen,
     [](BaseScreen& m, bool h) { m.openLeagueHistoryPlayerindexScreen(h); }, RefreshOn<>()},
    {LeagueHistoryStaffindexScreen::kScreenId, "LeagueHistoryStaffindexScreen", Fresh<LeagueHistoryStaffindexScreen>,
     FromHistory<LeagueHistoryStaffindexScreen>, WireLeagueHistoryStaffindexScreen,
     [](BaseScreen& m, bool h) { m.openLeagueHistoryStaffindexScreen(h); }, RefreshOn<>()},
    {LeagueHistoryAwardsScreen::kScreenId, "LeagueHistoryAwardsScreen", Fresh<LeagueHistoryAwardsScreen>,
     FromHistory<LeagueHistoryAwardsScreen>, WireLeagueHistoryAwardsScreen,
     [](BaseScreen& m, bool h) { m.openLeagueHistoryAwardsScreen(h); }, RefreshOn<>()},
    {LeagueHistorySeasonScreen::kScreenId, "LeagueHistorySeasonScreen", FreshLeagueHistorySeasonScreen,
     FromHistory<LeagueHistorySeasonScreen>, WireLeagueHistorySeasonScreen,
     [](BaseScreen& m, bool h) { m.openLeagueHistorySeasonScreen(h, -1); }, RefreshOn<>()},
    {LeagueHistorySeasonDraftScreen::kScreenId, "LeagueHistorySeasonDraftScreen", FreshLeagueHistorySeasonDraftScreen,
     FromHistory<LeagueHistorySeasonDraftScreen>, WireLeagueHistorySeasonDraftScreen,
     [](BaseScreen& m, bool h) { m.openLeagueHistorySeasonDraftScreen(h, -1, -1); }, RefreshOn<>()},
    {LeagueHistorySeasonStandingsScreen::kScreenId, "LeagueHistorySeasonStandingsScreen",
     FreshLeagueHistorySeasonStandingsScreen, FromHistory<LeagueHistorySeasonStandingsScreen>,
     WireLeagueHistorySeasonStandingsScreen,
     [](BaseScreen& m, bool h) { m.openLeagueHistorySeasonStandingsScreen(h, -1); }, RefreshOn<>()},
    {TeamHistorySeasonDraftScreen::kScreenId, "TeamHistorySeasonDraftScreen", FreshTeamHistorySeasonDraftScreen,
     FromHistory<TeamHistorySeasonDraftScreen>, WireTeamHistorySeasonDraftScreen,
     [](BaseScreen& m, bool h) { m.openTeamHistorySeasonDraftScreen(h, -1); }, RefreshOn<>()},
    {GmLeaderboardsScreen::kScreenId, "GmLeaderboardsScreen", Fresh<GmLeaderboardsScreen>,
     FromHistory<GmLeaderboardsScreen>, WireGmLeaderboardsScreen,
     [](BaseScreen& m, bool h) { m.openGmLeaderboardsScreen(h); }, RefreshOn<>()},
};
}  // namespace

// Start of the catalogue as a plain pointer range, which lets other code walk the rows although
// the array is local to this file. The rows are const and have static storage, so a pointer to one
// stays valid while the program runs and needs no release. The walk follows the order of the
// table, from RosterScreen to GmLeaderboardsScreen.
const ScreenCatalogueRow* ScreenCatalogueBegin() { return std::begin(kScreens); }

// Points one past the last row: compare against it, but do not dereference it. std::end takes the
// length from the array type, so a new row is included without any count to update. This works
// only where the full array is visible, which is why both ends are handed out from here.
const ScreenCatalogueRow* ScreenCatalogueEnd() { return std::end(kScreens); }

// Finds the row for a screen id given as a plain integer, the form in which the screen history
// keeps ids. The result points into the table, so the caller does not own it. A found row can
// still have null columns: the one for SimScreen has neither a history factory nor a wiring
// function. Callers therefore check the row first, and then each optional column they want to
// call.
const ScreenCatalogueRow* FindScreenRow(int id) {
  // The loop variable must stay a reference: with a copy, the returned address would point to a
  // local that is gone after the return. The search is linear, which is cheap for a table of fewer
  // than a hundred rows, and the rows need not be sorted. The first match wins, so if two rows
  // shared an id, the later one could not be reached from here, though it would still appear in
  // the begin-to-end range.
  for (const ScreenCatalogueRow& row : kScreens)
    if (row.id == id) return &row;
  // An id without a row is answered with null, not with an assertion or a default screen. This
  // also happens for a screen class that exists but has not been given its row above.
  return nullptr;
}
