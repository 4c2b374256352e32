#include "ui/screens/history/teamhistoryseasondraftscreen.h"

#include "world/records/base/navhistory.h"

TeamHistorySeasonDraftScreen::TeamHistorySeasonDraftScreen(QWidget* parent, int season)
    : ScreenBase(parent, kScreenId), season(season) {
  LayOutPlaceholderScreen(this, tr("Team Season Draft"));
}

TeamHistorySeasonDraftScreen::TeamHistorySeasonDraftScreen(const CHistoryEntry& entry, QWidget* parent)
    : TeamHistorySeasonDraftScreen(parent, HistoryParam(entry, 0, -1)) {}

TeamHistorySeasonDraftScreen::~TeamHistorySeasonDraftScreen() { SaveToHistory(); }

void TeamHistorySeasonDraftScreen::SaveToHistory() { PushScreenHistory(screenId, {season}); }

void TeamHistorySeasonDraftScreen::updateScreen() {}
