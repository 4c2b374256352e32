// The finance screen of the manager's club in the shipped world at the end of its played season,
// drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar. With VKR_SHOTS_DIR
// set, the pictures are written there as "finance_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/manager/financescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/leagues/standingstable.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture) { SaveGalleryShot(picture, QStringLiteral("finance")); }

TEST(FinanceGallery, TheManagersClubAfterItsSeason) {
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), &settings.settings);
  settings.settings.team_colors = true;
  const QList<CTeam*> teams = ActiveTeamsOfLeague(*season.league);
  ASSERT_FALSE(teams.isEmpty());
  const CPersonal* manager = world.AddHumanManager(teams.first()->id);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    g_CurrentLeague = quint16(season.league->id);
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_CurrentManager = quint16(manager->id);
    g_SelectedTeam = teams.first()->id;
    shell.manager->openFinanceScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), FinanceScreen::kScreenId);
    auto* screen = static_cast<FinanceScreen*>(shell.manager->currentScreen.data());
    screen->updateScreen();
    EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("MoneyFasValue"))->text().isEmpty());
    EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("PayrollBudgetRnk"))->text().isEmpty());
    EXPECT_NE(screen->findChild<QLabel*>(QStringLiteral("TotalAttendanceValue"))->text(), QStringLiteral("0"));
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture);
  }
}

}  // namespace
