#include "ui/screens/simulation/simscreen.h"

SimScreen::SimScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Simulation"));
}

SimScreen::~SimScreen() { SaveToHistory(); }

void SimScreen::SaveToHistory() {}

void SimScreen::updateScreen() {}

void SimScreen::UpdateSimScreen(bool refresh, bool animationOnly) {
  if (animationOnly)
    ++animationUpdates;
  else if (refresh)
    ++standingsUpdates;
  else
    ++otherUpdates;
}
