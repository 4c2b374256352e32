// The tactic templates screen drawn with the built skin at 1280 x 768 and 1024 x 768, under the
// top bar: the manager's team editing the first offered template (one is created when the world
// has none), and a team of another organisation, whose controls are disabled. With VKR_SHOTS_DIR
// set, the pictures are written there as "tactictemplates_<page>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "ui/screens/tactics/tactics_gallery.h"
#include "ui/screens/tactics/tacticsscreen.h"
#include "ui/screens/tactics/tactictemplatesscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "world/records/store/worldlists.h"
#include "world/teams/tactictemplates.h"

namespace {

TEST(TacticTemplatesGallery, OwnAndForeignTeam) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    shell.manager->openTacticTemplatesScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TacticTemplatesScreen::kScreenId);
    auto* screen = static_cast<TacticTemplatesScreen*>(shell.manager->currentScreen.data());
    if (FirstOfferedTacticTemplate() < 0) screen->NewTacticTemplateSlot();
    ASSERT_GE(screen->EditedTemplate(), 0);
    QApplication::processEvents();
    QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveTacticsShot(picture, "tactictemplates", "own");

    const int foreign = FirstTeamNotEditable();
    ASSERT_GE(foreign, 0);
    g_SelectedTeam = foreign;
    screen->updateScreen();
    QApplication::processEvents();
    SaveTacticsShot(shell.manager->grab().toImage(), "tactictemplates", "foreign");
  });
}

}  // namespace
