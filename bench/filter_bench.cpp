// The player filter's OK over the league roster's free agents (list mode -5) of league 0 on the
// played shipped season, under the built skin and pinned to one core: OK writes the filter and
// the roster below refreshes with it (list, sort and table). The dialog is opened before each
// timed OK. Prints the mean time per OK; it must stay under 100 ms.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>

#include "bench/shippedclubbench.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/screens/simulation/filterdialog.h"
#include "ui/shell/screenopen.h"
#include "ui/shell/shell_harness.h"
#include "world/leagues/league.h"
#include "world/players/playerlists.h"

namespace {

void BM_FilterOkOverTheFreeAgents(benchmark::State& state) {
  ShippedClubBench bench(BuildShippedSeasonWorld, 633);
  if (!bench.Ready(state)) return;
  ShellHarness shell(1280, 768);
  shell.manager->show();
  shell.EnterGame();
  g_CurrentLeague = quint16(bench.season.league->id);
  shell.manager->openLeagueRosterScreen(false, kListFreeAgents);
  auto* roster = CurrentAs<LeagueRosterScreen>(shell.manager->currentScreen);
  if (!roster) {
    state.SkipWithError("the league roster did not open");
    return;
  }
  QCoreApplication::processEvents();
  QElapsedTimer clock;
  qint64 total = 0;
  int calls = 0;
  bool goalies = false;
  for (auto _ : state) {
    shell.manager->openFilterDialog();
    auto* dialog = shell.TopDialog<FilterDialog>();
    if (!dialog) {
      state.SkipWithError("the filter did not open");
      return;
    }
    dialog->findChild<QCheckBox*>(QStringLiteral("goalieBox"))->setChecked(goalies);  // a change each time
    goalies = !goalies;
    QCoreApplication::processEvents();
    clock.start();
    dialog->okButton->click();
    RunDeferredDeletes();
    QCoreApplication::processEvents();
    total += clock.nsecsElapsed();
    ++calls;
  }
  const double ms = calls ? total / 1e6 / calls : 0.0;
  std::printf("Filter OK over the free agents of the shipped season (%d listed of %d players): %.2f ms per OK%s\n",
              int(g_PlayerBrowseList.size()), int(g_PlayerList.size()), ms, ms < 100.0 ? "" : "  ** over 100 ms **");
}

}  // namespace

BENCHMARK(BM_FilterOkOverTheFreeAgents)->Unit(benchmark::kMillisecond)->Iterations(20);
