#include "world/players/rightsindex.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

class RightsIndexTest : public ::testing::Test {
 protected:
  QVector<CPlayer*> Walk(qint32 league, qint32 team) {
    QVector<CPlayer*> out;
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player && player->GetRightsTeam(league) == team) out.append(player);
    return out;
  }
  // Every (league, team) pair of the world answers as the walk, in list order.
  void ExpectAsTheWalk(const char* step) {
    SCOPED_TRACE(step);
    for (const CLeague* league : {w.top, w.minor, w.europe}) {
      for (const CTeam* team : {w.topA, w.topB, w.farm, w.euro}) {
        QVector<CPlayer*> found;
        CollectRightsCandidates(league->id, team->id, found);
        EXPECT_EQ(found, Walk(league->id, team->id)) << league->id << " " << team->id;
      }
    }
  }

  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
};

TEST_F(RightsIndexTest, AnswersAsTheWalkAfterRightsChange) {
  CPlayer* first = world.AddPlayer();
  first->SetRightsTeam(w.top->id, w.topB->id);
  first->SetRightsTeam(w.europe->id, w.euro->id);
  CPlayer* second = world.AddPlayer();
  second->SetRightsTeam(w.top->id, w.topA->id);
  CPlayer* third = world.AddPlayer();

  const RightsIndexScope scope;
  ExpectAsTheWalk("built");

  first->SetRightsTeam(w.top->id, w.topA->id);  // before `second` in list order
  w.player->SetRightsTeam(w.top->id, kNoIndex);
  second->SetRightsTeamAt(0, w.topB->id);
  first->SetRightsEntry(1, w.minor->id);  // the europe entry becomes a minor-league one
  ExpectAsTheWalk("holders changed");

  // Two entries of one league: the first decides, also once it names no team.
  third->SetRightsTeam(w.top->id, w.farm->id);
  third->SetRightsTeam(w.europe->id, w.euro->id);
  third->SetRightsEntry(1, w.top->id);
  ExpectAsTheWalk("a repeated league");
  third->SetRightsTeamAt(0, kRightsReleased);
  ExpectAsTheWalk("the first entry released");

  CPlayer* added = world.AddPlayer();  // appended after the build, then given rights
  added->SetRightsTeam(w.top->id, w.topA->id);
  ExpectAsTheWalk("a new player");
  added->SetRightsTeam(w.top->id, w.topB->id);
  first->SetRightsTeam(w.top->id, kNoIndex);
  ExpectAsTheWalk("the new player changed");

  // A holder he left and comes back to lists him once, in list order.
  second->SetRightsTeamAt(0, w.topA->id);
  ExpectAsTheWalk("back to a holder he left");
  second->SetRightsTeamAt(0, w.topB->id);
  second->SetRightsTeamAt(0, w.topA->id);
  ExpectAsTheWalk("away and back between lookups");
}

TEST_F(RightsIndexTest, AClosedScopeDropsTheIndex) {
  {
    const RightsIndexScope scope;
    ExpectAsTheWalk("built");
  }
  w.player->rights.clear();  // unnoted writes between scopes are read by the next build
  w.player->rights.append({w.top->id, w.topB->id});
  const RightsIndexScope scope;
  ExpectAsTheWalk("rebuilt");
}

// Over a fortnight of day advances the index answers every lookup as the walk: each rights
// write of the day's jobs is noted.
TEST(RightsIndexDays, ADayAdvanceAnswersAsTheWalk) {
  FixtureWorld world;
  SeasonWorld season = world.BuildSeasonWorld(6);
  world.OpenGame();
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;
  RandSeedValue(23);
  // Unsigned prospects whose rights the computer's clubs hold.
  QVector<CPlayer*> prospects;
  int n = 0;
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    for (int k = 0; k < 3; ++k, ++n) {
      CPlayer* player = world.AddPlayer(kNoIndex, kNoIndex);
      player->position = n % 2 ? kPositionCentre : kPositionLeftDefence;
      player->ability = player->potential = 6.0 + n % 4;
      player->SetBirthDate(WorldDate().year() - 20, 1, 1);
      player->SetRightsTeam(team->league, team->id);
      prospects << player;
    }
  }
  SetRightsIndexVerification(true);
  for (int day = 0; day < 14; ++day) {
    sim.SimTodaysGames();
    sim.AdvanceWorldDate();
  }
  const int misses = RightsIndexMisses();
  SetRightsIndexVerification(false);
  EXPECT_EQ(misses, 0);
  EXPECT_TRUE(std::any_of(prospects.begin(), prospects.end(), [](const CPlayer* player) {
    return player->franchiseTeamId != kNoIndex;
  })) << "the clubs signed some of them";
}

}  // namespace
