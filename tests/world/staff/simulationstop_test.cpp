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
  for (quint16 none : {kNoManager, quint16(g_PersonalList.size())}) {
    g_CurrentManager = none;
    EXPECT_FALSE(RequestSimulationStop());
  }
  EXPECT_EQ(manager->simulationStop, 0);
  EXPECT_EQ(other->simulationStop, 0);
}
