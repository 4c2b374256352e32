// The tactics screen drawn with the built skin at 1280 x 768 and 1024 x 768, under the top bar: the
// manager's team on "1st PP 5 on 4" with the board in defensive mode, and a team of another
// organisation. With VKR_SHOTS_DIR set, the pictures are written there as
// "tactics_<page>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRadioButton>

#include "ui/screens/tactics/tactics_gallery.h"
#include "ui/screens/tactics/tacticsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/panels/zoneboard.h"
#include "world/records/store/worldlists.h"

namespace {

TEST(TacticsGallery, OwnPowerPlayAndForeignTeam) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    shell.manager->openTacticScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TacticsScreen::kScreenId);
    auto* screen = static_cast<TacticsScreen*>(shell.manager->currentScreen.data());
    ASSERT_TRUE(TacticsScreen::MayEditTeam(GetTeamByIndex(g_SelectedTeam)));
    ComboBox* units = screen->Editor()->UnitSelector();
    const int item = units->findData(4);
    units->setCurrentIndex(item);
    emit units->activated(item);
    screen->Board()->DefensiveButton()->setChecked(true);
    emit screen->Board()->Zone(13)->labelClicked(13);
    QApplication::processEvents();
    QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveTacticsShot(picture, "tactics", "own");

    const int foreign = FirstTeamNotEditable();
    ASSERT_GE(foreign, 0);
    g_SelectedTeam = foreign;
    screen->updateScreen();
    QApplication::processEvents();
    picture = shell.manager->grab().toImage();
    SaveTacticsShot(picture, "tactics", "foreign");
  });
}

}  // namespace
