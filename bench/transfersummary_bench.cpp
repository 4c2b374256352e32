// The transfer summary's update on the played season of the shipped world on 1 July, the first
// day of free agency, for the first team of league 0, under the built skin with team colours,
// pinned to one core: the movements of every player and trade, a box per team and the ranking,
// with the pending layout and paint of the shown window. Prints the mean time per update; it must
// stay under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/shippedseason_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/transactions/transfersummaryscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/transfersummary.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

void BM_TransferSummaryUpdate(benchmark::State& state) {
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
  const QDate july(WorldDate().year(), 7, 1);
  for (int day = 0; day < 5 && WorldDate() < july; ++day) PlayDays(world, 1);
  if (const CTeam* club = FirstLeagueClub(season.league)) g_SelectedTeam = club->id;
  BuiltSkin skin;  // after the world, which sets folders of its own
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  settings.settings.team_colors = true;
  UseBenchScreenArea(633);
  QWidget window;
  window.resize(1280, 633);
  window.show();
  auto* screen = new TransferSummaryScreen(&window);
  screen->show();
  QCoreApplication::processEvents();
  const TransferSummary summary = CollectTransferMovements(season.league, WorldDate());
  int rows = 0;
  for (const TeamTransfers& t : summary.teams) rows += t.added.size() + t.lost.size();
  const double ms = MeanMsPerIteration(state, [&] {
    screen->updateScreen();
    QCoreApplication::processEvents();
  });
  std::printf("Transfer summary update on %s (%d teams, %d movements, %d rows): %.2f ms%s\n",
              qPrintable(WorldDate().toString(Qt::ISODate)), screen->teamsTable->topLevelItemCount(),
              int(summary.movements.size()), rows, ms, ms < 100.0 ? "" : "  ** over 100 ms **");
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_TransferSummaryUpdate)->Unit(benchmark::kMillisecond)->Iterations(20);
