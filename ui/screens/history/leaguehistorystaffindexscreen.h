#pragma once
#include "ui/screens/history/historystaffindexscreen.h"

// Every general manager or coach who has had a season with a team of the current league.
class LeagueHistoryStaffindexScreen : public HistoryStaffIndexScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryStaffindex;

  explicit LeagueHistoryStaffindexScreen(QWidget* parent);
  // The saved view; the fill then shows the league at g_CurrentLeague.
  LeagueHistoryStaffindexScreen(const CHistoryEntry& entry, QWidget* parent);
};
