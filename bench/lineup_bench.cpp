// One drop on the lineup screen with its repaint: the shipped world "Majors.quick" as a new game,
// seen from the human manager's club, a dressed skater dragged from the dressed table onto a
// forward slot (two slots in turn, so that every drop changes the lines), the grid repainted from
// the team record and the window's pending repaint of the changed slots processed. Pinned to one
// core; prints the mean time per drop, which must stay under 5 ms, and (for comparison) the time
// of painting the whole screen.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "bench/widgetbench.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/roster/lineupscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void BM_LineupDrop(benchmark::State& state) {
  PinToOneCore();
  QTemporaryDir prefs;
  g_FolderList[VKR_PREF_DATA] = prefs.path();
  FixtureWorld world;
  ScopedSettings settings;
  ShippedWeekWorld shipped = BuildShippedWeekWorld(world, 0);
  if (!shipped.error.isEmpty() || !shipped.manager) {
    state.SkipWithError("no shipped world");
    return;
  }
  g_SelectedTeam = shipped.manager->team;
  UseBenchScreenArea(633);
  QWidget window;
  window.resize(1280, 633);
  window.show();
  auto* screen = new LineupScreen(&window);
  screen->show();
  QCoreApplication::sendPostedEvents();
  const CPlayer* skater = nullptr;
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->team == g_SelectedTeam && p->dressed && p->position != 0) {
      skater = p;
      break;
    }
  if (!skater || !screen->editable) {
    state.SkipWithError("no dressed skater of the manager's club");
    delete screen;
    return;
  }
  QMimeData data;
  data.setText(QStringLiteral("0/%1").arg(skater->id));
  MarkLineupDrag(&data);
  QElapsedTimer clock;
  qint64 total = 0;
  qint64 whole = 0;
  qint64 calls = 0;
  int slot = 0;
  int taken = 0;
  const CTeam* team = GetTeamByIndex(g_SelectedTeam);
  for (auto _ : state) {
    slot = slot == 4 ? 7 : 4;
    clock.start();
    screen->UnitLabels(LineUnit::kForwardLines).at(slot)->TakeLineupDrop(&data, screen->table);
    // The repaint Qt makes for it: the window's pending update of the changed slots.
    QCoreApplication::sendPostedEvents();
    total += clock.nsecsElapsed();
    ++calls;
    taken += team->forwardLines.value(slot) == skater->id ? 1 : 0;
    clock.start();
    screen->grab();
    whole += clock.nsecsElapsed();
  }
  const double ms = calls ? total / 1e6 / double(calls) : 0.0;
  if (taken != calls) state.SkipWithError("a drop was not written");
  std::printf("Lineup drop with its repaint on Majors.quick: %.3f ms per drop%s; the whole screen painted: %.3f ms\n",
              ms, ms < 5.0 ? "" : "  ** over 5 ms **", calls ? whole / 1e6 / double(calls) : 0.0);
  delete screen;
  CloseBenchGame();
}

}  // namespace

BENCHMARK(BM_LineupDrop)->Unit(benchmark::kMillisecond)->Iterations(50);
