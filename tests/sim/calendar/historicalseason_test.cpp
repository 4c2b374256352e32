#include "sim/calendar/historicalseason.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "news/newstestsupport.h"
#include "support/day_state.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

const QDate kTurnDay(1981, 6, 30);

// Keeps the custom data folder of the test run around a test that moves it.
struct CustomFolder {
  QTemporaryDir dir;
  QString old = g_FolderList.at(VKR_CUST_DATA);
  ~CustomFolder() { g_FolderList[VKR_CUST_DATA] = old; }
};

CTeam* FindByAbbreviation(const QString& abbreviation) {
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->GetSecondAbbreviation() == abbreviation) return team;
  return nullptr;
}

int StaffOf(const CTeam& team, qint32 role) {
  int n = 0;
  for (const CPersonal* staff : qAsConst(g_PersonalList))
    if (staff && staff->team == team.id && staff->role == role) ++n;
  return n;
}

TEST(HistoricalSeason, TeamsContinueFoldAndEnterAsNextSeasonHasThem) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  DayState day = DayOn(world, kTurnDay);
  const int teamsBefore = g_TeamList.size();

  ApplyHistoricalLeagueChanges(day);

  // The club with a 1981 season continues under that season's name, in its named conference.
  EXPECT_TRUE(w.herons->active);
  EXPECT_EQ(w.herons->name, QStringLiteral("Harbour"));
  EXPECT_EQ(w.herons->conference, 0);
  EXPECT_EQ(w.heronsSkater->franchiseTeamId, w.herons->id);

  // The club without one folds: its player is released and gives up his rights there, its
  // staff leave with no pay.
  EXPECT_FALSE(w.millers->active);
  EXPECT_EQ(w.millersSkater->franchiseTeamId, kNoIndex);
  EXPECT_EQ(w.millersSkater->GetRightsTeam(w.senior->id), -2);
  for (const CPersonal* staff : {w.millersManager, w.millersCoach}) {
    EXPECT_EQ(staff->team, kNoIndex);
    EXPECT_EQ(staff->salary, 0);
    EXPECT_EQ(staff->contractYears, 0);
  }

  // The new club enters league 0 as a new franchise with a full staff; the club of another
  // league stays out.
  ASSERT_EQ(g_TeamList.size(), teamsBefore + 1);
  CTeam* glaciers = FindByAbbreviation(QStringLiteral("GLB"));
  ASSERT_NE(glaciers, nullptr);
  EXPECT_EQ(glaciers->id, teamsBefore);
  EXPECT_TRUE(glaciers->active);
  EXPECT_EQ(glaciers->league, w.senior->id);
  EXPECT_EQ(glaciers->name, QStringLiteral("Glacier Bay"));
  EXPECT_EQ(glaciers->conference, 0);
  EXPECT_TRUE(glaciers->storedFlags[0]);
  EXPECT_EQ(StaffOf(*glaciers, kRoleGeneralManager), 1);
  EXPECT_EQ(StaffOf(*glaciers, kRoleOwner), 1);
  EXPECT_EQ(StaffOf(*glaciers, kRoleHeadCoach), 1);
  EXPECT_EQ(StaffOf(*glaciers, kRoleAssistantCoach), 2);
  EXPECT_EQ(StaffOf(*glaciers, kRoleScout), 4);
  const CPersonal* manager = GetPersonalByIndex(glaciers->generalManager);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->role, kRoleGeneralManager);
  EXPECT_EQ(GetPersonalByIndex(glaciers->headCoach)->role, kRoleHeadCoach);
  for (int i = 0; i < g_PersonalList.size(); ++i) EXPECT_EQ(g_PersonalList.at(i)->id, i);
  // Its history of the coming seasons is the world's to write.
  EXPECT_TRUE(glaciers->history.isEmpty());
  EXPECT_EQ(FindByAbbreviation(QStringLiteral("FAF")), nullptr);
}

TEST(HistoricalSeason, AMissingOrDamagedHistoricalFileChangesNoClub) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    FixtureWorld world;
    CustomFolder custom;
    HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
    const QString teams =
        QDir(custom.dir.path()).filePath(QStringLiteral("quickstart_games/Historical.quick/teams.dat"));
    ASSERT_TRUE(QFile::remove(teams));
    if (damaged) {
      // A version and a count of far more records than the file holds.
      QFile file(teams);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      QDataStream out(&file);
      out << qint32(1) << qint32(1000000) << qint32(7);
    }
    const int teamsBefore = g_TeamList.size();
    DayState day = DayOn(world, kTurnDay);
    ApplyHistoricalLeagueChanges(day);
    EXPECT_TRUE(w.millers->active);
    EXPECT_EQ(w.millersSkater->franchiseTeamId, w.millers->id);
    EXPECT_EQ(g_TeamList.size(), teamsBefore);
  }
}

TEST(HistoricalSeason, PlayersFollowTheirRealCareers) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  CPlayer* unknown = world.AddPlayer(w.herons->id);
  unknown->uniqueKey = QStringLiteral("nobody");
  DayState day = DayOn(world, kTurnDay);

  // A world that develops its players itself leaves them alone.
  g_WorldState->HistoricalDevelopment = 1;
  ApplyHistoricalRealCareers(day);
  EXPECT_EQ(w.heronsSkater->passing, 9);
  EXPECT_FALSE(w.millersSkater->retired);

  g_WorldState->HistoricalDevelopment = 0;
  ApplyHistoricalRealCareers(day);
  EXPECT_EQ(w.heronsSkater->passing, 17);
  EXPECT_FALSE(w.heronsSkater->retired);
  // His real career ended last season: he retires though still under contract.
  EXPECT_TRUE(w.millersSkater->retired);
  EXPECT_TRUE(unknown->retired);
}

TEST(HistoricalSeason, ExpansionDraftsAreHeldInTheirYears) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  g_WorldState->HistoricalExpansionDraft = true;
  QList<CDraft*> drafts;
  for (CLeague* league : {w.senior, w.rival}) {
    CDraft* draft = world.AddDraft();
    draft->isExpansionDraft = true;
    draft->expansionLeagueId = league->id;
    draft->draftYear = 1974;
    draft->rounds = 3;
    draft->name = QStringLiteral("Expansion Draft %1").arg(league->id);
    drafts.append(draft);
  }
  DayState day = DayOn(world, QDate(1974, 6, 30));

  g_WorldState->Season = 1972;  // no expansion that year
  ApplyHistoricalExpansionDrafts(day);
  EXPECT_FALSE(drafts.at(0)->date.isValid());

  g_WorldState->Season = 1973;  // both leagues expand for 1974
  ApplyHistoricalExpansionDrafts(day);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const CDraft* draft = drafts.at(i);
    EXPECT_EQ(draft->date, QDate(1974, 7, 2));
    EXPECT_EQ(draft->rounds,
              draft->protectGoalies + draft->protectSkaters + draft->protectForwards + draft->protectDefencemen);
    const int league = i == 0 ? w.senior->id : w.rival->id;
    const CLeagueEvent* held = FindLastLeagueEvent(8, league);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->text, draft->name);
    const CLeagueEvent* lists = FindLastLeagueEvent(7, league);
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(lists->date, QDate(1974, 7, 1));
  }
}

}  // namespace

TEST(HistoricalSeason, TheRivalLeagueAnnouncesItsStartAndItsFolding) {
  FixtureWorld world;
  CustomFolder custom;
  HistoricalWorld w = BuildHistoricalWorld(world, custom.dir.path());
  world.OpenGame();
  const QList<std::pair<int, QString>> turns = {{1971, QStringLiteral("composed of the following teams")},
                                                {1978, QString()}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.first);
    g_WorldState->Season = turn.first;
    const int before = NewsCount();
    DayState day = DayOn(world, QDate(turn.first + 1, 6, 30));
    ApplyHistoricalLeagueChanges(day);
    ASSERT_EQ(NewsCount(), before + 1);
    CMessage* m = LastNews();
    EXPECT_EQ(m->category, 5);
    EXPECT_EQ(m->delivery, CMessage::kGeneral);
    EXPECT_EQ(m->leagueSlots[0], turn.second.isEmpty() ? -1 : w.rival->id);
    EXPECT_TRUE(m->GetBody().contains(turn.second));
  }
  EXPECT_FALSE(w.rival->isPlayable);
}
