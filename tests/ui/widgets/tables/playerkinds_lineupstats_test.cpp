// The lineup screens' statistics kinds of the player table: their layouts, and the totals summed
// again at every sort request.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "fixtures/table_world.h"
#include "table_events.h"
#include "table_globals.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
// The tests add single game lines to roster players and read the totals that the table sums from
// them. League, split, players and kind are set on the table first, and a sort request then does
// the summing and filling. Later changes to a line, the split or the league therefore show only
// after another request, which several tests use on a table already filled. Rows are identified by
// the player id in column 17 for all six kinds.
class LineupStatsKindsTest : public TableGlobalsTest {
 protected:
  std::unique_ptr<PlayerTable> Show(int kind) {
    auto table = std::make_unique<PlayerTable>(nullptr);
    // The project's own header has to be in place before sorting is enabled on it.
    table->setHeader(new Header(table.get()));
    table->EnableHeaderSorting();
    table->resize(420, 600);
    table->players = w.roster;
    table->tableKind = kind;
    table->statisticsLeague = w.standard.leagues.north->id;
    table->statisticsSplit = 1;
    // The last sort column is a global that other tables also write, so it is fixed to "POS" to
    // start each table from the same order.
    g_LastSortColumn = 1;
    table->RestoreLastSort();
    return table;
  }
  static QTreeWidgetItem* RowOf(QTreeWidget& table, const CPlayer* player) {
    for (int i = 0; i < table.topLevelItemCount(); ++i)
      if (table.topLevelItem(i)->data(17, Qt::DisplayRole).toInt() == player->id) return table.topLevelItem(i);
    return nullptr;
  }
  // Player ids from the top row down, for comparing the order before and after a click.
  static QList<int> RowIds(QTreeWidget& table) {
    QList<int> ids;
    for (int i = 0; i < table.topLevelItemCount(); ++i) ids << table.topLevelItem(i)->data(17, Qt::DisplayRole).toInt();
    return ids;
  }
  FixtureWorld world;
  TableWorld w = BuildTableWorld(world);
};

TEST_F(LineupStatsKindsTest, LayoutsWideAndNarrow) {
  // The odd kinds are the wide layouts with eight labels, the even ones drop one column and have
  // seven. The blank last label is the icon column.
  const struct {
    int kind;
    QStringList labels;
  } cases[] = {
      {33, {"NAME", "POS", "GP", "G", "A", "P", "S%", ""}},       {34, {"NAME", "POS", "GP", "G", "A", "P", ""}},
      {35, {"NAME", "POS", "GP", "HITS", "TkA", "SB", "F%", ""}}, {36, {"NAME", "POS", "GP", "HITS", "SB", "F%", ""}},
      {37, {"NAME", "POS", "GP", "W", "L", "OT", "GAA", ""}},     {38, {"NAME", "POS", "GP", "W", "L", "OT", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto table = Show(c.kind);
    EXPECT_EQ(Labels(*table), c.labels);
    ASSERT_EQ(table->topLevelItemCount(), w.roster.size());
    for (const CPlayer* p : qAsConst(w.roster)) EXPECT_NE(RowOf(*table, p), nullptr);
    EXPECT_EQ(g_SortColContentment, -1);
    EXPECT_EQ(g_SortColOverall, -1);
    // The icon column is 7 in the wide layouts, where no alignment is set (0), and 6 in the narrow
    // ones, where it is right-aligned.
    const int icon = c.labels.size() - 1;
    const int right = int(Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(table->topLevelItem(0)->textAlignment(icon), icon == 6 ? right : 0);
    EXPECT_EQ(table->topLevelItem(0)->textAlignment(2), right);
  }
}

// Goalie lines of the league's regular season only; a skater has none and shows zeros, and his
// skater totals fill the offense table.
TEST_F(LineupStatsKindsTest, GoalieAndSkaterTotalsOfTheRegularSeason) {
  CPlayer* goalie = w.roster.at(0);
  CPlayer* skater = w.roster.at(5);
  CGoalieGameLine* won = world.AddGoalieGameLine(goalie, *w.standard.leagues.opener, w.team->id);
  won->gamesPlayed = 1;
  won->wins = 1;
  won->goalsAgainst = 2;
  won->secondsPlayed = 3600;
  // With the win before it this makes 6 goals against in 7200 seconds, or 3.00 per 60 minutes.
  CGoalieGameLine* lost = world.AddGoalieGameLine(goalie, *w.standard.leagues.rematch, w.team->id);
  lost->gamesPlayed = 1;
  lost->losses = 1;
  lost->goalsAgainst = 4;
  lost->secondsPlayed = 3600;
  // If this pre-season win were counted, the row would show 3 games and 2 wins instead of 2 and 1.
  CGoalieGameLine* pre = world.AddGoalieGameLine(goalie, *w.standard.leagues.preseason, w.team->id);
  pre->gamesPlayed = 1;
  pre->wins = 1;
  CSkaterGameLine* scored = world.AddSkaterGameLine(skater, *w.standard.leagues.opener, w.team->id);
  scored->goals = 2;
  scored->assists = 1;
  // These five goals must stay out: "G" is 2, not 7, and "P" is 2 + 1 = 3.
  world.AddSkaterGameLine(skater, *w.standard.leagues.preseason, w.team->id)->goals = 5;

  // Shown only now, because the lines are summed when the table is filled.
  auto offense = Show(33);
  QTreeWidgetItem* row = RowOf(*offense, skater);
  EXPECT_EQ((QStringList{row->text(2), row->text(3), row->text(4), row->text(5)}), (QStringList{"1", "2", "1", "3"}));

  auto goalies = Show(37);
  row = RowOf(*goalies, goalie);
  EXPECT_EQ((QStringList{row->text(2), row->text(3), row->text(4), row->text(5), row->text(6)}),
            (QStringList{"2", "1", "1", "0", "3.00"}));
  // With no seconds played the average is written as "0.00" rather than divided.
  row = RowOf(*goalies, skater);
  EXPECT_EQ((QStringList{row->text(2), row->text(3), row->text(4), row->text(5), row->text(6)}),
            (QStringList{"0", "0", "0", "0", "0.00"}));
  // GP on the ascending indicator: the most games first.
  goalies->header()->setSortIndicator(2, Qt::AscendingOrder);
  goalies->customSortByColumn(2);
  EXPECT_EQ(RowIds(*goalies).first(), goalie->id);
}

// The icon column has no pair: a click keeps the order but sums the lines again.
TEST_F(LineupStatsKindsTest, IconColumnClickRecomputesWithoutSorting) {
  CPlayer* skater = w.roster.at(5);
  CSkaterGameLine* line = world.AddSkaterGameLine(skater, *w.standard.leagues.opener, w.team->id);
  line->goals = 1;
  auto table = Show(33);
  table->header()->setSortIndicator(3, Qt::AscendingOrder);
  // Column 3 is "G"; the skater's one goal brings him to the top.
  table->customSortByColumn(3);
  const QList<int> order = RowIds(*table);
  ASSERT_EQ(order.first(), skater->id);
  // The goals now stand at 0 against 3, so a real sort would move the other player up. An
  // unchanged order together with new cell texts shows that the click summed but did not sort.
  line->goals = 0;
  world.AddSkaterGameLine(w.roster.at(6), *w.standard.leagues.opener, w.team->id)->goals = 3;
  table->header()->setSortIndicator(7, Qt::AscendingOrder);
  table->customSortByColumn(7);
  EXPECT_EQ(RowIds(*table), order);
  EXPECT_EQ(RowOf(*table, skater)->text(3), QStringLiteral("0"));
  EXPECT_EQ(RowOf(*table, w.roster.at(6))->text(3), QStringLiteral("3"));
  // The click is remembered as the last sort column although it ordered nothing.
  EXPECT_EQ(g_LastSortColumn, 7);
}

// Split 5 sums the league's running playoffs; a league without one shows zeros.
TEST_F(LineupStatsKindsTest, PlayoffSplit) {
  CPlayer* skater = w.roster.at(5);
  world.AddSkaterGameLine(skater, *w.standard.leagues.opener, w.team->id)->goals = 2;
  // Four playoff goals against two in the regular season: a wrong split would show 2, and a sum of
  // both 6.
  AddPlayoffSkaterLine(world, w.standard.leagues.playoffs, skater)->goals = 4;
  auto table = Show(34);
  table->statisticsSplit = 5;
  table->RestoreLastSort();
  EXPECT_EQ(RowOf(*table, skater)->text(3), QStringLiteral("4"));
  // The same table is used again, so a 4 left over from the first league would be noticed.
  table->statisticsLeague = w.standard.leagues.south->id;
  table->RestoreLastSort();
  EXPECT_EQ(RowOf(*table, skater)->text(3), QStringLiteral("0"));
}
}  // namespace
