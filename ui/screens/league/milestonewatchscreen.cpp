#include "ui/screens/league/milestonewatchscreen.h"

#include "world/records/base/navhistory.h"

MilestoneWatchScreen::MilestoneWatchScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Milestone Watch"));
}

MilestoneWatchScreen::MilestoneWatchScreen(const CHistoryEntry& entry, QWidget* parent) : MilestoneWatchScreen(parent) {
  view = quint16(HistoryParam(entry, 0, 0));
}

MilestoneWatchScreen::~MilestoneWatchScreen() { SaveToHistory(); }

void MilestoneWatchScreen::SaveToHistory() { PushScreenHistory(screenId, {int(view)}); }

void MilestoneWatchScreen::updateScreen() {}
