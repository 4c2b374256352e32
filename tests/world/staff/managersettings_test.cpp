#include "world/staff/managersettings.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/staff/personal.h"

// Rows are found by the team id they hold, never by their place.
TEST(ManagerSettings, FarmRowFoundByTeamId) {
  CPersonal manager;
  manager.farmControl = {7, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 9};  // a cut third row
  EXPECT_EQ(FindFarmControlRow(manager, 7), 0);
  EXPECT_EQ(FindFarmControlRow(manager, 3), 1);
  EXPECT_EQ(FindFarmControlRow(manager, 9), -1);
  EXPECT_EQ(FindFarmControlRow(manager, -1), -1);
  EXPECT_EQ(FindFarmControlRow(manager, 4), -1);
}

TEST(ManagerSettings, PlayModeOpenOnlyToCommissionersOfASharedGame) {
  FixtureWorld world;
  CPersonal manager;
  const struct {
    bool multiple;
    bool commissioner;
    bool may;
  } cases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
  for (const auto& c : cases) {
    world.Sim().MultipleManagers = c.multiple;
    manager.commissioner = c.commissioner;
    EXPECT_EQ(MayChangePlayMode(manager), c.may) << c.multiple << c.commissioner;
  }
}

TEST(ManagerSettings, LoginChoice) {
  CPersonal manager;
  // Empty fields and nothing stored: no guard over an empty secret.
  EXPECT_EQ(ApplyLoginChoice(manager, true, QString(), QString()), LoginChange::kNoGuard);
  EXPECT_FALSE(manager.hasPassword);
  EXPECT_FALSE(manager.IsPasswordGuarded());

  EXPECT_EQ(ApplyLoginChoice(manager, true, QStringLiteral("abc"), QStringLiteral("abc")), LoginChange::kSet);
  EXPECT_TRUE(manager.IsPasswordGuarded());
  EXPECT_TRUE(manager.CheckPassword(QStringLiteral("abc")));
  EXPECT_FALSE(manager.password.contains(QStringLiteral("abc")));
  const QString stored = manager.password;

  EXPECT_EQ(ApplyLoginChoice(manager, true, QStringLiteral("abc"), QStringLiteral("abd")), LoginChange::kMismatch);
  EXPECT_EQ(ApplyLoginChoice(manager, true, QString(), QString()), LoginChange::kKept);
  EXPECT_EQ(manager.password, stored);
  EXPECT_TRUE(manager.CheckPassword(QStringLiteral("abc")));

  EXPECT_EQ(ApplyLoginChoice(manager, false, QStringLiteral("x"), QStringLiteral("x")), LoginChange::kCleared);
  EXPECT_FALSE(manager.hasPassword);
  EXPECT_TRUE(manager.password.isEmpty());
  EXPECT_TRUE(manager.CheckPassword(QStringLiteral("anything")));
}
