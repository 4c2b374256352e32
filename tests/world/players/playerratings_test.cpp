/*
 * Sets ratings on a bare CPlayer and checks the sums and composite values computed from them.
 */
#include <gtest/gtest.h>

#include "world/players/player.h"

TEST(PlayerRatings, SumsAndSummaryValues) {
  CPlayer p;
  for (quint16* r : {&p.screening, &p.gettingOpen, &p.passing, &p.puckHandling, &p.shootingAccuracy, &p.shootingRange,
                     &p.offensiveRead})
    *r = 20;
  EXPECT_EQ(p.SumOffensiveRatings(), 140);

  p.aggression = p.determination = p.teamplayer = p.leadership = p.professionalism = 10;
  p.goalieStamina = p.mentalToughness = 10;
  p.bravery = 3;
  p.temperament = 4;
  const int goalieMental = p.SumGoalieMentalRatings();
  p.bravery = 19;
  p.temperament = 18;
  EXPECT_EQ(p.SumGoalieMentalRatings(), goalieMental) << "bravery and temperament do not count for a goalie";
  // The five ratings set to 10 give 50; goalieStamina and mentalToughness, also 10, add nothing
  // here.
  EXPECT_EQ(p.SumMentalRatings(), 50 + 19 + 18);

  const struct {
    quint16 passing, teamplayer, tendency;
    int playmaking;
  } playmaking[] = {{15, 10, 11, 12}, {15, 10, 10, 11}};
  // Both rows fit a truncated mean of the three inputs: 36 / 3 = 12, and 35 / 3 falls to 11.
  for (const auto& c : playmaking) {
    p.passing = c.passing;
    p.teamplayer = c.teamplayer;
    p.passShootTendency = c.tendency;
    EXPECT_EQ(p.GetCompositeRatingA(), c.playmaking);
  }
  p.goalieStamina = 15;
  p.injuryProneness = 47;
  EXPECT_EQ(p.GetCompositeRatingD(), 9);  // (15 + 4) / 2
  p.blocker = 12;
  p.glove = 15;
  // (12 + 15) / 2 is 13.5, cut to 13.
  EXPECT_EQ(p.GetGoalieHandsRating(), 13);
}
