#include "ui/screens/league/leaguestatsscreen.h"

#include "world/records/base/navhistory.h"

LeagueStatsScreen::LeagueStatsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League Statistics"));
}

LeagueStatsScreen::LeagueStatsScreen(const CHistoryEntry& entry, QWidget* parent) : LeagueStatsScreen(parent) {
  view = quint16(HistoryParam(entry, 0, 0));
}

LeagueStatsScreen::~LeagueStatsScreen() { SaveToHistory(); }

void LeagueStatsScreen::SaveToHistory() { PushScreenHistory(screenId, {int(view)}); }

void LeagueStatsScreen::updateScreen() {}
