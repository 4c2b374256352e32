// The draft log of league 0's entry draft and a club's unsigned draftees, drawn with the built
// skin at 1280 x 768 and 1024 x 768 on the shipped world after its played season, under the top
// bar. With VKR_SHOTS_DIR set, the pictures are written there as "draftlog_<view>_<w>x<h>.png"
// and "unsigneddraftees_<view>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <optional>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/transactions/draftlogscreen.h"
#include "ui/screens/transactions/unsigneddrafteesscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture, const QString& stem) { SaveGalleryShot(picture, stem); }

// The played season with the built skin; each size gets a shell of its own that has entered the
// game, league 0 current.
class ShippedSeasonGallery {
 public:
  // A failed season leaves the skin empty, and Ready() then reports false, so a test must ask
  // Ready() before it uses the league.
  ShippedSeasonGallery() {
    season = BuildShippedSeasonWorld(world);
    if (!season.error.isEmpty()) return;
    skin.emplace();
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
    settings.settings.team_colors = true;
  }
  bool Ready() const { return season.error.isEmpty() && skin && skin->loaded; }
  // An ASSERT inside the callback leaves only the callback, so the second size is still drawn
  // after the first has failed.
  void ForEachSize(const std::function<void(ShellHarness&, const QSize&)>& draw) {
    for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
      ShellHarness shell(size.width(), size.height());
      shell.manager->show();
      shell.EnterGame();
      // Set after EnterGame(), so it replaces whatever league entering the game has left selected.
      g_CurrentLeague = quint16(season.league->id);
      draw(shell, size);
    }
  }

 private:
  // Stands above the public members because order counts: it is built before the world and the
  // skin, and destroyed after them.
  ShippedGameFolders m_folders{false};

 public:
  FixtureWorld world;
  ScopedSettings settings;
  ShippedSeasonWorld season;
  std::optional<BuiltSkin> skin;
};

// The club of league 0 with the most players whose rights it holds unsigned.
int ClubWithMostUnsignedRights(const CLeague& league) {
  // Starting both at -1 lets a club with no such player win over nothing, so -1 comes back only
  // when the league has no active club. The comparison is strict and ties keep the earlier club:
  // with counts 4, 7 and 7 the second is returned.
  int best = -1;
  int most = -1;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active || team->league != league.id) continue;
    // The result lands in the global g_PlayerWorkList, which must be read before the next call
    // refills it.
    GetPlayerListByKind(kListUnsignedRights, team->id, 0, nullptr);
    if (g_PlayerWorkList.size() > most) {
      most = g_PlayerWorkList.size();
      best = team->id;
    }
  }
  return best;
}

TEST(DraftLogGallery, TheEntryDraftOfThePlayedSeason) {
  ShippedSeasonGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.season.error);
  gallery.ForEachSize([&](ShellHarness& shell, const QSize& size) {
    g_SelectedDraft = gallery.season.league->draftIndex;
    shell.manager->openDraftLogScreen(false);
    RunDeferredDeletes();
    // The cast below is valid only for this screen, so the id is asserted first.
    ASSERT_EQ(shell.CurrentId(), DraftLogScreen::kScreenId);
    auto* screen = static_cast<DraftLogScreen*>(shell.manager->currentScreen.data());
    // Keeps a nearly empty table from passing as a good picture.
    EXPECT_GT(screen->table->topLevelItemCount(), 30);
    const char* const views[] = {"info", "skaters", "goalies"};
    // The slot takes the view's index, so the order of the names must follow the order of the
    // views.
    for (int view = 0; view < 3; ++view) {
      screen->TableSetSlot(view);
      // Pending layout and paint events have to run before the grab, or the picture could show the
      // previous view.
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      Save(picture, QStringLiteral("draftlog_%1").arg(QLatin1String(views[view])));
    }
  });
}

TEST(UnsignedDrafteesGallery, TheDraftInfoAndContractViewsOfAClub) {
  ShippedSeasonGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.season.error);
  const int club = ClubWithMostUnsignedRights(*gallery.season.league);
  // Stops here on -1, before it is used as the selected team.
  ASSERT_GE(club, 0);
  gallery.ForEachSize([&](ShellHarness& shell, const QSize& size) {
    g_SelectedTeam = club;
    shell.manager->openUnsignedDrafteesScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), UnsignedDrafteesScreen::kScreenId);
    auto* screen = static_cast<UnsignedDrafteesScreen*>(shell.manager->currentScreen.data());
    EXPECT_GT(screen->table->topLevelItemCount(), 0);
    // These are view codes, not positions in the chooser. TableContentSlot() expects a position,
    // so PositionOfView() translates the code first.
    const struct {
      int view;
      const char* name;
    } views[] = {{20, "draftinfo"}, {18, "contract"}, {11, "stats"}};
    for (const auto& view : views) {
      // The screen opens on "Draft Info".
      if (view.view != screen->viewCode)
        screen->TableContentSlot(UnsignedDrafteesScreen::PositionOfView(view.view, false));
      // Without this check a switch that failed would save the old view under the new name.
      ASSERT_EQ(screen->viewCode, view.view);
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      Save(picture, QStringLiteral("unsigneddraftees_%1").arg(QLatin1String(view.name)));
    }
  });
}

}  // namespace
