#pragma once
#include "ui/screens/history/historystaffindexscreen.h"

// The general managers of the world ranked by their regular-season results in every league.
class GmLeaderboardsScreen : public HistoryStaffIndexScreen {
  Q_OBJECT

 public:
  static constexpr ScreenId kScreenId = ScreenId::kGmLeaderboards;

  explicit GmLeaderboardsScreen(QWidget* parent);
  // The saved view (the sort stays as the last table left it).
  GmLeaderboardsScreen(const CHistoryEntry& entry, QWidget* parent);
};
