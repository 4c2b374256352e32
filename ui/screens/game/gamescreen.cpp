#include "ui/screens/game/gamescreen.h"

GameScreen::GameScreen(QWidget* parent) : ScreenBase(parent, 59) {}
