// The league's day drawn with the built skin at 1280 x 768 and 1024 x 768: today's schedule with
// played and unplayed boxes (the schedule fixture's seven games), and the shipped world's free
// agents in the "Contract" content under the top bar. With VKR_SHOTS_DIR set, the pictures are
// written there as "schedule_<w>x<h>.png" and "leagueroster_contract_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/schedule_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/league/gamelabel.h"
#include "ui/screens/league/leaguerosterscreen.h"
#include "ui/screens/league/schedulescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/playertable.h"
#include "world/players/playerlists.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

// With the variable unset this returns before touching the disk, so the galleries still check
// their screens on an ordinary run. The numbers in the name are the picture's own pixels. An
// ASSERT that fails here leaves just this function; the calling test goes on.
void Save(const QImage& picture, const QString& stem) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(
      QDir(shots).filePath(QStringLiteral("%1_%2x%3.png").arg(stem).arg(picture.width()).arg(picture.height()))));
}

TEST(ScheduleScreenGallery, TodaysPlayedAndUnplayedBoxes) {
  // These sizes are plain globals shared with other tests, so they are kept here and put back
  // after the loop.
  const QList<int> saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight, g_ScreenWidth};
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    // World, settings and skin are built anew for each size, so nothing selected or laid out at
    // 1280 carries over to 1024.
    FixtureWorld world;
    ScopedSettings settings;
    ScheduleWorld w = BuildScheduleWorld(world);
    BuiltSkin skin;
    ASSERT_TRUE(skin.loaded);
    g_CurrentLeague = quint16(w.league->id);
    g_CurrentManager = quint16(w.checks.manager->id);
    g_ScreenWidth = quint16(size.width());
    g_ContentLeft = 0;
    g_ContentTop = 0;
    g_ContentWidth = size.width();
    // The window below gets this same height, so the grabbed picture holds the content area
    // without the top bar.
    g_ContentHeight = size.height() - kUpperAreaHeight;
    QWidget window;
    window.setObjectName(QStringLiteral("MainWindow"));
    window.resize(size.width(), size.height() - kUpperAreaHeight);
    auto* screen = new ScheduleScreen(&window);
    EXPECT_EQ(screen->strip->labels.size(), 7);
    window.show();
    QApplication::processEvents();
    const QImage picture = window.grab().toImage();
    Save(picture, QStringLiteral("schedule"));
    // The screen goes first, while its parent window, the selection and the world it was built on
    // still exist.
    delete screen;
    ResetSelection();
  }
  g_ContentLeft = saved[0];
  g_ContentTop = saved[1];
  g_ContentWidth = saved[2];
  g_ContentHeight = saved[3];
  g_ScreenWidth = quint16(saved[4]);
}

TEST(LeagueRosterGallery, TheFreeAgentsInContract) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    shell.manager->openLeagueRosterScreen(false, kListFreeAgents);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), LeagueRosterScreen::kScreenId);
    // The cast is unchecked; the screen id asserted just above is what makes it valid.
    auto* screen = static_cast<LeagueRosterScreen*>(shell.manager->currentScreen.data());
    // The slot takes a position in the content box, so content 18 is first turned into its
    // position.
    screen->TableContentSlot(LeagueRosterScreen::PositionOfContent(18, false));
    EXPECT_GT(screen->table->topLevelItemCount(), 10);
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture, QStringLiteral("leagueroster_contract"));
  });
}

}  // namespace
