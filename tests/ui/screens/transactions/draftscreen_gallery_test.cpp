// The draft screen on draft day after three picks, drawn with the built skin at 1280 x 768 and
// 1024 x 768 under the top bar. With VKR_SHOTS_DIR set, the pictures are written there as
// "draft_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/transactions/draftscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Does nothing unless the variable is set, so an ordinary run leaves no files. The name takes the
// size of the picture, which keeps the two sizes from overwriting each other. A failed ASSERT here
// leaves only this helper, and the test goes on.
void Save(const QImage& picture) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(
      picture.save(QDir(shots).filePath(QStringLiteral("draft_%1x%2.png").arg(picture.width()).arg(picture.height()))));
}

TEST(DraftGallery, DraftDayAfterThreePicks) {
  static const char* const kFirst[] = {"Alex", "Ben", "Carl", "Dan", "Erik", "Filip", "Gus", "Hank"};
  static const char* const kLast[] = {"Lindqvist", "Moreau", "Novak", "Olsen", "Petrov", "Quinn", "Rask", "Stone"};
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    FixtureWorld world;
    ScopedSettings settings;
    RunningDraftWorld r = BuildRunningDraftWorld(world, 6, 7, 40);
    for (int i = 0; i < r.prospects.size(); ++i) {
      CPlayer* p = r.prospects.at(i);
      p->firstName = AddFirstName(QString::fromLatin1(kFirst[i % 8]));
      // The last name moves one further for each block of eight, so no two of the 40 prospects
      // share a full name: prospect 0 is Alex Lindqvist and prospect 8 is Alex Moreau.
      p->lastName = AddLastName(QString::fromLatin1(kLast[(i / 8 + i) % 8]));
      p->firstNameId = p->firstName->index;
      p->lastNameId = p->lastName->index;
      r.prospects.at(i)->position = i % 6;
    }
    for (CTeam* team : r.w.teams) team->payrollBudget = 60000000;
    for (int i = 0; i < 3; ++i) {
      if (CTeam* team = GetTeamByIndex(r.w.draft->GetPickingTeamId())) team->KiMakeDraftPick(r.w.draft->id);
      // The draft moves on even when no team was found for the pick.
      r.w.draft->AdvanceToNextPick(false);
    }
    BuiltSkin skin;
    ASSERT_TRUE(skin.loaded);
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
    // Kept here and written back after the harness is built and again after EnterGame, so the
    // screen opens for the world's own manager whatever those steps leave in the global.
    const quint16 manager = g_CurrentManager;
    ShellHarness shell(size.width(), size.height());
    g_CurrentManager = manager;
    shell.manager->show();
    shell.EnterGame();
    g_CurrentManager = manager;
    g_CurrentLeague = static_cast<quint16>(r.w.league->id);
    g_SelectedDraft = r.w.draft->id;
    shell.manager->openDraftScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), DraftScreen::kScreenId);
    // The cast rests on the screen id checked just above.
    auto* screen = static_cast<DraftScreen*>(shell.manager->currentScreen.data());
    EXPECT_EQ(screen->madeTable->topLevelItemCount(), 3);
    // Pending layout and paint events run first, so the grab shows the finished screen.
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture);
  }
}

}  // namespace
