// One season of a team: its players with their lines summed, the totals row, its record and the
// seasons offered.
#include "world/leagues/teamseason.h"

#include <gtest/gtest.h>

#include "fixtures/history_drafts.h"
#include "fixtures/history_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// Each test gets its own fixture object and so a freshly built world, which lets a test change
// players, teams or the playoffs without affecting the next. The drafts are added second because
// they need the history world's result.
struct TeamSeason : ::testing::Test {
  void SetUp() override {
    w = BuildHistoryWorld(world);
    d = AddHistoryDrafts(world, w);
  }
  FixtureWorld world;
  HistoryWorld w;
  HistoryDrafts d;
};

TEST_F(TeamSeason, EveryStintWithTheTeamIsSummedAndRetiredPlayersAreListed) {
  // Besides returning the players, the call writes the summed season into each player's
  // skaterTotals. The totals must be checked before the next call that includes the same player,
  // since that call overwrites them.
  const QList<CPlayer*> northA = CollectTeamSeasonPlayers(w.teams[0], w.league, 2013, false, kStatRegularSeason);
  ASSERT_TRUE(northA.contains(d.trader));
  // Away to northB and back: both northA stints, not the first alone.
  EXPECT_EQ(d.trader->skaterTotals.gamesPlayed, 60);
  EXPECT_EQ(d.trader->skaterTotals.goals, 11);
  // Exactly the regular-season key: the scorer's untyped 20 games stay out.
  ASSERT_TRUE(northA.contains(w.scorer));
  EXPECT_EQ(w.scorer->skaterTotals.gamesPlayed, 60);

  // The trader's totals now cover his time with this team alone: 20 games, neither the 60 from the
  // call before nor the 80 of both together.
  const QList<CPlayer*> northB = CollectTeamSeasonPlayers(w.teams[1], w.league, 2013, false, kStatRegularSeason);
  EXPECT_TRUE(northB.contains(w.recordHolder));
  ASSERT_TRUE(northB.contains(d.trader));
  EXPECT_EQ(d.trader->skaterTotals.gamesPlayed, 20);
  EXPECT_FALSE(northB.contains(w.scorer));

  // With the goalie flag set the result holds goalies only, and the sums go to goalieTotals
  // instead of skaterTotals.
  const QList<CPlayer*> goalies = CollectTeamSeasonPlayers(w.teams[1], w.league, 2012, true, kStatRegularSeason);
  EXPECT_EQ(goalies, QList<CPlayer*>{w.goalie200});
  EXPECT_EQ(w.goalie200->goalieTotals.wins, 60);
}

TEST_F(TeamSeason, PlayoffLinesNeedTheLeaguesPlayoffTournament) {
  const QList<CPlayer*> playoffs = CollectTeamSeasonPlayers(w.teams[0], w.league, 2012, false, kStatPlayoffs);
  ASSERT_EQ(playoffs, QList<CPlayer*>{w.scorer});
  EXPECT_EQ(w.scorer->skaterTotals.gamesPlayed, 10);
  EXPECT_EQ(w.scorer->skaterTotals.goals, 8);

  // The players' stored lines are unchanged, yet the list turns empty: without a tournament that
  // counts as the league's playoffs there is nothing to match playoff lines against.
  w.standard.leagues.playoffs->takeFromTop = false;  // no longer the league's playoffs
  EXPECT_TRUE(CollectTeamSeasonPlayers(w.teams[0], w.league, 2012, false, kStatPlayoffs).isEmpty());
  // A null team or a null league gives an empty list, so callers may pass either without checking
  // first.
  EXPECT_TRUE(CollectTeamSeasonPlayers(nullptr, w.league, 2012, false, kStatRegularSeason).isEmpty());
  EXPECT_TRUE(CollectTeamSeasonPlayers(w.teams[0], nullptr, 2012, false, kStatRegularSeason).isEmpty());
}

TEST_F(TeamSeason, TotalsAreIntSumsAndMeansOfThoseWhoHaveAValue) {
  CPlayer* a = world.AddPlayer(w.teams[0]->id);
  CPlayer* b = world.AddPlayer(w.teams[0]->id);
  // Keeps all his totals at zero, to show which means count each player and which count only those
  // with a value.
  CPlayer* idle = world.AddPlayer(w.teams[0]->id);
  a->skaterTotals.gamesPlayed = 82;
  a->skaterTotals.penaltyMinutes = 40000;
  a->skaterTotals.plusMinus = -7;
  a->skaterTotals.faceoffPercentage = 50.0;
  a->skaterTotals.averageTimeOnIce = 1000.9;
  a->skaterTotals.gameScoreSum = 164.0;  // 2 a game
  b->skaterTotals.gamesPlayed = 10;
  b->skaterTotals.penaltyMinutes = 40000;
  b->skaterTotals.plusMinus = 3;
  b->skaterTotals.faceoffPercentage = 40.0;
  b->skaterTotals.averageTimeOnIce = 1001.9;
  b->skaterTotals.gameScoreSum = 50.0;  // 5 a game
  const TeamSeasonSkaterTotals t = SumTeamSeasonSkaters({a, b, idle});
  EXPECT_EQ(t.games, 92);
  EXPECT_EQ(t.penaltyMinutes, 80000);  // past 65,535
  EXPECT_EQ(t.plusMinus, -4);
  EXPECT_DOUBLE_EQ(t.faceoffPercentage, 45.0);  // the idle player's 0 left out
  // Each time is cut to a whole number before summing, and the idle player counts in the divisor:
  // 2001 / 3 = 667.
  EXPECT_EQ(t.averageTimeOnIce, (1000 + 1001) / 3);
  // Each rating is gameScoreSum over games, 164 / 82 = 2 and 50 / 10 = 5. The mean of 3.5 is cut
  // to 3.
  EXPECT_EQ(t.gameRating, 3);  // (2 + 5) / 2, the idle player without a game left out

  // With no players the sums are 0, but the means turn negative, so that "no value" can be told
  // from a real zero.
  const TeamSeasonSkaterTotals none = SumTeamSeasonSkaters({});
  EXPECT_EQ(none.games, 0);
  EXPECT_LT(none.faceoffPercentage, 0.0);
  EXPECT_EQ(none.averageTimeOnIce, -1);
  EXPECT_EQ(none.gameRating, -1);

  CPlayer* skater = world.AddPlayer(w.teams[0]->id);
  skater->position = 1;
  skater->goalieTotals.goalsAgainstAverage = 9.0;
  w.goalie200->goalieTotals.goalsAgainstAverage = 2.0;
  w.goalie200->goalieTotals.savePercentage = 0.9;
  w.backup->goalieTotals.goalsAgainstAverage = 3.0;
  w.backup->goalieTotals.savePercentage = 0.8;
  const TeamSeasonGoalieTotals g = SumTeamSeasonGoalies({w.goalie200, w.backup, skater});
  EXPECT_EQ(g.goalieCount, 2);
  EXPECT_DOUBLE_EQ(g.goalsAgainstAverage, 7.0);  // every line's average over the two goalies
  EXPECT_DOUBLE_EQ(g.savePercentage, 0.85);
  // Unlike the skater means, an empty goalie list gives 0.0 here, and no division by a goalie
  // count of zero takes place.
  EXPECT_DOUBLE_EQ(SumTeamSeasonGoalies({}).goalsAgainstAverage, 0.0);
}

TEST_F(TeamSeason, RecordFromTheHistoryEntryOrTheLiveSeason) {
  // 2012, place 1: W 42 + OTW 4 + SOW 2, L 26, OTL 5 + SOL 3.
  const TeamSeasonRecord past = GetTeamSeasonRecord(w.teams[0], w.league, 2012);
  EXPECT_EQ(past.record, QStringLiteral("48-26-8"));
  EXPECT_TRUE(past.playoffs);
  EXPECT_TRUE(past.champion);
  // A season without a history entry gives an empty record text, not "0-0-0", and both flags stay
  // false.
  const TeamSeasonRecord unrecorded = GetTeamSeasonRecord(w.teams[0], w.league, 2005);
  EXPECT_TRUE(unrecorded.record.isEmpty());
  EXPECT_FALSE(unrecorded.playoffs || unrecorded.champion);

  // The live line is read when the season asked for is the simulation's current one. Shoot-out
  // wins join the wins, 3 + 1 = 4, and ties join the overtime losses in the last number, 1 + 1 =
  // 2.
  CTeamStatLine& line = w.teams[0]->seasonLine;
  line.Counter(kStatWins) = 3;
  line.Counter(kStatShootoutWins) = 1;
  line.Counter(kStatLosses) = 2;
  line.Counter(kStatTies) = 1;
  line.Counter(kStatOvertimeLosses) = 1;
  const TeamSeasonRecord live = GetTeamSeasonRecord(w.teams[0], w.league, g_CSim->Season);
  EXPECT_EQ(live.record, QStringLiteral("4-2-2"));
  EXPECT_TRUE(live.playoffs);
  EXPECT_FALSE(live.champion);  // northB won the fixture's final
  EXPECT_TRUE(GetTeamSeasonRecord(w.teams[1], w.league, g_CSim->Season).champion);
  EXPECT_FALSE(GetTeamSeasonRecord(w.teams[2], w.league, g_CSim->Season).playoffs);
}

TEST_F(TeamSeason, ChoicesAreTheRecordedSeasonsAndTheCurrentOneInTextOrder) {
  // The season passed in is added to the recorded ones. A team without history, or a null team,
  // still offers that one season, so the list is not empty in these cases.
  EXPECT_EQ(GetTeamSeasonChoices(w.teams[0], 2014), (QList<int>{2012, 2013, 2014}));
  EXPECT_EQ(GetTeamSeasonChoices(w.standard.leagues.southA, 2014), QList<int>{2014});
  EXPECT_EQ(GetTeamSeasonChoices(nullptr, 2014), QList<int>{2014});
}

}  // namespace
