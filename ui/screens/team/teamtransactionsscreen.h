#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class ComboBox;
class QTreeWidgetItem;
class Table;
struct TeamTransactionRow;

// The selected team's transaction log of one season, newest first under one header row per
// date, with a season combo; team links open that team's roster. The shell refreshes it after
// wiring, so the first pass's progress already reaches the progress dialog.
class TeamTransactionsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamTransactions;
  static constexpr int kPlayerColumn = 4;   // hidden: the row's active player index, else -1
  static constexpr int kRetiredColumn = 5;  // hidden: the row's retired player index, else -1

  explicit TeamTransactionsScreen(QWidget* parent);
  TeamTransactionsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamTransactionsScreen() override;

  void SaveToHistory() override;

  int teamIndex = -1;
  int season = 0;
  int rememberedRow = 0;
  Table* table = nullptr;
  ComboBox* seasonCombo = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openLabelLink(QString link);
  void openStaffScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  // Shows the season of the combo entry at `index`.
  void TableContentSlot(int index);
  // "Team#<index>": selects that team and opens its roster; anything else does nothing.
  void openLabelLinkSlot(QString link);
  // A table click (`button` 0 for the left button): opens the row's player, active or retired.
  void OpenPlayerSlot(QTreeWidgetItem* item, int button);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  void PlacePanel();
  void FillSeasonCombo();
  void AddDateHeader(const QDate& date);
  void AddRow(const TeamTransactionRow& row);

  BackgroundLabel* panel = nullptr;
};
