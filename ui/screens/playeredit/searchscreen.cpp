#include "ui/screens/playeredit/searchscreen.h"

#include "world/records/base/navhistory.h"

SearchScreen::SearchScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Search"));
}

SearchScreen::SearchScreen(const CHistoryEntry& entry, QWidget* parent) : SearchScreen(parent) {
  searchMode = quint16(HistoryParam(entry, 0, 0));
}

SearchScreen::~SearchScreen() { SaveToHistory(); }

void SearchScreen::SaveToHistory() { PushScreenHistory(screenId, {int(searchMode)}); }

void SearchScreen::updateScreen() {}
