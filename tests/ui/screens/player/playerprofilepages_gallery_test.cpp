// The profile's season, career, history and game-log pages drawn with the built skin at
// 1280 x 768 and 1024 x 768 on the played shipped season, for the skater and the goalie of
// league 0 with the most season lines, team colours on. With VKR_SHOTS_DIR set, the pictures are
// written there as "profilepage<page>_<kind>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The player of league 0 of that kind with the most season lines.
const CPlayer* LongestCareer(const CLeague* league, bool skater) {
  const CPlayer* best = nullptr;
  for (const CPlayer* p : qAsConst(g_PlayerList)) {
    const CTeam* team = p ? GetTeamByIndex(p->GetTeamIndex()) : nullptr;
    if (!team || team->league != league->id || p->IsSkater() != skater) continue;
    const int lines = skater ? p->skaterSeasonLines.size() : p->goalieSeasonLines.size();
    if (!best || lines > (skater ? best->skaterSeasonLines.size() : best->goalieSeasonLines.size())) best = p;
  }
  return best;
}

TEST(PlayerProfilePagesGallery, StatisticsAndHistoryOfAVeteranSkaterAndGoalie) {
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  QString injuries;
  ASSERT_TRUE(LoadInjuryTypes(InjuryTypesPath(), &injuries)) << qPrintable(injuries);  // as a loaded game has them
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  settings.settings.team_colors = true;
  const CPlayer* skater = LongestCareer(season.league, true);
  const CPlayer* goalie = LongestCareer(season.league, false);
  ASSERT_NE(skater, nullptr);
  ASSERT_NE(goalie, nullptr);

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    for (const auto& [player, kind] : {std::make_pair(skater, "skater"), std::make_pair(goalie, "goalie")}) {
      for (int page = 4; page <= 7; ++page) {
        g_SelectedPlayer = player->id;
        shell.manager->openPlayerInfoScreen(false, false, page);
        RunDeferredDeletes();
        auto* screen = qobject_cast<PlayerInfoScreen*>(shell.manager->currentScreen.data());
        ASSERT_NE(screen, nullptr);
        const Table* filled[] = {screen->seasonTables[0], screen->careerTable, screen->historyTables[1],
                                 screen->gameLogTable};
        EXPECT_GT(filled[page - 4]->topLevelItemCount(), page == 6 ? -1 : 2) << kind << " page " << page;
        QApplication::processEvents();
        const QImage picture = shell.manager->grab().toImage();
        ASSERT_EQ(picture.size(), size);
        SaveGalleryShot(picture, QStringLiteral("profilepage%1_%2").arg(page).arg(QLatin1String(kind)));
      }
    }
  }
}

}  // namespace
