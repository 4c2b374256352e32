#include "ui/screens/tactics/tacticsscreen.h"

#include "world/records/base/navhistory.h"

TacticsScreen::TacticsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Tactics"));
}

TacticsScreen::TacticsScreen(const CHistoryEntry&, QWidget* parent) : TacticsScreen(parent) {}

TacticsScreen::~TacticsScreen() { SaveToHistory(); }

void TacticsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TacticsScreen::updateScreen() {}

void TacticsScreen::SelectTemplateSlot(int index) {}
