#include "ui/screens/transactions/draftlogscreen.h"

#include "world/records/base/navhistory.h"

DraftLogScreen::DraftLogScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Draft Log"));
}

DraftLogScreen::DraftLogScreen(const CHistoryEntry&, QWidget* parent) : DraftLogScreen(parent) {}

DraftLogScreen::~DraftLogScreen() { SaveToHistory(); }

void DraftLogScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void DraftLogScreen::updateScreen() {}
