#include "ui/screens/manager/boardconfidencescreen.h"

#include "world/records/base/navhistory.h"

BoardConfidenceScreen::BoardConfidenceScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Board Confidence"));
}

BoardConfidenceScreen::BoardConfidenceScreen(const CHistoryEntry&, QWidget* parent) : BoardConfidenceScreen(parent) {}

BoardConfidenceScreen::~BoardConfidenceScreen() { SaveToHistory(); }

void BoardConfidenceScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void BoardConfidenceScreen::updateScreen() {}
