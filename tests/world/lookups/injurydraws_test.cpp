#include "world/lookups/injurydraws.h"

#include <gtest/gtest.h>

#include "support/random_control.h"
#include "world/records/base/random.h"

TEST(InjuryDraws, RollIsKIn12000) {
  const struct {
    int chance, percent;
    quint32 draw;  // the next RandInt()
    bool injured;
  } cases[] = {
      {100, 6000, 0x80000000U, true},   // k = 6000, r x 12000 = 6000 exactly
      {100, 6000, 0x80000001U, false},  // just above
      {150, 125, 0U, true},             // k = 187.5 rounded up to 188; r = 0
      {150, 125, 67108864U, true},      // r x 12000 = 187.5 <= 188
      {3, 50, 536871U, true},           // k = 1.5 rounds half up to 2: r x 12000 ~ 1.5
      {3, 50, 1073742U, false},         // r x 12000 ~ 3 > 2
      {0, 125, 0U, true},               // k = 0 still hits a draw of exactly 0
      {0, 125, 1U, false},
      {12000, 100, 0xFFFFFFFFU, true},     // k = 12000: always, even at the largest draw
      {10000, 300000, 0xFFFFFFFFU, true},  // a product beyond 31 bits does not wrap negative
  };
  for (const auto& c : cases) {
    ForceNextRandInt(c.draw);
    EXPECT_EQ(RollInjuryChance(c.chance, c.percent), c.injured)
        << c.chance << " x " << c.percent << "%, draw " << c.draw;
  }
}

TEST(InjuryDraws, RollDrawsOneNumberAndFollowsTheChance) {
  RandSeedValue(41);
  int hits = 0;
  const int rolls = 20000;
  for (int i = 0; i < rolls; ++i) hits += RollInjuryChance(240, 1250) ? 1 : 0;  // k = 3000: one in four
  EXPECT_NEAR(hits / static_cast<double>(rolls), 0.25, 0.015);

  RandSeedValue(5);
  RollInjuryChance(1, 1);
  const quint32 afterRoll = RandInt();
  RandSeedValue(5);
  RandInt();
  EXPECT_EQ(RandInt(), afterRoll);
}
