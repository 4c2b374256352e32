#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's calendar of events. A titled page until its content is built.
class LeagueEventsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueEvents;

  explicit LeagueEventsScreen(QWidget* parent);
  LeagueEventsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueEventsScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openDraftScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
};
