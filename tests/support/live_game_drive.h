#pragma once
// Drives the live game screen as a user does. Only the widget tests include it.
#include <QPushButton>

#include "sim/sim.h"
#include "support/run_events.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"

// Plays the screen's game to the final whistle as a user would: PLAY at every break, then SIM
// PERIOD END once the period's first step has run. True when the game is over and END GAME shows.
inline bool PlayGameScreenToTheEnd(GameScreen& screen) {
  for (int breaks = 0; breaks < 12 && g_CSim->Clock != -1; ++breaks) {
    const int before = screen.LineRecords().size();
    screen.Panels().menu->PlayButton()->click();
    if (!RunEventsUntil([&] { return screen.LineRecords().size() > before || !screen.IsRunning(); })) return false;
    if (screen.IsRunning()) screen.Panels().menu->SimPeriodEndButton()->click();
    if (!RunEventsUntil([&] { return !screen.IsRunning(); }, 60000)) return false;
  }
  return g_CSim->Clock == -1 && screen.Panels().menu->EndGameButton()->isVisibleTo(screen.Panels().menu);
}
