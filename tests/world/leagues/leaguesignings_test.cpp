/*
 * Checks how computer clubs sign the players they hold rights to and release weak ones, both
 * within SignPlayersForComputerTeams. A test adds players to a club, adjusts the league or its
 * rules, runs that one call, then reads the outcome from the player's franchise team and contract.
 * Pay follows the player's demand at a professional club and fixed amounts at a junior one.
 * Whatever the call depends on, such as rights, budget or roster minimum, has to be in place
 * before it runs.
 */
#include <gtest/gtest.h>

#include "fixtures/callups_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "fixtures/leaguesignings_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/rightsindex.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Googletest builds a new object for each test, so one test may change rules, budget or league
// kind without affecting the next. Inside a test that loops over cases the world is shared, and
// players added in earlier rounds stay in it.
class LeagueSignings : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildLeagueMarketWorld(world, 3);
    team = w.org.team;
    league = w.org.league;
    w.org.rules->contractMaximum = 40;
    w.org.rules->activeRoster = 2;  // a target of 39 places
    team->payrollBudget = 50000000;
    const qint32 levels[] = {500000, 1000000, 2000000, 4000000};  // poor, average, good and star salaries
    for (int i = 0; i < 4; ++i) league->financeValues[i] = levels[i];
  }
  // Ask before the signing call, as the tests do, so that the figure is the one the club faced and
  // not that of a player already under contract.
  qint32 DemandOf(const CPlayer* player) { return player->GetContractDemand(league, team, false, false); }
  // Both the franchise team and the contract's team must be the club; otherwise the result is
  // null, as it is for a player without a contract. Check for null before reading the terms.
  const CContract* SignedWith(const CPlayer* player, const CTeam* club) {
    const CContract* contract = player->GetContract(false, false);
    return player->franchiseTeamId == club->id && contract && contract->GetTeamId() == club->id ? contract : nullptr;
  }

  // Declared first and so destroyed last, as the members below refer to objects in this world.
  FixtureWorld world;
  LeagueMarketWorld w;
  CTeam* team = nullptr;
  CLeague* league = nullptr;
};

TEST_F(LeagueSignings, AProfessionalSigningRunsTwoYearsAtTheDemand) {
  CPlayer* player = AddRightsPlayer(world, team, 8.0);
  const qint32 demand = DemandOf(player);
  ASSERT_GT(demand, 0);
  league->SignPlayersForComputerTeams();
  const CContract* contract = SignedWith(player, team);
  ASSERT_NE(contract, nullptr);
  EXPECT_EQ(contract->type, CContract::kStandard);
  EXPECT_EQ(contract->GetLength(), 2);
  EXPECT_EQ(contract->GetSalary(0, CContract::kMajor), demand);
  EXPECT_EQ(contract->GetSalary(1, CContract::kMinor), demand);
  EXPECT_TRUE(team->rosterChanged);
  EXPECT_EQ(team->openOfferSalaries, 0);  // the signing leaves no money committed to offers
}

TEST_F(LeagueSignings, TheDemandMayReachTwelvePercentOfThePayrollBudget) {
  for (const bool atLimit : {true, false}) {
    SCOPED_TRACE(atLimit);
    CPlayer* player = AddRightsPlayer(world, team, 8.0);
    const qint64 demand = DemandOf(player);
    ASSERT_GT(demand, 0);
    // Adding 11 makes the integer division round up to the smallest budget whose 12 percent covers
    // the demand. For a demand of 1,000,000 that is 8,333,334, of which 12 percent is
    // 1,000,000.08; the other case gives 8,333,332 and 999,999.84, just too little. The demand is
    // held in 64 bits because multiplying it by 100 could overflow 32.
    team->payrollBudget = static_cast<qint32>(atLimit ? (demand * 100 + 11) / 12 : demand * 100 / 12 - 1);
    league->SignPlayersForComputerTeams();
    EXPECT_EQ(SignedWith(player, team) != nullptr, atLimit);
  }
}

TEST_F(LeagueSignings, FarmClubsAndFullRostersSignNobody) {
  CPlayer* farmProspect = AddRightsPlayer(world, w.org.farm, 8.0);
  league->SignPlayersForComputerTeams();
  EXPECT_EQ(farmProspect->franchiseTeamId, -1);

  // Changed only after the first run, so the farm club's result above was reached under the
  // roomier rules of SetUp.
  w.org.rules->contractMaximum = 1;
  w.org.rules->activeRoster = 0;  // a target of 0 places
  CPlayer* prospect = AddRightsPlayer(world, team, 8.0);
  league->SignPlayersForComputerTeams();
  EXPECT_EQ(prospect->franchiseTeamId, -1);
}

TEST_F(LeagueSignings, PlayersOfAbilityFourOrLessAreReleased) {
  league->rosterForwards = 0;  // no minimum holds anyone back
  CPlayer* weak = AddMarketPlayer(world, team, 4.0);
  CPlayer* kept = AddMarketPlayer(world, team, 4.01);
  CPlayer* hurt = AddMarketPlayer(world, team, 2.0);  // weak, but injured players are kept
  hurt->injury = 5;
  league->SignPlayersForComputerTeams();
  EXPECT_NE(weak->franchiseTeamId, team->id);
  // The player's franchise id and the club's roster list record the same fact, so a release has to
  // update both.
  EXPECT_FALSE(team->franchiseRoster.contains(weak));
  EXPECT_EQ(kept->franchiseTeamId, team->id);
  EXPECT_EQ(hurt->franchiseTeamId, team->id);
}

// A junior club keeps a weak junior through his junior contract; any other contract, or a
// professional club, lets him go.
TEST_F(LeagueSignings, AJuniorClubKeepsItsWeakJuniors) {
  struct Case {
    qint32 kind;
    quint16 type;
    bool released;
  };
  league->rosterForwards = 0;  // no minimum holds anyone back
  // The second case changes just the contract and the third just the league kind, which shows that
  // both must be junior for the player to stay.
  for (const Case& c :
       {Case{kMajorJuniorLeague, CContract::kJunior, false}, Case{kMajorJuniorLeague, CContract::kStandard, true},
        Case{kProfessionalLeague, CContract::kJunior, true}}) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.type);
    league->juniorType = c.kind;
    CPlayer* junior = AddMarketPlayer(world, team, 2.0, 16);
    junior->GetContract(false, false)->type = c.type;
    league->SignPlayersForComputerTeams();
    EXPECT_EQ(junior->franchiseTeamId != team->id, c.released);
    EXPECT_EQ(team->franchiseRoster.contains(junior), !c.released);
  }
}

TEST_F(LeagueSignings, ReleasesKeepTheLeaguesMinimumsAndLeaveFarmPlayersAlone) {
  CPlayer* first = AddMarketPlayer(world, team, 3.9);
  CPlayer* second = AddMarketPlayer(world, team, 3.0);
  CPlayer* atFarm = AddMarketPlayer(world, team, 2.0);
  atFarm->team = w.org.farm->id;  // the parent's player, assigned to its farm club
  int fitForwards = 0;
  // Counts the forwards who are at the club, active and fit. The player at the farm club is left
  // out, while the two weak ones are included, so the count is at least 2 if both are fit.
  for (const CPlayer* player : qAsConst(team->franchiseRoster))
    if (player->team == team->id && player->rosterStatus == kRosterActive && player->IsFitToPlay() &&
        IsForwardPosition(player->position))
      ++fitForwards;
  // With 5 such forwards the minimum is 4: the first release leaves 4, and a second would leave 3.
  // The first player is also the stronger of the two, so releases do not start with the weakest.
  league->rosterForwards = static_cast<quint16>(fitForwards - 1);  // room for one release
  league->SignPlayersForComputerTeams();
  EXPECT_NE(first->franchiseTeamId, team->id);   // the first weak forward goes
  EXPECT_EQ(second->franchiseTeamId, team->id);  // the next would break the minimum
  EXPECT_EQ(atFarm->franchiseTeamId, team->id);
  EXPECT_TRUE(team->franchiseRoster.contains(atFarm));
}

TEST_F(LeagueSignings, AJuniorLeaguePaysByKindAndPass) {
  struct Case {
    qint32 kind;
    double ability;  // 8.0 signs in the first pass, 5.0 in the second
    qint32 pay;
  };
  for (const Case& c : {Case{kMajorJuniorLeague, 8.0, 3000}, Case{kMajorJuniorLeague, 5.0, 1000},
                        Case{kEuropeanJuniorLeague, 8.0, 1000}}) {
    SCOPED_TRACE(c.pay);
    league->juniorType = c.kind;
    // Keeps the rules' age limit from deciding the outcome.
    w.org.rules->maximumAge = 99;
    CPlayer* player = AddRightsPlayer(world, team, c.ability, 18);
    // Set up anew in each round and after the player is added, so that the scripted draw is left
    // for the contract length.
    ScopedRandScript script({0.5});  // 1 + 4 x 0.5: three years
    league->SignPlayersForComputerTeams();
    const CContract* contract = SignedWith(player, team);
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->type, CContract::kJunior);
    EXPECT_EQ(contract->GetSalary(0, CContract::kMajor), c.pay);
    EXPECT_EQ(contract->GetLength(), 3);
  }
}

TEST_F(LeagueSignings, AnAgreementBelowOneBarsAnotherLeaguesPlayer) {
  league->perLeagueValues.clear();  // a short list: no agreement with anyone
  CPlayer* player = AddRightsPlayer(world, team, 8.0);
  // Rights alone are not enough here: he belongs to a club of another league, and without an
  // agreement his franchise team must stay as it is.
  player->franchiseTeamId = w.org.outsideClub->id;
  league->SignPlayersForComputerTeams();
  EXPECT_EQ(player->franchiseTeamId, w.org.outsideClub->id);
}

// Inside one rights index scope, as in the day's league pass: rights handed to the club after
// the index was built are signed.
TEST_F(LeagueSignings, RightsGivenInsideTheScopeAreSeen) {
  CPlayer* elsewhere = AddRightsPlayer(world, w.org.outsideClub, 8.0);  // rights in the outside league
  const RightsIndexScope scope;
  QVector<CPlayer*> held;
  CollectRightsCandidates(league->id, team->id, held);  // builds the index
  // Shows that the index was built while the club held no rights; a stale copy of it would miss
  // the player below.
  ASSERT_TRUE(held.isEmpty());
  elsewhere->SetRightsTeam(league->id, team->id);
  league->SignPlayersForComputerTeams();
  EXPECT_NE(SignedWith(elsewhere, team), nullptr);
}

}  // namespace

TEST_F(LeagueSignings, AnEntryLevelPlayerSignsForTheTableYearsAtHisDemand) {
  CPlayer* player = AddRightsPlayer(world, team, 8.0);
  w.org.rules->entryLevelContracts = true;
  w.org.rules->AddEntryLevelLength(99, 3);
  ASSERT_TRUE(player->IsEntryLevelEligible(team->id));
  // Read after the entry-level rules are set, so that the demand is worked out under the same
  // rules as the signing.
  const qint32 demand = DemandOf(player);
  league->SignPlayersForComputerTeams();
  const CContract* contract = SignedWith(player, team);
  ASSERT_NE(contract, nullptr);
  EXPECT_EQ(contract->type, CContract::kEntryLevel);
  EXPECT_EQ(contract->GetLength(), 3);
  // Index 2 is the third and last year, so the demand holds to the end of the contract.
  EXPECT_EQ(contract->GetSalary(2, CContract::kMajor), demand);
}
