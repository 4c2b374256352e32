#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The selected team's contract commitments over the coming seasons, by view. A titled page until its content is built.
class SalaryObligationsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kSalaryObligations;

  explicit SalaryObligationsScreen(QWidget* parent);
  SalaryObligationsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~SalaryObligationsScreen() override;

  void SaveToHistory() override;

  quint16 view = 0;  // 0 salaries, 1 cap hits; the screen manager reads and writes it

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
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
