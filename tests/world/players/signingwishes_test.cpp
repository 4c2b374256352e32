#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/geography.h"
#include "world/teams/team.h"

namespace {
class TeamRegionWish : public ::testing::Test {
 protected:
  // The top league at prestige 0.5 and an attractiveness of 25 + salary / 10000.
  void SetUp() override {
    w.top->prestige = 0.5;
    SetAttractiveness(56);
  }
  void SetAttractiveness(int value) { w.top->financeValues[CLeague::kSalaryAverageSlot] = (value - 25) * 10000; }
  CPlayer* Player(const CNation* nation, int age, quint16 amateurStatus, quint16 stayHome) {
    CPlayer* p = world.AddNationalPlayer(nullptr, kPositionCentre, nation, age);
    p->amateurStatus = amateurStatus;
    p->stayHomeValue = stayHome;
    return p;
  }

  FixtureWorld world;
  ContractWorld w = world.BuildPlacedContractWorld();
  const CNation* canada = w.geography.nations.canada;
  const CNation* sweden = w.geography.nations.sweden;
};

TEST_F(TeamRegionWish, AmateursFromOutsideNorthAmericaWantLessToStayHome) {
  // Ability 6.0 against 10 x prestige 0.5 adds 5; the league's attractiveness is 56.
  struct Case {
    const char* name;
    const CNation* nation;
    int age;
    quint16 amateurStatus;
    bool willing;  // v below 56
  };
  const Case cases[] = {
      {"a European college player of 22: 70 - 20 + 5 = 55", sweden, 22, kAmateurCollege, true},
      {"a European major junior of 22: 70 - 20 + 5 = 55", sweden, 22, kAmateurJunior, true},
      {"a European junior league player of 22: no reduction", sweden, 22, kAmateurEuropeanJunior, false},
      {"no amateur: no reduction", sweden, 22, kAmateurNone, false},
      {"a college player of 19 whom a professional league cannot take: no reduction", sweden, 19, kAmateurCollege,
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Player(c.nation, c.age, c.amateurStatus, 70)->IsWillingToPlayInTeamRegion(w.topA), c.willing) << c.name;
  }
  // A Finnish team earns the older amateur nothing; a college league takes 40 off a young one.
  CPlayer* college = Player(sweden, 22, kAmateurCollege, 70);
  w.euro->city = w.geography.cities.helsinki->id;
  w.europe->prestige = 0.5;
  w.europe->financeValues[CLeague::kSalaryAverageSlot] = 310000;  // attractiveness 56
  EXPECT_TRUE(college->IsWillingToPlayInTeamRegion(w.topA));
  EXPECT_FALSE(college->IsWillingToPlayInTeamRegion(w.euro));
  CPlayer* young = Player(sweden, 19, kAmateurCollege, 90);
  EXPECT_FALSE(young->IsWillingToPlayInTeamRegion(w.topA));
  w.top->juniorType = 2;  // a college league: 90 - 40 + 5 = 55
  EXPECT_TRUE(young->IsWillingToPlayInTeamRegion(w.topA));
}

TEST_F(TeamRegionWish, TheLeaguesAttractionUnlessTheTeamIsOfHisNation) {
  struct Case {
    const char* name;
    const CNation* nation;
    quint16 stayHome;  // v = stayHome + 5
    int attractiveness;
    bool willing;
  };
  const Case cases[] = {
      {"a Swede: v 55 below 56", sweden, 50, 56, true},
      {"a Swede: v 56 not below 56", sweden, 51, 56, false},
      {"a Canadian in Canada: v 94 whatever the league", canada, 89, 10, true},
      {"a Canadian in Canada: v 100 never", canada, 95, 500, false},
      {"a Swede: v 100 never", sweden, 95, 500, false},
  };
  for (const Case& c : cases) {
    SetAttractiveness(c.attractiveness);
    EXPECT_EQ(Player(c.nation, 25, kAmateurNone, c.stayHome)->IsWillingToPlayInTeamRegion(w.topA), c.willing) << c.name;
  }
}

TEST_F(TeamRegionWish, AbilityBelowTheLeaguesLevelAddsNothing) {
  CPlayer* p = Player(sweden, 25, kAmateurNone, 55);
  p->ability = 3.0;  // 5 x (3 - 5) counts as 0: v = 55
  EXPECT_TRUE(p->IsWillingToPlayInTeamRegion(w.topA));
  p->ability = 5.3;  // v = trunc(1.5 + 55) = 56
  EXPECT_FALSE(p->IsWillingToPlayInTeamRegion(w.topA));
  w.topA->league = -1;
  EXPECT_TRUE(p->IsWillingToPlayInTeamRegion(w.topA)) << "a team without a league";
}
}  // namespace
