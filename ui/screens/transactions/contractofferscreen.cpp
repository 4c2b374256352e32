#include "ui/screens/transactions/contractofferscreen.h"

#include "world/records/base/navhistory.h"

ContractOfferScreen::ContractOfferScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Contract Offer"));
}

ContractOfferScreen::ContractOfferScreen(const CHistoryEntry&, QWidget* parent) : ContractOfferScreen(parent) {}

ContractOfferScreen::~ContractOfferScreen() { SaveToHistory(); }

void ContractOfferScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void ContractOfferScreen::updateScreen() {}

void ContractOfferScreen::ContinueSlot() {}

void ContractOfferScreen::SubmitOfferSheetSlot() {}

void ContractOfferScreen::MatchOfferSheetSlot() {}

void ContractOfferScreen::AskForRespond() {}

void ContractOfferScreen::MeetDemand() {}
