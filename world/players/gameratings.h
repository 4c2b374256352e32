#pragma once
#include "world/players/playertypes.h"

// Slots of CPlayer::gameRatings, the game copies the match engine reads: the 41 ratings in
// record order (offensive, defensive, goalie, physical, mental), then the personality values
// but coachability.
enum GameRating : int {
  kGameScreening = 0,
  kGameGettingOpen,
  kGamePassing,
  kGamePuckHandling,
  kGameShootingAccuracy,
  kGameShootingRange,
  kGameOffensiveRead,
  kGameChecking,
  kGameFaceoffs,
  kGameHitting,
  kGamePositioning,
  kGameShotBlocking,
  kGameStickchecking,
  kGameDefensiveRead,
  kGameGoaliePositioning,
  kGameGoaliePassing,
  kGamePokecheck,
  kGameBlocker,
  kGameGlove,
  kGameRebound,
  kGameRecovery,
  kGameGoaliePuckhandling,
  kGameLowShots,
  kGameGoalieSkating,
  kGameReflexes,
  kGameAcceleration,
  kGameAgility,
  kGameBalance,
  kGameSpeed,
  kGameStamina,
  kGameStrength,
  kGameFighting,
  kGameAggression,
  kGameDetermination,
  kGameTeamplayer,
  kGameLeadership,
  kGameProfessionalism,
  kGameBravery,
  kGameTemperament,
  kGameGoalieStamina,
  kGameMentalToughness,
  kGameBigGames,
  kGameConsistency,
  kGameGreed,
  kGameAdaptability,
  kGameLoyalty,
  kGameAmbition,
  kGameAging,
  kGameSportsmanship,
  kGamePassShootTendency,
};
static_assert(kGamePassShootTendency + 1 == kGameRatingCount, "one slot per rating and personality value");

// Fatigue band of the shift energy; 61..89 and anything above 90 fall in no band.
constexpr int FatigueBandByRanges(int e) {
  if (e >= -29 && e <= 0) return 1;
  if (e >= -59 && e <= 30) return 2;
  if (e >= -89 && e <= 60) return 3;
  if (e == 90) return 4;
  return 0;
}

namespace fatigue_detail {
constexpr int kLowest = -90, kHighest = 90;  // the bands lie in -89 .. 90
struct BandTable {
  unsigned char band[kHighest - kLowest + 1] = {};
};
constexpr BandTable MakeBandTable() {
  BandTable table{};
  for (int e = kLowest; e <= kHighest; ++e)
    table.band[e - kLowest] = static_cast<unsigned char>(FatigueBandByRanges(e));
  return table;
}
constexpr BandTable kBandTable = MakeBandTable();
}  // namespace fatigue_detail

inline int FatigueBand(int e) {
  using namespace fatigue_detail;
  const unsigned at = static_cast<unsigned>(e) - static_cast<unsigned>(kLowest);
  return at <= static_cast<unsigned>(kHighest - kLowest) ? kBandTable.band[at] : 0;
}

// Which of the fatigue penalty's amounts CPlayer::ApplyFatiguePenalty takes for these energies:
// one of 10 (five bands, game energy spent or not); equal rows lower the same slots by the same.
inline int FatiguePenaltyRow(int shiftEnergy, int gameEnergy) {
  return 2 * FatigueBand(shiftEnergy) + (gameEnergy == 0 ? 1 : 0);
}
