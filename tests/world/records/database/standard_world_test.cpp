/*
 * Builds the standard fixture world twice from seed 7 and checks that both runs give the same
 * player names in the same order. FixtureWorld lives inside the loop body, so the exact list sizes
 * also fail in the second run if players or teams of the first are still counted.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

// The standard fixture world is deterministic for a seed and complete enough to save.
TEST(StandardWorld, IsDeterministicAndComplete) {
  QStringList first;
  for (int run = 0; run < 2; ++run) {
    FixtureWorld world;
    world.BuildStandardWorld(7);
    EXPECT_EQ(g_TeamList.size(), 4);
    EXPECT_EQ(g_PlayerList.size(), 8 + 4 * 24);
    EXPECT_EQ(g_RetiredPlayerList.size(), 2);
    EXPECT_EQ(g_RulesList.size(), 2);
    EXPECT_EQ(g_HumanManagerList.size(), 1);
    EXPECT_GE(g_Database->news.size(), 3);
    EXPECT_FALSE(g_Database->inbox.isEmpty());
    QStringList names;
    for (const CPlayer* p : qAsConst(g_PlayerList)) names << p->GetFullName();
    EXPECT_FALSE(names.last().trimmed().isEmpty());
    if (run == 0)
      first = names;
    else
      EXPECT_EQ(names, first);
  }
}
