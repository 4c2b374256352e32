#include "ui/screens/tactics/tactictemplatesscreen.h"

#include "world/records/base/navhistory.h"

TacticTemplatesScreen::TacticTemplatesScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Tactic Templates"));
}

TacticTemplatesScreen::TacticTemplatesScreen(const CHistoryEntry&, QWidget* parent) : TacticTemplatesScreen(parent) {}

TacticTemplatesScreen::~TacticTemplatesScreen() { SaveToHistory(); }

void TacticTemplatesScreen::SaveToHistory() { PushScreenHistory(screenId, {}); }

void TacticTemplatesScreen::updateScreen() {}

void TacticTemplatesScreen::SaveSettingsSlot() {}

void TacticTemplatesScreen::ExportSettingsSlot() {}

void TacticTemplatesScreen::SelectTemplateSlot(int index) {}

void TacticTemplatesScreen::SaveAsSlot() {}

void TacticTemplatesScreen::NewTacticTemplateSlot() {}

void TacticTemplatesScreen::CopyTacticTemplate() {}

void TacticTemplatesScreen::importTacticTemplateSlot(QFileInfo file) {}
