#include "ui/screens/roster/possiblefreeagentsscreen.h"

#include "world/records/base/navhistory.h"

PossibleFreeAgentsScreen::PossibleFreeAgentsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Possible Free Agents"));
}

PossibleFreeAgentsScreen::PossibleFreeAgentsScreen(const CHistoryEntry&, QWidget* parent)
    : PossibleFreeAgentsScreen(parent) {}

PossibleFreeAgentsScreen::~PossibleFreeAgentsScreen() { SaveToHistory(); }

void PossibleFreeAgentsScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void PossibleFreeAgentsScreen::updateScreen() {}
