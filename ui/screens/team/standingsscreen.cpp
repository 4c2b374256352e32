#include "ui/screens/team/standingsscreen.h"

#include "world/records/base/navhistory.h"

StandingsScreen::StandingsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Standings"));
}

StandingsScreen::StandingsScreen(const CHistoryEntry& entry, QWidget* parent) : StandingsScreen(parent) {
  view = quint16(HistoryParam(entry, 0, 0));
}

StandingsScreen::~StandingsScreen() { SaveToHistory(); }

void StandingsScreen::SaveToHistory() { PushScreenHistory(screenId, {int(view)}); }

void StandingsScreen::updateScreen() {}
