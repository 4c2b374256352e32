#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

struct PoolBuildWorld {
  FixtureWorld world;
  Geography geography = world.BuildGeography();
  OrganisationWorld w = world.BuildOrganisationWorld();
  CLeague* junior = nullptr;
  CTeam* club = nullptr;  // of a major junior league (not played) whose players are at most 20

  PoolBuildWorld() {
    junior = world.AddLeague(QStringLiteral("Junior League"));
    junior->juniorType = kMajorJuniorLeague;
    CLeagueRules* rules = world.AddRules();
    rules->maximumAge = 20;
    junior->rulesIndex = static_cast<quint16>(rules->id);
    club = world.AddTeam(junior->id);
  }
  CPlayer* Add(int team, int franchiseTeam, const char* lastName, double ability = 5.0) {
    CPlayer* player = world.AddPlayer(team, franchiseTeam);
    player->position = kPositionCentre;
    player->ability = ability;
    player->lastName = AddLastName(QString::fromUtf8(lastName));
    player->lastNameId = player->lastName->index;
    return player;
  }
  CPlayer* Add(int team, const char* lastName, double ability = 5.0) { return Add(team, team, lastName, ability); }
};

// The free-agent pool as a walk of the list finds it, in the order of SortPlayersByAbilityDesc.
QVector<CPlayer*> WalkedFreeAgentsByAbility() {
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

// The pools are first asked for after the index was built and players moved, retired and joined:
// they hold what a walk of the list picks then, whatever the build saw.
TEST(PoolBuilds, PoolsFirstAskedForAfterChangesHoldWhatTheWalkPicks) {
  PoolBuildWorld p;
  CTeam* gone = p.world.AddTeam(p.w.league->id);
  CPlayer* released = p.Add(p.w.team->id, "Aho");
  CPlayer* retiring = p.Add(-1, "Berg");
  CPlayer* teamOnly = p.Add(p.w.team->id, kNoIndex, "Carr");
  CPlayer* signing = p.Add(p.w.outsideClub->id, "Dahl");
  CPlayer* juniorRetiring = p.Add(p.club->id, "Eng");
  CPlayer* removed = p.Add(-1, "Falk");
  removed->removed = true;
  CPlayer* emptySlot = p.Add(gone->id, "Gray");
  CPlayer* unknownId = p.Add(kNoIndex, 9999, "Hall");
  CPlayer* toJuniors = p.Add(p.w.rival->id, "Ivar");
  g_TeamList[gone->id] = nullptr;  // the slot of a deleted team

  QVector<CPlayer*> found;
  SetRosterIndexVerification(true);
  {
    const RosterIndexScope scope;
    CollectRosterCandidates(p.w.team->id, found);  // the index is built, the pools are not
    ASSERT_TRUE(found.contains(released) && found.contains(teamOnly));

    NoteRosterMove(released);
    released->team = released->franchiseTeamId = kNoIndex;
    retiring->retired = true;
    NoteRosterMove(signing);
    signing->team = signing->franchiseTeamId = p.w.rival->id;
    juniorRetiring->retired = true;
    NoteRosterMove(toJuniors);
    toJuniors->team = toJuniors->franchiseTeamId = p.club->id;
    CPlayer* newcomer = p.Add(-1, "Juhl");

    CollectOrganisationCandidates(nullptr, 0, true, found);
    EXPECT_EQ(found, (QVector<CPlayer*>{released, teamOnly, emptySlot, unknownId, toJuniors, newcomer}));
    CollectUnattachedCandidates(found);
    EXPECT_EQ(found, (QVector<CPlayer*>{released, newcomer}));
    CollectJuniorSourceCandidates(20, found);
    EXPECT_EQ(found, (QVector<CPlayer*>{juniorRetiring, toJuniors})) << "the junior pool keeps retired players";

    // Signed again once the pools stand: a pool keeps whom it held when built, as the walk then.
    NoteRosterMove(released);
    released->team = released->franchiseTeamId = p.w.rival->id;
    CollectOrganisationCandidates(nullptr, 0, true, found);
    EXPECT_TRUE(found.contains(released));
  }
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
  g_TeamList[gone->id] = gone;
}

// A league no longer played while the index is open: the build saw its clubs' players as held,
// the pools read them as free agents.
TEST(PoolBuilds, ALeagueEditBeforeThePoolsAreAskedForIsRead) {
  PoolBuildWorld p;
  CPlayer* held = p.Add(p.w.team->id, "Aho");
  CPlayer* free = p.Add(-1, "Berg");
  QVector<CPlayer*> found;
  SetRosterIndexVerification(true);
  {
    const RosterIndexScope scope;
    CollectRosterCandidates(p.w.team->id, found);
    p.w.league->isPlayable = false;
    InvalidateRosterPools();
    CollectOrganisationCandidates(nullptr, 0, true, found);
    EXPECT_EQ(found, (QVector<CPlayer*>{held, free}));
  }
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
  p.w.league->isPlayable = true;
}

// The pool's ability order of one day is the next day's starting point: whatever changed in
// between (estimates, names that break ties, newcomers, retirements), each day's order is the
// order of the whole pool sorted afresh.
TEST(PoolBuilds, TheAbilityOrderIsTheFreshSortFromDayToDay) {
  PoolBuildWorld p;
  CPlayer* high = p.Add(-1, "Aho", 7.0);
  CPlayer* tieA = p.Add(-1, "Berg", 5.0);
  CPlayer* tieB = p.Add(p.w.outsideClub->id, "Carr", 5.0);
  CPlayer* low = p.Add(-1, "Dahl", 3.0);
  CPlayer* retiring = p.Add(-1, "Eng", 4.0);
  p.Add(p.w.team->id, "Falk", 6.0);  // not a free agent
  QVector<CPlayer*> found;
  SetRosterIndexVerification(true);
  const auto day = [&found] {
    const RosterIndexScope scope;
    EXPECT_TRUE(CollectFreeAgentsByAbility(found));
  };
  day();
  EXPECT_EQ(found, (QVector<CPlayer*>{high, tieA, tieB, retiring, low}));

  // A new estimate, a newcomer and a retirement: the unchanged players keep their order.
  low->ability = 6.0;
  retiring->retired = true;
  CPlayer* newcomer = p.Add(-1, "Gray", 5.0);
  day();
  EXPECT_EQ(found, WalkedFreeAgentsByAbility());
  EXPECT_EQ(found, (QVector<CPlayer*>{high, low, tieA, tieB, newcomer}));

  // The tied players' names swap: the order kept from the day before no longer holds.
  std::swap(tieA->lastName, tieB->lastName);
  std::swap(tieA->lastNameId, tieB->lastNameId);
  day();
  EXPECT_EQ(found, WalkedFreeAgentsByAbility());
  EXPECT_EQ(found, (QVector<CPlayer*>{high, low, tieB, tieA, newcomer}));
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
}
