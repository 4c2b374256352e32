#pragma once
#include <QVector>

#include "world/records/store/fwd.h"

// The ten line units of a team's lineup, in the order the lineup editor paints them.
enum class LineUnit : int {
  kForwardLines = 0,
  kDefencePairs,
  kPowerPlay54,
  kPowerPlay53,
  kPenaltyKill45,
  kPenaltyKill35,
  kFourOnFour,
  kExtraAttackers,
  kGoalies,
  kShootout,
};
constexpr int kLineUnitCount = 10;

// The slot vector of a unit in the team record.
const QVector<qint32>& LineUnitSlots(const CTeam& team, LineUnit unit);

// Puts `player` into `slot` of the unit through the team's slot setter of that unit. Nothing
// changes, and false is returned, when the slot lies outside the unit or the index names no
// player who plays for the team.
bool PutPlayerInLineSlot(CTeam& team, LineUnit unit, qint32 player, int slot);

// Empties one slot of the unit; the player stays in every other slot he holds. False when the
// slot lies outside the unit.
bool EmptyLineSlot(CTeam& team, LineUnit unit, int slot);
