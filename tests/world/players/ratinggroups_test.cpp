/*
 * Pins down two values a player works out from his raw ratings: the coloured HTML line of rounded
 * group averages, and the shooting value that depends on his position. The helpers write ratings
 * straight into a local CPlayer, with no fixture world, so the expected text or number follows
 * from the fields set before it. The summary test reuses one player, so a later step keeps
 * whatever the earlier ones left.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "world/players/player.h"

namespace {
void SetAll(std::initializer_list<quint16*> ratings, quint16 value) {
  for (quint16* r : ratings) *r = value;
}

// Offensive ratings summing to `sum`: six of 10, the seventh takes the rest.
void SetOffensiveSum(CPlayer& p, int sum) {
  SetAll({&p.screening, &p.gettingOpen, &p.passing, &p.puckHandling, &p.shootingAccuracy, &p.shootingRange}, 10);
  // A sum of 73 leaves 13 here. A sum below 60 would wrap round in the unsigned cast.
  p.offensiveRead = static_cast<quint16>(sum - 60);
}
}  // namespace

TEST(RatingsSummary, RoundedGroupAveragesInRatingColours) {
  CPlayer p;
  p.position = kPositionCentre;
  SetOffensiveSum(p, 73);  // 10.43
  SetAll({&p.checking, &p.faceoffs, &p.hitting, &p.positioning, &p.shotBlocking, &p.stickchecking, &p.defensiveRead},
         4);
  SetAll({&p.acceleration, &p.agility, &p.balance, &p.speed, &p.stamina, &p.strength, &p.fighting}, 20);
  SetAll(
      {&p.aggression, &p.determination, &p.teamplayer, &p.leadership, &p.professionalism, &p.bravery, &p.temperament},
      13);
  p.goalieStamina = p.mentalToughness = 1;  // goalie-only mental ratings stay out of MEN
  EXPECT_EQ(p.GetRatingsSummaryHtml(),
            QStringLiteral("<FONT COLOR = black> OFF< / FONT>:<FONT COLOR = > 10< / FONT>   "
                           "<FONT COLOR = black> DEF< / FONT>:<FONT COLOR = #A20000> 4< / FONT>   "
                           "<FONT COLOR = black> PHY< / FONT>:<FONT COLOR = #00870A> 20< / FONT>   "
                           "<FONT COLOR = black> MEN< / FONT>:<FONT COLOR = #003EAF> 13< / FONT>"));

  // This is the sum that tells rounding from truncation: cutting off would give 10 again.
  SetOffensiveSum(p, 74);  // 10.57
  EXPECT_TRUE(p.GetRatingsSummaryHtml().startsWith(
      QStringLiteral("<FONT COLOR = black> OFF< / FONT>:<FONT COLOR = > 11< / FONT>   ")));

  // The ratings stay set, so the position alone empties the text.
  p.position = kPositionGoalie;
  EXPECT_TRUE(p.GetRatingsSummaryHtml().isEmpty());
}

TEST(ShootingValue, ForwardsCountTheRangeTwice) {
  // A forward's 13/10 gives (13 + 2 x 10) / 2 = 16.5, the others' (13 + 10) / 2 = 11.5; the halves
  // are cut off.
  const struct {
    qint32 position;
    quint16 accuracy, range;
    int value;
  } cases[] = {
      {kPositionCentre, 13, 10, 16},      {kPositionLeftWing, 13, 10, 16},     {kPositionRightWing, 1, 1, 1},
      {kPositionLeftDefence, 13, 10, 11}, {kPositionRightDefence, 20, 19, 19}, {kPositionGoalie, 13, 10, 11},
  };
  for (const auto& c : cases) {
    CPlayer p;
    p.position = c.position;
    p.shootingAccuracy = c.accuracy;
    p.shootingRange = c.range;
    EXPECT_EQ(p.GetShootingValue(), c.value) << c.position << " " << c.accuracy << "/" << c.range;
  }
}
