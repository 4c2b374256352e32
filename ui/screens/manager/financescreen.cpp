#include "ui/screens/manager/financescreen.h"

#include "world/records/base/navhistory.h"

FinanceScreen::FinanceScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Finances"));
}

FinanceScreen::FinanceScreen(const CHistoryEntry&, QWidget* parent) : FinanceScreen(parent) {}

FinanceScreen::~FinanceScreen() { SaveToHistory(); }

void FinanceScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void FinanceScreen::updateScreen() {}
