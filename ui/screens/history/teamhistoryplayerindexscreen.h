#pragma once
#include "ui/screens/history/historyplayerindexscreen.h"

// Every player who has played for the selected team, all names at once.
class TeamHistoryPlayerindexScreen : public HistoryPlayerIndexScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kTeamHistoryPlayerindex;

  // Skaters in the regular season, sorted by "A".
  explicit TeamHistoryPlayerindexScreen(QWidget* parent);
  // The saved view; the fill then shows the team at g_SelectedTeam.
  TeamHistoryPlayerindexScreen(const CHistoryEntry& entry, QWidget* parent);
};
