#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class Header;
class QResizeEvent;
class Table;

// The current league's calendar from today on, earliest first: date and text of each event. The
// page is read-only; a click on a row does nothing.
class LeagueEventsScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueEvents;
  static constexpr int kDateWidth = 200;
  static constexpr int kIndexColumn = 2;  // hidden: the event's place in the event list

  explicit LeagueEventsScreen(QWidget* parent);
  LeagueEventsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueEventsScreen() override;

  void SaveToHistory() override;

  quint16 leagueIndex = 0;  // follows g_CurrentLeague at every update
  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;
  Table* table = nullptr;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openStandingsScreen(bool fromHistory = false);
  void openScheduleScreen(bool fromHistory = false);
  void openLeagueNewsScreen(bool fromHistory = false);
  void openLeagueHomeScreen(bool fromHistory = false);
  void openLeagueInfoScreen(bool fromHistory = false);
  void openLeagueStatsScreen(bool fromHistory = false);
  void openLeagueDudScreen(bool fromHistory = false);
  void openLeagueEventsScreen(bool fromHistory = false);
  void openLeagueRosterScreen(bool fromHistory = false, int mode = 0);
  void openDraftScreen(bool fromHistory = false);

 public slots:
  void updateScreen() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
};
