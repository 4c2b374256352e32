#include "ui/screens/transactions/tradeofferscreen.h"

#include "world/records/base/navhistory.h"

TradeOfferScreen::TradeOfferScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Trade Offer"));
}

TradeOfferScreen::TradeOfferScreen(const CHistoryEntry&, QWidget* parent) : TradeOfferScreen(parent) {}

TradeOfferScreen::~TradeOfferScreen() { SaveToHistory(); }

void TradeOfferScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TradeOfferScreen::updateScreen() {}

void TradeOfferScreen::OfferTradeSlot() {}
