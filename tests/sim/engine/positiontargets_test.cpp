/*
 * Checks the six target zones that SetPositionTargets writes for a side, using assignment tables
 * whose numbers show where they were read from. SetUp builds the engine game and fills the tables
 * through Entry. The tests then set units, strength or puck zone, call the engine and compare
 * onIceTargetZones with rows that Row and Mixed rebuild from the same Entry formula, or with
 * literal values. The last test needs none of the tables and compares only the previous and
 * current puck zone.
 */
#include <gtest/gtest.h>

#include <array>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"

namespace {
using Targets = std::array<int, kOnIceSlots>;

// Assignment rows that tell their side, situation and puck zone apart: home rows of puck zone 7
// hold 6 x situation + slot + 1, away rows 255 - 6 x situation - slot, every other row 250.
quint8 Entry(int side, int situation, int row, int slot) {
  // Puck zones count from 1 and rows from 0, so zone 7 reads row 6.
  if (row != 6) return 250;
  // Home values climb with the slot and away values fall: situation 1, slot 0 gives 7 at home and
  // 249 away.
  return static_cast<quint8>(side == kHomeSide ? 6 * situation + slot + 1 : 255 - 6 * situation - slot);
}

void FillAssignments(CSim& sim) {
  for (int side : {kAwaySide, kHomeSide})
    for (int situation = 0; situation < kZoneSituations; ++situation)
      for (int row = 0; row < kRinkZones; ++row)
        for (int slot = 0; slot < kOnIceSlots; ++slot)
          sim.ZoneAssignments(side, situation)[row][slot] = Entry(side, situation, row, slot);
}

Targets Row(int side, int situation) {
  Targets t;
  for (int slot = 0; slot < kOnIceSlots; ++slot) t[slot] = Entry(side, situation, 6, slot);
  return t;
}

Targets TargetsOf(const CSim& sim, int side) {
  Targets t;
  for (int slot = 0; slot < kOnIceSlots; ++slot) t[slot] = sim.onIceTargetZones[side][slot];
  return t;
}

// Forwards and extra-attacker slot from one situation, defence slots from another.
Targets Mixed(int side, int forwardSituation, int pairSituation) {
  Targets t = Row(side, forwardSituation);
  const Targets d = Row(side, pairSituation);
  t[kSlotLeftDefence] = d[kSlotLeftDefence];
  t[kSlotRightDefence] = d[kSlotRightDefence];
  return t;
}

class PositionTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    world.BuildEngineGame();
    FillAssignments(sim);
  }
  FixtureWorld world;
  // Bound while the fixture is constructed, before SetUp runs, so BuildEngineGame has to fill the
  // object g_CSim already points to. Declaring world first makes it exist by then.
  CSim& sim = *g_CSim;
};
}  // namespace

TEST_F(PositionTargets, FiveOnFiveReadsTheLineAndThePairSituations) {
  sim.currentOffLine[kHomeSide] = 1;   // line 2
  // Pairs are numbered from 15, so 17 is index 2 and reads situation 2 with the puck.
  sim.currentDefPair[kHomeSide] = 17;  // pair 3
  sim.currentOffLine[kAwaySide] = 3;
  sim.currentDefPair[kAwaySide] = 15;
  sim.SetPositionTargets(kHomeSide, true, 7);
  sim.SetPositionTargets(kAwaySide, false, 7);
  EXPECT_EQ(TargetsOf(sim, kHomeSide), Mixed(kHomeSide, 1, 2));
  // Spelled out so that the check does not rest on Mixed alone: situation 1 holds 7 to 12, and
  // situation 2 supplies 16 and 17 for the defence slots.
  EXPECT_EQ(TargetsOf(sim, kHomeSide), (Targets{7, 8, 9, 16, 17, 12}));
  // Line index 3 gives 4 + 3 = 7, and pair 15 is index 0, which gives 4.
  EXPECT_EQ(TargetsOf(sim, kAwaySide), Mixed(kAwaySide, 7, 4));  // without the puck: 4 + unit

  sim.SetPositionTargets(kHomeSide, false, 7);
  EXPECT_EQ(TargetsOf(sim, kHomeSide), Mixed(kHomeSide, 5, 6));

  // A unit index out of range leaves its slots at 0.
  struct Units {
    int line, pair;
    bool forwardsSet, pairSet;
  };
  const Units units[] = {{4, 17, false, true}, {-1, 17, false, true}, {1, 14, true, false}, {1, 19, true, false}};
  for (const Units& u : units) {
    sim.currentOffLine[kHomeSide] = u.line;
    sim.currentDefPair[kHomeSide] = u.pair;
    sim.SetPositionTargets(kHomeSide, true, 7);
    const Targets t = TargetsOf(sim, kHomeSide);
    for (int slot : {kSlotLeftWing, kSlotCentre, kSlotRightWing, kSlotExtra})
      EXPECT_EQ(t[slot], u.forwardsSet ? Row(kHomeSide, 1)[slot] : 0) << u.line << " slot " << slot;
    for (int slot : {kSlotLeftDefence, kSlotRightDefence})
      EXPECT_EQ(t[slot], u.pairSet ? Row(kHomeSide, 2)[slot] : 0) << u.pair << " slot " << slot;
  }
}

TEST_F(PositionTargets, OtherStrengthsReadTheSituationOfTheSidesRole) {
  struct Case {
    int strength, side, situation;  // situation with the puck; the next one without
  };
  // The side with more skaters reads 14 at five on four and 18 at five on three, while its
  // opponent reads 22 and 28. At equal strength both sides read the same situation.
  const Case cases[] = {
      {kFourOnFour, kHomeSide, 8},       {kFourOnFour, kAwaySide, 8},       {kThreeOnThree, kHomeSide, 12},
      {kThreeOnThree, kAwaySide, 12},    {kHomeFiveOnFour, kHomeSide, 14},  {kHomeFiveOnFour, kAwaySide, 22},
      {kAwayFiveOnFour, kHomeSide, 22},  {kAwayFiveOnFour, kAwaySide, 14},  {kHomeFiveOnThree, kHomeSide, 18},
      {kHomeFiveOnThree, kAwaySide, 28}, {kAwayFiveOnThree, kHomeSide, 28}, {kAwayFiveOnThree, kAwaySide, 18},
  };
  for (const Case& c : cases) {
    sim.Strength = c.strength;
    // Whatever unit is on the ice.
    sim.currentOffLine[c.side] = 2;
    sim.currentSpecialUnit[c.side] = 9;
    sim.SetPositionTargets(c.side, true, 7);
    EXPECT_EQ(TargetsOf(sim, c.side), Row(c.side, c.situation)) << c.strength << " side " << c.side;
    sim.SetPositionTargets(c.side, false, 7);
    EXPECT_EQ(TargetsOf(sim, c.side), Row(c.side, c.situation + 1)) << c.strength << " side " << c.side;
  }
}

TEST_F(PositionTargets, PuckZoneOrStrengthOutOfRangeClearsTheTargets) {
  // Row 0 and row 23 are the ends of the table.
  sim.SetPositionTargets(kHomeSide, true, 1);
  EXPECT_EQ(TargetsOf(sim, kHomeSide), (Targets{250, 250, 250, 250, 250, 250}));
  sim.SetPositionTargets(kHomeSide, true, 24);
  EXPECT_EQ(TargetsOf(sim, kHomeSide), (Targets{250, 250, 250, 250, 250, 250}));
  for (int zone : {0, 25, -3}) {
    // Loads 250 into each slot first, so the zeros after the bad zone must come from the second
    // call and cannot be left over.
    sim.SetPositionTargets(kHomeSide, true, 24);
    sim.SetPositionTargets(kHomeSide, true, zone);
    EXPECT_EQ(TargetsOf(sim, kHomeSide), (Targets{})) << zone;
  }
  sim.Strength = 7;  // no strength state
  sim.SetPositionTargets(kHomeSide, true, 7);
  EXPECT_EQ(TargetsOf(sim, kHomeSide), (Targets{}));
}

TEST_F(PositionTargets, LaneChangeTests) {
  struct Case {
    int from, to;
    bool middle, first, third;
  };
  // Lanes repeat every three zones: 1, 4, 22 are in the first, 2, 14 in the middle, 3, 9 in the
  // third. A move counts only when the lane changes, so 3 to 6 reports nothing. Zone 0 belongs to
  // no lane, although it divides by three, and 25 counts as a middle-lane destination.
  const Case cases[] = {
      {3, 4, false, true, false},   {3, 6, false, false, false}, {2, 0, false, false, false},
      {1, 2, true, false, false},   {2, 3, false, false, true},  {5, 22, false, true, false},
      {6, 24, false, false, false}, {25, 1, false, true, false}, {1, 25, true, false, false},
      {0, 3, false, false, true},   {4, 9, false, false, true},  {9, 14, true, false, false},
  };
  for (const Case& c : cases) {
    sim.PreviousPuckZone = c.from;
    sim.PuckZone = c.to;
    EXPECT_EQ(sim.PuckEnteredMiddleLane(), c.middle) << c.from << "->" << c.to;
    EXPECT_EQ(sim.PuckEnteredFirstLane(), c.first) << c.from << "->" << c.to;
    EXPECT_EQ(sim.PuckEnteredThirdLane(), c.third) << c.from << "->" << c.to;
  }
}
