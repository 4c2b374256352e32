// The team transaction log drawn with the built skin at 1280 x 768 and 1024 x 768 on the shipped
// world on 2 July, its played season chosen in the combo, for the team of league 0 with the most
// trades of that season and with team colours on. With VKR_SHOTS_DIR set, the pictures are written there as
// "teamtransactions_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/secondjuly_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/team/teamtransactionsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradehistory.h"
#include "world/leagues/league.h"
#include "world/records/base/dateformat.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

TEST(TeamTransactionsGallery, TheLogOfTheBusiestTeamOfThePlayedSeason) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorldOnSecondJuly(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  settings.settings.team_colors = true;
  QHash<int, int> trades;
  for (const CTradeHistoryEntry* trade : qAsConst(g_TradeHistoryList))
    if (IsDateInSeason(quint16(g_WorldState->Season - 1), trade->date)) {
      ++trades[trade->teamOne];
      ++trades[trade->teamTwo];
    }
  const CTeam* busiest = nullptr;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == season.league->id && (!busiest || trades.value(team->id) > trades.value(busiest->id)))
      busiest = team;
  ASSERT_NE(busiest, nullptr);

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_SelectedTeam = busiest->id;
    shell.manager->openTeamTransactionsScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TeamTransactionsScreen::kScreenId);
    auto* screen = static_cast<TeamTransactionsScreen*>(shell.manager->currentScreen.data());
    ASSERT_GE(screen->seasonCombo->count(), 2);
    screen->seasonCombo->setCurrentIndex(1);
    screen->TableContentSlot(1);
    EXPECT_GT(screen->table->topLevelItemCount(), 10);
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("teamtransactions"));
  }
}

}  // namespace
