#include <gtest/gtest.h>

#include <vector>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// A played regular-season home game of the team in front of `attendance`.
void AddHomeGame(FixtureWorld& world, const SeasonLeagueWorld& w, CTeam* home, CTeam* away, qint32 attendance) {
  CGame* game = world.AddScheduleGame(w.league, QDate(2015, 3, 1), home->id, away->id, CGame::kRegularSeason);
  game->played = true;
  game->attendance = attendance;
}

// Team 1 plays at an arena of 10,000 seats; its home crowd is the attendance figure and the fill
// moves its popularity, which never falls below 1.
TEST(ProcessSeasonEnd, TheHomeCrowdSetsAttendanceAndPopularity) {
  struct Case {
    qint32 crowd;  // 0: no home game
    double popularity;
    double expected;
  };
  const Case cases[] = {
      {10000, 2.0, 2.0 + 1.0 + 2.5},  // sold out: 1 plus 5 x the draw 0.5
      {9900, 2.0, 3.0},
      {9800, 2.0, 3.0},
      {9700, 2.0, 2.0},
      {6000, 2.0, 2.0},
      {5900, 2.0, 1.0},
      {3000, 2.0, 1.0},
      {2900, 5.0, 3.0},
      {2900, 2.0, 1.0},
      {0, 4.0, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crowd);
    FixtureWorld world;
    const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
    CTeam* team = w.teams.at(0);
    team->averageAttendance = 1234;
    team->popularity = c.popularity;
    team->tvContractYears = 3;
    if (c.crowd > 0) AddHomeGame(world, w, team, w.teams.at(1), c.crowd);
    const double draw[] = {0.5};
    RandScriptUnits(draw, 1);
    team->ProcessSeasonEnd();
    EXPECT_DOUBLE_EQ(team->popularity, c.expected);
    EXPECT_EQ(team->averageAttendance, c.crowd > 0 ? c.crowd : 1234);
    EXPECT_EQ(RandScriptLeft(), c.crowd == 10000 ? 0 : 1);
    RandClearScript();
  }

  // Only a modern world moves the popularity.
  FixtureWorld world;
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  world.Sim().GameMode = kFictionalWorld;
  w.teams.at(0)->popularity = 4.0;
  w.teams.at(0)->ProcessSeasonEnd();
  EXPECT_DOUBLE_EQ(w.teams.at(0)->popularity, 4.0);
}

// The local TV deal of 1,000,000 whose years have run out is renewed for 1 to 5 years, its value
// changed by whole percents: by the playoff round reached, else by the season's result class.
TEST(ProcessSeasonEnd, AnExpiredTvDealIsRenewedByTheSeasonsResult) {
  enum Playoffs { kNone, kMissed, kSemifinal, kFinal };
  struct Case {
    const char* name;
    Playoffs playoffs;
    quint16 resultClass;
    qint32 value;
    std::vector<double> draws;  // years, then the chance (where there is one) and the percentage
    quint16 years;
    qint32 expected;
  };
  const Case cases[] = {
      {"missed, down", kMissed, kNoSeasonResultClass, 1000000, {0.0, 0.5, 0.0}, 1, 950000},
      {"missed, up", kMissed, kNoSeasonResultClass, 1000000, {0.99, 0.8, 0.99}, 5, 1050000},
      {"semifinal", kSemifinal, kNoSeasonResultClass, 1000000, {0.5, 1.0}, 3, 1150000},
      {"final, down", kFinal, kNoSeasonResultClass, 1000000, {0.0, 0.1, 0.0}, 1, 990000},
      {"final, up", kFinal, kNoSeasonResultClass, 1000000, {0.0, 0.3, 0.95}, 1, 1140000},
      {"class 1", kNone, 1, 1000000, {0.0, 0.0}, 1, 1080000},
      {"class 2", kNone, 2, 1000000, {0.0, 0.25, 0.0}, 1, 1050000},
      {"class 3", kNone, 3, 1000000, {0.0, 0.4, 0.95}, 1, 860000},
      {"class 4", kNone, 4, 1000000, {0.0, 0.1, 0.5}, 1, 1030000},
      {"class 5", kNone, 5, 1000000, {0.0, 0.0}, 1, 990000},
      {"no class", kNone, kNoSeasonResultClass, 1000000, {0.0}, 1, 1000000},
      {"whole percents of 199", kNone, 1, 199, {0.0, 0.25}, 1, 209},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 5);
    CTeam* team = w.teams.at(c.playoffs == kMissed ? 4 : 0);
    if (c.playoffs != kNone) {
      CTournament* playoffs =
          AddSeasonPlayoffs(world, w, c.playoffs == kFinal ? team : w.teams.at(1), w.teams.at(2), 0, 0);
      playoffs->bracketSemifinals = {w.teams.at(0)->id, 0, w.teams.at(1)->id, 0,
                                     w.teams.at(2)->id, 0, w.teams.at(3)->id, 0};
      w.rules->playoffsIndex = playoffs->id;
    }
    team->seasonResultClass = c.resultClass;
    team->localTvRevenue = c.value;
    team->tvContractYears = 1;
    int renewals = 0;
    const WorldEventSubscription heard =
        SubscribeWorldEvent<LocalTvDealRenewed>(WorldSubscriberRank::kObserver, [&](const LocalTvDealRenewed& e) {
          EXPECT_EQ(e.team, team->id);
          EXPECT_EQ(e.league, w.league->id);
          ++renewals;
        });
    RandScriptUnits(c.draws.data(), static_cast<int>(c.draws.size()));
    team->ProcessSeasonEnd();
    EXPECT_EQ(RandScriptLeft(), 0);
    RandClearScript();
    EXPECT_EQ(team->tvContractYears, c.years);
    EXPECT_EQ(team->localTvRevenue, c.expected);
    EXPECT_EQ(renewals, 1);
    EXPECT_EQ(team->seasonResultClass, kNoSeasonResultClass);
  }
}

TEST(ProcessSeasonEnd, ARunningOrWorthlessTvDealIsOnlyCountedDown) {
  FixtureWorld world;
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  CTeam* running = w.teams.at(0);
  CTeam* worthless = w.teams.at(1);
  running->localTvRevenue = 1000000;
  running->tvContractYears = 3;
  worthless->localTvRevenue = 0;
  worthless->tvContractYears = 1;
  int renewals = 0;
  const WorldEventSubscription heard = SubscribeWorldEvent<LocalTvDealRenewed>(
      WorldSubscriberRank::kObserver, [&](const LocalTvDealRenewed&) { ++renewals; });
  RandClearScript();
  for (CTeam* team : w.teams) team->ProcessSeasonEnd();
  EXPECT_EQ(running->tvContractYears, 2);
  EXPECT_EQ(running->localTvRevenue, 1000000);
  EXPECT_EQ(worthless->tvContractYears, 1);
  EXPECT_EQ(worthless->localTvRevenue, 0);
  EXPECT_EQ(renewals, 0);
}

// The trend moves on a season, the owner starts the new season fully confident, the scouting
// strengths follow the team's scouts and the re-sign list is rebuilt.
TEST(ProcessSeasonEnd, TheTrendMovesOnAndTheOwnerStartsAfresh) {
  FixtureWorld world;
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  w.league->isPlayable = false;
  CTeam* team = w.teams.at(0);
  team->tvContractYears = 3;
  team->previousResultClass = kResultPoor;
  team->resultClass = kResultGood;
  CPersonal* owner = world.AddStaff(kRoleOwner);
  owner->team = team->id;
  owner->confidence = 20;
  CPersonal* scout = world.AddStaff(kRoleScout);
  scout->team = team->id;
  scout->scoutAbilities = 14;
  scout->scoutPotential = 9;
  team->reSignList = {999};
  team->ProcessSeasonEnd();
  EXPECT_EQ(team->previousResultClass, kResultGood);
  EXPECT_EQ(owner->confidence, 100);
  EXPECT_EQ(team->scoutingLevel, 14);
  EXPECT_EQ(team->potentialScoutingLevel, 9);
  EXPECT_TRUE(team->reSignList.isEmpty());
}

// The season turn closes a playable league's finances: the payroll budget follows the season (a
// surplus of a whole budget, with no cap, ends at its top of 1.05 B) and the staff budget moves by
// at most 5 %; the expenses to date start again at 0. A league that is not playable keeps both.
TEST(ProcessSeasonEnd, APlayableLeaguesBudgetsFollowTheSeasonAndTheExpensesStartAgain) {
  for (const bool playable : {true, false}) {
    SCOPED_TRACE(playable);
    FixtureWorld world;
    const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
    w.league->isPlayable = playable;
    w.rules->salaryCap = -1;
    w.rules->salaryFloor = -1;
    CTeam* team = w.teams.at(0);
    team->payrollBudget = 1000000;
    team->staffBudget = 200000;
    team->localTvRevenue = 10000000;
    team->tvContractYears = 3;
    team->staffExpenses = 3000000;
    team->staffExpensesAccumulator = 1234.5;
    team->playerExpenses = 0;
    team->ProcessSeasonEnd();
    EXPECT_EQ(team->payrollBudget, playable ? 1050000 : 1000000);
    EXPECT_GE(team->staffBudget, playable ? 190000 : 200000);
    EXPECT_LE(team->staffBudget, playable ? 210000 : 200000);
    EXPECT_EQ(team->staffExpenses, 0);
    EXPECT_EQ(team->staffExpensesAccumulator, 0.0);
  }
}

// The season turn judges the result class by the table of the season it closes, which the
// history holds by then. Ten average clubs, listed from the last of the table to its first: the
// first is good (fifth 1), places 2 to 5 stay average (fifths 2 and 3), places 6 to 10 are poor.
TEST(ProcessSeasonEnd, TheResultClassFollowsTheClosedSeasonsTable) {
  FixtureWorld world;
  const SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 10);
  for (int i = 0; i < 10; ++i) {
    CTeam* team = w.teams.at(i);
    team->seasonLine.Counter(kStatWins) = static_cast<quint16>(5 * (i + 1));
    team->seasonLine.Counter(kStatPoints) = static_cast<quint16>(10 * (i + 1));
    team->previousResultClass = kResultAverage;
  }
  w.league->RecordSeasonHistory();
  ASSERT_EQ(w.teams.at(9)->seasonLine.Games(), 0);
  for (int i = 0; i < 10; ++i) {
    const int place = 10 - i;
    const quint16 expected = place == 1 ? kResultGood : place <= 5 ? kResultAverage : kResultPoor;
    w.teams.at(i)->ProcessSeasonEnd();
    EXPECT_EQ(w.teams.at(i)->previousResultClass, expected) << "place " << place;  // the class just judged
  }
}

}  // namespace
