/*
 * Drives a league's waiver wire from placing a player to awarding him, in a world of twelve ranked
 * clubs built afresh for each test. Most tests enter claims on teams, then call Resolve, which
 * places the player with no days left and settles the claims at once. The outcome is read from the
 * player, the rosters of both clubs and the events caught by two observers. Those observers are
 * free functions writing to file-level lists, so SetUp empties the lists before each test.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "fixtures/newsitems_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

QList<PlayerPlacedOnWaivers> g_placed;
QList<CTeam*> g_claims;
void RecordPlaced(const PlayerPlacedOnWaivers& e) { g_placed.append(e); }
// The event carries a team index. It is turned into a pointer on arrival so that a test can
// compare it directly with a club from Placed.
void RecordClaim(const WaiverClaimed& e) { g_claims.append(GetTeamByIndex(e.claimingTeam)); }

bool HasTransaction(const CPlayer& player, const QString& text) {
  for (const CPlayerTransaction* entry : player.transactionHistory)
    if (entry->text == text) return true;
  return false;
}

// Twelve computer-run clubs placed in list order; the organisation team waives a centre.
class WaiverWire : public ::testing::Test {
 protected:
  void SetUp() override {
    g_placed.clear();
    g_claims.clear();
    w = BuildLeagueMarketWorld(world);
    league = w.org.league;
    owner = w.org.team;
    player = AddMarketPlayer(world, owner, 6.0);
  }
  // Places count from 1 for the best club to 12 for the worst, so Placed(12) reads index 11 of the
  // list.
  CTeam* Placed(int place) { return w.ranked.at(place - 1); }
  // A human general manager who keeps every area to himself.
  void MakeHuman(CTeam* team) {
    CPersonal* manager = world.AddHumanManager(team->id);
    for (bool& keep : manager->controlFlags) keep = true;
    team->generalManager = manager->id;
  }
  // Puts the player on waivers and lets the days run out.
  void Resolve() {
    league->MoveOnWaiver(player->id, 0);
    league->ResolveWaiverClaims(player->id);
  }

  FixtureWorld world;
  LeagueMarketWorld w;
  CLeague* league = nullptr;
  CTeam* owner = nullptr;
  CPlayer* player = nullptr;
  // Both subscriptions are declared after the world, so they are destroyed before it and no
  // observer outlasts the world it listens to.
  WorldEventSubscription placed =
      SubscribeWorldEvent<PlayerPlacedOnWaivers>(WorldSubscriberRank::kObserver, &RecordPlaced);
  WorldEventSubscription claims = SubscribeWorldEvent<WaiverClaimed>(WorldSubscriberRank::kObserver, &RecordClaim);
};

TEST_F(WaiverWire, TheWorstPlacedClaimantGetsThePlayerAndTheOtherMayHaveHimNext) {
  // The better club claims first, so a first-come rule would hand the player to place 3. Both
  // claims must be entered before Resolve, which leaves no time for later ones.
  Placed(3)->AddWaiverClaim(player->id);
  Placed(12)->AddWaiverClaim(player->id);
  Resolve();

  CTeam* winner = Placed(12);
  EXPECT_EQ(player->franchiseTeamId, winner->id);
  EXPECT_EQ(player->GetRightsTeam(league->id), winner->id);
  EXPECT_TRUE(winner->franchiseRoster.contains(player));
  EXPECT_FALSE(owner->franchiseRoster.contains(player));
  EXPECT_FALSE(owner->forwards.contains(player));
  EXPECT_EQ(player->GetContract(false, false)->GetTeamId(), winner->id);
  EXPECT_TRUE(HasTransaction(*player, QStringLiteral("Picked up from Waivers")));
  EXPECT_FALSE(winner->CheckWaiverForPlayer(player->id));
  // Status 0 goes together with onWaivers still true: the award is made, but place 3 keeps its
  // open claim, so the player can still pass to the next club.
  EXPECT_EQ(player->waiverStatus, 0);
  EXPECT_TRUE(player->onWaivers);
  EXPECT_EQ(player->waiverClaims, QList<qint32>{Placed(3)->id});
  EXPECT_FALSE(player->noClaimsLeft);
  EXPECT_FALSE(player->IsOnFranchiseLeagueList());
  EXPECT_EQ(g_claims, QList<CTeam*>{winner});

  // The remaining claimant is offered him next; then nobody is left.
  EXPECT_EQ(league->AwardToNextClaimant(player), Placed(3)->id);
  EXPECT_EQ(player->franchiseTeamId, Placed(3)->id);
  EXPECT_FALSE(winner->franchiseRoster.contains(player));
  // With the list used up the call returns -1 instead of a team id and sets noClaimsLeft, which
  // was still false after the first award.
  EXPECT_EQ(league->AwardToNextClaimant(player), -1);
  EXPECT_TRUE(player->noClaimsLeft);
}

TEST_F(WaiverWire, AClaimantWithoutContractRoomWithdraws) {
  // The limit binds each club of the league. Place 12 reaches it with the one player added below,
  // while place 3 gets none and so has room.
  w.org.rules->contractMaximum = 1;
  AddMarketPlayer(world, Placed(12), 5.0);  // fills the worst club's one place
  Placed(3)->AddWaiverClaim(player->id);
  Placed(12)->AddWaiverClaim(player->id);
  Resolve();

  EXPECT_EQ(player->franchiseTeamId, Placed(3)->id);
  // A withdrawn claim goes from both sides, the club's own list and the player's. A claimant who
  // is merely passed over stays on the player's list, as the first test shows.
  EXPECT_FALSE(Placed(12)->CheckWaiverForPlayer(player->id));
  EXPECT_FALSE(player->waiverClaims.contains(Placed(12)->id));
}

TEST_F(WaiverWire, UnclaimedHeGoesToTheReserveListOrIsReleased) {
  // The destination decides what happens without a claim: -1 sends him to the reserve list, -2
  // releases him, and a team id sends him to that team.
  player->waiverDestination = -1;
  Resolve();
  EXPECT_EQ(player->waiverStatus, 3);
  EXPECT_TRUE(HasTransaction(*player, QStringLiteral("Sent To Reserve")));
  // On the reserve list he has no playing team but still belongs to his franchise, so only the
  // line-up loses him and not the franchise roster.
  EXPECT_EQ(player->team, -1);
  EXPECT_EQ(player->franchiseTeamId, owner->id);
  EXPECT_TRUE(owner->franchiseRoster.contains(player));
  EXPECT_FALSE(owner->forwards.contains(player));
  EXPECT_FALSE(player->IsOnFranchiseLeagueList());

  CPlayer* released = AddMarketPlayer(world, owner, 6.0);
  released->waiverDestination = -2;
  league->MoveOnWaiver(released->id, 0);
  league->ResolveWaiverClaims(released->id);
  EXPECT_EQ(released->franchiseTeamId, -1);
  EXPECT_FALSE(owner->franchiseRoster.contains(released));
}

// Where an unclaimed player goes is kept by a save and load made while he is on the wire.
TEST_F(WaiverWire, AnUnclaimedPlayerGoesWhereHeWasSentAfterASaveAndLoad) {
  const struct {
    const char* what;
    qint32 destination;
    qint32 team;
    qint32 franchise;
  } cases[] = {
      {"to the farm", w.org.farm->id, w.org.farm->id, owner->id},
      {"released", -2, -1, -1},
  };
  // Only ids carry over a reload. The owner, the player and the league are looked up again
  // afterwards, because pointers taken before it must not be used.
  const qint32 ownerId = owner->id;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    owner = GetTeamByIndex(ownerId);
    CPlayer* waived = AddMarketPlayer(world, owner, 6.0);
    waived->waiverDestination = c.destination;
    league->MoveOnWaiver(waived->id, 2);
    const qint32 id = waived->id, leagueId = league->id;
    QString error;
    ASSERT_TRUE(world.ReloadGame(&error)) << error.toStdString();
    waived = GetPlayerByIndex(id);
    league = GetLeagueByIndex(leagueId);
    ASSERT_TRUE(waived && league);
    // Status 2 marks a player on the wire and is not the number of days: a placement for three
    // days gives 2 as well.
    EXPECT_EQ(waived->waiverStatus, 2);
    league->ResolveWaiverClaims(id);
    EXPECT_EQ(waived->team, c.team);
    EXPECT_EQ(waived->franchiseTeamId, c.franchise);
    // If the load brought back -1 as the destination, he would land on the reserve list and this
    // entry would give it away.
    EXPECT_FALSE(HasTransaction(*waived, QStringLiteral("Sent To Reserve")));
  }
}

TEST_F(WaiverWire, AHumanTeamDecidesOnAnUnclaimedReleaseAndMarksItsLoss) {
  MakeHuman(owner);
  player->waiverDestination = -2;
  Resolve();
  // A computer-run owner loses him at once with the same -2. Here he stays with the franchise and
  // waits in waiverDecisions for the human.
  EXPECT_EQ(player->franchiseTeamId, owner->id);
  EXPECT_EQ(owner->waiverDecisions, QList<CPlayer*>{player});

  CPlayer* claimed = AddMarketPlayer(world, owner, 6.0);
  Placed(5)->AddWaiverClaim(claimed->id);
  league->MoveOnWaiver(claimed->id, 0);
  league->ResolveWaiverClaims(claimed->id);
  EXPECT_EQ(claimed->franchiseTeamId, Placed(5)->id);
  EXPECT_EQ(owner->lastWaiverLoss, claimed->id);
}

TEST_F(WaiverWire, AHumanClaimantTakesHimOnItsTeamAndScoutsHim) {
  CTeam* winner = Placed(7);
  MakeHuman(winner);
  winner->AddWaiverClaim(player->id);
  Resolve();
  EXPECT_EQ(player->team, winner->id);
  EXPECT_NE(winner->FindScoutingReport(player), nullptr);
  EXPECT_EQ(winner->lastWaiverGain, player->id);
}

TEST_F(WaiverWire, PairsAreReusedAndADuplicateIsRefused) {
  CPlayer* other = AddMarketPlayer(world, owner, 6.0);
  // The slots are a flat list of pairs, player id and days, with -1 in both places for a free
  // pair. The count includes free pairs, so filling the first one leaves it at 2.
  league->waiverSlots = {-1, -1, other->id, 2};
  league->waiverSlotCount = 2;
  league->MoveOnWaiver(player->id, 3);
  EXPECT_EQ(league->waiverSlots, (QVector<qint32>{player->id, 3, other->id, 2}));
  EXPECT_EQ(league->waiverSlotCount, 2);
  EXPECT_EQ(player->waiverStatus, 2);

  // A second move of a listed player leaves the wire as it is, so he is resolved once.
  league->MoveOnWaiver(player->id, 5);
  EXPECT_EQ(league->waiverSlots, (QVector<qint32>{player->id, 3, other->id, 2}));

  CPlayer* third = AddMarketPlayer(world, owner, 6.0);
  league->MoveOnWaiver(third->id, 3);
  // No free pair is left, so one is appended: three pairs make six numbers.
  EXPECT_EQ(league->waiverSlots.size(), 6);
  EXPECT_EQ(league->waiverSlotCount, 3);
}

TEST_F(WaiverWire, EveryPlacementIsToldAndOnlyAGoodPlayerMakesNews) {
  struct Case {
    double ability, potential;
    bool news;
  };
  world.OpenGame();
  // Either value is enough for news: 6.9 by ability, or 7.5 by potential with an ability of only
  // 6.0. The middle case stays just under both limits with 6.8 and 7.4.
  for (const Case& c : {Case{6.9, 6.9, true}, Case{6.8, 7.4, false}, Case{6.0, 7.5, true}}) {
    g_placed.clear();
    CPlayer* waived = AddMarketPlayer(world, owner, c.ability);
    waived->potential = c.potential;
    // Messages pile up over the cases, so only the growth since this point is compared.
    const int posted = PostedMessages().size();
    league->MoveOnWaiver(waived->id, 3);
    ASSERT_EQ(g_placed.size(), 1);
    EXPECT_EQ(g_placed.first().player, waived->id);
    EXPECT_EQ(g_placed.first().team, owner->id);
    EXPECT_EQ(g_placed.first().league, league->id);
    EXPECT_EQ(PostedMessages().size() - posted, c.news ? 1 : 0) << c.ability << " " << c.potential;
  }
}

TEST_F(WaiverWire, ThePlayerGoesOnTheBlockOnce) {
  league->AddFromTradingBlock(player);
  league->AddFromTradingBlock(player);
  EXPECT_EQ(league->tradingBlock.size(), 1);
  league->RemoveFromTradingBlock(player);
  EXPECT_TRUE(league->tradingBlock.isEmpty());
}

}  // namespace
