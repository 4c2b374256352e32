// The team home page's refresh a week into the season that follows the shipped world's played
// one, for a club of league 0, under the built skin, pinned to one core: the season's scoring
// leaders, the nine league rankings, the injuries, the form over the last five games, the farm
// and parent teams, the conference standings and the next games, with the pending layout and
// paint of the shown window. Prints the mean time per refresh.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/team/teamhomescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void BM_TeamHomeRefresh(benchmark::State& state) {
  PinToOneCore();
  QTemporaryDir prefs;
  g_FolderList[VKR_PREF_DATA] = prefs.path();
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWeekWorld(world);
  if (!season.error.isEmpty()) {
    state.SkipWithError(qPrintable(season.error));
    return;
  }
  if (const CTeam* club = FirstLeagueClub(season.league)) g_SelectedTeam = club->id;
  g_CurrentLeague = quint16(season.league->id);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  UseBenchScreenArea(533);
  QWidget window;
  window.resize(1280, 533);
  window.show();
  auto* screen = new TeamHomeScreen(&window);
  screen->show();
  QCoreApplication::processEvents();
  const double ms = MeanMsPerIteration(state, [&] {
    screen->updateScreen();
    QCoreApplication::processEvents();
  });
  std::printf("Team home refresh (%d players, %d standings rows): %.3f ms\n", int(g_PlayerList.size()),
              screen->standingsTable->topLevelItemCount(), ms);
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_TeamHomeRefresh)->Unit(benchmark::kMillisecond)->Iterations(50);
