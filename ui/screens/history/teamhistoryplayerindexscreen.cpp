#include "ui/screens/history/teamhistoryplayerindexscreen.h"

#include "world/records/base/navhistory.h"

TeamHistoryPlayerindexScreen::TeamHistoryPlayerindexScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Team Player Index"));
}

TeamHistoryPlayerindexScreen::TeamHistoryPlayerindexScreen(const CHistoryEntry&, QWidget* parent)
    : TeamHistoryPlayerindexScreen(parent) {}

TeamHistoryPlayerindexScreen::~TeamHistoryPlayerindexScreen() { SaveToHistory(); }

void TeamHistoryPlayerindexScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TeamHistoryPlayerindexScreen::updateScreen() {}
