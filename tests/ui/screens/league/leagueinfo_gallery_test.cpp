// The league's rules and its engine settings drawn with the built skin at 1280 x 768 and
// 1024 x 768 under the top bar: league 0 of the played shipped season, the settings page for a
// commissioner. With VKR_SHOTS_DIR set, the pictures are written there as
// "leagueinfo_<w>x<h>.png" and "leaguesettings_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/league/leagueinfoscreen.h"
#include "ui/screens/league/leaguesettingsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/staff/personal.h"

namespace {

// Opens a page of league 0 in a window of each gallery size and writes its picture as `stem`.
void ShootEachSize(bool settingsPage, const QString& stem) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  CPersonal* manager = world.AddHumanManager(kNoIndex);
  manager->commissioner = true;
  const quint16 managerIndex = static_cast<quint16>(manager->id);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_CurrentManager = managerIndex;
    g_CurrentLeague = static_cast<quint16>(season.league->id);
    if (settingsPage) {
      shell.manager->openLeagueSettingsScreen(false);
    } else {
      shell.manager->openLeagueInfoScreen(false);
    }
    RunDeferredDeletes();
    const ScreenBase* screen = shell.manager->currentScreen.data();
    ASSERT_EQ(shell.CurrentId(), settingsPage ? LeagueSettingsScreen::kScreenId : LeagueInfoScreen::kScreenId);
    if (settingsPage) {
      EXPECT_GT(screen->findChild<QDoubleSpinBox*>(QStringLiteral("value_one"))->value(), 0.0);
    } else {
      EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("_Abbreviation"))->text(), season.league->abbreviation);
    }
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, stem);
    RunDeferredDeletes();
  }
}

TEST(LeagueInfoGallery, TheRulesOfLeagueZero) { ShootEachSize(false, QStringLiteral("leagueinfo")); }

TEST(LeagueSettingsGallery, ACommissionerSeesTheEngineSettings) {
  ShootEachSize(true, QStringLiteral("leaguesettings"));
}

}  // namespace
