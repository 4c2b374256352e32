// The player boxes, the popup, a series box and the player menu together in one window of a
// real screen size, with the built skin. With VKR_SHOTS_DIR set, the window is written there as
// "widgets_<width>x<height>.png" (scripts/screenshots.sh does this) to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "fixtures/fixture_world.h"
#include "ui/shell/programstart.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/playerpopuplabel.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/panels/playoffstandartlabel.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The built data folder and its style sheet for the life of the guard.
class BuiltSkin {
 public:
  BuiltSkin()
      : sheet(qApp->styleSheet()),
        appData(g_FolderList.value(VKR_APP_DATA)),
        userData(g_FolderList.value(VKR_USER_DATA)) {
    const QString data = QStringLiteral(VKR_BUILD_DATA);
    g_FolderList[VKR_APP_DATA] = data + QLatin1Char('/');
    g_FolderList[VKR_USER_DATA] = data + QStringLiteral("/../default_data/");
    bool found = false;
    qApp->setStyleSheet(LoadSkinStyleSheet(data + QStringLiteral("/skins/default"), &found));
    loaded = found;
  }
  ~BuiltSkin() {
    qApp->setStyleSheet(sheet);
    g_FolderList[VKR_APP_DATA] = appData;
    g_FolderList[VKR_USER_DATA] = userData;
  }
  bool loaded = false;

 private:
  QString sheet, appData, userData;
};

TEST(WidgetGallery, BoxesPopupSeriesAndMenuDrawAtBothScreenSizes) {
  FixtureWorld world;
  const PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  const quint16 savedWidth = g_ScreenWidth;
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    g_ScreenWidth = quint16(size.width());
    QWidget window;
    window.setObjectName(QStringLiteral("HomeScreen"));
    window.setAttribute(Qt::WA_StyledBackground);
    window.resize(size);

    auto* personal = new PlayerPersonalDetailsLabel(&window);
    personal->setGeometry(20, 20, 350, 300);
    personal->SetPlayer(w.captain);
    auto* contract = new PlayerContractLabel(&window);
    contract->setGeometry(20, 340, 350, 180);
    contract->SetPlayer(w.captain, false);

    auto* popup = new PlayerPopupLabel(&window);
    popup->move(390, 20);
    popup->SetPlayer(w.healthy);

    const QVector<int> bracket{w.club->id, 3, w.rival->id, 2};
    auto* series = new PlayoffStandartLabel(&window);
    series->setGeometry(390, 200, 200, 110);
    series->SetSeries(bracket, 0, nullptr, false, false);
    auto* compact = new PlayoffStandartLabel(&window);
    compact->setGeometry(390, 320, 200, 70);
    compact->SetSeries(bracket, 0, nullptr, false, true);

    // The menu is a pop-up window of its own: its picture stands in the window beside the rest.
    PlayerContextMenu menu(&window);
    g_SelectedPlayer = w.captain->id;
    ASSERT_TRUE(menu.Build());
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QPixmap menuPicture = menu.grab();
    EXPECT_GT(menuPicture.height(), 300);
    auto* menuShot = new QLabel(&window);
    menuShot->setPixmap(menuPicture);
    menuShot->setGeometry(size.width() - menuPicture.width() - 20, 20, menuPicture.width(), menuPicture.height());

    const QImage picture = window.grab().toImage();
    ASSERT_EQ(picture.size(), size);
    // The boxes are drawn: their title bands differ from the page behind them.
    EXPECT_NE(picture.pixel(30, 32), picture.pixel(5, 5));
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(
          picture.save(QDir(shots).filePath(QStringLiteral("widgets_%1x%2.png").arg(size.width()).arg(size.height()))));
    }
  }
  g_ScreenWidth = savedWidth;
  ResetSelection();
}

}  // namespace
