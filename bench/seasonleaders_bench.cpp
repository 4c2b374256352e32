// The single-season goals list of the league on the 20-season history world (1994 to 2013 and
// the running season, 6,699 players): one fill of the league screen, its progress reported season
// by season, its hundred rows built. "gap_ms" is the longest stretch between two turns of the event
// loop during a fill (from the start to the first step, between steps, from the last step to the
// rows shown), which the progress dialog and the input wait on.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "fixtures/history_world.h"
#include "ui/screens/history/leaguehistoryleaderboardsseasonscreen.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"

namespace {

constexpr int kGoals = 518;

void BM_SeasonGoalsList(benchmark::State& state) {
  static FixtureWorld world;
  static const HistoryWorld w = BuildHistoryWorld(world, HistorySize::kBench);
  g_CurrentLeague = static_cast<decltype(g_CurrentLeague)>(w.league->id);
  LeagueHistoryLeaderboardsSeasonScreen screen(nullptr, kGoals);
  screen.resize(1280, 533);
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 longest = 0;
  int steps = 0;
  QObject::connect(&screen, &LeagueHistoryLeaderboardsSeasonScreen::UpdateProgressBar, [&](int, const QString&) {
    const qint64 now = clock.nsecsElapsed();
    longest = qMax(longest, now - last);
    last = now;
    ++steps;
  });
  for (auto _ : state) {
    last = 0;
    clock.start();
    screen.updateScreen();
    longest = qMax(longest, clock.nsecsElapsed() - last);
  }
  auto* table = screen.findChild<Table*>(QStringLiteral("NoHover"));
  state.counters["seasons"] = w.seasons.size() + 1;
  state.counters["rows"] = table ? table->topLevelItemCount() : 0;
  state.counters["gap_ms"] = double(longest) / 1e6;
}
BENCHMARK(BM_SeasonGoalsList)->Unit(benchmark::kMillisecond);

}  // namespace
