// The finance screen's refresh on the played season of the shipped world for a club of league 0
// run by a human manager, under the built skin, pinned to one core: every label of the nine
// panels and the walk of the league's schedule and post-season for the home takings, with the
// pending layout and paint of the shown window. Prints the mean time per refresh.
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
#include "ui/screens/manager/financescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/hometakings.h"
#include "world/teams/team.h"

namespace {

void BM_FinanceRefresh(benchmark::State& state) {
  PinToOneCore();
  QTemporaryDir prefs;
  g_FolderList[VKR_PREF_DATA] = prefs.path();
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  if (!season.error.isEmpty()) {
    state.SkipWithError(qPrintable(season.error));
    return;
  }
  if (const CTeam* club = FirstLeagueClub(season.league)) g_SelectedTeam = club->id;
  g_CurrentManager = quint16(world.AddHumanManager(g_SelectedTeam)->id);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  UseBenchScreenArea(633);
  QWidget window;
  window.resize(1280, 633);
  window.show();
  auto* screen = new FinanceScreen(&window);
  screen->show();
  QCoreApplication::processEvents();
  const HomeGameTakings takings = SumHomeGameTakings(*GetTeamByIndex(g_SelectedTeam));
  const double ms = MeanMsPerIteration(state, [&] {
    screen->updateScreen();
    QCoreApplication::processEvents();
  });
  std::printf("Finance refresh (%d schedule games, %d home games counted): %.3f ms\n", season.league->GetScheduleSize(),
              takings.games, ms);
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_FinanceRefresh)->Unit(benchmark::kMillisecond)->Iterations(50);
