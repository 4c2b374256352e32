#pragma once
#include <QString>

#include "ui/screens/history/historyscreen.h"
#include "ui/screens/history/leaderboardsoverview.h"

class CHistoryEntry;
class CTeam;

// The selected team's record holders of every leaderboard: the best single season and the best
// career with the team of each statistic, skaters or goalies, with links to the full lists.
class TeamHistoryLeaderboardsScreen : public HistoryScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistoryLeaderboards;

  // Filled by the updateScreen that the screen manager calls once the screen shows.
  explicit TeamHistoryLeaderboardsScreen(QWidget* parent);
  // View state: the team's id (-1 for none), the view.
  TeamHistoryLeaderboardsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~TeamHistoryLeaderboardsScreen() override;

  void SaveToHistory() override;

  Table* table() const { return overview.table.table; }
  ComboBox* contentBox() const { return overview.content; }
  int View() const { return view; }
  int StatisticCode() const { return statisticCode; }

 signals:
  void openTeamHistoryLeaderboardsCareerScreen(bool fromHistory, int stat);
  void openTeamHistoryLeaderboardsSeasonScreen(bool fromHistory, int stat);

 public slots:
  void updateScreen() override;
  // 0 the skater boards, 1 the goalie boards.
  void TableContentSlot(int index);
  // "Season#k" and "Career#k" of board k.
  void openLabelLinkSlot(QString link);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setupUi();

  LeaderboardsOverview overview;
  CTeam* team = nullptr;  // resolved at every fill; not owned
  int view = 0;
  int statisticCode = -1;  // the code of the last board link
};
