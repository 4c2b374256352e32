#include "ui/screens/manager/leaguenewsscreen.h"

#include "world/records/base/navhistory.h"

LeagueNewsScreen::LeagueNewsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League News"));
}

LeagueNewsScreen::LeagueNewsScreen(const CHistoryEntry&, QWidget* parent) : LeagueNewsScreen(parent) {}

LeagueNewsScreen::~LeagueNewsScreen() { SaveToHistory(); }

void LeagueNewsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueNewsScreen::updateScreen() {}
