// The default skin's style sheet: setting the whole sheet on the application while a screen is
// shown (every shown widget is polished again), and building the simulation screen offscreen
// under the sheet, painted once. Target: each under 150 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include "support/test_paths.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screenstate.h"

namespace {
QString SkinSheet() {
  bool found = false;
  const QString sheet = LoadSkinStyleSheet(TestSourceDir() + QStringLiteral("/data/skins/default"), &found);
  if (!found) fprintf(stderr, "skin_bench: no default.qss in the source tree\n");
  return sheet;
}

// A window of 1280 x 768 with the screen manager, as the program has it.
struct Window {
  Window() {
    g_ScreenWidth = 1280;
    g_ScreenHeight = 768;
    g_UpperAreaHeight = kUpperAreaHeight;
    manager.setGeometry(0, 0, 1280, 768);
    manager.UpdateContentArea();
    manager.show();
  }
  BaseScreen manager{nullptr};
};

void BM_SetSheetOverShownScreen(benchmark::State& state) {
  const QString sheet = SkinSheet();
  Window window;
  auto* screen = new SimScreen(&window.manager);
  screen->show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    qApp->setStyleSheet(QString());
    QCoreApplication::processEvents();
    state.ResumeTiming();
    qApp->setStyleSheet(sheet);
    QCoreApplication::processEvents();
  }
  qApp->setStyleSheet(QString());
  state.counters["sheet_bytes"] = sheet.size();
}

void BM_BuildSimScreenUnderSheet(benchmark::State& state) {
  qApp->setStyleSheet(SkinSheet());
  Window window;
  for (auto _ : state) {
    auto* screen = new SimScreen(&window.manager);
    screen->show();
    const QPixmap picture = screen->grab();
    benchmark::DoNotOptimize(picture.cacheKey());
    state.PauseTiming();
    delete screen;
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  qApp->setStyleSheet(QString());
}
}  // namespace

BENCHMARK(BM_SetSheetOverShownScreen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BuildSimScreenUnderSheet)->Unit(benchmark::kMillisecond)->Iterations(10);
