// The protected-list count and the foreigner limit of the active roster.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/groupedleague_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

// Counted: the franchise players and the players whose rights in the league the team holds,
// each once; not the retired nor another team's. The count and the room test agree.
TEST(ProtectedListCount, CountsAsTheRoomTest) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  EXPECT_EQ(team.GetProtectedListCount(), 0);
  for (int i = 0; i < 3; ++i) world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 25);
  world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 25)->retired = true;
  CPlayer* both = world.AddOrganisationPlayer(&team, kPositionCentre, 6.0, 25);
  both->SetRightsTeam(w.org.league->id, team.id);
  const auto rightsHeldBy = [&](int holder) {
    CPlayer* player = world.AddPlayer(-1, -1);
    player->SetRightsTeam(w.org.league->id, holder);
    return player;
  };
  rightsHeldBy(team.id);
  rightsHeldBy(w.org.rival->id);
  world.AddOrganisationPlayer(w.org.rival, kPositionCentre, 6.0, 25);

  ASSERT_EQ(team.GetProtectedListCount(), 5);
  for (quint16 limit : {4, 5, 6}) {
    w.org.rules->playerProtectedList = limit;
    EXPECT_EQ(team.GetProtectedListCount() > limit, !team.HasProtectedListRoom(0)) << limit;
  }
}

// Two Swedes and two Canadians on the Canadian team's active roster; an injured and a retired
// Swede do not count. Kept up to and at the limit, not above it; 99 and more set none.
TEST(ForeignerLimitKept, CountAtMostTheLimit) {
  FixtureWorld world;
  WaiverWorld w = world.BuildWaiverWorld();
  CTeam& team = *w.org.team;
  const quint16 canada = static_cast<quint16>(w.geography.nations.canada->index);
  const quint16 sweden = static_cast<quint16>(w.geography.nations.sweden->index);
  const auto add = [&](quint16 nation) { return AddOrganisationPlayerOfNation(world, &team, nation); };
  add(canada);
  add(canada);
  add(sweden);
  add(sweden);
  add(sweden)->rosterStatus = kRosterInjuryReserve;
  add(sweden)->retired = true;

  struct Case {
    quint16 limit;
    bool kept;
  };
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}, Case{98, true}, Case{99, true},
                        Case{120, true}}) {
    w.org.rules->maxForeignPlayers = c.limit;
    EXPECT_EQ(team.IsForeignerLimitKept(), c.kept) << "limit " << c.limit;
  }
  // The limit for the team's nation applies where it is lower.
  w.org.rules->maxForeignPlayers = 99;
  w.org.rules->maxForeignPlayersHomeNation = 1;
  EXPECT_FALSE(team.IsForeignerLimitKept());

  w.org.league->rulesIndex = 999;
  EXPECT_TRUE(team.IsForeignerLimitKept()) << "no rules";
}
