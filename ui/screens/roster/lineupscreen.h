#pragma once
#include <QList>
#include <QVector>

#include "ui/shell/screenbase.h"
#include "ui/shell/uitypes.h"
#include "ui/widgets/lineup/lineupgrid.h"
#include "world/teams/lineunits.h"

class BackgroundLabel;
class CHistoryEntry;
class CLeague;
class CLeagueRules;
class CTeam;
class ComboBox;
class Header;
class LineupDressedTable;
class LineupSlotLabel;
class PlayerContextMenu;
class QLabel;
class QTreeWidgetItem;

// The lines of the selected team: its dressed players in a table beside ten unit panels with a
// slot label for each of the 75 line slots. Players are dragged onto slots, a right click
// empties a slot and a left click highlights that slot's player wherever he stands. Other
// clubs are shown but not edited.
class LineupScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLineup;
  // Content codes: the wide table kind of each content; the narrow kind is one more.
  enum Content : quint16 {
    kInfo = kLineupInfo,
    kOffenseStats = kLineupOffenseStats,
    kDefenseStats = kLineupDefenseStats,
    kGoalieStats = kLineupGoalieStats
  };
  static constexpr int kNoHighlight = -2;

  explicit LineupScreen(QWidget* parent);
  LineupScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LineupScreen() override;

  void SaveToHistory() override;

  // The table kind of a content code at the window width g_ScreenWidth; other codes keep `current`.
  static int TableKindOf(quint16 code, int current);
  // The content code of a combo index; -1 for an index without one.
  static int ContentOfIndex(int index);
  // Whether the current manager may change the lines of `team`: his club, one of its farm
  // teams, or any team in commissioner mode.
  static bool MayEditLines(const CTeam* team);

  // The labels of a unit in slot-index order.
  const QList<LineupSlotLabel*>& UnitLabels(LineUnit unit) const { return grid.units[int(unit)]; }
  // The text of an empty slot.
  static QString PositionText(LineUnit unit, int slot) { return LineupGrid::PositionText(unit, slot); }

  qint32 teamIndex = -1;  // the team shown; taken again from g_SelectedTeam at every refresh
  quint16 contentCode = kInfo;
  quint16 idColumn = 17;
  int highlightedPlayer = kNoHighlight;
  quint16 statisticsSplit = 1;
  int rememberedRow = 0;
  bool editable = false;  // from the last refresh

  LineupGrid grid;  // the panels and the slots
  Header* header = nullptr;
  LineupDressedTable* table = nullptr;
  ComboBox* contentBox = nullptr;
  ComboBox* splitBox = nullptr;
  PlayerContextMenu* contextMenu = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openStaffScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openRosterScreen(bool fromHistory, int mode);
  void openTacticScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openTrainingScreen(bool fromHistory);
  void openTeamNewsScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openOfferContractScreen(bool fromHistory);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void updateActionMenu(ScreenId screenId, qint32 value);

 public slots:
  void updateScreen() override;
  void ShowLineupTable();
  void SetLineupLabel();
  void ShowPlayer();
  void TableContentSlot(int index);
  void TableSplitSlot(int index);
  void OpenPlayerSlot(QTreeWidgetItem* item, int button);
  void OpenPlayerPopupSlot(QTreeWidgetItem* item, int column);
  void ClearLinesSlot();
  void AskAssistantSlot();
  void SetupOrgSlot();

  void UpdateOffenseLineLabel(USHORT slot);
  void UpdateDefenseLineLabel(USHORT slot);
  void UpdatePowerplayOneLabel(USHORT slot);
  void UpdatePowerplayTwoLabel(USHORT slot);
  void UpdatePenaltyKillingOneLabel(USHORT slot);
  void UpdatePenaltyKillingTwoLabel(USHORT slot);
  void UpdateEvenStrengthLabel(USHORT slot);
  void UpdateExtraAttackerLabel(USHORT slot);
  void UpdateShootoutLabel(USHORT slot);
  void UpdateGoalieLabel(USHORT slot);
  void ClearOffenseLineLabel(USHORT slot);
  void ClearDefenseLineLabel(USHORT slot);
  void ClearPowerplayOneLabel(USHORT slot);
  void ClearPowerplayTwoLabel(USHORT slot);
  void ClearPenaltyKillingOneLabel(USHORT slot);
  void ClearPenaltyKillingTwoLabel(USHORT slot);
  void ClearEvenStrengthLabel(USHORT slot);
  void ClearExtraAttackerLabel(USHORT slot);
  void ClearShootoutLabel(USHORT slot);
  void ClearGoalieLabel(USHORT slot);
  void HighlightPlayerOffenseLineLabel(USHORT slot);
  void HighlightPlayerDefenseLineLabel(USHORT slot);
  void HighlightPlayerPPOneLabel(USHORT slot);
  void HighlightPlayerPPTwoLabel(USHORT slot);
  void HighlightPlayerPKOneLabel(USHORT slot);
  void HighlightPlayerPKTwoLabel(USHORT slot);
  void HighlightPlayerEvenStrengthLabel(USHORT slot);
  void HighlightPlayerExtraAttackerLabel(USHORT slot);
  void HighlightPlayerShootoutLabel(USHORT slot);
  void HighlightPlayerGoalieLabel(USHORT slot);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  CTeam* ShownTeam() const;
  void UpdateUnit(LineUnit unit, USHORT slot);
  void ClearUnit(LineUnit unit, USHORT slot);
  void HighlightUnit(LineUnit unit, USHORT slot);
  void Message(const QString& text, const QString& ok);
};
