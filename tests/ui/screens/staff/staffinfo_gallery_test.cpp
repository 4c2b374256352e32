// The staff profile drawn with the built skin at 1280 x 768 and 1024 x 768 under the top bar: the
// played shipped season, the head coach of the first club of league 0 that has one, given two
// earlier seasons (one with another club in another league) and the job there. With
// VKR_SHOTS_DIR set, the pictures are written there as "staffinfo_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/staff/staffinfoscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/records/base/settings.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

void Save(const QImage& picture) { SaveGalleryShot(picture, QStringLiteral("staffinfo")); }

// A regular-season record of `season` with `team` in `league`, and a playoff run.
void AddSeason(CPersonal& coach, int season, const CTeam& team, qint32 playoffs) {
  auto* line = new CoachRecordLine();
  line->season = static_cast<quint16>(season);
  line->team = static_cast<quint16>(team.id);
  line->league = static_cast<quint16>(team.league);
  line->recordType = kRecordRegularSeason;
  line->tournament = -1;
  line->games = 82;
  line->wins = 44;
  line->losses = 29;
  line->overtimeLosses = 9;
  line->points = 97;
  line->gmScore = 310;
  line->coachScore = 420;
  coach.seasonRecords.prepend(line);
  if (playoffs < 0) return;
  auto* run = new CoachRecordLine();
  run->season = line->season;
  run->team = line->team;
  run->league = kTournamentLeague;
  run->recordType = kRecordPlayoffs;
  run->tournament = playoffs;
  run->games = 11;
  run->wins = 6;
  run->losses = 5;
  coach.seasonRecords.prepend(run);
}

TEST(StaffInfoGallery, AHeadCoachOfLeagueZeroWithAFewSeasons) {
  ShippedGameFolders folders(false);
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  CTeam* club = nullptr;
  CTeam* former = nullptr;  // a club of another full league
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active) continue;
    if (!club && team->league == season.league->id && GetPersonalByIndex(team->headCoach)) club = team;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!former && league && league->isFullLeague && team->league != season.league->id) former = team;
  }
  ASSERT_NE(club, nullptr);
  ASSERT_NE(former, nullptr);
  CPersonal* coach = GetPersonalByIndex(club->headCoach);
  const int year = g_WorldState->Season;
  const CLeagueRules* rules = GetRulesByIndex(season.league->rulesIndex);
  AddSeason(*coach, year - 1, *club, rules ? rules->playoffsIndex : -1);
  AddSeason(*coach, year - 2, *former, -1);
  coach->jobHistory = QList<qint32>{former->id, 240000, year - 3, 7, 1, year - 1, 5, 20} + coach->jobHistory;
  ++coach->jobHistoryCount;

  BuiltSkin skin;  // after the world, which sets folders of its own
  ASSERT_TRUE(skin.loaded);
  ReadButtonStyles(BuildDataDir() + QStringLiteral("/skins/default"), g_CSettings);
  settings.settings.team_colors = true;

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.EnterGame();
    g_SelectedStaff = coach->id;
    shell.manager->openStaffInfoScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), StaffInfoScreen::kScreenId);
    auto* screen = static_cast<StaffInfoScreen*>(shell.manager->currentScreen.data());
    QApplication::processEvents();
    EXPECT_GE(screen->CareerTable()->topLevelItemCount(), 3);
    EXPECT_GE(screen->JobTable()->topLevelItemCount(), 2);
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    Save(picture);
    RunDeferredDeletes();
  }
}

}  // namespace
