#include "ui/screens/team/worldscreen.h"

#include "world/records/base/navhistory.h"

WorldScreen::WorldScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("World"));
}

WorldScreen::WorldScreen(const CHistoryEntry&, QWidget* parent) : WorldScreen(parent) {}

WorldScreen::~WorldScreen() { SaveToHistory(); }

void WorldScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void WorldScreen::updateScreen() {}
