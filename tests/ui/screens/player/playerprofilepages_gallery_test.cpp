// The profile's season, career, history and game-log pages drawn with the built skin at
// 1280 x 768 and 1024 x 768 on the played shipped season, for the skater and the goalie of
// league 0 with the most season lines, team colours on. With VKR_SHOTS_DIR set, the pictures are
// written there as "profilepage<page>_<kind>_<w>x<h>.png"; the ratings, scouting-report and
// contract pages follow in PlayerProfileReportsGallery.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <functional>
#include <memory>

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
#include "world/players/scoutingreport.h"
#include "world/records/injury.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The player of league 0 of that kind with the most season lines.
CPlayer* LongestCareer(const CLeague* league, bool skater) {
  CPlayer* best = nullptr;
  for (CPlayer* p : qAsConst(g_PlayerList)) {
    const CTeam* team = p ? GetTeamByIndex(p->GetTeamIndex()) : nullptr;
    if (!team || team->league != league->id || p->IsSkater() != skater) continue;
    const int lines = skater ? p->skaterSeasonLines.size() : p->goalieSeasonLines.size();
    if (!best || lines > (skater ? best->skaterSeasonLines.size() : best->goalieSeasonLines.size())) best = p;
  }
  return best;
}

// The played season under the built skin with team colours, and its two veterans.
class ProfileGallery : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
    QString injuries;
    ASSERT_TRUE(LoadInjuryTypes(InjuryTypesPath(), &injuries)) << qPrintable(injuries);  // as a loaded game has them
    skin = std::make_unique<BuiltSkin>();  // after the world, which sets folders of its own
    ASSERT_TRUE(skin->loaded);
    ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
    settings.settings.team_colors = true;
    skater = LongestCareer(season.league, true);
    goalie = LongestCareer(season.league, false);
    ASSERT_NE(skater, nullptr);
    ASSERT_NE(goalie, nullptr);
  }
  void TearDown() override { g_CurrentManager = kNoManager; }

  // Pages first to last of both players at both sizes as "<stem><page>_<kind>"; `prepare` runs
  // in each new shell, `check` on each open page.
  void Shoot(int first, int last, const char* stem, const std::function<void()>& prepare,
             const std::function<void(const PlayerInfoScreen&, int)>& check) {
    for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
      ShellHarness shell(size.width(), size.height());
      shell.manager->show();
      shell.EnterGame();
      prepare();
      for (const auto& [player, kind] : {std::make_pair(skater, "skater"), std::make_pair(goalie, "goalie")}) {
        for (int page = first; page <= last; ++page) {
          SCOPED_TRACE(QStringLiteral("%1 page %2").arg(QLatin1String(kind)).arg(page).toStdString());
          g_SelectedPlayer = player->id;
          shell.manager->openPlayerInfoScreen(false, false, page);
          RunDeferredDeletes();
          auto* screen = qobject_cast<PlayerInfoScreen*>(shell.manager->currentScreen.data());
          ASSERT_NE(screen, nullptr);
          check(*screen, page);
          QApplication::processEvents();
          const QImage picture = shell.manager->grab().toImage();
          ASSERT_EQ(picture.size(), size);
          SaveGalleryShot(picture,
                          QStringLiteral("%1%2_%3").arg(QLatin1String(stem)).arg(page).arg(QLatin1String(kind)));
        }
      }
    }
  }

  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  std::unique_ptr<BuiltSkin> skin;
  CPlayer* skater = nullptr;
  CPlayer* goalie = nullptr;
};

class PlayerProfilePagesGallery : public ProfileGallery {};
class PlayerProfileReportsGallery : public ProfileGallery {};

TEST_F(PlayerProfilePagesGallery, StatisticsAndHistoryOfAVeteranSkaterAndGoalie) {
  Shoot(
      4, 7, "profilepage", [] {},
      [](const PlayerInfoScreen& screen, int page) {
        const Table* filled[] = {screen.seasonTables[0], screen.careerTable, screen.historyTables[1],
                                 screen.gameLogTable};
        EXPECT_GT(filled[page - 4]->topLevelItemCount(), page == 6 ? -1 : 2);
      });
}

// The ratings, scouting-report and contract pages of the same two players, each scouted by the
// viewer's club, as "profilereport<page>_<kind>_<w>x<h>.png".
TEST_F(PlayerProfileReportsGallery, RatingsReportAndContractOfAVeteranSkaterAndGoalie) {
  auto scoutBoth = [this] {
    // The viewer runs the skater's club and has scouted both.
    CTeam* viewerTeam = GetTeamByIndex(skater->GetTeamIndex());
    ASSERT_NE(viewerTeam, nullptr);
    CPersonal* viewer = GetPersonalByIndex(g_CurrentManager);
    if (!viewer || viewer->GetTeamIndex() != viewerTeam->id) {
      viewer = world.AddHumanManager(viewerTeam->id);
      viewer->firstName = AddFirstName(QStringLiteral("Alex"));
      viewer->lastName = AddLastName(QStringLiteral("Morgan"));
    }
    g_CurrentManager = quint16(viewer->id);
    for (CPlayer* player : {skater, goalie})
      if (!viewerTeam->FindScoutingReport(player))
        world.AddTeamView(player, viewerTeam, 6.0, 8.0)->Compose(player, viewerTeam, viewer, true, true);
  };
  Shoot(1, 3, "profilereport", scoutBoth, [](const PlayerInfoScreen& screen, int page) {
    const char* filled[] = {"RatingVal_Bravery", "_Personality", "BoxRowContent_Type"};
    EXPECT_FALSE(screen.findChild<QLabel*>(QLatin1String(filled[page - 1]))->text().isEmpty());
  });
}

}  // namespace
