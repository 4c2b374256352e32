#include "ui/screens/history/teamhistoryseasonscreen.h"

#include "world/records/base/navhistory.h"

TeamHistorySeasonScreen::TeamHistorySeasonScreen(QWidget* parent, int season)
    : ScreenBase(parent, kScreenId), season(season) {
  LayOutPlaceholderScreen(this, tr("Team Season"));
}

TeamHistorySeasonScreen::TeamHistorySeasonScreen(const CHistoryEntry& entry, QWidget* parent)
    : TeamHistorySeasonScreen(parent, HistoryParam(entry, 0, -1)) {}

TeamHistorySeasonScreen::~TeamHistorySeasonScreen() { SaveToHistory(); }

void TeamHistorySeasonScreen::SaveToHistory() { PushScreenHistory(screenId, {season}); }

void TeamHistorySeasonScreen::updateScreen() {}
