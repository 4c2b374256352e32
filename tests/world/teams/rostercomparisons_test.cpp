/*
 * Checks how a team ranks a player against its franchise roster and how it applies the league's
 * minimum age. The fixture builds one league, one rules record and one team on 1 September 2014,
 * and a helper puts players with chosen ratings on the roster. Each test then changes the roster,
 * the schedule or the rules and asks the same team again.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
class RosterComparisonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetWorldDate(QDate(2014, 9, 1));
    league = world.AddLeague(QStringLiteral("North"));
    rules = world.AddRules();
    rules->minimumAge = 18;
    league->rulesIndex = static_cast<quint16>(rules->id);
    team = world.AddTeam(league->id);
  }

  CPlayer* Add(quint16 leadership, quint16 professionalism, quint16 fighting) {
    CPlayer* p = world.AddPlayer(team->id);
    p->leadership = leadership;
    p->professionalism = professionalism;
    p->fighting = fighting;
    team->franchiseRoster << p;
    return p;
  }

  FixtureWorld world;
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
  CTeam* team = nullptr;
};
}  // namespace

TEST_F(RosterComparisonsTest, CountsOtherFranchisePlayersStrictlyAbove) {
  CPlayer* him = Add(10, 10, 10);
  Add(10, 10, 10);  // equal
  Add(15, 6, 11);   // 21 and a better fighter
  Add(5, 16, 9);    // 21
  CPlayer* outsider = world.AddPlayer(-1);
  // His leadership and professionalism sum to 2 against 20, 20, 21 and 21, and his fighting is 1
  // against 9 to 11, so all four rank above him though he is not on the roster.
  outsider->leadership = outsider->professionalism = outsider->fighting = 1;
  EXPECT_EQ(team->CountTeammatesRankedAbove(outsider), 4);
  EXPECT_EQ(team->CountBetterFighters(outsider), 4);
  team->franchiseRoster << him << nullptr;  // a second entry of himself and an empty one count nothing
  EXPECT_EQ(team->CountTeammatesRankedAbove(him), 2);
  EXPECT_EQ(team->CountBetterFighters(him), 1);
  EXPECT_EQ(team->CountTeammatesRankedAbove(nullptr), 0);
  EXPECT_EQ(team->CountBetterFighters(nullptr), 0);
}

TEST_F(RosterComparisonsTest, TooYoungAtTheFirstRegularSeasonGame) {
  CPlayer* p = Add(10, 10, 10);
  p->birthDate = QDate(1996, 9, 10);                                        // 17 today, 18 from 10 September
  EXPECT_TRUE(team->IsTooYoungForLeague(p));                                // no schedule: today
  world.AddScheduleGame(league, QDate(2014, 9, 5), team->id, team->id, 4);  // pre-season games do not count
  // Had the game of 5 September counted, he would still be 17 and too young; on 8 October he is
  // 18.
  world.AddScheduleGame(league, QDate(2014, 10, 8), team->id, team->id, 0);
  EXPECT_FALSE(team->IsTooYoungForLeague(p));
  // One day short: he is 17 on 8 October and turns 18 the day after.
  p->birthDate = QDate(1996, 10, 9);
  EXPECT_TRUE(team->IsTooYoungForLeague(p));
  league->rulesIndex = 99;
  EXPECT_FALSE(team->IsTooYoungForLeague(p));
  EXPECT_FALSE(team->IsTooYoungForLeague(nullptr));
}
