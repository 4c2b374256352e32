/*
 * Checks the rules by which a player decides whether to go: to a team's region, out of college, to
 * a team of a given level or away from his junior club. The first fixture works a wish to stay
 * home out of the player's values and compares it with how attractive the league is. The second
 * sets up players whose rights lie with college and junior teams. Most cases sit on either side of
 * a limit, so a changed comparison or rounding shows at once. Where chance has a part the draws
 * are scripted, and what is left of the script shows whether a draw was taken.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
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
  // Solves the attractiveness formula for the salary: 56 needs (56 - 25) x 10000 = 310000.
  void SetAttractiveness(int value) { w.top->financeValues[CLeague::kSalaryAverageSlot] = (value - 25) * 10000; }
  // He has no team, so only his nation, age, amateur status and the wish to stay home set the
  // cases apart.
  CPlayer* Player(const CNation* nation, int age, quint16 amateurStatus, quint16 stayHome) {
    CPlayer* p = world.AddNationalPlayer(nullptr, kPositionCentre, nation, age);
    p->amateurStatus = amateurStatus;
    p->stayHomeValue = stayHome;
    return p;
  }

  FixtureWorld world;
  // The world must be built before this member, and the two nations below are taken from it in
  // turn.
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
    // Where nothing is taken off, the value is 70 + 5 = 75 and he refuses a league of 56.
    EXPECT_EQ(Player(c.nation, c.age, c.amateurStatus, 70)->IsWillingToPlayInTeamRegion(w.topA), c.willing) << c.name;
  }
  // A Finnish team earns the older amateur nothing; a college league takes 40 off a young one.
  CPlayer* college = Player(sweden, 22, kAmateurCollege, 70);
  w.euro->city = w.geography.cities.helsinki->id;
  // Prestige and salary are made equal to the top league's, so the team's country alone causes the
  // different answers.
  w.europe->prestige = 0.5;
  w.europe->financeValues[CLeague::kSalaryAverageSlot] = 310000;  // attractiveness 56
  EXPECT_TRUE(college->IsWillingToPlayInTeamRegion(w.topA));
  EXPECT_FALSE(college->IsWillingToPlayInTeamRegion(w.euro));
  CPlayer* young = Player(sweden, 19, kAmateurCollege, 90);
  // Without the college reduction he stands at 90 + 5 = 95.
  EXPECT_FALSE(young->IsWillingToPlayInTeamRegion(w.topA));
  w.top->juniorType = 2;  // a college league: 90 - 40 + 5 = 55
  EXPECT_TRUE(young->IsWillingToPlayInTeamRegion(w.topA));
}

TEST_F(TeamRegionWish, TheLeaguesAttractionUnlessTheTeamIsOfHisNation) {
  struct Case {
    // The two tests are separate: for a team of his own nation the league's attraction is left
    // out, and a value of 100 or more refuses in either case.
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
  // With 55 he is one below the 56 of the league, so even a small addition for ability turns the
  // answer.
  CPlayer* p = Player(sweden, 25, kAmateurNone, 55);
  p->ability = 3.0;  // 5 x (3 - 5) counts as 0: v = 55
  EXPECT_TRUE(p->IsWillingToPlayInTeamRegion(w.topA));
  // The fraction is cut off: 56.5 becomes 56, which is not below 56.
  p->ability = 5.3;  // v = trunc(1.5 + 55) = 56
  EXPECT_FALSE(p->IsWillingToPlayInTeamRegion(w.topA));
  // The same player has just refused, so it is the missing league that makes him willing.
  w.topA->league = -1;
  EXPECT_TRUE(p->IsWillingToPlayInTeamRegion(w.topA)) << "a team without a league";
}

class SigningWishes : public ::testing::Test {
 protected:
  FixtureWorld world;
  JuniorRightsWorld w = world.BuildJuniorRightsWorld();

  // A commitment of -1 means not yet rolled; other values are taken as they are.
  CPlayer* CollegePlayer(int age, qint32 commitment) {
    CPlayer* p = world.AddDraftedPlayer(w, w.collegeTeam, 2014, age);
    p->amateurStatus = kAmateurCollege;
    p->adaptability = 10;
    p->collegeCommitment = commitment;
    return p;
  }
};

TEST_F(SigningWishes, ACommittedCollegePlayerStays) {
  // The second number in these sums is his adaptability of 10. He stays only if his commitment is
  // greater than the sum, so 35 stays against 34 and 34 does not.
  CLeague* top = w.contracts.top;      // prestige 1.0: 24 + 10
  CLeague* minor = w.contracts.minor;  // prestige 0.5: -36 + 10
  EXPECT_TRUE(CollegePlayer(19, 35)->WantsToStayInCollege(top));
  EXPECT_FALSE(CollegePlayer(19, 34)->WantsToStayInCollege(top));
  EXPECT_TRUE(CollegePlayer(19, 35)->WantsToStayInCollege(minor));
  // Equal to the limit, so he goes. It also shows that -26 is not taken for an unrolled value,
  // since a roll at 19 would give a positive number and keep him.
  EXPECT_FALSE(CollegePlayer(19, -26)->WantsToStayInCollege(minor));
  // At 22 and at 17 even a commitment of 99 counts for nothing.
  EXPECT_FALSE(CollegePlayer(22, 99)->WantsToStayInCollege(minor));
  EXPECT_FALSE(CollegePlayer(17, 99)->WantsToStayInCollege(minor));
  EXPECT_FALSE(CollegePlayer(19, 99)->WantsToStayInCollege(nullptr));

  CPlayer* junior = CollegePlayer(19, 99);
  junior->amateurStatus = kAmateurJunior;
  EXPECT_FALSE(junior->WantsToStayInCollege(minor));
  CPlayer* professional = CollegePlayer(19, 99);  // his rights belong to a professional team
  professional->franchiseTeamId = w.contracts.topA->id;
  EXPECT_FALSE(professional->WantsToStayInCollege(minor));
}

TEST_F(SigningWishes, TheCommitmentIsRolledOnTheFirstQuestion) {
  CPlayer* p = CollegePlayer(19, -1);
  {
    // 210 less ten times his age of 19, and the draw adds 10 x 0.5 + 1 = 6.
    ScopedRandScript script({0.5});  // 210 - 190 + 6
    EXPECT_TRUE(p->WantsToStayInCollege(w.contracts.minor));
    EXPECT_EQ(p->collegeCommitment, 26);
  }
  ScopedRandScript script({0.0});
  EXPECT_FALSE(p->WantsToStayInCollege(w.contracts.top));  // 34 against the 26 he holds
  // The draw is still there, so the second question used the stored commitment and did not roll
  // again.
  EXPECT_EQ(script.Left(), 1);

  struct Case {
    int age;
    double draw;
    qint32 commitment;
  };
  // At 18 the base is 30 and the draw adds 1 to 10, or 11 for a draw of exactly 1.0. At 22 the sum
  // is 210 - 220 + 6 = -4, which is held at 0 and so cannot be mistaken for the unrolled -1.
  const Case cases[] = {{18, 0.0, 31}, {18, 0.99, 40}, {18, 1.0, 41}, {21, 0.0, 1}, {22, 0.5, 0}};
  for (const Case& c : cases) {
    CPlayer* q = CollegePlayer(c.age, -1);
    ScopedRandScript draws({c.draw});
    q->RollCollegeCommitment();
    EXPECT_EQ(q->collegeCommitment, c.commitment) << c.age << " " << c.draw;
  }
}

TEST_F(SigningWishes, TeamLevelAgainstTheHighestParentTeam) {
  CPlayer* p = world.AddDraftedPlayer(w, w.euroJuniorTeam, 2014, 18);
  // This is the 8 in the sums below.
  p->potential = 8.0;
  p->ability = 5.0;
  p->aging = 20;
  p->stayHomeValue = 40;
  CTeam* target = w.contracts.topA;
  // Without parent teams of his franchise team nothing holds him.
  target->levelValue = 1;
  EXPECT_TRUE(p->AcceptsTeamLevel(target));

  // The farm at 40 comes first in the list but topB at 60 is the higher. Against the farm, a
  // target of 70 would give (8 + 70 - 40) x 2 = 76 and he would accept.
  w.euroJuniorTeam->parentTeams[0] = w.contracts.farm->id;
  w.euroJuniorTeam->parentTeams[1] = w.contracts.topB->id;
  w.contracts.farm->levelValue = 40;
  w.contracts.topB->levelValue = 60;
  target->levelValue = 75;  // (8 + 75 - 60) x 2 = 46
  EXPECT_TRUE(p->AcceptsTeamLevel(target));
  target->levelValue = 70;  // 36
  EXPECT_FALSE(p->AcceptsTeamLevel(target));
  // The same 36 now exceeds what he asks for.
  p->stayHomeValue = 35;
  EXPECT_TRUE(p->AcceptsTeamLevel(target));

  // He has no franchise team and therefore no parent teams to measure against, so even 999 does
  // not hold him.
  CPlayer* free = world.AddPlayer(-1);
  free->stayHomeValue = 999;
  EXPECT_TRUE(free->AcceptsTeamLevel(target));
}

TEST_F(SigningWishes, AEuropeanJuniorRollsWhetherHeLeavesHisClub) {
  struct Case {
    quint16 amateurStatus;
    double draw;
    bool willing;
  };
  // Loyalty 10 and the league's hold of 5: the draw must pass 15.
  const Case cases[] = {
      {kAmateurEuropeanJunior, 0.7, false}, {kAmateurEuropeanJunior, 0.75, true},
      {kAmateurJunior, 0.2, false},         {kAmateurJunior, 0.25, true},  // 10 more for a junior
      {kAmateurCollege, 0.25, true},
  };
  for (const Case& c : cases) {
    CPlayer* p = world.AddDraftedPlayer(w, w.euroJuniorTeam, 2014, 18);
    p->loyalty = 10;
    p->amateurStatus = c.amateurStatus;
    // Starts from the opposite answer, so a roll that wrote nothing would fail.
    p->willingToLeaveClub = !c.willing;
    ScopedRandScript script({c.draw});
    p->RollLeaveClub();
    EXPECT_EQ(p->willingToLeaveClub, c.willing) << c.amateurStatus << " " << c.draw;
  }

  // Away from his European junior franchise, or with another franchise, he is willing.
  CPlayer* away = world.AddPlayer(w.contracts.topA->id, w.euroJuniorTeam->id);
  // The other case plays in Europe no longer although his franchise is there; this one has a
  // different franchise.
  CPlayer* elsewhere = world.AddPlayer(w.juniorTeam->id);
  for (CPlayer* p : {away, elsewhere}) {
    p->loyalty = 20;
    p->willingToLeaveClub = false;
    // With loyalty 20 a draw of 0.0 would keep him at his club, so his willingness can only come
    // from skipping the roll.
    ScopedRandScript script({0.0});
    p->RollLeaveClub();
    EXPECT_TRUE(p->willingToLeaveClub);
    EXPECT_EQ(script.Left(), 1);
  }
}

TEST_F(SigningWishes, ReputationFromOverallRatingOrPotential) {
  // The draw adds 15 x 0.5 = 7.5 and the sum is cut to a whole number. The rows aged 21 and 25 go
  // by the overall rating and may lower the reputation, as from 100 to 22. Those aged 19 and 20 go
  // by potential, and there a base that is not above the present reputation leaves it unchanged.
  struct Case {
    int age;
    quint16 overall;
    quint16 overallPotential;
    quint16 before;
    double draw;
    quint16 after;
  };
  const Case cases[] = {
      {25, 300, 0, 100, 0.5, 22},   // 7.5 + 15
      {21, 100, 0, 100, 0.5, 7},    // no base below an overall of 150
      {19, 0, 600, 10, 0.5, 37},    // 30 + 7.5
      {19, 0, 600, 30, 0.5, 30},    // 30 is not above 30
      {20, 0, 200, 100, 0.5, 100},  // a negative base
  };
  for (const Case& c : cases) {
    CPlayer* p = world.AddDraftedPlayer(w, nullptr, 2014, c.age);
    p->overallRating = c.overall;
    p->overallPotential = c.overallPotential;
    p->reputation = c.before;
    ScopedRandScript script({c.draw});
    p->RollReputation();
    EXPECT_EQ(p->reputation, c.after) << c.age << " " << c.overall << " " << c.overallPotential;
  }
}
}  // namespace
