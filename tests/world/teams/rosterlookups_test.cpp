// A team's lookup in the roster index: its bucket read in place, merged with the moved,
// appended and unknown-team players, in list order and each once.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// The players the whole list names for the team, in list order.
QVector<CPlayer*> Belonging(qint32 teamId) {
  QVector<CPlayer*> out;
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && (player->team == teamId || player->franchiseTeamId == teamId)) out.append(player);
  return out;
}

QVector<CPlayer*> StillBelonging(const QVector<CPlayer*>& found, qint32 teamId) {
  QVector<CPlayer*> out;
  for (CPlayer* player : found)
    if (player->team == teamId || player->franchiseTeamId == teamId) out.append(player);
  return out;
}

bool InListOrderOnce(const QVector<CPlayer*>& found) {
  return std::adjacent_find(found.begin(), found.end(),
                            [](const CPlayer* a, const CPlayer* b) { return a->id >= b->id; }) == found.end();
}

}  // namespace

TEST(RosterLookups, TeamLookupsAfterMovesKeepListOrderAndEachPlayerOnce) {
  FixtureWorld world;
  world.BuildGeography();
  OrganisationWorld w = world.BuildOrganisationWorld();
  const qint32 team = w.team->id;
  const qint32 rival = w.rival->id;
  CPlayer* stays = world.AddPlayer(team);
  CPlayer* loaned = world.AddPlayer(team);  // his franchise changes, his team stays: noted, still in the bucket
  CPlayer* leaves = world.AddPlayer(team);
  CPlayer* joins = world.AddPlayer(rival);
  CPlayer* stray = world.AddPlayer(rival);
  stray->team = g_TeamList.size() + 5;  // a team id outside the list: read by every lookup

  QVector<CPlayer*> found;
  const RosterIndexScope scope;
  CollectRosterCandidates(team, found);
  EXPECT_EQ(StillBelonging(found, team), Belonging(team));
  EXPECT_TRUE(found.contains(stray));
  EXPECT_TRUE(InListOrderOnce(found));

  NoteRosterMove(loaned);
  loaned->franchiseTeamId = rival;
  NoteRosterMove(leaves);
  leaves->team = leaves->franchiseTeamId = rival;
  NoteRosterMove(joins);
  joins->team = joins->franchiseTeamId = team;
  CPlayer* newcomer = world.AddPlayer(team);
  for (const qint32 asked : {team, rival}) {
    SCOPED_TRACE(asked);
    CollectRosterCandidates(asked, found);
    EXPECT_EQ(StillBelonging(found, asked), Belonging(asked));
    EXPECT_TRUE(found.contains(stray));
    EXPECT_TRUE(InListOrderOnce(found)) << "a moved player still filed under the team comes once";
  }
  CollectRosterCandidates(team, found);
  EXPECT_TRUE(found.contains(stays) && found.contains(loaned) && found.contains(joins) && found.contains(newcomer));
}

// The build files a player under his team and, when it is another, under his franchise team; an
// id outside the team list sends him to every lookup, and an empty slot of the player list is
// filed nowhere, the players after it keeping their places.
TEST(RosterLookups, TheBuildFilesPlayersUnderBothTeamsAndSkipsEmptySlots) {
  FixtureWorld world;
  world.BuildGeography();
  OrganisationWorld w = world.BuildOrganisationWorld();
  const qint32 team = w.team->id;
  const qint32 rival = w.rival->id;
  CPlayer* own = world.AddPlayer(team);
  CPlayer* gone = world.AddPlayer(team);
  CPlayer* loaned = world.AddPlayer(rival, team);  // the team's own, playing for the rival
  CPlayer* stray = world.AddPlayer(team, g_TeamList.size() + 3);
  CPlayer* last = world.AddPlayer(rival);
  g_PlayerList[gone->id] = nullptr;
  {
    const RosterIndexScope scope;
    SetRosterIndexVerification(true);
    const qint32 both[] = {team, rival};
    QVector<CPlayer*> found;
    CollectTeamPlayers(both, 2, found);
    QVector<CPlayer*> playing;
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player && (player->team == team || player->team == rival)) playing.append(player);
    EXPECT_EQ(found, playing);
    EXPECT_TRUE(found.contains(own) && found.contains(loaned) && found.contains(stray) && found.contains(last));
    for (const qint32 asked : {team, rival}) {
      SCOPED_TRACE(asked);
      CollectRosterCandidates(asked, found);
      EXPECT_EQ(StillBelonging(found, asked), Belonging(asked));
      EXPECT_TRUE(found.contains(loaned) && found.contains(stray));
      EXPECT_TRUE(InListOrderOnce(found));
    }
    EXPECT_EQ(RosterIndexMisses(), 0);
    SetRosterIndexVerification(false);
  }
  g_PlayerList[gone->id] = gone;
}

// The buckets are kept from one scope to the next: the next scope's first lookup files again the
// positions whose record or teams changed in between, unnoted (an edit outside the day), and the
// players appended since. With verification on, that index is also compared with a fresh build.
TEST(RosterLookups, AKeptIndexFilesAgainWhatChangedBetweenScopes) {
  FixtureWorld world;
  world.BuildGeography();
  OrganisationWorld w = world.BuildOrganisationWorld();
  const qint32 team = w.team->id;
  const qint32 rival = w.rival->id;
  const qint32 outside = g_TeamList.size() + 4;
  // Enough players that a handful of changes is filed again rather than built afresh.
  for (int n = 0; n < 120; ++n) world.AddPlayer(n % 2 ? team : rival);
  CPlayer* leaves = world.AddPlayer(team);
  CPlayer* joins = world.AddPlayer(rival);
  CPlayer* loaned = world.AddPlayer(team);
  CPlayer* stray = world.AddPlayer(team, outside);
  CPlayer* astray = world.AddPlayer(rival);
  world.AddPlayer();  // a free agent after him: the pools' seed keeps list order
  CPlayer* gone = world.AddPlayer(team);
  SetRosterIndexVerification(true);
  const qint32 both[] = {team, rival};
  QVector<CPlayer*> found;
  const auto expectExact = [&](const char* when) {
    SCOPED_TRACE(when);
    for (const qint32 asked : {team, rival}) {
      SCOPED_TRACE(asked);
      CollectRosterCandidates(asked, found);
      EXPECT_EQ(StillBelonging(found, asked), Belonging(asked));
      EXPECT_TRUE(InListOrderOnce(found));
    }
    CollectTeamPlayers(both, 2, found);
    QVector<CPlayer*> playing;
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player && (player->team == team || player->team == rival)) playing.append(player);
    EXPECT_EQ(found, playing);
    EXPECT_EQ(RosterIndexMisses(), 0);
  };
  {
    const RosterIndexScope scope;
    expectExact("built");
  }
  leaves->team = leaves->franchiseTeamId = rival;
  joins->team = joins->franchiseTeamId = team;
  loaned->team = rival;  // still the team's own
  stray->franchiseTeamId = team;
  astray->team = outside;
  astray->franchiseTeamId = outside + 1;
  g_PlayerList[gone->id] = nullptr;
  CPlayer* newcomer = world.AddPlayer(team);
  {
    const RosterIndexScope scope;
    expectExact("filed again");
    CollectRosterCandidates(rival, found);
    EXPECT_TRUE(found.contains(astray) && found.contains(leaves) && found.contains(loaned));
    CollectRosterCandidates(team, found);
    EXPECT_TRUE(found.contains(astray) && found.contains(joins) && found.contains(newcomer) && !found.contains(leaves));
  }
  g_PlayerList[gone->id] = gone;
  world.AddTeam(w.team->league);  // another bucket count: built afresh
  {
    const RosterIndexScope scope;
    expectExact("after a new team");
  }
  SetRosterIndexVerification(false);
}
