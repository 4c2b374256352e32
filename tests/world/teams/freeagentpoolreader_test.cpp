#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/centre_pool_world.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

QVector<CPlayer*> ReadAll(FreeAgentPoolReader& reader) {
  QVector<CPlayer*> read;
  // Bounded by the list: a reader never gives more than every player once plus the newcomers.
  for (int n = 0; n <= 2 * g_PlayerList.size(); ++n) {
    CPlayer* player = reader.Next();
    if (!player) break;
    read.append(player);
  }
  return read;
}

}  // namespace

// The reader gives the players of CollectFreeAgentsByAbility in its order: the day's pool (a
// signed member too, whom the callers test again), with a released player and a newcomer merged
// in by their estimates.
TEST(FreeAgentPoolReader, ReadsTheLookupsListInItsOrder) {
  CentrePoolWorld r;
  r.AddCentre(r.w.team->id, 6.5);
  CPlayer* released = r.AddCentre(r.w.rival->id, 5.5);
  r.AddCentre(-1, 3.0);
  r.AddCentre(-1, 5.0);
  r.AddCentre(r.w.outsideClub->id, 5.0);  // equal estimates: last names, then list order
  CPlayer* signee = r.AddCentre(-1, 7.0);
  FreeAgentPoolReader outside;
  EXPECT_FALSE(outside.Open());
  EXPECT_EQ(outside.Next(), nullptr);
  SetRosterIndexVerification(true);
  {
    const RosterIndexScope day;
    QVector<CPlayer*> listed;
    ASSERT_TRUE(CollectFreeAgentsByAbility(listed));
    FreeAgentPoolReader first;
    ASSERT_TRUE(first.Open());
    EXPECT_EQ(ReadAll(first), listed);

    NoteRosterMove(released);
    released->team = released->franchiseTeamId = kNoIndex;
    NoteRosterMove(signee);
    signee->team = signee->franchiseTeamId = r.w.team->id;
    CPlayer* newcomer = r.AddCentre(-1, 4.0);
    ASSERT_TRUE(CollectFreeAgentsByAbility(listed));
    ASSERT_TRUE(listed.contains(released) && listed.contains(newcomer) && listed.contains(signee));
    FreeAgentPoolReader second;
    ASSERT_TRUE(second.Open());
    EXPECT_EQ(ReadAll(second), listed);
    EXPECT_EQ(second.Next(), nullptr) << "it stays at the end";
  }
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
}

// What is read after Open() is the order taken then, even when a lookup in between sorts the pool
// again (a signing's own roster check runs one while a promotion reads on).
TEST(FreeAgentPoolReader, KeepsTheOrderItOpenedWith) {
  CentrePoolWorld r;
  CPlayer* high = r.AddCentre(-1, 7.0);
  CPlayer* mid = r.AddCentre(-1, 5.0);
  CPlayer* low = r.AddCentre(-1, 3.0);
  SetRosterIndexVerification(true);
  {
    const RosterIndexScope day;
    FreeAgentPoolReader reader;
    ASSERT_TRUE(reader.Open());
    EXPECT_EQ(reader.Next(), high);
    low->ability = 9.0;
    QVector<CPlayer*> sortedAgain;
    ASSERT_TRUE(CollectFreeAgentsByAbility(sortedAgain));
    EXPECT_EQ(sortedAgain, (QVector<CPlayer*>{low, high, mid}));
    EXPECT_EQ(reader.Next(), mid);
    EXPECT_EQ(reader.Next(), low);
    EXPECT_EQ(reader.Next(), nullptr);
  }
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
}
