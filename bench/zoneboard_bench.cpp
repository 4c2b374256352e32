// The zone board of the tactics editors under the default skin's style sheet, shown offscreen: one
// zone click (the 24 zones restyled, the six markers placed and named) and the repaint it causes.
// Prints the mean time per click; it must stay under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "ui/shell/programstart.h"
#include "ui/widgets/panels/zoneboard.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

void BM_ZoneClick(benchmark::State& state) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Bench League"));
  CTeam* team = world.AddTeam(league->id);
  FillDefaultZoneTable(team->zoneTable);
  team->forwardLines = QVector<qint32>(12, -1);
  team->defencePairs = QVector<qint32>(8, -1);
  for (int slot = 0; slot < 3; ++slot) {
    CPlayer* forward = world.AddPlayer(team->id);
    forward->jersey = quint16(10 + slot);
    team->forwardLines[slot] = forward->id;
  }
  // The painted skin beside the build (bench/../data), else the sheet of the source tree.
  bool found = false;
  QString sheet =
      LoadSkinStyleSheet(QCoreApplication::applicationDirPath() + QStringLiteral("/../data/skins/default"), &found);
  if (!found) sheet = LoadSkinStyleSheet(TestSourceDir() + QStringLiteral("/data/skins/default"), &found);
  qApp->setStyleSheet(sheet);
  if (!found) {
    state.SkipWithError("no default.qss in the source tree");
    return;
  }
  ZoneBoard board(nullptr);
  board.SetData(&team->zoneTable, team);
  board.show();
  board.SelectActiveZone(0);
  QApplication::processEvents();

  QElapsedTimer clock;
  qint64 total = 0, calls = 0;
  USHORT zone = 0;
  for (auto _ : state) {
    zone = USHORT((zone + 7) % kPuckZones);
    clock.start();
    board.SelectActiveZone(zone);
    board.repaint();
    total += clock.nsecsElapsed();
    ++calls;
  }
  std::printf("Zone board click (24 zones, 6 markers, repainted): %.3f ms per click\n",
              calls ? total / 1e6 / double(calls) : 0.0);
  qApp->setStyleSheet(QString());
}
BENCHMARK(BM_ZoneClick)->Unit(benchmark::kMillisecond);

}  // namespace
