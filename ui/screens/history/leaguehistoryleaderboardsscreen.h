#pragma once
#include <QString>

#include "ui/screens/history/historyscreen.h"
#include "ui/screens/history/leaderboardsoverview.h"

class CHistoryEntry;
class CLeague;

// The current league's record holders of every leaderboard: the best single season and the best
// career of each statistic, skaters or goalies, with links to the full lists.
class LeagueHistoryLeaderboardsScreen : public HistoryScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryLeaderboards;

  // Filled by the updateScreen that the screen manager calls once the screen shows.
  explicit LeagueHistoryLeaderboardsScreen(QWidget* parent);
  // View state: the league's id (-1 for none), the view.
  LeagueHistoryLeaderboardsScreen(const CHistoryEntry& entry, QWidget* parent);
  ~LeagueHistoryLeaderboardsScreen() override;

  void SaveToHistory() override;

  Table* table() const { return overview.table.table; }
  ComboBox* contentBox() const { return overview.content; }
  int View() const { return view; }
  int StatisticCode() const { return statisticCode; }

 signals:
  void openLeagueHistoryLeaderboardsCareerScreen(bool fromHistory, int stat);
  void openLeagueHistoryLeaderboardsSeasonScreen(bool fromHistory, int stat);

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
  CLeague* league = nullptr;  // resolved at every fill; not owned
  int view = 0;
  int statisticCode = -1;  // the code of the last board link
};
