/*
 * Checks the season info page by itself for its tabs and layout, inside the whole shell for its
 * place in the navigation, and as a picture. The manager and league are passed through globals,
 * which have to be set before the screen is built. In the shell, deferred deletes run after each
 * page change, so that the page left behind is really destroyed before the next step.
 */
#include "ui/screens/league/nextseasonscreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_content_area.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/built_skin.h"
#include "world/records/base/navhistory.h"
#include "world/staff/personal.h"

namespace {

// Makes the standard world's manager and north league the current ones; the commissioner flag is
// left to each test.
class NextSeasonScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = world.BuildStandardWorld();
    g_CurrentManager = static_cast<quint16>(w.manager->id);
    g_CurrentLeague = static_cast<quint16>(w.leagues.north->id);
  }
  void TearDown() override { ResetSelection(); }

  FixtureWorld world;
  StandardWorld w;
};

// "EDIT LEAGUE" is there for a commissioner only and opens the league editor; a manager sees the
// disabled "INFO" tab alone.
TEST_F(NextSeasonScreenTest, TheEditTabIsACommissionersWayToTheLeagueEditor) {
  ScopedContentArea area(1024, 533);
  // The flag is set before the screen is built, and each round gets a new window and screen.
  for (bool commissioner : {false, true}) {
    SCOPED_TRACE(commissioner ? "commissioner" : "manager");
    w.manager->commissioner = commissioner;
    QWidget window;
    NextSeasonScreen screen(&window);
    window.show();
    auto* info = screen.findChild<QPushButton*>(QStringLiteral("tab_first_selected"));
    auto* edit = screen.findChild<QPushButton*>(QStringLiteral("tab_first"));
    ASSERT_TRUE(info && edit);
    EXPECT_FALSE(info->isEnabled());
    // The tab exists for a manager too and is only hidden, which is why the lookup above must
    // succeed in both rounds.
    EXPECT_EQ(edit->isVisibleTo(&screen), commissioner);
    EXPECT_EQ(edit->geometry(), QRect(110, 0, 120, 28));
    // The width is 1024 / 3 - 174 = 341 - 174 = 167, with integer division.
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_Abbreviation"))->geometry(),
              QRect(172, 75, 1024 / 3 - 174, 20));
    int opened = 0;
    QObject::connect(&screen, &NextSeasonScreen::openLeagueEditScreen, [&opened](bool) { ++opened; });
    // click() works on a hidden button unless it is disabled, so the count of 0 proves more than
    // the tab being out of sight.
    edit->click();
    EXPECT_EQ(opened, commissioner ? 1 : 0);
  }
}

// The page leaves no history entry: Back from the next page goes past it.
TEST_F(NextSeasonScreenTest, BackNeverReturnsToIt) {
  ShellHarness shell;
  shell.EnterGame();
  // Back from the league page must land here, two pages earlier, because the season page in
  // between is skipped.
  const ScreenId before = shell.CurrentId();
  shell.manager->openNextSeasonScreen(false);
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), NextSeasonScreen::kScreenId);
  shell.manager->openLeagueInfoScreen(false);
  RunDeferredDeletes();
  shell.manager->BackSlotClicked();
  RunDeferredDeletes();
  EXPECT_EQ(shell.CurrentId(), before);
}

// The page drawn with the built skin at 1280 x 768 and 1024 x 768 for a commissioner; with
// VKR_SHOTS_DIR set, written there as "nextseason_<w>x<h>.png".
TEST(NextSeasonGallery, TheSeasonInfoPage) {
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    BuiltSkin skin;
    ASSERT_TRUE(skin.loaded);
    w.manager->commissioner = true;
    g_CurrentManager = static_cast<quint16>(w.manager->id);
    ScopedContentArea area(size.width(), size.height() - kUpperAreaHeight);
    // This window has no top bar, so the content begins at its upper edge.
    g_ContentTop = 0;
    QWidget window;
    window.setObjectName(QStringLiteral("MainWindow"));
    window.resize(size.width(), size.height() - kUpperAreaHeight);
    auto* screen = new NextSeasonScreen(&window);
    window.show();
    QApplication::processEvents();
    SaveGalleryShot(window.grab().toImage(), QStringLiteral("nextseason"));
    // Deleted ahead of its parent window, which then no longer owns it, and before the selection
    // is reset.
    delete screen;
    ResetSelection();
  }
}

}  // namespace
