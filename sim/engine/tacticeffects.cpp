// The tactic settings of the units on the ice turned into engine factors.
#include <algorithm>

#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"

namespace {
constexpr int kUnitCount = kLineTacticSlots;  // units 0..14 carry tactic settings
constexpr int kRatingFloor = 1;
constexpr int kRatingCeiling = 20;

struct Triple {
  double first, second, third;
};
// By risk taking (attacking side) and checking effort (defending side), 0..4.
constexpr Triple kRiskFactors[5] = {
    {0.8, 0.8, 0.9}, {0.9, 0.9, 0.95}, {1.0, 1.0, 1.0}, {1.2, 1.2, 1.05}, {1.4, 1.4, 1.1}};
constexpr Triple kCheckingFactors[5] = {
    {0.8, 0.8, 0.9}, {0.9, 0.9, 0.95}, {1.0, 1.0, 1.0}, {1.1, 1.1, 1.05}, {1.2, 1.2, 1.1}};
// By tempo, 0 "Very Low" .. 4 "Very High".
constexpr double kTempoFactors[5] = {3.0, 2.0, 1.0, 0.5, 0.33};

// A nudge moves the rating towards its bound and stops there; a game copy already beyond the
// bound (the set-up stretches ratings above 20) is left as it is rather than pulled back.
void Nudge(quint16& rating, int by) {
  if (by > 0 && rating < kRatingCeiling) rating = static_cast<quint16>(std::min(rating + by, kRatingCeiling));
  if (by < 0 && rating > kRatingFloor) rating = static_cast<quint16>(std::max(rating + by, kRatingFloor));
}
}  // namespace

void CSim::ResetTacticEffects() {
  zoneEntryDumpBias = zoneEntrySkateBias = shotPassBias = 0;
  std::fill_n(EngineMultipliers, kEngineMultipliers, 1.0);
}

// One side's tactic effects, inlined into ApplyTacticEffects and ApplyStepTacticEffects.
inline void CSim::ApplySideTacticEffects(int side) {
  const int unit = Strength == kFiveOnFive ? currentOffLine[side] : currentSpecialUnit[side];
  if (unit < 0 || unit >= kUnitCount) return;
  // The unit's settings lie kLineTacticSlots apart from its zone entry on.
  const qint16* settings = &LineTactic(side, kTacticZoneEntry, unit);
  const auto setting = [settings](LineTacticSetting s) { return settings[s * kLineTacticSlots]; };

  // Only avoiding penalties (0), physical play (2) and a risk taking of 3 or more nudge ratings.
  const int physical = setting(kTacticPhysicalPlay);
  bool riskyFights = false;
  if (puckSide == side) {
    switch (setting(kTacticShotPass)) {
      case 0:
        shotPassBias = -1;
        break;
      case 2:
        shotPassBias = 1;
        break;
      default:
        break;
    }
    switch (setting(kTacticZoneEntry)) {
      case 0:  // dump
        zoneEntryDumpBias = 10, zoneEntrySkateBias = -5;
        break;
      case 1:  // skate
        zoneEntryDumpBias = -5, zoneEntrySkateBias = 10;
        break;
      case 2:  // pass
        zoneEntryDumpBias = -10, zoneEntrySkateBias = -10;
        break;
      default:
        break;
    }
    const int tempo = setting(kTacticTempo);
    if (tempo >= 0 && tempo < 5) EngineMultipliers[kMultiplierTempo] = kTempoFactors[tempo];
    const int risk = setting(kTacticRiskTaking);
    if (risk >= 0 && risk < 5) {
      EngineMultipliers[kMultiplierRiskGiveaway] = kRiskFactors[risk].first;
      EngineMultipliers[kMultiplierRiskTakeaway] = kRiskFactors[risk].second;
      EngineMultipliers[kMultiplierRiskShot] = kRiskFactors[risk].third;
      riskyFights = risk >= 3;
    }
  } else {
    const int checking = setting(kTacticCheckingEffort);
    if (checking >= 0 && checking < 5) {
      EngineMultipliers[kMultiplierCheckingGiveaway] = kCheckingFactors[checking].first;
      EngineMultipliers[kMultiplierCheckingTakeaway] = kCheckingFactors[checking].second;
      EngineMultipliers[kMultiplierCheckingShot] = kCheckingFactors[checking].third;
    }
  }

  // The balanced physical play nudges nothing.
  if (physical != 0 && physical != 2 && !riskyFights) return;
  int aggression = 0, hitting = 0, fighting = 0;
  if (physical == 0)  // avoid penalties
    aggression = -2, hitting = -1, fighting = -2;
  else if (physical == 2)  // physical play
    aggression = 1, hitting = 2;
  if (riskyFights) --fighting;
  if (aggression == 0 && hitting == 0 && fighting == 0) return;
  sideNudged[side] = true;
  for (CPlayer* p : OnIcePlayers[side]) {
    if (!p) continue;
    Nudge(p->gameRatings[kGameAggression], aggression);
    Nudge(p->gameRatings[kGameHitting], hitting);
    Nudge(p->gameRatings[kGameFighting], fighting);
  }
}

void CSim::ApplyTacticEffects(bool home) { ApplySideTacticEffects(home ? kHomeSide : kAwaySide); }

void CSim::ApplyStepTacticEffects() {
  ResetTacticEffects();
  sideNudged[kHomeSide] = sideNudged[kAwaySide] = false;
  ApplySideTacticEffects(kHomeSide);
  ApplySideTacticEffects(kAwaySide);
}
