// BaseScreen's slots of the live game screen: it stays alive beside the current screen while the
// in-game screens replace each other; the top bar is hidden until the game screen closes.
#include <QTimer>

#include "sim/sim.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/gametacticsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/screenwiring.h"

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

void BaseScreen::openGameTacticScreen() {
  OpenInGameScreen([](QWidget* parent) { return new GameTacticsScreen(parent); }, WireGameTacticsScreen);
}

void BaseScreen::CloseLiveGameScreen() {
  if (!gameScreen) return;
  // Left before END GAME: the engine plays the rest and books it, so that no half-played game
  // stays in the world to be saved or played again.
  for (QTimer* timer : gameScreen->findChildren<QTimer*>()) timer->stop();
  if (g_CSim) g_CSim->FinishLiveGame();
  gameScreen->releaseKeyboard();
  grabKeyboard();
  gameScreen->close();
  gameScreen = nullptr;
}

bool BaseScreen::LiveGameHidden() const { return gameScreen && gameScreen->isHidden(); }

bool BaseScreen::LiveGameOpen() const { return !gameScreen.isNull(); }

bool BaseScreen::HandleLiveGameKey(int key) {
  if (!gameScreen || gameScreen->isHidden()) return false;
  if (key == Qt::Key_Space && gameScreen->CanAdvancePlayByPlay()) {
    gameScreen->ShowNextPlay();
    return true;
  }
  return false;
}
