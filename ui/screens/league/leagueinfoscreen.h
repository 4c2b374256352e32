#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's teams, structure and rules. A titled page until its content is built.
class LeagueInfoScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueInfo;

  explicit LeagueInfoScreen(QWidget* parent);
  LeagueInfoScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueInfoScreen() override;

  void SaveToHistory() override;

 signals:
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueSettingsScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openDraftScreen(bool fromHistory);

 public slots:
  void updateScreen() override;
};
