// The team table and its comparators: the two kinds' columns and cells, the total row, header
// sorting and the orders of the comparator pairs.
#include "ui/widgets/tables/teamtable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "table_events.h"
#include "table_gallery.h"
#include "table_globals.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/helpers/columntooltips.h"
#include "ui/widgets/tables/teamcomparators.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/teamorder.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"
#include "world/teams/teamtypes.h"

namespace {
using TeamOrder = bool (*)(const CTeam*, const CTeam*);

// The world is a member and the tables are locals of the tests, so a table is gone before the
// teams it points to. The base class puts the last sort back, which customSortByColumn overwrites.
class TeamTableTest : public TableGlobalsTest {
 protected:
  // Wins and losses together make the games played, the divisor of the per-game cells: 2 wins and
  // 2 losses are 4 games.
  CTeam* Team(const char* name, int wins, int losses) {
    CTeam* team = world.AddTeam(0);
    team->name = QString::fromLatin1(name);
    team->seasonLine.Counter(kStatWins) = static_cast<quint16>(wins);
    team->seasonLine.Counter(kStatLosses) = static_cast<quint16>(losses);
    return team;
  }
  static void Set(CTeam* team, int counter, int value) {
    team->seasonLine.Counter(counter) = static_cast<quint16>(value);
  }
  // Returns a table without rows. They appear with the first customSortByColumn call, which reads
  // teams and tableKind, so a test can still change both.
  std::unique_ptr<TeamTable> Table(const QList<CTeam*>& teams, int kind) {
    auto table = std::make_unique<TeamTable>(nullptr);
    table->setHeader(new Header(table.get()));
    table->EnableHeaderSorting();
    table->resize(1260, 600);
    table->show();
    table->teams = teams;
    table->tableKind = kind;
    return table;
  }
  static QStringList Labels(const QTreeWidget& table) {
    QStringList labels;
    for (int i = 0; i < table.columnCount(); ++i) labels << table.headerItem()->text(i);
    return labels;
  }
  static QString Cell(const QTreeWidget& table, int row, int column) { return table.topLevelItem(row)->text(column); }
  // The ids are read as data, since the cell texts do not tell two teams of one name apart. The
  // total row shows up as -1.
  static QList<int> Ids(const QTreeWidget& table) {
    QList<int> ids;
    for (int i = 0; i < table.topLevelItemCount(); ++i)
      ids << table.topLevelItem(i)->data(TeamTable::kIdColumn, Qt::DisplayRole).toInt();
    return ids;
  }
  FixtureWorld world;
};

TEST_F(TeamTableTest, KindsLayTheirColumnsAndEndOnTheTotalRow) {
  CTeam* a = Team("Ayr", 3, 0);
  CTeam* b = Team("Bree", 1, 2);
  auto table = Table({a, b}, 0);
  // Even without a comparator pair for its column this call lays out the header and fills the
  // rows, so column 0 serves as a plain refill throughout these tests.
  table->customSortByColumn(0);  // no pair: the list order
  EXPECT_EQ(Labels(*table), QStringList({"", "TEAM", "GP", "G", "G/G", "GA", "GA/G", "S", "S/G", "SA", "SA/G", "FO%",
                                         "SB", "H", "TkA", "GvA", "InD"}));
  EXPECT_EQ(Ids(*table), QList<int>({a->id, b->id, -1}));
  EXPECT_EQ(Cell(*table, 0, 0), "1");
  EXPECT_EQ(Cell(*table, 1, 0), "2");
  EXPECT_EQ(Cell(*table, 1, 1), "Bree");
  EXPECT_EQ(Cell(*table, 2, 0), "");
  EXPECT_EQ(Cell(*table, 2, 1), "Total");
  EXPECT_EQ(table->headerItem()->data(1, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
  EXPECT_EQ(table->headerItem()->data(2, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_EQ(table->topLevelItem(0)->textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_EQ(table->topLevelItem(2)->textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter));
  // The hovered header explains its label.
  table->prepareTooltip(3);
  EXPECT_EQ(table->tooltipHeaderText, "G");
  EXPECT_EQ(table->header()->toolTip(), GetColumnTooltipText(QStringLiteral("G")));
  EXPECT_FALSE(table->header()->toolTip().isEmpty());

  // Setting the kind alone changes nothing on screen; the next call rebuilds the columns, from 17
  // down to 11 here.
  table->tableKind = 1;
  table->customSortByColumn(0);
  EXPECT_EQ(Labels(*table),
            QStringList({"", "TEAM", "PIM/G", "PP Ch", "PPG", "PP%", "SH GA", "SH Ch", "PP GA", "PK%", "SHG"}));
  EXPECT_EQ(Ids(*table), QList<int>({a->id, b->id, -1}));

  // Another kind: no rows.
  table->tableKind = 2;
  table->customSortByColumn(0);
  // An unknown kind gets no total row either, unlike an empty team list, which still has one.
  EXPECT_EQ(table->topLevelItemCount(), 0);
  EXPECT_TRUE(table->isVisible());
}

// Per-game cells guard their divisors; the shares show "-" only without their own divisor.
TEST_F(TeamTableTest, CellsGuardEveryDivisor) {
  // A team without games but with 4 of 10 faceoffs won: its share would be 40.0 if the games were
  // not looked at first.
  CTeam* idle = Team("Idle", 0, 0);
  Set(idle, kStatFaceoffs, 10);
  Set(idle, kStatFaceoffsWon, 4);
  CTeam* busy = Team("Busy", 2, 2);
  // Four games give round rates: 9 / 4 = 2.25 goals, 130 / 4 = 32.50 shots and 34 / 4 = 8.50
  // penalty minutes. The power play makes 2 / 8 = 25.0.
  Set(busy, kStatGoalsFor, 9);
  Set(busy, kStatShots, 130);
  Set(busy, kStatPowerPlayChances, 8);
  Set(busy, kStatPowerPlayGoals, 2);
  Set(busy, kStatTimesShortHanded, 0);
  Set(busy, kStatPenaltyMinutes, 34);
  busy->gamesLostToInjury = 12;
  auto table = Table({idle, busy}, 0);
  table->customSortByColumn(0);
  for (int column : {4, 6, 8, 10}) EXPECT_EQ(Cell(*table, 0, column), "0.00") << column;
  EXPECT_EQ(Cell(*table, 0, 11), "0.0");  // no games: no share, whatever the faceoffs
  EXPECT_EQ(Cell(*table, 1, 4), "2.25");
  EXPECT_EQ(Cell(*table, 1, 8), "32.50");
  EXPECT_EQ(Cell(*table, 1, 11), "0.0");  // games, no faceoffs taken
  EXPECT_EQ(Cell(*table, 1, 16), "12");

  table->tableKind = 1;
  table->customSortByColumn(0);
  EXPECT_EQ(Cell(*table, 0, 2), "0.00");
  EXPECT_EQ(Cell(*table, 0, 5), "-");
  EXPECT_EQ(Cell(*table, 1, 2), "8.50");
  EXPECT_EQ(Cell(*table, 1, 5), "25.0");
  // Never short-handed, so the penalty kill has no divisor and shows a dash, although the team has
  // played.
  EXPECT_EQ(Cell(*table, 1, 9), "-");
}

TEST_F(TeamTableTest, TheTotalRowCountsEachGameOnceAndGuardsAnEmptyList) {
  // 3, 3, 2, 2 and 1 games: 11 halves, 5 games.
  QList<CTeam*> teams;
  // Each game counts for two teams, so the total is (3 + 3 + 2 + 2 + 1) / 2, cut to 5. The
  // per-game totals divide by this 5, not by 11.
  const int games[] = {3, 3, 2, 2, 1};
  for (int i = 0; i < 5; ++i) {
    CTeam* team = Team("T", games[i], 0);
    // The goals run from 2 to 6 and add up to 20, which over 5 games is 4.00.
    Set(team, kStatGoalsFor, 2 + i);
    Set(team, kStatHits, 10);
    // Each team wins 40 of 50, so adding up the teams would show 80.0. The total row shows 50.0
    // instead, as a faceoff won by one team is lost by another.
    Set(team, kStatFaceoffs, 50);
    Set(team, kStatFaceoffsWon, 40);
    Set(team, kStatPowerPlayChances, 4);
    Set(team, kStatPowerPlayGoals, 1);
    Set(team, kStatTimesShortHanded, 5);
    Set(team, kStatPowerPlayGoalsAgainst, 1);
    Set(team, kStatShortHandedGoals, 1);
    team->gamesLostToInjury = static_cast<quint16>(3 * i);
    teams << team;
  }
  auto table = Table(teams, 0);
  table->customSortByColumn(0);
  const int total = 5;
  EXPECT_EQ(Cell(*table, total, 2), "5");
  EXPECT_EQ(Cell(*table, total, 3), "20");
  EXPECT_EQ(Cell(*table, total, 4), "4.00");
  EXPECT_EQ(Cell(*table, total, 11), "50.0");  // whatever the faceoffs
  EXPECT_EQ(Cell(*table, total, 13), "10.00");
  EXPECT_EQ(Cell(*table, total, 16), "6");  // 30 days over 5 teams
  table->tableKind = 1;
  table->customSortByColumn(0);
  EXPECT_EQ(Cell(*table, total, 3), "20");
  EXPECT_EQ(Cell(*table, total, 5), "25.0");
  // Five teams with 5 times short-handed and 1 goal against each: (25 - 5) / 25 = 80.0.
  EXPECT_EQ(Cell(*table, total, 9), "80.0");
  EXPECT_EQ(Cell(*table, total, 10), "1.00");  // per game, not the sum

  // No game played, then no team at all (an empty conference).
  for (CTeam* team : teams) team->seasonLine.Clear();
  table->tableKind = 0;
  // Clear empties the season lines only, while gamesLostToInjury lies outside them. The total's
  // shares now show a dash, where a single team without games shows 0.0.
  table->customSortByColumn(0);
  EXPECT_EQ(Cell(*table, total, 4), "0.00");
  EXPECT_EQ(Cell(*table, total, 11), "-");
  EXPECT_EQ(Cell(*table, total, 12), "-");
  table->teams.clear();
  table->customSortByColumn(0);
  // The total row stays even without teams and moves up to row 0. Its injury cell divides by the
  // number of teams, so it shows a dash here.
  ASSERT_EQ(table->topLevelItemCount(), 1);
  EXPECT_EQ(Cell(*table, 0, 2), "0");
  EXPECT_EQ(Cell(*table, 0, 16), "-");
  table->tableKind = 1;
  table->customSortByColumn(0);
  EXPECT_EQ(Cell(*table, 0, 2), "0.00");
  EXPECT_EQ(Cell(*table, 0, 5), "-");
  EXPECT_EQ(Cell(*table, 0, 10), "-");
}

TEST_F(TeamTableTest, HeaderClicksSortTheOwnListAndRecordTheSort) {
  CTeam* few = Team("Corby", 1, 1);
  Set(few, kStatGoalsFor, 3);
  CTeam* many = Team("Anvil", 1, 1);
  Set(many, kStatGoalsFor, 8);
  CTeam* tied = Team("Bexley", 1, 1);
  Set(tied, kStatGoalsFor, 3);
  auto table = Table({few, many, tied}, 0);
  // The header's indicator gives the direction and customSortByColumn the column, so a test sets
  // the indicator first, as a click would.
  table->header()->setSortIndicator(3, Qt::AscendingOrder);
  table->customSortByColumn(3);  // larger first while ascending; equal goals by name
  EXPECT_EQ(Ids(*table), QList<int>({many->id, tied->id, few->id, -1}));
  EXPECT_EQ(Cell(*table, 0, 0), "1");
  EXPECT_EQ(g_LastSortColumn, 3);
  EXPECT_TRUE(g_LastSortAscending);
  table->header()->setSortIndicator(3, Qt::DescendingOrder);
  table->customSortByColumn(3);
  // Not the mirror image of the first order: Bexley still precedes Corby at 3 goals each, because
  // ties go by name in both directions.
  EXPECT_EQ(Ids(*table), QList<int>({tied->id, few->id, many->id, -1}));
  EXPECT_FALSE(g_LastSortAscending);
  table->header()->setSortIndicator(1, Qt::AscendingOrder);
  table->customSortByColumn(1);
  EXPECT_EQ(Ids(*table), QList<int>({many->id, tied->id, few->id, -1}));
  // Column 0 has no pair: the order stays.
  table->header()->setSortIndicator(0, Qt::DescendingOrder);
  table->customSortByColumn(0);
  // The sort rearranges the table's own teams list, so a refill without a pair keeps the order by
  // name made just before, not the order the teams were added in.
  EXPECT_EQ(Ids(*table), QList<int>({many->id, tied->id, few->id, -1}));
}

TEST_F(TeamTableTest, ComparatorPairsOrderByKeyThenFullName) {
  // Two teams with 8 short-handed goals in 10 and in 20 games.
  CTeam* ten = Team("Zed", 10, 0);
  Set(ten, kStatShortHandedGoals, 8);
  CTeam* twenty = Team("Abe", 20, 0);
  Set(twenty, kStatShortHandedGoals, 8);
  // Equal totals, different rates: 8 / 10 = 0.8 a game comes before 8 / 20 = 0.4.
  EXPECT_TRUE(SortTeamsByShorthandedGoalsPerGameDesc(ten, twenty));
  EXPECT_FALSE(SortTeamsByShorthandedGoalsPerGameDesc(twenty, ten));
  // Never short-handed: 0, below a team that killed one penalty; more goals against than times
  // short-handed is below that.
  CTeam* never = Team("Never", 1, 0);
  CTeam* killed = Team("Killed", 1, 0);
  Set(killed, kStatTimesShortHanded, 1);
  CTeam* leaky = Team("Leaky", 1, 0);
  Set(leaky, kStatTimesShortHanded, 1);
  Set(leaky, kStatPowerPlayGoalsAgainst, 2);
  // The key is (times short-handed - goals against) / times short-handed: 1 / 1 for Killed and (1
  // - 2) / 1 = -1 for Leaky. It is not held at 0, so Leaky falls below Never.
  EXPECT_TRUE(SortTeamsByPenaltyKillPctAsc(never, killed));
  EXPECT_TRUE(SortTeamsByPenaltyKillPctAsc(leaky, never));
  // No games: every per-game key is 0, ties go by name in both members.
  CTeam* idleB = Team("Bo", 0, 0);
  Set(idleB, kStatGoalsFor, 5);
  CTeam* idleA = Team("Al", 0, 0);
  Set(idleA, kStatGoalsFor, 9);
  // By goals alone Bo with 5 would come before Al with 9 in the ascending order. With no games
  // both rate 0, and the name puts Al first.
  EXPECT_TRUE(SortTeamsByGoalsPerGameAsc(idleA, idleB));
  EXPECT_TRUE(SortTeamsByGoalsPerGameDesc(idleA, idleB));
  EXPECT_FALSE(SortTeamsByGoalsPerGameDesc(idleB, idleA));
  EXPECT_TRUE(SortTeamsByNameDesc(idleB, idleA));
  EXPECT_FALSE(SortTeamsByNameDesc(idleA, idleA));
}

// Every pair is a strict weak ordering over teams that differ in every counter or tie.
TEST_F(TeamTableTest, EveryPairIsAStrictOrdering) {
  const TeamOrder orders[] = {
      SortTeamsByGamesPlayedAsc,
      SortTeamsByGamesPlayedDesc,
      SortTeamsByGoalsPerGameAsc,
      SortTeamsByGoalsPerGameDesc,
      SortTeamsByFaceoffPctAsc,
      SortTeamsByFaceoffPctDesc,
      SortTeamsByInjuryDaysAsc,
      SortTeamsByInjuryDaysDesc,
      SortTeamsByPowerPlayPctAsc,
      SortTeamsByPowerPlayPctDesc,
      SortTeamsByPenaltyKillPctAsc,
      SortTeamsByPenaltyKillPctDesc,
      SortTeamsByShorthandedGoalsPerGameAsc,
      SortTeamsByShorthandedGoalsPerGameDesc,
      SortTeamsByPenaltyMinutesPerGameAsc,
      SortTeamsByPenaltyMinutesPerGameDesc,
      SortTeamsByName,
      SortTeamsByNameDesc,
  };
  // A fixed seed, so a failing combination of teams comes up again on the next run.
  QRandomGenerator random(7);
  QList<CTeam*> teams;
  // A stands in the list twice, so two teams can tie in key and name and the orders have to treat
  // them as equal.
  const char* names[] = {"A", "B", "C", "A"};
  for (int i = 0; i < 12; ++i) {
    CTeam* team = Team(names[i % 4], random.bounded(3), random.bounded(2));
    // Values from 0 to 2 make ties and zero divisors frequent, and goals against can exceed the
    // times short-handed, so the guarded and negative keys are compared as well.
    for (int counter : {kStatGoalsFor, kStatFaceoffs, kStatFaceoffsWon, kStatPowerPlayChances, kStatPowerPlayGoals,
                        kStatTimesShortHanded, kStatPowerPlayGoalsAgainst, kStatShortHandedGoals, kStatPenaltyMinutes})
      Set(team, counter, random.bounded(3));
    team->gamesLostToInjury = static_cast<quint16>(random.bounded(2));
    teams << team;
  }
  for (const TeamOrder before : orders)
    for (const CTeam* a : teams) {
      // Irreflexive: a sort given an order that puts a team before itself may run past the ends of
      // the list.
      EXPECT_FALSE(before(a, a));
      for (const CTeam* b : teams)
        for (const CTeam* c : teams) {
          // With 12 teams the three loops try 1728 triples for each order, including those that
          // name one team twice.
          if (before(a, b) && before(b, c)) {
            EXPECT_TRUE(before(a, c));
          }
          // Incomparability is transitive too.
          if (!before(a, b) && !before(b, a) && !before(b, c) && !before(c, b)) {
            EXPECT_TRUE(!before(a, c) && !before(c, a));
          }
        }
    }
}

}  // namespace

namespace {
QList<CTeam*> ActiveTeamsOf(const CLeague& league) {
  QList<CTeam*> teams;
  // The list can hold empty slots, so the null test comes before the fields are read. The result
  // borrows the teams, which stay with the world.
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->league == league.id) teams << team;
  return teams;
}

// League 0 of a played season: a row per team, the total last; two clicks on "G" reverse it.
TEST(TeamTableSeason, ListsLeagueZeroAndReversesOnASecondClick) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  // Stops here with the builder's message, before the league pointer is used.
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  const QList<CTeam*> teams = ActiveTeamsOf(*season.league);
  ASSERT_GT(teams.size(), 10);
  ASSERT_GT(teams.first()->seasonLine.Games(), 40);  // the season was played
  const CDraft* draft = RecordAt(g_DraftList, season.league->draftIndex);
  ASSERT_NE(draft, nullptr);
  EXPECT_TRUE(draft->IsComplete());  // and its entry draft
  TeamTable table(nullptr);
  table.setHeader(new Header(&table));
  table.EnableHeaderSorting();
  table.resize(1260, 700);
  table.show();
  // The table sorts its own list, so the local one keeps the league order that the rows are
  // compared with below.
  table.teams = teams;
  table.tableKind = 0;
  table.customSortByColumn(0);
  EXPECT_EQ(table.columnCount(), 17);
  ASSERT_EQ(table.topLevelItemCount(), teams.size() + 1);
  for (int row = 0; row < teams.size(); ++row)
    EXPECT_EQ(table.topLevelItem(row)->data(TeamTable::kIdColumn, Qt::DisplayRole).toInt(), teams.at(row)->id);
  EXPECT_EQ(table.topLevelItem(teams.size())->data(TeamTable::kIdColumn, Qt::DisplayRole).toInt(), -1);
  EXPECT_EQ(table.topLevelItem(teams.size())->text(1), "Total");

  const auto goals = [&table](int row) { return table.topLevelItem(row)->data(3, Qt::DisplayRole).toInt(); };
  // The click goes through the header's mouse handling and the wiring of EnableHeaderSorting,
  // where the tests above call customSortByColumn themselves.
  ClickHeader(&table, 3);
  const int firstGoals = goals(0);
  ClickHeader(&table, 3);
  // Goals are compared rather than ids, since teams level on goals stay in name order and do not
  // swap ends. Row size() - 1 is the last team; the total comes after it.
  EXPECT_EQ(goals(teams.size() - 1), firstGoals);
  EXPECT_NE(goals(0), firstGoals);
  // The second click's order: fewest goals first.
  for (int row = 1; row < teams.size(); ++row) EXPECT_LE(goals(row - 1), goals(row));

  table.tableKind = 1;
  table.customSortByColumn(0);
  EXPECT_EQ(table.columnCount(), 11);
  EXPECT_EQ(table.topLevelItemCount(), teams.size() + 1);
}
}  // namespace

namespace {
// League 0's team statistics and special teams after a played season, with the built skin, at
// 1280 x 768 and 1024 x 768. With VKR_SHOTS_DIR set, the pictures are written there as
// "teamtable_<kind>_<w>x<h>.png".
TEST(TeamTableGallery, TheSeasonsTwoLayouts) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  // Built second, so that its folders are the ones in force when the pictures are drawn.
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  const QList<CTeam*> teams = ActiveTeamsOf(*season.league);
  // This test has no fixture to restore the width, so it is kept here and put back at the end.
  const quint16 savedWidth = g_ScreenWidth;
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    g_ScreenWidth = quint16(size.width());
    TableGalleryPage page(size);
    // The page's window owns the table, so both go at the end of the pass and the next size starts
    // with a new table.
    TeamTable* table = page.Place(new TeamTable(&page.window));
    table->setIconSize(QSize(26, 26));
    table->teams = teams;
    for (const int kind : {0, 1}) {
      table->tableKind = kind;
      // Ascending on column 3 puts the largest first: goals in kind 0 and power-play chances in
      // kind 1. The indicator is set again because the kinds differ in columns.
      table->header()->setSortIndicator(3, Qt::AscendingOrder);
      table->customSortByColumn(3);
      QApplication::processEvents();
      // Save compares the picture's size with the window's even when no folder is set, so the test
      // still checks something without writing. A failed ASSERT in it leaves only Save, and the
      // width is restored all the same.
      page.Save(QStringLiteral("teamtable_%1").arg(kind));
    }
  }
  g_ScreenWidth = savedWidth;
}
}  // namespace
