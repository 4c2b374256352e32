#include "ui/screens/transactions/unsigneddrafteesscreen.h"

#include "world/records/base/navhistory.h"

UnsignedDrafteesScreen::UnsignedDrafteesScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Unsigned Draftees"));
}

UnsignedDrafteesScreen::UnsignedDrafteesScreen(const CHistoryEntry&, QWidget* parent)
    : UnsignedDrafteesScreen(parent) {}

UnsignedDrafteesScreen::~UnsignedDrafteesScreen() { SaveToHistory(); }

void UnsignedDrafteesScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void UnsignedDrafteesScreen::updateScreen() {}
