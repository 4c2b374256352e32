#include "ui/screens/manager/joboffersscreen.h"

#include "world/records/base/navhistory.h"

JobOffersScreen::JobOffersScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Job Offers"));
}

JobOffersScreen::JobOffersScreen(const CHistoryEntry&, QWidget* parent) : JobOffersScreen(parent) {}

JobOffersScreen::~JobOffersScreen() { SaveToHistory(); }

void JobOffersScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void JobOffersScreen::updateScreen() {}
