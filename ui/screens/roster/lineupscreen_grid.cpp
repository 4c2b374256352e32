// The slot grid of the lineup screen: its labels, their painting and the unit slots.
#include <QLabel>

#include "ui/screens/roster/lineupscreen.h"
#include "ui/screens/roster/lineupslotlabel.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Panels of the screen's layout.
enum LineupPanel {
  kEvenStrengthPanel = 1,
  kGoaliePanel,
  kPowerPlayOnePanel,
  kExtraAttackerPanel,
  kPowerPlayTwoPanel,
  kShootoutPanel,
  kFourOnFourPanel,
  kKillOnePanel,
  kKillTwoPanel
};

constexpr int kLineupRowTop = 35;
constexpr int kLineupRowHeight = 22;
constexpr int kLineupFirstX = 23;

const char* const kForwardTexts[] = {"LW", "C", "RW"};
const char* const kDefenceTexts[] = {"LD", "RD"};
const char* const kPowerPlayTexts[] = {"LW", "C", "RW", "D", "P"};
const char* const kKillFourTexts[] = {"F", "F", "LD", "RD"};
const char* const kKillThreeTexts[] = {"F", "LD", "RD"};

const QString kLineupPlainStyle = QStringLiteral(
    "QLabel#lineupDrop{ background: transparent; color: #313131; font-family: Arimo; font-size: 12px; "
    "padding-left: 2px; padding-right: 2px; }");
const QString kLineupHighlightStyle = QStringLiteral(
    "QLabel#lineupDrop{ background: transparent; color: #930f0f; font-family: Arimo; font-size: 12px; "
    "padding-left: 2px; padding-right: 2px; }");

template <size_t N>
QString TextAt(const char* const (&texts)[N], int slot) {
  return QString::fromLatin1(texts[slot % int(N)]);
}
}  // namespace

QString LineupScreen::PositionText(LineUnit unit, int slot) {
  if (slot < 0) return QString();
  switch (unit) {
    case LineUnit::kForwardLines:
      return TextAt(kForwardTexts, slot);
    case LineUnit::kDefencePairs:
      return TextAt(kDefenceTexts, slot);
    case LineUnit::kPowerPlay54:
    case LineUnit::kPowerPlay53:
      return TextAt(kPowerPlayTexts, slot);
    case LineUnit::kPenaltyKill45:
    case LineUnit::kFourOnFour:
      return TextAt(kKillFourTexts, slot);
    case LineUnit::kPenaltyKill35:
      return TextAt(kKillThreeTexts, slot);
    case LineUnit::kExtraAttackers:
      return QStringLiteral("EA%1").arg(slot + 1);
    case LineUnit::kGoalies:
      return QStringLiteral("G%1").arg(slot + 1);
    case LineUnit::kShootout:
      break;
  }
  return QStringLiteral("SO%1").arg(slot + 1);
}

void LineupScreen::AddRowNumbers(BackgroundLabel* panel, int rows) {
  for (int row = 0; row < rows; ++row) {
    auto* number = new QLabel(QString::number(row + 1), panel);
    number->setObjectName(QStringLiteral("lineupHeader"));
    number->setAlignment(Qt::AlignCenter);
    number->setGeometry(0, kLineupRowTop + kLineupRowHeight * row, 20, 20);
    rowLabels << number;
  }
}

void LineupScreen::AddSeparator(BackgroundLabel* panel, int x) {
  auto* line = new QLabel(panel);
  line->setObjectName(QStringLiteral("grey_line"));
  line->setGeometry(x, kLineupRowTop, 1, qMax(0, panel->height() - 40));
  separators << line;
}

void LineupScreen::AddUnitLabels(LineUnit unit, BackgroundLabel* panel, int rows, const QVector<int>& xs, int width) {
  QList<LineupSlotLabel*>& labels = unitLabels[int(unit)];
  const int perRow = xs.size();
  void (LineupScreen::*update)(USHORT) = nullptr;
  void (LineupScreen::*clear)(USHORT) = nullptr;
  void (LineupScreen::*highlight)(USHORT) = nullptr;
  switch (unit) {
    case LineUnit::kForwardLines:
      update = &LineupScreen::UpdateOffenseLineLabel;
      clear = &LineupScreen::ClearOffenseLineLabel;
      highlight = &LineupScreen::HighlightPlayerOffenseLineLabel;
      break;
    case LineUnit::kDefencePairs:
      update = &LineupScreen::UpdateDefenseLineLabel;
      clear = &LineupScreen::ClearDefenseLineLabel;
      highlight = &LineupScreen::HighlightPlayerDefenseLineLabel;
      break;
    case LineUnit::kPowerPlay54:
      update = &LineupScreen::UpdatePowerplayOneLabel;
      clear = &LineupScreen::ClearPowerplayOneLabel;
      highlight = &LineupScreen::HighlightPlayerPPOneLabel;
      break;
    case LineUnit::kPowerPlay53:
      update = &LineupScreen::UpdatePowerplayTwoLabel;
      clear = &LineupScreen::ClearPowerplayTwoLabel;
      highlight = &LineupScreen::HighlightPlayerPPTwoLabel;
      break;
    case LineUnit::kPenaltyKill45:
      update = &LineupScreen::UpdatePenaltyKillingOneLabel;
      clear = &LineupScreen::ClearPenaltyKillingOneLabel;
      highlight = &LineupScreen::HighlightPlayerPKOneLabel;
      break;
    case LineUnit::kPenaltyKill35:
      update = &LineupScreen::UpdatePenaltyKillingTwoLabel;
      clear = &LineupScreen::ClearPenaltyKillingTwoLabel;
      highlight = &LineupScreen::HighlightPlayerPKTwoLabel;
      break;
    case LineUnit::kFourOnFour:
      update = &LineupScreen::UpdateEvenStrengthLabel;
      clear = &LineupScreen::ClearEvenStrengthLabel;
      highlight = &LineupScreen::HighlightPlayerEvenStrengthLabel;
      break;
    case LineUnit::kExtraAttackers:
      update = &LineupScreen::UpdateExtraAttackerLabel;
      clear = &LineupScreen::ClearExtraAttackerLabel;
      highlight = &LineupScreen::HighlightPlayerExtraAttackerLabel;
      break;
    case LineUnit::kGoalies:
      update = &LineupScreen::UpdateGoalieLabel;
      clear = &LineupScreen::ClearGoalieLabel;
      highlight = &LineupScreen::HighlightPlayerGoalieLabel;
      break;
    case LineUnit::kShootout:
      update = &LineupScreen::UpdateShootoutLabel;
      clear = &LineupScreen::ClearShootoutLabel;
      highlight = &LineupScreen::HighlightPlayerShootoutLabel;
      break;
  }
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < perRow; ++column) {
      auto* label = new LineupSlotLabel(panel);
      label->setObjectName(QStringLiteral("lineupDrop"));
      label->slotIndex = static_cast<USHORT>(row * perRow + column);
      label->setGeometry(xs.at(column), kLineupRowTop + kLineupRowHeight * row, qMax(0, width), kLineupRowHeight);
      label->setCursor(Qt::DragMoveCursor);
      connect(label, &LineupLabel::playerDroped, this, update);
      connect(label, &LineupLabel::clearLabel, this, clear);
      connect(label, &LineupLabel::labelClicked, this, highlight);
      connect(label, &LineupLabel::BackSlotClicked, this, &LineupScreen::BackSlotClicked);
      connect(label, &LineupLabel::NextSlotClicked, this, &LineupScreen::NextSlotClicked);
      labels << label;
    }
  }
}

void LineupScreen::SetLineupLabel() {
  if (!unitLabels[0].isEmpty() || panels.size() <= kKillTwoPanel) return;
  const int x = kLineupFirstX;

  BackgroundLabel* even = panels.at(kEvenStrengthPanel);
  AddRowNumbers(even, 4);
  const int ew = (even->width() - 38) / 5;
  AddUnitLabels(LineUnit::kForwardLines, even, 4, {x, x + ew, x + 2 * ew}, ew);
  AddSeparator(even, x + 3 * ew);
  AddUnitLabels(LineUnit::kDefencePairs, even, 4, {33 + 3 * ew, 33 + 4 * ew}, ew);

  const struct {
    LineUnit unit;
    int panel;
  } powerPlays[] = {{LineUnit::kPowerPlay54, kPowerPlayOnePanel}, {LineUnit::kPowerPlay53, kPowerPlayTwoPanel}};
  for (const auto& pp : powerPlays) {
    BackgroundLabel* panel = panels.at(pp.panel);
    AddRowNumbers(panel, 2);
    const int pw = (panel->width() - 33) / 5 - 1;
    AddUnitLabels(pp.unit, panel, 2, {x, x + pw, x + 2 * pw, 33 + 3 * pw, 33 + 4 * pw}, pw);
    AddSeparator(panel, x + 3 * pw);
  }

  BackgroundLabel* killOne = panels.at(kKillOnePanel);
  AddRowNumbers(killOne, 3);
  const int k4 = (killOne->width() - 28) / 4;
  AddUnitLabels(LineUnit::kPenaltyKill45, killOne, 3, {x, x + k4, x + 2 * k4, x + 3 * k4}, k4);

  BackgroundLabel* killTwo = panels.at(kKillTwoPanel);
  AddRowNumbers(killTwo, 2);
  const int k3 = (killTwo->width() - 28) / 3;
  AddUnitLabels(LineUnit::kPenaltyKill35, killTwo, 2, {x, x + k3, x + 2 * k3}, k3);

  BackgroundLabel* four = panels.at(kFourOnFourPanel);
  AddRowNumbers(four, 2);
  const int f4 = (panels.at(kPowerPlayOnePanel)->width() - 23) / 4;
  AddUnitLabels(LineUnit::kFourOnFour, four, 2, {x, x + f4, x + 2 * f4, x + 3 * f4}, f4);

  const int single = panels.at(kExtraAttackerPanel)->width() - 23;
  const struct {
    LineUnit unit;
    int panel;
    int rows;
  } singles[] = {{LineUnit::kExtraAttackers, kExtraAttackerPanel, 2},
                 {LineUnit::kGoalies, kGoaliePanel, 2},
                 {LineUnit::kShootout, kShootoutPanel, 5}};
  for (const auto& s : singles) {
    AddRowNumbers(panels.at(s.panel), s.rows);
    AddUnitLabels(s.unit, panels.at(s.panel), s.rows, {x}, single);
  }
}

void LineupScreen::ShowPlayer() {
  const CTeam* team = ShownTeam();
  for (int u = 0; u < kLineUnitCount; ++u) {
    const LineUnit unit = LineUnit(u);
    const QVector<qint32>* cells = team ? &LineUnitSlots(*team, unit) : nullptr;
    for (LineupSlotLabel* label : unitLabels[u]) {
      const qint32 value = cells ? cells->value(label->slotIndex, kNoPlayerSlot) : kNoPlayerSlot;
      const CPlayer* player = value == kNoPlayerSlot ? nullptr : GetPlayerByIndex(value);
      const QString text = player ? player->GetShortName() : PositionText(unit, label->slotIndex);
      if (label->text() != text) label->setText(text);
      label->playerId = value;
      const QString& style = value == highlightedPlayer ? kLineupHighlightStyle : kLineupPlainStyle;
      if (label->styleSheet() != style) label->setStyleSheet(style);
    }
  }
}

LineupSlotLabel* LineupScreen::FindLabel(LineUnit unit, USHORT slot) const {
  for (LineupSlotLabel* label : unitLabels[int(unit)])
    if (label->slotIndex == slot) return label;
  return nullptr;
}

void LineupScreen::UpdateUnit(LineUnit unit, USHORT slot) {
  const LineupSlotLabel* label = FindLabel(unit, slot);
  if (!label) return;
  CTeam* team = ShownTeam();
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
  PutPlayerInLineSlot(*team, unit, player->id, slot);
  ShowPlayer();
}

void LineupScreen::ClearUnit(LineUnit unit, USHORT slot) {
  if (!FindLabel(unit, slot)) return;
  CTeam* team = ShownTeam();
  if (!team || !MayEditLines(team)) return;
  EmptyLineSlot(*team, unit, slot);
  ShowPlayer();
}

void LineupScreen::HighlightUnit(LineUnit unit, USHORT slot) {
  const LineupSlotLabel* label = FindLabel(unit, slot);
  if (!label) return;
  highlightedPlayer = label->playerId;
  ShowPlayer();
}

void LineupScreen::UpdateOffenseLineLabel(USHORT slot) { UpdateUnit(LineUnit::kForwardLines, slot); }
void LineupScreen::UpdateDefenseLineLabel(USHORT slot) { UpdateUnit(LineUnit::kDefencePairs, slot); }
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
