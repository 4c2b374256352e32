#include "ui/screens/game/gamescreen.h"

#include <QPushButton>

GameScreen::GameScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Live Game"));
  // Until the rink and its controls exist, the game is left from here.
  auto* leave = new QPushButton(tr("LEAVE GAME"), this);
  leave->setObjectName(QStringLiteral("game_leave"));
  leave->setGeometry(20, 60, 160, 33);
  connect(leave, &QPushButton::clicked, this, &GameScreen::closeMatch);
  grabKeyboard();
}

GameScreen::~GameScreen() { releaseKeyboard(); }

void GameScreen::simToEnd() {}
