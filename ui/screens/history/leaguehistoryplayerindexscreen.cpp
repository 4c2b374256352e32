#include "ui/screens/history/leaguehistoryplayerindexscreen.h"

#include "world/records/base/navhistory.h"

LeagueHistoryPlayerindexScreen::LeagueHistoryPlayerindexScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League Player Index"));
}

LeagueHistoryPlayerindexScreen::LeagueHistoryPlayerindexScreen(const CHistoryEntry&, QWidget* parent)
    : LeagueHistoryPlayerindexScreen(parent) {}

LeagueHistoryPlayerindexScreen::~LeagueHistoryPlayerindexScreen() { SaveToHistory(); }

void LeagueHistoryPlayerindexScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueHistoryPlayerindexScreen::updateScreen() {}
