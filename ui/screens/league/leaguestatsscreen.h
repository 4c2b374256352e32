#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's statistics leaders, by view. A titled page until its content is built.
class LeagueStatsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueStats;

  explicit LeagueStatsScreen(QWidget* parent);
  LeagueStatsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueStatsScreen() override;

  void SaveToHistory() override;

  quint16 view = 0;  // the statistics view shown; the screen manager reads and writes it

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void OpenPlayerPopup(int player, bool retired);
  void ClosePlayerPopup();
  void openLabelLink(QString link);
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openRosterScreen(bool fromHistory, int mode);
  void openTeamHomeScreen(bool fromHistory);
  void openRosterLimitDialog(int code, int team);
  void openTradeOfferScreen(bool fromHistory);
  void openDraftScreen(bool fromHistory);
  void openFilterDialog();
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
};
