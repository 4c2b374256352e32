// The transaction log of the 2015/2016 season on the shipped world played to 2 July 2016, for the
// team with the most trades that season, pinned to one core (run it under taskset), the window
// shown offscreen and each refresh followed by a paint of the table: both player lists and the
// trade history walked, the log sorted and its rows built. Prints the mean time, to stay under
// 100 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QWidget>
#include <cstdio>

#include "bench/benchtiming.h"
#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/secondjuly_world.h"
#include "ui/screens/team/teamtransactionsscreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradehistory.h"
#include "world/records/base/dateformat.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr int kSeason = 2015;

// The team named in most trade-history entries of the season.
const CTeam* BusiestTeam() {
  QHash<int, int> trades;
  for (const CTradeHistoryEntry* trade : qAsConst(g_TradeHistoryList))
    if (trade && IsDateInSeason(kSeason, trade->date)) {
      ++trades[trade->teamOne];
      ++trades[trade->teamTwo];
    }
  const CTeam* busiest = nullptr;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && (!busiest || trades.value(team->id) > trades.value(busiest->id))) busiest = team;
  return busiest;
}

void BM_TeamTransactionsLog(benchmark::State& state) {
  PinToOneCore();
  static FixtureWorld world;
  static const ShippedSeasonWorld season = BuildShippedSeasonWorldOnSecondJuly(world);
  if (!season.error.isEmpty()) {
    state.SkipWithError(qPrintable(season.error));
    return;
  }
  const CTeam* team = BusiestTeam();
  if (!team) {
    state.SkipWithError("no team");
    return;
  }
  g_SelectedTeam = team->id;
  UseBenchScreenArea(533);
  QWidget window;
  window.resize(1280, 533);
  window.show();
  auto* screen = new TeamTransactionsScreen(&window);
  screen->season = kSeason;
  QCoreApplication::sendPostedEvents();
  // The posted events of one refresh are delivered before the next, as the event loop does.
  const double ms = MeanMsPerIteration(state, [&] {
    screen->updateScreen();
    screen->table->grab();
    QCoreApplication::sendPostedEvents();
  });
  std::printf("Team transactions %d/%d of %s (%d rows; %d players, %d retired, %d trades): %.2f ms%s\n", kSeason,
              kSeason + 1, qPrintable(team->name), screen->table->topLevelItemCount(), int(g_PlayerList.size()),
              int(g_RetiredPlayerList.size()), int(g_TradeHistoryList.size()), ms,
              ms < 100.0 ? "" : "  ** over 100 ms **");
  delete screen;
}

}  // namespace

BENCHMARK(BM_TeamTransactionsLog)->Unit(benchmark::kMillisecond)->Iterations(20);
