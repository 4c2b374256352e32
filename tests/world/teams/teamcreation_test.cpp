/*
 * Generates fictional clubs, rosters, payrolls and staff in the world of BuildTeamSetupWorld and
 * compares them with exact figures. Random draws are scripted where a figure depends on them and
 * seeded elsewhere, and either must happen before the generating call. Generated players and staff
 * also land in the global lists g_PlayerList and g_PersonalList, so the tests look there for
 * people who belong to no club.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/teamsetup_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

TEST(TeamCreation, FictionalClubFigures) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  CTeam* club = world.AddTeam(-1);
  const double top[] = {0.8, 0.8, 0.0, 0.0};  // market 5, loyalty 4
  // The script has to be in place before the set-up call, which takes its draws in this order. It
  // is cleared afterwards so that the second club starts on a script of its own.
  RandScriptUnits(top, 4);
  club->SetUpFictionalTeam(w.geography.cities.ottawa->id, w.league, 1, 2, 0);
  RandClearScript();
  EXPECT_EQ(club->name, QStringLiteral("Ottawa"));
  EXPECT_EQ(club->league, w.league->id);
  EXPECT_EQ(club->conference, 1);
  EXPECT_EQ(club->division, 2);
  EXPECT_EQ(club->city, w.geography.cities.ottawa->id);
  EXPECT_EQ(club->market, 5);
  EXPECT_EQ(club->fans, 4);
  EXPECT_DOUBLE_EQ(club->ticketPrice, 58.0);
  EXPECT_EQ(club->payrollBudget, 69000000);
  EXPECT_EQ(club->averageAttendance, 18500);
  EXPECT_EQ(club->localTvRevenue, 15000000);
  EXPECT_EQ(club->tvContractYears, 3);
  EXPECT_FALSE(club->abbreviation.isEmpty());

  CTeam* lower = world.AddTeam(-1);
  const double low[] = {1.0, 1.0, 0.5, 0.5};  // market 4, loyalty 4
  RandScriptUnits(low, 4);
  lower->SetUpFictionalTeam(w.geography.cities.buffalo->id, w.league, -1, -1, 1);
  RandClearScript();
  EXPECT_EQ(lower->market, 4);
  EXPECT_EQ(lower->fans, 4);
  EXPECT_DOUBLE_EQ(lower->ticketPrice, 31.0);
  // The sum is 28,500,000, against 69,000,000 for the first club, whose last argument was 0
  // instead of 1.
  EXPECT_EQ(lower->payrollBudget, 2500000 + 8000000 + 18000000);
  EXPECT_EQ(lower->averageAttendance, 500 + 4000 + 2500);
  EXPECT_EQ(lower->localTvRevenue, 5000000);
}

TEST(TeamCreation, FarmClubTakesAFreeCityNearItsParent) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  RandSeedValue(7);
  CLeague* minor = world.AddLeague(QStringLiteral("Minor"));
  CTeam* farm = world.AddTeam(minor->id);
  farm->name = QStringLiteral("Unplaced");
  // With -1 for the city the club looks for a parent first and then for a free city near it, and
  // takes over that city's name.
  farm->SetUpFictionalTeam(-1, minor, -1, -1, 1);
  EXPECT_EQ(farm->parentTeams[0], w.toronto->id);        // the first top club without a farm team
  EXPECT_EQ(farm->city, w.geography.cities.ottawa->id);  // the one free city of Ontario
  EXPECT_EQ(farm->name, QStringLiteral("Ottawa"));

  // Every Canadian city taken: the search ends without a city and keeps the name.
  for (CCity* city : {w.geography.cities.quebecCity}) world.AddTeam(minor->id)->city = city->id;
  // Ottawa went to the first farm club and Quebec City to the club just added, so no city is left.
  // The parent is assigned all the same: Toronto has its farm club by now, so Montreal is next.
  CTeam* second = world.AddTeam(minor->id);
  second->name = QStringLiteral("Unplaced");
  second->SetUpFictionalTeam(-1, minor, -1, -1, 1);
  EXPECT_EQ(second->parentTeams[0], w.montreal->id);
  EXPECT_EQ(second->city, -1);
  EXPECT_EQ(second->name, QStringLiteral("Unplaced"));
}

TEST(TeamCreation, RosterOfASingleLeagueWorld) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  RandSeedValue(11);
  const double extra[] = {0.5};  // the one slot left over goes to right wing
  RandScriptUnits(extra, 1);
  w.toronto->GenerateFictionalRoster(false, false);
  int counts[6] = {};
  int canadians = 0;
  for (CPlayer* player : w.toronto->franchiseRoster) {
    // A negative position would index in front of counts, so it ends the test before the count.
    ASSERT_GE(player->position, 0);
    ++counts[player->position];
    EXPECT_EQ(player->team, w.toronto->id);
    EXPECT_EQ(player->franchiseTeamId, w.toronto->id);
    EXPECT_NE(player->GetContract(false, false), nullptr);
    if (player->nationality == w.geography.nations.canada->index) ++canadians;
  }
  EXPECT_EQ(w.toronto->franchiseRoster.size(), 30);
  // The six counts add up to the 30 players, the slot scripted for right wing included.
  const int expected[6] = {3, 4, 4, 6, 6, 7};
  for (int p = 0; p < 6; ++p) EXPECT_EQ(counts[p], expected[p]) << "position " << p;
  // Both clubs lie in Canada: about two thirds and more come from there.
  EXPECT_GE(canadians, 18);
}

TEST(TeamCreation, DraftAndFreeAgentPlayersStayWithoutClub) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  RandSeedValue(3);
  w.league->draftIndex = 0;
  // The list may already hold players of the world, so the new ones are those from this index on.
  const int before = g_PlayerList.size();
  w.toronto->GenerateFictionalRoster(true, false);
  ASSERT_EQ(g_PlayerList.size() - before, 30);
  for (int i = before; i < g_PlayerList.size(); ++i) {
    const CPlayer* player = g_PlayerList.at(i);
    EXPECT_EQ(player->team, -1);
    EXPECT_TRUE(player->contracts.isEmpty());
    // The rights value for these players is -2, which is distinct from the -1 of a player without
    // a team.
    EXPECT_EQ(player->GetRightsTeam(w.league->id), -2);
  }
  w.montreal->GenerateFictionalRoster(false, true);
  // The other flag keeps the players off the club's roster too. They still join the global list,
  // 30 more for 60 in all.
  EXPECT_TRUE(w.montreal->franchiseRoster.isEmpty());
  EXPECT_EQ(g_PlayerList.size() - before, 60);
}

TEST(TeamCreation, PayrollFitsBudgetCapAndFloor) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  CTeam* team = w.toronto;
  QList<CPlayer*> players;
  for (int i = 0; i < 2; ++i) {
    CPlayer* player = world.AddPlayer(team->id);
    world.AddContract(player, team->id, CContract::kCurrent, {1000000, 1000000});
    team->AddToFranchiseRoster(player);
    players << player;
  }
  // Reads the first year's major-league salary of the player's first contract.
  auto salary = [&](int i) { return players[i]->contracts[0].GetSalary(0, CContract::kMajor); };

  // Money to spare and no cap or floor: nothing changes.
  team->payrollBudget = 100000000;
  team->FitFictionalPayroll();
  EXPECT_EQ(salary(0), 1000000);

  // Up to the floor, an entry-level contract no higher than its maximum.
  w.rules->salaryFloor = 3000000;
  w.rules->entryLevelMax = 1200000;
  players[1]->contracts[0].type = CContract::kEntryLevel;
  team->FitFictionalPayroll();
  // Each raise drops the fraction: 1,948,717 after seven, 2,143,588 after eight. The entry-level
  // salary goes to 1,100,000 and then stops at 1,200,000, since 1,210,000 would pass the maximum.
  EXPECT_EQ(salary(0), 2143588);  // eight raises of 10 %
  EXPECT_EQ(salary(1), 1200000);
  EXPECT_EQ(players[0]->contracts[0].GetSalary(1, CContract::kMajor), 1000000);  // later years stay

  // No money at all: cut to the league minimum.
  w.rules->salaryFloor = -1;
  team->payrollBudget = 0;
  team->playerExpenses = 100000000;
  team->FitFictionalPayroll();
  // This run starts from the raised salaries, 2,143,588 and 1,200,000. Both end at the same
  // minimum, whatever the contract type.
  EXPECT_EQ(salary(0), 500000);
  EXPECT_EQ(salary(1), 500000);
}

TEST(TeamCreation, StaffAndClear) {
  FixtureWorld world;
  TeamSetupWorld w = BuildTeamSetupWorld(world);
  RandSeedValue(5);
  w.toronto->CreateFictionalStaff();
  // The loop below reads ten entries, so a shorter list must stop the test here. The order of
  // creation matters as well: each id equals the position in the list, and the roles follow the
  // sequence below.
  ASSERT_EQ(g_PersonalList.size(), 10);
  const qint32 roles[] = {1, 3, 4, 4, 4, 2, 5, 5, 5, 5};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(g_PersonalList.at(i)->id, i);
    EXPECT_EQ(g_PersonalList.at(i)->role, roles[i]);
    EXPECT_EQ(g_PersonalList.at(i)->nationality, w.geography.nations.canada->index);
  }

  CTeam* team = w.toronto;
  // Each of these fields gets a value unlike its default, so that Clear has something to undo.
  team->history << new CTeamHistoryEntry(team->id);
  team->forwardLines[0] = 4;
  team->payrollBudget = 5;
  team->primaryColor = QColor(1, 2, 3);
  team->jerseyColor1 = QColor(9, 9, 9);
  team->Clear();
  EXPECT_EQ(team->id, -1);
  EXPECT_TRUE(team->history.isEmpty());
  // The lineup comes back at full length with empty slots, not as an empty vector, so code
  // indexing a slot still works after Clear.
  EXPECT_EQ(team->forwardLines.size(), kForwardLineSlots);
  EXPECT_EQ(team->forwardLines[0], kNoPlayerSlot);
  EXPECT_EQ(team->payrollBudget, 0);
  EXPECT_EQ(team->primaryColor, QColor(0, 0, 0));
  // Not every field returns to zero: attendance starts from 1000, and the first jersey colour
  // keeps its value although the primary colour turns black.
  EXPECT_EQ(team->averageAttendance, 1000);
  EXPECT_EQ(team->jerseyColor1, QColor(9, 9, 9));
}

}  // namespace
