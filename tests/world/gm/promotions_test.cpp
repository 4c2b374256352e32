#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

constexpr qint32 kNoCap = 99000000;
constexpr qint32 kNoFloor = -99999999;

struct PromotionWorld {
  FixtureWorld world;
  OrganisationWorld w;
  PromotionWorld() {
    w = world.BuildOrganisationWorld();
    w.league->financeValues[CLeague::kSalaryAverageSlot] = 2000000;
    w.league->financeValues[CLeague::kSalaryGoodSlot] = 4000000;
  }
  CPlayer* AddFarm(int position, double ability) { return world.AddFarmPlayer(w.team, w.farm, position, ability, 25); }
  int CountTryouts() const {
    int count = 0;
    for (const CPlayer* player : g_PlayerList)
      if (player && player->HasTryoutContract()) ++count;
    return count;
  }
};

const CPlayerTransaction* LastEntry(const CPlayer* player) {
  return player->transactionHistory.isEmpty() ? nullptr : player->transactionHistory.last();
}

TEST(KiPromotePlayers, NoNeedsAndNoExtraMoveNobody) {
  PromotionWorld t;
  CPlayer* goalie = t.AddFarm(kPositionGoalie, 8.0);
  CPlayer* centre = t.AddFarm(kPositionCentre, 7.0);
  CPlayer* freeAgent = t.world.AddPlayer(-1);
  freeAgent->position = kPositionCentre;
  freeAgent->ability = 6.0;

  int g = 0, d = 0, f = 0, p = 0;
  EXPECT_TRUE(t.w.team->KiPromotePlayers(g, d, f, p, kNoCap, kNoFloor, 0, true, true, false, false));
  EXPECT_EQ(goalie->team, t.w.farm->id);
  EXPECT_EQ(centre->team, t.w.farm->id);
  EXPECT_EQ(freeAgent->team, -1);
  EXPECT_TRUE(t.w.team->goalies.isEmpty());
  EXPECT_TRUE(t.w.team->forwards.isEmpty());
  EXPECT_EQ(t.CountTryouts(), 0);
  EXPECT_EQ(g + d + f + p, 0);
}

TEST(KiPromotePlayers, OneExtraBringsUpExactlyTheBestSkaterNeverAGoalie) {
  PromotionWorld t;
  CPlayer* goalie = t.AddFarm(kPositionGoalie, 9.5);
  CPlayer* defenceman = t.AddFarm(kPositionLeftDefence, 6.0);
  CPlayer* best = t.AddFarm(kPositionLeftWing, 7.5);
  CPlayer* centre = t.AddFarm(kPositionCentre, 7.0);

  int g = 0, d = 0, f = 0, p = 0;
  EXPECT_TRUE(t.w.team->KiPromotePlayers(g, d, f, p, kNoCap, kNoFloor, 1, false, true, false, false));
  EXPECT_EQ(best->team, t.w.team->id);
  EXPECT_EQ(best->rosterStatus, kRosterActive);
  EXPECT_EQ(t.w.team->forwards, QList<CPlayer*>{best});
  EXPECT_FALSE(t.w.farm->forwards.contains(best));
  const CPlayerTransaction* entry = LastEntry(best);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, 10);
  EXPECT_EQ(entry->text, QStringLiteral("Player Promoted"));
  EXPECT_EQ(entry->firstTeam, t.w.team->id);
  EXPECT_EQ(entry->secondTeam, t.w.farm->id);
  for (const CPlayer* stays : {goalie, defenceman, centre}) EXPECT_EQ(stays->team, t.w.farm->id);
  EXPECT_TRUE(t.w.team->goalies.isEmpty());
}

// The human-run farm team he leaves is the one told, not the club that calls him up.
TEST(KiPromotePlayers, TheHumanFarmTeamHeLeavesGetsTheCallUpNews) {
  PromotionWorld t;
  CPlayer* best = t.AddFarm(kPositionLeftWing, 7.5);
  t.w.farm->generalManager = t.world.AddHumanManager(t.w.farm->id)->id;
  QList<PlayerCalledUp> calls;
  auto calledUp =
      SubscribeWorldEvent<PlayerCalledUp>(WorldSubscriberRank::kObserver, [&](const PlayerCalledUp& e) { calls << e; });
  int g = 0, d = 0, f = 0, p = 0;
  t.w.team->KiPromotePlayers(g, d, f, p, kNoCap, kNoFloor, 1, false, true, false, false);
  EXPECT_EQ(best->team, t.w.team->id);
  EXPECT_EQ(t.w.farm->lastPromotedPlayer, best->id);
  ASSERT_EQ(calls.size(), 1);
  EXPECT_EQ(calls.first().player, best->id);
  EXPECT_EQ(calls.first().fromTeam, t.w.farm->id);
}

TEST(KiPromotePlayers, AReservePlayerFillsTheHoleFromReserve) {
  PromotionWorld t;
  CPlayer* farmCentre = t.AddFarm(kPositionCentre, 6.0);
  CPlayer* reserve = t.world.AddOrganisationPlayer(t.w.team, kPositionCentre, 7.0, 26);
  t.w.team->forwards.removeAll(reserve);
  reserve->rosterStatus = kRosterCapNotCounted;

  int g = 0, d = 0, f = 1, p = 0;
  EXPECT_TRUE(t.w.team->KiPromotePlayers(g, d, f, p, kNoCap, kNoFloor, 0, false, false, false, false));
  EXPECT_EQ(f, 0);
  EXPECT_EQ(reserve->rosterStatus, kRosterActive);
  EXPECT_TRUE(t.w.team->forwards.contains(reserve));
  ASSERT_NE(LastEntry(reserve), nullptr);
  EXPECT_EQ(LastEntry(reserve)->text, QStringLiteral("From Reserve"));
  EXPECT_EQ(farmCentre->team, t.w.farm->id);
}

TEST(KiPromotePlayers, TheCapSpaceAndFloorGapAreStrictBounds) {
  PromotionWorld t;
  CPlayer* centre = t.AddFarm(kPositionCentre, 7.0);
  t.w.rules->minimumSalary = 500000;
  t.w.rules->minorsCapAllowance = 375000;
  t.world.AddContract(centre, t.w.team->id, CContract::kCurrent, {1000000, 1000000}).fixedCapHit = 1000000;
  const qint32 relief = centre->GetMinorsCapRelief(true, false);
  ASSERT_GT(relief, 0);
  for (const auto& bounds : {std::pair<qint32, qint32>{relief, kNoFloor}, {kNoCap, relief}}) {
    int g = 0, d = 0, f = 1, p = 0;
    EXPECT_FALSE(t.w.team->KiPromotePlayers(g, d, f, p, bounds.first, bounds.second, 0, false, false, false, true));
    EXPECT_EQ(centre->team, t.w.farm->id);
  }
  int g = 0, d = 0, f = 1, p = 0;
  EXPECT_TRUE(t.w.team->KiPromotePlayers(g, d, f, p, relief + 1, relief - 1, 0, false, false, false, true));
  EXPECT_EQ(centre->team, t.w.team->id);
  EXPECT_EQ(t.w.team->activeCapTotal, relief);
}

// The cap total is summed in 64 bits: a call-up onto a total at the top of the money range
// leaves it there rather than wrapping round.
TEST(KiPromotePlayers, TheCapTotalStopsAtTheTopOfTheMoneyRange) {
  PromotionWorld t;
  CPlayer* centre = t.AddFarm(kPositionCentre, 7.0);
  t.world.AddContract(centre, t.w.team->id, CContract::kCurrent, {1000000, 1000000}).fixedCapHit = 1000000;
  t.w.team->activeCapTotal = std::numeric_limits<qint32>::max() - 1;
  int g = 0, d = 0, f = 1, p = 0;
  EXPECT_TRUE(t.w.team->KiPromotePlayers(g, d, f, p, kNoCap, kNoFloor, 0, false, false, false, true));
  ASSERT_EQ(centre->team, t.w.team->id);
  EXPECT_EQ(t.w.team->activeCapTotal, std::numeric_limits<qint32>::max());
}

TEST(KiPromotePlayers, AFreeAgentEstimatedAtNineIsNeverSigned) {
  for (const double ability : {9.0, 8.9}) {
    RandSeedValue(1120);
    PromotionWorld t;
    CPlayer* freeAgent = t.world.AddPlayer(-1);
    freeAgent->position = kPositionCentre;
    freeAgent->ability = ability;
    freeAgent->SetBirthDate(1988, 1, 1);
    ASSERT_EQ(freeAgent->GetEstimatedAbility(t.w.team), ability);
    ASSERT_TRUE(t.w.team->IsPlayerAvailableToSign(freeAgent, false));

    int g = 0, d = 0, f = 1, p = 0;
    EXPECT_TRUE(t.w.team->KiPromotePlayers(g, d, f, p, kNoCap, kNoFloor, 0, true, true, false, false));
    EXPECT_EQ(f, 0);
    const bool signedDirectly = ability < 9.0;
    // Passed over, he may still come as the tryout player that fills the hole.
    const bool signedToAContract = freeAgent->franchiseTeamId == t.w.team->id && !freeAgent->HasTryoutContract();
    EXPECT_EQ(signedToAContract, signedDirectly) << ability;
    EXPECT_EQ(freeAgent->changed, signedDirectly ? 1 : 0) << ability;
    // Passed over, the hole falls through to a tryout player. (A signing runs the team's roster
    // check, which fills the rest of this near-empty roster with tryouts of its own.)
    if (!signedDirectly) {
      EXPECT_EQ(t.CountTryouts(), 1) << ability;
    }
  }
}

// Inside a roster-index scope the free agents come from the day's pool in ability order, and
// the pool's players who fit no open need are passed over unread: the signings are those of the
// same promotion outside a scope (every player of the list walked, the free agents gathered
// before the first signing), also where the fit shows only once a need is met, and where a
// signing's own roster check signs a gathered player first. Prospects are players under 21
// (born after 1993-07-01).
TEST(KiPromotePlayers, ThePoolSignsWhomTheWalkOfTheWholeListSigns) {
  struct Agent {
    int position;
    double ability;
    int birthYear;
  };
  struct Case {
    const char* name;
    int needs[4];           // goalies, defencemen, forwards, prospects
    QVector<Agent> agents;  // free agents, in the list's order
    QVector<int> signees;   // the agents signed to a contract
    bool fullRosters = true;
  };
  const Case cases[] = {
      {"a goalie past better skaters",
       {1, 0, 0, 0},
       {{kPositionCentre, 7.0, 1985}, {kPositionLeftDefence, 6.5, 1985}, {kPositionGoalie, 5.0, 1985}},
       {2}},
      {"a prospect place taken by a young goalie",
       {0, 0, 0, 1},
       {{kPositionCentre, 7.0, 1985}, {kPositionGoalie, 5.0, 1996}},
       {1}},
      {"a defenceman, no prospect place for the young centre",
       {0, 1, 0, 0},
       {{kPositionCentre, 7.0, 1996}, {kPositionRightDefence, 5.0, 1985}},
       {1}},
      {"the goalie first, then the young centre once the positions are met",
       {1, 0, 0, 1},
       {{kPositionGoalie, 6.0, 1985}, {kPositionLeftDefence, 6.5, 1985}, {kPositionCentre, 5.0, 1996}},
       {0, 2}},
      // Empty rosters: the goalie's signing runs the roster check, which signs the other two;
      // the centre the promotion had gathered is then no free agent to sign again.
      {"the signing's own roster check signs the rest",
       {1, 0, 0, 1},
       {{kPositionGoalie, 6.0, 1985}, {kPositionLeftDefence, 6.5, 1985}, {kPositionCentre, 5.0, 1996}},
       {0, 1, 2},
       false},
  };
  struct Outcome {
    QVector<qint32> franchise;  // each agent's franchise team, -9 on a tryout
    int left[4];
    bool met;
    bool operator==(const Outcome& o) const {
      return franchise == o.franchise && std::equal(left, left + 4, o.left) && met == o.met;
    }
  };
  const auto run = [](const Case& c, bool scoped) {
    RandSeedValue(4242);
    PromotionWorld t;
    t.w.rules->prospectAgeLimit = 21;
    // Full rosters: the roster checks a signing runs (the team's, then its farm's) ask for nobody.
    if (c.fullRosters) {
      t.world.AddCheckRoster(t.w.team);
      t.world.AddCheckRoster(t.w.farm);
    }
    QVector<CPlayer*> agents;
    for (const Agent& a : c.agents) {
      CPlayer* player = t.world.AddPlayer(-1);
      player->position = a.position;
      player->ability = a.ability;
      player->SetBirthDate(a.birthYear, 1, 1);
      agents.append(player);
    }
    Outcome out{{}, {c.needs[0], c.needs[1], c.needs[2], c.needs[3]}, false};
    SetRosterIndexVerification(true);
    {
      std::optional<RosterIndexScope> scope;
      if (scoped) scope.emplace();
      out.met = t.w.team->KiPromotePlayers(out.left[0], out.left[1], out.left[2], out.left[3], kNoCap, kNoFloor, 0,
                                           true, true, false, false);
    }
    EXPECT_EQ(RosterIndexMisses(), 0) << c.name;
    SetRosterIndexVerification(false);
    for (const CPlayer* player : qAsConst(agents))
      out.franchise.append(player->HasTryoutContract() ? -9 : player->franchiseTeamId);
    for (int n = 0; n < agents.size(); ++n)
      EXPECT_EQ(out.franchise.at(n), c.signees.contains(n) ? t.w.team->id : kNoIndex) << c.name << ", agent " << n;
    return out;
  };
  for (const Case& c : cases) EXPECT_TRUE(run(c, true) == run(c, false)) << c.name;
}

TEST(GetInjuredPlayerAwaitingReplacement, TheFirstInjuryListPlayerAwaitingOne) {
  PromotionWorld t;
  CPlayer* healthy = t.world.AddOrganisationPlayer(t.w.team, kPositionCentre, 7.0, 26);
  healthy->replacementId = -2;
  EXPECT_EQ(t.w.team->GetInjuredPlayerAwaitingReplacement(), -1);
  CPlayer* injured = t.world.AddOrganisationPlayer(t.w.team, kPositionLeftWing, 7.0, 26);
  injured->rosterStatus = kRosterInjuryReserve;
  injured->replacementId = -2;
  EXPECT_EQ(t.w.team->GetInjuredPlayerAwaitingReplacement(), injured->id);
  injured->replacementId = healthy->id;
  EXPECT_EQ(t.w.team->GetInjuredPlayerAwaitingReplacement(), -1);
}

}  // namespace
