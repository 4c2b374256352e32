#include "ui/screens/history/leaguehistorystaffindexscreen.h"

#include "world/records/base/navhistory.h"

LeagueHistoryStaffindexScreen::LeagueHistoryStaffindexScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League Staff Index"));
}

LeagueHistoryStaffindexScreen::LeagueHistoryStaffindexScreen(const CHistoryEntry&, QWidget* parent)
    : LeagueHistoryStaffindexScreen(parent) {}

LeagueHistoryStaffindexScreen::~LeagueHistoryStaffindexScreen() { SaveToHistory(); }

void LeagueHistoryStaffindexScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueHistoryStaffindexScreen::updateScreen() {}
