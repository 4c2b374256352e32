#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's schedule, day by day. A titled page until its content is built.
class ScheduleScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 10;

  explicit ScheduleScreen(QWidget* parent);
  ScheduleScreen(const CHistoryEntry& entry, QWidget* parent);
  ~ScheduleScreen() override;

  void SaveToHistory() override;

 signals:
  void openHelpPage(int page);
  void openReportScreen(bool fromHistory);
  void openDraftScreen(bool fromHistory);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openGameScreen();
  void openGamePreviewScreen();

 public slots:
  void updateScreen() override;
};
