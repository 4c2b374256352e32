// Cap hits by where the player is and what the contract holds: served and gap years, a club
// outside his organisation, a loan asked with and without it, buried years under the allowance.
#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

// The rules are found through each league's rulesIndex, so list positions matter: rules 0 have to
// be those of the top league and rules 1 those of the minor one.
TEST(CapHitPaths, ByPlaceAndYears) {
  FixtureWorld world;
  CLeagueRules* rules = world.AddRules();
  rules->minimumSalary = 500000;
  rules->minorsCapAllowance = 375000;  // buried above 875,000
  world.AddRules()->minimumSalary = 40000;
  world.AddLeague(QStringLiteral("Top"))->rulesIndex = 0;
  world.AddLeague(QStringLiteral("Minor"))->rulesIndex = 1;
  const CTeam* contractTeam = world.AddTeam(0);
  CTeam* farmTeam = world.AddTeam(1);
  const CTeam* otherTeam = world.AddTeam(1);
  farmTeam->parentTeams[0] = contractTeam->id;

  enum Where { kWithTeam, kOnFarm, kLoanedAway, kOutsideOrganisation };
  // The buried case is trimmed year by year: 1,000,000 and 1,500,000 exceed 875,000 by 125,000 and
  // 625,000, and the 800,000 year leaves both the sum and the count, so (125,000 + 625,000) / 2
  // gives 375,000; a division by three would give 250,000. The served-years case averages all
  // three salaries although currentYear is 1, whereas currentYear 2 on a two-year contract leaves
  // nothing.
  const struct {
    const char* name;
    Where where;
    QVector<qint32> salaries;
    quint16 currentYear;
    qint32 fixed;
    bool current;
    bool loan;
    double expected;
  } cases[] = {
      {"served years still count", kWithTeam, {1000000, 2000000, 3000000}, 1, 0, true, true, 2000000},
      {"no year left from the current one", kWithTeam, {1000000, 2000000}, 2, 0, true, true, 0},
      {"a gap year is left out", kWithTeam, {1000000, -1, 3000000}, 0, 0, true, true, 2000000},
      {"the average rounds half up", kWithTeam, {1000000, 1000001}, 0, 0, true, true, 1000001},
      {"a club outside his organisation", kOutsideOrganisation, {1000000, 2000000}, 0, 0, true, true, 1500000},
      {"loaned, asked without the loan", kLoanedAway, {2000000, 2000000}, 0, 0, true, false, 2000000},
      {"loaned, asked with the loan", kLoanedAway, {2000000, 2000000}, 0, 0, true, true, 40000},
      {"fixed cap hit on loan", kLoanedAway, {1000000}, 0, 1200000, true, true, 40000},
      {"fixed cap hit, next season", kWithTeam, {1000000, 1000000}, 0, 1200000, false, true, 500000},
      {"buried, one year under the allowance", kOnFarm, {1000000, 800000, 1500000}, 0, 0, true, true, 375000},
      {"next season on the farm", kOnFarm, {2000000, 2000000}, 0, 0, false, true, 40000},
  };
  for (const auto& k : cases) {
    CPlayer player;
    player.franchiseTeamId = k.where == kOutsideOrganisation ? otherTeam->id : contractTeam->id;
    player.team = k.where == kOnFarm                ? farmTeam->id
                  : k.where == kOutsideOrganisation ? otherTeam->id
                                                    : contractTeam->id;
    // A loan leaves player.team at the contract team and sets just the status and loanTeam, so the
    // same player costs 2,000,000 without the loan and the 40,000 minimum of the loan club's
    // league with it.
    if (k.where == kLoanedAway) {
      player.rosterStatus = kRosterLoaned;
      player.loanTeam = otherTeam->id;
    }
    CContract contract;
    // A -1 goes in through SetSalary like a salary and marks an empty year, so later years keep
    // their slot numbers.
    for (int y = 0; y < k.salaries.size(); ++y) contract.SetSalary(y, CContract::kMajor, k.salaries.at(y));
    contract.currentYear = k.currentYear;
    contract.teamId = contractTeam->id;
    contract.fixedCapHit = k.fixed;
    EXPECT_DOUBLE_EQ(contract.GetCapHit(&player, k.current, k.loan), k.expected) << k.name;
  }
}
