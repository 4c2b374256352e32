/*
 * Checks the per-season money table of a club: what each player is owed, the totals by position
 * group, and the cap room left. Every test starts from a freshly built world with a contract-list
 * club and a filter that the tests may change before asking for the table. Expected rows and
 * totals are full-length vectors, so a comparison also covers the seasons after the last contract.
 * The same players are read once as salaries and once as cap hits.
 */
#include "world/teams/salaryobligations.h"

#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "fixtures/rosterscreen_world.h"
#include "fixtures/scenarios.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

// Amounts of the first seasons, the rest -1.
QVector<qint64> Seasons(const QList<qint64>& first) {
  // -1 marks a season without a contract, so a row can tell it from an amount of 0. Totals use 0
  // instead, because they are sums.
  QVector<qint64> amounts(kObligationSeasons, -1);
  for (int k = 0; k < first.size(); ++k) amounts[k] = first.at(k);
  return amounts;
}
// Totals of the first seasons, the rest 0.
QVector<qint64> Totals(const QList<qint64>& first) {
  QVector<qint64> totals(kObligationSeasons, 0);
  for (int k = 0; k < first.size(); ++k) totals[k] = first.at(k);
  return totals;
}
// Keeps the row order, so the comparisons check the sorting as well as the membership.
QList<CPlayer*> Players(const QList<ObligationRow>& rows) {
  QList<CPlayer*> players;
  for (const ObligationRow& row : rows) players << row.player;
  return players;
}

class SalaryObligationsTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order: w is built from world, and c from both, so these
  // lines must not be swapped.
  FixtureWorld world;
  RosterScreenWorld w = BuildRosterScreenWorld(world);
  ContractListClub c = AddContractListClub(world, w);
  CPlayerFilter filter;
};

TEST_F(SalaryObligationsTest, SalariesRunByContractYearGroupByPositionAndAddUp) {
  // The expected lists below do not name the tryout player, so a row for him in any group would
  // fail the test.
  AddTryoutPlayer(world, c.club);
  const SalaryObligations o = GetSalaryObligations(*c.club, false, false, filter);

  using G = SalaryObligations;
  EXPECT_EQ(Players(o.groups[G::kForwards]), (QList<CPlayer*>{c.lastYear, c.extended, c.threeYears}));
  EXPECT_EQ(Players(o.groups[G::kDefencemen]), QList<CPlayer*>{c.defence});
  EXPECT_EQ(Players(o.groups[G::kGoaltenders]), QList<CPlayer*>{c.goalie});
  const QList<ObligationRow>& forwards = o.groups[G::kForwards];
  EXPECT_EQ(forwards.at(0).amounts, Seasons({1000000}));
  // One year left: the signed next contract follows; three left: it does not show.
  EXPECT_EQ(forwards.at(1).amounts, Seasons({900000, 1200000, 1300000}));
  EXPECT_EQ(forwards.at(2).amounts, Seasons({800000, 850000, 900000}));
  EXPECT_EQ(o.groups[G::kDefencemen].at(0).amounts, Seasons({600000, 700000}));
  // The twelve-year next contract stops at the end of the list.
  QVector<qint64> goalie(kObligationSeasons, 100000);
  goalie[0] = 750000;
  EXPECT_EQ(o.groups[G::kGoaltenders].at(0).amounts, goalie);

  EXPECT_EQ(o.groupTotals[G::kForwards], Totals({2700000, 2050000, 2200000}));
  // By season: 4050000, 2850000 and 2300000, then only the goalie's 100000.
  QVector<qint64> roster = Totals({2700000 + 600000 + 750000, 2050000 + 700000 + 100000, 2200000 + 100000});
  for (int k = 3; k < kObligationSeasons; ++k) roster[k] = 100000;
  EXPECT_EQ(o.roster, roster);
  EXPECT_EQ(o.charges, Totals({100000, 50000}));

  EXPECT_EQ(Players(o.elsewhere), (QList<CPlayer*>{c.elsewhere, c.hiddenGoalie}));
  QVector<qint64> team = roster;
  // The two players elsewhere add 600000 and then 650000, which makes 4650000 and 3500000; from
  // the third season on the team equals the roster.
  team[0] += 400000 + 200000;
  team[1] += 450000 + 200000;
  EXPECT_EQ(o.team, team);
  EXPECT_TRUE(o.capSpace.isEmpty());
  // The browse list is left with the whole franchise, highest salary first.
  ASSERT_FALSE(g_PlayerBrowseList.isEmpty());
  EXPECT_EQ(g_PlayerBrowseList.first(), c.lastYear);
  EXPECT_TRUE(g_PlayerBrowseList.contains(c.reserve) && g_PlayerBrowseList.contains(c.hiddenGoalie));
}

// The search filter picks the rows of the players elsewhere; the team's total counts them all.
TEST_F(SalaryObligationsTest, TheFilterHidesAPlayerElsewhereButNotHisMoney) {
  const SalaryObligations all = GetSalaryObligations(*c.club, false, false, filter);
  // Position 0 covers the goalies: the hidden one leaves the rows elsewhere, while the club's own
  // goalie keeps his row.
  filter.positions[0] = false;
  const SalaryObligations skaters = GetSalaryObligations(*c.club, false, false, filter);
  EXPECT_EQ(Players(skaters.elsewhere), QList<CPlayer*>{c.elsewhere});
  EXPECT_EQ(skaters.team, all.team);
  EXPECT_EQ(Players(skaters.groups[SalaryObligations::kGoaltenders]), QList<CPlayer*>{c.goalie});
}

TEST_F(SalaryObligationsTest, CapHitsRepeatEachYearAndTheCapRoomFollowsTheCommitments) {
  w.rules->salaryCap = 20000000;
  w.rules->minimumSalary = 300000;  // what a franchise player elsewhere counts
  c.club->seasonSalaryCap = 20000000;
  const SalaryObligations o = GetSalaryObligations(*c.club, true, true, filter);
  const QList<ObligationRow>& forwards = o.groups[SalaryObligations::kForwards];
  // The current contract counts 900000, then the next one its yearly mean: (1200000 + 1300000) / 2
  // = 1250000.
  EXPECT_EQ(forwards.at(1).amounts, Seasons({900000, 1250000, 1250000}));
  EXPECT_EQ(forwards.at(2).amounts, Seasons({850000, 850000, 850000}));
  // The sum is 2800000. The last-year player has dropped out, and the defenceman counts 600000
  // although his salary that season is 700000.
  EXPECT_EQ(o.roster.at(1), 1250000 + 850000 + 600000 + 100000);

  // The first season is measured by the club's own cap and payroll, less the 100000 of charges;
  // later seasons use the league cap and the table's totals.
  const qint64 room = qint64(c.club->GetSalaryCap(false, true)) - 100000 - c.club->GetPayroll(true, true);
  ASSERT_EQ(o.capSpace.size(), kObligationSeasons);
  EXPECT_EQ(o.capSpace.at(0), room);
  EXPECT_EQ(o.capDifference.at(0), room);
  // 20000000 - 2800000 - 50000 = 17150000.
  EXPECT_EQ(o.capSpace.at(1), 20000000 - o.roster.at(1) - 50000);
  for (int k = 1; k < kObligationSeasons; ++k) {
    EXPECT_EQ(o.capSpace.at(k), 20000000 - o.roster.at(k) - o.charges.at(k)) << k;
    EXPECT_EQ(o.capDifference.at(k), 20000000 - o.team.at(k) - o.charges.at(k)) << k;
  }
  EXPECT_EQ(o.team.at(1) - o.roster.at(1), 2 * 300000);
}

TEST_F(SalaryObligationsTest, APlayerWithoutAContractOwesNothing) {
  c.lastYear->contracts.clear();
  c.lastYear->ForgetContractPlaces();
  // An empty list gives -1 in every season, so no row may show a 0 here.
  EXPECT_EQ(GetPlayerObligations(*c.lastYear, false), Seasons({}));
  EXPECT_EQ(GetPlayerObligations(*c.lastYear, true), Seasons({}));
}

}  // namespace
