// Line changes of the in-game lineup editor: drops and right clicks on the engine's lines.
#include "sim/sim.h"
#include "ui/screens/gameday/gamelineupscreen.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"

namespace {
using EngineSetter = void (CSim::*)(int, int, bool);

// Maps a unit to the engine function that fills one of its slots. Goalies and the shootout give
// null: goalies are set by a separate call in UpdateUnit, and a drop on a shootout slot changes
// nothing.
EngineSetter SetterOf(LineUnit unit) {
  switch (unit) {
    case LineUnit::kForwardLines:
      return &CSim::SetForwardSlot;
    case LineUnit::kDefencePairs:
      return &CSim::SetDefenceSlot;
    case LineUnit::kPowerPlay54:
      return &CSim::SetPowerPlay54Slot;
    case LineUnit::kPowerPlay53:
      return &CSim::SetPowerPlay53Slot;
    case LineUnit::kPenaltyKill45:
      return &CSim::SetPenaltyKill45Slot;
    case LineUnit::kPenaltyKill35:
      return &CSim::SetPenaltyKill35Slot;
    case LineUnit::kFourOnFour:
      return &CSim::SetFourOnFourSlot;
    case LineUnit::kExtraAttackers:
      return &CSim::SetExtraAttacker;
    case LineUnit::kGoalies:
    case LineUnit::kShootout:
      break;
  }
  return nullptr;
}
}  // namespace

// Returns the player only if he belongs to the shown team and takes part in this game; an unknown
// index, a missing game or a missing team also gives null.
CPlayer* GameLineupScreen::ShownSidePlayer(int playerIndex) const {
  CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player || !game || !team || player->team != team->id || !game->HasPlayer(player)) return nullptr;
  return player;
}

// Carries a drop over to the engine. The label already holds the dropped player's id, and the
// engine's lines change only after the checks below. From there every path ends in ShowPlayer, so
// the labels match the engine again even after a refused drop.
void GameLineupScreen::UpdateUnit(LineUnit unit, USHORT slot) {
  const LineupSlotLabel* label = grid.Find(unit, slot);
  if (!label || !g_CSim) return;
  // Only a dressed player of the shown side, and only where the lines may be changed; the
  // refresh gives the slot back its own player otherwise.
  const CPlayer* player = editable ? ShownSidePlayer(label->playerId) : nullptr;
  if (!player) {
    ShowPlayer();
    return;
  }
  if (unit == LineUnit::kGoalies) {
    if (player->position != kPositionGoalie) {
      emit openMessageDialog(tr("Attention!"), tr("Not possible to assign a skater."), tr("OK"), QString(), QString());
      ShowPlayer();
      return;
    }
    // Slot 0 passes false and any other slot true, the same split ClearUnit makes between goalie
    // and backup.
    g_CSim->SetGameGoalie(player->id, slot != 0, isHomeTeam);
  } else if (const EngineSetter setter = SetterOf(unit)) {
    (g_CSim->*setter)(player->id, slot, isHomeTeam);
  }
  ShowPlayer();
}

// Empties a slot by writing null straight into the engine's own pointers, without a setter. When
// the lines may not be changed it returns at once and nothing is redrawn.
void GameLineupScreen::ClearUnit(LineUnit unit, USHORT slot) {
  if (!grid.Find(unit, slot) || !editable || !g_CSim) return;
  if (unit == LineUnit::kGoalies) {
    if (slot == 0)
      (isHomeTeam ? g_CSim->homeGoalie : g_CSim->awayGoalie) = nullptr;
    else
      (isHomeTeam ? g_CSim->homeBackupGoalie : g_CSim->awayBackupGoalie) = nullptr;
  } else {
    // The size stays 0 unless EngineList sets it, and slot < size then rejects every slot. A slot
    // past the end is ignored as well: with a size of 12, slots 0 to 11 can be cleared.
    int size = 0;
    CPlayer** list = EngineList(unit, &size);
    if (list && slot < size) list[slot] = nullptr;
  }
  ShowPlayer();
}

// One entry point per unit, since the slot number alone does not tell which unit was meant. The
// shootout has none, neither here nor among the clearing functions.
void GameLineupScreen::UpdateOffenseLineLabel(USHORT slot) { UpdateUnit(LineUnit::kForwardLines, slot); }
void GameLineupScreen::UpdateDefenseLineLabel(USHORT slot) { UpdateUnit(LineUnit::kDefencePairs, slot); }
void GameLineupScreen::UpdatePowerplayOneLabel(USHORT slot) { UpdateUnit(LineUnit::kPowerPlay54, slot); }
void GameLineupScreen::UpdatePowerplayTwoLabel(USHORT slot) { UpdateUnit(LineUnit::kPowerPlay53, slot); }
void GameLineupScreen::UpdatePenaltyKillingOneLabel(USHORT slot) { UpdateUnit(LineUnit::kPenaltyKill45, slot); }
void GameLineupScreen::UpdatePenaltyKillingTwoLabel(USHORT slot) { UpdateUnit(LineUnit::kPenaltyKill35, slot); }
void GameLineupScreen::UpdateEvenStrengthLabel(USHORT slot) { UpdateUnit(LineUnit::kFourOnFour, slot); }
void GameLineupScreen::UpdateExtraAttackerLabel(USHORT slot) { UpdateUnit(LineUnit::kExtraAttackers, slot); }
void GameLineupScreen::UpdateGoalieLabel(USHORT slot) { UpdateUnit(LineUnit::kGoalies, slot); }

// The counterparts for clearing; each must name the same unit as its update function above.
void GameLineupScreen::ClearOffenseLineLabel(USHORT slot) { ClearUnit(LineUnit::kForwardLines, slot); }
void GameLineupScreen::ClearDefenseLineLabel(USHORT slot) { ClearUnit(LineUnit::kDefencePairs, slot); }
void GameLineupScreen::ClearPowerplayOneLabel(USHORT slot) { ClearUnit(LineUnit::kPowerPlay54, slot); }
void GameLineupScreen::ClearPowerplayTwoLabel(USHORT slot) { ClearUnit(LineUnit::kPowerPlay53, slot); }
void GameLineupScreen::ClearPenaltyKillingOneLabel(USHORT slot) { ClearUnit(LineUnit::kPenaltyKill45, slot); }
void GameLineupScreen::ClearPenaltyKillingTwoLabel(USHORT slot) { ClearUnit(LineUnit::kPenaltyKill35, slot); }
void GameLineupScreen::ClearEvenStrengthLabel(USHORT slot) { ClearUnit(LineUnit::kFourOnFour, slot); }
void GameLineupScreen::ClearExtraAttackerLabel(USHORT slot) { ClearUnit(LineUnit::kExtraAttackers, slot); }
void GameLineupScreen::ClearGoalieLabel(USHORT slot) { ClearUnit(LineUnit::kGoalies, slot); }
