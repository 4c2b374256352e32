#include "ui/screens/roster/salaryobligationsscreen.h"

#include "world/records/base/navhistory.h"

SalaryObligationsScreen::SalaryObligationsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Salary Obligations"));
}

SalaryObligationsScreen::SalaryObligationsScreen(const CHistoryEntry& entry, QWidget* parent)
    : SalaryObligationsScreen(parent) {
  view = quint16(HistoryParam(entry, 0, 0));
}

SalaryObligationsScreen::~SalaryObligationsScreen() { SaveToHistory(); }

void SalaryObligationsScreen::SaveToHistory() { PushScreenHistory(screenId, {int(view)}); }

void SalaryObligationsScreen::updateScreen() {}
