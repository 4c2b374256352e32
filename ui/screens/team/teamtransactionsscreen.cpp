#include "ui/screens/team/teamtransactionsscreen.h"

#include "world/records/base/navhistory.h"

TeamTransactionsScreen::TeamTransactionsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Team Transactions"));
}

TeamTransactionsScreen::TeamTransactionsScreen(const CHistoryEntry&, QWidget* parent)
    : TeamTransactionsScreen(parent) {}

TeamTransactionsScreen::~TeamTransactionsScreen() { SaveToHistory(); }

void TeamTransactionsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TeamTransactionsScreen::updateScreen() {}
