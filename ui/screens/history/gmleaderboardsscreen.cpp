#include "ui/screens/history/gmleaderboardsscreen.h"

#include "world/records/base/navhistory.h"

GmLeaderboardsScreen::GmLeaderboardsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("GM Rankings"));
}

GmLeaderboardsScreen::GmLeaderboardsScreen(const CHistoryEntry&, QWidget* parent) : GmLeaderboardsScreen(parent) {}

GmLeaderboardsScreen::~GmLeaderboardsScreen() { SaveToHistory(); }

void GmLeaderboardsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void GmLeaderboardsScreen::updateScreen() {}
