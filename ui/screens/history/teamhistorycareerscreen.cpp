#include "ui/screens/history/teamhistorycareerscreen.h"

#include "world/records/base/navhistory.h"

TeamHistoryCareerScreen::TeamHistoryCareerScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Team History"));
}

TeamHistoryCareerScreen::TeamHistoryCareerScreen(const CHistoryEntry&, QWidget* parent)
    : TeamHistoryCareerScreen(parent) {}

TeamHistoryCareerScreen::~TeamHistoryCareerScreen() { SaveToHistory(); }

void TeamHistoryCareerScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TeamHistoryCareerScreen::updateScreen() {}
