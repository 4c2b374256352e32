#include "ui/screens/staff/personaleditscreen.h"

#include "world/records/base/navhistory.h"

PersonalEditScreen::PersonalEditScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Edit Staff Member"));
}

PersonalEditScreen::PersonalEditScreen(const CHistoryEntry&, QWidget* parent) : PersonalEditScreen(parent) {}

PersonalEditScreen::~PersonalEditScreen() { SaveToHistory(); }

void PersonalEditScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void PersonalEditScreen::updateScreen() {}
