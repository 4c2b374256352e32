/*
 * Checks the state that screens keep in globals: the player filter, the date shown by the schedule
 * and the simulation screen mode. Some of it changes through direct calls, some through world
 * events, which arrive only after SubscribeScreenStateToWorld. The globals outlive a test, so the
 * tests leave them at their defaults when they end.
 */
#include "ui/shell/screenstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "fixtures/fixture_world.h"
#include "sim/calendar/progress.h"
#include "sim/sim.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

namespace {
// A filter with every criterion away from its default.
CPlayerFilter NarrowFilter() {
  CPlayerFilter f;
  f.minAge = 20;
  f.maxAge = 30;
  for (bool& position : f.positions) position = false;
  f.minAbility = f.minPotential = 2.0;
  f.maxAbility = f.maxPotential = 4.0;
  f.signableOnly = true;
  f.restrictedFreeAgents = f.unrestrictedFreeAgents = false;
  // Must be a valid index into the nation list in the setter test, or SetPlayerFilter would store
  // -1 and return false in the rows that expect true.
  f.nationality = 3;
  return f;
}

// Shared by the direct reset and the reset on closing a game, so both are held to the same
// defaults. A nationality of -1 selects no nation.
void ExpectDefaultFilter(const CPlayerFilter& f) {
  EXPECT_EQ(f.minAge, 13);
  EXPECT_EQ(f.maxAge, 99);
  for (bool position : f.positions) EXPECT_TRUE(position);
  EXPECT_EQ(f.minAbility, 0.0);
  EXPECT_EQ(f.maxAbility, 99.0);
  EXPECT_EQ(f.minPotential, 0.0);
  EXPECT_EQ(f.maxPotential, 99.0);
  EXPECT_FALSE(f.signableOnly);
  EXPECT_TRUE(f.restrictedFreeAgents);  // both free-agent kinds are included again
  EXPECT_TRUE(f.unrestrictedFreeAgents);
  EXPECT_EQ(f.nationality, -1);
}
}  // namespace

TEST(ScreenState, PlayerFilterResetsToItsDefaults) {
  g_PlayerFilter = NarrowFilter();
  ResetPlayerFilter();
  ExpectDefaultFilter(g_PlayerFilter);
}

// Values outside their ranges are narrowed into them; a minimum above its maximum is kept.
TEST(ScreenState, ThePlayerFilterSetterNarrowsEachValue) {
  FixtureWorld world;
  // The setter checks the nationality against g_NationList, so the list has to be filled first.
  world.BuildStandardWorld();
  const int nations = g_NationList.size();
  ASSERT_GT(nations, 1);
  const struct {
    const char* what;
    std::function<void(CPlayerFilter&)> change;
    std::function<bool(const CPlayerFilter&)> stored;
    // The expected return value: true only if every value was stored unchanged. Ages 2 and 150
    // become 13 and 99 and give false, while 40 and 20 are each in range and give true although
    // they are the wrong way round. Not-a-number compares false with any bound, so it needs a row
    // of its own; it ends as the maximum, 99.
    bool asGiven;
  } cases[] = {
      {"ages in range, min above max", [](CPlayerFilter& f) { f.minAge = 40, f.maxAge = 20; },
       [](const CPlayerFilter& f) { return f.minAge == 40 && f.maxAge == 20; }, true},
      {"ages outside", [](CPlayerFilter& f) { f.minAge = 2, f.maxAge = 150; },
       [](const CPlayerFilter& f) { return f.minAge == 13 && f.maxAge == 99; }, false},
      {"stars below none and above the most", [](CPlayerFilter& f) { f.minAbility = -1.0, f.maxPotential = 120.0; },
       [](const CPlayerFilter& f) { return f.minAbility == 0.0 && f.maxPotential == 99.0; }, false},
      {"stars not a number", [](CPlayerFilter& f) { f.maxAbility = std::nan(""); },
       [](const CPlayerFilter& f) { return f.maxAbility == 99.0; }, false},
      {"min stars above max", [](CPlayerFilter& f) { f.minPotential = 5.0, f.maxPotential = 2.0; },
       [](const CPlayerFilter& f) { return f.minPotential == 5.0 && f.maxPotential == 2.0; }, true},
      {"the last nation", [nations](CPlayerFilter& f) { f.nationality = nations - 1; },
       [nations](const CPlayerFilter& f) { return f.nationality == nations - 1; }, true},
      {"a nation past the list", [nations](CPlayerFilter& f) { f.nationality = nations; },
       [](const CPlayerFilter& f) { return f.nationality == -1; }, false},
      {"a negative nation", [](CPlayerFilter& f) { f.nationality = -7; },
       [](const CPlayerFilter& f) { return f.nationality == -1; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts again from a filter that is valid throughout, so only the row's own change can make
    // the setter return false.
    CPlayerFilter f = NarrowFilter();
    c.change(f);
    EXPECT_EQ(SetPlayerFilter(f), c.asGiven);
    // The narrowed filter is stored even when the setter returns false.
    EXPECT_TRUE(c.stored(g_PlayerFilter));
    EXPECT_TRUE(g_PlayerFilter.signableOnly);  // the other criteria as given
  }
  ResetPlayerFilter();
}

TEST(ScreenState, ClosingTheWorldResetsThePlayerFilter) {
  SubscribeScreenStateToWorld();
  SubscribeScreenStateToWorld();  // a second call adds nothing
  FixtureWorld world;
  DATABASE* game = world.OpenGame();
  // Set after the game is opened, so that only closing it can account for the defaults found
  // below.
  g_PlayerFilter = NarrowFilter();
  game->CloseGame(false);
  ExpectDefaultFilter(g_PlayerFilter);
}

TEST(ScreenState, TheScheduleDateMovesOnWithEachDay) {
  SubscribeScreenStateToWorld();
  FixtureWorld world;
  world.SetWorldDate(QDate(2014, 10, 14));
  // A null date stands for no day shown yet.
  g_ScheduleShownDate = QDate();
  world.Sim().AdvanceWorldDate();  // none yet: the new world date
  EXPECT_EQ(g_ScheduleShownDate, QDate(2014, 10, 15));

  g_ScheduleShownDate = QDate(2015, 3, 1);  // the schedule screen was moved elsewhere
  // The shown date moves by one day per advance and is not set to the world date: two advances
  // take it from 1 to 3 March while the world goes from 15 to 17 October. A handler subscribed
  // twice would overshoot.
  world.Sim().AdvanceWorldDate();
  world.Sim().AdvanceWorldDate();
  EXPECT_EQ(g_ScheduleShownDate, QDate(2015, 3, 3));
  EXPECT_EQ(world.Sim().Date, QDate(2014, 10, 17));
  g_ScheduleShownDate = QDate();
}

TEST(ScreenState, TheSimulationScreenModeReachesTheProgressReporting) {
  // Ends with false, so the mode is off for the tests that follow.
  for (bool on : {true, false}) {
    SetSimScreenMode(on);
    EXPECT_EQ(g_SimScreenMode, on);
    EXPECT_EQ(GetProgressReporting().simScreen, on);
  }
}
