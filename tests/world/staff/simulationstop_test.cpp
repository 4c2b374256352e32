/*
 * Checks the stop word that each manager carries and the three calls that change it. A request
 * writes 1 for the manager g_CurrentManager points to and reports whether there was one.
 * Forgetting takes back only that 1, while clearing wipes any word.
 */
#include "world/staff/simulationstop.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

TEST(SimulationStop, SetsTheCurrentManagersWordAndNothingWithoutHim) {
  FixtureWorld world;
  CPersonal* manager = world.AddHumanManager(-1);
  CPersonal* other = world.AddHumanManager(-1);
  g_CurrentManager = quint16(manager->id);
  EXPECT_TRUE(RequestSimulationStop());
  EXPECT_EQ(manager->simulationStop, 1);
  EXPECT_EQ(other->simulationStop, 0);

  manager->simulationStop = 0;
  // The list's size is the first position past its end, so it has to be refused just like
  // kNoManager.
  for (quint16 none : {kNoManager, quint16(g_PersonalList.size())}) {
    g_CurrentManager = none;
    EXPECT_FALSE(RequestSimulationStop());
  }
  EXPECT_EQ(manager->simulationStop, 0);
  EXPECT_EQ(other->simulationStop, 0);
}

// A run forgets only a stop asked before it; a notice's clearing forgets any word.
TEST(SimulationStop, RunsForgetTheAskedStopAndNoticesEveryWord) {
  FixtureWorld world;
  CPersonal* manager = world.AddHumanManager(-1);
  // Word 2 tells the two calls apart: it survives the start of a run but not a notice.
  const struct {
    quint16 word;
    bool notice;  // else a run starts
    quint16 after;
  } cases[] = {{1, false, 0}, {2, false, 2}, {0, false, 0}, {1, true, 0}, {2, true, 0}};
  for (const auto& c : cases) {
    manager->simulationStop = c.word;
    if (c.notice)
      ClearSimulationStop(manager->id);
    else
      ForgetSimulationStopRequest(manager->id);
    EXPECT_EQ(manager->simulationStop, c.after) << c.word << c.notice;
  }
  // Neither index names a manager, so both calls must return without touching the list.
  ForgetSimulationStopRequest(kNoIndex);
  ClearSimulationStop(int(g_PersonalList.size()));
}
