// The line grid of the in-game lineup editor: the engine's lines of the shown side in its slots.
#include "sim/sim.h"
#include "ui/screens/gameday/gamelineupscreen.h"
#include "world/players/player.h"

// Builds the slot labels once. A first unit that already has labels marks the grid as built, so a
// repeat call neither makes a second set nor connects their signals twice.
void GameLineupScreen::SetLineupLabel() {
  if (!grid.units[0].isEmpty()) return;
  grid.BuildSlots();
  // The shootout spots take drops and clicks, and nothing follows.
  ConnectLineupUnits(this, grid);
}

// The pointer returned leads into the engine's own array for the shown side, so a write through it
// changes the running game. The size is set only together with a list: without an engine, or for
// goalies and shootout, *size keeps what the caller put there, so callers should start it at 0.
CPlayer** GameLineupScreen::EngineList(LineUnit unit, int* size) const {
  if (!g_CSim) return nullptr;
  const int side = Side();
  switch (unit) {
    case LineUnit::kForwardLines:
      *size = kForwardLineSlots;
      return g_CSim->ForwardLines[side];
    case LineUnit::kDefencePairs:
      *size = kDefenceLineSlots;
      return g_CSim->DefenceLines[side];
    case LineUnit::kPowerPlay54:
      *size = kPowerPlayLineSlots;
      return g_CSim->PowerPlayLines[side];
    case LineUnit::kPowerPlay53:
      *size = kPowerPlay4LineSlots;
      return g_CSim->PowerPlay4Lines[side];
    case LineUnit::kPenaltyKill45:
      *size = kPenaltyKillLineSlots;
      return g_CSim->PenaltyKillLines[side];
    case LineUnit::kPenaltyKill35:
      *size = kPenaltyKill3LineSlots;
      return g_CSim->PenaltyKill3Lines[side];
    case LineUnit::kFourOnFour:
      *size = kFourOnFourLineSlots;
      return g_CSim->FourOnFourLines[side];
    case LineUnit::kExtraAttackers:
      *size = kExtraAttackerSlots;
      return g_CSim->ExtraAttackers[side];
    case LineUnit::kGoalies:
    case LineUnit::kShootout:
      break;
  }
  return nullptr;
}

void GameLineupScreen::ShowPlayer() {
  // An empty engine entry leaves its slot without a player, so no drag starts from it.
  const auto show = [this](LineupSlotLabel* label, const CPlayer* player, const QString& empty) {
    // An empty slot has id -1. The test for id >= 0 keeps such slots unlit when highlightedPlayer
    // is -1 too, the value SaveToHistory leaves behind.
    const int id = player ? player->id : -1;
    LineupGrid::ShowSlot(label, player ? player->GetShortName() : empty, id, id >= 0 && id == highlightedPlayer);
  };
  // The counter is both the enumerator and the index into grid.units, so the skater units have to
  // stay contiguous from 0 up to kExtraAttackers.
  for (int u = 0; u <= int(LineUnit::kExtraAttackers); ++u) {
    const LineUnit unit = LineUnit(u);
    int size = 0;
    CPlayer* const* list = EngineList(unit, &size);
    for (LineupSlotLabel* label : grid.units[u]) {
      // A unit without a list, or a slot at or past the list's size, shows as empty instead of
      // being read out of bounds.
      const CPlayer* player = list && label->slotIndex < size ? list[label->slotIndex] : nullptr;
      show(label, player, LineupGrid::PositionText(unit, label->slotIndex));
    }
  }
  // The goalies sit in four single engine fields, not in a list: slot 0 takes the starter and any
  // other slot the backup.
  for (LineupSlotLabel* label : grid.units[int(LineUnit::kGoalies)]) {
    const CPlayer* goalie = nullptr;
    if (g_CSim) {
      if (label->slotIndex == 0)
        goalie = isHomeTeam ? g_CSim->homeGoalie : g_CSim->awayGoalie;
      else
        goalie = isHomeTeam ? g_CSim->homeBackupGoalie : g_CSim->awayBackupGoalie;
    }
    // The away side's empty goalie slots show nothing.
    show(label, goalie, isHomeTeam ? LineupGrid::PositionText(LineUnit::kGoalies, label->slotIndex) : QString());
  }
}

// Remembers the player's id rather than the slot, so ShowPlayer can light him wherever else he is
// listed. A slot the grid doesn't know leaves the present highlight alone.
void GameLineupScreen::HighlightUnit(LineUnit unit, USHORT slot) {
  const LineupSlotLabel* label = grid.Find(unit, slot);
  if (!label) return;
  highlightedPlayer = label->playerId;
  ShowPlayer();
}

void GameLineupScreen::HighlightPlayerOffenseLineLabel(USHORT slot) { HighlightUnit(LineUnit::kForwardLines, slot); }
void GameLineupScreen::HighlightPlayerDefenseLineLabel(USHORT slot) { HighlightUnit(LineUnit::kDefencePairs, slot); }
void GameLineupScreen::HighlightPlayerPPOneLabel(USHORT slot) { HighlightUnit(LineUnit::kPowerPlay54, slot); }
void GameLineupScreen::HighlightPlayerPPTwoLabel(USHORT slot) { HighlightUnit(LineUnit::kPowerPlay53, slot); }
void GameLineupScreen::HighlightPlayerPKOneLabel(USHORT slot) { HighlightUnit(LineUnit::kPenaltyKill45, slot); }
void GameLineupScreen::HighlightPlayerPKTwoLabel(USHORT slot) { HighlightUnit(LineUnit::kPenaltyKill35, slot); }
void GameLineupScreen::HighlightPlayerEvenStrengthLabel(USHORT slot) { HighlightUnit(LineUnit::kFourOnFour, slot); }
void GameLineupScreen::HighlightPlayerExtraAttackerLabel(USHORT slot) {
  HighlightUnit(LineUnit::kExtraAttackers, slot);
}
void GameLineupScreen::HighlightPlayerGoalieLabel(USHORT slot) { HighlightUnit(LineUnit::kGoalies, slot); }
