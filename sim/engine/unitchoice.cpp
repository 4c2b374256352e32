// The choice of the next unit for a line change.
#include "sim/engine/unitchoice.h"

#include <algorithm>

#include "sim/engine/enginerandom.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/statlines.h"

namespace {
// Draws the next unit of a side at random, weighted by how far each unit lags behind its target
// ice time, and puts it on the ice. The strength state becomes a situation, then a layout that
// maps unit members to on-ice slots. From the layout a choice is filled with members, substitutes
// and weights, and one unit is drawn from their running sum. IceView reads the ice once per
// choice, so the slots must not change until the unit is drawn.
constexpr int kPositionOfSlot[kSkaterSlots] = {3, 4, 5, 1, 2};  // LW, C, RW, LD, RD
constexpr int kRestedEnergy = 30;
constexpr int kFirstUnitEnergyPerPlayer = 20;
constexpr int kFourOnFourShare = 18;

// Both timers must be negative for a player to be free; one that stands at exactly 0 still counts
// as penalised.
bool IsPenalised(const CPlayer* p) { return p->penaltyTimeLeft >= 0 || p->misconductTimeLeft >= 0; }

bool InGroup(int slot, bool forwards) { return forwards ? slot <= kSlotRightWing : slot >= kSlotLeftDefence; }

// share / 100 x 60, to the nearest minute, halves away from zero.
int ShareMinutes(int share) {
  // Minutes are share x 0.6, held here in tenths: a share of 28 gives 168 tenths and (168 + 5) /
  // 10 = 17 minutes. Integer division truncates toward zero, so negative shares are rounded in a
  // branch of their own.
  const int tenths = share * 6;
  return tenths >= 0 ? (tenths + 5) / 10 : -((5 - tenths) / 10);
}

// Even strength has its targets in whole minutes, while the other states read percentage shares
// from one flat table. Four on four has one share per unit; the special teams interleave forwards
// and defence, so the second four-man kill unit's defence is at 8 + 2 * 1 + 1 = 11. The blocks lie
// next to each other, so a unit number must stay inside its own block.
int TargetMinutes(CSim& sim, int side, SideSituation situation, bool forwards, int unit) {
  const qint16* shares = sim.SpecialTeamShares(side);
  const int group = forwards ? 0 : 1;
  switch (situation) {
    case SideSituation::kEvenStrength:
      return forwards ? sim.ForwardLineMinutes(side)[unit] : sim.DefencePairMinutes(side)[unit];
    case SideSituation::kFourOnFour:
    case SideSituation::kThreeOnThree:
      return ShareMinutes(shares[kFourOnFourShare + unit]);
    case SideSituation::kFiveOnFourPowerPlay:
      return ShareMinutes(shares[2 * unit + group]);
    case SideSituation::kFiveOnThreePowerPlay:
      return ShareMinutes(shares[4 + 2 * unit + group]);
    case SideSituation::kFourManKill:
      return ShareMinutes(shares[8 + 2 * unit + group]);
    case SideSituation::kThreeManKill:
      return ShareMinutes(shares[14 + 2 * unit + group]);
    case SideSituation::kNone:
      break;
  }
  return 0;
}

// What one unit choice reads of the ice, which stays as it is while the choice is made: who is on
// it (CSim::IsOnIce) and CSim::EvenStrengthTimeOf of skaters off it, from one pass over the slots.
// The skaters on the ice are kept as bits of their dressed index (savedRatingsIndex): a player
// whose bit is clear is on no slot, one whose bit is set is looked for slot by slot, and so is
// everyone while a skater on the ice has an index outside the bits. A mark of the ice clock whose
// slot still holds its skater names someone on the ice, so only the marks of changed slots are kept.
class IceView {
 public:
  // A snapshot: a view built before a change of the ice must not be used after it.
  explicit IceView(const CSim& sim) : sim_(sim), clockRunning_(sim.iceClockRunning) {
    for (int side = 0; side < kSides; ++side)
      for (int slot = 0; slot < kOnIceSlots; ++slot) {
        const CPlayer* p = sim.OnIcePlayers[side][slot];
        if (p) {
          // As unsigned, a negative index becomes a huge value, so the one comparison below
          // rejects both ends of the range.
          const unsigned i = static_cast<unsigned>(p->savedRatingsIndex);
          if (i < kIndexBits)
            bits_ |= quint64{1} << i;
          else
            allIndexed_ = false;
        }
        if (!clockRunning_) continue;
        const CPlayer* marked = sim.iceMarked[side][slot];
        // A skater who still holds his marked slot is on the ice, and EvenStrengthTimeOf is not
        // asked about him.
        if (!marked || marked == p) continue;
        marked_[count_] = marked;
        // Time since the mark that his line does not hold yet: a side clock of 900 with a mark at
        // 860 leaves 40 seconds to add.
        seconds_[count_] = sim.iceSeconds[side][0] - sim.iceMarks[side][slot].seconds[0];
        ++count_;
      }
  }
  bool Holds(const CPlayer* player) const {
    const unsigned i = static_cast<unsigned>(player->savedRatingsIndex);
    // Only a clear bit settles the answer, and only while every skater on the ice has a bit of his
    // own range.
    if (allIndexed_ && i < kIndexBits && (bits_ >> i & 1) == 0) return false;
    return sim_.IsOnIce(player);
  }
  // The player is on no slot of the ice.
  qint32 EvenStrengthTimeOf(const CPlayer* player) const {
    const CSkaterGameLine* line = player->currentSkaterGameLine;
    qint32 seconds = line ? line->evenStrengthTime : 0;
    if (!clockRunning_ || !line) return seconds;
    // No stop at the first match, since a player may have left marks in more than one slot.
    for (int i = 0; i < count_; ++i)
      if (marked_[i] == player) seconds += seconds_[i];
    return seconds;
  }

 private:
  // The width of bits_; a shift by this much or more would be undefined.
  static constexpr unsigned kIndexBits = 64;
  const CSim& sim_;
  quint64 bits_ = 0;
  bool allIndexed_ = true;
  bool clockRunning_;
  int count_ = 0;
  // Left uninitialised; only the first count_ entries of both arrays are valid.
  const CPlayer* marked_[kSides * kOnIceSlots];
  qint32 seconds_[kSides * kOnIceSlots];
};

// BuildUnitChoice into a choice as UnitChoice() leaves it.
void BuildFreshUnitChoice(CSim& sim, const UnitLayout& layout, int side, bool forwards, bool fullChange,
                          UnitChoice& choice) {
  // The choice keeps its unitCount of 0, which ChooseNextUnitOf takes as nothing to change.
  if (layout.situation == SideSituation::kNone) return;
  choice.situation = layout.situation;
  const bool wholeUnit = ChangesWholeUnit(layout.situation);
  // Four on four gives slots 0, 1, 3 and 4; a power play gives 0 to 2 for the forwards or 3 and 4
  // for the defence. Five filled slots never meet the limit of four, because those situations are
  // split into groups.
  for (int slot = 0; slot < kSkaterSlots && choice.memberCount < kMaxChoiceMembers; ++slot)
    if (layout.offsetOfSlot[slot] >= 0 && (wholeUnit || InGroup(slot, forwards)))
      choice.pickSlots[choice.memberCount++] = slot;
  const int n = choice.memberCount;
  choice.unitCount = std::min(layout.unitCount, kMaxChoiceUnits);
  const IceView ice(sim);

  for (int unit = 0; unit < choice.unitCount; ++unit) {
    const int target = TargetMinutes(sim, side, layout.situation, forwards, unit);
    choice.targetMinutes[unit] = target;
    // Such a unit stays incomplete with weight 0, so the fallback below passes it over too.
    if (target < 1) continue;
    CPlayer** members = choice.members[unit];
    for (int i = 0; i < n; ++i) members[i] = layout.Member(unit, choice.pickSlots[i]);
    // Missing or penalised members give way to the best bench player of their position.
    for (int i = 0; i < n; ++i) {
      if (members[i] && !IsPenalised(members[i])) continue;
      // The unit's other members, including substitutes already put in for earlier places; places
      // beyond the unit's size stay null.
      const CPlayer* others[kMaxChoiceMembers - 1] = {};
      for (int j = 0, k = 0; j < n; ++j)
        if (j != i) others[k++] = members[j];
      members[i] = sim.FindSubstitute(side, kPositionOfSlot[choice.pickSlots[i]], others[0], others[1], others[2]);
    }
    bool complete = true;
    bool onIce = false;
    for (int i = 0; i < n; ++i) {
      if (!members[i]) {
        complete = false;
        break;
      }
      onIce = onIce || ice.Holds(members[i]);
    }
    choice.complete[unit] = complete;
    // A unit with someone on the ice keeps weight 0 here but is still marked complete, so the
    // fallback can pick it.
    if (!complete || onIce) continue;
    // Energies and times are read only for a complete unit on the bench.
    qint64 energy = 0;
    qint64 timePlayed = 0;
    for (int i = 0; i < n; ++i) {
      energy += sim.ShiftEnergyOf(members[i]);
      timePlayed += ice.EvenStrengthTimeOf(members[i]);
    }
    // In player-seconds: a target of 15 minutes for three forwards is 2700, and 2400 already
    // played leaves a weight of 300. The target is multiplied by n because timePlayed sums all
    // members.
    const qint64 deficit = static_cast<qint64>(target) * 60 * n - timePlayed;
    const double averageEnergy = static_cast<double>(energy) / n;
    if (averageEnergy >= kRestedEnergy && deficit >= 1) choice.weights[unit] = deficit;
  }

  // Nobody rested and behind his target: the targets alone decide.
  const bool allZero = std::all_of(choice.weights, choice.weights + choice.unitCount, [](qint64 w) { return w == 0; });
  // Squaring favours the bigger targets: 20 and 10 minutes weigh 400 to 100, so four to one
  // instead of two to one.
  if (allZero)
    for (int unit = 0; unit < choice.unitCount; ++unit)
      if (choice.complete[unit])
        choice.weights[unit] = static_cast<qint64>(choice.targetMinutes[unit]) * choice.targetMinutes[unit];
  for (int unit = 0; unit < choice.unitCount; ++unit) choice.total += choice.weights[unit];

  if (fullChange && IsSpecialTeams(layout.situation) && choice.unitCount > 0 && choice.complete[0]) {
    qint64 energy = 0;
    for (int i = 0; i < n; ++i) energy += sim.ShiftEnergyOf(choice.members[0][i]);
    choice.firstUnitForced = energy < kFirstUnitEnergyPerPlayer * n;
  }
}

}  // namespace

// The same strength value reads differently for each side: kHomeFiveOnFour is a power play for the
// home side and a four-man kill for the other.
SideSituation SideSituationOf(int side, int strength) {
  const bool home = side == kHomeSide;
  switch (strength) {
    case kFiveOnFive:
      return SideSituation::kEvenStrength;
    case kFourOnFour:
      return SideSituation::kFourOnFour;
    case kThreeOnThree:
      return SideSituation::kThreeOnThree;
    case kHomeFiveOnFour:
      return home ? SideSituation::kFiveOnFourPowerPlay : SideSituation::kFourManKill;
    case kHomeFiveOnThree:
      return home ? SideSituation::kFiveOnThreePowerPlay : SideSituation::kThreeManKill;
    case kAwayFiveOnFour:
      return home ? SideSituation::kFourManKill : SideSituation::kFiveOnFourPowerPlay;
    case kAwayFiveOnThree:
      return home ? SideSituation::kThreeManKill : SideSituation::kFiveOnThreePowerPlay;
    default:
      return SideSituation::kNone;
  }
}

bool IsSpecialTeams(SideSituation s) {
  return s == SideSituation::kFiveOnFourPowerPlay || s == SideSituation::kFiveOnThreePowerPlay ||
         s == SideSituation::kFourManKill || s == SideSituation::kThreeManKill;
}

bool ChangesWholeUnit(SideSituation s) { return s == SideSituation::kFourOnFour || s == SideSituation::kThreeOnThree; }

UnitLayout GetUnitLayout(CSim& sim, int side, int strength, bool forwards) {
  UnitLayout layout;
  layout.situation = SideSituationOf(side, strength);
  const CSim::UnitList list = sim.GetUnitList(side, strength, forwards);
  // An unknown strength and a null list both end as kNone, so later code has a single case to test
  // and never indexes a null list.
  if (layout.situation == SideSituation::kNone || !list.players) {
    layout.situation = SideSituation::kNone;
    return layout;
  }
  layout.players = list.players;
  layout.unitSize = list.unitSize;
  layout.unitCount = list.unitCount;
  // Each table is indexed by on-ice slot and gives the member's offset in his unit. With four-man
  // units, slot 3 of unit 1 is players[1 * 4 + 2].
  static constexpr int kForwardLine[kSkaterSlots] = {0, 1, 2, -1, -1};
  static constexpr int kDefencePair[kSkaterSlots] = {-1, -1, -1, 0, 1};
  static constexpr int kFourPlayers[kSkaterSlots] = {0, 1, -1, 2, 3};   // F1, F2, LD, RD
  // Offset 1 is skipped, not closed up, because the units in the list still have four places.
  static constexpr int kThreeOfFour[kSkaterSlots] = {0, -1, -1, 2, 3};  // F1, LD, RD of a four-man unit
  static constexpr int kFivePlayers[kSkaterSlots] = {0, 1, 2, 3, 4};
  static constexpr int kThreePlayers[kSkaterSlots] = {0, -1, -1, 1, 2};  // F, LD, RD
  const int* offsets = nullptr;
  switch (layout.situation) {
    case SideSituation::kEvenStrength:
      offsets = forwards ? kForwardLine : kDefencePair;
      break;
    case SideSituation::kFourOnFour:
    case SideSituation::kFourManKill:
      offsets = kFourPlayers;
      break;
    case SideSituation::kThreeOnThree:
      offsets = kThreeOfFour;
      break;
    case SideSituation::kFiveOnFourPowerPlay:
    case SideSituation::kFiveOnThreePowerPlay:
      offsets = kFivePlayers;
      break;
    case SideSituation::kThreeManKill:
      offsets = kThreePlayers;
      break;
    case SideSituation::kNone:
      return layout;
  }
  std::copy(offsets, offsets + kSkaterSlots, layout.offsetOfSlot);
  return layout;
}

void BuildUnitChoice(CSim& sim, int side, bool forwards, bool fullChange, UnitChoice& choice) {
  BuildUnitChoice(sim, GetUnitLayout(sim, side, sim.Strength, forwards), side, forwards, fullChange, choice);
}

void BuildUnitChoice(CSim& sim, const UnitLayout& layout, int side, bool forwards, bool fullChange,
                     UnitChoice& choice) {
  // The builder adds to total and writes only the weights that apply, so values of an earlier
  // choice would carry over.
  choice = UnitChoice();
  BuildFreshUnitChoice(sim, layout, side, forwards, fullChange, choice);
}

// With weights 300, 0 and 100, x from 1 to 300 gives unit 0 and 301 to 400 gives unit 2. An x of 0
// gives unit 0 whatever its weight, and no units at all give -1.
int PickUnit(const UnitChoice& choice, qint64 x) {
  qint64 running = 0;
  for (int unit = 0; unit < choice.unitCount; ++unit) {
    running += choice.weights[unit];
    if (running >= x) return unit;
  }
  return choice.unitCount - 1;
}

void CSim::ChooseNextUnit(int side, bool forwards, bool fullChange) {
  ChooseNextUnitOf(*this, GetUnitLayout(*this, side, Strength, forwards), side, forwards, fullChange);
}

void ChooseNextUnitOf(CSim& sim, const UnitLayout& layout, int side, bool forwards, bool fullChange) {
  UnitChoice choice;
  BuildFreshUnitChoice(sim, layout, side, forwards, fullChange, choice);
  if (choice.unitCount == 0) return;
  // Truncation after adding 1 makes draws from 0 up to below 1 cover 1 to total: 0.5 of 400 gives
  // 201. The number is drawn even if the first unit is forced, so the random sequence advances
  // equally.
  qint64 x = static_cast<qint64>(EngineRandUnit() * static_cast<double>(choice.total) + 1.0);
  if (choice.firstUnitForced) x = 0;
  const int chosen = PickUnit(choice, x);

  CPlayer* pick[kSkaterSlots] = {};
  for (int i = 0; i < choice.memberCount; ++i) pick[choice.pickSlots[i]] = choice.members[chosen][i];
  const bool wholeUnit = ChangesWholeUnit(choice.situation);
  bool leftGoal = false;
  for (int slot = 0; slot < kSkaterSlots; ++slot) {
    // SetOnIce stands left of the || so that it runs for every pick, even once leftGoal is true. A
    // slot without a pick is emptied only if this change covers it; the other group's slots stay
    // as they are.
    if (pick[slot])
      leftGoal = sim.SetOnIce(side, slot, pick[slot]) || leftGoal;
    else if (wholeUnit || InGroup(slot, forwards))
      sim.OnIcePlayers[side][slot] = nullptr;
  }
  // Done once, after all skaters are placed.
  if (leftGoal) sim.RefillGoalSlot(side);

  switch (choice.situation) {
    case SideSituation::kEvenStrength:
      if (forwards)
        sim.currentOffLine[side] = kFirstLineUnit + chosen;
      else
        sim.currentDefPair[side] = kFirstPairUnit + chosen;
      break;
    case SideSituation::kFourOnFour:
    case SideSituation::kThreeOnThree:
      sim.currentSpecialUnit[side] = kFirstFourOnFourUnit + chosen;
      break;
    // On special teams the forwards' change alone records the unit; a defence change leaves the
    // number as it was.
    case SideSituation::kFiveOnFourPowerPlay:
      if (forwards) sim.currentSpecialUnit[side] = kFirstPowerPlay4Unit + chosen;
      break;
    case SideSituation::kFiveOnThreePowerPlay:
      if (forwards) sim.currentSpecialUnit[side] = kFirstPowerPlay3Unit + chosen;
      break;
    case SideSituation::kFourManKill:
      if (forwards) sim.currentSpecialUnit[side] = kFirstPenaltyKill4Unit + chosen;
      break;
    case SideSituation::kThreeManKill:
      if (forwards) sim.currentSpecialUnit[side] = kFirstPenaltyKill3Unit + chosen;
      break;
    case SideSituation::kNone:
      break;
  }
}
