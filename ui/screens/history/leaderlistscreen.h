#pragma once
#include "ui/screens/history/historyframe.h"
#include "ui/screens/history/historyscreen.h"

class QResizeEvent;

// The frame of the four leader lists (career and single-season, of a league or of a team): one
// statistic ranked in the leader table. Each list resolves its
// scope from the selection at every fill and keeps [scope id, statistic] in its history state.
class LeaderListScreen : public HistoryScreen {
  Q_OBJECT

 public:
  qint32 statistic = 0;  // the statistic ranked

 protected:
  LeaderListScreen(QWidget* parent, ScreenId id, int statistic);
  void resizeEvent(QResizeEvent* event) override;

  HistoryTable view;
};
