#include "ui/screens/roster/rosterscreen.h"

#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

RosterScreen::RosterScreen(QWidget* parent, int listMode)
    : ScreenBase(parent, kScreenId), listMode(listMode), teamIndex(g_SelectedTeam) {
  LayOutPlaceholderScreen(this, tr("Roster"));
}

RosterScreen::RosterScreen(const CHistoryEntry& entry, QWidget* parent)
    : RosterScreen(parent, HistoryParam(entry, 1, 0)) {
  teamIndex = HistoryParam(entry, 0, teamIndex);
}

RosterScreen::~RosterScreen() { SaveToHistory(); }

void RosterScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex, listMode}); }

void RosterScreen::updateScreen() {}
