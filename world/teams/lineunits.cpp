// The lineup editor's access to a team's line units: one slot written or emptied at a time.
#include "world/teams/lineunits.h"

#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {
// The unit's vector of a team, const or not.
template <class Team>
auto& SlotsOf(Team& team, LineUnit unit) {
  // With `auto&` a const team yields a const vector and a mutable team a mutable one, so both the
  // reader and the emptying below share this one mapping.
  switch (unit) {
    case LineUnit::kForwardLines:
      return team.forwardLines;
    case LineUnit::kDefencePairs:
      return team.defencePairs;
    case LineUnit::kPowerPlay54:
      return team.powerPlay54;
    case LineUnit::kPowerPlay53:
      return team.powerPlay53;
    case LineUnit::kPenaltyKill45:
      return team.penaltyKill45;
    case LineUnit::kPenaltyKill35:
      return team.penaltyKill35;
    case LineUnit::kFourOnFour:
      return team.fourOnFour;
    case LineUnit::kExtraAttackers:
      return team.extraAttackers;
    case LineUnit::kGoalies:
      return team.lineupGoalies;
    case LineUnit::kShootout:
      // Shootout leaves the switch for the final return, so that every path returns a vector.
      break;
  }
  return team.shootoutShooters;
}
}  // namespace

const QVector<qint32>& LineUnitSlots(const CTeam& team, LineUnit unit) { return SlotsOf(team, unit); }

bool PutPlayerInLineSlot(CTeam& team, LineUnit unit, qint32 player, int slot) {
  // The setters ignore a bad slot silently, so the range is tested here too; otherwise true would
  // be returned with nothing written.
  if (slot < 0 || slot >= LineUnitSlots(team, unit).size()) return false;
  const CPlayer* p = GetPlayerByIndex(player);
  if (!p || p->team != team.id) return false;
  // The setters keep a player from standing twice in a unit: with 7, 9, 4 in the slots, putting 4
  // into slot 0 gives 4, 9, 7. They also take him out of the units that exclude him, which a plain
  // write would not do.
  switch (unit) {
    case LineUnit::kForwardLines:
      team.SetForwardLineSlot(player, slot);
      break;
    case LineUnit::kDefencePairs:
      team.SetDefencePairSlot(player, slot);
      break;
    case LineUnit::kPowerPlay54:
      team.SetPowerPlay5Slot(player, slot);
      break;
    case LineUnit::kPowerPlay53:
      team.SetPowerPlay4Slot(player, slot);
      break;
    case LineUnit::kPenaltyKill45:
      team.SetPenaltyKill4Slot(player, slot);
      break;
    case LineUnit::kPenaltyKill35:
      team.SetPenaltyKill3Slot(player, slot);
      break;
    case LineUnit::kFourOnFour:
      team.SetFourOnFourSlot(player, slot);
      break;
    case LineUnit::kExtraAttackers:
      team.SetExtraAttackerSlot(player, slot);
      break;
    case LineUnit::kGoalies:
      team.SetGoalieSlot(player, slot);
      break;
    case LineUnit::kShootout:
      team.SetShootoutSlot(player, slot);
      break;
  }
  return true;
}

bool EmptyLineSlot(CTeam& team, LineUnit unit, int slot) {
  QVector<qint32>& cells = SlotsOf(team, unit);
  if (slot < 0 || slot >= cells.size()) return false;
  // Written directly, because a setter given kNoPlayerSlot as the player would take the other
  // empty slots for his old places: 7, empty, 4 emptied at slot 0 would become empty, 7, 4.
  cells[slot] = kNoPlayerSlot;
  return true;
}
