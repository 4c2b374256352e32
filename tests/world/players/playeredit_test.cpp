#include "world/players/playeredit.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "fixtures/playermenu_world.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/leaguerules.h"
#include "world/records/moodevent.h"
#include "world/teams/team.h"

namespace {

class PlayerEdit : public ::testing::Test {
 protected:
  void SetUp() override { BuildMoodEventKinds(); }

  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CPlayer* p = w.healthy;
  HeardEvents heard;
};

TEST_F(PlayerEdit, FieldEditsTakeValuesInRangeOnly) {
  using Edit = std::function<bool(qint32, int)>;
  const auto jersey = [this] { return int(p->jersey); };
  const auto position = [this] { return int(p->position); };
  const auto major = [this] { return int(p->majorRole); };
  const auto supplementary = [this] { return int(p->supplementaryRole); };
  const auto focus = [this] { return int(p->primaryTrainingFocus); };
  const struct {
    const char* what;
    Edit edit;
    qint32 player;  // -1: the healthy centre
    int value;
    std::function<int()> field;
    bool done;
  } cases[] = {
      {"jersey 1", SetPlayerJersey, -1, 1, jersey, true},
      {"jersey 99", SetPlayerJersey, -1, 99, jersey, true},
      {"jersey 0", SetPlayerJersey, -1, 0, jersey, false},
      {"jersey 100", SetPlayerJersey, -1, 100, jersey, false},
      {"jersey of nobody", SetPlayerJersey, 100000, 7, jersey, false},
      {"position goalie", SetPlayerPosition, -1, kPositionGoalie, position, true},
      {"position right wing", SetPlayerPosition, -1, kPositionRightWing, position, true},
      {"position none", SetPlayerPosition, -1, kPositionNone, position, false},
      {"position 6", SetPlayerPosition, -1, 6, position, false},
      {"major role 14", SetPlayerMajorRole, -1, kMajorRoleCount - 1, major, true},
      {"major role 15", SetPlayerMajorRole, -1, kMajorRoleCount, major, false},
      {"major role -1", SetPlayerMajorRole, -1, -1, major, false},
      {"supplementary role 8", SetPlayerSupplementaryRole, -1, kSupplementaryRoleCount - 1, supplementary, true},
      {"supplementary role 9", SetPlayerSupplementaryRole, -1, kSupplementaryRoleCount, supplementary, false},
      {"supplementary role of nobody", SetPlayerSupplementaryRole, 100000, 1, supplementary, false},
      {"training focus 0", SetPlayerTrainingFocus, -1, 0, focus, true},
      {"training focus new position RW", SetPlayerTrainingFocus, -1, kMaxPrimaryTrainingFocus, focus, true},
      {"training focus 13", SetPlayerTrainingFocus, -1, kMaxPrimaryTrainingFocus + 1, focus, false},
      {"training focus none", SetPlayerTrainingFocus, -1, -1, focus, false},
  };
  for (const auto& c : cases) {
    p->jersey = 10;
    p->position = kPositionCentre;
    p->majorRole = p->supplementaryRole = 0;
    p->primaryTrainingFocus = 3;
    p->changed = 0;
    const int start = c.field();
    heard.Clear();
    EXPECT_EQ(c.edit(c.player < 0 ? p->id : c.player, c.value), c.done) << c.what;
    EXPECT_EQ(c.field(), c.done ? c.value : start) << c.what;
    EXPECT_EQ(p->changed, c.done ? 1 : 0) << c.what;
    EXPECT_EQ(heard.names, c.done ? QStringList{"PlayerEdited"} : QStringList()) << c.what;
  }
}

TEST_F(PlayerEdit, ScratchingAndDressingSayOnlyWhatTheyDid) {
  w.rules->playersDressed = 3;
  for (CPlayer* other : {w.captain, w.assistant1}) other->dressed = true;

  p->dressed = false;
  EXPECT_EQ(DressPlayer(p->id), kDressed);
  EXPECT_TRUE(p->dressed);
  EXPECT_EQ(p->changed, 1);
  EXPECT_EQ(heard.names, QStringList{"PlayerEdited"});

  // The list of three is full: the goalie stays out, unmarked and unsaid.
  heard.Clear();
  w.goalie->changed = 0;
  EXPECT_EQ(DressPlayer(w.goalie->id), kDressRefusedFull);
  EXPECT_FALSE(w.goalie->dressed);
  EXPECT_EQ(w.goalie->changed, 0);
  EXPECT_TRUE(heard.names.isEmpty());
  EXPECT_EQ(DressPlayer(kNoIndex), kDressRefusedFull);
  EXPECT_TRUE(heard.names.isEmpty());

  p->changed = 0;
  EXPECT_TRUE(ScratchPlayer(p->id));
  EXPECT_FALSE(p->dressed);
  EXPECT_EQ(p->changed, 1);
  EXPECT_EQ(heard.names, QStringList{"PlayerEdited"});
  heard.Clear();
  EXPECT_FALSE(ScratchPlayer(100000));
  EXPECT_TRUE(heard.names.isEmpty());
}

}  // namespace
