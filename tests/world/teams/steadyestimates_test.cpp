#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "support/centre_pool_world.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// The free-agent pool as a walk of the list sorts it.
QVector<CPlayer*> WalkedPool() {
  QVector<CPlayer*> pool;
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || player->retired || player->removed) continue;
    const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
    const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
    if (!(league && league->isPlayable)) pool.append(player);
  }
  std::stable_sort(pool.begin(), pool.end(), SortPlayersByAbilityDesc);
  return pool;
}

}  // namespace

// Inside a steady scope the pool's order is checked in full at its first lookup there, then
// against the moved players' estimates only; signings, releases and new players show as at every
// lookup. An estimate changed against the promise is counted by the verification, and every
// estimate is checked again once the scope has closed.
TEST(SteadyEstimates, ThePoolOrderIsCheckedOncePerScope) {
  CentrePoolWorld s;
  CPlayer* low = s.AddCentre(-1, 3.0);
  CPlayer* mid = s.AddCentre(-1, 5.0);
  CPlayer* high = s.AddCentre(s.w.outsideClub->id, 7.0);
  CPlayer* signee = s.AddCentre(-1, 6.0);
  CPlayer* rival = s.AddCentre(s.w.rival->id, 4.0);
  QVector<CPlayer*> found;
  SetRosterIndexVerification(true);
  {
    const RosterIndexScope day;
    {
      const SteadyEstimatesScope steady;
      ASSERT_TRUE(CollectFreeAgentsByAbility(found));
      EXPECT_EQ(found, WalkedPool());

      // A signing, a release and a new player between lookups.
      NoteRosterMove(signee);
      signee->team = signee->franchiseTeamId = s.w.team->id;
      NoteRosterMove(rival);
      rival->team = rival->franchiseTeamId = kNoIndex;
      CPlayer* newcomer = s.AddCentre(-1, 8.0);
      CollectFreeAgentsByAbility(found);
      found.removeAll(signee);  // callers test a candidate's fields when they use him
      EXPECT_EQ(found, WalkedPool());
      EXPECT_EQ(found.first(), newcomer);
      EXPECT_EQ(RosterIndexMisses(), 0);

      // A noted player's estimate may change (a new record in a freed slot).
      NoteRosterMove(mid);
      mid->ability = 8.5;
      CollectFreeAgentsByAbility(found);
      found.removeAll(signee);
      EXPECT_EQ(found, WalkedPool());
      EXPECT_EQ(found.first(), mid);
      EXPECT_EQ(RosterIndexMisses(), 0);

      low->ability = 9.0;  // against the scope's promise: only the verification sees it
      CollectFreeAgentsByAbility(found);
      EXPECT_EQ(RosterIndexMisses(), 1);
    }
    SetRosterIndexVerification(false);
    high->ability = 9.5;  // after the scope every estimate is checked again
    CollectFreeAgentsByAbility(found);
    found.removeAll(signee);
    EXPECT_EQ(found, WalkedPool());
    EXPECT_EQ(found.first(), high);
    EXPECT_LT(found.indexOf(low), found.indexOf(mid));
  }
}
