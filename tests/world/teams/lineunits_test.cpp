/*
 * Tests the functions that reach a line vector through a LineUnit value: PutPlayerInLineSlot
 * writes, LineUnitSlots reads and EmptyLineSlot clears one cell. Both modifying functions report
 * by their return value whether the request was accepted, and a refused put must leave the forward
 * lines as they were. The tests share a fixture club and clear its lines before placing anyone.
 */
#include "world/teams/lineunits.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

class LineUnitsTest : public ::testing::Test {
 protected:
  // Must stay declared before club: members are initialised in declaration order, and club is
  // built from world.
  FixtureWorld world;
  LineupClub club = world.BuildLineupClub();
};

// Each unit writes its own vector through its setter, at the slot asked for.
TEST_F(LineUnitsTest, EachUnitWritesItsOwnSlots) {
  const struct {
    LineUnit unit;
    int size;
  } units[] = {{LineUnit::kForwardLines, kForwardLineSlots},    {LineUnit::kDefencePairs, kDefencePairSlots},
               {LineUnit::kPowerPlay54, kPowerPlay54Slots},     {LineUnit::kPowerPlay53, kPowerPlay53Slots},
               {LineUnit::kPenaltyKill45, kPenaltyKill45Slots}, {LineUnit::kPenaltyKill35, kPenaltyKill35Slots},
               {LineUnit::kFourOnFour, kFourOnFourSlots},       {LineUnit::kExtraAttackers, kExtraAttackerSlots},
               {LineUnit::kGoalies, kLineupGoalieSlots},        {LineUnit::kShootout, kShootoutShooterSlots}};
  CTeam& team = *club.team;
  // One forward serves for all ten units, goalies included, so a put is not refused because of
  // position.
  const qint32 player = club.forwards.at(2)->id;
  for (const auto& u : units) {
    // Without clearing, the player could still stand in a unit from an earlier pass and be counted
    // in elsewhere.
    team.ClearLines();
    const int last = u.size - 1;
    ASSERT_TRUE(PutPlayerInLineSlot(team, u.unit, player, last)) << int(u.unit);
    const QVector<qint32>& cells = LineUnitSlots(team, u.unit);
    ASSERT_EQ(cells.size(), u.size) << int(u.unit);
    EXPECT_EQ(cells.at(last), player) << int(u.unit);
    EXPECT_EQ(cells.count(player), 1) << int(u.unit);
    int elsewhere = 0;
    for (int other = 0; other < kLineUnitCount; ++other)
      if (LineUnit(other) != u.unit) elsewhere += LineUnitSlots(team, LineUnit(other)).count(player);
    EXPECT_EQ(elsewhere, 0) << int(u.unit);
  }
}

// Nothing is written for an empty or unknown index, another club's player or a slot outside the unit.
TEST_F(LineUnitsTest, RefusesWhatIsNoPlayerOfTheTeamOrNoSlot) {
  CTeam& team = *club.team;
  team.ClearLines();
  // Starts with one occupied slot, so a refusal that wrongly cleared or moved a player would show
  // up in the comparison.
  team.SetForwardLineSlot(club.forwards.at(0)->id, 1);
  const QVector<qint32> before = team.forwardLines;
  CTeam* other = world.AddTeam(club.team->league);
  CPlayer* stranger = world.AddRosterPlayer(other->id, 3, 10);
  // The first three rows pair a bad player with valid slot 0, the last two a valid player with a
  // slot just outside either end, so each row has a single reason for refusal.
  const struct {
    qint32 player;
    int slot;
  } refused[] = {{-1, 0},
                 {999999, 0},
                 {stranger->id, 0},
                 {club.forwards.at(1)->id, -1},
                 {club.forwards.at(1)->id, kForwardLineSlots}};
  for (const auto& r : refused) {
    EXPECT_FALSE(PutPlayerInLineSlot(team, LineUnit::kForwardLines, r.player, r.slot)) << r.player << " " << r.slot;
    EXPECT_EQ(team.forwardLines, before);
  }
}

// Emptying one slot leaves the player in his other cells and units.
TEST_F(LineUnitsTest, EmptyingOneSlotKeepsThePlayerElsewhere) {
  CTeam& team = *club.team;
  team.ClearLines();
  // A defenceman can hold a pair, a power play and a shootout slot together, so the setters below
  // do not remove him from one another's units.
  const qint32 d = club.defencemen.at(1)->id;
  team.SetDefencePairSlot(d, 3);
  team.SetPowerPlay5Slot(d, 4);
  team.SetShootoutSlot(d, 0);
  EXPECT_TRUE(EmptyLineSlot(team, LineUnit::kDefencePairs, 3));
  EXPECT_EQ(team.defencePairs.at(3), kNoPlayerSlot);
  EXPECT_EQ(team.powerPlay54.at(4), d);
  EXPECT_EQ(team.shootoutShooters.at(0), d);
  EXPECT_FALSE(EmptyLineSlot(team, LineUnit::kDefencePairs, kDefencePairSlots));
  EXPECT_FALSE(EmptyLineSlot(team, LineUnit::kGoalies, -1));
}

}  // namespace
