// A league's award winners season by season, with the figures of their seasons.
#include "world/leagues/awardcells.h"

#include <gtest/gtest.h>

#include "fixtures/history_awards.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

namespace {

QList<int> Seasons(const AwardCells& cells) {
  QList<int> seasons;
  for (const AwardSeasonRow& row : cells.rows) seasons << row.season;
  return seasons;
}

// Columns count from 1 here, while the cells are stored from 0. For a listed season the result
// refers into the given AwardCells, so a caller that keeps the reference must hold the collection
// in a named variable. A season without a row gives the static empty cell, which outlives the
// call.
const AwardCell& Cell(const AwardCells& cells, int season, int column) {
  for (const AwardSeasonRow& row : cells.rows)
    if (row.season == season) return row.cells.at(column - 1);
  static const AwardCell none;
  return none;
}

// The members are built in declaration order: the history needs the world, and the awards are
// added to that history, so the three must not be reordered.
class AwardCellsTest : public ::testing::Test {
 protected:
  FixtureWorld world;
  HistoryWorld h = BuildHistoryWorld(world);
  HistoryAwards a = AddHistoryAwards(world, h);
};

TEST_F(AwardCellsTest, EveryGroupListsEverySeasonWithAWinnerNewestFirst) {
  for (int group = 0; group < kAwardGroupCount; ++group) {
    SCOPED_TRACE(group);
    // A row depends on the league's awards as a whole and not on the group asked for: 2011 is
    // listed in groups 0 and 2 although its winner belongs to group 1.
    EXPECT_EQ(Seasons(CollectAwardCells(h.league, group)), (QList<int>{2013, 2012, 2011}));
  }
  // 2011 has only a goalie award: its skater and misc cells stay empty.
  for (int column = 1; column <= kAwardGroupColumns; ++column) {
    EXPECT_EQ(Cell(CollectAwardCells(h.league, 0), 2011, column).kind, -1);
    EXPECT_EQ(Cell(CollectAwardCells(h.league, 2), 2011, column).kind, -1);
  }
  const AwardCells skaters = CollectAwardCells(h.league, 0);
  // The names are indexed from 0, so names[3] heads the column that Cell() calls 4.
  EXPECT_EQ(skaters.names[0], QStringLiteral("Goals Leader"));
  EXPECT_EQ(skaters.names[3], QStringLiteral("Best Defenceman"));
  EXPECT_EQ(CollectAwardCells(h.league, 1).names[4], QString());
}

TEST_F(AwardCellsTest, PlayerFiguresAreTheRegularSeasonInTheLeague) {
  const AwardCells skaters = CollectAwardCells(h.league, 0);
  const AwardCell& goals = Cell(skaters, 2013, 1);
  EXPECT_EQ(goals.player, h.recordHolder);
  EXPECT_TRUE(goals.retired);
  EXPECT_EQ(goals.skater.goals, 55);
  const AwardCell& defender = Cell(skaters, 2013, 4);
  EXPECT_EQ(defender.skater.points, 95);
  EXPECT_EQ(defender.skater.plusMinus, -7);
  // Two winners of one award in a season: the later entry shows.
  EXPECT_EQ(Cell(skaters, 2012, 2).player, h.scorer);
  EXPECT_EQ(Cell(skaters, 2012, 2).skater.points, 75);

  const AwardCells goalies = CollectAwardCells(h.league, 1);
  const AwardCell& retired = Cell(goalies, 2013, 1);
  EXPECT_EQ(retired.player, a.retiredGoalie);
  // This flag tells which of the two figure sets applies, the goalie's or the skater's.
  EXPECT_TRUE(retired.goalieFigures);
  EXPECT_EQ(retired.goalie.gamesPlayed, 60);
  EXPECT_EQ(retired.goalie.shutouts, 5);
  const AwardCell& noLine = Cell(goalies, 2011, 1);
  EXPECT_EQ(noLine.player, h.veteran);
  // A winner without a line for the season still shows, with zeros. The save percentage must be a
  // real 0.0 too, as a NaN from dividing nought by nought would fail the comparison.
  EXPECT_EQ(noLine.goalie.gamesPlayed, 0);
  EXPECT_EQ(noLine.goalie.savePercentage, 0.0);
  EXPECT_EQ(Cell(goalies, 2013, 3).goalie.goalsAgainst, 200);

  // The MVP's figures follow his position; his untyped 2013 line counts as regular season.
  const AwardCells misc = CollectAwardCells(h.league, 2);
  const AwardCell& mvp = Cell(misc, 2013, 1);
  EXPECT_FALSE(mvp.goalieFigures);
  EXPECT_EQ(mvp.skater.gamesPlayed, 80);
}

TEST_F(AwardCellsTest, PlayoffMvpFiguresComeFromThePlayoffTournamentOrNone) {
  const AwardCells withPlayoffs = CollectAwardCells(h.league, 2);
  const AwardCell& known = Cell(withPlayoffs, 2012, 2);
  ASSERT_EQ(known.player, h.scorer);
  EXPECT_TRUE(known.figures);
  EXPECT_EQ(known.skater.goals, 8);
  EXPECT_EQ(known.skater.gamesPlayed, 10);

  // A historical world knows the playoffs of the running season only: the link alone.
  g_WorldState->GameMode = kHistoricalWorld;
  // The mode is read while collecting, so the cells are collected again. The league and its awards
  // are unchanged, which leaves the mode as the one reason for the missing figures.
  const AwardCells historical = CollectAwardCells(h.league, 2);
  const AwardCell& unknown = Cell(historical, 2012, 2);
  EXPECT_EQ(unknown.player, h.scorer);
  EXPECT_FALSE(unknown.figures);
}

TEST_F(AwardCellsTest, GeneralManagerCellsShowWinsAndHideRetiredEntries) {
  const AwardCells misc = CollectAwardCells(h.league, 2);
  const AwardCell& gm = Cell(misc, 2013, 4);
  EXPECT_EQ(gm.manager, a.manager);
  EXPECT_TRUE(gm.figures);
  EXPECT_EQ(gm.wins, 41);
  // The retired mark works differently here: a retired player's cell is filled and flagged, a
  // retired manager's entry leaves the cell empty.
  EXPECT_EQ(Cell(misc, 2012, 4).kind, -1);

  // qDeleteAll frees the records but leaves their pointers in the list, so it has to be cleared
  // before the next collection reads it.
  qDeleteAll(a.manager->seasonRecords);
  a.manager->seasonRecords.clear();
  const AwardCells withoutRecords = CollectAwardCells(h.league, 2);
  const AwardCell& noRecord = Cell(withoutRecords, 2013, 4);
  EXPECT_EQ(noRecord.manager, a.manager);
  // Missing records are told apart from a season of no wins by this flag; the manager himself is
  // still named.
  EXPECT_FALSE(noRecord.figures);
}

TEST_F(AwardCellsTest, BadEntriesLeaveCellsEmptyAndOldOrFutureSeasonsAreNotListed) {
  for (CAward* award : h.league->awards) award->winners.clear();
  // Four values make an entry: team, season year, winner id and retired mark. The 1900 and 2015
  // entries name a real player and fail on their season alone; the two for 2013 have a good season
  // but ids that match no player.
  h.league->awards[7]->winners = {-1, 1900, h.scorer->id, 0, -1, 2015, h.scorer->id, 0,
                                  -1, 2013, 99999,        0, -1, 2013, -3,           1};
  h.league->awards[5]->winners = {-1, 2013, 99999, 0};
  const AwardCells skaters = CollectAwardCells(h.league, 0);
  // An entry with a listable season is enough for a row, even when its winner can't be found and
  // the cell stays empty.
  EXPECT_EQ(Seasons(skaters), QList<int>{2013});
  EXPECT_EQ(Cell(skaters, 2013, 1).kind, -1);
  EXPECT_EQ(Cell(CollectAwardCells(h.league, 2), 2013, 4).kind, -1);

  EXPECT_TRUE(CollectAwardCells(nullptr, 0).rows.isEmpty());
  EXPECT_TRUE(CollectAwardCells(h.league, 3).rows.isEmpty());
  qDeleteAll(h.league->awards);
  h.league->awards.clear();
  const AwardCells none = CollectAwardCells(h.league, 0);
  EXPECT_TRUE(none.rows.isEmpty());
  // The column names come from the league's own awards, so they go when the awards do.
  EXPECT_EQ(none.names[0], QString());
}

}  // namespace
