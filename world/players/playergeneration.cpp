// The player generator's entry for tryout players and the draws its generators share.
#include <algorithm>
#include <cmath>

#include "world/players/generationsteps.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/teams/team.h"

void CPlayer::GenerateForPosition(int position, const CTeam* team) {
  // Without a team only the position is stored; nothing is generated.
  if (!team) {
    this->position = position;
    return;
  }
  GenerateTryoutPlayer(position, team->id, false);
}

void CPlayer::RecomputeNewPlayer() {
  CalcOverallRating(true);
  CalcAbility(true, false);
  CalcAbility(false, false);
  RollScoutingError();
  RollReputation();
}

void RollInjuryProneness(CPlayer& player) {
  int draws[4];
  for (int& d : draws) d = static_cast<int>(100.0 * RandUnit() + 1.0);
  std::sort(std::begin(draws), std::end(draws));
  // Adding the two middle draws of four, each 1 to 100, favours values near 101: draws of 12, 40,
  // 65 and 90 give 40 + 65 = 105.
  player.injuryProneness = static_cast<quint16>(draws[1] + draws[2]);
  const int k = static_cast<int>(4.0 * RandUnit() + 1.0);  // 5 only for a draw of exactly 1.0: none
  quint16* areas[] = {&player.injuryProneness2, &player.injuryProneness3, &player.injuryProneness4,
                      &player.injuryProneness5};
  // One area of the four gets at least 110: a proneness of 105 becomes 110 there, 130 stays 130.
  if (k >= 1 && k <= 4) *areas[k - 1] = std::max<quint16>(player.injuryProneness, 110);
}

quint16 DrawGrownHeight() {
  static const double bounds[] = {0.001, 0.008, 0.034, 0.079, 0.164, 0.313, 0.514,
                                  0.694, 0.834, 0.924, 0.974, 0.995, 0.999};
  // A draw of 0.2 passes the first five bounds and stops at 0.313, giving 65 + 5 = 70.
  const double u = RandUnit();
  quint16 height = 65;
  for (double bound : bounds) {
    if (u < bound) return height;
    ++height;
  }
  return height;  // 78
}

// Halves go upwards below zero too: 2.5 gives 3, -2.5 gives -2.
int RoundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }
