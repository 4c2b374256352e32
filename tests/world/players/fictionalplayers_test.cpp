/*
 * Checks how fictional and tryout players are made and how newcomers are placed with regional
 * teams, in a small built-up world set in 2014. A test adds a player, lets a generator fill him
 * in, and reads back age, contract, ratings, team or birthplace. Where chance matters it is held
 * either by a fixed seed, with asserts on ranges, or by a script of exact draws, with a result
 * worked out by hand. A script has to be in place before the generator runs, because its values
 * are used up in order.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playergen_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/generationsteps.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Every one of the 41 ratings.
QList<quint16> AllRatings(const CPlayer& p) {
  // The callers test each value against the same range, 1 to 20, so the order here carries no
  // meaning. A rating left out of the list would simply go unchecked.
  return {p.screening,
          p.gettingOpen,
          p.passing,
          p.puckHandling,
          p.shootingAccuracy,
          p.shootingRange,
          p.offensiveRead,
          p.checking,
          p.faceoffs,
          p.hitting,
          p.positioning,
          p.shotBlocking,
          p.stickchecking,
          p.defensiveRead,
          p.goaliePositioning,
          p.goaliePassing,
          p.pokecheck,
          p.blocker,
          p.glove,
          p.rebound,
          p.recovery,
          p.goaliePuckhandling,
          p.lowShots,
          p.goalieSkating,
          p.reflexes,
          p.acceleration,
          p.agility,
          p.balance,
          p.speed,
          p.stamina,
          p.strength,
          p.fighting,
          p.aggression,
          p.determination,
          p.teamplayer,
          p.leadership,
          p.professionalism,
          p.bravery,
          p.temperament,
          p.goalieStamina,
          p.mentalToughness};
}

class FictionalPlayers : public ::testing::Test {
 protected:
  FixtureWorld world;
  // Members are initialised in the order they are declared, and this one is built from world, so
  // world has to stay above it.
  PlayerGenWorld w = BuildPlayerGenWorld(world);
};

TEST_F(FictionalPlayers, AThousandFictionalMajorJuniorPlayers) {
  // The seed gives the same thousand players on each run, so a failing index can be reproduced.
  // The asserts are the fatal kind: the first bad player ends the test.
  RandSeedValue(2014);
  for (int i = 0; i < 1000; ++i) {
    CPlayer* p = world.AddPlayer(-1, -1);
    p->GenerateFictionalPlayer(w.majorJuniorTeam->id, 10);
    ASSERT_GE(p->GetAge(), 13);  // 14 by birth year; the birthday may lie ahead
    // The birth year is what the generator fixes: 2014 less that year is exactly 14, while GetAge
    // still gives 13 before the birthday.
    ASSERT_EQ(2014 - p->GetBirthYear(), 14);
    ASSERT_GE(p->strength, 1);
    ASSERT_LE(p->strength, 14);
    for (int potential : {p->offensivePotential, p->defensivePotential, p->goaliePotential}) ASSERT_LE(potential, 850);
    const CContract* contract = p->GetContract(false, false);
    // Fatal, because the lines below dereference the contract.
    ASSERT_TRUE(contract);
    // The major junior team pays 3000, against the 1000 expected in the next test from a Junior A
    // team or from no team.
    ASSERT_EQ(contract->GetSalary(0, CContract::kMajor), 3000);
    ASSERT_EQ(contract->type, CContract::kJunior);
    ASSERT_EQ(contract->teamId, w.majorJuniorTeam->id);
    for (quint16 rating : AllRatings(*p)) {
      ASSERT_GE(rating, 1) << i;
      ASSERT_LE(rating, 20) << i;
    }
    ASSERT_EQ(p->team, w.majorJuniorTeam->id);
    ASSERT_NE(p->GetFirstName(), QString());
    ASSERT_EQ(p->statusYear, 2014);
  }
}

TEST_F(FictionalPlayers, JuniorAAndTeamlessPlayersEarn1000) {
  RandSeedValue(3);
  CPlayer* juniorA = world.AddPlayer(-1, -1);
  juniorA->GenerateFictionalPlayer(w.juniorATeam->id, 16);
  EXPECT_EQ(juniorA->GetContract(false, false)->GetSalary(0, CContract::kMajor), 1000);

  CPlayer* free = world.AddPlayer(-1, -1);
  // A marker set beforehand, so the check below can tell an untouched role from an assigned one.
  free->majorRole = 7;
  free->GenerateFictionalPlayer(kNoIndex, 14);
  const CContract* contract = free->GetContract(false, false);
  ASSERT_TRUE(contract);
  EXPECT_EQ(contract->teamId, kNoIndex);
  EXPECT_EQ(contract->GetSalary(0, CContract::kMajor), 1000);
  EXPECT_EQ(free->majorRole, 7);  // no roles without a team
  EXPECT_GT(free->ability, 0.0);
}

TEST_F(FictionalPlayers, InjuryPronenessFromTheMiddleDraws) {
  CPlayer* p = world.AddPlayer(-1, -1);
  {
    // A draw u fits the whole part of 100u plus 1: 0.045 gives 4 + 1 = 5. The lowest and highest
    // of the four numbers, 5 and 90, drop out and the middle two are added: 40 + 60 = 100. The
    // fifth draw picks the body area whose value becomes 110.
    ScopedRandScript script({0.045, 0.895, 0.395, 0.595, 0.0});  // 5, 90, 40, 60; body area 1
    RollInjuryProneness(*p);
  }
  EXPECT_EQ(p->injuryProneness, 100);
  EXPECT_EQ(p->injuryProneness2, 110);
  EXPECT_EQ(p->injuryProneness3, kDefaultInjuryProneness);
  {
    // The middle two are now 30 and 55, which gives 85, yet the area value is again 110, so it
    // does not follow from the total. Area 3 is kept in injuryProneness4, one number above the
    // area.
    ScopedRandScript script({0.095, 0.795, 0.295, 0.545, 0.6});  // 10, 80, 30, 55; body area 3
    RollInjuryProneness(*p);
  }
  EXPECT_EQ(p->injuryProneness, 85);
  EXPECT_EQ(p->injuryProneness4, 110);
}

TEST_F(FictionalPlayers, TryoutAgesByTheRules) {
  RandSeedValue(31);
  struct Case {
    const char* name;
    int minimumAge;
    int maximumAge;
    int prospectLimit;
    bool cutoff;
    bool prospect;
    // Inclusive bounds of the age by birth year. Equal bounds pin the age exactly; wider ones show
    // that no draw fell outside, not that both ends were reached.
    int lowest;
    int highest;
  };
  // In the second row no age is both at least 18 and under the prospect limit of 18; the minimum
  // wins and the player is 18. The cut-off lowers the top from 34 to 33. Without a prospect limit
  // the range runs from the minimum of 16 to 19, one below the maximum.
  const Case cases[] = {{"prospect under 21, maximum 20", 0, 20, 21, false, true, 20, 20},
                        {"prospect under 18, minimum 18", 18, 25, 18, false, true, 18, 18},
                        {"no limits with the cut-off", 0, 99, 0, true, false, 20, 33},
                        {"no limits", 0, 99, 0, false, false, 20, 34},
                        {"a prospect without a prospect limit", 16, 20, 0, false, true, 16, 19}};
  for (const Case& c : cases) {
    // The same rules object serves all the cases, so the four fields are written anew each time;
    // one left out would keep the value of the case before.
    w.proRules->minimumAge = c.minimumAge;
    w.proRules->maximumAge = c.maximumAge;
    w.proRules->prospectAgeLimit = static_cast<quint16>(c.prospectLimit);
    w.proRules->ageCutoffFlag = c.cutoff ? 1 : 0;
    for (int i = 0; i < 60; ++i) {
      CPlayer* p = world.AddPlayer(-1, -1);
      p->GenerateTryoutPlayer(kPositionRightDefence, w.proTeam->id, c.prospect);
      const int age = 2014 - p->GetBirthYear();
      ASSERT_GE(age, c.lowest) << c.name;
      ASSERT_LE(age, c.highest) << c.name;
    }
  }
}

TEST_F(FictionalPlayers, ATryoutPlayerIsCompleteWithoutAContract) {
  RandSeedValue(33);
  CPlayer* p = world.AddPlayer(-1, -1);
  // Planted values: the checks below show that the generator resets them, to 60 and kNoInjury, and
  // does not merely leave defaults alone.
  p->contentment = 10;
  p->injury = 3;
  p->GenerateTryoutPlayer(kPositionGoalie, w.proTeam->id, false);
  EXPECT_EQ(p->position, kPositionGoalie);
  EXPECT_EQ(p->GetPositionRating(kPositionGoalie), 20);
  EXPECT_TRUE(p->contracts.isEmpty());
  EXPECT_EQ(p->contentment, 60);
  EXPECT_EQ(p->injury, kNoInjury);
  EXPECT_EQ(p->franchiseTeamId, w.proTeam->id);
  EXPECT_NE(p->goalieLevel, 0);
  EXPECT_NE(p->goaliePotential, 0);
  for (quint16 rating : AllRatings(*p)) {
    ASSERT_GE(rating, 1);
    ASSERT_LE(rating, 20);
  }
  EXPECT_GE(p->height, 65);
  EXPECT_LE(p->height, 78);

  // The computer manager's entry: a tryout player for the team.
  CPlayer* q = world.AddPlayer(-1, -1);
  q->GenerateForPosition(kPositionCentre, w.proTeam);
  EXPECT_EQ(q->position, kPositionCentre);
  EXPECT_NE(q->archetype, kNoIndex);
}

class RegionalPlacement : public FictionalPlayers {
 protected:
  // A new 14-year-old born in Toronto (Ontario) with a junior contract of his own.
  CPlayer* Newcomer() {
    CPlayer* p = world.AddPlayer(-1, -1);
    p->nationality = static_cast<quint16>(w.geography.nations.canada->index);
    p->birthCity = w.geography.cities.toronto->id;
    p->SetBirthDate(2000, 3, 1);
    // The scripts in the placement tests are written against an estimate of 3, so a change here
    // means reworking their draws.
    p->ability = p->potential = 3.0;
    p->aging = 14;
    CContract* c = p->AppendContract();
    c->type = CContract::kJunior;
    // Placement rewrites the salary to 1000, so an amount of 3000 afterwards shows that he was not
    // placed.
    c->SetSalary(0, CContract::kMajor, 3000);
    return p;
  }
  // ASSERT_TRUE needs a function that returns void, and its failure leaves this helper alone: the
  // calling test carries on.
  void ExpectPlacedWith(const CPlayer& p, const CTeam* team) {
    EXPECT_EQ(p.team, team->id);
    EXPECT_EQ(p.franchiseTeamId, team->id);
    const CContract* c = p.GetContract(false, false);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->teamId, team->id);
    EXPECT_EQ(c->type, CContract::kJunior);
    EXPECT_EQ(c->GetSalary(0, CContract::kMajor), 1000);
  }
};

TEST_F(RegionalPlacement, ALocalTeamWhoseParentRatesHimHighEnough) {
  CPlayer* p = Newcomer();
  {
    // 2.5 / 15 lies in the middle of the third of fifteen equal steps, so the draw is 3 with no
    // risk of rounding at an edge. Being equal to the estimate is enough.
    ScopedRandScript script({0.9, 2.5 / 15});  // Ottawa first: its draw 3 against his estimate 3
    p->PlaceWithRegionalTeam();
  }
  ExpectPlacedWith(*p, w.under14Ottawa);
  EXPECT_EQ(p->birthCity, w.geography.cities.toronto->id);

  CPlayer* passed = Newcomer();
  {
    ScopedRandScript script({0.9, 3.5 / 15, 0.9});  // a draw of 4 passes him by; no second chance
    passed->PlaceWithRegionalTeam();
  }
  EXPECT_EQ(passed->team, kNoIndex);
  EXPECT_EQ(passed->GetContract(false, false)->GetSalary(0, CContract::kMajor), 3000);
}

TEST_F(RegionalPlacement, ARandomTeamGivesANewBirthplaceInItsState) {
  RandSeedValue(35);
  CPlayer* p = Newcomer();
  {
    ScopedRandScript script({0.2, 0.9});  // the second team of the league: Quebec City
    p->PlaceWithRegionalTeam();
  }
  ExpectPlacedWith(*p, w.under14Quebec);
  // The state is compared, not the city. Toronto lies in another state, so an unchanged birthplace
  // would fail here.
  EXPECT_EQ(GetCityByIndex(p->birthCity)->stateIndex, w.geography.cities.quebecCity->stateIndex);
}

TEST_F(RegionalPlacement, NothingWithoutAnUnder14League) {
  CPlayer* swede = Newcomer();
  // His birth city is still Toronto, so the nationality is what keeps him without a team. No draws
  // are scripted: the result has to hold whatever chance gives.
  swede->nationality = static_cast<quint16>(w.geography.nations.sweden->index);
  swede->PlaceWithRegionalTeam();
  EXPECT_EQ(swede->team, kNoIndex);
}

}  // namespace
