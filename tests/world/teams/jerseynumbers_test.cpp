#include "world/teams/jerseynumbers.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

TEST(JerseyNumbers, FreeNumbersAgreeWithTheTeamsOwnTest) {
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  // Numbers of other teams, out of range or none at all take nothing; a retired team-mate's does.
  AddMenuPlayer(world, w.rival, kPositionCentre, 7, "Other", "Seven");
  AddMenuPlayer(world, w.club, kPositionCentre, 0, "No", "Number");
  AddMenuPlayer(world, w.club, kPositionCentre, 150, "Big", "Number");
  AddMenuPlayer(world, w.club, kPositionCentre, 66, "Old", "Timer")->retired = true;
  g_PlayerList.append(nullptr);

  const QList<quint16> free = GetFreeJerseyNumbers(*w.club);
  QList<quint16> expected;
  for (quint16 n = 1; n <= 99; ++n)
    if (w.club->IsJerseyNumberFree(n)) expected << n;
  EXPECT_EQ(free, expected);
  EXPECT_TRUE(free.contains(7));
  EXPECT_FALSE(free.contains(10));
  EXPECT_FALSE(free.contains(66));
  EXPECT_EQ(free.size(), 99 - 7);  // the six players on the club and the retired one

  WearEveryJerseyExcept(world, w.club, {7, 12});
  EXPECT_EQ(GetFreeJerseyNumbers(*w.club), QList<quint16>({7, 12}));
  g_PlayerList.removeAll(nullptr);
}

}  // namespace
