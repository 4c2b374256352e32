#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;
class QLabel;
class QResizeEvent;

// The current league's identity and rules in words, read-only: six panels of caption and value
// rows ("LEAGUE INFO", "ROSTER RULES", "CONTRACT RULES", "LEAGUE RULES", "GAME RULES", "GAME RULES
// PLAYOFFS"). Every value is recomputed from the league, its rules, drafts, nation and playoffs.
class LeagueInfoScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueInfo;
  static constexpr int kPanelCount = 6;

  explicit LeagueInfoScreen(QWidget* parent);
  LeagueInfoScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueInfoScreen() override;

  void SaveToHistory() override;

  quint16 leagueIndex = 0;
  QLabel* panels[kPanelCount] = {};

 signals:
  void openStandingsScreen(bool fromHistory = false);
  void openScheduleScreen(bool fromHistory = false);
  void openLeagueNewsScreen(bool fromHistory = false);
  void openLeagueHomeScreen(bool fromHistory = false);
  void openLeagueSettingsScreen(bool fromHistory = false);
  void openLeagueEventsScreen(bool fromHistory = false);
  void openLeagueStatsScreen(bool fromHistory = false);
  void openLeagueRosterScreen(bool fromHistory = false, int mode = 0);
  void openDraftScreen(bool fromHistory = false);

 public slots:
  void updateScreen() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void PlacePanels();
};
