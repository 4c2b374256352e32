#pragma once
#include "ui/screens/history/historyplayerindexscreen.h"

// Every player who has played in the current league, one initial letter at a time.
class LeagueHistoryPlayerindexScreen : public HistoryPlayerIndexScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kLeagueHistoryPlayerindex;

  // Skaters under "a" in the regular season, sorted by "A".
  explicit LeagueHistoryPlayerindexScreen(QWidget* parent);
  // The saved view; the fill then shows the league at g_CurrentLeague.
  LeagueHistoryPlayerindexScreen(const CHistoryEntry& entry, QWidget* parent);
};
