#include "ui/screens/playeredit/playereditscreen.h"

PlayerEditScreen::PlayerEditScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Edit Player"));
}

PlayerEditScreen::~PlayerEditScreen() { SaveToHistory(); }

void PlayerEditScreen::SaveToHistory() {}

void PlayerEditScreen::updateScreen() {}

void PlayerEditScreen::showActiveWidget() {}
