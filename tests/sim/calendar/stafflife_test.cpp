// A year of staff life on a fully staffed world: the staff passes run every day, games are
// booked into the staff records, and an unemployed manager takes the first job offered to him.
#include <gtest/gtest.h>

#include <QMap>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "sim/sim.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Every active team has a general manager and a head coach who work for it, and nobody holds
// a post at two teams. Empty when it holds, else what is wrong.
QString CheckStaffPosts() {
  QMap<qint32, qint32> postTeam;  // person id -> the team whose post he holds
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active) continue;
    for (qint32 post : {team->generalManager, team->headCoach}) {
      const CPersonal* staff = GetPersonalByIndex(post);
      if (!staff)
        return QStringLiteral("%1 has an empty %2 post")
            .arg(team->name, post == team->generalManager ? QStringLiteral("manager") : QStringLiteral("coach"));
      if (staff->retired || staff->team != team->id)
        return QStringLiteral("%1's post is held by somebody of another team").arg(team->name);
      if (postTeam.contains(post) && postTeam.value(post) != team->id)
        return QStringLiteral("person %1 holds posts at two teams").arg(post);
      postTeam[post] = team->id;
    }
  }
  return QString();
}

}  // namespace

TEST(StaffLife, AYearKeepsEveryPostFilledOnce) {
  FixtureWorld world;
  const StaffLifeWorld w = BuildStaffLifeWorld(world, 30);
  world.OpenGame();
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;
  RandSeedValue(365);
  ASSERT_EQ(CheckStaffPosts(), QString());

  CTeam* taken = nullptr;
  for (int day = 0; day < 365; ++day) {
    sim.SimTodaysGames();
    sim.AdvanceWorldDate();
    // The job-offers screen: the manager accepts the offer at once.
    if (!taken)
      for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->jobOffered) {
          w.seeker->TakeOverTeam(team);
          taken = team;
          break;
        }
    const QString fault = CheckStaffPosts();
    ASSERT_EQ(fault, QString()) << sim.Date.toString(Qt::ISODate).toStdString();
  }
  ASSERT_NE(taken, nullptr) << "no job was offered in a year";
  EXPECT_EQ(w.seeker->team, taken->id);
  EXPECT_TRUE(taken->humanControlled);

  int booked = 0;
  for (const CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff) continue;
    if (staff->role == kRoleOwner) {
      EXPECT_LE(staff->confidence, 100);
    }
    for (const CoachRecordLine* record : staff->seasonRecords)
      if (record && record->recordType == kRecordRegularSeason) booked += record->games;
    EXPECT_GE(staff->salaryEarned, 0);
  }
  // Every game reaches at least the two head coaches' records.
  EXPECT_GE(booked, 2 * w.season.games.size());
}
