// The league's calendar and news network drawn with the built skin at 1280 x 768 and 1024 x 768
// on the shipped season world played a week into its next regular season, for league 0. With
// VKR_SHOTS_DIR set, the pictures are written there as "leagueevents_<w>x<h>.png" and
// "leaguedud_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "news/leagueseasonnews.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/shipped_texts.h"
#include "support/test_paths.h"
#include "ui/screens/league/leaguedudscreen.h"
#include "ui/screens/league/leagueeventsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"

namespace {

// The world a week in, with `prepare` run on it; then, at each size, league 0's page opened by
// `open` in a shell that has entered the game, checked by `check` and saved as `stem`.
template <class Screen>
void DrawLeaguePage(const QString& stem, const std::function<void(CLeague&)>& prepare,
                    const std::function<void(BaseScreen&)>& open, const std::function<void(Screen&)>& check) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld week = BuildShippedSeasonWeekWorld(world);
  ASSERT_TRUE(week.error.isEmpty()) << qPrintable(week.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  prepare(*week.league);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_CurrentLeague = quint16(week.league->id);
    open(*shell.manager);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), Screen::kScreenId);
    check(*static_cast<Screen*>(shell.manager->currentScreen.data()));
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, stem);
  }
}

TEST(LeagueEventsGallery, TheRestOfTheSeasonAWeekIn) {
  DrawLeaguePage<LeagueEventsScreen>(
      QStringLiteral("leagueevents"), [](CLeague&) {}, [](BaseScreen& m) { m.openLeagueEventsScreen(false); },
      [](LeagueEventsScreen& screen) { EXPECT_GT(screen.table->topLevelItemCount(), 2); });
}

// Two revenue-pool reports of the news code, from the shipped texts, posted on top, so the newest
// shows.
TEST(LeagueDudGallery, TheNewestReportAWeekIntoTheSeason) {
  DrawLeaguePage<LeagueDudScreen>(
      QStringLiteral("leaguedud"),
      [](CLeague& league) {
        ShippedTextLibrary texts;
        ASSERT_TRUE(texts.loaded) << qPrintable(texts.error);
        RandSeedValue(15);
        PostMoneyPoolNews(&league);
        PostMoneyPoolNews(&league);
      },
      [](BaseScreen& m) { m.openLeagueDudScreen(false); },
      [](LeagueDudScreen& screen) {
        EXPECT_GE(screen.table->topLevelItemCount(), 2);
        EXPECT_FALSE(screen.headline->text().isEmpty());
        EXPECT_FALSE(screen.body->text().isEmpty());
      });
}

}  // namespace
