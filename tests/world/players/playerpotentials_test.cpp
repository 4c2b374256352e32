/*
 * Checks how generated players get their type, potentials, levels and mental ratings from
 * position, nation and chance. The order of calls matters: position and nationality come first,
 * then ChooseArchetype, then GeneratePotentials, with GenerateLevels working from the potentials.
 * Tests with many rounds fix the seed and check bounds, while tests of one exact result script the
 * draws.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playergen_world.h"
#include "support/random_control.h"
#include "world/lookups/worldlookups.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

class GeneratedPotentials : public ::testing::Test {
 protected:
  CPlayer* Skater(int position, const CNation* nation) {
    CPlayer* p = world.AddPlayer(-1, -1);
    p->SetPrimaryPosition(position);
    // The player stores the nation's index, and the tier weights are found through it.
    p->nationality = static_cast<quint16>(nation->index);
    return p;
  }
  QString TemplateName(const CPlayer& p) const { return GetTemplateByIndex(p.archetype)->name; }

  FixtureWorld world;
  PlayerGenWorld w = BuildPlayerGenWorld(world);
  const CNation* canada = w.geography.nations.canada;
  const CNation* sweden = w.geography.nations.sweden;
};

TEST_F(GeneratedPotentials, NoEnforcersFromQualityThree) {
  RandSeedValue(3);
  // Shows that enforcers do turn up when no quality is given (-1); without this the check for
  // quality 5 could pass simply because the type is not drawn at all.
  bool enforcerWithoutQuality = false;
  for (int position = kPositionLeftDefence; position <= kPositionRightWing; ++position)
    for (int i = 0; i < 2000; ++i) {
      CPlayer p;
      p.SetPrimaryPosition(position);
      p.nationality = static_cast<quint16>(canada->index);
      p.ChooseArchetype(5);
      ASSERT_FALSE(TemplateName(p).startsWith(QLatin1String("Enf"))) << position;
      p.ChooseArchetype(-1);
      enforcerWithoutQuality = enforcerWithoutQuality || TemplateName(p).startsWith(QLatin1String("Enf"));
    }
  EXPECT_TRUE(enforcerWithoutQuality);
}

TEST_F(GeneratedPotentials, EnforcersMostlyStayInNorthAmerica) {
  CPlayer* canadian = Skater(kPositionLeftDefence, canada);
  {
    // The same first draw of 0.471 lands on the enforcer in all three blocks. For the Swede a
    // second draw then decides whether he keeps that type or gets another.
    ScopedRandScript script({0.471});
    canadian->ChooseArchetype(-1);
  }
  EXPECT_EQ(TemplateName(*canadian), QStringLiteral("Enf Defenceman"));
  CPlayer* swede = Skater(kPositionLeftDefence, sweden);
  {
    ScopedRandScript script({0.471, 0.5});  // the nine in ten
    swede->ChooseArchetype(-1);
  }
  EXPECT_EQ(TemplateName(*swede), QStringLiteral("TecDef Defenceman"));
  {
    ScopedRandScript script({0.471, 0.05});  // the one in ten
    swede->ChooseArchetype(-1);
  }
  EXPECT_EQ(TemplateName(*swede), QStringLiteral("Enf Defenceman"));
}

TEST_F(GeneratedPotentials, PotentialsFollowTheNationsTiers) {
  RandSeedValue(5);
  CNation* lowest = w.geography.nations.finland;
  // All the weight lies on the first tier, so this nation should behave like the one with no
  // weights.
  SetTierWeights(lowest, {1});
  CNation* none = w.geography.nations.russia;  // no weights at all: tier 1
  for (int i = 0; i < 500; ++i) {
    for (CNation* nation : {lowest, none}) {
      CPlayer* p = Skater(kPositionCentre, nation);
      p->ChooseArchetype(-1);
      p->GeneratePotentials();
      ASSERT_LE(p->offensivePotential + p->defensivePotential, 165);
      ASSERT_EQ(p->goaliePotential, 0);
    }
    CPlayer* top = Skater(i % 2 ? kPositionGoalie : kPositionRightWing, canada);
    top->ChooseArchetype(-1);
    top->GeneratePotentials();
    for (int potential : {top->offensivePotential, top->defensivePotential, top->goaliePotential})
      ASSERT_LE(potential, 850);
  }
}

TEST_F(GeneratedPotentials, ADrawPastEveryTierIsTheTopTier) {
  CPlayer* goalie = Skater(kPositionGoalie, sweden);
  // The first draw of 1.0 lies beyond the summed weights and must still end in a valid tier; the
  // second, 0.0, adds nothing to the tier's lower end.
  ScopedRandScript script({1.0, 0.0});
  goalie->GeneratePotentials();
  EXPECT_EQ(goalie->goaliePotential, 765);  // tier 10: (10 - 1) x 85
}

TEST_F(GeneratedPotentials, NoNationNoPotentials) {
  CPlayer* p = world.AddPlayer(-1, -1);
  p->SetPrimaryPosition(kPositionCentre);
  // No nationality was set, so there are no tiers to draw from and both potentials remain 0.
  p->GeneratePotentials();
  EXPECT_EQ(p->offensivePotential + p->defensivePotential, 0);
}

TEST_F(GeneratedPotentials, LevelsLieBelowThePotentials) {
  RandSeedValue(9);
  CPlayer* p = Skater(kPositionCentre, canada);
  for (int i = 0; i < 500; ++i) {
    p->offensivePotential = 500;
    p->defensivePotential = 720;
    p->GenerateLevels();
    // The bounds are shares of the potential: 0.5 and 0.8 of 500 are 250 and 400. Above 700 they
    // drop to 0.4 and 0.7, so 720 gives 288 and 504.
    ASSERT_GE(p->offensiveLevel, 250);
    ASSERT_LE(p->offensiveLevel, 400);
    ASSERT_GE(p->defensiveLevel, 288);  // 0.4 above 700
    ASSERT_LE(p->defensiveLevel, 504);
    ASSERT_EQ(p->goalieLevel, 0);
  }
}

TEST_F(GeneratedPotentials, ARequestedEnforcerHasAHeldDownTotal) {
  CPlayer* p = Skater(kPositionCentre, canada);
  p->archetype = FindTemplateIndexByName(QStringLiteral("Enf Centre"));
  ScopedRandScript script({0.495, 0.5});  // junior total 90 x 15 + 50 = 1400
  p->GenerateRequestedPotentials(w.majorJunior, 5, false);
  // The drawn total of 1400 is cut to 1100 because of the enforcer type set above.
  EXPECT_EQ(p->offensivePotential + p->defensivePotential, 1100);
}

TEST_F(GeneratedPotentials, MentalRatingsScaledToThePotential) {
  CPlayer* p = Skater(kPositionCentre, canada);
  p->offensivePotential = 500;
  p->defensivePotential = 700;
  p->mentalLevel = 400;  // x = 1.5
  p->aggression = 10;
  p->professionalism = 15;
  p->determination = 1;
  p->temperament = 0;
  p->ScaleMentalToPotential();
  // Ratings are multiplied by 1.5 and kept from 1 to 20: 10 becomes 15, 15 would be 22 and stops
  // at 20, 1 becomes 1 after truncation, and 0 is raised to 1.
  EXPECT_EQ((QList<quint16>{p->aggression, p->professionalism, p->determination, p->temperament}),
            (QList<quint16>{15, 20, 1, 1}));
  // With no mental level there is nothing to divide by, and the rating falls to the minimum.
  p->mentalLevel = 0;
  p->ScaleMentalToPotential();
  EXPECT_EQ(p->aggression, 1);
}

TEST_F(GeneratedPotentials, ShuffledPointsMoveBetweenRatings) {
  RandSeedValue(13);
  CPlayer* p = Skater(kPositionLeftWing, canada);
  // Equal ratings make a shift easy to see: a value other than 10 means that points have moved.
  SetAllRatings(*p, 10);
  const auto sum = [p]() {
    return p->SumOffensiveRatings() + p->SumDefensiveRatings() + p->SumPhysicalRatings() + p->SumMentalRatings();
  };
  const int before = sum();
  bool moved = false;
  for (int i = 0; i < 50; ++i) {
    p->ShuffleRatings();
    moved = moved || p->speed != 10 || p->passing != 10 || p->checking != 10;
  }
  // Shuffling may only move points, so the total over all four groups must be the same after 50
  // rounds.
  EXPECT_EQ(sum(), before);
  EXPECT_TRUE(moved);
}

TEST_F(GeneratedPotentials, PersonalityStaysOnTheScale) {
  RandSeedValue(17);
  CPlayer* p = Skater(kPositionCentre, canada);
  for (int i = 0; i < 300; ++i) {
    p->RandomizePersonality();
    // The adjustment works on the values just drawn, so the range is checked after both steps.
    p->AdjustRequestedPersonality();
    for (quint16 v : {p->adaptability, p->aging, p->bigGames, p->ambition, p->consistency, p->greed, p->loyalty,
                      p->sportsmanship, p->passShootTendency}) {
      ASSERT_GE(v, 1);
      ASSERT_LE(v, 20);
    }
  }
}

}  // namespace
