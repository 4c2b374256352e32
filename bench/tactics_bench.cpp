// The tactics screen under the default skin's style sheet, shown offscreen: one unit change (the
// editor's controls refilled, the selected-line panel rebuilt and the zone board redrawn) and the
// repaint it causes. Prints the mean time per change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "ui/screens/tactics/tacticsscreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "world/staff/personal.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

// Builds its world, sheet and screen anew on every call, so nothing carries over when the library
// calls it again with a larger iteration count; each completed call prints its own line.
void BM_TacticsUnitChange(benchmark::State& state) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  g_CurrentManager = quint16(w.manager->id);
  g_SelectedTeam = g_TeamList.indexOf(w.leagues.northA);
  FillTeamTacticDefaults(w.leagues.northA->tacticSettings);
  FillDefaultZoneTable(w.leagues.northA->zoneTable);
  bool found = false;
  QString sheet =
      LoadSkinStyleSheet(QCoreApplication::applicationDirPath() + QStringLiteral("/../data/skins/default"), &found);
  // Tried only when the sheet beside the program is missing; it overwrites found, so the check
  // below judges the last attempt.
  if (!found) sheet = LoadSkinStyleSheet(TestSourceDir() + QStringLiteral("/data/skins/default"), &found);
  qApp->setStyleSheet(sheet);
  if (!found) {
    state.SkipWithError("no default.qss in the source tree");
    return;
  }
  QWidget window;
  window.resize(1280, 768);
  auto* screen = new TacticsScreen(&window);
  window.show();
  // Handles the events pending from the first show before the loop, so the first timed change does
  // not pay for them.
  QApplication::processEvents();
  ComboBox* units = screen->Editor()->UnitSelector();

  QElapsedTimer clock;
  qint64 total = 0, calls = 0;
  int unit = 0;
  for (auto _ : state) {
    unit = (unit + 4) % kTacticUnitCount;
    // Looked up before the clock starts, so the printed mean leaves the search out.
    const int item = units->findData(unit);
    clock.start();
    units->setCurrentIndex(item);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is sent by hand.
    emit units->activated(item);
    // repaint() paints at once, inside the timed span; update() would only queue it.
    window.repaint();
    total += clock.nsecsElapsed();
    ++calls;
  }
  // Nanoseconds to milliseconds: 3,000,000 over 2 calls prints 1.500.
  std::printf("Tactics screen unit change (refresh, board redraw, repaint): %.3f ms per change\n",
              calls ? total / 1e6 / double(calls) : 0.0);
  delete screen;
  // The sheet is application-wide and would otherwise still style benchmarks that run later.
  qApp->setStyleSheet(QString());
}
BENCHMARK(BM_TacticsUnitChange)->Unit(benchmark::kMillisecond);

}  // namespace
