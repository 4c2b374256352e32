#include "ui/screens/gameday/boxscorescreen.h"

#include "world/records/base/navhistory.h"

BoxscoreScreen::BoxscoreScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Box Score"));
}

BoxscoreScreen::BoxscoreScreen(const CHistoryEntry&, QWidget* parent) : BoxscoreScreen(parent) {}

BoxscoreScreen::~BoxscoreScreen() { SaveToHistory(); }

void BoxscoreScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void BoxscoreScreen::updateScreen() {}
