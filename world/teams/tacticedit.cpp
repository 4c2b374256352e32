/*
 * Maps units to slots in a flat settings block and a flat zone table, and edits both in place. The
 * setters check their index first and return false before writing, so a refused edit leaves the
 * data as it was. Ice-time edits go further than one slot: the slot's group is looked up and its
 * other members are adjusted. The range check reuses the same group, choice and pull-goalie
 * lookups as the setters, so both sides follow one set of limits.
 */
#include "world/teams/tacticedit.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

constexpr int kMaxLineMinutes = 60;
constexpr int kShareTotal = 100;
// The row is the score case, the column the item. 60 and 90 stand in both rows, so seconds alone
// don't identify an item: 90 is item 1 in the first row and item 2 in the second.
constexpr int kPullGoalieSeconds[2][kPullGoalieChoices] = {{120, 90, 60, 45, 30}, {150, 120, 90, 75, 60}};

// First index and size of each ice-time group, in index order.
struct IceTimeGroup {
  int first;
  int count;
};
// The groups cover 5..32 without gaps and must agree with the offsets in the two index functions
// below. A size of four also marks a group as minutes instead of shares.
constexpr IceTimeGroup kIceTimeGroups[] = {{5, 4},  {9, 4},  {13, 2}, {15, 2}, {17, 2}, {19, 2},
                                           {21, 3}, {24, 3}, {27, 2}, {29, 2}, {31, 2}};

// Item count of the selector behind a choice index; 0 for no choice index.
int ChoiceItemCount(int index) {
  // Tested first because this index lies below the per-unit blocks and would otherwise count as no
  // choice.
  if (index == kSettingShotTargeting) return 4;
  if (index < kSettingZoneEntry || index >= kTacticSettingCount) return 0;
  // Each block holds one value per unit, so the quotient names the block: index 70 gives (70 - 33)
  // / 15 = 2, a selector of three items.
  switch ((index - kSettingZoneEntry) / kTacticUnitCount) {
    case 0:
      return 3;  // zone entry
    case 1:
      return 5;  // checking effort
    case 2:
      return 3;  // shoot/pass
    case 3:
      return 3;  // physical
    default:
      return 5;  // risk-taking, tempo
  }
}

}  // namespace

// Each branch adds the unit's place in its kind to the first index of that kind's group: unit 9 is
// the second penalty kill, so 21 + 1 = 22.
int TacticForwardsIceTimeIndex(int unit) {
  if (!IsValidTacticUnit(unit)) return -1;
  if (unit < 4) return 5 + unit;
  if (unit < 6) return 13 + (unit - 4);
  if (unit < 8) return 17 + (unit - 6);
  if (unit < 11) return 21 + (unit - 8);
  if (unit < 13) return 27 + (unit - 11);
  return 31 + (unit - 13);
}

int TacticDefenceIceTimeIndex(int unit) {
  if (!IsValidTacticUnit(unit)) return -1;
  if (unit < 4) return 9 + unit;
  if (unit < 6) return 15 + (unit - 4);
  if (unit < 8) return 19 + (unit - 6);
  if (unit < 11) return 24 + (unit - 8);
  if (unit < 13) return 29 + (unit - 11);
  return -1;
}

bool TacticIceTimeGroup(int index, int& first, int& count) {
  for (const IceTimeGroup& group : kIceTimeGroups) {
    if (index >= group.first && index < group.first + group.count) {
      first = group.first;
      count = group.count;
      return true;
    }
  }
  return false;
}

int TacticGameMinutes(const CTeam& team) {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(team.league));
  if (!rules || rules->periodLength == 0) return 60;
  // Four members of at most 60 minutes can't hold more than 240.
  return std::min(3 * int(rules->periodLength), 4 * kMaxLineMinutes);
}

bool SetTacticIceTime(TacticSettings& settings, int index, int value, int gameMinutes) {
  int first = 0, count = 0;
  if (!TacticIceTimeGroup(index, first, count)) return false;
  const bool minutes = count == 4;
  const int total = minutes ? std::clamp(gameMinutes, 0, 4 * kMaxLineMinutes) : kShareTotal;
  const int cap = minutes ? kMaxLineMinutes : kShareTotal;
  // Also bounded by the total, so one member can't exceed the sum of its group.
  const int v = std::clamp(value, 0, std::min(cap, total));
  const int k = index - first;
  settings[index] = quint16(v);
  // Wraps around within the group: for index 7 in the group from 5, at(2) is index 5.
  auto at = [&](int step) -> quint16& { return settings[first + (k + step) % count]; };

  if (count == 2) {
    at(1) = quint16(kShareTotal - v);
  } else if (count == 3) {
    // Signed on purpose: from 45, 35, 20, raising the first to 90 gives -10, so the second becomes
    // 0 and the third 10.
    const int next = kShareTotal - v - int(at(2));
    if (next >= 0) {
      at(1) = quint16(next);
    } else {
      at(1) = 0;
      at(2) = quint16(kShareTotal - v);
    }
  } else {
    int sum = 0;
    // The sum already includes the new value, so d is the excess to take away, or the lack when
    // negative.
    for (int i = 0; i < count; ++i) sum += settings[first + i];
    int d = sum - total;
    // The following members take up the difference in cyclic order, each kept within 0..60.
    for (int step = 1; step < count && d != 0; ++step) {
      const int held = at(step);
      const int now = std::clamp(held - d, 0, cap);
      // Only what this member really gave up is subtracted. From 22, 18, 13, 7 with a total of 60,
      // setting the first to 45 takes 18, then 5, leaving 45, 0, 8, 7.
      d -= held - now;
      at(step) = quint16(now);
    }
  }
  return true;
}

bool SetTacticChoice(TacticSettings& settings, int index, int value) {
  const int items = ChoiceItemCount(index);
  // An index without a selector has 0 items, so this test refuses it too.
  if (value < 0 || value >= items) return false;
  settings[index] = quint16(value);
  return true;
}

int PullGoalieChoiceSeconds(bool downByTwo, int item) {
  if (item < 0 || item >= kPullGoalieChoices) return -1;
  return kPullGoalieSeconds[downByTwo ? 1 : 0][item];
}

int PullGoalieChoiceItem(bool downByTwo, int seconds) {
  for (int item = 0; item < kPullGoalieChoices; ++item)
    if (kPullGoalieSeconds[downByTwo ? 1 : 0][item] == seconds) return item;
  return -1;
}

bool SetTacticPullGoalie(TacticSettings& settings, bool downByTwo, int item) {
  const int seconds = PullGoalieChoiceSeconds(downByTwo, item);
  if (seconds < 0) return false;
  settings[downByTwo ? kSettingPullGoalieDownTwo : kSettingPullGoalieDownOne] = quint16(seconds);
  return true;
}

bool AreTacticValuesInRange(const TacticSettings& settings, const ZoneTable& table) {
  for (int index = 0; index < kTacticSettingCount; ++index) {
    const int value = settings[index];
    int first = 0, count = 0;
    if (index == kSettingPullGoalieDownOne || index == kSettingPullGoalieDownTwo) {
      if (PullGoalieChoiceItem(index == kSettingPullGoalieDownTwo, value) < 0) return false;
    } else if (TacticIceTimeGroup(index, first, count)) {
      if (value > (count == 4 ? kMaxLineMinutes : kShareTotal)) return false;
    } else if (const int items = ChoiceItemCount(index); items > 0 && value >= items) {
      return false;
    }
  }
  // Cells are 1-based zones; 0 is valid and marks a position without a target.
  return std::all_of(std::begin(table), std::end(table), [](quint8 cell) { return cell <= kPuckZones; });
}

void ApplyTacticTemplate(CTeam& team, const CTacticTemplate& tmpl) {
  std::copy(std::begin(tmpl.settings), std::end(tmpl.settings), std::begin(team.tacticSettings));
  std::copy(std::begin(tmpl.zoneTable), std::end(tmpl.zoneTable), std::begin(team.zoneTable));
}

// --- zone table edits ---

int SituationIndex(int unit, bool offensive) {
  if (!IsValidTacticUnit(unit)) return -1;
  const int side = offensive ? 0 : 1;
  if (unit <= 3) return unit + (offensive ? 0 : 4);
  // Units 13 and 14 take 8..11, ahead of the special teams; even is offence, odd is defence.
  if (unit >= 13) return 8 + (unit - 13) * 2 + side;
  // Starts at 14, which skips 12 and 13: unit 4 gets 14 and 15, unit 12 gets 30 and 31.
  return 14 + (unit - 4) * 2 + side;
}

bool IsEditableZoneSituation(int situation) {
  return situation >= 0 && situation < kZoneSituations && situation != 12 && situation != 13;
}

bool SetZoneAssignment(ZoneTable& table, int situation, int puckZone, int position, int targetZone) {
  if (!IsEditableZoneSituation(situation)) return false;
  if (puckZone < 0 || puckZone >= kPuckZones || position < 0 || position >= kZonePositions) return false;
  if (targetZone < 0 || targetZone >= kPuckZones) return false;
  table[ZoneCell(situation, puckZone, position)] = quint8(targetZone + 1);
  return true;
}
