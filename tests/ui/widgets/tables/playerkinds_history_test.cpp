// The history views of the player table: a team season's skaters and goalies (kinds 27, 28) and
// the career indexes (29, 30).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <memory>
#include <utility>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "fixtures/table_world.h"
#include "table_events.h"
#include "table_gallery.h"
#include "table_globals.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"

namespace {

// The tests give three roster players hand-set totals, show them in a chosen kind and compare
// labels, cell texts and values stored behind the visible columns. Every check on those players
// finds its row through a stored player id or reads the id of the top row, because sorting moves
// rows. The two season tests instead take their players from the career leaderboards of a played
// season, one comparing the table with them and the other drawing pictures.
class PlayerKindHistoryTest : public TableGlobalsTest {
 protected:
  void SetUp() override {
    TableGlobalsTest::SetUp();
    skater = w.roster.at(2);
    goalie = w.roster.at(0);
    retired = w.roster.at(3);
    // Cleared totals leave the retired player with zero games, which the "-" in his "GR" cell
    // depends on.
    for (CPlayer* p : {skater, goalie, retired}) {
      p->skaterTotals.Clear();
      p->goalieTotals.Clear();
    }
    // Shots (31) and shootout goals (2) differ so that a mix-up of the columns "SOG" and "SOG "
    // shows.
    skater->skaterTotals.gamesPlayed = 10;
    skater->skaterTotals.shots = 31;
    skater->skaterTotals.shootoutGoals = 2;
    skater->skaterTotals.averageTimeOnIce = 1061.8;  // 17:41
    skater->skaterTotals.gameScoreSum = 64.0;
    // These two values are the ends of the "FROM-TO" cell, here "2011-2014".
    skater->sortValue = 2011;
    skater->secondSortValue = 2014;
    retired->retired = true;
    retired->sortValue = 2013;
    retired->secondSortValue = 2013;
    goalie->goalieTotals.gamesPlayed = 3;
    // 10850 seconds are 180 minutes and 50 seconds; the "MIN" cell drops the rest and shows 180.
    goalie->goalieTotals.secondsPlayed = 3 * 3600 + 50;
    goalie->goalieTotals.overtimeLosses = 1;
  }
  // Matches the id stored in idColumn, which is 26 or 27 depending on the kind. Returns null when
  // the player has no row.
  QTreeWidgetItem* RowOf(QTreeWidget& table, const CPlayer* player, int idColumn) {
    for (int i = 0; i < table.topLevelItemCount(); ++i)
      if (table.topLevelItem(i)->data(idColumn, Qt::DisplayRole).toInt() == player->id) return table.topLevelItem(i);
    return nullptr;
  }
  // Must stay ahead of w, which is built from it: members are initialised in the order of their
  // declaration.
  FixtureWorld world;
  TableWorld w = BuildTableWorld(world);
  CPlayer* skater = nullptr;
  CPlayer* goalie = nullptr;
  CPlayer* retired = nullptr;
};

TEST_F(PlayerKindHistoryTest, KindsLayTheirColumnsAndHiddenIds) {
  struct Case {
    int kind;
    QStringList labels;
    int idColumn;
  };
  const QStringList goalies = {"GP", "MIN", "W", "L", "T/OL", "ENG", "SO", "GA", "SA", "GAA", "SV%", "PIM"};
  // Labels are compared exactly, so the trailing space of "SOG " and the inner space of "FO %"
  // count. The id lies beyond the last label: kind 28 has 14 labels and keeps its id in column 26.
  const Case cases[] = {
      {27,
       {"POS", "PLAYER", "GP",  "G",  "A",   "PTS", "PIM", "+/-", "PP G", "SH G", "GWG",
        "SOG", "FO",     "FO%", "FG", "HIT", "GvA", "TkA", "SB",  "ATOI", "GR"},
       26},
      {28, QStringList({"POS", "PLAYER"}) + goalies, 26},
      {29,
       {"",     "POS",  "PLAYER", "FROM-TO", "GP",   "G",  "A",    "PTS", "PIM", "+/-", "PP G",
        "PP A", "SH G", "SH A",   "GWG",     "SOG ", "FO", "FO %", "HIT", "GvA", "TkA", "SB"},
       27},
      {30, QStringList({"", "POS", "PLAYER", "FROM-TO"}) + goalies, 27},
  };
  for (const Case& c : cases) {
    auto table = ShowPlayerTable({skater, retired, goalie}, c.kind);
    EXPECT_EQ(Labels(*table), c.labels) << c.kind;
    EXPECT_EQ(table->IdColumn(), c.idColumn) << c.kind;
    QTreeWidgetItem* row = RowOf(*table, retired, c.idColumn);
    ASSERT_NE(row, nullptr) << c.kind;
    // Kinds 29 and 30 begin with the row number, which moves the name from column 1 to column 2.
    const int name = c.kind < 29 ? 1 : 2;
    EXPECT_EQ(row->foreground(name).color(), QColor(120, 120, 120, 255)) << c.kind;
    // Behind the id come the retired flag and then sortValue, so kind 27 keeps them in columns 27
    // and 28.
    EXPECT_EQ(row->data(c.idColumn + 1, Qt::DisplayRole).toInt(), 1) << c.kind;
    EXPECT_EQ(row->data(c.idColumn + 2, Qt::DisplayRole).toInt(), 2013) << c.kind;
    QTreeWidgetItem* active = RowOf(*table, skater, c.idColumn);
    EXPECT_EQ(active->data(c.idColumn + 1, Qt::DisplayRole).toInt(), 0) << c.kind;
    EXPECT_NE(active->foreground(name).color(), QColor(120, 120, 120, 255)) << c.kind;
  }
  // With no players the header is still laid out, with the 22 labels of kind 29 and no hidden
  // columns counted.
  auto empty = ShowPlayerTable({}, 29);
  EXPECT_EQ(empty->topLevelItemCount(), 0);
  EXPECT_EQ(empty->columnCount(), 22);
}

TEST_F(PlayerKindHistoryTest, CellsShowTheTotalsAsTheyStand) {
  auto season = ShowPlayerTable({skater, retired}, 27);
  QTreeWidgetItem* row = RowOf(*season, skater, 26);
  EXPECT_EQ(row->text(11), "31");                         // "SOG": shots on goal
  EXPECT_EQ(row->text(19), "17:41");                      // minutes and seconds
  EXPECT_EQ(row->text(20), "6");                          // 64 / 10, no decimals
  EXPECT_EQ(RowOf(*season, retired, 26)->text(20), "-");  // no games

  auto career = ShowPlayerTable({skater, retired}, 29);
  row = RowOf(*career, skater, 27);
  EXPECT_EQ(row->text(15), "2");  // "SOG ": shootout goals
  EXPECT_EQ(row->text(3), "2011-2014");
  // A career of a single season is still written as a range.
  EXPECT_EQ(RowOf(*career, retired, 27)->text(3), "2013-2013");

  auto goalies = ShowPlayerTable({goalie}, 28);
  EXPECT_EQ(RowOf(*goalies, goalie, 26)->text(3), "180");  // whole minutes
  EXPECT_EQ(RowOf(*goalies, goalie, 26)->text(6), "1");
}

// The row number follows the sort: after "G" the top scorer is row 1.
TEST_F(PlayerKindHistoryTest, TheCareerRowNumberFollowsTheSort) {
  skater->skaterTotals.goals = 3;
  retired->skaterTotals.goals = 9;
  // Column 5 is "G" in kind 29, so 9 goals come ahead of 3.
  auto table = ShowPlayerTable({skater, retired}, 29, -1, 5);
  ASSERT_EQ(table->topLevelItemCount(), 2);
  EXPECT_EQ(table->topLevelItem(0)->data(27, Qt::DisplayRole).toInt(), retired->id);
  EXPECT_EQ(table->topLevelItem(0)->text(0), "1");
  EXPECT_EQ(table->topLevelItem(1)->text(0), "2");
  // The descending indicator puts the smaller number first: 3 goals lead 9, and the rows are
  // numbered anew from 1.
  table->header()->setSortIndicator(5, Qt::DescendingOrder);
  table->customSortByColumn(5);
  EXPECT_EQ(table->topLevelItem(0)->data(27, Qt::DisplayRole).toInt(), skater->id);
  EXPECT_EQ(table->topLevelItem(0)->text(0), "1");
}

// League 0's career index after a played season: sorted by "PTS" (skaters) and "W" (goalies), the
// first row is the career leaderboard's leader and the rows count 1, 2, 3 ...
TEST(PlayerKindHistorySeason, TheCareerIndexesOfLeagueZeroFollowItsLeaderboards) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  // Column 7 is "PTS" in kind 29 and column 6 is "W" in kind 30; each must match what its
  // leaderboard code ranks by.
  const struct {
    int kind;
    int code;
    int column;
  } cases[] = {{29, 521, 7}, {30, 601, 6}};
  for (const auto& c : cases) {
    QList<CPlayer*> leaders;
    season.league->GetCareerLeaderboard(leaders, c.code);
    // Stops before leaders.first() could be reached on an empty list, and makes sure there are
    // enough rows to number.
    ASSERT_GT(leaders.size(), 20) << c.kind;
    // The "FROM-TO" cell ends with secondSortValue, so it has to be set before the table is
    // filled.
    for (CPlayer* p : qAsConst(leaders)) p->secondSortValue = p->lastCareerSeason;
    auto table = ShowPlayerTable(leaders, c.kind, -1, c.column);
    ASSERT_EQ(table->topLevelItemCount(), leaders.size()) << c.kind;
    // Only the leader is compared with the leaderboard; the rows below are checked for their
    // numbers alone.
    EXPECT_EQ(table->topLevelItem(0)->data(27, Qt::DisplayRole).toInt(), leaders.first()->id) << c.kind;
    for (int row = 0; row < table->topLevelItemCount(); ++row)
      ASSERT_EQ(table->topLevelItem(row)->text(0), QString::number(row + 1)) << c.kind;
    EXPECT_EQ(table->topLevelItem(0)->text(3), "2015-2015") << c.kind;
  }
}

}  // namespace

namespace {
// League 0's career skater and goalie indexes after a played season, with the built skin, at
// 1280 x 768 and 1024 x 768. With VKR_SHOTS_DIR set, the pictures are written there as
// "careerindex_<kind>_<w>x<h>.png".
TEST(CareerIndexGallery, SkatersByPointsAndGoaliesByWins) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  // This test has no fixture to put the global width back, so it keeps the value and restores it
  // after the last picture.
  const quint16 savedWidth = g_ScreenWidth;
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    g_ScreenWidth = quint16(size.width());
    for (const auto& c : {std::make_pair(29, 521), std::make_pair(30, 601)}) {
      QList<CPlayer*> leaders;
      season.league->GetCareerLeaderboard(leaders, c.second);
      for (CPlayer* p : qAsConst(leaders)) p->secondSortValue = p->lastCareerSeason;
      TableGalleryPage page(size);
      // The table is a child of the page's window, which owns it; each picture gets a new page and
      // table.
      PlayerTable* table = page.Place(new PlayerTable(&page.window));
      // Players and kind must be set before the sort request below, which is what fills the table.
      table->players = leaders;
      table->tableKind = c.first;
      const int column = c.first == 29 ? 7 : 6;
      table->header()->setSortIndicator(column, Qt::AscendingOrder);
      table->customSortByColumn(column);
      // Lets pending layout and paint events run before the picture is taken.
      QApplication::processEvents();
      page.Save(QStringLiteral("careerindex_%1").arg(c.first));
    }
  }
  g_ScreenWidth = savedWidth;
}
}  // namespace
