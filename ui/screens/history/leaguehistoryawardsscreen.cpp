#include "ui/screens/history/leaguehistoryawardsscreen.h"

#include "world/records/base/navhistory.h"

LeagueHistoryAwardsScreen::LeagueHistoryAwardsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Award Winners"));
}

LeagueHistoryAwardsScreen::LeagueHistoryAwardsScreen(const CHistoryEntry&, QWidget* parent)
    : LeagueHistoryAwardsScreen(parent) {}

LeagueHistoryAwardsScreen::~LeagueHistoryAwardsScreen() { SaveToHistory(); }

void LeagueHistoryAwardsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueHistoryAwardsScreen::updateScreen() {}
