// The line builder reads each player's game value and best position once, into a table that
// holds a lineup's players and a list for any beyond it: a lineup too big for the table builds
// the same lines whichever of its players the table holds.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/names.h"
#include "world/teams/team.h"

namespace {

struct Lines {
  QVector<qint32> goalies, forwards, pairs, fourOnFour, pp54, pp53, pk45, pk35, extra, shootout;
  bool operator==(const Lines& o) const {
    return goalies == o.goalies && forwards == o.forwards && pairs == o.pairs && fourOnFour == o.fourOnFour &&
           pp54 == o.pp54 && pp53 == o.pp53 && pk45 == o.pk45 && pk35 == o.pk35 && extra == o.extra &&
           shootout == o.shootout;
  }
};

Lines BuildWithRoster(CTeam& team, const QList<CPlayer*>& roster) {
  team.franchiseRoster = roster;
  for (CPlayer* player : roster) player->dressed = true;
  RandSeedValue(11);
  team.KiSetLines();
  return {team.lineupGoalies, team.forwardLines,  team.defencePairs,  team.fourOnFour,     team.powerPlay54,
          team.powerPlay53,   team.penaltyKill45, team.penaltyKill35, team.extraAttackers, team.shootoutShooters};
}

}  // namespace

TEST(LineBuildFacts, PlayersBeyondTheTableAreReadAsTheFirstOnes) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  QList<CPlayer*> extras;  // weaker skaters of every position, enough to fill the table alone
  for (int i = 0; i < 70; ++i) {
    CPlayer* player = world.AddPlayer(club.team->id);
    player->position = 1 + i % 5;
    player->ability = player->potential = 2.0 + 0.01 * i;
    player->lastName = AddLastName(QStringLiteral("Extra%1").arg(i, 2, 10, QLatin1Char('0')));
    GiveLineupRatings(*player);
    extras << player;
  }
  const Lines clubFirst = BuildWithRoster(*club.team, club.roster + extras);
  EXPECT_EQ(club.NumbersIn(clubFirst.forwards), (QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
  EXPECT_EQ(club.NumbersIn(clubFirst.pairs).mid(0, 6), (QList<int>{3, 4, 5, 6, 7, 8}));
  // The club's players now come after the extras: their facts are kept past the table.
  const Lines extrasFirst = BuildWithRoster(*club.team, extras + club.roster);
  EXPECT_TRUE(extrasFirst == clubFirst);
}
