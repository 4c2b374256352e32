#include "ui/screens/transactions/transfersummaryscreen.h"

#include "world/records/base/navhistory.h"

TransferSummaryScreen::TransferSummaryScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Transfer Summary"));
}

TransferSummaryScreen::TransferSummaryScreen(const CHistoryEntry&, QWidget* parent) : TransferSummaryScreen(parent) {}

TransferSummaryScreen::~TransferSummaryScreen() { SaveToHistory(); }

void TransferSummaryScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TransferSummaryScreen::updateScreen() {}
