#pragma once
// Figures of the running game that the in-game screens read from the engine's game record.
#include "world/records/statlines.h"
#include "world/teams/teamtypes.h"

class CGame;

// Power plays of each side: a penalty of periods 1 to 3 or of the first six overtimes gives the
// other side one; a penalty charged to neither club counts for the home side.
struct GamePowerPlays {
  int home = 0;
  int away = 0;
};
GamePowerPlays CountGamePowerPlays(const CGame& game);

// The current game lines of the dressed players of club `teamId` summed (16-bit counters, as the
// lines keep them); players without a current skater line add nothing.
CSkaterGameLine SumCurrentSkaterLines(const CGame& game, int teamId);

// --- The manager's side of the running game's tactics ---
// Every write below changes one side's working copy in the engine (1 home, 0 away) and nothing of
// the club or its templates; the side's next tactic template replaces it. Each returns false, and
// changes nothing, for a side other than 0 and 1 or a value it does not take.
class CPlayer;
class CSim;

// The side's engine values in the layout of a club's settings block: shot targeting (0), the
// pull-goalie seconds (3, 4), the ice-time targets (5..32) and the per-unit choices (33..122).
// The other indexes read 0.
void ReadLiveTactics(CSim& sim, int side, TacticSettings& settings);

// A choice of the settings block: shot targeting (index 0) or a unit's choice (33..122), the
// chosen item as the club's tactics store it.
bool SetLiveTacticChoice(CSim& sim, int side, int index, int item);
// The pull-goalie seconds of item 0..4 ("Very Fast" .. "Very Slow") when one or two goals behind.
bool SetLivePullGoalie(CSim& sim, int side, bool downByTwo, int item);
// The ice-time target at settings index 5..32, its group kept at its total by the club's own
// rule (SetTacticIceTime): `gameMinutes` for lines and pairs, 100 for the shares.
bool SetLiveIceTime(CSim& sim, int side, int index, int value, int gameMinutes);

// The side's 32 zone situations, laid out as a club's zone table.
ZoneTable& LiveZoneTable(CSim& sim, int side);
// Target zone 0..23 of a position (0..5) in an editable situation while the puck is in
// `puckZone` (0..23).
bool SetLiveZoneAssignment(CSim& sim, int side, int situation, int puckZone, int position, int targetZone);

// The player of a line unit (0..14) at a zone position (0 LW, 1 C, 2 RW, 3 LD, 4 RD) in the side's
// unit lists: four-skater units keep their forwards at 0 and 1, three-skater units theirs at 0.
// Null for an empty entry or a position the unit does not have.
CPlayer* LiveUnitPlayer(const CSim& sim, int side, int unit, int position);
