// The slot grid of the lineup screen: its connections, its painting and the unit slots.
#include <QLabel>

#include "ui/screens/roster/lineupscreen.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

// Builds the slots and their connections once; on a later call the guard returns, because a second
// round of connects would run every handler twice for one signal. The guard looks at unit 0 alone,
// so it relies on BuildSlots filling all the units together.
void LineupScreen::SetLineupLabel() {
  if (!grid.units[0].isEmpty()) return;
  grid.BuildSlots();
  ConnectLineupUnits(this, grid);
  for (LineupSlotLabel* label : grid.units[int(LineUnit::kShootout)]) {
    connect(label, &LineupLabel::playerDroped, this, &LineupScreen::UpdateShootoutLabel);
    connect(label, &LineupLabel::clearLabel, this, &LineupScreen::ClearShootoutLabel);
    connect(label, &LineupLabel::labelClicked, this, &LineupScreen::HighlightPlayerShootoutLabel);
  }
  // Signal to signal: the screen passes on the back and next signals of each label as its own,
  // whichever unit the label belongs to.
  for (const QList<LineupSlotLabel*>& unit : grid.units) {
    for (LineupSlotLabel* label : unit) {
      connect(label, &LineupLabel::BackSlotClicked, this, &LineupScreen::BackSlotClicked);
      connect(label, &LineupLabel::NextSlotClicked, this, &LineupScreen::NextSlotClicked);
    }
  }
}

// Repaints every slot from the team's stored lines, which are the record; the labels only mirror
// them. That is why a refused drop is undone simply by calling this. Without a team each slot is
// painted as empty.
void LineupScreen::ShowPlayer() {
  const CTeam* team = ShownTeam();
  for (int u = 0; u < kLineUnitCount; ++u) {
    const LineUnit unit = LineUnit(u);
    const QVector<qint32>* cells = team ? &LineUnitSlots(*team, unit) : nullptr;
    for (LineupSlotLabel* label : grid.units[u]) {
      // value() with a default covers a stored list shorter than the panel: slot index 20 in a
      // list of 18 entries reads as kNoPlayerSlot instead of running past the end.
      const qint32 value = cells ? cells->value(label->slotIndex, kNoPlayerSlot) : kNoPlayerSlot;
      const CPlayer* player = value == kNoPlayerSlot ? nullptr : GetPlayerByIndex(value);
      // The highlight compares player ids, not slots, so a player who stands in three units is
      // marked in all three. An id that finds no player shows the position text, yet the stored id
      // still goes to the label.
      LineupGrid::ShowSlot(label, player ? player->GetShortName() : PositionText(unit, label->slotIndex), value,
                           value == highlightedPlayer);
    }
  }
}

// Handles a drop. The label already carries the dropped player's id, but nothing is stored until
// PutPlayerInLineSlot runs; once the label is found, every way out repaints, so a refused player
// does not stay on the slot.
void LineupScreen::UpdateUnit(LineUnit unit, USHORT slot) {
  const LineupSlotLabel* label = grid.Find(unit, slot);
  if (!label) return;
  CTeam* team = ShownTeam();
  // The id has to be read before any repaint, because ShowPlayer hands the label the stored value
  // again.
  const CPlayer* player = GetPlayerByIndex(label->playerId);
  // Only a player of the shown team, and only where the lines may be changed.
  if (!team || !player || player->team != team->id || !MayEditLines(team)) {
    ShowPlayer();
    return;
  }
  if (unit == LineUnit::kGoalies && player->position != kPositionGoalie) {
    emit openMessageDialog(tr("Attention!"), tr("Not possible to assign a skater."), QStringLiteral("OK"), QString(),
                           QString());
    ShowPlayer();
    return;
  }
  // The whole grid is repainted afterwards, not just this slot, so any other slot this call
  // changes is shown correctly too.
  PutPlayerInLineSlot(*team, unit, player->id, slot);
  ShowPlayer();
}

// Works on the stored lines and then repaints. If the lines may not be edited it returns without a
// message or a repaint.
void LineupScreen::ClearUnit(LineUnit unit, USHORT slot) {
  if (!grid.Find(unit, slot)) return;
  CTeam* team = ShownTeam();
  if (!team || !MayEditLines(team)) return;
  EmptyLineSlot(*team, unit, slot);
  ShowPlayer();
}

// Needs no edit permission, since it changes only the screen's highlight and not the team. The
// player id is kept rather than the slot, which lets ShowPlayer find his other places.
void LineupScreen::HighlightUnit(LineUnit unit, USHORT slot) {
  const LineupSlotLabel* label = grid.Find(unit, slot);
  if (!label) return;
  highlightedPlayer = label->playerId;
  ShowPlayer();
}

// The label signals carry only a slot number, and slot 3 exists in more than one unit, so each
// handler adds the unit its labels belong to. A handler tied to the wrong unit would change
// another panel's lines.
void LineupScreen::UpdateOffenseLineLabel(USHORT slot) { UpdateUnit(LineUnit::kForwardLines, slot); }
void LineupScreen::UpdateDefenseLineLabel(USHORT slot) { UpdateUnit(LineUnit::kDefencePairs, slot); }
// One and Two in the power play and penalty kill handlers pick different units, not the first and
// second group of one unit: here One is kPowerPlay54 and Two is kPowerPlay53.
void LineupScreen::UpdatePowerplayOneLabel(USHORT slot) { UpdateUnit(LineUnit::kPowerPlay54, slot); }
void LineupScreen::UpdatePowerplayTwoLabel(USHORT slot) { UpdateUnit(LineUnit::kPowerPlay53, slot); }
void LineupScreen::UpdatePenaltyKillingOneLabel(USHORT slot) { UpdateUnit(LineUnit::kPenaltyKill45, slot); }
void LineupScreen::UpdatePenaltyKillingTwoLabel(USHORT slot) { UpdateUnit(LineUnit::kPenaltyKill35, slot); }
void LineupScreen::UpdateEvenStrengthLabel(USHORT slot) { UpdateUnit(LineUnit::kFourOnFour, slot); }
void LineupScreen::UpdateExtraAttackerLabel(USHORT slot) { UpdateUnit(LineUnit::kExtraAttackers, slot); }
void LineupScreen::UpdateShootoutLabel(USHORT slot) { UpdateUnit(LineUnit::kShootout, slot); }
void LineupScreen::UpdateGoalieLabel(USHORT slot) { UpdateUnit(LineUnit::kGoalies, slot); }

void LineupScreen::ClearOffenseLineLabel(USHORT slot) { ClearUnit(LineUnit::kForwardLines, slot); }
void LineupScreen::ClearDefenseLineLabel(USHORT slot) { ClearUnit(LineUnit::kDefencePairs, slot); }
void LineupScreen::ClearPowerplayOneLabel(USHORT slot) { ClearUnit(LineUnit::kPowerPlay54, slot); }
void LineupScreen::ClearPowerplayTwoLabel(USHORT slot) { ClearUnit(LineUnit::kPowerPlay53, slot); }
void LineupScreen::ClearPenaltyKillingOneLabel(USHORT slot) { ClearUnit(LineUnit::kPenaltyKill45, slot); }
void LineupScreen::ClearPenaltyKillingTwoLabel(USHORT slot) { ClearUnit(LineUnit::kPenaltyKill35, slot); }
void LineupScreen::ClearEvenStrengthLabel(USHORT slot) { ClearUnit(LineUnit::kFourOnFour, slot); }
void LineupScreen::ClearExtraAttackerLabel(USHORT slot) { ClearUnit(LineUnit::kExtraAttackers, slot); }
void LineupScreen::ClearShootoutLabel(USHORT slot) { ClearUnit(LineUnit::kShootout, slot); }
void LineupScreen::ClearGoalieLabel(USHORT slot) { ClearUnit(LineUnit::kGoalies, slot); }

void LineupScreen::HighlightPlayerOffenseLineLabel(USHORT slot) { HighlightUnit(LineUnit::kForwardLines, slot); }
void LineupScreen::HighlightPlayerDefenseLineLabel(USHORT slot) { HighlightUnit(LineUnit::kDefencePairs, slot); }
void LineupScreen::HighlightPlayerPPOneLabel(USHORT slot) { HighlightUnit(LineUnit::kPowerPlay54, slot); }
void LineupScreen::HighlightPlayerPPTwoLabel(USHORT slot) { HighlightUnit(LineUnit::kPowerPlay53, slot); }
void LineupScreen::HighlightPlayerPKOneLabel(USHORT slot) { HighlightUnit(LineUnit::kPenaltyKill45, slot); }
void LineupScreen::HighlightPlayerPKTwoLabel(USHORT slot) { HighlightUnit(LineUnit::kPenaltyKill35, slot); }
void LineupScreen::HighlightPlayerEvenStrengthLabel(USHORT slot) { HighlightUnit(LineUnit::kFourOnFour, slot); }
void LineupScreen::HighlightPlayerExtraAttackerLabel(USHORT slot) { HighlightUnit(LineUnit::kExtraAttackers, slot); }
void LineupScreen::HighlightPlayerShootoutLabel(USHORT slot) { HighlightUnit(LineUnit::kShootout, slot); }
void LineupScreen::HighlightPlayerGoalieLabel(USHORT slot) { HighlightUnit(LineUnit::kGoalies, slot); }
