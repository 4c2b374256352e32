// The record holders of a league's or a team's boards, season by season and over careers.
#include "world/leagues/recordholders.h"

#include <gtest/gtest.h>

#include "fixtures/history_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

const RecordBoard& Board(const RecordHolders& holders, int code) {
  for (const RecordBoard& board : holders.boards)
    if (board.stat->code == code) return board;
  static const RecordBoard none;
  ADD_FAILURE() << "no board " << code;
  return none;
}

TEST(RecordHolders, LeagueSkaterRecordsKeepTheEarlierSeasonOfATie) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  QList<int> steps;
  const RecordHolders holders = FindRecordHolders({w.league, nullptr}, LeaderboardGroup::kSkater, [&](int step) {
    steps << step;
    return true;
  });
  EXPECT_TRUE(holders.complete);
  EXPECT_EQ(steps, (QList<int>{0, 1, 2}));  // 2012, 2013, then the running season
  ASSERT_EQ(holders.boards.size(), 10);
  // Rex Record scored 55 in 2012 and in 2013: the board keeps 2012.
  const RecordBoard& goals = Board(holders, 518);
  EXPECT_EQ(goals.season.player, w.recordHolder);
  EXPECT_EQ(goals.season.value, 55.0);
  EXPECT_EQ(goals.season.season, 2012);
  EXPECT_EQ(goals.career.player, w.recordHolder);  // retired, still the career leader
  EXPECT_EQ(goals.career.value, 110.0);
  // Sam Scorer's 2013 counts his untyped line (60 + 20 games), not his playoffs.
  EXPECT_EQ(Board(holders, 520).season.value, 82.0);
  EXPECT_EQ(Board(holders, 520).career.player, w.scorer);  // 80 + 80 + 5 games
  EXPECT_EQ(Board(holders, 510).season.player, w.scorer);  // +12 in 2012
  // Nobody ever scored short-handed: no holder on either side.
  EXPECT_EQ(Board(holders, 529).season.player, nullptr);
  EXPECT_EQ(Board(holders, 529).career.player, nullptr);
}

TEST(RecordHolders, GoalieRatesNeedTheirGames) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  const RecordHolders holders = FindRecordHolders({w.league, nullptr}, LeaderboardGroup::kGoalie);
  ASSERT_EQ(holders.boards.size(), 6);
  // Ben Backup's 25 games of 2013 hold the save percentage but not the average.
  EXPECT_EQ(Board(holders, 606).season.player, w.backup);
  EXPECT_EQ(Board(holders, 606).season.season, 2013);
  EXPECT_EQ(Board(holders, 605).season.player, w.goalie200);
  EXPECT_DOUBLE_EQ(Board(holders, 605).season.value, 2.0);
  EXPECT_EQ(Board(holders, 605).season.season, 2012);
  // Exactly 200 career games hold neither career rate: the veteran's 220 do.
  EXPECT_EQ(Board(holders, 606).career.player, w.veteran);
  EXPECT_EQ(Board(holders, 605).career.player, w.veteran);
  EXPECT_DOUBLE_EQ(Board(holders, 605).career.value, 3.0);
  EXPECT_EQ(Board(holders, 601).season.player, w.goalie200);
  EXPECT_EQ(Board(holders, 601).career.value, 120.0);
  EXPECT_EQ(Board(holders, 602).season.player, w.veteran);  // the most losses lead
}

TEST(RecordHolders, TeamWalksItsHistoryEntriesAndSkipsTheUnknownSeason) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  CTeam* bears = w.teams[1];
  auto* unknown = new CTeamHistoryEntry(bears->id);
  unknown->season = 9999;
  bears->history.append(unknown);
  EXPECT_EQ(RecordHolderSeasons({nullptr, bears}), (QList<int>{2012, 2013, 9999}));
  int steps = 0;
  const RecordHolders holders = FindRecordHolders({w.league, bears}, LeaderboardGroup::kSkater, [&](int) {
    ++steps;
    return true;
  });
  EXPECT_EQ(steps, 3);  // no step for the running season
  EXPECT_EQ(Board(holders, 518).season.player, w.recordHolder);
  EXPECT_EQ(Board(holders, 518).career.value, 110.0);
  EXPECT_EQ(Board(holders, 521).season.value, 95.0);  // 2013: 55 + 40
}

TEST(RecordHolders, AStoppedSearchAndNoScope) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  int steps = 0;
  const RecordHolders stopped = FindRecordHolders({w.league, nullptr}, LeaderboardGroup::kSkater, [&](int step) {
    ++steps;
    return step < 1;
  });
  EXPECT_FALSE(stopped.complete);
  EXPECT_EQ(steps, 2);
  const RecordHolders none = FindRecordHolders({}, LeaderboardGroup::kGoalie);
  EXPECT_EQ(none.boards.size(), 6);
  for (const RecordBoard& board : none.boards) EXPECT_EQ(board.season.player, nullptr);
  EXPECT_TRUE(RecordHolderSeasons({}).isEmpty());
}

TEST(RecordHolders, AHistoricalTableScansTheRunningSeasonOnce) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  // Rows for the running season and the next, as a historical world carries them.
  for (int year : {2014, 2015}) {
    QVector<quint16> row(CLeague::kStructureHistoryRowSize, 0);
    row[0] = quint16(year);
    w.league->structureHistory += row;
    ++w.league->structureHistoryRows;
  }
  EXPECT_EQ(RecordHolderSeasons({w.league, nullptr}), (QList<int>{2012, 2013, 2014}));
}

}  // namespace
