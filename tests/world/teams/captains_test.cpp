/*
 * Checks how a team refills its captaincy offices and how it counts and closes its contract
 * offers. Each test builds its own world, puts offices, contracts or rights directly on players
 * and on w.toronto, runs the CTeam method in question and reads the fields back. The captaincy
 * tests rely on promotion coming before selection; the offer tests follow openOfferSalaries, which
 * has to fall when an open offer is closed.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/teamsetup_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/moodevent.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// A skater of the team and its franchise with the given leadership.
CPlayer* AddSkater(FixtureWorld& world, CTeam* team, quint16 leadership) {
  CPlayer* player = world.AddPlayer(team->id);
  player->SetPrimaryPosition(kPositionCentre);
  SetAllRatings(*player, 10, true);
  // Position, ratings and birth date are the same for each skater made here, so leadership alone
  // sets the candidates apart.
  player->leadership = leadership;
  player->birthDate = QDate(1985, 1, 1);
  team->AddToFranchiseRoster(player);
  return player;
}

TEST(Captains, AlternatesMoveUpAndTheEmptySlotIsFilled) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  BuildMoodEventKinds();
  CTeam* team = w.toronto;
  CPlayer* first = AddSkater(world, team, 12);
  CPlayer* second = AddSkater(world, team, 11);
  // The newcomer has the highest leadership, 15, and still gets only the last slot: the alternates
  // move up first, and the choice fills what is left.
  CPlayer* newcomer = AddSkater(world, team, 15);
  team->captain = kNoPlayerSlot;
  team->alternateCaptain1 = first->id;
  team->alternateCaptain2 = second->id;

  team->MoveUpCaptains();

  EXPECT_EQ(team->captain, first->id);
  EXPECT_EQ(team->alternateCaptain1, second->id);
  EXPECT_EQ(team->alternateCaptain2, newcomer->id);
  EXPECT_TRUE(first->HasMoodEvent(10));
  EXPECT_TRUE(second->HasMoodEvent(9));
}

TEST(Captains, FullCaptaincyStaysAndEmptyAlternatesMoveToo) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  CTeam* team = w.toronto;
  team->captain = 7;
  team->alternateCaptain1 = 8;
  team->alternateCaptain2 = 9;
  team->MoveUpCaptains();  // nobody left: nothing moves, nobody is chosen
  EXPECT_EQ(team->captain, 7);
  EXPECT_EQ(team->alternateCaptain1, 8);
  EXPECT_EQ(team->alternateCaptain2, 9);

  // The captain leaves while the first alternate's slot is empty: the empty slot moves up, the
  // second alternate becomes first, and with nobody to choose the rest stay empty.
  team->captain = kNoPlayerSlot;
  team->alternateCaptain1 = kNoPlayerSlot;
  team->MoveUpCaptains();
  // One call moves each office by a single step, so 9 stops at first alternate although the
  // captaincy is vacant.
  EXPECT_EQ(team->captain, kNoPlayerSlot);
  EXPECT_EQ(team->alternateCaptain1, 9);
  EXPECT_EQ(team->alternateCaptain2, kNoPlayerSlot);
}

TEST(OfferState, AgreedAndUnagreedOffers) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  CTeam* team = w.toronto;
  CPlayer* agreedOutsider = world.AddPlayer(-1, -1);
  CPlayer* pending = world.AddPlayer(-1, -1);
  CPlayer* own = world.AddPlayer(team->id);
  CPlayer* rejectedElsewhere = world.AddPlayer(-1, -1);
  world.AddContract(agreedOutsider, team->id, CContract::kOpenOffer, {900000}).agreed = true;
  world.AddContract(pending, team->id, CContract::kOpenOffer, {700000}).agreed = false;
  world.AddContract(own, team->id, CContract::kOpenOffer, {600000}).agreed = true;  // own: not counted
  world.AddContract(rejectedElsewhere, w.montreal->id, CContract::kClosedByPlayer, {500000});
  // The sum of the team's three open offers: 900,000 + 700,000 + 600,000. Montreal's closed offer
  // is not part of it.
  team->openOfferSalaries = 2200000;

  EXPECT_EQ(team->CountAgreedOffers(), 1);
  // The answer depends on the team asked: the closed offer is Montreal's, so Toronto sees none.
  EXPECT_FALSE(team->GetIsContractOfferClosed(rejectedElsewhere));
  EXPECT_TRUE(w.montreal->GetIsContractOfferClosed(rejectedElsewhere));

  // The human manager keeps transactions: nothing closes.
  CPersonal* manager = world.AddHumanManager(team->id);
  team->generalManager = manager->id;
  manager->controlFlags[kTransactionsArea] = true;
  team->CloseUnagreedOffers();
  EXPECT_EQ(pending->contracts[0].status, CContract::kOpenOffer);

  // With the flag off, the same human manager no longer keeps the offers open, and the unagreed
  // one is closed.
  manager->controlFlags[kTransactionsArea] = false;
  team->CloseUnagreedOffers();
  EXPECT_EQ(pending->contracts[0].status, CContract::kClosedByPlayer);
  EXPECT_EQ(agreedOutsider->contracts[0].status, CContract::kOpenOffer);
  EXPECT_EQ(own->contracts[0].status, CContract::kOpenOffer);
  // Closing the pending offer takes its 700,000 out of the total: 2,200,000 - 700,000.
  EXPECT_EQ(team->openOfferSalaries, 1500000);
}

TEST(OfferState, OwnPlayersLeaveOutTryoutsAndRetired) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  CTeam* team = w.toronto;
  CPlayer* signed_ = world.AddPlayer(team->id);
  CPlayer* rightsOnly = world.AddPlayer(-1, -1);
  // Rights are enough to make him the team's own player; he has no contract with it.
  rightsOnly->SetRightsTeam(w.league->id, team->id);
  CPlayer* tryout = world.AddPlayer(team->id);
  tryout->AddTryoutContract(team->id);
  CPlayer* retired = world.AddPlayer(team->id);
  retired->retired = true;
  world.AddPlayer(w.montreal->id);

  EXPECT_TRUE(team->IsOwnPlayerWithoutTryout(signed_));
  EXPECT_TRUE(team->IsOwnPlayerWithoutTryout(rightsOnly));
  EXPECT_FALSE(team->IsOwnPlayerWithoutTryout(tryout));
  EXPECT_FALSE(team->IsOwnPlayerWithoutTryout(nullptr));
  // The signed player and the one held by rights. The tryout, the retired player and Montreal's
  // player are left out.
  EXPECT_EQ(team->CountOwnPlayers(), 2);
}

}  // namespace
