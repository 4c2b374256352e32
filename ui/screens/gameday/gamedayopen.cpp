// BaseScreen's open slots of the game day screens: the preview before a live game and the
// in-game screens that stand in for the hidden live game screen.
#include "ui/screens/gameday/gamelineupscreen.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/screens/gameday/gamereportscreen.h"
#include "ui/screens/gameday/gamestatsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/screenwiring.h"

void BaseScreen::openGamePreviewScreen() {
  if (RefusedWhileTurnPending("openGamePreviewScreen")) return;
  CloseCurrentScreen();
  ReserveUpperArea(false);
  UpdateContentArea();
  auto* preview = new GamePreviewScreen(this);
  WireGamePreviewScreen(*this, preview);
  ShowAsCurrent(preview);
}

void BaseScreen::openGameStatsScreen() {
  OpenInGameScreen([](QWidget* parent) { return new GameStatsScreen(parent); }, WireGameStatsScreen);
}

void BaseScreen::openGameReportScreen() {
  OpenInGameScreen([](QWidget* parent) { return new GameReportScreen(parent); }, WireGameReportScreen);
}

void BaseScreen::openGameLineupScreen() {
  OpenInGameScreen([](QWidget* parent) { return new GameLineupScreen(parent); }, WireGameLineupScreen);
}
