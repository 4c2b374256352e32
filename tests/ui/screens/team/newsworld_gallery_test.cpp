// The team news and the world screen drawn with the built skin at 1280 x 768 and 1024 x 768 on the
// played season of the shipped world. With VKR_SHOTS_DIR set, the pictures are written there as
// "teamnews_<w>x<h>.png" (the news of the team with the most, the newest shown) and
// "world_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/team/teamnewsscreen.h"
#include "ui/screens/team/worldscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/records/database/newsstore.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The shipped season world with the skin, and a picture of the screen `open` shows at both sizes.
template <class Screen, class Open, class Check>
void Shoot(const QString& name, Open open, Check check) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    open(*shell.manager, season);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), Screen::kScreenId);
    check(*static_cast<Screen*>(shell.manager->currentScreen.data()));
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, name);
  }
}

TEST(TeamNewsGallery, TheNewsOfAPlayedSeason) {
  Shoot<TeamNewsScreen>(
      QStringLiteral("teamnews"),
      [](BaseScreen& manager, const ShippedSeasonWorld& season) {
        g_CurrentLeague = quint16(season.league->id);
        int most = -1;
        int best = 0;
        for (const CTeam* team : qAsConst(g_TeamList)) {
          if (!team || team->league != season.league->id) continue;
          QList<CMessage*> news;
          GetTeamNewsItems(news, team->id, NewsPage::kAllMessages);
          if (news.size() > most) {
            most = news.size();
            best = team->id;
          }
        }
        g_SelectedTeam = best;
        manager.openTeamNewsScreen(false);
      },
      [](TeamNewsScreen& screen) { EXPECT_GT(screen.table->topLevelItemCount(), 5); });
}

TEST(WorldScreenGallery, TheNationsOfTheShippedWorld) {
  Shoot<WorldScreen>(
      QStringLiteral("world"), [](BaseScreen& manager, const ShippedSeasonWorld&) { manager.openWorldScreen(false); },
      [](WorldScreen& screen) { EXPECT_GT(screen.table->topLevelItemCount(), 5); });
}

}  // namespace
