#pragma once
#include <QtGlobal>

#include "world/teams/teamtypes.h"

class CTeam;
class CTacticTemplate;

// Edits of one set of tactic data (the 123-value settings block and the zone table), shared by
// the tactics screen (a team's own copy) and the template screen (a template's copy).

// Indexes into TacticSettings.
constexpr int kSettingShotTargeting = 0;
constexpr int kSettingPullGoalieDownOne = 3;
constexpr int kSettingPullGoalieDownTwo = 4;
constexpr int kSettingZoneEntry = 33;       // + unit
constexpr int kSettingCheckingEffort = 48;  // + unit
constexpr int kSettingShotPass = 63;        // + unit
constexpr int kSettingPhysical = 78;        // + unit
constexpr int kSettingRiskTaking = 93;      // + unit
constexpr int kSettingTempo = 108;          // + unit
constexpr int kPullGoalieChoices = 5;       // "Very Fast" .. "Very Slow"

// Unit kinds: 0..3 even-strength lines, 4..7 power plays, 8..12 penalty kills, 13..14 four on four.
inline bool IsTacticLineUnit(int unit) { return unit >= 0 && unit < 4; }
inline bool IsValidTacticUnit(int unit) { return unit >= 0 && unit < kTacticUnitCount; }

// The ice-time index of a unit's forwards (for units 13 and 14 their single share) and of its
// defencemen; -1 for an invalid unit and for the defencemen of units 13 and 14.
int TacticForwardsIceTimeIndex(int unit);
int TacticDefenceIceTimeIndex(int unit);

// The ice-time group holding `index` (5..32): its first index and member count; false when the
// index is no ice-time value.
bool TacticIceTimeGroup(int index, int& first, int& count);

// The kept sum of the minutes groups: three periods of the team's league rules (60 for
// 20-minute periods); 60 without a league.
int TacticGameMinutes(const CTeam& team);

// Stores `value` at ice-time `index` and rebalances its group so it keeps its sum (`gameMinutes`
// for the minutes groups, 100 for the shares): four members take up the difference in cyclic
// order, three let the next member (then the one after) absorb it, two the other one. Every
// minute value stays 0..60 and every share 0..100. False (and nothing changed) for an index that
// is no ice-time value.
bool SetTacticIceTime(TacticSettings& settings, int index, int value, int gameMinutes);

// Stores a per-unit or team choice (the index of the chosen item) at `index`: 0 and 33..122.
// False (and nothing changed) for any other index or a negative value.
bool SetTacticChoice(TacticSettings& settings, int index, int value);

// Pull-goalie seconds of an item (0..4, "Very Fast" .. "Very Slow"); `downByTwo` selects the
// second list. -1 for an item out of range.
int PullGoalieChoiceSeconds(bool downByTwo, int item);
// The item of stored seconds; -1 when they are in neither list.
int PullGoalieChoiceItem(bool downByTwo, int seconds);
// Stores the seconds of `item` at index 3 (down by one) or 4 (down by two). False for a bad item.
bool SetTacticPullGoalie(TacticSettings& settings, bool downByTwo, int item);

// Whether every value lies in its range: each choice within its selector's items (pull-goalie
// times in their lists), minutes 0..60, shares 0..100, zone cells 0..24. Indexes 1 and 2, which
// no editor shows, are not tested.
bool AreTacticValuesInRange(const TacticSettings& settings, const ZoneTable& table);

// Copies the template's 123 settings and 4608 zone cells into the team.
void ApplyTacticTemplate(CTeam& team, const CTacticTemplate& tmpl);

// --- zone table edits ---

// The zone-table situation (0..31) of a unit (0..14) while the team has the puck (`offensive`)
// or the opponent has it; -1 for an invalid unit. Situations 12 and 13 belong to no unit.
int SituationIndex(int unit, bool offensive);
// Whether the editors may write `situation`: every one of 0..31 but 12 and 13, which travel with
// the table unchanged.
bool IsEditableZoneSituation(int situation);
// Writes `targetZone` + 1 into the cell of (situation, puck zone, position). False (and nothing
// changed) for a situation the editors may not write or an index out of range (zones 0..23,
// positions 0..5).
bool SetZoneAssignment(ZoneTable& table, int situation, int puckZone, int position, int targetZone);
