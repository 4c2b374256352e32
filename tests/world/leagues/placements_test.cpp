/*
 * Checks how players change clubs, become free agents or retire through single moves, weighted
 * draws from development leagues, roster and rights limits and the cap on a franchise. Placements
 * builds a market world with the club owner and one player; JuniorLeaguePlayers adds a junior club
 * on top. ScopedRandScript feeds fixed random numbers, so a test can choose the outcome of a draw.
 * Results are read from the player's team, franchiseTeamId, retired flag and rights.
 */
#include <gtest/gtest.h>

#include "fixtures/callups_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "fixtures/leaguesignings_world.h"
#include "support/random_control.h"
#include "world/leagues/heldrightsbatch.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

class Placements : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildLeagueMarketWorld(world, 3);
    owner = w.org.team;
    player = AddMarketPlayer(world, owner, 5.0, 20);
  }
  CLeague* LeagueOf(const CTeam* team) { return GetLeagueByIndex(team->league); }

  FixtureWorld world;
  LeagueMarketWorld w;
  CTeam* owner = nullptr;
  CPlayer* player = nullptr;
};

TEST_F(Placements, AMoveIntoAJuniorLeaguePaysByItsKind) {
  for (auto [kind, pay] : {std::pair<qint32, qint32>{kMajorJuniorLeague, 3000}, {kCollegeLeague, 1000}}) {
    CTeam* junior = AddPlacementLeague(world, kind);
    CPlayer* moved = AddMarketPlayer(world, owner, 5.0, 18);
    LeagueOf(junior)->MovePlayerToTeam(moved, junior);
    EXPECT_EQ(moved->team, junior->id);
    EXPECT_EQ(moved->franchiseTeamId, junior->id);
    // The move must also take him off the old club's lists, not only change his own fields.
    EXPECT_FALSE(owner->franchiseRoster.contains(moved));
    EXPECT_FALSE(owner->forwards.contains(moved));
    const CContract* contract = moved->GetContract(false, false);
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->type, CContract::kJunior);
    EXPECT_EQ(contract->GetTeamId(), junior->id);
    EXPECT_EQ(contract->GetSalary(0, CContract::kMajor), pay);
    EXPECT_EQ(moved->transactionHistory.last()->text, QStringLiteral("Move"));
    EXPECT_EQ(moved->stayHomeValue, 120);
  }
}

// The list holds pairs of league index and weight, and the draw r runs from 0 to 9. With the
// weight 6, an r below 6 picks the league and 6 to 9 lets the player go.
TEST_F(Placements, ASmallListLeavesAReleaseShare) {
  CTeam* target = AddPlacementLeague(world, kProfessionalLeague);
  const QList<qint32> list = {target->league, 6};
  {
    ScopedRandScript script({0.65});  // r = 6: past the weights, into the release share
    player->potential = 5.5;
    EXPECT_TRUE(LeagueOf(owner)->PlaceInDevelopmentLeague(list, player, false));
    EXPECT_EQ(player->franchiseTeamId, -1);
    EXPECT_FALSE(player->retired);
  }
  CPlayer* weak = AddMarketPlayer(world, owner, 5.0, 20);
  // Potential decides what becomes of a player who is let go: at 5.5 he becomes a free agent, at
  // 5.4 he retires. The call returns true in both cases, as he has left the club.
  weak->potential = 5.4;
  {
    ScopedRandScript script({0.65});
    EXPECT_TRUE(LeagueOf(owner)->PlaceInDevelopmentLeague(list, weak, false));
    EXPECT_TRUE(weak->retired);
  }
  CPlayer* placed = AddMarketPlayer(world, owner, 5.0, 20);
  {
    ScopedRandScript script({0.5, 0.0});  // r = 5: the league; then its one team
    EXPECT_TRUE(LeagueOf(owner)->PlaceInDevelopmentLeague(list, placed, false));
    EXPECT_EQ(placed->team, target->id);
  }
}

TEST_F(Placements, TenRejectedLeaguesLeaveHimWhereHeIs) {
  QList<qint32> list;
  for (int i = 0; i < 10; ++i) {
    CTeam* team = AddPlacementLeague(world, kProfessionalLeague);
    GetRulesByIndex(LeagueOf(team)->rulesIndex)->maximumAge = 18;  // he is 20
    list << team->league << 10;                                    // no release share, even with one league left
  }
  // When every league refuses him for his age he stays, even with true as the last argument.
  EXPECT_FALSE(LeagueOf(owner)->PlaceInDevelopmentLeague(list, player, true));
  EXPECT_EQ(player->team, owner->id);
  EXPECT_EQ(list.at(1), 10);  // the team's own list keeps its weights

  // A weight of 0 leaves nothing to draw. The last argument then decides: false keeps the player,
  // true releases him.
  const QList<qint32> empty = {list.at(0), 0};
  EXPECT_FALSE(LeagueOf(owner)->PlaceInDevelopmentLeague(empty, player, false));
  EXPECT_EQ(player->franchiseTeamId, owner->id);
  EXPECT_TRUE(LeagueOf(owner)->PlaceInDevelopmentLeague(empty, player, true));
  EXPECT_EQ(player->franchiseTeamId, -1);
}

TEST_F(Placements, TheWeakestAboveTheActiveRosterArePlaced) {
  CTeam* target = AddPlacementLeague(world, kProfessionalLeague);
  GetRulesByIndex(LeagueOf(owner)->rulesIndex)->activeRoster = 2;
  owner->developmentLeagues[1] = {target->league, 10};
  // Three players against an active roster of 2 are one too many, and the lowest overallRating
  // goes: 300 before 500 and 700.
  player->overallRating = 300;
  CPlayer* better = AddMarketPlayer(world, owner, 6.0, 20);
  better->overallRating = 500;
  CPlayer* best = AddMarketPlayer(world, owner, 7.0, 20);
  best->overallRating = 700;
  ScopedRandScript script({0.0, 0.0});
  LeagueOf(owner)->EnforceRosterLimits();
  EXPECT_EQ(player->team, target->id);
  EXPECT_EQ(better->team, owner->id);
  EXPECT_EQ(best->team, owner->id);
}

TEST_F(Placements, AnActiveRosterOfZeroIsNoLimit) {
  CTeam* target = AddPlacementLeague(world, kProfessionalLeague);
  GetRulesByIndex(LeagueOf(owner)->rulesIndex)->activeRoster = 0;
  // The development league makes a move possible; if 0 were read as a limit, the club's player
  // would be one too many and be sent there.
  owner->developmentLeagues[1] = {target->league, 10};
  ScopedRandScript script({0.0, 0.0});
  LeagueOf(owner)->EnforceRosterLimits();
  EXPECT_EQ(player->team, owner->id);
}

TEST_F(Placements, HeldRightsAboveTheLimitAreTrimmedWhenTheBatchCloses) {
  GetRulesByIndex(LeagueOf(owner)->rulesIndex)->playerProtectedList = 2;  // `player` and the prospect
  CPlayer* prospect = AddRightsPlayer(world, owner, 5.0);
  CTeam* junior = AddPlacementLeague(world, kMajorJuniorLeague);
  CPlayer* arriving = AddMarketPlayer(world, junior, 6.0, 20);
  {
    // The batch must be a named object, because it lives to the closing brace and its end does the
    // trimming. The arrival makes three players for two places, yet inside the block the prospect
    // is still held.
    const HeldRightsBatch batch;
    LeagueOf(owner)->MovePlayerToTeam(arriving, owner);
    EXPECT_EQ(prospect->GetRightsTeam(owner->league), owner->id);
  }
  EXPECT_EQ(prospect->GetRightsTeam(owner->league), -2);  // he plays neither for nor under the club
  EXPECT_EQ(arriving->franchiseTeamId, owner->id);
}

TEST_F(Placements, AnOtherLeaguesFranchiseIsCappedAt600) {
  CLeague* other = LeagueOf(w.org.outsideClub);
  other->isOtherLeague = true;
  CTeam* club = w.org.outsideClub;
  QList<CPlayer*> system;
  for (int i = 0; i < 600; ++i) {
    CPlayer* p = world.AddPlayer(club->id, club->id);
    // The values run from 5.0 to 5.599, all above the 1.0 of the later player. Exactly 600 players
    // are allowed; the 601st makes the cap retire the weakest.
    p->ability = p->potential = 5.0 + i / 1000.0;
    system.append(p);
  }
  CapFranchisePlayerCounts();
  for (const CPlayer* p : system) ASSERT_FALSE(p->retired);
  CPlayer* weakest = world.AddPlayer(club->id, club->id);
  weakest->ability = weakest->potential = 1.0;
  CapFranchisePlayerCounts();
  EXPECT_TRUE(weakest->retired);
  for (const CPlayer* p : system) ASSERT_FALSE(p->retired);
}

}  // namespace

namespace {

// A European junior club with one player of its own, 25 against the league's age limit of 20.
class JuniorLeaguePlayers : public Placements {
 protected:
  void SetUp() override {
    // GoogleTest calls only the override, so the base version must be called here, and first: it
    // builds the world that the lines below add to.
    Placements::SetUp();
    club = AddPlacementLeague(world, kEuropeanJuniorLeague);
    junior = LeagueOf(club);
    GetRulesByIndex(junior->rulesIndex)->maximumAge = 20;
    junior->tradeFrequency = 0;
    prospect = AddMarketPlayer(world, club, 6.0, 25);
    prospect->potential = 6.0;
    prospect->overallRating = 500;
  }
  CTeam* club = nullptr;
  CLeague* junior = nullptr;
  CPlayer* prospect = nullptr;
};

TEST_F(JuniorLeaguePlayers, APlayerPastTheAgeLimitWithNowhereToGoIsReleased) {
  junior->UpdateJuniorLeaguePlayers();
  EXPECT_EQ(prospect->franchiseTeamId, -1);
  EXPECT_FALSE(prospect->retired);
}

TEST_F(JuniorLeaguePlayers, AGoodPlayerGoesUpToAParentOutsidePlay) {
  CTeam* parent = AddPlacementLeague(world, kProfessionalLeague);
  // The parent gives the same overage player a place to go, so he changes both team and franchise
  // instead of being released.
  club->parentTeams[0] = parent->id;
  prospect->ability = prospect->potential = 7.5;
  junior->UpdateJuniorLeaguePlayers();
  EXPECT_EQ(prospect->team, parent->id);
  EXPECT_EQ(prospect->franchiseTeamId, parent->id);
}

}  // namespace
