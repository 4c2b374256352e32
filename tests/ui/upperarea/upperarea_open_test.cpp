/*
 * Calls the page-opening slots of UpperArea and checks the signal each emits, its arguments, and
 * the ButtonLabel bar left in subButtonBar. The larger tests are tables: a row holds a callable
 * that opens a page, a maker for a signal log and the expected arguments, and a loop runs the rows
 * against one shared UpperArea. In the fixture tests no screens answer, so the logs and small
 * lambdas stand in for them, while the last test puts the shell behind the bar and looks at the
 * real screen. Closed bars are deleted through the event loop, so counting bars needs
 * RunDeferredDeletes first, and checks on a closing bar must come before that flush. The current
 * league and the screen width are globals, which the fixture sets before a test and puts back
 * after it.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/groupedleague_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/roster/rosterscreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/buttonlabel.h"
#include "ui/upperarea/signal_log.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

using Emissions = SignalLog;

using SpyOn = SignalLogMaker<UpperArea>;

// Turns a signal pointer into a maker rather than a running log, so table rows can hold signals
// with different signatures in one field type. Nothing is recorded until the loop calls the maker
// with the UpperArea, which lets a test open its starting page first without counting that
// emission.
template <typename Signal>
SpyOn Spy(Signal signal) {
  return LogMaker(signal);
}

// Builds the variant with USHORT as its stored type, the type of the search signal's second
// argument; a bare literal in the list would be stored as an int.
QVariant Kind(USHORT kind) { return QVariant::fromValue<USHORT>(kind); }

// Look() compares this with the button's whole style sheet, so a change to the fallback style,
// even in its spacing, must be repeated here or the look reads as '?'.
const char* const kFallbackActive =
    "QPushButton { font-family: Arimo; font-size: 12px; color: black; text-align: center; background-color: #fab400; "
    "border: 3px solid #fab400; border-radius: 5px; } QPushButton:flat { border: none; }";
// Differs from the active text in the background and border colours alone, so both must stay in
// step on font, border width and radius.
const char* const kFallbackNormal =
    "QPushButton { font-family: Arimo; font-size: 12px; color: black; text-align: center; background-color: grey; "
    "border: 3px solid grey; border-radius: 5px; } QPushButton:flat { border: none; }";

// A top bar of its own (no screen manager) over an empty world; the bar styles are told apart.
class TopBarOpen : public ::testing::Test {
 protected:
  // The width is saved in the initializer list because the body overwrites it at once; the
  // destructor needs the old value to leave the global as it was found.
  TopBarOpen() : savedWidth(g_ScreenWidth) {
    // Set before the UpperArea is built, so it is constructed under the same width whatever an
    // earlier test left behind.
    g_ScreenWidth = 1280;
    // The selection is global and outlives a test. Starting from a reset one matters to the slots
    // that look at the current league, such as standings and salary obligations.
    ResetSelection();
    // The three sheets differ in colour so that comparing text is enough to tell a bar's own
    // active and normal styles apart. Equal sheets would make Look() report 'a' for both.
    scoped.settings.style_normal_no_team = QStringLiteral("QPushButton { color: #010101; }");
    scoped.settings.style_active_no_team = QStringLiteral("QPushButton { color: #020202; }");
    scoped.settings.style_disabled = QStringLiteral("QPushButton { color: #030303; }");
    top = std::make_unique<UpperArea>(nullptr);
  }
  ~TopBarOpen() override {
    // Destroyed by hand because members otherwise go after this body, when the selection and width
    // have already been put back. Here the bar still sees the state it was built with.
    top.reset();
    // Runs deletions that are still queued, so none is left to fire during a later test.
    RunDeferredDeletes();
    ResetSelection();
    g_ScreenWidth = savedWidth;
  }

  // The sub-button bars the top bar holds once closed bars are gone.
  int BarCount() const {
    // A closed bar stays a child of the top bar until its queued deletion runs, so counting
    // without this would include bars already replaced. The call has a side effect despite the
    // const: a QPointer to a closed bar turns null here.
    RunDeferredDeletes();
    // Limited to direct children, so a ButtonLabel nested deeper in the widget tree would not be
    // counted as a bar.
    return top->findChildren<ButtonLabel*>(QString(), Qt::FindDirectChildrenOnly).size();
  }
  // Gives null when the current page has no bar. It looks in the current bar at the time of the
  // call, so a button fetched before a page change belongs to the old bar.
  QPushButton* Button(const char* name) const {
    return top->subButtonBar ? top->subButtonBar->FindButton(QLatin1String(name)) : nullptr;
  }
  // 'A'/'N' the fallback's active or normal look, 'a'/'n' the bar's own, '?' anything else.
  char Look(const char* name) const {
    const QPushButton* button = Button(name);
    // A missing button gets its own mark, so a wrong name or an absent bar shows up as '-' in the
    // failure text instead of being mistaken for an unexpected style.
    if (!button) return '-';
    const QString sheet = button->styleSheet();
    // The fixed fallback texts are tried before the bar's own styles, so the capital letters mean
    // that the slot restyled the button after the bar had been built.
    if (sheet == QLatin1String(kFallbackActive)) return 'A';
    if (sheet == QLatin1String(kFallbackNormal)) return 'N';
    if (sheet == top->subButtonBar->ActiveStyle()) return 'a';
    if (sheet == top->subButtonBar->NormalStyle()) return 'n';
    return '?';
  }
  // Puts the three looks in the fixed order division, conference, league. "NAn" means that _div
  // was set to the fallback's normal look, _conf to its active look, and _league still has the
  // bar's own normal style.
  QString StandingsLooks() const {
    QString looks;
    for (const char* name : {"_div", "_conf", "_league"}) looks += QLatin1Char(Look(name));
    return looks;
  }

  // Divisions come first and conferences second: League(1, 2) has one division and two
  // conferences. The league joins the fixture's world but is not selected; a test does that
  // through g_CurrentLeague.
  CLeague* League(int divisions, int conferences) { return AddGroupedLeague(world, divisions, conferences); }

  // Members are destroyed in reverse order, so the settings, declared first, outlast both the
  // world and the top bar.
  ScopedSettings scoped;
  FixtureWorld world;
  quint16 savedWidth;
  std::unique_ptr<UpperArea> top;
};

// One row per way of opening a page, with extra rows where arguments or defaults matter. The rows
// also pin the defaults: a search opened without arguments must send false and kind 0, and a
// season draft opened with 2012 must send 2012 and -1. Group numbers may repeat, since related
// pages share a bar: the three league leaderboard pages all expect 17 and the three tactics pages
// 33.
TEST_F(TopBarOpen, EverySlotOpensItsBarAndAsksForItsScreen) {
  const struct {
    const char* slot;
    // A wrapped call instead of a member pointer, because the slots take different argument lists
    // and several rows rely on default arguments, which a call through a member pointer cannot
    // supply.
    std::function<void(UpperArea&)> call;
    int group;  // -1: the page is shown without a bar
    SpyOn spy;
    // Compared as a whole list, so the number and order of the arguments count as well as their
    // values. An empty list stands for a signal without arguments.
    QVariantList args;
  } cases[] = {
      {"Roster",
       [](UpperArea& t) { t.openRosterScreenSlot(false); },
       0,
       Spy(&UpperArea::openRosterScreen),
       {false, -1}},
      {"Standings",
       [](UpperArea& t) { t.openStandingsScreenSlot(true, 4); },
       1,
       Spy(&UpperArea::openStandingsScreen),
       {true, 4}},
      {"LeagueStats",
       [](UpperArea& t) { t.openLeagueStatsScreenSlot(false, 3); },
       2,
       Spy(&UpperArea::openLeagueStatsScreen),
       {false, 3}},
      {"TransferCenter",
       [](UpperArea& t) { t.openTransferCenterScreenSlot(true, false); },
       3,
       Spy(&UpperArea::openTransferCenterScreen),
       {true, false}},
      {"TransferSummary",
       [](UpperArea& t) { t.openTransferSummaryScreenSlot(true); },
       4,
       Spy(&UpperArea::openTransferSummaryScreen),
       {true}},
      {"SalaryObligations",
       [](UpperArea& t) { t.openSalaryObligationsScreenSlot(true, true); },
       5,
       Spy(&UpperArea::openSalaryObligationsScreen),
       {true, true}},
      {"Search",
       [](UpperArea& t) { t.openSearchScreenSlot(); },
       6,
       Spy(&UpperArea::openSearchScreen),
       {false, Kind(0)}},
      {"SearchStaff",
       [](UpperArea& t) { t.openSearchScreenSlot(true, 1); },
       6,
       Spy(&UpperArea::openSearchScreen),
       {true, Kind(1)}},
      {"LeagueRoster",
       [](UpperArea& t) { t.openLeagueRosterScreenSlot(false, -13); },
       7,
       Spy(&UpperArea::openLeagueRosterScreen),
       {false, -13}},
      {"MilestoneWatch",
       [](UpperArea& t) { t.openMilestoneWatchScreenSlot(false, 1); },
       8,
       Spy(&UpperArea::openMilestoneWatchScreen),
       {false, 1}},
      {"LeagueEdit",
       [](UpperArea& t) { t.openLeagueEditScreenSlot(false, 1); },
       9,
       Spy(&UpperArea::openLeagueEditScreen),
       {false, 1}},
      {"Hof", [](UpperArea& t) { t.openHofScreenSlot(true, 1); }, 10, Spy(&UpperArea::openHofScreen), {true, 1}},
      {"PlayerInfo",
       [](UpperArea& t) { t.openPlayerInfoScreenSlot(false); },
       11,
       Spy(&UpperArea::openPlayerInfoScreen),
       {false, false, -1}},
      {"PlayerInfoRetired",
       [](UpperArea& t) { t.openPlayerInfoScreenSlot(true, true, 5); },
       11,
       Spy(&UpperArea::openPlayerInfoScreen),
       {true, true, 5}},
      {"StaffInfo",
       [](UpperArea& t) { t.openStaffInfoScreenSlot(false); },
       13,
       Spy(&UpperArea::openStaffInfoScreen),
       {false}},
      {"LeagueHistoryCareer",
       [](UpperArea& t) { t.openLeagueHistoryCareerScreenSlot(); },
       14,
       Spy(&UpperArea::openLeagueHistoryCareerScreen),
       {false}},
      {"LeagueHistoryPlayerindex",
       [](UpperArea& t) { t.openLeagueHistoryPlayerindexScreenSlot(true); },
       15,
       Spy(&UpperArea::openLeagueHistoryPlayerindexScreen),
       {true}},
      {"LeagueHistoryStaffindex",
       [](UpperArea& t) { t.openLeagueHistoryStaffindexScreenSlot(); },
       16,
       Spy(&UpperArea::openLeagueHistoryStaffindexScreen),
       {false}},
      {"LeagueHistoryLeaderboards",
       [](UpperArea& t) { t.openLeagueHistoryLeaderboardsScreenSlot(); },
       17,
       Spy(&UpperArea::openLeagueHistoryLeaderboardsScreen),
       {false}},
      {"LeagueHistoryLeaderboardsSeason",
       [](UpperArea& t) { t.openLeagueHistoryLeaderboardsSeasonScreenSlot(false, 7); },
       17,
       Spy(&UpperArea::openLeagueHistoryLeaderboardsSeasonScreen),
       {false, 7}},
      {"LeagueHistoryLeaderboardsCareer",
       [](UpperArea& t) { t.openLeagueHistoryLeaderboardsCareerScreenSlot(); },
       17,
       Spy(&UpperArea::openLeagueHistoryLeaderboardsCareerScreen),
       {false, -1}},
      {"LeagueHistoryAwards",
       [](UpperArea& t) { t.openLeagueHistoryAwardsScreenSlot(); },
       18,
       Spy(&UpperArea::openLeagueHistoryAwardsScreen),
       {false}},
      {"LeagueHistorySeason",
       [](UpperArea& t) { t.openLeagueHistorySeasonScreenSlot(); },
       19,
       Spy(&UpperArea::openLeagueHistorySeasonScreen),
       {false, -1}},
      {"LeagueHistorySeasonDraft",
       [](UpperArea& t) { t.openLeagueHistorySeasonDraftScreenSlot(false, 2012); },
       20,
       Spy(&UpperArea::openLeagueHistorySeasonDraftScreen),
       {false, 2012, -1}},
      {"LeagueHistorySeasonStandings",
       [](UpperArea& t) { t.openLeagueHistorySeasonStandingsScreenSlot(true, 2001); },
       21,
       Spy(&UpperArea::openLeagueHistorySeasonStandingsScreen),
       {true, 2001}},
      {"TeamHistorySeason",
       [](UpperArea& t) { t.openTeamHistorySeasonScreenSlot(false, 2005); },
       22,
       Spy(&UpperArea::openTeamHistorySeasonScreen),
       {false, 2005}},
      {"TeamHistorySeasonDraft",
       [](UpperArea& t) { t.openTeamHistorySeasonDraftScreenSlot(); },
       23,
       Spy(&UpperArea::openTeamHistorySeasonDraftScreen),
       {false, -1}},
      {"TeamHistoryCareer",
       [](UpperArea& t) { t.openTeamHistoryCareerScreenSlot(); },
       24,
       Spy(&UpperArea::openTeamHistoryCareerScreen),
       {false}},
      {"TeamHistoryLeaderboards",
       [](UpperArea& t) { t.openTeamHistoryLeaderboardsScreenSlot(); },
       25,
       Spy(&UpperArea::openTeamHistoryLeaderboardsScreen),
       {false}},
      {"TeamHistoryLeaderboardsSeason",
       [](UpperArea& t) { t.openTeamHistoryLeaderboardsSeasonScreenSlot(true, 2); },
       25,
       Spy(&UpperArea::openTeamHistoryLeaderboardsSeasonScreen),
       {true, 2}},
      {"TeamHistoryLeaderboardsCareer",
       [](UpperArea& t) { t.openTeamHistoryLeaderboardsCareerScreenSlot(); },
       25,
       Spy(&UpperArea::openTeamHistoryLeaderboardsCareerScreen),
       {false, -1}},
      {"TeamHistoryPlayerindex",
       [](UpperArea& t) { t.openTeamHistoryPlayerindexScreenSlot(); },
       26,
       Spy(&UpperArea::openTeamHistoryPlayerindexScreen),
       {false}},
      {"TeamHistoryStaffindex",
       [](UpperArea& t) { t.openTeamHistoryStaffindexScreenSlot(); },
       27,
       Spy(&UpperArea::openTeamHistoryStaffindexScreen),
       {false}},
      {"TeamStaff",
       [](UpperArea& t) { t.openTeamStaffScreenSlot(false); },
       28,
       Spy(&UpperArea::openTeamStaffScreen),
       {false}},
      {"StaffFreeAgents",
       [](UpperArea& t) { t.openStaffFreeAgentsScreenSlot(true); },
       29,
       Spy(&UpperArea::openStaffFreeAgentsScreen),
       {true}},
      {"GameSettings",
       [](UpperArea& t) { t.openGameSettingsScreenSlot(false, 1); },
       30,
       Spy(&UpperArea::openGameSettingsScreen),
       {false, 1}},
      {"Scouting",
       [](UpperArea& t) { t.openScoutingScreenSlot(false); },
       31,
       Spy(&UpperArea::openScoutingScreen),
       {false}},
      {"ActiveScouting",
       [](UpperArea& t) { t.openActiveScoutingScreenSlot(false); },
       32,
       Spy(&UpperArea::openActiveScoutingScreen),
       {false}},
      {"Tactics", [](UpperArea& t) { t.openTacticsScreenSlot(); }, 33, Spy(&UpperArea::openTacticScreen), {false}},
      {"TacticTemplates",
       [](UpperArea& t) { t.openTacticTemplatesScreenSlot(true); },
       33,
       Spy(&UpperArea::openTacticTemplatesScreen),
       {true}},
      {"TacticDepthCharts",
       [](UpperArea& t) { t.openTacticDepthChartsScreenSlot(); },
       33,
       Spy(&UpperArea::openTacticDepthChartsScreen),
       {false}},
      {"Home", [](UpperArea& t) { t.openHomeScreenSlot(); }, -1, Spy(&UpperArea::openHomeScreen), {false}},
      {"TeamHome",
       [](UpperArea& t) { t.openTeamHomeScreenSlot(true); },
       -1,
       Spy(&UpperArea::openTeamHomeScreen),
       {true}},
      {"LeagueHome",
       [](UpperArea& t) { t.openLeagueHomeScreenSlot(); },
       -1,
       Spy(&UpperArea::openLeagueHomeScreen),
       {false}},
      {"Boxscore", [](UpperArea& t) { t.openBoxscoreScreenSlot(); }, -1, Spy(&UpperArea::openBoxscoreScreen), {false}},
      {"ManagerNews",
       [](UpperArea& t) { t.openManagerNewsScreenSlot(); },
       -1,
       Spy(&UpperArea::openManagerNewsScreen),
       {false, -1}},
      {"ManagerOptions",
       [](UpperArea& t) { t.openManagerOptionsScreenSlot(true); },
       -1,
       Spy(&UpperArea::openManagerOptionsScreen),
       {true}},
      {"BoardConfidence",
       [](UpperArea& t) { t.openBoardConfidenceScreenSlot(false); },
       -1,
       Spy(&UpperArea::openBoardConfidenceScreen),
       {false}},
      {"JobOffers",
       [](UpperArea& t) { t.openJobOffersScreenSlot(false); },
       -1,
       Spy(&UpperArea::openJobOffersScreen),
       {false}},
      {"World", [](UpperArea& t) { t.openWorldScreenSlot(false); }, -1, Spy(&UpperArea::openWorldScreen), {false}},
      {"GmLeaderboards",
       [](UpperArea& t) { t.openGmLeaderboardsScreenSlot(false); },
       -1,
       Spy(&UpperArea::openGmLeaderboardsScreen),
       {false}},
      {"ContractOffer",
       [](UpperArea& t) { t.openContractOfferScreenSlot(false); },
       -1,
       Spy(&UpperArea::openContractOfferScreen),
       {false}},
      {"TradeOffer",
       [](UpperArea& t) { t.openTradeOfferScreenSlot(true); },
       -1,
       Spy(&UpperArea::openTradeOfferScreen),
       {true}},
      {"Finance",
       [](UpperArea& t) { t.openFinanceScreenSlot(false); },
       -1,
       Spy(&UpperArea::openFinanceScreen),
       {false}},
      {"TeamTransactions",
       [](UpperArea& t) { t.openTeamTransactionsScreenSlot(false); },
       -1,
       Spy(&UpperArea::openTeamTransactionsScreen),
       {false}},
      {"TeamSchedule",
       [](UpperArea& t) { t.openTeamScheduleScreenSlot(false); },
       -1,
       Spy(&UpperArea::openTeamScheduleScreen),
       {false}},
      {"Linup", [](UpperArea& t) { t.openLinupScreenSlot(true); }, -1, Spy(&UpperArea::openLineupScreen), {true}},
      {"TeamEdit",
       [](UpperArea& t) { t.openTeamEditScreenSlot(false); },
       -1,
       Spy(&UpperArea::openTeamEditScreen),
       {false}},
      {"PossibleFreeAgents",
       [](UpperArea& t) { t.openPossibleFreeAgentsScreenSlot(false); },
       -1,
       Spy(&UpperArea::openPossibleFreeAgentsScreen),
       {false}},
      {"UnsignedDraftees",
       [](UpperArea& t) { t.openUnsignedDrafteesScreenSlot(false); },
       -1,
       Spy(&UpperArea::openUnsignedDrafteesScreen),
       {false}},
      {"ProtectPlayers",
       [](UpperArea& t) { t.openProtectPlayersScreenSlot(false); },
       -1,
       Spy(&UpperArea::openProtectPlayersScreen),
       {false}},
      {"RemovePlayers",
       [](UpperArea& t) { t.openRemovePlayersScreenSlot(false); },
       -1,
       Spy(&UpperArea::openRemovePlayersScreen),
       {false}},
      {"Draft", [](UpperArea& t) { t.openDraftScreenSlot(false); }, -1, Spy(&UpperArea::openDraftScreen), {false}},
      {"DraftLog",
       [](UpperArea& t) { t.openDraftLogScreenSlot(false); },
       -1,
       Spy(&UpperArea::openDraftLogScreen),
       {false}},
      {"NextSeason",
       [](UpperArea& t) { t.openNextSeasonScreenSlot(false); },
       -1,
       Spy(&UpperArea::openNextSeasonScreen),
       {false}},
      {"LeagueInfo",
       [](UpperArea& t) { t.openLeagueInfoScreenSlot(false); },
       -1,
       Spy(&UpperArea::openLeagueInfoScreen),
       {false}},
      {"LeagueEvents",
       [](UpperArea& t) { t.openLeagueEventsScreenSlot(false); },
       -1,
       Spy(&UpperArea::openLeagueEventsScreen),
       {false}},
      {"LeagueSchedule",
       [](UpperArea& t) { t.openLeagueScheduleScreenSlot(true); },
       -1,
       Spy(&UpperArea::openScheduleScreen),
       {true}},
      {"LeagueSettings",
       [](UpperArea& t) { t.openLeagueSettingsScreenSlot(false); },
       -1,
       Spy(&UpperArea::openLeagueSettingsScreen),
       {false}},
      {"Sim", [](UpperArea& t) { t.openSimScreenSlot(); }, -1, Spy(&UpperArea::openSimScreen), {}},
      {"TransferCenterSreen",
       [](UpperArea& t) { t.openTransferCenterSreenSlot(); },
       -1,
       Spy(&UpperArea::openTransferCenterScreen),
       {false, true}},
      {"SelectGm",
       [](UpperArea& t) { t.openSelectGmDialogSlot(true); },
       -1,
       Spy(&UpperArea::openSelectGmDialog),
       {true}},
      {"AddRemoveGms",
       [](UpperArea& t) { t.openAddRemoveGmsDialogSlot(); },
       -1,
       Spy(&UpperArea::openAddRemoveGmsDialog),
       {}},
      {"CreateTeamFile",
       [](UpperArea& t) { t.openCreateTeamFileDialogSlot(); },
       -1,
       Spy(&UpperArea::openCreateTeamFileDialog),
       {}},
      {"SaveAs", [](UpperArea& t) { t.openSaveAsDialogSlot(); }, -1, Spy(&UpperArea::openSaveAsDialog), {}},
      {"SaveQuickstart",
       [](UpperArea& t) { t.openSaveQuickstartDialogSlot(); },
       -1,
       Spy(&UpperArea::openSaveQuickstartDialog),
       {}},
      {"StartScreenFromGame",
       [](UpperArea& t) { t.openStartScreenFromGameSlot(); },
       -1,
       Spy(&UpperArea::openStartScreenFromGame),
       {}},
  };
  // The rows share one UpperArea and run in order, so each begins by opening the tactics page to
  // bring the bar to a known state. The trace names the row in a failure, which matters because an
  // ASSERT ends the whole test and skips the rows after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    top->openTacticsScreenSlot();  // some bar to replace
    // Kept for its address alone and not dereferenced later. The old bar is still allocated while
    // the new one is made, because its deletion is queued, so the new bar cannot be given the same
    // address and the comparison below is sound.
    ButtonLabel* before = top->subButtonBar;
    // Attached after the tactics page was opened. Attached earlier, the log would hold two
    // emissions in the row that opens tactics itself and the count of one would fail.
    std::unique_ptr<Emissions> spy = c.spy(top.get());
    c.call(*top);
    // Must hold before at(0) is read, and it also catches a slot that emits twice.
    ASSERT_EQ(spy->count(), 1);
    EXPECT_EQ(spy->at(0), c.args);
    if (c.group < 0) {
      // Checked before BarCount() flushes the deletions, so this shows that the slot itself lets
      // go of the old bar; the pointer is not merely nulled by the bar's destruction.
      EXPECT_FALSE(top->subButtonBar);
      EXPECT_EQ(BarCount(), 0);
      continue;
    }
    ASSERT_TRUE(top->subButtonBar);
    EXPECT_NE(top->subButtonBar.data(), before);
    EXPECT_EQ(top->subButtonBar->GetGroup(), c.group);
    // This attribute is what gets rid of a replaced bar. Without it, closing would just hide the
    // bar and the children would pile up with each page change.
    EXPECT_TRUE(top->subButtonBar->testAttribute(Qt::WA_DeleteOnClose));
    // Asks whether the bar would show if the top bar were shown. The test never shows the top bar,
    // so isVisible() would be false even for a bar that was opened properly.
    EXPECT_TRUE(top->subButtonBar->isVisibleTo(top.get()));
    EXPECT_EQ(BarCount(), 1);
  }
}

// A screen may read the bar while it handles the open signal, so the values have to be in place by
// then. The handlers here read the bar during the emission for that reason; looking after the slot
// returned would not notice values written too late.
TEST_F(TopBarOpen, TheBarWritesItsSeasonAndRetiredFlagBeforeTheScreenIsAsked) {
  int seen = 0;
  // Sender and test are on one thread, so the lambda runs inside the emit and seen keeps the
  // season as it stood at that moment.
  QObject::connect(top.get(), &UpperArea::openLeagueHistorySeasonScreen,
                   [&](bool, int) { seen = top->subButtonBar->season; });
  top->openLeagueHistorySeasonScreenSlot(false, 2012);
  EXPECT_EQ(seen, 2012);
  top->openLeagueHistorySeasonScreenSlot();
  // Opening without a season yields -1, not the 2012 of the bar before it: the new bar does not
  // inherit the old one's season.
  EXPECT_EQ(top->subButtonBar->season, -1);
  top->openLeagueHistorySeasonDraftScreenSlot(false, 1998, 4);
  // The extra argument 4 travels with the signal and must not end up as the season, which stays
  // 1998.
  EXPECT_EQ(top->subButtonBar->season, 1998);
  top->openTeamHistorySeasonDraftScreenSlot(false, 1990);
  EXPECT_EQ(top->subButtonBar->season, 1990);

  bool retired = false;
  // The second argument of the slot is what reaches IsRetired(). The variable starts false, so the
  // first check passes only if the handler ran and saw the flag set.
  QObject::connect(top.get(), &UpperArea::openPlayerInfoScreen,
                   [&](bool, bool, int) { retired = top->subButtonBar->IsRetired(); });
  top->openPlayerInfoScreenSlot(false, true, 0);
  EXPECT_TRUE(retired);
  EXPECT_FALSE(Button("_playerContract")->isEnabled());  // the retired rule took effect
  top->openPlayerInfoScreenSlot(false);
  // Opening a player without the flag must clear it. The lambda writes the variable again on this
  // second emission, so a flag carried over from the earlier bar would show.
  EXPECT_FALSE(retired);
}

// All five pages open with 2000 and then get the year 2003 through updateYear. Four bars must end
// at 2003, while the standings bar must still say 2000.
TEST_F(TopBarOpen, SeasonBarsFollowTheChosenSeasonExceptTheStandingsBar) {
  const struct {
    std::function<void(UpperArea&)> open;
    bool follows;
  } cases[] = {
      {[](UpperArea& t) { t.openLeagueHistorySeasonScreenSlot(false, 2000); }, true},
      {[](UpperArea& t) { t.openLeagueHistorySeasonDraftScreenSlot(false, 2000); }, true},
      {[](UpperArea& t) { t.openLeagueHistorySeasonStandingsScreenSlot(false, 2000); }, false},
      {[](UpperArea& t) { t.openTeamHistorySeasonScreenSlot(false, 2000); }, true},
      {[](UpperArea& t) { t.openTeamHistorySeasonDraftScreenSlot(false, 2000); }, true},
  };
  for (const auto& c : cases) {
    c.open(*top);
    // The rows have no names, so the bar's group, 19 to 23 here, tells which one failed.
    SCOPED_TRACE(top->subButtonBar->GetGroup());
    emit top->updateYear(2003);
    EXPECT_EQ(top->subButtonBar->season, c.follows ? 2003 : 2000);
  }
  // A closed bar no longer follows.
  top->openLeagueHistorySeasonScreenSlot(false, 2000);
  // A QPointer, so the test can confirm that the closed bar still exists before it reads the
  // season from it below.
  QPointer<ButtonLabel> old = top->subButtonBar;
  top->openHomeScreenSlot();
  ASSERT_TRUE(old);  // goes with the next event loop pass
  // No deferred deletion runs between the page change and this emission. The old bar is therefore
  // alive and could still react; its unchanged 2000 shows that closing ended the connection, not
  // destruction.
  emit top->updateYear(2010);
  EXPECT_EQ(old->season, 2000);
}

// Two kinds of wiring are told apart by the identity of the bar after a click. A relayed button
// emits the top bar's signal and leaves the same object in place; a routed one runs an opening
// slot, which closes the clicked bar and builds another.
TEST_F(TopBarOpen, RelayedButtonsKeepTheBarAndRoutedOnesReplaceIt) {
  // Relays: the bar stays and the top bar's signal carries the click.
  const struct {
    std::function<void(UpperArea&)> open;
    const char* button;
    SpyOn spy;
    // What the click sends, not what the page was opened with: a league roster opened with -5 must
    // send -12 once _leagueRfa is clicked.
    QVariantList args;
  } relays[] = {
      {[](UpperArea& t) { t.openRosterScreenSlot(false); }, "_waiver", Spy(&UpperArea::openRosterScreen), {false, -4}},
      {[](UpperArea& t) { t.openStandingsScreenSlot(false, 2); },
       "_league",
       Spy(&UpperArea::openStandingsScreen),
       {false, 2}},
      {[](UpperArea& t) { t.openLeagueStatsScreenSlot(false, 0); },
       "_teamStats",
       Spy(&UpperArea::openLeagueStatsScreen),
       {false, 1}},
      {[](UpperArea& t) { t.openTransferSummaryScreenSlot(false); },
       "_transferCenter",
       Spy(&UpperArea::openTransferCenterScreen),
       {false, false}},
      {[](UpperArea& t) { t.openTransferCenterScreenSlot(false, false); },
       "_transferSummary",
       Spy(&UpperArea::openTransferSummaryScreen),
       {false}},
      {[](UpperArea& t) { t.openSalaryObligationsScreenSlot(false, true); },
       "_salaryObligations",
       Spy(&UpperArea::openSalaryObligationsScreen),
       {false, true}},
      {[](UpperArea& t) { t.openSearchScreenSlot(); },
       "_searchStaff",
       Spy(&UpperArea::openSearchScreen),
       {false, Kind(1)}},
      {[](UpperArea& t) { t.openLeagueRosterScreenSlot(false, -5); },
       "_leagueRfa",
       Spy(&UpperArea::openLeagueRosterScreen),
       {false, -12}},
      {[](UpperArea& t) { t.openMilestoneWatchScreenSlot(false, 0); },
       "_milestonesGoalie",
       Spy(&UpperArea::openMilestoneWatchScreen),
       {false, 1}},
      {[](UpperArea& t) { t.openLeagueEditScreenSlot(false, 0); },
       "_leagueEditInfo",
       Spy(&UpperArea::openLeagueEditScreen),
       {false, 0}},
      {[](UpperArea& t) { t.openHofScreenSlot(false, 0); }, "_hofGoalie", Spy(&UpperArea::openHofScreen), {false, 1}},
      {[](UpperArea& t) { t.openPlayerInfoScreenSlot(false); },
       "_playerCareerStats",
       Spy(&UpperArea::openPlayerInfoScreen),
       {false, false, 5}},
      {[](UpperArea& t) { t.openStaffInfoScreenSlot(false); },
       "_staffProfile",
       Spy(&UpperArea::openStaffInfoScreen),
       {false}},
      {[](UpperArea& t) { t.openLeagueHistoryStaffindexScreenSlot(); },
       "_leagueCareerAwards",
       Spy(&UpperArea::openLeagueHistoryAwardsScreen),
       {false}},
      {[](UpperArea& t) { t.openLeagueHistoryPlayerindexScreenSlot(); },
       "_leagueCareerLeaderboards",
       Spy(&UpperArea::openLeagueHistoryLeaderboardsScreen),
       {false}},
      {[](UpperArea& t) { t.openTeamHistoryLeaderboardsSeasonScreenSlot(); },
       "_teamCareerPlayerIndex",
       Spy(&UpperArea::openTeamHistoryPlayerindexScreen),
       {false}},
      {[](UpperArea& t) { t.openTeamHistoryLeaderboardsCareerScreenSlot(); },
       "_teamCareerStaffIndex",
       Spy(&UpperArea::openTeamHistoryStaffindexScreen),
       {false}},
      {[](UpperArea& t) { t.openStaffFreeAgentsScreenSlot(false); },
       "_teamStaff",
       Spy(&UpperArea::openTeamStaffScreen),
       {false}},
      {[](UpperArea& t) { t.openGameSettingsScreenSlot(false, 0); },
       "_gameSettingsFacegen",
       Spy(&UpperArea::openGameSettingsScreen),
       {false, 1}},
      {[](UpperArea& t) { t.openScoutingScreenSlot(false); },
       "_activeScouting",
       Spy(&UpperArea::openActiveScoutingScreen),
       {false}},
      {[](UpperArea& t) { t.openTacticsScreenSlot(); },
       "_tacticTemplates",
       Spy(&UpperArea::openTacticTemplatesScreen),
       {false}},
  };
  for (const auto& c : relays) {
    SCOPED_TRACE(c.button);
    c.open(*top);
    // A raw pointer is enough here, because a relay must leave this very object current, as the
    // last check of the loop confirms.
    ButtonLabel* bar = top->subButtonBar;
    // Made after the page is open. Many rows click a button that emits the same signal as the
    // opening did, so an earlier log would count both.
    std::unique_ptr<Emissions> spy = c.spy(top.get());
    QPushButton* button = Button(c.button);
    ASSERT_TRUE(button);
    // click() does nothing on a disabled button. Enabling it first lets the row test the
    // connection without depending on whether the empty world permits the page.
    button->setEnabled(true);
    button->click();
    ASSERT_EQ(spy->count(), 1);
    EXPECT_EQ(spy->at(0), c.args);
    EXPECT_EQ(top->subButtonBar.data(), bar);
  }

  // Routes: the click runs the top bar's slot, whose bar replaces the clicked one.
  const struct {
    std::function<void(UpperArea&)> open;
    const char* button;
    // The group of the bar expected after the click, which differs from that of the bar holding
    // the button.
    int group;
    SpyOn spy;
    QVariantList args;
  } routes[] = {
      {[](UpperArea& t) { t.openLeagueHistorySeasonScreenSlot(false, 1998); },
       "_leagueSeasonStandings",
       21,
       Spy(&UpperArea::openLeagueHistorySeasonStandingsScreen),
       {false, 1998}},
      {[](UpperArea& t) { t.openLeagueHistorySeasonScreenSlot(false, 1998); },
       "_leagueSeasonDraft",
       20,
       Spy(&UpperArea::openLeagueHistorySeasonDraftScreen),
       {false, 1998, -1}},
      {[](UpperArea& t) { t.openLeagueHistorySeasonScreenSlot(false, 1998); },
       "_leagueSeasonCareer",
       14,
       Spy(&UpperArea::openLeagueHistoryCareerScreen),
       {false}},
      {[](UpperArea& t) { t.openLeagueHistorySeasonDraftScreenSlot(false, 1998); },
       "_leagueSeasonStats",
       19,
       Spy(&UpperArea::openLeagueHistorySeasonScreen),
       {false, 1998}},
      {[](UpperArea& t) { t.openLeagueHistorySeasonDraftScreenSlot(false, 1998); },
       "_leagueSeasonStandings",
       21,
       Spy(&UpperArea::openLeagueHistorySeasonStandingsScreen),
       {false, 1998}},
      {[](UpperArea& t) { t.openLeagueHistorySeasonStandingsScreenSlot(false, 1998); },
       "_leagueSeasonDraft",
       20,
       Spy(&UpperArea::openLeagueHistorySeasonDraftScreen),
       {false, 1998, -1}},
      {[](UpperArea& t) { t.openLeagueHistorySeasonStandingsScreenSlot(false, 1998); },
       "_leagueSeasonStats",
       19,
       Spy(&UpperArea::openLeagueHistorySeasonScreen),
       {false, 1998}},
      {[](UpperArea& t) { t.openTeamHistorySeasonScreenSlot(false, 1998); },
       "_teamSeasonDraft",
       23,
       Spy(&UpperArea::openTeamHistorySeasonDraftScreen),
       {false, 1998}},
      {[](UpperArea& t) { t.openTeamHistorySeasonScreenSlot(false, 1998); },
       "_teamSeasonCareerStats",
       24,
       Spy(&UpperArea::openTeamHistoryCareerScreen),
       {false}},
      {[](UpperArea& t) { t.openTeamHistorySeasonDraftScreenSlot(false, 1998); },
       "_teamSeasonStats",
       22,
       Spy(&UpperArea::openTeamHistorySeasonScreen),
       {false, 1998}},
  };
  for (const auto& c : routes) {
    SCOPED_TRACE(c.button);
    c.open(*top);
    // Needs to be a QPointer, unlike in the relay loop, because this bar is expected to be
    // destroyed and the last check reads the pointer afterwards.
    QPointer<ButtonLabel> clicked = top->subButtonBar;
    std::unique_ptr<Emissions> spy = c.spy(top.get());
    QPushButton* button = Button(c.button);
    ASSERT_TRUE(button);
    button->setEnabled(true);
    // The click replaces the bar that owns the button while the button is still emitting. Deletion
    // through the event loop makes that possible; deleting the bar at once would free the button
    // inside its own click.
    button->click();
    ASSERT_EQ(spy->count(), 1);
    EXPECT_EQ(spy->at(0), c.args);
    ASSERT_TRUE(top->subButtonBar);
    EXPECT_EQ(top->subButtonBar->GetGroup(), c.group);
    // Groups 19 to 23 are the season bars, and these must carry 1998 over from the clicked bar.
    // The two routes to career pages, groups 14 and 24, have no season to check and are skipped.
    if (c.group >= 19 && c.group <= 23) {
      EXPECT_EQ(top->subButtonBar->season, 1998);
    }
    EXPECT_EQ(BarCount(), 1);
    // Has to follow BarCount(), which runs the queued deletion. Before that call the clicked bar
    // would still exist.
    EXPECT_FALSE(clicked);
  }
}

// View 0 is divisions, 1 conferences and 2 the whole league, and a view needs more than one of its
// kind. With one division and two conferences, 0 becomes 1; with one of each, 0 moves on to 1 and
// then to 2. The fallback restyles the buttons it passes, giving "NAn" and "NNA". Asking for 1
// with a single conference gives "aNA", as _div is not touched. Rows without a fallback keep
// "ann", whatever the view.
TEST_F(TopBarOpen, StandingsViewFallsBackToWhatTheLeagueHas) {
  CLeague* oneDivTwoConf = League(1, 2);
  CLeague* oneDivOneConf = League(1, 1);
  CLeague* threeDiv = League(3, 2);
  const struct {
    quint16 league;
    int view;
    // The view that must reach the signal. Values outside 0 and 1, here -1 and 3, pass through
    // unchanged even in the league with one division and one conference, and so do 0 and 1 when no
    // league is selected.
    int shown;
    const char* looks;  // "_div", "_conf", "_league"
  } cases[] = {
      {quint16(oneDivTwoConf->id), 0, 1, "NAn"},
      {quint16(oneDivOneConf->id), 0, 2, "NNA"},
      {quint16(threeDiv->id), 0, 0, "ann"},
      {kNoLeague, 0, 0, "ann"},
      {quint16(oneDivOneConf->id), 1, 2, "aNA"},
      {quint16(oneDivTwoConf->id), 1, 1, "ann"},
      {kNoLeague, 1, 1, "ann"},
      {quint16(oneDivOneConf->id), -1, -1, "ann"},
      {quint16(oneDivOneConf->id), 3, 3, "ann"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.league << " view " << c.view);
    // Selected before the slot is called, since the fallback depends on the league that is current
    // at that moment.
    g_CurrentLeague = c.league;
    // Local to the loop body, so each row starts with an empty log and the previous one is gone.
    Emissions spy(top.get(), &UpperArea::openStandingsScreen);
    top->openStandingsScreenSlot(true, c.view);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0), (QVariantList{true, c.shown}));
    EXPECT_EQ(StandingsLooks(), QLatin1String(c.looks));
  }

  // The standings screen moves the active button through the top bar.
  emit top->updateSubButtons(3);
  EXPECT_EQ(top->subButtonBar->activeIndex, 3);
}

// The second argument asks for the salaries when true. A request with false survives only if a
// league is selected, its rules record exists and the cap is above zero; otherwise the signal
// carries true. A cap of 1 is enough to keep false, while 0 and -1 both turn it into true.
TEST_F(TopBarOpen, SalaryViewWithoutASalaryCapIsAlwaysTheSalaries) {
  CLeague* league = world.AddLeague(QStringLiteral("Cap League"));
  CLeagueRules* rules = world.AddRules();
  const struct {
    const char* name;
    // 9000 matches no record in this world, which holds a single rules record, so that row tests a
    // league whose rules cannot be found.
    quint16 rulesIndex;
    qint32 cap;
    quint16 selected;
    bool shown;
  } cases[] = {
      {"cap of 1", quint16(rules->id), 1, quint16(league->id), false},
      {"cap", quint16(rules->id), 60000000, quint16(league->id), false},
      {"cap of 0", quint16(rules->id), 0, quint16(league->id), true},
      {"negative cap", quint16(rules->id), -1, quint16(league->id), true},
      {"no rules record", 9000, 60000000, quint16(league->id), true},
      {"no league", quint16(rules->id), 60000000, kNoLeague, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows reuse one league and one rules record, rewritten before each opening. The rows
    // without rules or without a league keep a cap of 60000000, so the missing link alone can
    // explain their result.
    league->rulesIndex = c.rulesIndex;
    rules->salaryCap = c.cap;
    g_CurrentLeague = c.selected;
    Emissions spy(top.get(), &UpperArea::openSalaryObligationsScreen);
    top->openSalaryObligationsScreenSlot(false, false);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0), (QVariantList{false, c.shown}));
    // The salaries asked for stay the salaries.
    top->openSalaryObligationsScreenSlot(false, true);
    // The second emission in the same log. True must come through in every row, with a cap or
    // without, so the rule changes a request in one direction only.
    EXPECT_EQ(spy.at(1), (QVariantList{false, true}));
  }
}

// Both lambdas append to one list while the slot runs, which records the order of the two
// emissions. Comparing the whole list also catches a missing or repeated refresh of the menu.
TEST_F(TopBarOpen, RosterRefreshesTheTeamMenuAfterTheScreen) {
  QStringList order;
  QObject::connect(top.get(), &UpperArea::openRosterScreen, [&](bool, int) { order << "roster"; });
  QObject::connect(top.get(), &UpperArea::ReloadTeamLeaueMenu, [&] { order << "menu"; });
  top->openRosterScreenSlot(false);
  EXPECT_EQ(order, (QStringList{"roster", "menu"}));
}

// With the screen manager behind the top bar.
TEST(TopBarOpenShell, OneBarFollowsThePagesAndItsButtonsReachTheScreens) {
  // Declared before the shell and therefore destroyed after it, so the screens do not outlive the
  // world they show.
  FixtureWorld world;
  world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  UpperArea* top = shell.bar;
  // Does the same flush and count as the fixture's BarCount(), which is out of reach because this
  // test does not use the fixture.
  const auto bars = [top] {
    RunDeferredDeletes();
    return top->findChildren<ButtonLabel*>(QString(), Qt::FindDirectChildrenOnly).size();
  };

  top->openRosterScreenSlot(false);
  // An ASSERT because the current screen is cast to RosterScreen without a check below; with
  // another screen in place that cast would be invalid.
  ASSERT_EQ(shell.CurrentId(), RosterScreen::kScreenId);
  EXPECT_EQ(bars(), 1);  // the bar the shell started with is gone
  top->subButtonBar->FindButton(QStringLiteral("_contractMax"))->click();
  // The click travels from the button through the top bar's signal and the manager to the screen.
  // List mode -2 shows that it arrived, and the bar's active index must move to the same -2.
  EXPECT_EQ(static_cast<RosterScreen*>(shell.manager->currentScreen.data())->listMode, -2);
  EXPECT_EQ(top->subButtonBar->activeIndex, -2);

  // Five pages are opened in a row with no flush between them, so several closed bars can be
  // waiting for deletion at once. After the flush one must remain, the player bar of group 11 from
  // the last call.
  top->openStandingsScreenSlot(false, -1);
  top->openLeagueStatsScreenSlot(false, -1);
  top->openSearchScreenSlot();
  top->openTacticsScreenSlot();
  top->openPlayerInfoScreenSlot(false, false, 0);
  EXPECT_EQ(bars(), 1);
  EXPECT_EQ(top->subButtonBar->GetGroup(), 11);

  // Finance is a page without a bar, so the player bar must go and nothing may take its place.
  top->openFinanceScreenSlot(false);
  EXPECT_EQ(bars(), 0);
  EXPECT_FALSE(top->subButtonBar);
}

}  // namespace
