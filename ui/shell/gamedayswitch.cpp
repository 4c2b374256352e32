// The top bar around a game watched live: hidden while the live game screen and the in-game
// screens are shown (their slots live beside them, ui/screens/game/ and ui/screens/gameday/), and
// back when the game screen closes.
#include "ui/shell/basescreen.h"
#include "ui/upperarea/upperarea.h"

void BaseScreen::ReserveUpperArea(bool shown) {
  if (!upperArea) return;
  g_UpperAreaHeight = shown ? kUpperAreaHeight : 0;
  upperArea->setVisible(shown);
}

void BaseScreen::setAreaHeight(USHORT upperAreaHeight) {
  g_UpperAreaHeight = upperAreaHeight;
  UpdateContentArea();
}

void BaseScreen::closeGameScreen() {
  ReserveUpperArea(true);
  UpdateContentArea();
  if (upperArea) emit upperArea->ReloadSimMenu();
  openHomeScreen(false);
}
