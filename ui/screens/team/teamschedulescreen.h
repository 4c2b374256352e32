#pragma once
#include "ui/shell/screenbase.h"

class BackgroundLabel;
class CHistoryEntry;
class QResizeEvent;
class Table;

// The selected team's games in date order: its league's schedule and the games of its league's
// tournaments, each with date, type, both teams (away first) and the score. A team name opens
// that team's roster, a score the game's box score. A new screen scrolls to the latest result.
class TeamScheduleScreen : public ScreenBase {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamSchedule;
  // Columns beyond the visible ones: the game's index in its list and its tournament.
  static constexpr int kGameIndexColumn = 7;
  static constexpr int kTournamentColumn = 8;

  explicit TeamScheduleScreen(QWidget* parent);
  TeamScheduleScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamScheduleScreen() override;

  void SaveToHistory() override;

  Table* table = nullptr;
  BackgroundLabel* panel = nullptr;
  int team = -1;           // the team shown, g_SelectedTeam at the last refresh
  int rememberedRow = 0;   // the current row when a link was clicked; -1 none
  int lastPlayedRow = -1;  // the latest result's row at the last refresh; -1 none

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void openReportScreen(bool fromHistory);
  void openTeamHomeScreen(bool fromHistory);
  void openTeamScheduleScreen(bool fromHistory);
  void openRosterScreen(bool fromHistory, int mode);
  void UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff);

 public slots:
  void updateScreen() override;
  // "Team#<team>" opens that team's roster; "Score#<game>_<tournament>" selects the game and,
  // once played, opens its box score.
  void openLabelLinkSlot(QString link);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();
  void PlaceWidgets();
};
