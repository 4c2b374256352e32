#include "ui/screens/league/leagueinfoscreen.h"

#include "world/records/base/navhistory.h"

LeagueInfoScreen::LeagueInfoScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League Info"));
}

LeagueInfoScreen::LeagueInfoScreen(const CHistoryEntry&, QWidget* parent) : LeagueInfoScreen(parent) {}

LeagueInfoScreen::~LeagueInfoScreen() { SaveToHistory(); }

void LeagueInfoScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void LeagueInfoScreen::updateScreen() {}
