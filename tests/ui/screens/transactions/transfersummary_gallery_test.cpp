// The transfer summary drawn with the built skin at 1280 x 768 and 1024 x 768 on the played season
// of the shipped world on 1 July, the first day of free agency, for the first team of league 0 and
// with team colours on. With VKR_SHOTS_DIR set, the pictures are written there as
// "transfersummary_<w>x<h>.png" and, scrolled to the boxes' end, "transfersummary_end_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/transactions/transfersummaryscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

void SaveTransferSummaryShot(const QImage& picture, const char* stem) { SaveGalleryShot(picture, QLatin1String(stem)); }

TEST(TransferSummaryGallery, TheFirstDayOfFreeAgencyOnThePlayedSeason) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  ASSERT_TRUE(PlayToFirstOfJuly(world));
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  settings.settings.team_colors = true;
  const CTeam* club = FirstLeagueClub(season.league);
  ASSERT_NE(club, nullptr);

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_SelectedTeam = club->id;
    shell.manager->openTransferSummaryScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TransferSummaryScreen::kScreenId);
    auto* screen = static_cast<TransferSummaryScreen*>(shell.manager->currentScreen.data());
    EXPECT_GT(screen->teamsTable->topLevelItemCount(), 10);
    QApplication::processEvents();
    QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveTransferSummaryShot(picture, "transfersummary");
    QScrollBar* bar = screen->boxArea->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    picture = shell.manager->grab().toImage();
    SaveTransferSummaryShot(picture, "transfersummary_end");
  }
}

}  // namespace
