// The salary obligations and the possible free agents of a club of the shipped world at the end
// of its played season, drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar.
// With VKR_SHOTS_DIR set, the pictures are written there as "<screen>_<view>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/roster/possiblefreeagentsscreen.h"
#include "ui/screens/roster/salaryobligationsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/standingstable.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture, const QString& name) { SaveGalleryShot(picture, name); }

// `draw` in a shown shell at each size, with the first club of league 0 selected.
void ForEachSize(const std::function<void(ShellHarness&, const QSize&)>& draw) {
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), &settings.settings);
  settings.settings.team_colors = true;
  const QList<CTeam*> teams = ActiveTeamsOfLeague(*season.league);
  ASSERT_FALSE(teams.isEmpty());
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    g_CurrentLeague = quint16(season.league->id);
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_SelectedTeam = teams.first()->id;
    draw(shell, size);
  }
}

QImage Grab(ShellHarness& shell, const QSize& size) {
  RunDeferredDeletes();
  QApplication::processEvents();
  const QImage picture = shell.manager->grab().toImage();
  EXPECT_EQ(picture.size(), size);
  return picture;
}

TEST(SalaryObligationsGallery, CapHitsAndSalaries) {
  ForEachSize([](ShellHarness& shell, const QSize& size) {
    shell.manager->openSalaryObligationsScreen(false, false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), SalaryObligationsScreen::kScreenId);
    auto* screen = static_cast<SalaryObligationsScreen*>(shell.manager->currentScreen.data());
    EXPECT_GT(screen->table->topLevelItemCount(), 20);
    for (const bool salaries : {false, true}) {
      shell.manager->openSalaryObligationsScreen(false, salaries);
      Save(Grab(shell, size),
           salaries ? QStringLiteral("salaryobligations_salary") : QStringLiteral("salaryobligations_caphit"));
    }
    // The foot of the table, where the team's totals stand.
    screen->table->scrollToBottom();
    Save(Grab(shell, size), QStringLiteral("salaryobligations_totals"));
  });
}

TEST(PossibleFreeAgentsGallery, InfoAndContract) {
  ForEachSize([](ShellHarness& shell, const QSize& size) {
    shell.manager->openPossibleFreeAgentsScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), PossibleFreeAgentsScreen::kScreenId);
    auto* screen = static_cast<PossibleFreeAgentsScreen*>(shell.manager->currentScreen.data());
    const struct {
      int content;
      const char* name;
    } contents[] = {{0, "info"}, {18, "contract"}, {11, "stats"}};
    for (const auto& content : contents) {
      screen->TableContentSlot(PossibleFreeAgentsScreen::IndexOfContent(content.content, false));
      Save(Grab(shell, size), QStringLiteral("possiblefreeagents_") + QLatin1String(content.name));
    }
  });
}

}  // namespace
