#pragma once
#include "ui/shell/screenbase.h"

class CHistoryEntry;

// The league news network's page. A titled page until its content is built.
class LeagueDudScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueDud;

  explicit LeagueDudScreen(QWidget* parent);
  LeagueDudScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueDudScreen() override;

  void SaveToHistory() override;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openHelpPage(int page);
  void openLabelLink(QString link);
  void openStandingsScreen(bool fromHistory);
  void openScheduleScreen(bool fromHistory);
  void openLeagueNewsScreen(bool fromHistory);
  void openLeagueHomeScreen(bool fromHistory);
  void openLeagueInfoScreen(bool fromHistory);
  void openLeagueEventsScreen(bool fromHistory);
  void openLeagueRosterScreen(bool fromHistory, int mode);
  void openPlayerInfoScreen(bool fromHistory, bool retired, int page);

 public slots:
  void updateScreen() override;
};
