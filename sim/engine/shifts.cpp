// Shift changes by fatigue, strength and stoppages.
#include "sim/engine/unitchoice.h"
#include "sim/sim.h"
#include "world/players/player.h"

namespace {
constexpr int kFreshEnergy = 30;
constexpr int kTiredAverage = 35;
constexpr int kSpentEnergy = 10;

bool IsFresh(const CSim& sim, const CPlayer* p) {
  return p && !p->outOfGame && p->penaltyTimeLeft < 0 && p->misconductTimeLeft < 0 &&
         sim.ShiftEnergyOf(p) >= kFreshEnergy;
}

// The on-ice slots of a group: those of 0-2 (forwards) or 3-4 (defence) that the state's
// units fill.
SlotList GroupSlots(const UnitLayout& layout, bool forwards) {
  SlotList group;
  const int first = forwards ? kSlotLeftWing : kSlotLeftDefence;
  const int last = forwards ? kSlotRightWing : kSlotRightDefence;
  for (int slot = first; slot <= last; ++slot)
    if (layout.offsetOfSlot[slot] >= 0) group.append(slot);
  return group;
}

// The energies of a group on the ice.
struct GroupState {
  bool slotEmpty = false;
  bool anySpent = false;     // someone below 10
  bool allBelowZero = true;  // everyone below 0
  bool tired = false;        // average below 35
};

GroupState StateOf(const CSim& sim, CPlayer* const* onIce, const SlotList& group) {
  GroupState state;
  qint64 sum = 0;
  for (int slot : group) {
    const CPlayer* p = onIce[slot];
    if (!p) {
      state.slotEmpty = true;
      continue;
    }
    const qint32 energy = sim.ShiftEnergyOf(p);
    sum += energy;
    state.anySpent = state.anySpent || energy < kSpentEnergy;
    state.allBelowZero = state.allBelowZero && energy < 0;
  }
  // The average below 35, compared in integers: for an integer sum, sum / size < 35 holds just
  // when sum < 35 * size.
  state.tired = !group.isEmpty() && sum < qint64{kTiredAverage} * group.size();
  return state;
}

bool MustChange(SideSituation situation, bool forwards, const GroupState& g, bool force, bool fullChange) {
  if (force || g.slotEmpty) return true;
  const bool oneForward =
      forwards && (situation == SideSituation::kThreeOnThree || situation == SideSituation::kThreeManKill);
  switch (situation) {
    case SideSituation::kFiveOnFourPowerPlay:
    case SideSituation::kFiveOnThreePowerPlay:
      // A power-play group stays until every one of them has spent his energy.
      return fullChange || g.allBelowZero;
    case SideSituation::kFourManKill:
    case SideSituation::kThreeManKill:
      if (fullChange) return true;
      break;
    default:
      break;
  }
  if (oneForward) return g.allBelowZero;
  return g.tired || g.anySpent;
}

// Re-forms a group whose players come from different units around its freshest player; true
// when a unit was brought together (its members into the wanted slots) and recorded.
bool ReformGroup(CSim& sim, int side, const UnitLayout& layout, const SlotList& group, const bool* want,
                 bool forwards) {
  if (group.size() <= 1) return false;
  CPlayer** onIce = sim.OnIcePlayers[side];
  bool seen = false;
  bool mixed = false;
  int firstUnit = -1;
  for (int slot : group) {
    if (!onIce[slot]) continue;
    const int unit = layout.UnitOf(onIce[slot]);
    if (!seen) {
      seen = true;
      firstUnit = unit;
    } else if (unit != firstUnit) {
      mixed = true;
    }
  }
  if (!mixed) return false;

  bool setAside[kSkaterSlots] = {};
  for (int attempt = 0; attempt < group.size(); ++attempt) {
    int candidate = -1;
    for (int slot : group) {
      const CPlayer* p = onIce[slot];
      if (!p || setAside[slot] || sim.ShiftEnergyOf(p) < kFreshEnergy) continue;
      if (candidate < 0 || sim.ShiftEnergyOf(p) > sim.ShiftEnergyOf(onIce[candidate])) candidate = slot;
    }
    if (candidate < 0) return false;
    const CPlayer* leader = onIce[candidate];
    const int unit = layout.UnitOf(leader);
    bool membersFresh = unit >= 0;
    for (int slot : group) {
      if (!membersFresh) break;
      if (slot == candidate) continue;
      const CPlayer* member = layout.Member(unit, slot);
      membersFresh = member != leader && IsFresh(sim, member);
    }
    if (!membersFresh) {
      setAside[candidate] = true;
      continue;
    }
    bool leftGoal = false;
    for (int slot : group)
      if (slot != candidate && want[slot]) leftGoal = sim.SetOnIce(side, slot, layout.Member(unit, slot)) || leftGoal;
    if (leftGoal) sim.RefillGoalSlot(side);
    switch (layout.situation) {
      case SideSituation::kEvenStrength:
        if (forwards)
          sim.currentOffLine[side] = kFirstLineUnit + unit;
        else
          sim.currentDefPair[side] = kFirstPairUnit + unit;
        break;
      case SideSituation::kFiveOnFourPowerPlay:
        if (forwards) sim.currentSpecialUnit[side] = kFirstPowerPlay4Unit + unit;
        break;
      case SideSituation::kFiveOnThreePowerPlay:
        if (forwards) sim.currentSpecialUnit[side] = kFirstPowerPlay3Unit + unit;
        break;
      case SideSituation::kFourManKill:
        if (forwards) sim.currentSpecialUnit[side] = kFirstPenaltyKill4Unit + unit;
        break;
      case SideSituation::kFourOnFour:
        if (forwards) sim.currentSpecialUnit[side] = kFirstFourOnFourUnit + unit;
        break;
      default:
        break;
    }
    return true;
  }
  return false;
}
}  // namespace

void CSim::ChangeShift(int side, bool force, bool wantLW, bool wantC, bool wantRW, bool wantLD, bool wantRD,
                       bool fullChange) {
  const SideSituation situation = SideSituationOf(side, Strength);
  if (situation == SideSituation::kNone) return;
  const bool want[kSkaterSlots] = {wantLW, wantC, wantRW, wantLD, wantRD};
  const bool mayReform = !force && !(fullChange && IsSpecialTeams(situation));

  const UnitLayout forwardLayout = GetUnitLayout(*this, side, Strength, true);
  const SlotList forwardSlots = GroupSlots(forwardLayout, true);
  const bool forwardsReformed = mayReform && ReformGroup(*this, side, forwardLayout, forwardSlots, want, true);
  // A forced change needs no look at the energies.
  if (!forwardsReformed &&
      (force || MustChange(situation, true, StateOf(*this, OnIcePlayers[side], forwardSlots), force, fullChange))) {
    ChooseNextUnitOf(*this, forwardLayout, side, true, fullChange);
    // At four on four and three on three the whole unit has just changed, the defence with it.
    if (ChangesWholeUnit(situation)) return;
  }

  const UnitLayout defenceLayout = GetUnitLayout(*this, side, Strength, false);
  const SlotList defenceSlots = GroupSlots(defenceLayout, false);
  if (mayReform && ReformGroup(*this, side, defenceLayout, defenceSlots, want, false)) return;
  if (force || MustChange(situation, false, StateOf(*this, OnIcePlayers[side], defenceSlots), force, fullChange))
    ChooseNextUnitOf(*this, defenceLayout, side, false, fullChange);
}
