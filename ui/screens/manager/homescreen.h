#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The human manager's office: the dashboard panels. A titled page until its content is built.
class HomeScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 1;

  explicit HomeScreen(QWidget* parent);
  HomeScreen(const CHistoryEntry& entry, QWidget* parent);
  ~HomeScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openLabelLink(QString link);
  void openOfferContractScreen(bool fromHistory);
  void openReportScreen(bool fromHistory);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openManagerOptionsScreen(bool fromHistory);
  void openManagerNewsScreen(bool fromHistory, int message);
  void openJobOffersScreen(bool fromHistory);
  void UpdateUpperArea();
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openApplyForJobScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openSelectGmDialog(bool required);
  void openApplyForJobDialog();
  void openFinanceScreen(bool fromHistory);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);
  void openRosterScreen(bool fromHistory, int mode);
  void openStandingsScreen(bool fromHistory, int view);
  void openLeagueStatsScreen(bool fromHistory, int view);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openTransferCenterScreen(bool fromHistory, bool refreshTables);

 public slots:
  void updateScreen() override;
};
