// The screens of a game watched live. The live game screen stays alive beside the current
// screen while the in-game screens replace each other; the top bar is hidden until the game
// screen closes.
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/gametacticsscreen.h"
#include "ui/screens/gameday/gamelineupscreen.h"
#include "ui/screens/gameday/gamepreviewscreen.h"
#include "ui/screens/gameday/gamereportscreen.h"
#include "ui/screens/gameday/gamestatsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenwiring.h"
#include "ui/upperarea/upperarea.h"

void BaseScreen::ReserveUpperArea(bool shown) {
  if (!upperArea) return;
  g_UpperAreaHeight = shown ? kUpperAreaHeight : 0;
  upperArea->setVisible(shown);
}

void BaseScreen::openGamePreviewScreen() {
  if (RefusedWhileTurnPending("openGamePreviewScreen")) return;
  CloseCurrentScreen();
  ReserveUpperArea(false);
  UpdateContentArea();
  auto* preview = new GamePreviewScreen(this);
  WireGamePreviewScreen(*this, preview);
  ShowAsCurrent(preview);
}

void BaseScreen::openGameScreen() {
  if (RefusedWhileTurnPending("openGameScreen")) return;
  CloseCurrentScreen();
  if (gameScreen) {
    gameScreen->show();
    return;
  }
  ReserveUpperArea(false);
  UpdateContentArea();
  releaseKeyboard();
  auto* game = new GameScreen(this);
  WireGameScreen(*this, game);
  gameScreen = game;
  game->show();
  RaiseDialogs();
}

void BaseScreen::OpenInGameScreen(const std::function<ScreenBase*(QWidget*)>& build,
                                  void (*wire)(BaseScreen&, ScreenBase*)) {
  if (!gameScreen) return;
  CloseCurrentScreen();
  ScreenBase* screen = build(this);
  wire(*this, screen);
  gameScreen->hide();
  ShowAsCurrent(screen);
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

void BaseScreen::openGameTacticScreen() {
  OpenInGameScreen([](QWidget* parent) { return new GameTacticsScreen(parent); }, WireGameTacticsScreen);
}

void BaseScreen::closeGameScreen() {
  ReserveUpperArea(true);
  UpdateContentArea();
  if (upperArea) emit upperArea->ReloadSimMenu();
  openHomeScreen(false);
}
