#include "ui/screens/league/leaguesettingsscreen.h"

#include "world/records/base/navhistory.h"

LeagueSettingsScreen::LeagueSettingsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League Settings"));
}

LeagueSettingsScreen::LeagueSettingsScreen(const CHistoryEntry&, QWidget* parent) : LeagueSettingsScreen(parent) {}

LeagueSettingsScreen::~LeagueSettingsScreen() { SaveToHistory(); }

void LeagueSettingsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueSettingsScreen::updateScreen() {}
