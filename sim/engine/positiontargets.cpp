// Target zones of the players on the ice and the puck's lane changes.
#include <algorithm>

#include "sim/engine/zones.h"
#include "sim/sim.h"

namespace {
// Zone-assignment situations; the one with the puck, the next without.
constexpr int kSituationFourOnFour = 8;
constexpr int kSituationThreeOnThree = 12;
constexpr int kSituationPowerPlay4 = 14;
constexpr int kSituationPowerPlay3 = 18;
constexpr int kSituationPenaltyKill4 = 22;
constexpr int kSituationPenaltyKill3 = 28;
constexpr int kSituationWithoutPuck = 4;  // five on five: lines and pairs 0..3, then 4..7

// The situation of a side away from five on five; -1 for an unknown strength state.
int SpecialSituation(int strength, int side) {
  const bool home = side == kHomeSide;
  switch (strength) {
    case kFourOnFour:
      return kSituationFourOnFour;
    case kThreeOnThree:
      return kSituationThreeOnThree;
    case kHomeFiveOnFour:
      return home ? kSituationPowerPlay4 : kSituationPenaltyKill4;
    case kHomeFiveOnThree:
      return home ? kSituationPowerPlay3 : kSituationPenaltyKill3;
    case kAwayFiveOnFour:
      return home ? kSituationPenaltyKill4 : kSituationPowerPlay4;
    case kAwayFiveOnThree:
      return home ? kSituationPenaltyKill3 : kSituationPowerPlay3;
    default:
      return -1;
  }
}

// The lane of a zone; a value outside the rink counts as the middle lane.
int LaneOf(int zone) { return IsRinkZone(zone) ? RinkLane(zone) : kMiddleLane; }
}  // namespace

void CSim::SetPositionTargets(int side, bool hasPuck, int puckZone) {
  quint16(&targets)[kOnIceSlots] = onIceTargetZones[side];
  std::fill_n(targets, kOnIceSlots, quint16(0));
  if (!IsRinkZone(puckZone)) return;
  const int row = puckZone - 1;

  if (Strength == kFiveOnFive) {
    const int line = currentOffLine[side];
    if (line >= 0 && line < 4) {
      const quint8* entries = ZoneAssignments(side, hasPuck ? line : kSituationWithoutPuck + line)[row];
      for (int slot : {kSlotLeftWing, kSlotCentre, kSlotRightWing, kSlotExtra}) targets[slot] = entries[slot];
    }
    const int pair = currentDefPair[side] - kFirstPairUnit;
    if (pair >= 0 && pair < 4) {
      const quint8* entries = ZoneAssignments(side, hasPuck ? pair : kSituationWithoutPuck + pair)[row];
      for (int slot : {kSlotLeftDefence, kSlotRightDefence}) targets[slot] = entries[slot];
    }
    return;
  }

  const int situation = SpecialSituation(Strength, side);
  if (situation < 0) return;
  const quint8* entries = ZoneAssignments(side, hasPuck ? situation : situation + 1)[row];
  for (int slot = 0; slot < kOnIceSlots; ++slot) targets[slot] = entries[slot];
}

bool CSim::PuckEnteredMiddleLane() const {
  return LaneOf(PreviousPuckZone) != kMiddleLane && LaneOf(PuckZone) == kMiddleLane;
}

bool CSim::PuckEnteredFirstLane() const {
  return LaneOf(PuckZone) == kFirstLane && LaneOf(PreviousPuckZone) != kFirstLane;
}

bool CSim::PuckEnteredThirdLane() const {
  return LaneOf(PuckZone) == kThirdLane && LaneOf(PreviousPuckZone) != kThirdLane;
}
