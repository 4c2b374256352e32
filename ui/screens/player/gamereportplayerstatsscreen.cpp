#include "ui/screens/player/gamereportplayerstatsscreen.h"

#include <QPushButton>

GameReportPlayerstatsScreen::GameReportPlayerstatsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Player Statistics"));
  auto* back = new QPushButton(tr("BACK TO GAME"), this);
  back->setObjectName(QStringLiteral("back_to_game"));
  back->setGeometry(20, qMax(0, height() - 50), 140, 30);
  connect(back, &QPushButton::clicked, this, [this] { emit openGameScreen(); });
}

GameReportPlayerstatsScreen::~GameReportPlayerstatsScreen() { SaveToHistory(); }

void GameReportPlayerstatsScreen::SaveToHistory() {}

void GameReportPlayerstatsScreen::updateScreen() {}
