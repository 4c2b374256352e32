// The staff market page and the contract dialog drawn with the built skin at 1280 x 768 and
// 1024 x 768 under the top bar: the played shipped season, a human manager put in charge of the
// first club of league 0. With VKR_SHOTS_DIR set, the pictures are written there as
// "stafffreeagents_<w>x<h>.png" and "signstaffdialog_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/staff/signstaffdialog.h"
#include "ui/screens/staff/stafffreeagentsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/staffmarket.h"
#include "world/teams/staffcontracts.h"
#include "world/teams/team.h"

namespace {

// The shipped season with a human manager, a pure general manager, at the first active club of
// league 0; the skin loaded.
struct ShippedMarket {
  ShippedGameFolders folders{false};
  FixtureWorld world;
  ScopedSettings settings;
  ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  CTeam* club = nullptr;
  quint16 managerIndex = kNoManager;

  ShippedMarket() {
    if (!season.error.isEmpty()) return;
    for (CTeam* team : g_TeamList)
      if (team && team->active && team->league == season.league->id) {
        club = team;
        break;
      }
    if (!club) return;
    CPersonal* manager = world.AddHumanManager(club->id);
    manager->role = 1;
    manager->salary = 850000;
    club->humanControlled = true;
    managerIndex = static_cast<quint16>(manager->id);
  }
  void Select() {
    g_CurrentManager = managerIndex;
    g_SelectedTeam = club->id;
  }
};

void LoadSkin(BuiltSkin& skin, ScopedSettings& settings) {
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  settings.settings.team_colors = true;
}

// In a shell of each size, the market page of the club with what `over` opens on it, saved as
// `stem`.
void ShootOverMarket(ShippedMarket& s, const QString& stem, const std::function<void(ShellHarness&)>& over) {
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    s.Select();
    shell.manager->openStaffFreeAgentsScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), StaffFreeAgentsScreen::kScreenId);
    over(shell);
    QApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, stem);
    while (!shell.manager->OpenDialogs().isEmpty()) shell.manager->closeDialog();
    RunDeferredDeletes();
  }
}

TEST(StaffFreeAgentsGallery, TheMarketOfAShippedClub) {
  ShippedMarket s;
  ASSERT_TRUE(s.season.error.isEmpty()) << qPrintable(s.season.error);
  ASSERT_NE(s.club, nullptr);
  BuiltSkin skin;  // after the world, which sets folders of its own
  LoadSkin(skin, s.settings);
  ShootOverMarket(s, QStringLiteral("stafffreeagents"), [](ShellHarness& shell) {
    auto* screen = qobject_cast<StaffFreeAgentsScreen*>(shell.manager->currentScreen.data());
    ASSERT_NE(screen, nullptr);
    EXPECT_GT(screen->table->topLevelItemCount(), 0);
  });
}

TEST(SignStaffGallery, ContractsForAFreeHeadCoach) {
  ShippedMarket s;
  ASSERT_TRUE(s.season.error.isEmpty()) << qPrintable(s.season.error);
  ASSERT_NE(s.club, nullptr);
  BuiltSkin skin;
  LoadSkin(skin, s.settings);
  // The first free staff member of the market whom the club can sign, a head coach if any.
  const CPersonal* chosen = nullptr;
  for (const CPersonal* staff : GetStaffMarket(s.club, -1)) {
    RandSeedValue(3);
    if (DrawStaffContractOptions(staff, s.club).refusal != StaffContractRefusal::kNone) continue;
    if (!chosen || (staff->role == 2 && chosen->role != 2)) chosen = staff;
  }
  ASSERT_NE(chosen, nullptr);
  ShootOverMarket(s, QStringLiteral("signstaffdialog"), [chosen](ShellHarness& shell) {
    g_SelectedStaff = chosen->id;
    RandSeedValue(3);
    shell.manager->openSignStaffDialog();
    auto* dialog = shell.TopDialog<SignStaffDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->refusal, nullptr);
  });
}

}  // namespace
