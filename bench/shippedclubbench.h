#pragma once
// The set-up of the widget benches that time one screen's refresh for the first club of league 0
// of a played shipped world: the preferences in a temporary folder, the world, the built skin
// after it (the world sets folders of its own), and a shown 1280-pixel window of the given
// content height. The screens in the window go before the game closes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

class ShippedClubBench {
 public:
  ShippedClubBench(ShippedSeasonWorld (*build)(FixtureWorld&), int contentHeight)
      : folder(prefs.path()), season(build(world)) {
    if (!season.error.isEmpty()) return;
    if (const CTeam* club = FirstLeagueClub(season.league)) g_SelectedTeam = club->id;
    skin = std::make_unique<BuiltSkin>();
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
    UseBenchScreenArea(contentHeight);
    window.resize(1280, contentHeight);
    window.show();
  }
  ~ShippedClubBench() {
    qDeleteAll(window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    CloseBenchGame();
  }

  // False, with the bench skipped, when the world was not built.
  bool Ready(benchmark::State& state) const {
    if (season.error.isEmpty()) return true;
    state.SkipWithError(qPrintable(season.error));
    return false;
  }

  // The profile benches' player: `player`, given ten earlier regular seasons of 80 games with his
  // club and selected for a 1280-pixel window; false, with the bench skipped, without him or club.
  bool SelectVeteran(benchmark::State& state, CPlayer* player) {
    const CTeam* team = player ? GetTeamByIndex(player->GetTeamIndex()) : nullptr;
    if (!team) {
      state.SkipWithError("no skater on a team");
      return false;
    }
    for (int year = g_WorldState->Season - 10; year < g_WorldState->Season; ++year)
      world.AddSkaterSeasonLine(player, team->id, team->league, 1, 80, year);
    g_SelectedPlayer = player->id;
    g_ScreenWidth = 1280;
    return true;
  }

  // Shows the screen and times its refresh with the pending layout and paint: the mean in ms.
  template <class Screen>
  double TimeRefresh(benchmark::State& state, Screen* screen) {
    screen->show();
    QCoreApplication::processEvents();
    return MeanMsPerIteration(state, [&] {
      screen->updateScreen();
      QCoreApplication::processEvents();
    });
  }

 private:
  struct PrefsFolder {
    explicit PrefsFolder(const QString& path) {
      PinToOneCore();
      g_FolderList[VKR_PREF_DATA] = path;
    }
  };
  QTemporaryDir prefs;
  PrefsFolder folder;

 public:
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season;
  std::unique_ptr<BuiltSkin> skin;
  QWidget window;
};
