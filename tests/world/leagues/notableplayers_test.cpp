/*
 * Puts prospects into two drafts and compares the text that GetNotablePlayersText returns in three
 * game modes.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldstate.h"

// The prospects of the world's drafts whose estimated potential is above 7.5, each once, in a
// historical world only.
TEST(NotablePlayers, HighPotentialProspectsOfAHistoricalWorld) {
  FixtureWorld world;
  const auto prospect = [&world](double potential) {
    CPlayer* player = world.AddPlayer(-1, -1);
    player->ability = 3.0;
    player->potential = potential;
    player->SetBirthDate(1996, 3, 1);
    player->aging = 10;  // young enough that his potential still counts
    return player;
  };
  CPlayer* star = prospect(9.0);
  CPlayer* plain = prospect(6.0);
  CPlayer* second = prospect(8.5);
  CDraft* entry = world.AddDraft();
  CDraft* other = world.AddDraft();
  // The null entry must be skipped, and star, who is in both drafts, must be listed only once.
  entry->prospects = {plain, star, nullptr};
  other->prospects = {star, second};
  // These guard the premise of the test: if an estimate moved across 7.5, the expected text would
  // be wrong whatever the listing does.
  ASSERT_GT(star->GetEstimatedPotential(nullptr), 7.5);
  ASSERT_LE(plain->GetEstimatedPotential(nullptr), 7.5);

  for (quint16 mode : {kModernWorld, kFictionalWorld}) {
    world.Sim().GameMode = mode;
    EXPECT_EQ(GetNotablePlayersText(), QString()) << mode;
  }
  world.Sim().GameMode = kHistoricalWorld;
  EXPECT_EQ(GetNotablePlayersText(), star->GetHtmlLink(true, false, false) + QStringLiteral("<br>") +
                                         second->GetHtmlLink(true, false, false) + QStringLiteral("<br>"));
}
