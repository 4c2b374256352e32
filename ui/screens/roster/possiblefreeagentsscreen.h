#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The selected team's players whose contracts run out. A titled page until its content is built.
class PossibleFreeAgentsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kPossibleFreeAgents;

  explicit PossibleFreeAgentsScreen(QWidget* parent);
  PossibleFreeAgentsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~PossibleFreeAgentsScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openHelpPage(int page);
  void openOfferContractScreen(bool fromHistory);
  void openStaffScreen(bool fromHistory);
  void openFinanceScreen(bool fromHistory);
  void openScoutingScreen(bool fromHistory);
  void openPossibleFreeAgentsScreen(bool fromHistory);
  void openTeamTransactionsScreen(bool fromHistory);
  void openTradeOfferScreen(bool fromHistory);
  void openQuestionDialog(int id);
  void openFilterDialog();
  void openRosterLimitDialog(int code, int team);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
};
