// The cap payroll reads each player's contract list once: his current contract is the first
// current one, and a tryout contract anywhere in the list leaves him out. Within the day's
// scopes a player the tryout marks clear is read up to his first current contract.
#include <gtest/gtest.h>

#include <optional>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

TEST(PayrollContracts, FirstCurrentContractCountsAndAnyTryoutLeavesHimOut) {
  // Asked outside the day's scopes, and within one, where the tryout marks answer who may hold
  // a tryout: one given inside the scope, after the marks were built, still leaves him out.
  for (const bool scoped : {false, true}) {
    SCOPED_TRACE(scoped ? "within a scope" : "outside a scope");
    FixtureWorld world;
    CLeagueRules* rules = world.AddRules();
    rules->salaryCap = 5000000;
    CLeague* league = world.AddLeague(QStringLiteral("Payroll League"));
    league->rulesIndex = static_cast<quint16>(rules->id);
    CTeam* team = world.AddTeam(league->id);

    CPlayer* signedPlayer = world.AddPlayer(team->id);
    world.AddContract(signedPlayer, team->id, CContract::kEnded, {4000000});
    world.AddContract(signedPlayer, team->id, CContract::kCurrent, {1000000});
    world.AddContract(signedPlayer, team->id, CContract::kCurrent, {3000000});  // a second one is not read
    world.AddContract(signedPlayer, team->id, CContract::kNext, {2000000});
    CPlayer* tryoutAfter = world.AddPlayer(team->id);
    world.AddContract(tryoutAfter, team->id, CContract::kCurrent, {700000});
    world.AddContract(tryoutAfter, team->id, CContract::kCurrent, {800000}).type = CContract::kTryout;
    CPlayer* tryoutFirst = world.AddPlayer(team->id);
    world.AddContract(tryoutFirst, team->id, CContract::kOpenOffer, {900000}).type = CContract::kTryout;
    world.AddContract(tryoutFirst, team->id, CContract::kCurrent, {600000});
    CPlayer* withoutCurrent = world.AddPlayer(team->id);
    world.AddContract(withoutCurrent, team->id, CContract::kNext, {500000});
    CPlayer* laterTryout = world.AddPlayer(team->id);
    world.AddContract(laterTryout, team->id, CContract::kCurrent, {400000});

    std::optional<OpenOfferIndexScope> scope;
    if (scoped) scope.emplace();
    EXPECT_EQ(team->GetPayroll(true, true), 1400000);
    EXPECT_EQ(team->UpdateRosterCountsAndCapPayroll(false), 1400000);
    laterTryout->AddTryoutContract(team->id);
    EXPECT_EQ(team->GetPayroll(true, true), 1000000);
    EXPECT_EQ(team->UpdateRosterCountsAndCapPayroll(false), 1000000);
  }
}
