// Target zones of the players on the ice and the puck's lane changes.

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
  // The row the forwards' slots (0-2 and the extra attacker) and the one the defence's slots read;
  // a row of zeros where the side has no assignment.
  static constexpr quint8 kNoRow[kOnIceSlots] = {};
  const quint8* forwards = kNoRow;
  const quint8* defence = kNoRow;
  if (IsRinkZone(puckZone)) {
    const int row = puckZone - 1;
    if (Strength == kFiveOnFive) {
      const int line = currentOffLine[side];
      if (line >= 0 && line < 4) forwards = ZoneAssignments(side, hasPuck ? line : kSituationWithoutPuck + line)[row];
      const int pair = currentDefPair[side] - kFirstPairUnit;
      if (pair >= 0 && pair < 4) defence = ZoneAssignments(side, hasPuck ? pair : kSituationWithoutPuck + pair)[row];
    } else if (const int situation = SpecialSituation(Strength, side); situation >= 0) {
      forwards = defence = ZoneAssignments(side, hasPuck ? situation : situation + 1)[row];
    }
  }
  quint16* targets = onIceTargetZones[side];
  targets[kSlotLeftWing] = forwards[kSlotLeftWing];
  targets[kSlotCentre] = forwards[kSlotCentre];
  targets[kSlotRightWing] = forwards[kSlotRightWing];
  targets[kSlotLeftDefence] = defence[kSlotLeftDefence];
  targets[kSlotRightDefence] = defence[kSlotRightDefence];
  targets[kSlotExtra] = forwards[kSlotExtra];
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
