#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The current league's standings, by view. A titled page until its content is built.
class StandingsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr int kScreenId = 9;

  explicit StandingsScreen(QWidget* parent);
  StandingsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~StandingsScreen() override;

  void SaveToHistory() override;

  quint16 view = 0;  // the standings view shown; the screen manager reads and writes it

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openDraftScreen(bool fromHistory);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueDudScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openTeamHomeScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openRosterScreen(bool fromHistory, int mode);
  void updateSubButtons(int index);

 public slots:
  void updateScreen() override;
};
