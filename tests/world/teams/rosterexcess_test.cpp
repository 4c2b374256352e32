// The release requirement of the cut-down day and the computer's cut.
#include "world/teams/rosterexcess.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/humanchecks_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

// The club of 20 players under the rules of each case: the counts, what the title asks for, and
// whether the limits are met.
TEST(RosterExcess, CountsForeignersAndContractsAgainstTheClubsOwnRules) {
  // Each row arranges a new club of 20 and gives the excess expected for foreigners, for contracts
  // and for the players to release.
  struct Case {
    const char* name;
    std::function<void(FixtureWorld&, HumanChecksWorld&)> arrange;
    int foreigners;
    int contracts;
    int players;
  };
  const auto foreign = [](FixtureWorld& world, HumanChecksWorld& w) { MakeClubPlayersForeign(world, w); };
  const Case cases[] = {
      {"limits off",
       [&](FixtureWorld& world, HumanChecksWorld& w) {
         foreign(world, w);
         // 99 switches the foreigner limit off and 0 the contract limit, so 20 foreigners under
         // contract exceed nothing.
         w.rules->maxForeignPlayers = 99;
         w.rules->contractMaximum = 0;
       },
       0, 0, 0},
      {"a limit met exactly",
       [&](FixtureWorld& world, HumanChecksWorld& w) {
         foreign(world, w);
         w.rules->maxForeignPlayers = 20;
         w.rules->contractMaximum = 20;
       },
       0, 0, 0},
      {"two foreigners too many",
       [&](FixtureWorld& world, HumanChecksWorld& w) {
         foreign(world, w);
         w.rules->maxForeignPlayers = 18;
       },
       2, 0, 2},
      {"the home-nation limit",
       [&](FixtureWorld& world, HumanChecksWorld& w) {
         foreign(world, w);
         // The lower limit for the club's nation decides: 20 - 16 = 4 too many.
         w.rules->maxForeignPlayersHomeNation = 16;
       },
       4, 0, 4},
      {"contracts: tryouts left out, agreed offers counted",
       [](FixtureWorld& world, HumanChecksWorld& w) {
         // 20 players, 32 reserves and one agreed offer make 53, three above 50. Counting the two
         // tryouts would give five.
         AddClubReserves(world, w, 32);
         AddClubTryout(world, w);
         AddClubTryout(world, w);
         AddAgreedOfferPlayer(world, w);
         w.rules->contractMaximum = 50;
       },
       0, 3, 3},
      {"both, more contracts",
       [&](FixtureWorld& world, HumanChecksWorld& w) {
         foreign(world, w);
         // 20 - 18 = 2 foreigners and 20 - 15 = 5 contracts. The players to release are the larger
         // number, not the sum of 7, since releasing a foreigner also ends a contract.
         w.rules->maxForeignPlayers = 18;
         w.rules->contractMaximum = 15;
       },
       2, 5, 5},
      {"both, more foreigners",
       [&](FixtureWorld& world, HumanChecksWorld& w) {
         foreign(world, w);
         w.rules->maxForeignPlayers = 16;
         w.rules->contractMaximum = 19;
       },
       4, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    HumanChecksWorld w = BuildHumanChecksWorld(world);
    c.arrange(world, w);
    const RosterExcess excess = CountRosterExcess(*w.club);
    EXPECT_EQ(excess.foreigners, c.foreigners);
    EXPECT_EQ(excess.contracts, c.contracts);
    EXPECT_EQ(excess.Players(), c.players);
    EXPECT_EQ(excess.IsMet(), c.players == 0);
  }
}

TEST(RosterExcess, NothingToCountWithoutRules) {
  FixtureWorld world;
  HumanChecksWorld w = BuildHumanChecksWorld(world);
  // With its rules found, the club of 20 would be 15 contracts over; the index set next leads to
  // no rules, so nothing is exceeded.
  w.rules->contractMaximum = 5;
  w.league->rulesIndex = 999;
  EXPECT_TRUE(CountRosterExcess(*w.club).IsMet());
}

// The computer releases the contracts above the maximum, lowest potential first.
TEST(RosterExcess, TheComputersCutMeetsTheContractMaximum) {
  FixtureWorld world;
  HumanChecksWorld w = BuildHumanChecksWorld(world);
  // The club's players get a high potential before the reserves join, so the three reserves at 0.5
  // are the lowest and must go first.
  for (CPlayer* p : g_PlayerList)
    if (p->franchiseTeamId == w.club->id) p->potential = 5.0;
  const QList<CPlayer*> reserves = AddClubReserves(world, w, 3);
  for (CPlayer* p : reserves) p->potential = 0.5;
  w.rules->contractMaximum = 21;
  // 20 + 3 - 21 = 2. If the setup exceeded nothing, the cut would have no work and the rest would
  // prove nothing.
  ASSERT_EQ(CountRosterExcess(*w.club).contracts, 2);
  KiCutRosterToLimits(*w.club);
  EXPECT_TRUE(CountRosterExcess(*w.club).IsMet());
  int released = 0;
  for (const CPlayer* p : reserves)
    if (p->franchiseTeamId != w.club->id) ++released;
  // Two of the three equal reserves go and the third stays: the cut stops at the maximum.
  EXPECT_EQ(released, 2);
}
