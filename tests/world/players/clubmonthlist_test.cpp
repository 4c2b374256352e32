// A club's month development over a list longer than the reads it fetches ahead, with empty
// places and game lines, gives every player what developing him alone gives.
#include <gtest/gtest.h>

#include <QList>
#include <QVector>
#include <iterator>

#include "fixtures/fixture_world.h"
#include "sim/calendar/development.h"
#include "support/player_ratings.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/teams/team.h"

namespace {

// Every rating and accumulator of the club's players after the month, then the next draw.
QVector<double> DevelopClub(bool together) {
  FixtureWorld world;
  const AgingWorld w = world.BuildAgingWorld();  // a playable league in its regular season
  CTeam* club = w.computer;
  QList<CPlayer*> players;
  for (int i = 0; i < 15; ++i) {
    const bool goalie = i % 5 == 0;
    CPlayer* p = world.AddDevelopingPlayer(w.growth, club, goalie ? kPositionGoalie : kPositionCentre, 17 + i % 6);
    for (double& rate : p->currentDevelopmentRates) rate = 2.0 + i;
    for (int g = 0; g < i % 9; ++g) {  // lines of games the league's schedule does not hold
      CGame game;
      game.league = club->league;
      game.id = g;
      if (goalie)
        world.AddGoalieGameLine(p, game, club->id);
      else
        world.AddSkaterGameLine(p, game, club->id);
    }
    players << p;
    if (i % 4 == 1) players << nullptr;
  }
  // Empty places among the last players too, whose reads ahead run past the list's end.
  players.insert(players.size() - 1, nullptr);
  players.insert(players.size() - 3, nullptr);

  RandSeedValue(11);
  if (together) {
    DevelopPlayersByTemplate(players, club);
  } else {
    for (CPlayer* p : qAsConst(players)) DevelopPlayersByTemplate({p}, club);
  }
  QVector<double> outcome;
  for (const CPlayer* p : qAsConst(players)) {
    if (!p) continue;
    for (Rating rating : kEveryPlayerRating) outcome << p->*rating;
    outcome << p->mentalDeclineProgress << p->physicalDeclineProgress << p->offensiveDeclineProgress
            << p->defensiveDeclineProgress << p->goalieDeclineProgress;
  }
  outcome << RandUnit();
  return outcome;
}

TEST(ClubMonthList, DevelopsEveryPlayerAsAlone) {
  const QVector<double> together = DevelopClub(true);
  const QVector<double> alone = DevelopClub(false);
  EXPECT_EQ(together, alone);
  int gains = 0;  // the month did grow some ratings (all start at 10)
  for (int i = 0; i + 1 < together.size(); ++i)
    if (together.at(i) > 10.0 && i % (std::size(kEveryPlayerRating) + 5) < std::size(kEveryPlayerRating)) ++gains;
  EXPECT_GT(gains, 0);
}

}  // namespace
