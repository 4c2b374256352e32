// The career and single-season leader screens of a league and of a team.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPointer>

#include "fixtures/history_world.h"
#include "support/scoped_content_area.h"
#include "ui/screens/history/leaguehistoryleaderboardscareerscreen.h"
#include "ui/screens/history/leaguehistoryleaderboardsseasonscreen.h"
#include "ui/screens/history/teamhistoryleaderboardscareerscreen.h"
#include "ui/screens/history/teamhistoryleaderboardsseasonscreen.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Statistic codes as the constructors take them; a screen stores its code as the second value of
// its history entry.
constexpr int kGoals = 518;
constexpr int kSavePercentage = 606;
constexpr int kGoalsAgainstAverage = 605;

// The current league and the selected team for the life of the guard.
struct Selection {
  // In the initialisers the members take the old globals. In the body `league` and `team` are the
  // parameters, which hide the members of the same name.
  Selection(int league, int team) : league(g_CurrentLeague), team(g_SelectedTeam) {
    // The casts follow the globals' own types, so -1 for "none" wraps to the highest value where
    // the type is unsigned.
    g_CurrentLeague = static_cast<decltype(g_CurrentLeague)>(league);
    g_SelectedTeam = static_cast<decltype(g_SelectedTeam)>(team);
  }
  // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
  ~Selection() {
    g_CurrentLeague = league;
    g_SelectedTeam = team;
  }
  decltype(g_CurrentLeague) league;
  decltype(g_SelectedTeam) team;
};

// What a screen reported of its progress.
struct ProgressLog {
  // Records from the moment it is built, so it has to be created before the fill it watches. The
  // handlers capture `this`, which is why the log must not be moved or copied in place of the
  // original.
  template <class Screen>
  explicit ProgressLog(Screen* screen) {
    QObject::connect(screen, &Screen::OpenProgressBar, [this](int steps) { opened << steps; });
    QObject::connect(screen, &Screen::UpdateProgressBar, [this](int step, const QString&) { stepped << step; });
    QObject::connect(screen, &Screen::CloseProgressBar, [this] { ++closed; });
  }
  QList<int> opened;
  QList<int> stepped;
  int closed = 0;
};

// The screens' tables are found by their object name; the result is null if a screen has no such
// table.
Table* TableOf(QWidget& screen) { return screen.findChild<Table*>(QStringLiteral("NoHover")); }

// Reads the ranks in the order the rows stand. A table sorted by another column shows up as
// numbers out of order.
QList<int> Ranks(const Table& table) {
  QList<int> ranks;
  for (int i = 0; i < table.topLevelItemCount(); ++i) ranks << table.topLevelItem(i)->data(0, Qt::DisplayRole).toInt();
  return ranks;
}

// The ranks 1 to n: OneTo(3) is {1, 2, 3} and OneTo(0) is empty, which matches a table without
// rows.
QList<int> OneTo(int n) {
  QList<int> ranks;
  for (int i = 1; i <= n; ++i) ranks << i;
  return ranks;
}

// The player's link is a label in column 2. The row must exist; a cell without a label gives null.
QLabel* LinkOf(Table& table, int row) { return qobject_cast<QLabel*>(table.itemWidget(table.topLevelItem(row), 2)); }

// Checks the cut at 100 rows and that a refill goes back to rank order after the user has sorted
// by another column.
TEST(CareerLeadersScreen, HundredRanksInRankOrderAgainAfterASortByGames) {
  ScopedContentArea area(1280, 533);
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  // More skaters than the list can show, so the cut at 100 is put to use.
  AddDepthSkaters(world, w, 250);
  Selection selection(w.league->id, -1);
  LeagueHistoryLeaderboardsCareerScreen screen(nullptr, kGoals);
  Table* table = TableOf(screen);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->topLevelItemCount(), 0);  // filled by the screen manager after showing it
  // The last player table left position and last name on column 0.
  ResetRowSortRegisters();
  screen.updateScreen();
  ASSERT_EQ(table->columnCount(), 9);
  EXPECT_EQ(table->headerItem()->text(8), QStringLiteral("GOALS"));
  EXPECT_EQ(table->headerItem()->text(6), QStringLiteral("GP"));
  EXPECT_EQ(Ranks(*table), OneTo(100));
  EXPECT_EQ(table->topLevelItem(0)->data(8, Qt::DisplayRole).toInt(), 250);
  // The goals fall by one per rank, so row 99, which is rank 100, has 250 - 99 = 151.
  EXPECT_EQ(table->topLevelItem(99)->data(8, Qt::DisplayRole).toInt(), 151);
  EXPECT_EQ(table->topLevelItem(0)->data(6, Qt::DisplayRole).toInt(), 10);

  table->header()->setSortIndicator(6, Qt::DescendingOrder);  // a click on "GP"
  EXPECT_EQ(table->sortColumn(), 6);
  // The refill must drop the sort by games, which is still the table's sort column at this point.
  screen.updateScreen();
  EXPECT_EQ(Ranks(*table), OneTo(100));
}

// The first row links Rex Record's retired career page, his 110 goals, and the link reaches the
// screen's openLabelLink.
template <class Screen>
void ExpectRetiredLeader(Screen& screen, const HistoryWorld& w) {
  // The table is empty until updateScreen has run, so the link can be looked up only after it.
  screen.updateScreen();
  Table* table = TableOf(screen);
  QLabel* link = LinkOf(*table, 0);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->objectName(), QStringLiteral("TableClick"));
  const QString anchor = QStringLiteral("player_career_retired#%1").arg(w.recordHolder->id);
  EXPECT_TRUE(link->text().contains(anchor)) << link->text().toStdString();
  EXPECT_EQ(table->topLevelItem(0)->data(8, Qt::DisplayRole).toInt(), 110);
  QStringList opened;
  QObject::connect(&screen, &Screen::openLabelLink, [&opened](const QString& l) { opened << l; });
  // Emits the label's signal by hand in place of a click; the screen must pass the same text on
  // unchanged.
  emit link->linkActivated(anchor);
  EXPECT_EQ(opened, QStringList{anchor});
}

TEST(CareerLeadersScreen, RetiredLeaderLinksHisRetiredCareerPage) {
  ScopedContentArea area(1280, 533);
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  // The second club is Rex Record's, so the league's list and the club's list have the same leader
  // and can share one check.
  Selection selection(w.league->id, w.teams[1]->id);
  LeagueHistoryLeaderboardsCareerScreen league(nullptr, kGoals);
  ExpectRetiredLeader(league, w);
  TeamHistoryLeaderboardsCareerScreen team(nullptr, kGoals);
  ExpectRetiredLeader(team, w);
  // Sam Scorer never played for northB.
  for (int row = 0; row < TableOf(team)->topLevelItemCount(); ++row)
    EXPECT_FALSE(LinkOf(*TableOf(team), row)->text().contains(w.scorer->GetFullName()));
}

TEST(CareerLeadersScreen, RatesAfterTwoHundredGamesShownAsTheirCells) {
  ScopedContentArea area(1024, 533);
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  Selection selection(w.league->id, -1);
  struct Case {
    int code;
    QVariant value;
  };
  // The save percentage is compared as the text ".900" and the average as the number 3.0, because
  // the two cells hold different kinds of value.
  for (const Case& c : {Case{kSavePercentage, QStringLiteral(".900")}, Case{kGoalsAgainstAverage, 3.0}}) {
    // The statistic is a constructor argument, so each code gets a screen of its own.
    LeagueHistoryLeaderboardsCareerScreen screen(nullptr, c.code);
    screen.updateScreen();
    Table* table = TableOf(screen);
    ASSERT_EQ(table->topLevelItemCount(), 1) << c.code;  // Vic Veteran's 220 games, not Gus's 200
    EXPECT_TRUE(LinkOf(*table, 0)->text().contains(w.veteran->GetFullName()));
    EXPECT_EQ(table->topLevelItem(0)->data(8, Qt::DisplayRole), c.value) << c.code;
    // A goalie needs more than 200 games to be ranked by a rate: 220 is listed and exactly 200 is
    // not.
    EXPECT_EQ(table->topLevelItem(0)->data(6, Qt::DisplayRole).toInt(), 220);
  }
}

TEST(CareerLeadersScreen, NoRecordGivesAnEmptyPageAndMinusOneInTheHistory) {
  ScopedContentArea area(1280, 533);
  FixtureWorld world;
  BuildHistoryWorld(world);
  Selection selection(-1, -1);
  // Starts from an empty history so that the four screens' entries can be counted and read from
  // index 0.
  ClearScreenHistory();
  {
    LeagueHistoryLeaderboardsCareerScreen league(nullptr, kGoals);
    TeamHistoryLeaderboardsCareerScreen team(nullptr, kGoals);
    LeagueHistoryLeaderboardsSeasonScreen leagueSeasons(nullptr, kGoals);
    TeamHistoryLeaderboardsSeasonScreen teamSeasons(nullptr, kGoals);
    ProgressLog progress(&teamSeasons);
    // The element type is spelled out because pointers to four different classes do not share a
    // deduced type; updateScreen is then called through the common base.
    for (ScreenBase* screen : std::initializer_list<ScreenBase*>{&league, &team, &leagueSeasons, &teamSeasons}) {
      screen->updateScreen();
      EXPECT_EQ(TableOf(*screen)->topLevelItemCount(), 0);
      // The columns are set up even when there is nothing to list.
      EXPECT_EQ(TableOf(*screen)->columnCount(), 9);
    }
    // Without a team no progress bar opens at all. A team that exists but has no history is
    // different and does open one.
    EXPECT_TRUE(progress.opened.isEmpty());
  }
  // Read after the block, when the four screens are gone. The entries are alike, so the order in
  // which the screens went does not matter.
  ASSERT_EQ(g_HistoryTop, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g_ScreenHistory[i].params.mid(0, 2), (QList<QVariant>{-1, kGoals})) << i;
}

TEST(SeasonLeadersScreen, TwoFiftyFiveGoalSeasonsTwoRowsBehindTheProgress) {
  ScopedContentArea area(1280, 533);
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  Selection selection(w.league->id, -1);
  ClearScreenHistory();
  {
    LeagueHistoryLeaderboardsSeasonScreen screen(nullptr, kGoals);
    ProgressLog progress(&screen);
    ResetRowSortRegisters();
    screen.updateScreen();
    // This screen opens its bar with the number of seasons, 3, and reports steps 0 to 2.
    EXPECT_EQ(progress.opened, QList<int>{3});  // two past seasons and the running one
    EXPECT_EQ(progress.stepped, (QList<int>{0, 1, 2}));
    EXPECT_EQ(progress.closed, 1);
    Table* table = TableOf(screen);
    EXPECT_EQ(table->headerItem()->text(6), QStringLiteral("Season"));
    // Equal values do not share a rank; the numbers run on without a gap or a repeat.
    EXPECT_EQ(Ranks(*table), OneTo(table->topLevelItemCount()));
    // The same player takes both rows, since each season counts by itself. His two seasons of 55
    // goals are tied, and the earlier one, 2012/2013, comes first.
    for (int row : {0, 1}) {
      EXPECT_TRUE(
          LinkOf(*table, row)->text().contains(QStringLiteral("player_career_retired#%1").arg(w.recordHolder->id)));
      EXPECT_EQ(table->topLevelItem(row)->data(8, Qt::DisplayRole).toDouble(), 55.0);
    }
    EXPECT_EQ(table->topLevelItem(0)->text(6), QStringLiteral("2012/2013"));
    EXPECT_EQ(table->topLevelItem(1)->text(6), QStringLiteral("2013/2014"));
    EXPECT_TRUE(LinkOf(*table, 2)->text().contains(w.scorer->GetFullName()));
  }
  ASSERT_EQ(g_HistoryTop, 1);
  // The block has ended, and the screen has left one entry with its league and statistic.
  EXPECT_EQ(g_ScreenHistory[0].params.mid(0, 2), (QList<QVariant>{w.league->id, kGoals}));
}

TEST(SeasonLeadersScreen, TeamWithoutHistoryEntriesOpensAndClosesAnEmptyProgress) {
  ScopedContentArea area(1280, 533);
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  // A club added after the history was built has no entries of its own.
  CTeam* fresh = world.AddTeam(w.league->id, 0, 0);
  Selection selection(w.league->id, fresh->id);
  TeamHistoryLeaderboardsSeasonScreen screen(nullptr, kGoals);
  ProgressLog progress(&screen);
  screen.updateScreen();
  // The bar is opened with 0 steps and closed once. Opening and closing stay paired even when
  // there is nothing to do.
  EXPECT_EQ(progress.opened, QList<int>{0});
  EXPECT_TRUE(progress.stepped.isEmpty());
  EXPECT_EQ(progress.closed, 1);
  EXPECT_EQ(TableOf(screen)->topLevelItemCount(), 0);
}

TEST(SeasonLeadersScreen, NestedFillDroppedAndAClosedScreenStops) {
  ScopedContentArea area(1280, 533);
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  Selection selection(w.league->id, w.teams[0]->id);
  {
    TeamHistoryLeaderboardsSeasonScreen screen(nullptr, kGoals);
    ProgressLog progress(&screen);
    // Asks for a new fill at each step. If the nested call were carried out, it would report steps
    // of its own and recurse without end.
    QObject::connect(&screen, &TeamHistoryLeaderboardsSeasonScreen::UpdateProgressBar, &screen,
                     [&screen] { screen.updateScreen(); });
    screen.updateScreen();
    // One opening and one closing: the nested calls were dropped and not made up for later, and
    // the outer fill still produced its rows.
    EXPECT_EQ(progress.opened.size(), 1);
    EXPECT_EQ(progress.closed, 1);
    EXPECT_GT(TableOf(screen)->topLevelItemCount(), 0);
  }
  QWidget window;
  // A QPointer, because closing may delete the screen and the checks below must be able to notice
  // it.
  QPointer<LeagueHistoryLeaderboardsSeasonScreen> screen = new LeagueHistoryLeaderboardsSeasonScreen(&window, kGoals);
  window.show();
  ProgressLog progress(screen.data());
  // The screen is the receiver object too, so the connection ends with it.
  QObject::connect(screen.data(), &LeagueHistoryLeaderboardsSeasonScreen::UpdateProgressBar, screen.data(),
                   [&screen] { screen->close(); });
  screen->updateScreen();
  // The close happens during the first step, and no further step may be reported.
  EXPECT_EQ(progress.stepped.size(), 1);
  // Holds whether the screen is already deleted or still waiting for it; the table is read in the
  // second case alone.
  if (screen) {
    EXPECT_EQ(progress.closed, 1);  // the progress closed with it
    EXPECT_EQ(TableOf(*screen)->topLevelItemCount(), 0);
  }
}

TEST(SeasonLeadersScreen, RestoredFromTheHistoryWithItsStatistic) {
  ScopedContentArea area(1280, 533);
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  Selection selection(w.league->id, w.teams[1]->id);
  CHistoryEntry entry;
  // The entry holds the team id and the statistic.
  entry.SetParams({w.teams[0]->id, kSavePercentage});
  TeamHistoryLeaderboardsSeasonScreen screen(entry, nullptr);
  EXPECT_EQ(screen.statistic, kSavePercentage);
  // The constructor takes the team from the entry. The fill then replaces it with the selected
  // one, so teams[0] becomes teams[1], while the statistic stays.
  EXPECT_EQ(screen.team, w.teams[0]);
  screen.updateScreen();
  EXPECT_EQ(screen.team, w.teams[1]);  // the selection holds
  Table* table = TableOf(screen);
  EXPECT_EQ(table->headerItem()->text(8), QStringLiteral("SAVE PERCENTAGE"));
  ASSERT_GE(table->topLevelItemCount(), 2);
  EXPECT_TRUE(LinkOf(*table, 0)->text().contains(w.goalie200->GetFullName()));
  EXPECT_EQ(table->topLevelItem(0)->text(8), QStringLiteral(".933"));

  CHistoryEntry outOfRange;
  // No league has this id. It is also too large for 16 bits, where it would wrap to 34464, so the
  // lookup must end in null and not in some other league.
  outOfRange.SetParams({100000, kGoals});
  LeagueHistoryLeaderboardsSeasonScreen league(outOfRange, nullptr);
  EXPECT_EQ(league.league, nullptr);
}

}  // namespace
