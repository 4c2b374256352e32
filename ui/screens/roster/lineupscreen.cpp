#include "ui/screens/roster/lineupscreen.h"

#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

LineupScreen::LineupScreen(QWidget* parent) : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  LayOutPlaceholderScreen(this, tr("Lineup"));
}

LineupScreen::LineupScreen(const CHistoryEntry& entry, QWidget* parent) : LineupScreen(parent) {
  teamIndex = HistoryParam(entry, 0, teamIndex);
}

LineupScreen::~LineupScreen() { SaveToHistory(); }

void LineupScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex}); }

void LineupScreen::updateScreen() {}

void LineupScreen::ClearLinesSlot() {}

void LineupScreen::AskAssistantSlot() {}

void LineupScreen::SetupOrgSlot() {}
