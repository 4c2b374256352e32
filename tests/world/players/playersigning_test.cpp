#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
class PlayerSigning : public ::testing::Test {
 protected:
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;

  const CPlayerTransaction& LastEntry(const CPlayer* player) const { return *player->transactionHistory.last(); }
  int CountStatus(const CPlayer* player, quint16 status) const {
    int n = 0;
    for (const CContract& c : player->contracts) n += c.status == status;
    return n;
  }
};

TEST_F(PlayerSigning, AFreeAgentSigningClosesTheOtherOffersAndMovesNoMoney) {
  CPlayer* agent = world.AddPlayer(-1);
  agent->favouriteTeam1 = w.topB->id;
  agent->mood = 80;
  agent->signingLock = 5;
  world.AddContract(agent, w.topA->id, CContract::kOpenOffer, {800000});
  world.AddContract(agent, w.euro->id, CContract::kOpenOffer, {700000}).offerSheet = true;
  world.AddContract(agent, w.topB->id, CContract::kOpenOffer, {900000, 900000}).roleOffered = 4;
  w.topA->openOfferSalaries = 800000;
  w.topB->openOfferSalaries = 900000;

  // topB is computer-run: without the keep-team flag its roster moves place him.
  EXPECT_TRUE(agent->SignContract(&agent->contracts[2], false, false));
  EXPECT_EQ(agent->team, w.topB->id);
  EXPECT_EQ(agent->franchiseTeamId, w.topB->id);
  EXPECT_EQ(agent->signingLock, kNoSigningBlock);
  EXPECT_EQ(agent->majorRole, 4);
  EXPECT_EQ(agent->mood, 50);
  EXPECT_EQ(agent->contracts.at(2).status, CContract::kCurrent);
  EXPECT_EQ(agent->contracts.at(2).signingDate, WorldDate());
  EXPECT_EQ(CountStatus(agent, CContract::kOpenOffer), 0);
  EXPECT_EQ(CountStatus(agent, CContract::kClosedByPlayer), 2);
  EXPECT_EQ(w.topA->openOfferSalaries, 0);  // a human team's offer leaves its sum
  EXPECT_EQ(w.topB->openOfferSalaries, 0);  // the signed offer's first year leaves its sum
  EXPECT_EQ(w.topB->transferFeesPaid, 0);
  ASSERT_EQ(agent->transactionHistory.size(), 1);
  const CPlayerTransaction& entry = LastEntry(agent);
  EXPECT_EQ(entry.text, QStringLiteral("Free Agent Signing"));
  EXPECT_EQ(entry.kind, 0);
  EXPECT_EQ(entry.player, agent->id);
  EXPECT_EQ(entry.firstTeam, w.topB->id);
  EXPECT_EQ(entry.secondTeam, kNoIndex);
  EXPECT_EQ(entry.date, WorldDate());
  EXPECT_EQ(entry.workValue, -1);

  // With the flag he stays with the team that signed him.
  CPlayer* kept = world.AddPlayer(-1);
  world.AddContract(kept, w.topB->id, CContract::kOpenOffer, {600000});
  kept->SignContract(&kept->contracts[0], true, false);
  EXPECT_EQ(kept->team, w.topB->id);
}

TEST_F(PlayerSigning, AContractUnderAFranchiseEndsAsATransferOrThroughTheOutClause) {
  struct Case {
    qint32 outClauseLeague;
    quint8 kind;
    QString text;
  };
  const Case cases[] = {{w.europe->id, 0, QStringLiteral("Signed with Termination Clause")},
                        {w.minor->id, 1, QStringLiteral("Transfer (%1)").arg(ConvertMoneyToString(0))},
                        {kNoIndex, 1, QStringLiteral("Transfer (%1)").arg(ConvertMoneyToString(0))}};
  for (const Case& c : cases) {
    CPlayer* player = world.AddPlayer(w.topA->id);
    world.AddContract(player, w.topA->id, CContract::kCurrent, {1000000, 1000000}).terminationClauseLeague =
        c.outClauseLeague;
    world.AddContract(player, w.euro->id, CContract::kOpenOffer, {1500000, 1500000});
    world.AddContract(player, w.topB->id, CContract::kOpenOffer, {1100000});
    player->SignContract(&player->contracts[1], true, false);
    EXPECT_EQ(player->contracts.at(0).status, CContract::kEnded);
    EXPECT_EQ(player->contracts.at(0).statusDate, WorldDate());
    EXPECT_EQ(player->GetContract(false, false), &player->contracts.at(1));
    EXPECT_EQ(player->team, w.euro->id);
    EXPECT_EQ(player->franchiseTeamId, w.euro->id);
    EXPECT_EQ(CountStatus(player, CContract::kOpenOffer), 0);
    ASSERT_EQ(player->transactionHistory.size(), 1);
    EXPECT_EQ(LastEntry(player).text, c.text);
    EXPECT_EQ(LastEntry(player).kind, c.kind);
    EXPECT_EQ(LastEntry(player).secondTeam, w.topA->id);
  }
}

TEST_F(PlayerSigning, AJuniorLeavingHisClubIsSignedFromIt) {
  p->contracts[0].type = CContract::kJunior;
  world.AddContract(p, w.euro->id, CContract::kOpenOffer, {500000});
  p->SignContract(&p->contracts[1], true, false);
  EXPECT_EQ(LastEntry(p).text, QStringLiteral("Signed from Top A"));
  EXPECT_EQ(LastEntry(p).kind, 0);

  // His club's league is gone: the plain text.
  CPlayer* other = world.AddPlayer(w.farm->id);
  world.AddContract(other, w.farm->id, CContract::kCurrent, {100000}).type = CContract::kJunior;
  world.AddContract(other, w.euro->id, CContract::kOpenOffer, {500000});
  w.farm->league = 99;
  other->SignContract(&other->contracts[1], true, false);
  EXPECT_EQ(LastEntry(other).text, QStringLiteral("Signing"));
}

TEST_F(PlayerSigning, OnlyHisOwnContractOfAnExistingTeamIsSigned) {
  CContract stranger;
  stranger.teamId = w.topB->id;
  EXPECT_FALSE(p->SignContract(&stranger, true, false));
  EXPECT_FALSE(p->SignContract(nullptr, true, false));
  world.AddContract(p, 77, CContract::kOpenOffer, {500000});
  EXPECT_FALSE(p->SignContract(&p->contracts[1], true, false));
  EXPECT_EQ(p->contracts.at(0).status, CContract::kCurrent);
  EXPECT_EQ(p->contracts.at(1).status, CContract::kOpenOffer);
  EXPECT_TRUE(p->transactionHistory.isEmpty());
}

TEST_F(PlayerSigning, TheLeaguesRightsRuleMovesHisRights) {
  w.topRules->leagueRights = true;
  w.topRules->freeAgents = true;
  w.topA->captain = p->id;
  world.AddContract(p, w.topB->id, CContract::kOpenOffer, {1000000, 1000000});
  p->SignContract(&p->contracts[1], true, false);
  EXPECT_EQ(p->GetRightsTeam(w.top->id), w.topB->id);
  EXPECT_EQ(w.topA->captain, kNoPlayerSlot);
}

TEST_F(PlayerSigning, TheProtectedListLimitRemovesOneProspectsRights) {
  w.topRules->playerProtectedList = 2;
  QList<CPlayer*> prospects;
  for (int i = 0; i < 2; ++i) {
    CPlayer* prospect = world.AddPlayer(w.euro->id);
    prospect->overallPotential = static_cast<quint16>(300 + 100 * i);
    prospect->SetRightsTeam(w.top->id, w.topB->id);
    prospects << prospect;
  }
  world.AddContract(p, w.topB->id, CContract::kOpenOffer, {1000000});
  p->overallPotential = 900;
  p->SignContract(&p->contracts[1], true, false);
  EXPECT_EQ(prospects[0]->GetRightsTeam(w.top->id), kRightsReleased);  // the weaker one
  EXPECT_EQ(prospects[1]->GetRightsTeam(w.top->id), w.topB->id);
}
}  // namespace
