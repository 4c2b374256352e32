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

namespace {
void HideUpperArea(UpperArea* bar) {
  if (!bar) return;
  g_UpperAreaHeight = 0;
  bar->hide();
}
}  // namespace

void BaseScreen::openGamePreviewScreen() {
  if (RefusedWhileTurnPending("openGamePreviewScreen")) return;
  CloseCurrentScreen();
  HideUpperArea(upperArea);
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
  HideUpperArea(upperArea);
  UpdateContentArea();
  releaseKeyboard();
  auto* game = new GameScreen(this);
  WireGameScreen(*this, game);
  gameScreen = game;
  game->show();
  RaiseDialogs();
}

namespace {
// The in-game screens exist only beside a live game: without one the current screen stays.
template <class S>
void OpenInGameScreen(BaseScreen& manager, void (*wire)(BaseScreen&, ScreenBase*)) {
  if (!manager.gameScreen) return;
  if (manager.currentScreen) manager.currentScreen->close();
  manager.currentScreen = nullptr;
  auto* screen = new S(&manager);
  wire(manager, screen);
  manager.gameScreen->hide();
  manager.currentScreen = screen;
  screen->show();
  for (QWidget* dialog : manager.OpenDialogs()) dialog->raise();
}
}  // namespace

void BaseScreen::openGameStatsScreen() { OpenInGameScreen<GameStatsScreen>(*this, WireGameStatsScreen); }

void BaseScreen::openGameReportScreen() { OpenInGameScreen<GameReportScreen>(*this, WireGameReportScreen); }

void BaseScreen::openGameLineupScreen() { OpenInGameScreen<GameLineupScreen>(*this, WireGameLineupScreen); }

void BaseScreen::openGameTacticScreen() { OpenInGameScreen<GameTacticsScreen>(*this, WireGameTacticsScreen); }

void BaseScreen::closeGameScreen() {
  if (upperArea) {
    g_UpperAreaHeight = kUpperAreaHeight;
    upperArea->show();
  }
  UpdateContentArea();
  if (upperArea) emit upperArea->ReloadSimMenu();
  openHomeScreen(false);
}
