// The hundred best careers and single seasons of a leaderboard statistic, league and team wide.
#include "world/leagues/historyleaders.h"

#include <gtest/gtest.h>

#include "fixtures/history_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Statistic codes as both collectors take them. An unknown code gives an empty list and no error,
// so a wrong number here would show up as missing leaders.
constexpr int kGoals = 518;
constexpr int kPlusMinus = 510;
constexpr int kSavePercentage = 606;
constexpr int kGoalsAgainstAverage = 605;
constexpr int kGoalieGames = 611;

// The progress a gathering reported: the step count given to `begin`, then each step.
struct Recorded {
  // -1 means begin was never called, which keeps that apart from a gathering that announced 0
  // steps.
  int steps = -1;
  QList<int> seen;
  // The default matches no step, so the gathering runs to its end.
  int stopAt = -1;  // the step that ends the gathering
  // Both callbacks capture this, so the Recorded object must outlive the gathering. A step is
  // noted before the stop is decided, so the step that ends it is still in seen.
  LeaderProgress Progress() {
    return {[this](int n) { steps = n; },
            [this](int i) {
              seen << i;
              return i != stopAt;
            }};
  }
};

struct Row {
  const CPlayer* player;
  int season;
  double value;
};

QList<Row> Rows(const SeasonLeaders& leaders) {
  QList<Row> rows;
  for (const SeasonLeader& e : leaders.entries)
    rows << Row{e.retired ? GetRetiredPlayerByIndex(e.player) : GetPlayerByIndex(e.player), e.season, e.value};
  return rows;
}

TEST(SingleSeasonLeaders, LeagueWalksItsSeasonTableThenTheRunningSeason) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  Recorded recorded;
  const SeasonLeaders leaders = CollectSingleSeasonLeaders(*w.league, kGoals, recorded.Progress());
  // Two rows of the season table and then the running season.
  EXPECT_EQ(recorded.steps, 3);
  EXPECT_EQ(recorded.seen, (QList<int>{0, 1, 2}));
  ASSERT_TRUE(leaders.complete);
  const QList<Row> rows = Rows(leaders);
  ASSERT_GE(rows.size(), 5);
  // Rex Record's two 55-goal seasons, the season met first first; playoff goals never count;
  // the untyped line of 2013 adds to the regular season; the running season once.
  EXPECT_EQ(rows[0].player, w.recordHolder);
  EXPECT_EQ(rows[0].season, 2012);
  EXPECT_EQ(rows[1].player, w.recordHolder);
  EXPECT_EQ(rows[1].season, 2013);
  EXPECT_TRUE(leaders.entries[0].retired);
  EXPECT_EQ(rows[2].player, w.scorer);
  EXPECT_EQ(rows[2].season, 2013);
  EXPECT_EQ(rows[2].value, 42.0);
  EXPECT_EQ(rows[3].season, 2012);
  EXPECT_EQ(rows[3].value, 40.0);
  int running = 0;
  // Adds 1 for each matching row; exactly 1 proves that the running season is neither left out nor
  // taken twice.
  for (const Row& row : rows) running += row.player == w.scorer && row.season == g_CSim->Season;
  EXPECT_EQ(running, 1);
}

TEST(SingleSeasonLeaders, RowsOfTheRunningSeasonAndLaterInTheTableGatherNothing) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  // Gathered before the table grows, as the size to compare with. Empty callbacks are allowed when
  // no progress is wanted.
  const SeasonLeaders before = CollectSingleSeasonLeaders(*w.league, kGoals, {});
  // A world played from history carries the running season's row and later ones.
  const QVector<quint16> last = w.league->structureHistory.mid(
      (w.league->structureHistoryRows - 1) * CLeague::kStructureHistoryRowSize, CLeague::kStructureHistoryRowSize);
  for (int year : {g_CSim->Season, g_CSim->Season + 1, 9999}) {
    QVector<quint16> row = last;
    row[0] = static_cast<quint16>(year);
    w.league->structureHistory += row;
    // The row count is kept apart from the vector and must grow with it, or the added row would
    // not be walked.
    ++w.league->structureHistoryRows;
  }
  Recorded recorded;
  const SeasonLeaders leaders = CollectSingleSeasonLeaders(*w.league, kGoals, recorded.Progress());
  // The three added rows still report their steps, 3 + 3 = 6, although they contribute no leaders.
  // Progress thus always reaches the announced count.
  EXPECT_EQ(recorded.steps, 6);
  EXPECT_EQ(recorded.seen.size(), 6);
  int running = 0;
  for (const Row& row : Rows(leaders)) running += row.player == w.scorer && row.season == g_CSim->Season;
  EXPECT_EQ(running, 1);
  EXPECT_EQ(leaders.entries.size(), before.entries.size());
}

TEST(SingleSeasonLeaders, TeamWithoutHistoryEntriesHasNoStepAndNoLeaders) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  CTeam* fresh = world.AddTeam(w.league->id, 0, 0);
  Recorded recorded;
  const SeasonLeaders leaders = CollectSingleSeasonLeaders(*fresh, kGoals, recorded.Progress());
  // begin is still called, with 0, and an empty result counts as complete, not as stopped.
  EXPECT_EQ(recorded.steps, 0);
  EXPECT_TRUE(recorded.seen.isEmpty());
  EXPECT_TRUE(leaders.complete);
  EXPECT_TRUE(leaders.entries.isEmpty());
}

TEST(SingleSeasonLeaders, TeamCountsItsOwnSeasonsOnly) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  Recorded recorded;
  const SeasonLeaders leaders = CollectSingleSeasonLeaders(*w.teams[0], kGoals, recorded.Progress());
  EXPECT_EQ(recorded.steps, 2);  // its two history entries, no running season
  const QList<Row> rows = Rows(leaders);
  ASSERT_GE(rows.size(), 2);
  EXPECT_EQ(rows[0].player, w.scorer);
  EXPECT_EQ(rows[0].value, 42.0);
  EXPECT_EQ(rows[1].value, 40.0);
  for (const Row& row : rows) EXPECT_NE(row.player, w.recordHolder);  // a northB skater
}

TEST(SingleSeasonLeaders, RatesNeedTwentySixGamesInTheSeason) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  for (int code : {kSavePercentage, kGoalsAgainstAverage}) {
    // The fixture's goalies among those of the standard world.
    QList<Row> rows;
    // Filtered down to three known goalies, because the standard world has goalies of its own who
    // may rank between them.
    for (const Row& row : Rows(CollectSingleSeasonLeaders(*w.league, code, {})))
      if (row.player == w.goalie200 || row.player == w.veteran || row.player == w.backup) rows << row;
    ASSERT_EQ(rows.size(), 4) << code;
    // The same order is expected for both codes, although a higher save percentage is better and a
    // lower goals-against average is better.
    EXPECT_EQ(rows[0].player, w.goalie200) << code;
    EXPECT_EQ(rows[1].player, w.goalie200) << code;
    EXPECT_EQ(rows[2].player, w.veteran) << code;
    for (const Row& row : rows) EXPECT_NE(row.player, w.backup) << code;  // 25 games are not enough
  }
}

TEST(SingleSeasonLeaders, FullGoalsAgainstListStillTakesABusyGoaliesBetterAverage) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  const int team = w.teams.first()->id;
  // A goalie of `games` full games and `against` goals in `season`.
  const auto goalie = [&](int season, quint16 games, quint16 against) {
    // With 3600 seconds for each game the average is simply goals divided by games: 90 in 30 games
    // is 3.00.
    CPlayer* p = world.AddPlayer(team);
    p->position = kPositionGoalie;
    CGoalieStatLine* line = world.AddGoalieSeasonLine(p, team, w.league->id, kStatRegularSeason, games, season);
    line->goalsAgainst = against;
    line->shotsAgainst = quint16(against * 10);
    line->secondsPlayed = games * 3600;
    return p;
  };
  for (int i = 0; i < kHistoryLeadersShown; ++i) goalie(2012, 30, 90);  // a full list of 3.00
  goalie(2013, 30, 120);                                                // 4.00, fewer goals against
  // His 160 goals against are more than the 90 of each season filling the list, yet 160 / 80 =
  // 2.00 is the best average. Cutting off by the count of goals would wrongly turn him away.
  CPlayer* busy = goalie(2013, 80, 160);                                // 2.00
  const SeasonLeaders leaders = CollectSingleSeasonLeaders(*w.league, kGoalsAgainstAverage, {});
  ASSERT_EQ(leaders.entries.size(), kHistoryLeadersShown);
  bool listed = false;
  for (const Row& row : Rows(leaders)) listed |= row.player == busy && row.season == 2013;
  EXPECT_TRUE(listed);
}

TEST(SingleSeasonLeaders, HundredBestSeasonsALaterBetterSeasonPushesTheLastOut) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  const QList<CPlayer*> depth = AddDepthSkaters(world, w, 150, 2012);  // 1..150 goals in 2012
  const SeasonLeaders leaders = CollectSingleSeasonLeaders(*w.league, kGoals, {});
  ASSERT_EQ(leaders.entries.size(), kHistoryLeadersShown);
  EXPECT_EQ(GetPlayerByIndex(leaders.entries.first().player), depth.last());
  // 2012 fills the list down to 52 goals; Rex Record's 55 of 2013 enters it after his 55 of
  // 2012 and "Depth 55" of that season, and the 52 drops out.
  const QList<Row> rows = Rows(leaders);
  // The 2012 seasons run down from 150 goals at row 0, so 55 goals stand at row 150 - 55 = 95.
  // Equal values keep the order in which they were met, which puts the two 55-goal seasons of Rex
  // Record at 96 and 97.
  EXPECT_EQ(rows[95].player, depth[54]);
  EXPECT_EQ(rows[96].player, w.recordHolder);
  EXPECT_EQ(rows[97].player, w.recordHolder);
  EXPECT_EQ(rows[97].season, 2013);
  // 150 down to 52 is 99 seasons, and his 55 of 2012 makes 100. The 55 of 2013 then pushes out the
  // 52, leaving 53 last.
  EXPECT_EQ(rows.last().value, 53.0);
}

TEST(SingleSeasonLeaders, PlusMinusKeepsItsSignAndAStoppedGatheringGivesNothing) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  const QList<Row> rows = Rows(CollectSingleSeasonLeaders(*w.league, kPlusMinus, {}));
  ASSERT_FALSE(rows.isEmpty());
  EXPECT_EQ(rows.first().player, w.scorer);
  EXPECT_EQ(rows.first().value, 12.0);

  Recorded recorded;
  // Stops at the second of three steps. What step 0 had gathered is discarded, so a caller never
  // sees a partial list as a result.
  recorded.stopAt = 1;
  const SeasonLeaders stopped = CollectSingleSeasonLeaders(*w.league, kGoals, recorded.Progress());
  EXPECT_FALSE(stopped.complete);
  EXPECT_TRUE(stopped.entries.isEmpty());
  EXPECT_EQ(recorded.seen, (QList<int>{0, 1}));

  Recorded unknown;
  EXPECT_TRUE(CollectSingleSeasonLeaders(*w.league, 999, unknown.Progress()).entries.isEmpty());
  // The seasons are still walked for an unknown statistic; only the leaders are missing.
  EXPECT_EQ(unknown.seen.size(), 3);
}

TEST(CareerLeaders, HundredBestCareersRatesOnlyAfterTwoHundredGames) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  // Gives careers of 1 to 250 goals, more than the list can show.
  AddDepthSkaters(world, w, 250);
  const QList<CPlayer*> goals = CollectCareerLeaders(*w.league, kGoals);
  ASSERT_EQ(goals.size(), kHistoryLeadersShown);
  EXPECT_EQ(goals.first()->skaterTotals.goals, 250);
  // A hundred careers from 250 downwards end at 250 - 99 = 151.
  EXPECT_EQ(goals.last()->skaterTotals.goals, 151);  // Rex Record's 110 is not among them

  // Gus Twohundred's 200 games are enough to be counted, not to hold a rate.
  EXPECT_TRUE(CollectCareerLeaders(*w.league, kGoalieGames).contains(w.goalie200));
  // A rate needs more than 200 career games, so the goalie with exactly 200 is left out and only
  // the veteran remains. This limit is separate from the 26 games asked of a single season.
  for (int code : {kSavePercentage, kGoalsAgainstAverage}) {
    const QList<CPlayer*> rate = CollectCareerLeaders(*w.league, code);
    EXPECT_EQ(rate, QList<CPlayer*>{w.veteran}) << code;
  }
  EXPECT_TRUE(CollectCareerLeaders(*w.league, 999).isEmpty());
}

TEST(CareerLeaders, TeamRanksItsOwnPlayers) {
  FixtureWorld world;
  const HistoryWorld w = BuildHistoryWorld(world);
  const QList<CPlayer*> goals = CollectCareerLeaders(*w.teams[1], kGoals);
  ASSERT_FALSE(goals.isEmpty());
  // A retired player still leads his former team: two seasons of 55 goals make the 110 below.
  EXPECT_EQ(goals.first(), w.recordHolder);
  EXPECT_EQ(goals.first()->skaterTotals.goals, 110);
  EXPECT_FALSE(goals.contains(w.scorer));
}

}  // namespace
