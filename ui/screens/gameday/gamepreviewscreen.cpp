#include "ui/screens/gameday/gamepreviewscreen.h"

#include <QPushButton>

GamePreviewScreen::GamePreviewScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Game Preview"));
  auto* next = new QPushButton(tr("CONTINUE"), this);
  next->setObjectName(QStringLiteral("game_preview_continue"));
  next->setGeometry(qMax(0, width() - 160), qMax(0, height() - 50), 140, 30);
  connect(next, &QPushButton::clicked, this, [this] { emit openGameScreen(); });
}

GamePreviewScreen::~GamePreviewScreen() { SaveToHistory(); }

void GamePreviewScreen::SaveToHistory() {}

void GamePreviewScreen::updateScreen() {}
