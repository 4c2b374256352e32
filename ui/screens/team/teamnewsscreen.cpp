#include "ui/screens/team/teamnewsscreen.h"

#include "world/records/base/navhistory.h"

TeamNewsScreen::TeamNewsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Team News"));
}

TeamNewsScreen::TeamNewsScreen(const CHistoryEntry&, QWidget* parent) : TeamNewsScreen(parent) {}

TeamNewsScreen::~TeamNewsScreen() { SaveToHistory(); }

void TeamNewsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TeamNewsScreen::updateScreen() {}
