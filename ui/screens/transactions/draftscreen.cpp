#include "ui/screens/transactions/draftscreen.h"

#include "world/records/base/navhistory.h"

DraftScreen::DraftScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Draft"));
}

DraftScreen::DraftScreen(const CHistoryEntry&, QWidget* parent) : DraftScreen(parent) {}

DraftScreen::~DraftScreen() { SaveToHistory(); }

void DraftScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void DraftScreen::updateScreen() {}

void DraftScreen::FinalizePick() {}

void DraftScreen::FinishDraftSlot() {}

void DraftScreen::KiFinishDraftSlot() {}

void DraftScreen::finishRoundWithDraftListSlot() {}

void DraftScreen::ContinueUntilHumanSlot() {}

void DraftScreen::ForfeitPickSlot() {}

void DraftScreen::ContinueSlot() {}

void DraftScreen::UseDraftListSlot() {}

void DraftScreen::ClearDraftListSlot() {}
