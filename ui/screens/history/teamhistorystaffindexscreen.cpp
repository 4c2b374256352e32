#include "ui/screens/history/teamhistorystaffindexscreen.h"

#include "world/records/base/navhistory.h"

TeamHistoryStaffindexScreen::TeamHistoryStaffindexScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Team Staff Index"));
}

TeamHistoryStaffindexScreen::TeamHistoryStaffindexScreen(const CHistoryEntry&, QWidget* parent)
    : TeamHistoryStaffindexScreen(parent) {}

TeamHistoryStaffindexScreen::~TeamHistoryStaffindexScreen() { SaveToHistory(); }

void TeamHistoryStaffindexScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TeamHistoryStaffindexScreen::updateScreen() {}
