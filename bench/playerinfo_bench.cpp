// Page 0 of the player profile on the shipped world "Majors.quick" after its first week, for a
// skater with ten regular seasons behind him, seen by the first club of the first league: one
// updateScreen (lookups, ratings, stars, the summary over his season lines and the split over
// his game lines), as each step of the browse arrows runs it. Prints the mean time per update;
// the aim is under 50 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

void BM_PlayerInfoProfilePage(benchmark::State& state) {
  PinToOneCore();
  BenchShippedWeek bench;
  FixtureWorld& world = bench.world;
  const ShippedWeekWorld& shipped = bench.week;
  if (!shipped.error.isEmpty()) {
    state.SkipWithError(shipped.error.toUtf8().constData());
    return;
  }
  CPlayer* veteran = nullptr;
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->IsSkater() && p->GetTeamIndex() >= 0 && GetTeamByIndex(p->GetTeamIndex()) &&
        (!veteran || p->skaterGameLines.size() > veteran->skaterGameLines.size()))
      veteran = p;
  if (!veteran) {
    state.SkipWithError("no skater on a team");
    return;
  }
  // Ten regular seasons with his team, the current one included.
  const int season = g_WorldState->Season;
  const CTeam* team = GetTeamByIndex(veteran->GetTeamIndex());
  for (int year = season - 9; year <= season; ++year)
    world.AddSkaterSeasonLine(veteran, team->id, team->league, 1, 80, year);
  g_SelectedPlayer = veteran->id;
  g_ContentLeft = 0;
  g_ContentTop = 0;
  g_UpperAreaHeight = kUpperAreaHeight;
  QWidget window;
  window.resize(1280, 768);
  window.show();
  auto* screen = new PlayerInfoScreen(&window, false, 0);
  QCoreApplication::sendPostedEvents();
  QElapsedTimer clock;
  qint64 total = 0;
  qint64 calls = 0;
  for (auto _ : state) {
    clock.start();
    screen->updateScreen();
    total += clock.nsecsElapsed();
    ++calls;
    QCoreApplication::sendPostedEvents();
  }
  const double ms = calls ? total / 1e6 / double(calls) : 0.0;
  std::printf(
      "Profile page 0 on Majors.quick (%d season lines, %d game lines, %d summary rows): %.2f ms per update%s\n",
      int(veteran->skaterSeasonLines.size()), int(veteran->skaterGameLines.size()),
      screen->summaryTable->topLevelItemCount(), ms, ms < 50.0 ? "" : "  ** over 50 ms **");
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_PlayerInfoProfilePage)->Unit(benchmark::kMillisecond)->Iterations(50);
