#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
class JuniorAgeEligibility : public ::testing::Test {
 protected:
  // A player of topA with a current contract with it.
  CPlayer* Contracted(const CNation* nation, int age) {
    CPlayer* p = world.AddNationalPlayer(w.topA, kPositionCentre, nation, age);
    world.AddContract(p, w.topA->id, CContract::kCurrent, {800000});
    return p;
  }

  FixtureWorld world;
  ContractWorld w = world.BuildPlacedContractWorld();
  const CNation* canada = w.geography.nations.canada;
  const CNation* sweden = w.geography.nations.sweden;
};

TEST_F(JuniorAgeEligibility, NeverWithoutACurrentContract) {
  CPlayer* p = world.AddNationalPlayer(w.topA, kPositionCentre, canada, 19);
  world.AddContract(p, w.topA->id, CContract::kNext, {800000});
  EXPECT_FALSE(p->IsJuniorAgeEligible());
}

TEST_F(JuniorAgeEligibility, TheJuniorAgeRuleByAgeAndForeigners) {
  w.topRules->minorOption = true;
  w.topRules->minorOptionMaxAge = 20;
  w.topRules->maxForeignPlayers = 5;  // a limit below 99: Swedes count as foreigners in Toronto
  struct Case {
    const char* name;
    bool swede;
    int age;
    bool ruleCoversForeigners;
    bool eligible;
  };
  const Case cases[] = {
      {"a native of 19", false, 19, false, true},
      {"a native of 20", false, 20, true, false},
      {"a foreigner of 19, the rule covers foreigners", true, 19, true, true},
      {"a foreigner of 19, the rule leaves them out", true, 19, false, false},
  };
  for (const Case& c : cases) {
    w.topRules->minorOptionForeigners = c.ruleCoversForeigners;
    EXPECT_EQ(Contracted(c.swede ? sweden : canada, c.age)->IsJuniorAgeEligible(), c.eligible) << c.name;
  }
}

TEST_F(JuniorAgeEligibility, AJuniorClauseKeepsHimWithAClubOfAnotherLeague) {
  struct Case {
    const char* name;
    int age;  // the season year less his birth year
    const CTeam* clauseTeam;
    quint16 clauseAgeLimit;
    bool franchise;
    bool eligible;
  };
  const Case cases[] = {
      {"19 against a clause to 20 with another league's club", 19, w.euro, 20, true, false},
      {"20 against a clause to 20", 20, w.euro, 20, true, true},
      {"a clause club of the franchise team's league", 19, w.topB, 20, true, true},
      {"a clause without an age", 19, w.euro, 0, true, true},
      {"no franchise team", 19, w.topB, 20, false, false},
      {"no clause team", 19, nullptr, 20, true, true},
  };
  for (const Case& c : cases) {
    CPlayer* p = Contracted(canada, c.age);
    CContract* contract = p->GetContract(false, false);
    contract->clauseTeamId = c.clauseTeam ? c.clauseTeam->id : -1;
    contract->clauseAgeLimit = c.clauseAgeLimit;
    if (!c.franchise) p->franchiseTeamId = -1;
    EXPECT_EQ(p->IsJuniorAgeEligible(), c.eligible) << c.name;
  }
  // Neither the rule nor a clause: eligible at any age.
  CPlayer* p = Contracted(canada, 30);
  EXPECT_TRUE(p->IsJuniorAgeEligible());
}
}  // namespace
