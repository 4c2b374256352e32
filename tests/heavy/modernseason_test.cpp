// The season road of a world built from the generated master database: the wizard's work run
// without its pages ("Current 2015": import, set-up, creation and export into a scratch custom
// data folder), the exported "Majors.quick" started through the quick start, a human manager on
// a club of the first league, and the world played by the day advance to 1 July of the next year.
// Every day the clubs' roster lists stay sound, and in the season (1 December) every computer club
// of a played league dresses a full team.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "sim/sim.h"
#include "support/generated_database.h"
#include "support/rosterbreaks.h"
#include "world/helper/newgame.h"
#include "world/leagues/league.h"
#include "world/leagues/playableleagues.h"
#include "world/masterdb/masterimport.h"
#include "world/masterdb/mastersetup.h"
#include "world/masterdb/modernworld.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/quickstartgame.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

constexpr quint32 kSeed = 20150815;
constexpr int kDayCap = 400;  // 15 August 2015 to 1 July 2016 and a little more

// The players on the club's roster (its team id) that are neither retired nor removed.
int RosterSize(const CTeam& team) {
  int count = 0;
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->GetTeamIndex() == team.id && !player->retired && !player->removed) ++count;
  return count;
}

TEST(ModernSeasonRoad, TheExportedMajorsQuickPlaysToTheFirstOfJuly) {
  FixtureWorld world;
  QTemporaryDir custom;
  ASSERT_TRUE(CopyGeneratedDatabase(custom.path()));
  const QString database = QDir(custom.path()).filePath(QStringLiteral("database"));
  g_FolderList[VKR_CUST_DATA] = custom.path();

  // The wizard's "Current 2015", League Detail, Create User and the last Continue.
  RandSeedValue(kSeed);
  MasterStart start;
  g_WorldState->Season = start.season;
  g_WorldState->Date = QDate(start.season, 8, 15);
  std::unique_ptr<MasterImport> import =
      ImportMasterDatabase(QDir(database).filePath(QStringLiteral("master/master_info.dat")), start, {});
  ASSERT_TRUE(import);
  SetUpMasterWorld(*import, start, {});
  import.reset();
  g_CurrentManager = 0;
  const ModernWorldResult made = CreateModernWorld({start, {}});
  ASSERT_TRUE(made.exported) << qPrintable(made.error);
  world.Reset();

  // The quick start of the exported world, with one human manager on a club of league 0.
  RandSeedValue(kSeed);
  QString reason;
  ASSERT_EQ(StartQuickstartGame(QStringLiteral("Road"), QString(), 0, {}, &reason), QuickstartFailure::kNone)
      << qPrintable(reason);
  ApplyPlayableLeagues(GetListedPlayableLeagues());
  const CTeam* club = nullptr;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (!club && team && team->active && team->league == 0) club = team;
  ASSERT_TRUE(club);
  auto* manager = new CPersonal();
  manager->id = g_PersonalList.size();
  manager->humanManager = true;
  manager->role = kRoleManagerAndCoach;
  manager->chosenTeam = club->id;
  manager->reputation = 50;
  g_PersonalList.append(manager);
  InitializeNewGame(manager->id);
  ASSERT_EQ(manager->GetTeamIndex(), club->id);
  world.Sim().AutosaveFrequency = 4;  // never

  const QDate end(start.season + 1, 7, 1);
  const QDate midSeason(start.season, 12, 1);
  int day = 0;
  QStringList breaks;
  QStringList shortRosters;
  for (; day < kDayCap && WorldDate() < end && breaks.isEmpty(); ++day) {
    PlayDays(world, 1);
    CheckRosterLists(
        [](const CPlayer* p) { return p != nullptr; },
        [&](const RosterBreak& b) { breaks << WorldDate().toString(Qt::ISODate) + QLatin1Char(' ') + b.text; });
    if (WorldDate() != midSeason) continue;
    // In the season every computer club of a played league dresses a full team.
    for (const CTeam* team : qAsConst(g_TeamList)) {
      const CLeague* league = team && team->active ? GetLeagueByIndex(team->league) : nullptr;
      const CLeagueRules* rules =
          league && league->isPlayable && !league->schedule.isEmpty() ? GetRulesByIndex(league->rulesIndex) : nullptr;
      if (rules && team != club && RosterSize(*team) < rules->playersDressed)
        shortRosters
            << QStringLiteral("%1: %2 of %3").arg(team->name).arg(RosterSize(*team)).arg(rules->playersDressed);
    }
  }
  EXPECT_TRUE(breaks.isEmpty()) << qPrintable(breaks.join(QLatin1Char('\n')));
  EXPECT_TRUE(shortRosters.isEmpty()) << qPrintable(shortRosters.join(QLatin1Char('\n')));
  EXPECT_EQ(WorldDate(), end) << "stopped after " << day << " days";
}

}  // namespace
