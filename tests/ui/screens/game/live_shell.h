#pragma once
// The engine game live in the shell, for the tests of the live game's pages.
#include <QPointer>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/run_events.h"
#include "support/scoped_settings.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "world/records/base/random.h"
#include "world/staff/personal.h"

// The engine game live in the shell, the home club's manager having the turn or, for a watched
// game, nobody.
struct LiveShell {
  explicit LiveShell(bool managed) : g(world.BuildEngineGame()) {
    GiveEngineClubsTeamLines(g);
    scoped.settings.pbp_speed = 4;
    scoped.settings.clock_speed = 4;
    scoped.settings.style_normal_no_team = QStringLiteral("QPushButton { color: black; }");
    scoped.settings.style_active_no_team = QStringLiteral("QPushButton { color: white; }");
    scoped.settings.style_normal = QStringLiteral("QPushButton { background: [PRIMARY_COLOR]; }");
    scoped.settings.style_active = QStringLiteral("QPushButton { background: [PRIMARY_COLOR]; color: [TEXTCOLOR]; }");
    RandSeedValue(2014);
    started = world.Sim().StartGame(g.league, g.game, nullptr);
    g_CurrentManager = managed ? static_cast<quint16>(g.home.headCoach->id) : kNoManager;
    shell.manager->openGameScreen();
    live = shell.manager->gameScreen;
  }
  // The tab of the current page's in-game row with this caption; null without one.
  QPushButton* PageTab(const QString& caption) const {
    if (!shell.manager->currentScreen) return nullptr;
    for (QPushButton* tab : shell.manager->currentScreen->findChildren<QPushButton*>(QStringLiteral("tab_first")))
      if (tab->text() == caption) return tab;
    return nullptr;
  }
  // The live game shown again, the one it was, and no page over it.
  bool BackAtTheGame() const {
    RunDeferredDeletes();
    return shell.manager->gameScreen.data() == live.data() && live && live->isVisibleTo(shell.manager) &&
           !shell.manager->currentScreen;
  }

  FixtureWorld world;
  EngineGame g;
  ScopedSettings scoped;
  ShellHarness shell;
  bool started = false;
  QPointer<GameScreen> live;
};
