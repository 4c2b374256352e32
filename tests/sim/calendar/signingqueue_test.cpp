#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/calendar/datedsteps.h"
#include "sim/sim.h"
#include "support/day_state.h"
#include "world/leagues/league.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// On 2014-11-01 "Queue League" (playable, prestige 1.0, a regular-season game on 2015-03-01)
// with `clubs` computer-run clubs whose general managers negotiate 1, 2, ... in team order.
struct QueueWorld {
  CLeague* league = nullptr;
  QList<CTeam*> clubs;
};
QueueWorld BuildQueueWorld(FixtureWorld& world, int clubs) {
  QueueWorld w;
  world.SetWorldDate(QDate(2014, 11, 1));
  w.league = world.AddLeague(QStringLiteral("Queue League"));
  w.league->isPlayable = true;
  for (int i = 0; i < clubs; ++i) {
    CTeam* team = world.AddTeam(w.league->id);
    CPersonal* gm = world.AddStaff(1);
    gm->team = team->id;
    gm->negotiatingSkill = static_cast<quint16>(i + 1);
    gm->scoutAbilities = 0;
    team->generalManager = gm->id;
    w.clubs.append(team);
  }
  world.AddScheduleGame(w.league, QDate(2015, 3, 1), 0, 1);
  return w;
}

TEST(SigningQueue, TheClubsTakeThreeTurnsAMonthBestManagedFirst) {
  FixtureWorld world;
  QueueWorld w = BuildQueueWorld(world, 10);
  // Left out: a farm team, an inactive club, a club without a general manager and a club of a
  // league outside play.
  w.clubs.at(3)->parentTeams[0] = w.clubs.at(0)->id;
  w.clubs.at(4)->active = false;
  CTeam* unmanaged = world.AddTeam(w.league->id);
  CLeague* paper = world.AddLeague(QStringLiteral("Paper League"));
  CTeam* paperClub = world.AddTeam(paper->id);
  CPersonal* paperGm = world.AddStaff(1);
  paperGm->team = paperClub->id;
  paperClub->generalManager = paperGm->id;
  for (int i = 0; i < 4; ++i) w.clubs.append(world.AddTeam(w.league->id));
  for (int i = 10; i < 14; ++i) {
    CPersonal* gm = world.AddStaff(1);
    gm->team = w.clubs.at(i)->id;
    gm->negotiatingSkill = 0;
    w.clubs.at(i)->generalManager = gm->id;
  }

  DayState day = DayOn(world, QDate(2014, 11, 1));
  BuildSigningQueue(day);
  const QList<qint32>& queue = world.Sim().SigningQueue;
  // 12 clubs qualify: 36 entries, 36 / 30 x 3 = 3 turns a day.
  ASSERT_EQ(queue.size(), 36);
  EXPECT_EQ(world.Sim().SigningsPerDay, 3);
  EXPECT_EQ(queue.first(), w.clubs.at(9)->id);
  EXPECT_EQ(queue.at(12), w.clubs.at(9)->id);
  for (const CTeam* out : {w.clubs.at(3), w.clubs.at(4), unmanaged, paperClub}) EXPECT_FALSE(queue.contains(out->id));

  RunSigningTurns(day);
  EXPECT_EQ(world.Sim().SigningQueue.size(), 33);
}

TEST(SigningQueue, FewerThanTenClubsInAThirtyDayMonthGiveNoTurns) {
  FixtureWorld world;
  BuildQueueWorld(world, 9);
  DayState day = DayOn(world, QDate(2014, 11, 1));
  BuildSigningQueue(day);
  EXPECT_EQ(world.Sim().SigningQueue.size(), 27);
  EXPECT_EQ(world.Sim().SigningsPerDay, 0);
  RunSigningTurns(day);
  EXPECT_EQ(world.Sim().SigningQueue.size(), 27);
}

}  // namespace
