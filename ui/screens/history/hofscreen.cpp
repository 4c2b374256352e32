#include "ui/screens/history/hofscreen.h"

#include "world/records/base/navhistory.h"

HofScreen::HofScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Hall of Fame"));
}

HofScreen::HofScreen(const CHistoryEntry& entry, QWidget* parent) : HofScreen(parent) {
  view = quint16(HistoryParam(entry, 0, 0));
}

HofScreen::~HofScreen() { SaveToHistory(); }

void HofScreen::SaveToHistory() { PushScreenHistory(screenId, {int(view)}); }

void HofScreen::updateScreen() {}
