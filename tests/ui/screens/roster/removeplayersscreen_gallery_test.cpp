// The cut-down screen drawn with the built skin at 1280 x 768 and 1024 x 768, over the played
// season of the shipped world: league 0's first club, its rules set so that it must let two
// contracts and a foreigner go, in the "Info", "Contract" and "Stats: Summary" contents. With
// VKR_SHOTS_DIR set, the pictures are written there as "cutdown_<content>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/test_paths.h"
#include "ui/screens/roster/listcontent.h"
#include "ui/screens/roster/removeplayersscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/viewchooser.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterexcess.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture, const char* content) {
  SaveGalleryShot(picture, QStringLiteral("cutdown_") + QLatin1String(content));
}

TEST(RosterCutDownGallery, TheFirstClubOverItsLimits) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_CurrentLeague = static_cast<quint16>(season.league->id);
    shell.manager->openRemovePlayersScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), RemovePlayersScreen::kScreenId);
    auto* screen = static_cast<RemovePlayersScreen*>(shell.manager->currentScreen.data());
    CTeam* club = GetTeamByIndex(screen->teamIndex);
    ASSERT_NE(club, nullptr);
    CLeagueRules* rules = GetRulesByIndex(GetLeagueByIndex(club->league)->rulesIndex);
    ASSERT_NE(rules, nullptr);
    rules->contractMaximum = static_cast<quint16>(club->GetContractCount() + club->CountAgreedOffers() - 2);
    // Who counts as a foreigner depends on the limits themselves: count under a limit.
    const auto limitForeigners = [rules](quint16 limit) {
      rules->maxForeignPlayers = rules->maxForeignPlayersHomeNation = rules->maxForeignPlayersOtherNation = limit;
    };
    limitForeigners(0);
    limitForeigners(static_cast<quint16>(std::max(0, club->CountActiveRosterForeigners() - 1)));
    screen->updateScreen();
    EXPECT_EQ(CountRosterExcess(*club).contracts, 2);
    EXPECT_EQ(CountRosterExcess(*club).foreigners, 1);
    EXPECT_GT(screen->table->topLevelItemCount(), 15);
    const struct {
      int code;
      const char* name;
    } contents[] = {{0, "info"}, {18, "contract"}, {11, "summary"}};
    for (const auto& content : contents) {
      screen->TableContentSlot(ListContentChoices().PositionOf(content.code, false));
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      Save(picture, content.name);
    }
  }
}

}  // namespace
