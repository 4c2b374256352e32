#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

QString LastEntry(const CPlayer* player) {
  return player->transactionHistory.isEmpty() ? QString() : player->transactionHistory.last()->text;
}

TEST(RosterMoves, HealedPlayerReturnsAndHisReplacementGoesDown) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  CTeam* farm = w.farms.first();
  CPlayer* healed = club->defencemen.takeFirst();
  healed->rosterStatus = kRosterInjuryReserve;
  CPlayer* replacement = farm->defencemen.first();
  farm->defencemen.removeFirst();
  farm->franchiseRoster.removeAll(replacement);
  replacement->team = club->id;
  replacement->franchiseTeamId = club->id;
  club->franchiseRoster.append(replacement);
  healed->rosterMoveMark = replacement->id;
  CPlayer* stillHurt = club->forwards.first();
  stillHurt->rosterStatus = kRosterInjuryReserve;
  stillHurt->injury = 3;
  stillHurt->injuryDaysLeft = 12;

  EXPECT_TRUE(club->KiResolveRosterMoves(false));
  EXPECT_EQ(healed->rosterStatus, kRosterActive);
  ASSERT_GE(healed->transactionHistory.size(), 1);
  EXPECT_EQ(healed->transactionHistory.first()->text, QStringLiteral("From Injury List"));
  EXPECT_EQ(replacement->team, farm->id);
  EXPECT_EQ(replacement->rosterStatus, kRosterCapNotCounted);
  EXPECT_EQ(LastEntry(replacement), QStringLiteral("To Reserve List"));
  EXPECT_EQ(replacement->franchiseTeamId, club->id) << "the farm's parent keeps him in its organisation";
  EXPECT_EQ(stillHurt->rosterStatus, kRosterInjuryReserve) << "an injury that is not over keeps him there";
}

TEST(RosterMoves, UnplacedOrganisationPlayerJoinsTheTeam) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(1, 0);
  CTeam* club = w.clubs.first();
  CPlayer* unplaced = world.AddPlayer(-1, club->id);
  unplaced->position = kPositionCentre;
  club->franchiseRoster.append(unplaced);

  EXPECT_TRUE(club->KiResolveRosterMoves(true));
  EXPECT_EQ(unplaced->team, club->id);
  EXPECT_EQ(unplaced->rosterStatus, kRosterActive);
  EXPECT_FALSE(club->KiResolveRosterMoves(true)) << "nobody left to place";
}

}  // namespace
