#include "ui/screens/tactics/trainingscreen.h"

#include "world/records/base/navhistory.h"

TrainingScreen::TrainingScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Training"));
}

TrainingScreen::TrainingScreen(const CHistoryEntry&, QWidget* parent) : TrainingScreen(parent) {}

TrainingScreen::~TrainingScreen() { SaveToHistory(); }

void TrainingScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TrainingScreen::updateScreen() {}
