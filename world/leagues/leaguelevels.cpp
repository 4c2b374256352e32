#include "world/leagues/league.h"

namespace {
// ratingLevels: groups mental, physical, offense, defense, goalie, each with the minimum,
// average, good and maximum level.
constexpr int kLevelsPerGroup = 4;
constexpr int kAverageLevel = 1;
enum LevelGroup : int { kMentalLevels = 0, kPhysicalLevels, kOffenseLevels, kDefenseLevels, kGoalieLevels };

quint16 DisplayLevel(const quint16 (&levels)[20], LevelGroup group) {
  return static_cast<quint16>(qRound(levels[group * kLevelsPerGroup + kAverageLevel] / 50.0));
}
}  // namespace

quint16 CLeague::GetMentalAverageLevel() const { return DisplayLevel(ratingLevels, kMentalLevels); }

quint16 CLeague::GetPhysicalAverageLevel() const { return DisplayLevel(ratingLevels, kPhysicalLevels); }

quint16 CLeague::GetOffenseAverageLevel() const { return DisplayLevel(ratingLevels, kOffenseLevels); }

quint16 CLeague::GetDefenseAverageLevel() const { return DisplayLevel(ratingLevels, kDefenseLevels); }
