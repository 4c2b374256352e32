#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The news of the current league. A titled page until its content is built.
class LeagueNewsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueNews;

  explicit LeagueNewsScreen(QWidget* parent);
  LeagueNewsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueNewsScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openLabelLink(QString link);
  void openLeagueHomeScreen(bool fromHistory);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueStatsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
};
