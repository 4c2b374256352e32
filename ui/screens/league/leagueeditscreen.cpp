#include "ui/screens/league/leagueeditscreen.h"

#include "world/records/base/navhistory.h"

LeagueEditScreen::LeagueEditScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("League Editor"));
}

LeagueEditScreen::LeagueEditScreen(const CHistoryEntry& entry, QWidget* parent) : LeagueEditScreen(parent) {
  page = quint16(HistoryParam(entry, 0, 0));
}

LeagueEditScreen::~LeagueEditScreen() { SaveToHistory(); }

void LeagueEditScreen::SaveToHistory() { PushScreenHistory(screenId, {int(page)}); }

void LeagueEditScreen::updateScreen() {}

void LeagueEditScreen::updateLeagueEditScreen() {}
