// The long work a player waits on through the shell: the save from the game menu, the load and
// the day advance keep the window served and their progress bars moving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChildEvent>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <vector>

#include "fixtures/fixture_world.h"
#include "fixtures/quietdays_world.h"
#include "sim/calendar/dayadvance.h"
#include "sim/sim.h"
#include "support/progress_watch.h"
#include "support/scoped_settings.h"
#include "ui/screens/manager/homescreen.h"
#include "ui/screens/simulation/simscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/gamemenu.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {

// Runs `hook` at every step of the world's day while alive.
struct DayHook {
  explicit DayHook(std::function<void(DayStep, const QDate&)> hook) { SetDayStepObserver(std::move(hook)); }
  ~DayHook() { SetDayStepObserver(nullptr); }
};

// The paint events of a window's widgets while alive.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
  ~PaintCount() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = event->type() == QEvent::Paint ? qobject_cast<QWidget*>(watched) : nullptr;
    if (widget && widget->window() == m_window) ++paints;
    return false;
  }

 private:
  QWidget* m_window;
};

// Turns of the event loop: a zero-time timer fires once a turn while it runs.
struct LoopTurns {
  LoopTurns() {
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this] { ++turns; });
    timer.start();
  }
  QTimer timer;
  int turns = 0;
};

// A bar that moved step by step up to its end: ascending values, at least `distinct` of them,
// the last one the maximum.
void ExpectMovedToTheEnd(const ProgressDialogWatch::Bar& bar, size_t distinct, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_TRUE(std::is_sorted(bar.values.begin(), bar.values.end()));
  EXPECT_GE(bar.values.size(), distinct);  // valueChanged reports only new values
  ASSERT_FALSE(bar.values.empty());
  EXPECT_EQ(bar.values.back(), bar.maximum);
}

class LongWork : public ::testing::Test {
 protected:
  LongWork() : w(world.BuildStandardWorld()) { world.OpenGame(); }
  ~LongWork() override { SetSimScreenMode(false); }
  ScopedSettings settings;
  FixtureWorld world;
  StandardWorld w;
};

}  // namespace

// A game made in this session (no load has run) saves from the game menu with its bar moving
// through the save's steps while the window is served between them; the load from the start page
// moves its own bar to the end.
TEST_F(LongWork, TheSaveAndTheLoadMoveTheirBarsAndLetTheWindowRun) {
  ShellHarness shell;
  shell.EnterGame();
  ASSERT_TRUE(g_Database);
  const QString name = g_Database->GetGameName();
  ProgressDialogWatch progress(shell.manager);

  shell.bar->OpenGameMenu();
  auto* menu = qobject_cast<GameMenu*>(shell.bar->openPopup.data());
  ASSERT_TRUE(menu);
  {
    LoopTurns loop;
    menu->saveButton->click();
    EXPECT_GE(loop.turns, 10);  // the save's steps each let the window run
  }
  ASSERT_EQ(progress.bars.size(), 1u);
  EXPECT_EQ(progress.bars[0].maximum, 15);
  ExpectMovedToTheEnd(progress.bars[0], 10, "save");

  g_Database->CloseGame(false);
  delete g_Database;
  g_Database = nullptr;
  shell.manager->openStartScreen(false);
  progress.bars.clear();
  {
    LoopTurns loop;
    shell.manager->loadGame(name);
    EXPECT_GE(loop.turns, 20);
  }
  ASSERT_TRUE(g_Database);
  EXPECT_EQ(shell.CurrentId(), HomeScreen::kScreenId);
  ASSERT_EQ(progress.bars.size(), 1u);
  EXPECT_EQ(progress.bars[0].maximum, 62);
  ExpectMovedToTheEnd(progress.bars[0], 20, "load");
}

// A week through the top bar shows the simulation screen before its first day and serves and
// repaints the window between its days.
TEST_F(LongWork, AWeekShowsItsScreenAtOnceAndLetsTheWindowRunBetweenItsDays) {
  MakeDaysQuiet(world, w);
  world.SetWorldDate(QDate(2014, 10, 20));  // a Monday of the regular season
  ShellHarness shell;
  shell.manager->show();
  shell.EnterGame();
  QCoreApplication::processEvents();
  std::vector<ScreenId> screenAtDayStart;
  const DayHook hook([&](DayStep step, const QDate&) {
    if (step == DayStep::Opening) screenAtDayStart.push_back(shell.CurrentId());
  });
  PaintCount paints(shell.manager);
  LoopTurns loop;
  emit shell.bar->progressWorld(-2);
  EXPECT_EQ(g_CSim->Date, QDate(2014, 10, 27));
  EXPECT_EQ(screenAtDayStart, std::vector<ScreenId>(7, SimScreen::kScreenId));
  EXPECT_GE(loop.turns, 6);  // at least once between two days
  EXPECT_GE(paints.paints, 6);
}
