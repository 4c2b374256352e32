#include "sim/calendar/progress.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"

namespace {
qint64 g_now = 0;
int g_processed = 0;

// The progress signals of the world's simulation object, in order, and a clock and event loop
// the test drives.
class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 5000;
    g_processed = 0;
    ProgressReporting& state = GetProgressReporting();
    state = ProgressReporting();
    state.clock = [] { return g_now; };
    state.processEvents = [] { ++g_processed; };
    CSim& sim = world.Sim();
    QObject::connect(&sim, &CSim::OpenProgressBar, [this](int steps) { seen << QStringLiteral("open %1").arg(steps); });
    QObject::connect(&sim, &CSim::CloseProgressBar, [this] { seen << QStringLiteral("close"); });
    QObject::connect(&sim, &CSim::UpdateProgressBar, [this](int step, const QString& text) {
      seen << QStringLiteral("bar %1 %2").arg(step).arg(text);
    });
    QObject::connect(&sim, &CSim::UpdateSimScreen, [this](int league, bool a, bool b, bool c) {
      seen << QStringLiteral("screen %1 %2%3%4").arg(league).arg(int(a)).arg(int(b)).arg(int(c));
    });
  }
  void TearDown() override { GetProgressReporting() = ProgressReporting(); }
  // The signals since the last call.
  QStringList Take() {
    QStringList out = seen;
    seen.clear();
    return out;
  }

  FixtureWorld world;
  QStringList seen;
};

TEST_F(ProgressTest, TheFirstReportOfADayOpensTheBarAtItsFirstStep) {
  CSim& sim = world.Sim();
  sim.UpdateProgress(3, false, false, false);
  EXPECT_EQ(Take(), QStringList({"open 72", "bar 1 Simulating..."}));
  EXPECT_TRUE(GetProgressReporting().barOpen);
  EXPECT_EQ(g_processed, 1);

  // Once the bar is open a report within 200 ms of the last one emits nothing; it only lets
  // pending events run once 50 ms have passed since they last did.
  g_now += 49;
  sim.UpdateProgress(3, false, false, false);
  EXPECT_TRUE(Take().isEmpty());
  EXPECT_EQ(g_processed, 1);
  g_now += 1;
  sim.UpdateProgress(3, false, false, false);
  EXPECT_TRUE(Take().isEmpty());
  EXPECT_EQ(g_processed, 2);
  g_now += 49;
  sim.UpdateProgress(3, false, false, false);
  EXPECT_EQ(g_processed, 2);
  g_now += 100;  // 199 ms after the report
  sim.UpdateProgress(3, false, false, false);
  EXPECT_TRUE(Take().isEmpty());
  EXPECT_EQ(g_processed, 3);
  g_now += 1;
  sim.UpdateProgress(3, false, false, false);
  EXPECT_EQ(Take(), QStringList({"bar 2 Simulating..."}));
  EXPECT_EQ(g_processed, 4);

  // A bar closed by the end of the day opens again with the next report, however soon.
  GetProgressReporting().barOpen = false;
  sim.UpdateProgress(3, false, false, false);
  EXPECT_EQ(Take(), QStringList({"open 72", "bar 3 Simulating..."}));
}

TEST_F(ProgressTest, ForcedReportsCycleThroughTheBarsStepsAndARestartBeginsAgain) {
  CSim& sim = world.Sim();
  QStringList expected{"open 72"};
  for (int step = 1; step <= 72; ++step) expected << QStringLiteral("bar %1 Simulating...").arg(step);
  expected << QStringLiteral("bar 1 Simulating...");
  for (int i = 0; i < 73; ++i) sim.UpdateProgress(-1, false, true, false);
  EXPECT_EQ(Take(), expected);
  EXPECT_EQ(g_processed, 73);

  sim.UpdateProgress(-1, false, true, false);
  sim.UpdateProgress(-1, true, false, false);
  EXPECT_EQ(Take(), QStringList({"bar 2 Simulating...", "bar 1 Simulating..."}));

  // A forced report restarts the timer: an ordinary one 150 ms later waits.
  g_now += 150;
  sim.UpdateProgress(-1, false, false, false);
  EXPECT_TRUE(Take().isEmpty());
}

TEST_F(ProgressTest, TheSimulationScreenGetsForcedAndThrottledUpdatesAndNoBar) {
  CSim& sim = world.Sim();
  GetProgressReporting().simScreen = true;
  sim.UpdateProgress(4, true, false, true);
  sim.UpdateProgress(4, false, true, false);
  EXPECT_EQ(Take(), QStringList({"screen 4 110", "screen 4 000"}));
  EXPECT_EQ(g_processed, 2);
  EXPECT_FALSE(GetProgressReporting().barOpen);

  // Less than 100 ms after the last update nothing is emitted; pending events run once 50 ms
  // have passed since they last did.
  g_now += 49;
  sim.UpdateProgress(4, false, false, true);
  EXPECT_EQ(g_processed, 2);
  g_now += 50;
  sim.UpdateProgress(4, false, false, true);
  EXPECT_TRUE(Take().isEmpty());
  EXPECT_EQ(g_processed, 3);
  // Then a throttled update every 100 ms, which lets pending events run only every fourth time
  // when they ran less than 50 ms before; between two updates they run without a signal once due.
  QList<int> processedAt;
  for (int update = 1; update <= 8; ++update) {
    g_now += 1;
    int before = g_processed;
    sim.UpdateProgress(4, false, false, true);
    EXPECT_EQ(Take(), QStringList({"screen 4 101"})) << update;
    if (g_processed > before) processedAt << update;
    g_now += 60;
    before = g_processed;
    sim.UpdateProgress(4, false, false, true);
    EXPECT_EQ(g_processed, before + 1) << update;
    g_now += 39;
    sim.UpdateProgress(4, false, false, true);
    EXPECT_EQ(g_processed, before + 1) << update;
    EXPECT_TRUE(Take().isEmpty()) << update;
  }
  EXPECT_EQ(processedAt, QList<int>({3, 7}));
  EXPECT_FALSE(GetProgressReporting().barOpen);
}
}  // namespace
