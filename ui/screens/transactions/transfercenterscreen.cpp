#include "ui/screens/transactions/transfercenterscreen.h"

#include "world/records/base/navhistory.h"

TransferCenterScreen::TransferCenterScreen(QWidget* parent, bool refreshTables)
    : ScreenBase(parent, kScreenId), refreshTables(refreshTables) {
  LayOutPlaceholderScreen(this, tr("Transfer Centre"));
}

TransferCenterScreen::TransferCenterScreen(const CHistoryEntry& entry, QWidget* parent)
    : TransferCenterScreen(parent, false) {
  tablesOnly = HistoryParam(entry, 0, 0) != 0;
}

TransferCenterScreen::~TransferCenterScreen() { SaveToHistory(); }

void TransferCenterScreen::SaveToHistory() { PushScreenHistory(screenId, {int(tablesOnly)}); }

void TransferCenterScreen::updateScreen() {}

void TransferCenterScreen::UpdateTransferCenter(int league) {}
