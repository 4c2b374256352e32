#include "ui/screens/tactics/tacticdepthchartsscreen.h"

#include "world/records/base/navhistory.h"

TacticDepthChartsScreen::TacticDepthChartsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Tactic Gameplan"));
}

TacticDepthChartsScreen::TacticDepthChartsScreen(const CHistoryEntry&, QWidget* parent)
    : TacticDepthChartsScreen(parent) {}

TacticDepthChartsScreen::~TacticDepthChartsScreen() { SaveToHistory(); }

void TacticDepthChartsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TacticDepthChartsScreen::updateScreen() {}
