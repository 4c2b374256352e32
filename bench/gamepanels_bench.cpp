// One step-timer tick of the live game screen with every panel brought up to date, over a whole
// game of the engine fixture at 1280 x 768 in the shipped skin (its style sheet and its button,
// marker and strip styles): the engine step, the scoreboard (score, clock, penalties), the lines,
// the rink marker, the highlight list and its rink flag after a shot, then the screen drawn.
// The step timer ticks every 10 ms: the worst tick must stay below it. Prints the mean and the
// worst tick of the game.
// BM_GamePanelsTick draws the whole screen at every tick as QWidget::grab does, into one pixmap
// kept from tick to tick as a window keeps its backing store: a new screen-sized pixmap at each
// tick lands on fresh pages (some 960 page faults) whenever the heap has moved it. BM_GamePanelsTickShown
// shows the screen and lets Qt paint what the tick changed, as a window does.
// The screen is drawn once before the first step, as it is when it opens before PLAY.
// VKR_GAMEPANELS_STEPS=<n> plays only the first n steps, once (for callgrind).
// Each tick is timed on the wall clock and on the thread's CPU clock: on a loaded machine the wall
// clock also counts the time the pinned core served other processes.
// VKR_GAMEPANELS_DUMP=<folder> saves the screen drawn at every 37th tick there, and
// VKR_GAMEPANELS_DIGESTS=<file> a digest of its pixels after every tick of every game, one a line
// (to compare two builds; shown, the window as its paint left it).
// VKR_GAMEPANELS_SPLIT=1 prints what one grab of each panel costs as the game left it.
// VKR_GAMEPANELS_WORST=<n> prints the slowest tick of each game, then the n slowest ticks of the
// last game (CPU clock), with the engine step and the drawing apart and the kernel's share with
// the page faults, after the mean tick with a shot and without.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/game/gamecontrols.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/gamescreen.h"
#include "ui/screens/game/playbyplaystrip.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "widgetbench.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/texts/textlibrary.h"

namespace {

// The thread's minor page faults and its CPU time in the kernel so far.
struct ThreadKernelUse {
  long faults = 0;
  qint64 systemNs = 0;
};
ThreadKernelUse ReadThreadKernelUse() {
  rusage use{};
  getrusage(RUSAGE_THREAD, &use);
  return {use.ru_minflt, qint64(use.ru_stime.tv_sec) * 1000000000 + qint64(use.ru_stime.tv_usec) * 1000};
}

qint64 ThreadCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct TickTime {
  int step = 0;
  bool shot = false;
  qint64 cpuNs = 0;
  qint64 wallNs = 0;
  qint64 stepCpuNs = 0;  // of which the engine step (simStep)
  qint64 drawCpuNs = 0;  // and the screen drawn
  long faults = 0;       // minor page faults of the tick
  qint64 systemNs = 0;   // CPU time in the kernel
};

void PrintSlowestTicks(std::vector<TickTime> ticks) {
  const int count = std::min<int>(qEnvironmentVariableIntValue("VKR_GAMEPANELS_WORST"), int(ticks.size()));
  if (count <= 0) return;
  double sums[2][3] = {};
  int counts[2] = {};
  for (const TickTime& t : ticks) {
    double* sum = sums[t.shot ? 1 : 0];
    sum[0] += t.cpuNs / 1e6;
    sum[1] += t.stepCpuNs / 1e6;
    sum[2] += t.drawCpuNs / 1e6;
    ++counts[t.shot ? 1 : 0];
  }
  for (int shot = 0; shot < 2; ++shot)
    if (counts[shot])
      std::fprintf(stderr, "%d %s ticks: mean cpu %5.2f ms (step %5.2f, draw %5.2f)\n", counts[shot],
                   shot ? "shot" : "other", sums[shot][0] / counts[shot], sums[shot][1] / counts[shot],
                   sums[shot][2] / counts[shot]);
  std::partial_sort(ticks.begin(), ticks.begin() + count, ticks.end(),
                    [](const TickTime& a, const TickTime& b) { return a.cpuNs > b.cpuNs; });
  for (int i = 0; i < count; ++i)
    std::fprintf(stderr,
                 "step %4d%s cpu %6.2f ms wall %6.2f ms (step %5.2f, draw %5.2f; kernel %5.2f ms, %ld faults)\n",
                 ticks[i].step, ticks[i].shot ? " shot" : "     ", ticks[i].cpuNs / 1e6, ticks[i].wallNs / 1e6,
                 ticks[i].stepCpuNs / 1e6, ticks[i].drawCpuNs / 1e6, ticks[i].systemNs / 1e6, ticks[i].faults);
}

// A digest of the pixels of `image`, whatever its row padding.
QByteArray PixelDigest(const QImage& image) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  const int rowBytes = image.width() * image.depth() / 8;
  for (int y = 0; y < image.height(); ++y)
    hash.addData(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
  return hash.result().toHex();
}

int StepsToPlay() {
  return qEnvironmentVariableIsSet("VKR_GAMEPANELS_STEPS") ? qEnvironmentVariableIntValue("VKR_GAMEPANELS_STEPS")
                                                           : CSim::kMaxGameSteps;
}

void BM_GamePanelsTick(benchmark::State& state) {
  const bool shown = state.range(0) == 1;
  PinToOneCore();
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  UseDecidingRules(*g.rules);
  BuiltSkin skin;
  if (!skin.loaded) state.SkipWithError("the skin was not read");
  ScopedSettings settings;
  settings.settings.watch_mode = 0;
  // The marker, flag and strip styles of the shipped skin, read as the game reads them at start-up.
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), &settings.settings);
  CTextLibrary::SetRequestHandler({});
  // The library shuffles its texts as it is made: seeded, a run shows the texts of the last.
  RandSeedValue(2014);
  QString error;
  if (!CTextLibrary::CreateForGame(&error)) state.SkipWithError("the template file was not read");
  UseBenchScreenArea(768);
  CSim& sim = world.Sim();
  const int steps = StepsToPlay();
  const QString dumpFolder = qEnvironmentVariable("VKR_GAMEPANELS_DUMP");
  QFile digests(qEnvironmentVariable("VKR_GAMEPANELS_DIGESTS"));
  if (!digests.fileName().isEmpty() && !digests.open(QIODevice::WriteOnly | QIODevice::Truncate))
    state.SkipWithError("the digest file was not opened");
  qint64 ticks = 0;
  qint64 total = 0;
  qint64 worst = 0;
  qint64 totalCpu = 0;
  qint64 worstCpu = 0;
  std::vector<TickTime> lastGame;
  long long games = 0;
  QElapsedTimer tick;
  for (auto _ : state) {
    RandSeedValue(2014);
    ClearGameResult(*g.game);
    if (!sim.StartGame(g.league, g.game, nullptr)) {
      state.SkipWithError("the game was not set up");
      break;
    }
    auto* screen = new GameScreen(nullptr);
    const GamePanelSet& panels = screen->Panels();
    const auto stopTimers = [screen] {
      // Only the tick is timed: whatever timer it started is not left to fire.
      for (QTimer* timer : {screen->StepTimer(), screen->PbpTimer(), screen->ClockTimer(), screen->GoalTimer()})
        timer->stop();
    };
    if (shown) {
      screen->resize(1280, 768);
      screen->show();
      QApplication::processEvents();
    }
    // The pixmap every tick draws into, made by the first drawing.
    QPixmap drawn = shown ? QPixmap() : screen->grab();
    qint64 gameNs = 0;
    lastGame.clear();
    for (int step = 0; step < steps && sim.Clock != -1; ++step) {
      tick.start();
      const ThreadKernelUse kernelStart = ReadThreadKernelUse();
      const qint64 cpuStart = ThreadCpuNs();
      screen->simStep();
      const qint64 stepCpu = ThreadCpuNs() - cpuStart;
      if (screen->IsFeedActive()) screen->updatePbPText();
      if (sim.shotOnGoalThisStep) {
        panels.highlights->addHighlights();
        panels.rink->show_shot();
      }
      panels.boxScore->UpdateBoxScore();
      panels.boxScore->UpdateBoxScoreTime(sim.Clock);
      panels.lines->updateLines();
      panels.rink->show_active_zone(static_cast<quint16>(sim.PuckZone), false, true, false);
      stopTimers();
      const qint64 drawStart = ThreadCpuNs();
      if (shown) {
        QApplication::processEvents();
      } else {
        // As QWidget::grab draws: over a clear pixmap unless the screen paints every pixel.
        if (!screen->testAttribute(Qt::WA_OpaquePaintEvent)) drawn.fill(Qt::transparent);
        screen->render(&drawn, QPoint(), QRegion(screen->rect()),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
        benchmark::DoNotOptimize(drawn);
      }
      const qint64 ns = tick.nsecsElapsed();
      const qint64 cpuEnd = ThreadCpuNs();
      const qint64 cpuNs = cpuEnd - cpuStart;
      const ThreadKernelUse kernelEnd = ReadThreadKernelUse();
      // Only after the tick is timed; shown, the window's backing store as the tick's paint left it.
      const bool dump = !dumpFolder.isEmpty() && step % 37 == 0;
      if (dump || digests.isOpen()) {
        const QImage pixels =
            shown ? QGuiApplication::primaryScreen()->grabWindow(screen->winId()).toImage() : drawn.toImage();
        if (dump) pixels.save(QStringLiteral("%1/step%2.png").arg(dumpFolder).arg(step, 4, 10, QLatin1Char('0')));
        if (digests.isOpen()) digests.write(QByteArray::number(step) + ' ' + PixelDigest(pixels) + '\n');
      }
      lastGame.push_back({step, sim.shotOnGoalThisStep != 0, cpuNs, ns, stepCpu, cpuEnd - drawStart,
                          kernelEnd.faults - kernelStart.faults, kernelEnd.systemNs - kernelStart.systemNs});
      gameNs += ns;
      worst = std::max(worst, ns);
      totalCpu += cpuNs;
      worstCpu = std::max(worstCpu, cpuNs);
      ++ticks;
    }
    total += gameNs;
    ++games;
    state.SetIterationTime(gameNs / 1e9);
    if (qEnvironmentVariableIntValue("VKR_GAMEPANELS_WORST") > 0 && !lastGame.empty()) {
      const TickTime& slowest = *std::max_element(
          lastGame.cbegin(), lastGame.cend(), [](const TickTime& a, const TickTime& b) { return a.cpuNs < b.cpuNs; });
      long faults = 0;
      qint64 systemNs = 0;
      for (const TickTime& t : lastGame) {
        faults += t.faults;
        systemNs += t.systemNs;
      }
      std::fprintf(stderr,
                   "game %lld: slowest step %d%s cpu %.2f ms (step %.2f, draw %.2f; kernel %.2f ms, %ld faults); "
                   "a tick's mean kernel time %.3f ms, faults %.1f\n",
                   static_cast<long long>(games), slowest.step, slowest.shot ? " shot" : "", slowest.cpuNs / 1e6,
                   slowest.stepCpuNs / 1e6, slowest.drawCpuNs / 1e6, slowest.systemNs / 1e6, slowest.faults,
                   systemNs / 1e6 / lastGame.size(), double(faults) / lastGame.size());
    }
    if (qEnvironmentVariableIsSet("VKR_GAMEPANELS_SPLIT")) {
      // Diagnostic: the CPU time of one grab of each panel as the game left it.
      const auto timeGrab = [](const char* name, QWidget* w) {
        if (!w) return;
        const qint64 start = ThreadCpuNs();
        for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(w->grab());
        std::fprintf(stderr, "%-12s %7.3f ms\n", name, (ThreadCpuNs() - start) / 200e6);
      };
      timeGrab("screen", screen);
      timeGrab("scoreboard", panels.boxScore);
      timeGrab("rink", panels.rink);
      timeGrab("lines", panels.lines);
      timeGrab("highlights", panels.highlights);
      timeGrab("controls", panels.menu);
      timeGrab("strip", panels.textSmall);
      for (QPushButton* tab : screen->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        timeGrab("tab", tab);
    }
    delete screen;
  }
  CTextLibrary::Destroy();
  const double mean = ticks ? total / 1e6 / ticks : 0.0;
  state.counters["ticks"] = static_cast<double>(ticks);
  state.counters["mean ms/tick"] = mean;
  state.counters["worst ms/tick"] = worst / 1e6;
  state.counters["worst share of 10 ms"] = worst / 1e7;
  state.counters["mean cpu ms/tick"] = ticks ? totalCpu / 1e6 / ticks : 0.0;
  state.counters["worst cpu ms/tick"] = worstCpu / 1e6;
  PrintSlowestTicks(std::move(lastGame));
}

const int kIterations = qEnvironmentVariableIsSet("VKR_GAMEPANELS_STEPS") ? 1 : 3;

}  // namespace

BENCHMARK(BM_GamePanelsTick)
    ->Name("BM_GamePanelsTick")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kIterations);
BENCHMARK(BM_GamePanelsTick)
    ->Name("BM_GamePanelsTickShown")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(kIterations);
