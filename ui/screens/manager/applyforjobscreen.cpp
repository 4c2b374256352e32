#include "ui/screens/manager/applyforjobscreen.h"

#include "world/records/base/navhistory.h"

ApplyForJobScreen::ApplyForJobScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Job Application"));
}

ApplyForJobScreen::ApplyForJobScreen(const CHistoryEntry&, QWidget* parent) : ApplyForJobScreen(parent) {}

ApplyForJobScreen::~ApplyForJobScreen() { SaveToHistory(); }

void ApplyForJobScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void ApplyForJobScreen::updateScreen() {}

void ApplyForJobScreen::ContinueSlot() {}
