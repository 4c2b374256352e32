/*
 * Checks the simulation's small puck and zone helpers one call at a time: lanes, zones by side,
 * percent rolls, rounding, shot situations, pass history and changes of possession. Each test
 * builds its own world, writes the simulation's public fields directly, makes the call and reads
 * the fields back. Where a helper draws random numbers, a one-number script fixes the draw, and
 * what is left of the script shows whether it was used.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"

TEST(ZoneLanes, LaneOfAZone) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  for (int zone = 1; zone <= 24; ++zone) EXPECT_EQ(sim.ZoneLane(zone), (zone - 1) % 3) << zone;
  // Numbers outside 1 to 24 count as the centre lane. The plain remainder would not give that:
  // zone 0 would yield -1 and zone 25 lane 0.
  for (int zone : {0, 25, 26, -1, -3, 100}) EXPECT_EQ(sim.ZoneLane(zone), 1) << zone;
}

TEST(ZoneLanes, TowardLaneTwoDrawsOnlyInTheCentreLane) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  const struct {
    int zone;
    double u;
    bool toward;
    int draws;
  } cases[] = {
      {1, 0.9, false, 0}, {22, 0.9, false, 0}, {3, 0.0, true, 0},   {24, 0.0, true, 0}, {2, 0.5, false, 1},
      {2, 0.51, true, 1}, {23, 1.0, true, 1},  {11, 0.0, false, 1}, {0, 0.7, true, 1},  {25, 0.2, false, 1},
  };
  // An outer lane settles the answer without a draw, so its number stays in the script and 1 -
  // Left() is 0. In the centre lane 0.5 is still false and 0.51 is true. Zones 0 and 25 draw too,
  // because they fall back to the centre lane.
  for (const auto& c : cases) {
    sim.PuckZone = c.zone;
    ScopedRandScript script({c.u});
    EXPECT_EQ(sim.PuckTowardLaneTwo(), c.toward) << c.zone;
    EXPECT_EQ(1 - script.Left(), c.draws) << c.zone;
  }
}

TEST(ZoneLanes, ZonesAndSlotsOfASide) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  PutExtraAttacker(g, kHomeSide);
  PutExtraAttacker(g, kAwaySide);
  CSim& sim = world.Sim();
  const quint16 zones[kOnIceSlots] = {7, 11, 7, 4, 6, 2};
  std::copy(zones, zones + kOnIceSlots, sim.onIceTargetZones[kAwaySide]);
  const auto collect = [&sim](int side) {
    FixedList<int, kOnIceSlots> list;
    sim.CollectOnIceZones(list, side);
    return std::vector<int>(list.begin(), list.end());
  };
  EXPECT_EQ(collect(kAwaySide), (std::vector<int>{7, 11, 7, 4, 6, 2}));
  EXPECT_EQ(sim.OnIceZone(kAwaySide, 3), 4);

  // Two skaters in zone 7: the lower slot; an empty slot's zone still counts.
  EXPECT_EQ(sim.FindSlotInZone(kAwaySide, 7), 0);
  EXPECT_EQ(sim.FindSlotInZone(kAwaySide, 2), 5);
  EXPECT_EQ(sim.FindSlotInZone(kAwaySide, 19), -1);
  sim.OnIcePlayers[kAwaySide][0] = nullptr;
  sim.OnIcePlayers[kAwaySide][4] = nullptr;
  // The search reads the target zones and not the players, so slot 0 is found although it was just
  // emptied.
  EXPECT_EQ(sim.FindSlotInZone(kAwaySide, 7), 0);
  // The collected list closes up over empty slots: without slots 0 and 4, zone 11 of slot 1 comes
  // first. A position in this list is therefore not a slot number.
  EXPECT_EQ(collect(kAwaySide), (std::vector<int>{11, 7, 4, 2}));

  for (CPlayer*& p : sim.OnIcePlayers[kAwaySide]) p = nullptr;
  EXPECT_TRUE(collect(kAwaySide).empty());
  EXPECT_EQ(collect(kHomeSide).size(), 6u);
}

TEST(ZoneLanes, PercentRollAndRounding) {
  // The roll is trunc(u x 100 + 1): 0.005 gives 1.5 and so 1, 0.999 gives 100.9 and so 100. A draw
  // of exactly 1.0 gives 101, one above the percent range.
  for (const auto& c : std::vector<std::pair<double, int>>{{0.0, 1}, {0.005, 1}, {0.5, 51}, {0.999, 100}, {1.0, 101}}) {
    ScopedRandScript script({c.first});
    EXPECT_EQ(CSim::PercentRoll(), c.second) << c.first;
  }
  // Halves go up, also below zero, as in floor(x + 0.5): -2.5 becomes -2, while -2.6 becomes
  // floor(-2.1) = -3.
  const std::pair<double, int> rounding[] = {{2.5, 3},    {2.49, 2},  {3.0, 3},   {0.0, 0},   {-0.5, 0},
                                             {-0.51, -1}, {-2.5, -2}, {-2.6, -3}, {-3.0, -3}, {-2.3, -2}};
  for (const auto& r : rounding) EXPECT_EQ(CSim::RoundHalfUp(r.first), r.second) << r.first;
}

TEST(ZoneLanes, ShotSituationOfTheNewZone) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  const struct {
    int zone;
    double u;
    int kind;
    int draws;
  } cases[] = {
      {22, 0.0, 1, 0},  {23, 0.9, 1, 0},  {24, 0.5, 1, 0}, {20, 0.5, 0, 1}, {20, 0.51, 1, 1},
      {19, 0.24, 0, 1}, {21, 0.25, 1, 1}, {17, 0.5, 1, 1}, {17, 0.6, 2, 1}, {16, 0.24, 1, 1},
      {18, 0.3, 2, 1},  {1, 0.0, 3, 0},   {15, 0.0, 3, 0}, {10, 1.0, 3, 0},
  };
  for (const auto& c : cases) {
    sim.PuckZone = c.zone;
    // No case expects -1, so a call that left the field unset would fail.
    sim.shotKind = -1;
    ScopedRandScript script({c.u});
    sim.DrawShotSituation();
    EXPECT_EQ(sim.shotKind, c.kind) << c.zone << " " << c.u;
    EXPECT_EQ(1 - script.Left(), c.draws) << c.zone;
  }
}

TEST(ZoneLanes, PassHistoryKeepsTheTwoLastPassers) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPlayer* a = g.home.forwards[0];
  CPlayer* b = g.home.forwards[1];
  CPlayer* c = g.home.forwards[2];
  CPlayer* r = g.home.defencemen[0];
  const struct {
    const char* name;
    CPlayer* last;
    CPlayer* second;
    CPlayer* carrier;
    CPlayer* receiver;
    CPlayer* newLast;
    CPlayer* newSecond;
  } cases[] = {
      {"a new receiver", a, b, c, r, c, a},
      {"back to the last passer", r, b, c, r, c, nullptr},
      {"back to the passer before", a, r, c, r, c, a},
      {"a first pass", nullptr, nullptr, c, r, c, nullptr},
      {"to himself", a, b, c, c, a, b},
  };
  for (const auto& t : cases) {
    sim.lastPasser = t.last;
    sim.secondLastPasser = t.second;
    sim.actingPlayer = t.carrier;
    sim.RecordCompletedPass(t.carrier, t.receiver);
    EXPECT_EQ(sim.lastPasser, t.newLast) << t.name;
    EXPECT_EQ(sim.secondLastPasser, t.newSecond) << t.name;
    EXPECT_EQ(sim.actingPlayer, t.receiver) << t.name;
  }
}

TEST(ZoneLanes, LoosePuckTurnoverAndStoppage) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPlayer* carrier = g.home.forwards[1];
  CPlayer* gainer = g.away.defencemen[0];
  // Sets every field the three calls may change to a value that differs from the expected result,
  // so that a change shows.
  const auto withHistory = [&] {
    sim.actingPlayer = carrier;
    sim.lastPasser = g.home.forwards[0];
    sim.secondLastPasser = g.home.forwards[2];
    sim.shotKind = 2;
    sim.loosePuck = 0;
    sim.puckSide = kHomeSide;
    sim.PuckZone = 20;
    sim.restartKind = 11;
  };

  withHistory();
  sim.LoosenPuck();
  EXPECT_EQ(sim.actingPlayer, nullptr);
  EXPECT_EQ(sim.lastPasser, nullptr);
  EXPECT_EQ(sim.secondLastPasser, nullptr);
  EXPECT_EQ(sim.loosePuck, 1);
  EXPECT_EQ(sim.shotKind, -1);
  EXPECT_EQ(sim.PuckZone, 20);
  EXPECT_EQ(sim.puckSide, kHomeSide);

  // The zone counts from the side that gained the puck.
  withHistory();
  sim.TurnOverPuck(gainer);
  EXPECT_EQ(sim.actingPlayer, gainer);
  EXPECT_EQ(sim.lastPasser, nullptr);
  EXPECT_EQ(sim.secondLastPasser, nullptr);
  EXPECT_EQ(sim.puckSide, kAwaySide);
  // Zones mirror as 25 - zone: 20 becomes 5, and the turnover back below makes it 20 again. The
  // lane stays the centre one.
  EXPECT_EQ(sim.PuckZone, 5);
  EXPECT_EQ(sim.shotKind, -1);
  sim.TurnOverPuck(carrier);
  EXPECT_EQ(sim.puckSide, kHomeSide);
  EXPECT_EQ(sim.PuckZone, 20);

  for (bool commentary : {true, false}) {
    withHistory();
    // Must follow withHistory, which puts the puck in zone 20.
    sim.PuckZone = 13;  // the faceoff spot the handler chose
    sim.CommentaryEnabled = commentary;
    QString text = QStringLiteral("Offside!");
    sim.StopPlayForFaceoff(text);
    EXPECT_EQ(text, commentary ? QStringLiteral("Offside!#The game will continue with a faceoff.")
                               : QStringLiteral("Offside!"));
    EXPECT_EQ(sim.actingPlayer, nullptr);
    EXPECT_EQ(sim.lastPasser, nullptr);
    EXPECT_EQ(sim.secondLastPasser, nullptr);
    EXPECT_EQ(sim.restartKind, 10);
    EXPECT_EQ(sim.PuckZone, 13);
    EXPECT_EQ(sim.puckSide, kHomeSide);
  }
}
