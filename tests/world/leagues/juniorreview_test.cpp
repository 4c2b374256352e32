#include <gtest/gtest.h>

#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/leaguemarket_world.h"
#include "world/leagues/league.h"
#include "world/leagues/movedmarks.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// A European junior league with an age limit of 20 and two clubs. `arriving` (25) joins the first
// club after the day's roster index is built, and another player past the limit is added to the
// second: the review reads the league's players as they are, with the index as without it.
class JuniorReview : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    w = BuildLeagueMarketWorld(world, 3);
    club = AddPlacementLeague(world, kEuropeanJuniorLeague);
    junior = GetLeagueByIndex(club->league);
    second = world.AddTeam(junior->id);
    second->active = true;
    GetRulesByIndex(junior->rulesIndex)->maximumAge = 20;
    junior->tradeFrequency = 0;
    arriving = AddMarketPlayer(world, w.org.outsideClub, 6.0, 25);
    arriving->potential = 6.0;
    staying = AddMarketPlayer(world, club, 6.0, 18);
  }
  static void MoveTo(CPlayer* player, CTeam* team) {
    NoteRosterMove(player);
    player->team = player->franchiseTeamId = team->id;
  }

  FixtureWorld world;
  LeagueMarketWorld w;
  CTeam* club = nullptr;
  CTeam* second = nullptr;
  CLeague* junior = nullptr;
  CPlayer* arriving = nullptr;
  CPlayer* staying = nullptr;
};

TEST_P(JuniorReview, ReadsPlayersWhoMovedAfterTheIndexWasBuilt) {
  std::unique_ptr<RosterIndexScope> scope(GetParam() ? new RosterIndexScope : nullptr);
  SetRosterIndexVerification(true);
  RosterCandidates(club->id);  // builds the index
  MoveTo(arriving, club);
  CPlayer* added = AddMarketPlayer(world, second, 6.0, 25);  // appended after the build
  added->potential = 6.0;
  junior->UpdateJuniorLeaguePlayers();
  const int misses = RosterIndexMisses();
  SetRosterIndexVerification(false);
  EXPECT_EQ(misses, 0);
  EXPECT_EQ(arriving->franchiseTeamId, kNoIndex) << "past the age limit with nowhere to go";
  EXPECT_EQ(added->franchiseTeamId, kNoIndex);
  EXPECT_FALSE(arriving->retired || added->retired);
  EXPECT_EQ(staying->team, club->id);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutIndex, JuniorReview, ::testing::Bool());

// A move's mark keeps the player out of the day's random placement until the marks are cleared;
// the slot of a player who retired since holds another record, which is read as it is.
TEST(MovedMarks, AMoveMarksUntilTheMarksAreCleared) {
  FixtureWorld world;
  LeagueMarketWorld w = BuildLeagueMarketWorld(world, 3);
  CTeam* club = AddPlacementLeague(world, kEuropeanJuniorLeague);
  CLeague* junior = GetLeagueByIndex(club->league);
  CPlayer* moved = AddMarketPlayer(world, w.org.outsideClub, 6.0, 18);
  CPlayer* retiring = AddMarketPlayer(world, w.org.outsideClub, 6.0, 18);
  junior->MovePlayerToTeam(moved, club);
  junior->MovePlayerToTeam(retiring, club);
  EXPECT_EQ(moved->secondSortValue, 999);
  const int slot = retiring->id;
  retiring->Retire();
  ClearMovedMarks();
  EXPECT_EQ(moved->secondSortValue, 0);
  ASSERT_NE(RecordAt(g_PlayerList, slot), nullptr);
  EXPECT_EQ(RecordAt(g_PlayerList, slot)->secondSortValue, 0);
}

}  // namespace
