// The protection list of a club of league 0 before an expansion draft of that league, drawn with
// the built skin at 1280 x 768 and 1024 x 768 under the top bar: the played shipped season, the
// list filled by the assistant, in the "Info" and "Stats: Summary" contents, and once more after
// the draft's first pick took one of the club's players. With VKR_SHOTS_DIR set, the pictures are
// written there as "protectplayers_<content>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/roster/protectplayersscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture, const char* content) {
  SaveGalleryShot(picture, QStringLiteral("protectplayers_") + QLatin1String(content));
}

TEST(ProtectPlayersGallery, TheListBeforeAndDuringTheDraft) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  CDraft* draft = world.AddDraftOn(WorldDate().addDays(1), 3, 2, {});
  draft->isExpansionDraft = true;
  draft->expansionLeagueId = season.league->id;
  draft->draftYear = static_cast<quint16>(WorldDate().year());
  draft->minAgeOne = 18;
  // Seven forwards, three defencemen and a goalie, before the draft and after a loss.
  draft->protectGoalies = draft->refillGoalies = 1;
  draft->protectSkaters = draft->refillSkaters = 0;
  draft->protectForwards = draft->refillForwards = 7;
  draft->protectDefencemen = draft->refillDefencemen = 3;
  // The club of the league with the most players the draft may take.
  CTeam* club = nullptr;
  int most = -1;
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != season.league->id) continue;
    int eligible = 0;
    for (const CPlayer* player : g_PlayerList)
      if (player && player->MeetsGamesPlayedRule(team, draft)) ++eligible;
    if (eligible > most) {
      most = eligible;
      club = team;
    }
  }
  ASSERT_NE(club, nullptr);
  const quint16 manager = static_cast<quint16>(world.AddHumanManager(club->id)->id);
  club->humanControlled = true;
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  settings.settings.team_colors = true;

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    club->protectionList.clear();
    club->lostExpansionPlayer = false;
    draft->currentPick = 0;
    ShellHarness shell(size.width(), size.height());
    g_CurrentManager = manager;
    shell.manager->show();
    shell.EnterGame();
    g_CurrentManager = manager;
    g_CurrentLeague = static_cast<quint16>(season.league->id);
    g_SelectedTeam = club->id;
    shell.manager->openProtectPlayersScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), ProtectPlayersScreen::kScreenId);
    auto* screen = static_cast<ProtectPlayersScreen*>(shell.manager->currentScreen.data());
    screen->AskAssistant();
    EXPECT_EQ(screen->protectedTable->topLevelItemCount(), 11);
    EXPECT_GT(screen->exposedTable->topLevelItemCount(), 2);

    const struct {
      int index;
      const char* name;
    } contents[] = {{0, "info"}, {ProtectPlayersScreen::IndexOfContent(11, false), "summary"}};
    for (const auto& content : contents) {
      screen->TableContentSlot(content.index);
      QApplication::processEvents();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      Save(picture, content.name);
    }

    // The first pick took one of the club's players: the line asks for one more.
    draft->currentPick = 1;
    club->lostExpansionPlayer = true;
    club->protectionList.removeLast();
    screen->TableContentSlot(0);
    QApplication::processEvents();
    EXPECT_TRUE(
        screen->findChild<QLabel*>(QStringLiteral("NumberLabel"))->text().contains(QStringLiteral("additional")));
    Save(shell.manager->grab().toImage(), "running");
    RunDeferredDeletes();
  }
}

}  // namespace
