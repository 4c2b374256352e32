/*
 * Sets up the leader table when the screen is constructed and refits it on resize, leaving the
 * fill to derived classes.
 */
#include "ui/screens/history/leaderlistscreen.h"

#include "ui/screens/history/leadertable.h"

LeaderListScreen::LeaderListScreen(QWidget* parent, ScreenId id, int statistic)
    : HistoryScreen(parent, id), statistic(statistic) {
  view = AddHistoryTable(this);
  SetUpLeaderTable(this, view);
}

void LeaderListScreen::resizeEvent(QResizeEvent* event) {
  HistoryScreen::resizeEvent(event);
  PlaceLeaderTable(this, view);
}
