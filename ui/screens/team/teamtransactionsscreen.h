#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The selected team's signings, trades and roster moves. A titled page until its content is built.
class TeamTransactionsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamTransactions;

  explicit TeamTransactionsScreen(QWidget* parent);
  TeamTransactionsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamTransactionsScreen() override;

  void SaveToHistory() override;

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
};
