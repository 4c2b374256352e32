#pragma once
#include <QtGlobal>

class CPlayer;
class CSim;

// What a side plays in a strength state.
enum class SideSituation {
  kNone,
  kEvenStrength,          // five on five: forward lines and defence pairs
  kFourOnFour,            // four-on-four units
  kThreeOnThree,          // four-on-four units, three players
  kFiveOnFourPowerPlay,   // five-on-four power-play units
  kFiveOnThreePowerPlay,  // five-on-three power-play units
  kFourManKill,           // four-man penalty-kill units
  kThreeManKill,          // three-man penalty-kill units
};
SideSituation SideSituationOf(int side, int strength);
bool IsSpecialTeams(SideSituation situation);    // a power play or a penalty kill
bool ChangesWholeUnit(SideSituation situation);  // four on four and three on three

constexpr int kSkaterSlots = 5;  // on-ice slots 0..4

// How the side's unit list of a strength state fills the skater slots. At five on five
// `forwards` picks the forward lines (slots 0-2) or the defence pairs (slots 3-4); in the other
// states one list fills both groups.
struct UnitLayout {
  SideSituation situation = SideSituation::kNone;
  CPlayer** players = nullptr;
  int unitSize = 0;
  int unitCount = 0;
  int offsetOfSlot[kSkaterSlots] = {-1, -1, -1, -1, -1};  // member offset inside a unit; -1 not filled
  CPlayer* Member(int unit, int slot) const { return players[unit * unitSize + offsetOfSlot[slot]]; }
  int UnitOf(const CPlayer* player) const {  // first unit holding him; -1 none
    if (!player) return -1;
    for (int i = 0; i < unitSize * unitCount; ++i)
      if (players[i] == player) return i / unitSize;
    return -1;
  }
};
UnitLayout GetUnitLayout(CSim& sim, int side, int strength, bool forwards);

constexpr int kMaxChoiceUnits = 4;    // forward lines and defence pairs
constexpr int kMaxChoiceMembers = 4;  // four on four

// The candidate units of one line change with their members and weights.
struct UnitChoice {
  SideSituation situation = SideSituation::kNone;
  int unitCount = 0;
  int memberCount = 0;                                        // players per unit
  int pickSlots[kMaxChoiceMembers] = {};                      // on-ice slot of each member
  int targetMinutes[kMaxChoiceUnits] = {};                    // units below 1 minute get no members
  CPlayer* members[kMaxChoiceUnits][kMaxChoiceMembers] = {};  // substitutes in; null = missing
  bool complete[kMaxChoiceUnits] = {};                        // every member present
  qint64 weights[kMaxChoiceUnits] = {};
  qint64 total = 0;
  bool firstUnitForced = false;  // after a major stoppage on special teams the first unit goes
};
// The units the side may send out for its forwards (or defence) in the current strength state.
void BuildUnitChoice(CSim& sim, int side, bool forwards, bool fullChange, UnitChoice& choice);
// The same for the side's layout of the current strength state (GetUnitLayout).
void BuildUnitChoice(CSim& sim, const UnitLayout& layout, int side, bool forwards, bool fullChange, UnitChoice& choice);
// CSim::ChooseNextUnit for the side's layout of the current strength state.
void ChooseNextUnitOf(CSim& sim, const UnitLayout& layout, int side, bool forwards, bool fullChange);
// Index of the unit drawn for X (running sum of weights >= X; none: the last unit).
int PickUnit(const UnitChoice& choice, qint64 x);
