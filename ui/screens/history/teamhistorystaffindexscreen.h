#pragma once
#include "ui/screens/history/historystaffindexscreen.h"

// Every general manager or coach who has had a season with the selected team, with his results in the current league.
class TeamHistoryStaffindexScreen : public HistoryStaffIndexScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistoryStaffindex;

  explicit TeamHistoryStaffindexScreen(QWidget* parent);
  // The saved view; the fill then shows the team at g_SelectedTeam.
  TeamHistoryStaffindexScreen(const CHistoryEntry& entry, QWidget* parent);
};
