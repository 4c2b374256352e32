// The league leaderboard overview's skater fill on the twenty-season history world
// (HistorySize::kBench: seasons 1994 to 2013, then the running season, 6,699 players): the
// screen's updateScreen, its season steps with the event loop run at each, the table drawn.
// Counters: the longest gap between two progress steps (each step is followed by processEvents),
// including the last step to the closing of the bar, in milliseconds, and the rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include "fixtures/history_world.h"
#include "ui/screens/history/leaguehistoryleaderboardsscreen.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"

namespace {

void BM_LeagueLeaderboardsSkaterFill(benchmark::State& state) {
  static FixtureWorld world;
  static const HistoryWorld history = BuildHistoryWorld(world, HistorySize::kBench);
  g_CurrentLeague = quint16(history.league->id);
  g_ContentLeft = 0;
  g_ContentTop = kUpperAreaHeight;
  g_ContentWidth = 1280;
  g_ContentHeight = 533;
  QWidget parent;
  parent.resize(1280, 768);
  auto* screen = new LeagueHistoryLeaderboardsScreen(&parent);
  parent.show();
  QCoreApplication::processEvents();

  QElapsedTimer clock;
  qint64 last = -1;
  qint64 longest = 0;
  int steps = 0;
  auto mark = [&] {
    const qint64 now = clock.nsecsElapsed();
    if (last >= 0) longest = std::max(longest, now - last);
    last = now;
  };
  QObject::connect(screen, &LeagueHistoryLeaderboardsScreen::OpenProgressBar, [&](int) { mark(); });
  QObject::connect(screen, &LeagueHistoryLeaderboardsScreen::UpdateProgressBar, [&](int, const QString&) {
    ++steps;
    mark();
  });
  QObject::connect(screen, &LeagueHistoryLeaderboardsScreen::CloseProgressBar, [&] { mark(); });
  clock.start();
  for (auto _ : state) {
    last = -1;
    screen->updateScreen();
    QCoreApplication::processEvents();
  }
  state.counters["longest_gap_ms"] = double(longest) / 1e6;
  state.counters["steps_per_fill"] = double(steps) / double(state.iterations());
  state.counters["rows"] = screen->table()->topLevelItemCount();
}
BENCHMARK(BM_LeagueLeaderboardsSkaterFill)->Unit(benchmark::kMillisecond);

}  // namespace
