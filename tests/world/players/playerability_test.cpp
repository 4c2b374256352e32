/*
 * Checks the numbers a player's rating code produces, from group composites and star abilities to
 * overall ratings, roles, scouting error, rookie status and a team's estimates. Rating groups are
 * lists of member pointers, so one helper can fill a whole group to a chosen sum and a second can
 * turn wanted composites into such sums. The fixture makes players of a given position and age; a
 * test then sets a few fields, runs a calculation and compares the returned or stored value with
 * one worked out by hand. Many tests go on changing the same player, so later expectations depend
 * on the earlier steps and their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertemplate.h"
#include "world/players/scoutingreport.h"
#include "world/records/geography.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

using Rating = quint16 CPlayer::*;
// A skater group holds seven ratings on a scale of 20, so its composite is sum / 140 x 1000.
// Adding or dropping a member here would break the factor 7 in SetComposites and the divisor 140
// used below.
const std::initializer_list<Rating> kOffence = {
    &CPlayer::screening,        &CPlayer::gettingOpen,   &CPlayer::passing,      &CPlayer::puckHandling,
    &CPlayer::shootingAccuracy, &CPlayer::shootingRange, &CPlayer::offensiveRead};
const std::initializer_list<Rating> kDefence = {&CPlayer::checking,     &CPlayer::faceoffs,     &CPlayer::hitting,
                                                &CPlayer::positioning,  &CPlayer::shotBlocking, &CPlayer::stickchecking,
                                                &CPlayer::defensiveRead};
// Fighting belongs to this group and aggression to the mental one, so setting both composites to
// 1000 also makes a player a full fighter.
const std::initializer_list<Rating> kPhysical = {&CPlayer::acceleration, &CPlayer::agility, &CPlayer::balance,
                                                 &CPlayer::speed,        &CPlayer::stamina, &CPlayer::strength,
                                                 &CPlayer::fighting};
const std::initializer_list<Rating> kSkaterMental = {
    &CPlayer::aggression,      &CPlayer::determination, &CPlayer::teamplayer, &CPlayer::leadership,
    &CPlayer::professionalism, &CPlayer::bravery,       &CPlayer::temperament};
// Eleven ratings, so the divisor of this composite is 220 and a sum of 110 gives 500.
const std::initializer_list<Rating> kGoaltending = {&CPlayer::goaliePositioning,
                                                    &CPlayer::goaliePassing,
                                                    &CPlayer::pokecheck,
                                                    &CPlayer::blocker,
                                                    &CPlayer::glove,
                                                    &CPlayer::rebound,
                                                    &CPlayer::recovery,
                                                    &CPlayer::goaliePuckhandling,
                                                    &CPlayer::lowShots,
                                                    &CPlayer::goalieSkating,
                                                    &CPlayer::reflexes};
// Shares its first five ratings with kSkaterMental. Filling both groups on one player leaves the
// shared five as the later call set them.
const std::initializer_list<Rating> kGoalieMental = {
    &CPlayer::aggression,      &CPlayer::determination, &CPlayer::teamplayer,     &CPlayer::leadership,
    &CPlayer::professionalism, &CPlayer::goalieStamina, &CPlayer::mentalToughness};

// Spreads `sum` over the ratings, the first ones one higher.
void SetSum(CPlayer& p, std::initializer_list<Rating> ratings, int sum) {
  const int n = static_cast<int>(ratings.size());
  int i = 0;
  // The remainder goes to the first ratings so that the sum is exact: 73 over seven ratings gives
  // 10 each with 3 left over, hence 11, 11, 11, 10, 10, 10, 10.
  for (Rating r : ratings) p.*r = static_cast<quint16>(sum / n + (i++ < sum % n ? 1 : 0));
}

// Skater composites that are multiples of 50 (a sum of 7 k is exactly 50 k).
void SetComposites(CPlayer& p, int defensive, int offensive, int physical, int mental) {
  // The product must divide by 50 without a remainder, or the composite comes out lower than
  // asked. 650 gives a sum of 91, seven ratings of 13; 975 would give 136 instead of 136.5.
  SetSum(p, kDefence, defensive * 7 / 50);
  SetSum(p, kOffence, offensive * 7 / 50);
  SetSum(p, kPhysical, physical * 7 / 50);
  SetSum(p, kSkaterMental, mental * 7 / 50);
}

// Shared ground of the tests below. googletest builds a new fixture object for each test, so
// players, leagues and templates are added anew in each one.
class PlayerAbilityTest : public ::testing::Test {
 protected:
  // A player born so that he is `age` on the world date, 2014-08-15.
  CPlayer* Add(int position, int age = 30) {
    CPlayer* p = world.AddPlayer();
    p->position = position;
    // Born on 1 January, he has had his birthday by the world date in August, so the difference of
    // the years is his exact age.
    p->birthDate = QDate(2014 - age, 1, 1);
    return p;
  }
  // With both flags false the result goes to the ability field; the first flag sends it to
  // potential and the second to sortScore.
  double Ability(CPlayer* p) {
    p->CalcAbility(false, false);
    return p->ability;
  }

  FixtureWorld world;
};

TEST_F(PlayerAbilityTest, CompositesRoundAndTheMentalSetFollowsThePosition) {
  CPlayer* p = Add(kPositionLeftWing);
  EXPECT_EQ(p->GetOffensiveRating(false), 0);
  EXPECT_EQ(p->GetOffensiveRating(true), 0) << "an empty group stays 0 with the potential flag";
  SetSum(*p, kOffence, 73);  // 521.43
  SetSum(*p, kDefence, 74);  // 528.57
  EXPECT_EQ(p->GetOffensiveRating(false), 521);
  EXPECT_EQ(p->GetDefensiveRating(false), 529);
  SetSum(*p, kGoaltending, 110);
  EXPECT_EQ(p->GetGoalieRating(), 500);

  SetSum(*p, kSkaterMental, 70);
  // Set while he is still a winger: the mental composite stays 70 / 140 = 500, which shows that a
  // skater's group leaves these two out.
  p->goalieStamina = p->mentalToughness = 20;
  EXPECT_EQ(p->GetMentalRating(false), 500);
  p->position = kPositionGoalie;              // bravery and temperament give way to stamina and toughness
  EXPECT_EQ(p->GetMentalRating(false), 643);  // 5 x 10 + 20 + 20 = 90
}

// Every group sum, on the scale and well past it, rounds half up and stops at 1000.
TEST_F(PlayerAbilityTest, CompositesOfEverySumFollowTheRoundedShare) {
  // The two groups have no rating in common, so one player can carry both sums at once. The loop
  // runs to 400 to pass both full sums, 140 and 220, and reach the cap.
  CPlayer* p = Add(kPositionLeftWing);
  const auto expected = [](int sum, double divisor) {
    return static_cast<int>(std::min(1000.0, std::floor(sum / divisor * 1000.0 + 0.5)));
  };
  for (int sum = 0; sum <= 400; ++sum) {
    SCOPED_TRACE(sum);
    SetSum(*p, kOffence, sum);
    SetSum(*p, kGoaltending, sum);
    EXPECT_EQ(p->GetOffensiveRating(false), expected(sum, 140.0));
    EXPECT_EQ(p->GetGoalieRating(), expected(sum, 220.0));
  }
}

TEST_F(PlayerAbilityTest, OffensivePotentialMultiplierByAge) {
  // Seven ratings of 4 (composite 200) toward a potential of 320: 1.00 x 320 scales each to
  // 6.4 (6), 1.02 x 320 = 326 to 6.52 (7).
  const struct {
    // The scaled ratings are rounded to whole numbers before the composite is taken, so a 2 %
    // difference shows as a full step: seven 7s make 49 / 140 = 350, seven 6s make 42 / 140 = 300.
    int age;
    quint16 composite;
  } cases[] = {{16, 350}, {17, 300}, {18, 300}, {30, 300}};
  for (const auto& c : cases) {
    CPlayer* p = Add(kPositionCentre, c.age);
    SetSum(*p, kOffence, 28);
    p->offensivePotential = 320;
    EXPECT_EQ(p->GetOffensiveRating(true), c.composite) << "age " << c.age;
  }
  CPlayer* p = Add(kPositionCentre, 30);
  SetSum(*p, kOffence, 28);
  p->offensivePotential = 100;  // below what he has: he keeps it
  EXPECT_EQ(p->GetOffensiveRating(true), 200);
}

TEST_F(PlayerAbilityTest, PotentialScalingCapsRatingsAndSparesAggressionAndTemperament) {
  CPlayer* p = Add(kPositionLeftWing, 30);
  SetSum(*p, kSkaterMental, 70);  // all 10: composite 500
  p->offensivePotential = 1000;   // factor (0 + 1000) / 500 = 2
  // Five ratings double to 20; aggression and temperament stay 10: 120 / 140.
  EXPECT_EQ(p->GetMentalRating(true), 857);
  SetSum(*p, kPhysical, 70);
  // Past 25 the factor shrinks: (-5 / 12 x 500 + 1000) / 500 takes each 10 to 15.83 (16).
  EXPECT_EQ(p->GetPhysicalRating(true), 800);
  // The age term is now -30 / 12 x 500 = -1250, so the factor is (-1250 + 1000) / 500 = -0.5. The
  // ratings are unsigned, so a negative product has to stop at 0 rather than wrap round to a huge
  // value.
  p->birthDate = QDate(1959, 1, 1);  // 55: a negative factor takes every rating to 0
  EXPECT_EQ(p->GetPhysicalRating(true), 0);
}

TEST_F(PlayerAbilityTest, DefencemanLowScoreBandsJoinWithoutAStep) {
  // Each threshold gives the value the band below reaches there; 5 points either side show
  // the slopes of the two bands.
  const struct {
    // Above 305 a star takes 100 points, above 405 it takes 75, above 555 it takes 50 and above
    // 605 it takes 100 again. For example 600 gives 5 + 45 / 50 = 5.9, and 750 would give 7.45
    // without the stop at 6.99.
    int d, o, p, m;  // composites
    double low;      // 0.5 D + 0.2 O + 0.2 P + 0.1 M
    double stars;
  } cases[] = {
      {0, 600, 600, 600, 300, 300.0 / 305 + 1},
      {0, 600, 600, 650, 305, 2.0},
      {0, 600, 600, 700, 310, 2.05},
      {0, 850, 850, 600, 400, 2.95},
      {0, 850, 850, 650, 405, 3.0},
      {0, 850, 850, 700, 410, 3.0 + 5.0 / 75},
      {150, 900, 900, 600, 495, 4.2},
      {150, 900, 900, 650, 500, 4.0 + 20.0 / 75},  // 4.2667: the band counts from 480
      {150, 900, 900, 700, 505, 4.0 + 25.0 / 75},
      {300, 850, 850, 600, 550, 4.0 + 70.0 / 75},
      {350, 800, 800, 600, 555, 5.0},
      {350, 800, 800, 650, 560, 5.1},
      {500, 700, 700, 700, 600, 5.9},
      {500, 750, 750, 550, 605, 6.0},
      {500, 750, 750, 600, 610, 6.05},
      {1000, 500, 500, 500, 750, 6.99},  // the low score stops short of 7
      {0, 0, 0, 0, 0, 1.0},
  };
  for (const auto& c : cases) {
    CPlayer* p = Add(kPositionRightDefence);
    SetComposites(*p, c.d, c.o, c.p, c.m);
    // The bands divide by numbers such as 305 and 75, so the results are not exact in binary and
    // are compared with a small tolerance.
    EXPECT_NEAR(Ability(p), c.stars, 1e-9) << "L = " << c.low;
  }
}

TEST_F(PlayerAbilityTest, HighScoreStartsAt675AndGoaliesStartAtZero) {
  const struct {
    int position;
    // The two wingers differ by 50 in the mental composite alone. That moves H by 2.5 points, just
    // under 675, and the result falls from 7.0 to 4.2 because the low score takes over.
    int d, o, p, m;
    double stars;
  } cases[] = {
      {kPositionLeftDefence, 0, 950, 1000, 950, 7.0 + 20.0 / 65},  // H = 675: 7.31
      {kPositionLeftWing, 0, 800, 950, 900, 7.0},                  // H = 675
      {kPositionLeftWing, 0, 800, 950, 850, 4.2},                  // H = 672.5: the low score, 515
      {kPositionCentre, 0, 0, 0, 0, 1.0},                          // L = 0
  };
  for (const auto& c : cases) {
    CPlayer* p = Add(c.position);
    SetComposites(*p, c.d, c.o, c.p, c.m);
    EXPECT_NEAR(Ability(p), c.stars, 1e-9) << c.position << " " << c.o;
  }
  CPlayer* goalie = Add(kPositionGoalie);
  // With every rating at 0 a goalie gets 0 stars, where the centre above, equally empty, still
  // gets 1.
  EXPECT_EQ(Ability(goalie), 0.0);
  SetSum(*goalie, kGoaltending, 110);         // 500
  SetSum(*goalie, kGoalieMental, 70);         // 500
  EXPECT_NEAR(Ability(goalie), 3.375, 1e-9);  // (500 - 470) / 80 + 3
}

TEST_F(PlayerAbilityTest, FighterBonus) {
  const struct {
    // Defensive and offensive composites; physical and mental are fixed at 1000 in the loop. The
    // bonus is 2 x 0.15 x 6 = 1.8, so 5.0 becomes 6.8, while 6.5 would reach 8.3 and is held at 7.
    int d, o;
    double stars;
  } cases[] = {
      {200, 650, 6.8},  // a 5.0 forward gains 2 x 0.15 x 6
      {750, 250, 7.0},  // a 6.5 forward would gain as much; the bonus stops at 7
  };
  for (const auto& c : cases) {
    CPlayer* p = Add(kPositionRightWing);
    SetComposites(*p, c.d, c.o, 1000, 1000);  // aggression and fighting 20
    EXPECT_NEAR(Ability(p), c.stars, 1e-9) << c.d;
  }
}

TEST_F(PlayerAbilityTest, PotentialAndSortScoreAreStoredApart) {
  CPlayer* goalie = Add(kPositionGoalie, 20);
  // The age limit for counting as young moves with this field: 10 puts it at 25 and 5 at 20, and a
  // player who has reached the limit is no longer young.
  goalie->aging = 10;  // 20 < 25: still young, rated on his potential
  goalie->goaliePotential = 800;
  SetSum(*goalie, kGoaltending, 44);  // 200
  goalie->CalcAbility(true, false);
  // His potential of 800 enters as 816, a factor of 1.02, and his mental group is empty, so the
  // score is 0.8 x 816 = 652.8 and the result 32.8 / 50 + 5 = 5.656.
  EXPECT_NEAR(goalie->potential, (0.8 * 816 - 620) / 50 + 5, 1e-9);
  // The ability field still holds its starting value, as this call stored its result in potential.
  EXPECT_EQ(goalie->ability, 0.0);
  goalie->aging = 5;  // no longer young: his goaltending as it is
  goalie->CalcAbility(true, false);
  EXPECT_NEAR(goalie->potential, (0.8 * 200) / 380 + 1, 1e-9);

  goalie->scoutingError = 10;
  // A marker value no calculation here yields, so the last check can tell that the sort pass left
  // the field alone.
  goalie->ability = 2.0;
  goalie->CalcAbility(false, true);
  // The scouting error enters the sort score at a tenth of a percent per point: 10 points make the
  // factor 1.01, where the team estimates further down count a full percent per point.
  EXPECT_NEAR(goalie->sortScore, 1.01 * ((0.8 * 200) / 380 + 1), 1e-9);
  EXPECT_EQ(goalie->ability, 2.0);
}

TEST_F(PlayerAbilityTest, OverallRatingWithAndWithoutTemplate) {
  CPlayer* p = Add(kPositionLeftWing);
  SetComposites(*p, 500, 1000, 500, 500);  // group values 7.1 x 70 = 497 and 7.1 x 140 = 994
  p->offensivePotential = 900;
  p->defensivePotential = 600;
  // positionRatings keeps two values per position, with the rating itself in the even slot, hence
  // the index 2 x position.
  p->positionRatings[2 * kPositionLeftWing] = 18;
  p->CalcOverallRating(true);
  // The weighted sum is cut to a whole number, not rounded like the composites. 733.07 does not
  // show it, but the template case below does: 498.95 is stored as 498.
  EXPECT_EQ(p->overallRating, 733);     // (0.7 x 497 x 3 + 1.9 x 994) / 4
  EXPECT_EQ(p->overallPotential, 706);  // (0.7 x 497 x 2 + 1.9 x 900 + 0.7 x 600) / 4
  // His position field still says left wing. The weights follow the highest position rating, and
  // 19 beats 18, so defence now carries 1.9 and offence 0.7: (0.7 x 497 x 2 + 1.9 x 497 + 0.7 x
  // 994) / 4 = 583.98, cut to 583.
  p->positionRatings[2 * kPositionLeftDefence] = 19;
  p->CalcOverallRating(false);
  EXPECT_EQ(p->overallRating, 583) << "a defenceman's weights";
  EXPECT_EQ(p->overallPotential, 706) << "untouched without the flag";

  // A template that weights only screening makes his offence count as his screening.
  CPlayerTemplate* archetype = world.AddPlayerTemplate(QStringLiteral("TecOffGoa Winger"));
  archetype->screening = 20;
  // The archetype is an index into the template list, so 0 is the template just added.
  p->archetype = 0;
  // Takes the defence rating away again so that the forward weights return for the template case.
  p->positionRatings[2 * kPositionLeftDefence] = 0;
  // Lowers one offensive rating from 20 to 10, which brings the offence sum to 130. That is the
  // 130 in the potential below: what the template sees is set against the plain group value 7.1 x
  // 130 = 923.
  p->screening = 10;
  p->CalcOverallRating(true);
  // Offence 10 x 50; the mental group by the template's professionalism (10): 10 x 50; the
  // other groups have no weights and stay plain.
  EXPECT_EQ(p->overallRating, 498);  // (0.7 x 497 + 0.7 x 500 + 1.9 x 500 + 0.7 x 497) / 4
  // Zo = 500 / (7.1 x 130) x 900 = 487.5: (0.7 x 497 + 0.7 x 500 + 1.9 x 487.5 + 0.7 x 600) / 4.
  EXPECT_EQ(p->overallPotential, 511);

  CPlayer* goalie = Add(kPositionGoalie);
  SetSum(*goalie, kGoaltending, 110);  // 4.5 x 110 = 495
  SetSum(*goalie, kGoalieMental, 70);  // 497
  goalie->goaliePotential = 800;
  goalie->CalcOverallRating(true);
  EXPECT_EQ(goalie->overallRating, 495);     // (0.75 x 497 + 1.25 x 495) / 2
  EXPECT_EQ(goalie->overallPotential, 686);  // (800 x 1.25 + 0.75 x 497) / 2
}

// Ratings far above their scale (a damaged file) keep every composite on 0..1000.
TEST_F(PlayerAbilityTest, CompositesOfRatingsFarAboveTheScaleStopAt1000) {
  const std::initializer_list<Rating> kGroups[] = {kOffence,      kDefence,     kPhysical,
                                                   kSkaterMental, kGoaltending, kGoalieMental};
  for (int position : {kPositionCentre, kPositionLeftDefence, kPositionGoalie}) {
    SCOPED_TRACE(position);
    CPlayer* aggressive = Add(position);
    for (const auto& group : kGroups) SetSum(*aggressive, group, 70);
    // One wild rating is enough to push the sum past the full 140, so the cap must apply to the
    // composite and not just to the usual sums.
    aggressive->aggression = 10000;
    EXPECT_EQ(aggressive->GetMentalRating(false), 1000);
    aggressive->CalcOverallRating(true);
    EXPECT_LE(aggressive->overallRating, 1000);

    CPlayer* full = Add(position);
    // 65535 is the largest value a quint16 rating can hold, so this is the extreme case for the
    // sums.
    for (const auto& group : kGroups)
      for (Rating r : group) full->*r = 65535;
    full->offensivePotential = full->defensivePotential = full->goaliePotential = 1000;
    for (bool potential : {false, true}) {
      EXPECT_EQ(full->GetOffensiveRating(potential), 1000) << potential;
      EXPECT_EQ(full->GetDefensiveRating(potential), 1000) << potential;
      EXPECT_EQ(full->GetPhysicalRating(potential), 1000) << potential;
      EXPECT_EQ(full->GetMentalRating(potential), 1000) << potential;
    }
    EXPECT_EQ(full->GetGoalieRating(), 1000);
    full->CalcOverallRating(true);
    // The skater weights 3 x 0.7 + 1.9 add up to the divisor 4, and the goalie weights 0.75 + 1.25
    // to the divisor 2, so full composites give exactly 1000.
    EXPECT_EQ(full->overallRating, 1000);
    EXPECT_EQ(full->overallPotential, 1000);
  }
}

TEST_F(PlayerAbilityTest, RatingsAboveTheScaleAreBroughtDownToIt) {
  CPlayer* p = Add(kPositionCentre);
  p->aggression = 10000;
  p->reflexes = 65535;
  p->greed = 100;
  // Exactly at the limit, so it must come through unchanged. The limit is 99, not the 20 that the
  // composites treat as full.
  p->speed = 99;
  p->passing = 23;  // development may pass 20
  p->ClampRatingsToScale();
  EXPECT_EQ(p->aggression, 99);
  EXPECT_EQ(p->reflexes, 99);
  EXPECT_EQ(p->greed, 99);
  EXPECT_EQ(p->speed, 99);
  EXPECT_EQ(p->passing, 23);
}

TEST_F(PlayerAbilityTest, MajorRoleFromTemplateAndLeagueLevels) {
  CLeague* reference = world.AddLeague(QStringLiteral("Reference"));
  // A level is the stored average divided by 50. Strength and aggression in the cases are judged
  // against these levels, so changing them would shift the roles expected below.
  reference->ratingLevels[1] = 500;  // mental average: level 10
  reference->ratingLevels[5] = 500;  // physical average: level 10
  const struct {
    // Rows with the same template name and position sit one point either side of a limit: a
    // PhyOffGoa centre changes role between strength 13 and 14, a PhyTwo winger between aggression
    // 13 and 14. Name, template class and ratings all take part in the choice.
    int position;
    const char* name;
    quint16 kind;
    quint16 strength, aggression;
    quint16 role;
  } cases[] = {
      {kPositionLeftDefence, "Enf Defenceman", 3, 10, 10, 8},
      {kPositionLeftDefence, "PhyOff Defenceman", 0, 10, 10, 5},
      {kPositionRightDefence, "TecTwo Defenceman", 2, 10, 10, 12},  // "Defenceman" holds "Def"
      {kPositionRightDefence, "Blueliner", 2, 10, 10, 9},
      {kPositionCentre, "Enf Centre", 3, 20, 20, 8},
      {kPositionCentre, "PhyOffGoa Centre", 0, 14, 10, 4},
      {kPositionCentre, "PhyOffGoa Centre", 0, 13, 10, 3},
      {kPositionLeftWing, "Playmaker Winger", 1, 10, 10, 2},
      {kPositionLeftWing, "PhyOffBal Winger", 0, 13, 15, 7},
      {kPositionLeftWing, "PhyOffBal Winger", 0, 13, 14, 1},
      {kPositionLeftWing, "TecOffPla Winger", 0, 10, 10, 1},  // "Pla" is not "Play"
      {kPositionRightWing, "PhyTwo Winger", 2, 10, 14, 7},
      {kPositionRightWing, "PhyTwo Winger", 2, 10, 13, 6},
      {kPositionRightWing, "PhyDef Winger", 1, 10, 14, 11},
      {kPositionRightWing, "TecDef Winger", 1, 10, 14, 10},
      {kPositionRightWing, "TecChe Winger", 1, 10, 14, 6},
  };
  for (const auto& c : cases) {
    CPlayerTemplate* archetype = world.AddPlayerTemplate(QString::fromLatin1(c.name));
    archetype->templateClass = c.kind;
    CPlayer* p = Add(c.position, 25);
    // The template added in this round is the last in the list, and the player refers to it by
    // that index.
    p->archetype = g_TemplateList.size() - 1;
    p->strength = c.strength;
    p->aggression = c.aggression;
    EXPECT_EQ(p->DeterminePlayerType(), c.role) << c.name << " " << c.strength << " " << c.aggression;
    // The role is stored as well as returned, so both are checked.
    EXPECT_EQ(p->majorRole, c.role);
  }

  CPlayer* unset = Add(kPositionNone);
  // Without a position no role can be worked out, and the one he already has is kept.
  unset->majorRole = 3;
  EXPECT_EQ(unset->DeterminePlayerType(), 3);

  // Goalies: the better one of a franchise team starts.
  CTeam* team = world.AddTeam(reference->id);
  CPlayer* starter = Add(kPositionGoalie);
  CPlayer* backup = Add(kPositionGoalie);
  CPlayer* skater = Add(kPositionCentre);
  starter->ability = 6.0;
  backup->ability = 4.0;
  skater->ability = 9.0;  // skaters do not count
  for (CPlayer* p : {starter, backup, skater}) {
    // Both sides of the link are set by hand: the player needs his team's id to find the team, and
    // the team needs him on its franchise roster to compare its goalies.
    p->franchiseTeamId = team->id;
    team->franchiseRoster << p;
  }
  EXPECT_EQ(starter->DeterminePlayerType(), 13);
  EXPECT_EQ(backup->DeterminePlayerType(), 14);
  EXPECT_EQ(team->CountBetterPlayers(skater, true), 0);
  CPlayer* freeGoalie = Add(kPositionGoalie);
  // With no franchise team there is nobody to rank him against, so he gets role 0.
  EXPECT_EQ(freeGoalie->DeterminePlayerType(), 0);

  // A junior takes his franchise team's league; without one there is no reference.
  CPlayer* junior = Add(kPositionCentre, 17);
  // Unlike the player without a position, a junior with no reference league does not keep his
  // earlier role: 0 comes back, not 4.
  junior->majorRole = 4;
  EXPECT_EQ(junior->DeterminePlayerType(), 0);
}

TEST_F(PlayerAbilityTest, PositionTexts) {
  const struct {
    int position;
    const char* abbreviation;
    const char* merged;
    const char* name;
  } cases[] = {
      {kPositionGoalie, "G", "G", "Goalie"},
      {kPositionLeftDefence, "LD", "D", "Defenceman"},
      {kPositionRightDefence, "RD", "D", "Defenceman"},
      {kPositionLeftWing, "LW", "LW", "Left Wing"},
      {kPositionCentre, "C", "C", "Centre"},
      {kPositionRightWing, "RW", "RW", "Right Wing"},
      {kPositionNone, "", "", ""},
  };
  CPlayer p;
  for (const auto& c : cases) {
    p.position = c.position;
    EXPECT_EQ(p.GetPositionAbbreviation(false), QString::fromLatin1(c.abbreviation));
    EXPECT_EQ(p.GetPositionAbbreviation(true), QString::fromLatin1(c.merged));
    EXPECT_EQ(p.GetPositionName(), QString::fromLatin1(c.name));
  }
  // The loop leaves the position at kPositionNone, so these two lines check a player without one:
  // he counts as a skater but not as a forward.
  EXPECT_TRUE(p.IsSkater());
  EXPECT_FALSE(p.IsForward());

  p.position = kPositionRightWing;
  // His position is right wing, yet the word is chosen by the best rating: centre at 16 against 0
  // for the wings.
  p.positionRatings[2 * kPositionCentre] = 16;
  EXPECT_EQ(p.GetPositionGroupWord(), QStringLiteral("center")) << "by his best position";
  // Left wing comes before centre in the table, so at 16 each the wing wins.
  p.positionRatings[2 * kPositionLeftWing] = 16;
  EXPECT_EQ(p.GetPositionGroupWord(), QStringLiteral("winger")) << "the first of equals";
  // The forward ratings of 16 are still in place, so for a defenceman, and for the goalie below,
  // the position decides and not the best rating.
  p.position = kPositionLeftDefence;
  EXPECT_EQ(p.GetPositionGroupWord(), QStringLiteral("defenceman"));
  p.position = kPositionGoalie;
  EXPECT_EQ(p.GetPositionGroupWord(), QStringLiteral("goalie"));
}

TEST_F(PlayerAbilityTest, PlayablePositions) {
  const struct {
    // A position is playable from 15 up, and the text lists them from the highest rating down. A
    // playable goalie rating hides the rest, as the last row shows with 20 everywhere else.
    quint16 g, ld, rd, lw, c, rw;
    const char* text;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, ""},
      {14, 14, 14, 14, 14, 14, ""},
      {0, 15, 0, 18, 16, 18, "LW/RW/C/LD"},  // equal ratings keep their row order
      {15, 20, 20, 20, 20, 20, "G"},
  };
  CPlayer p;
  for (const auto& c : cases) {
    const quint16 rows[] = {c.g, c.ld, c.rd, c.lw, c.c, c.rw};
    // The rows follow the order of the position constants: goalie, the two defence sides, left
    // wing, centre, right wing. The odd slots are left as they are.
    for (int row = 0; row < kPositionCount; ++row) p.positionRatings[2 * row] = rows[row];
    EXPECT_EQ(p.GetPlayablePositionsText(), QString::fromLatin1(c.text));
  }
}

TEST_F(PlayerAbilityTest, ScoutingErrorShrinksWithAgeAndIsCappedOutsideTheMainContinents) {
  world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 1, world.AddContinent(QStringLiteral("Europe"))->id);
  world.AddNation(QStringLiteral("Japan"), QStringLiteral("JPN"), 1, world.AddContinent(QStringLiteral("Asia"))->id);
  // Nationality is an index into the nation list, so these numbers must match the order of the two
  // AddNation calls.
  constexpr quint16 kSweden = 0, kJapan = 1;
  const struct {
    // Each draw u becomes u x 41 - 20, and the first is cut to a whole number before the second is
    // added. So 0.5 and 22.5 / 41 give 0 + 2.5, an error of 2, and 0.1 twice gives -15 - 15.9, cut
    // to -30.
    double u1, u2;
    int age;
    quint16 nation;
    qint32 error;
  } cases[] = {
      {0.9, 0.9, 15, kSweden, 32},       // 16 + 16.9
      {0.9, 0.9, 16, kSweden, 31},       // one year of 1
      {0.9, 0.9, 20, kSweden, 26},       // 1, 1, 1, 1, 2
      {0.9, 0.9, 30, kSweden, 6},        // past 0 at 26, back up by 7 at 27, no steps above
      {0.5, 22.5 / 41, 18, kSweden, 0},  // 2 -> 1 -> 0: the walk stops
      {0.1, 0.1, 15, kJapan, -30},       // only errors above 10 are capped
      {0.9, 0.9, 15, kJapan, 10},       {0.9, 0.9, 15, kNoNation, 32},  // no nation: no cap
      {1.0, 1.0, 15, kSweden, 40},                                      // 21 + 21 kept to the range
  };
  for (const auto& c : cases) {
    CPlayer* p = Add(kPositionCentre, c.age);
    p->nationality = c.nation;
    // Queued right before the roll, after the player is made, so that the two draws go to the roll
    // itself.
    ForceNextRandUnits({c.u1, c.u2});
    p->RollScoutingError();
    EXPECT_EQ(p->scoutingError, c.error) << c.u1 << " " << c.age << " " << c.nation;
  }
}

TEST_F(PlayerAbilityTest, RookieByRegularSeasonLines) {
  CLeague* pro = world.AddLeague(QStringLiteral("Pro"));
  CLeague* other = world.AddLeague(QStringLiteral("Other"));
  const int now = world.Sim().Season;
  struct Line {
    int league, kind, season;
    quint16 games;
  };
  // At 22, one earlier season of up to 26 games keeps a player a rookie and 27 ends it. Over two
  // earlier seasons 6 and 6 games pass but 6 and 7 do not, and three seasons with a game in each
  // end it even at one game apiece.
  const struct {
    int age;
    std::vector<Line> lines;
    bool rookie;
  } cases[] = {
      {22, {}, true},
      {22, {{pro->id, kStatRegularSeason, now - 1, 26}}, true},
      {22, {{pro->id, kStatRegularSeason, now - 1, 27}}, false},
      {22, {{pro->id, kStatRegularSeason, now - 2, 6}, {pro->id, kStatRegularSeason, now - 1, 6}}, true},
      {22, {{pro->id, kStatRegularSeason, now - 2, 6}, {pro->id, kStatRegularSeason, now - 1, 7}}, false},
      {22,
       {{pro->id, kStatRegularSeason, now - 3, 1},
        {pro->id, kStatRegularSeason, now - 2, 1},
        {pro->id, kStatRegularSeason, now - 1, 1}},
       false},
      // This season, empty lines, other leagues and playoffs do not count.
      {22,
       {{pro->id, kStatRegularSeason, now, 80},
        {pro->id, kStatRegularSeason, now - 2, 0},
        {other->id, kStatRegularSeason, now - 1, 80},
        {pro->id, kStatPlayoffs, now - 1, 20}},
       true},
      {26, {}, false},
  };
  for (const auto& c : cases) {
    CPlayer* p = Add(kPositionCentre, c.age);
    for (const Line& line : c.lines) world.AddSkaterSeasonLine(p, 0, line.league, line.kind, line.games, line.season);
    EXPECT_EQ(p->IsRookie(pro->id), c.rookie) << c.age << " " << c.lines.size();
  }

  CPlayer* goalie = Add(kPositionGoalie, 22);
  world.AddSkaterSeasonLine(goalie, 0, pro->id, kStatRegularSeason, 50, now - 1);
  EXPECT_TRUE(goalie->IsRookie(pro->id)) << "a goalie is judged by his goalie lines";
  world.AddGoalieSeasonLine(goalie, 0, pro->id, kStatRegularSeason, 50, now - 1);
  EXPECT_FALSE(goalie->IsRookie(pro->id));

  // An amateur league: his first line there, whatever its games or season.
  CLeague* junior = world.AddLeague(QStringLiteral("Junior"));
  // Any kind other than -1 makes the league amateur, which switches to the rule of a single line.
  // With no line there he is not a rookie, with one he is even after 60 games, and a second line
  // ends it.
  junior->juniorType = 0;
  CPlayer* p = Add(kPositionCentre, 19);
  EXPECT_FALSE(p->IsRookie(junior->id));
  world.AddSkaterSeasonLine(p, 0, junior->id, kStatRegularSeason, 60, now - 1);
  EXPECT_TRUE(p->IsRookie(junior->id));
  world.AddSkaterSeasonLine(p, 0, junior->id, kStatRegularSeason, 10, now);
  EXPECT_FALSE(p->IsRookie(junior->id));
  EXPECT_FALSE(p->IsRookie(99)) << "no such league";
}

TEST_F(PlayerAbilityTest, EstimatesAsATeamSeesThem) {
  CLeague* league = world.AddLeague(QStringLiteral("Levels"));
  // The term is level / 25 x 0.4 stars. Skaters get 100 from these values, and the 200 in the last
  // place enters for goalies with a weight of 0.8.
  const quint16 levels[5] = {100, 100, 100, 100, 200};
  std::copy(levels, levels + 5, league->rankingValues);
  CTeam* computer = world.AddTeam(league->id);
  // Two separate qualities: this one reduces the error in the ability estimate and the next the
  // one in potential. The share of the error left is (40 - level) / 40, a half at 20 and nothing
  // at 40.
  computer->scoutingLevel = 20;
  computer->potentialScoutingLevel = 40;
  CTeam* human = world.AddTeam(league->id);
  human->humanControlled = true;

  CPlayer* p = Add(kPositionCentre, 20);
  p->aging = 10;  // developing until 25
  p->ability = 5.0;
  p->potential = 8.0;
  p->scoutingError = 20;
  // Skater league term 100: 100 / 25 x 0.4 = 1.6.
  EXPECT_NEAR(p->GetEstimatedAbility(nullptr), 5.5, 1e-9) << "20 % of 5 held to half a star";
  EXPECT_NEAR(p->GetEstimatedAbility(computer), 5.5 + 1.6, 1e-9) << "(40 - 20) x 20 / 40 = 10 %, the team's league";
  EXPECT_NEAR(p->GetEstimatedAbility(nullptr, league), 5.5 + 1.6, 1e-9);
  // Potential has no half-star limit: the full 20 % of 8 is added, giving 9.6. The next line
  // expects 9.6 too, but from the league term without an error.
  EXPECT_NEAR(p->GetEstimatedPotential(nullptr), 8.0 * 1.2, 1e-9);
  EXPECT_NEAR(p->GetEstimatedPotential(computer), 8.0 + 1.6, 1e-9) << "a full scouting quality leaves no error";
  p->scoutingError = -20;
  // A fifth less than 5 would be 4.0, but the limit of half a star holds in this direction as well
  // and leaves 4.5.
  EXPECT_NEAR(p->GetEstimatedAbility(human), 4.5 + 1.6, 1e-9) << "no report: the whole error";

  auto* report = new CScoutingReport();
  report->teamId = human->id;
  report->abilityEstimate = 3.25;
  // Lower than the ability estimate on purpose: the rule checked at the end, that potential does
  // not fall below ability, must not touch a report.
  report->potentialEstimate = 2.0;  // reports are taken as they stand
  p->scoutingReports << report;
  EXPECT_NEAR(p->GetEstimatedAbility(human), 3.25, 1e-9);
  EXPECT_NEAR(p->GetEstimatedPotential(human), 2.0, 1e-9);
  EXPECT_NEAR(p->GetEstimatedAbility(computer), 4.5 + 1.6, 1e-9) << "a computer team ignores reports";

  p->position = kPositionGoalie;  // 0.2 x 100 + 0.8 x 200 = 180: 2.88
  EXPECT_NEAR(p->GetEstimatedAbility(nullptr, league), 4.5 + 2.88, 1e-9);

  // The potential estimate never falls below the ability estimate, and stops developing.
  p->scoutingError = 0;
  p->potential = 4.0;
  EXPECT_NEAR(p->GetEstimatedPotential(nullptr), 5.0, 1e-9);
  p->potential = 8.0;
  // With the limit down to 20 a player of 20 has finished developing, so his potential of 8 is
  // ignored and his ability of 5 is the answer.
  p->aging = 5;  // 20 >= 20
  EXPECT_NEAR(p->GetEstimatedPotential(nullptr), 5.0, 1e-9);
}

}  // namespace
