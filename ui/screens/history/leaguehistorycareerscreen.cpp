#include "ui/screens/history/leaguehistorycareerscreen.h"

#include "world/records/base/navhistory.h"

LeagueHistoryCareerScreen::LeagueHistoryCareerScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League History"));
}

LeagueHistoryCareerScreen::LeagueHistoryCareerScreen(const CHistoryEntry&, QWidget* parent)
    : LeagueHistoryCareerScreen(parent) {}

LeagueHistoryCareerScreen::~LeagueHistoryCareerScreen() { SaveToHistory(); }

void LeagueHistoryCareerScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueHistoryCareerScreen::updateScreen() {}
