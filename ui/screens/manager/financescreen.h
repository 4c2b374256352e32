#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The money of the selected team. A titled page until its content is built.
class FinanceScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kFinance;

  explicit FinanceScreen(QWidget* parent);
  FinanceScreen(const CHistoryEntry& entry, QWidget* parent);
  ~FinanceScreen() override;

  void SaveToHistory() override;

 signals:
  void openHelpPage(int page);
  void openStaffScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openTeamTransactionsScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
