#include "ui/screens/league/nextseasonscreen.h"

NextSeasonScreen::NextSeasonScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Next Season"));
}

NextSeasonScreen::NextSeasonScreen(const CHistoryEntry&, QWidget* parent) : NextSeasonScreen(parent) {}

NextSeasonScreen::~NextSeasonScreen() { SaveToHistory(); }

void NextSeasonScreen::SaveToHistory() {}

void NextSeasonScreen::updateScreen() {}
