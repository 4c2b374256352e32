#include "ui/screens/staff/teamstaffscreen.h"

#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

TeamStaffScreen::TeamStaffScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Team Staff"));
  teamIndex = g_SelectedTeam;
}

TeamStaffScreen::TeamStaffScreen(const CHistoryEntry& entry, QWidget* parent) : TeamStaffScreen(parent) {
  teamIndex = HistoryParam(entry, 0, g_SelectedTeam);
}

TeamStaffScreen::~TeamStaffScreen() { SaveToHistory(); }

void TeamStaffScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex}); }

void TeamStaffScreen::updateScreen() {}
