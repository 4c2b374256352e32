// The month development counts a player's playing time and league fit only in the groups that
// still grow, and sums his newest game lines whether they count or not (the sums stay in his
// scratch totals, which later readers take).
#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "sim/calendar/development.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

struct Month {
  QVector<double> accumulators;  // mental, physical, offensive, defensive, goalie
  int summedGames = 0;           // the games of his scratch totals after the month
};

// One player of the rival (skill decline at 26, physical at 30, mental at 32, of `ability`) after
// the month, who played eight full games of the league in its last 23 days, or none.
Month DevelopOne(int position, int age, bool played, double ability = 7.0) {
  FixtureWorld world;
  const AgingWorld w = world.BuildAgingWorld();  // a playable league in its regular season
  CLeague* league = w.growth.organisation.league;
  const QDate today = WorldDate();
  CPlayer* p = world.AddDevelopingPlayer(w.growth, w.computer, position, age);
  p->skillDeclineOnset = 26 * 12;
  p->physicalDeclineOnset = 30 * 12;
  p->mentalDeclineOnset = 32 * 12;
  p->ability = ability;                                        // 7 fits the league best
  for (double& rate : p->currentDevelopmentRates) rate = 2.0;  // below a gain: no draws
  for (double& multiplier : p->trainingMultipliers) multiplier = 1.0;
  if (played) {
    for (int back = 2; back <= 23; back += 3) {
      const CGame* game = world.AddScheduleGame(league, today.addDays(-back), w.computer->id, w.human->id);
      if (position == kPositionGoalie) {
        CGoalieGameLine* line = world.AddGoalieGameLine(p, *game, w.computer->id);
        line->gamesPlayed = 1;
        line->secondsPlayed = 3600;
      } else {
        CSkaterGameLine* line = world.AddSkaterGameLine(p, *game, w.computer->id);
        line->gamesPlayed = 1;
        line->evenStrengthTime = 900;
      }
    }
  }
  RandSeedValue(7);
  Month month;
  DevelopPlayersByTemplate({p}, w.computer);
  month.accumulators = {p->mentalDeclineProgress, p->physicalDeclineProgress, p->offensiveDeclineProgress,
                        p->defensiveDeclineProgress, p->goalieDeclineProgress};
  month.summedGames = position == kPositionGoalie ? p->goalieTotals.gamesPlayed : p->skaterTotals.gamesPlayed;
  return month;
}

TEST(MonthFitFactors, AreReadWhileAGroupThatCountsThemGrows) {
  // A young centre: his skill groups count his playing time.
  const Month youngPlayed = DevelopOne(kPositionCentre, 22, true);
  const Month youngIdle = DevelopOne(kPositionCentre, 22, false);
  EXPECT_GT(youngPlayed.accumulators[2], youngIdle.accumulators[2]);
  EXPECT_GT(youngPlayed.accumulators[3], youngIdle.accumulators[3]);
  EXPECT_EQ(youngPlayed.accumulators[1], youngIdle.accumulators[1]);  // the physical group does not
  EXPECT_EQ(youngPlayed.summedGames, 8);
  // And his league fit.
  const Month youngMisfit = DevelopOne(kPositionCentre, 22, true, 3.0);
  EXPECT_GT(youngPlayed.accumulators[2], youngMisfit.accumulators[2]);
  EXPECT_EQ(youngPlayed.accumulators[0], youngMisfit.accumulators[0]);  // the mental group does not

  // Past his skill decline onset only his mental and physical groups grow; neither counts them.
  const Month olderPlayed = DevelopOne(kPositionCentre, 28, true);
  const Month olderIdle = DevelopOne(kPositionCentre, 28, false);
  EXPECT_EQ(olderPlayed.accumulators, olderIdle.accumulators);
  EXPECT_GT(olderPlayed.accumulators[0], 0.0);
  EXPECT_GT(olderPlayed.accumulators[1], 0.0);
  EXPECT_EQ(olderPlayed.accumulators[2], 0.0);
  EXPECT_EQ(olderPlayed.summedGames, 8);
  EXPECT_EQ(DevelopOne(kPositionCentre, 28, true, 3.0).accumulators, olderPlayed.accumulators);

  // A goalie's mental group counts them too: past his skill onset they still matter.
  const Month goaliePlayed = DevelopOne(kPositionGoalie, 28, true);
  const Month goalieIdle = DevelopOne(kPositionGoalie, 28, false);
  EXPECT_GT(goaliePlayed.accumulators[0], goalieIdle.accumulators[0]);
  EXPECT_EQ(goaliePlayed.accumulators[4], 0.0);
  EXPECT_EQ(goaliePlayed.summedGames, 8);
}

}  // namespace
