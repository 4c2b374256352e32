#include "ui/screens/history/leaguehistoryseasondraftscreen.h"

#include "world/records/base/navhistory.h"

LeagueHistorySeasonDraftScreen::LeagueHistorySeasonDraftScreen(QWidget* parent, int season, int draft)
    : ScreenBase(parent, kScreenId), season(season), draft(draft) {
  LayOutPlaceholderScreen(this, tr("Season Draft"));
}

LeagueHistorySeasonDraftScreen::LeagueHistorySeasonDraftScreen(const CHistoryEntry& entry, QWidget* parent)
    : LeagueHistorySeasonDraftScreen(parent, HistoryParam(entry, 0, -1), HistoryParam(entry, 1, -1)) {}

LeagueHistorySeasonDraftScreen::~LeagueHistorySeasonDraftScreen() { SaveToHistory(); }

void LeagueHistorySeasonDraftScreen::SaveToHistory() { PushScreenHistory(screenId, {season, draft}); }

void LeagueHistorySeasonDraftScreen::updateScreen() {}
