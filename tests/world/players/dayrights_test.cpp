#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "sim/calendar/dayadvance.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/rightsindex.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

QVector<CPlayer*> Walk(qint32 league, qint32 team) {
  QVector<CPlayer*> out;
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->GetRightsTeam(league) == team) out.append(player);
  return out;
}

// Every (league, team) pair answers as the walk.
int PairsUnlikeTheWalk() {
  int unlike = 0;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
      if (!league) continue;
      QVector<CPlayer*> found;
      CollectRightsCandidates(league->id, team->id, found);
      if (found != Walk(league->id, team->id)) ++unlike;
    }
  }
  return unlike;
}

// One rights index serves the whole day. Rights that change between the league pass and the
// team pass (a new holder, rights given up, a retirement, a new player with rights) are answered
// as the walk answers them there and in every later lookup of the day.
TEST(DayRightsIndex, RightsChangedBetweenThePassesAnswerAsTheWalk) {
  FixtureWorld world;
  world.BuildSeasonWorld(6);
  world.OpenGame();
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;
  RandSeedValue(29);
  QVector<CPlayer*> prospects;
  QVector<CTeam*> teams;
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    teams << team;
    for (int k = 0; k < 2; ++k) {
      CPlayer* player = world.AddPlayer(kNoIndex, kNoIndex);
      player->position = k ? kPositionCentre : kPositionLeftDefence;
      player->ability = player->potential = 6.0 + k;
      player->SetBirthDate(WorldDate().year() - 20, 1, 1);
      player->SetRightsTeam(team->league, team->id);
      prospects << player;
    }
  }
  ASSERT_GE(teams.size(), 2);
  int changedDays = 0;
  int unlikeBefore = 0;
  int unlikeAfter = 0;
  SetDayStepObserver([&](DayStep step, const QDate&) {
    if (step != DayStep::PlayerPass) return;
    unlikeBefore += PairsUnlikeTheWalk();  // read after the league pass's signings
    const int n = changedDays++ % (prospects.size() / 4) * 4;
    prospects.at(n)->SetRightsTeam(teams.first()->league, teams.at(changedDays % teams.size())->id);
    prospects.at(n + 1)->SetRightsTeam(teams.last()->league, kRightsReleased);
    if (!prospects.at(n + 2)->retired) prospects.at(n + 2)->Retire();
    CPlayer* added = world.AddPlayer(kNoIndex, kNoIndex);
    added->SetRightsTeam(teams.last()->league, teams.last()->id);
    unlikeAfter += PairsUnlikeTheWalk();
  });
  SetRightsIndexVerification(true);
  PlayDays(world, 3);
  SetDayStepObserver(nullptr);
  const int misses = RightsIndexMisses();
  SetRightsIndexVerification(false);
  EXPECT_EQ(changedDays, 3);
  EXPECT_EQ(unlikeBefore, 0);
  EXPECT_EQ(unlikeAfter, 0);
  EXPECT_EQ(misses, 0);
}

}  // namespace
