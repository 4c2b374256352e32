#pragma once
#include <QList>
#include <QString>
#include <QVector>

#include "ui/shell/uitypes.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "world/teams/lineunits.h"

class BackgroundLabel;
class CLeague;
class CTeam;
class ComboBox;
class CPlayer;
class Header;
class PlayerTable;
class QLabel;
class QWidget;

// Content codes of the lineup editors' dressed table: the wide table kind of each; the narrow
// kind is one more.
enum LineupContent : quint16 {
  kLineupInfo = 31,
  kLineupOffenseStats = 33,
  kLineupDefenseStats = 35,
  kLineupGoalieStats = 37
};
// The table kind of a content code at the window width g_ScreenWidth; other codes keep `current`.
int LineupTableKindOf(quint16 code, int current);
// The content code of a chooser index; -1 for an index without one.
int LineupContentOfIndex(int index);
// The chooser's items in index order: "Info", "Offense Stats", "Defense Stats", "Goalie Stats".
void AddLineupContentItems(ComboBox* box);
// Whether the current manager may change the lines of `team`: his club, one of its farm teams,
// or any team in commissioner mode.
bool MayEditLines(const CTeam* team);

// Fills the dressed table of a lineup editor with `players` in table kind `kind`, a statistics
// kind with the statistics of `league` (none: as it was), sorted by column 1 ascending. Without
// a team (`hasTeam` false) the table stays empty with its header hidden. Returns the id column.
quint16 FillLineupTable(PlayerTable* table, Header* header, const QList<CPlayer*>& players, int kind, bool statistics,
                        const CLeague* league, bool hasTeam);

// The layout the two lineup editors share: the dressed-list panel beside the nine unit panels,
// and on those a slot label for each of the 75 line slots with row numbers and separators.
class LineupGrid {
 public:
  // Panels in layout order.
  enum Panel {
    kDressedPanel,
    kEvenStrengthPanel,
    kGoaliePanel,
    kPowerPlayOnePanel,
    kExtraAttackerPanel,
    kPowerPlayTwoPanel,
    kShootoutPanel,
    kFourOnFourPanel,
    kKillOnePanel,
    kKillTwoPanel,
    kPanelCount
  };

  // The ten titled panels on `screen`, placed by its size with their top row at y `top`.
  void BuildPanels(QWidget* screen, int top);
  // The slots, row numbers and separators on the built panels; once.
  void BuildSlots();

  BackgroundLabel* PanelAt(Panel panel) const { return panels.value(panel); }
  LineupSlotLabel* Find(LineUnit unit, USHORT slot) const;
  // Drops, drags and right-click clearing on or off for every slot.
  void SetEditable(bool editable);

  // A slot's text and player, drawn in the highlight colour when `highlighted`.
  static void ShowSlot(LineupSlotLabel* label, const QString& text, int player, bool highlighted);
  // The text of an empty slot.
  static QString PositionText(LineUnit unit, int slot);

  QVector<BackgroundLabel*> panels;  // in layout order
  QList<LineupSlotLabel*> units[kLineUnitCount];
  QList<QLabel*> rowLabels;
  QList<QLabel*> separators;

 private:
  void AddUnit(LineUnit unit, BackgroundLabel* panel, int rows, const QVector<int>& xs, int width);
  void AddRowNumbers(BackgroundLabel* panel, int rows);
  void AddSeparator(BackgroundLabel* panel, int x);
};

// Connects each slot of the nine played units to the screen's update (drop), clear (right click)
// and highlight (left click) slot of its unit. The shootout spots are left to the screen.
template <class Screen>
void ConnectLineupUnits(Screen* screen, const LineupGrid& grid) {
  using Slot = void (Screen::*)(USHORT);
  const struct {
    LineUnit unit;
    Slot update, clear, highlight;
  } units[] = {
      {LineUnit::kForwardLines, &Screen::UpdateOffenseLineLabel, &Screen::ClearOffenseLineLabel,
       &Screen::HighlightPlayerOffenseLineLabel},
      {LineUnit::kDefencePairs, &Screen::UpdateDefenseLineLabel, &Screen::ClearDefenseLineLabel,
       &Screen::HighlightPlayerDefenseLineLabel},
      {LineUnit::kPowerPlay54, &Screen::UpdatePowerplayOneLabel, &Screen::ClearPowerplayOneLabel,
       &Screen::HighlightPlayerPPOneLabel},
      {LineUnit::kPowerPlay53, &Screen::UpdatePowerplayTwoLabel, &Screen::ClearPowerplayTwoLabel,
       &Screen::HighlightPlayerPPTwoLabel},
      {LineUnit::kPenaltyKill45, &Screen::UpdatePenaltyKillingOneLabel, &Screen::ClearPenaltyKillingOneLabel,
       &Screen::HighlightPlayerPKOneLabel},
      {LineUnit::kPenaltyKill35, &Screen::UpdatePenaltyKillingTwoLabel, &Screen::ClearPenaltyKillingTwoLabel,
       &Screen::HighlightPlayerPKTwoLabel},
      {LineUnit::kFourOnFour, &Screen::UpdateEvenStrengthLabel, &Screen::ClearEvenStrengthLabel,
       &Screen::HighlightPlayerEvenStrengthLabel},
      {LineUnit::kExtraAttackers, &Screen::UpdateExtraAttackerLabel, &Screen::ClearExtraAttackerLabel,
       &Screen::HighlightPlayerExtraAttackerLabel},
      {LineUnit::kGoalies, &Screen::UpdateGoalieLabel, &Screen::ClearGoalieLabel, &Screen::HighlightPlayerGoalieLabel},
  };
  for (const auto& u : units) {
    for (LineupSlotLabel* label : grid.units[int(u.unit)]) {
      QObject::connect(label, &LineupLabel::playerDroped, screen, u.update);
      QObject::connect(label, &LineupLabel::clearLabel, screen, u.clear);
      QObject::connect(label, &LineupLabel::labelClicked, screen, u.highlight);
    }
  }
}
