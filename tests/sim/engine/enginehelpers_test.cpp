/*
 * Checks the small helpers of the sim against tables worked by hand: option indexes, default
 * column layouts, clock and period texts, the rink position of an event and the return of a skater
 * to the ice. Each test builds its own world, sets the public fields of the sim that a helper
 * reads, calls it and compares the result. Where a helper draws random numbers, a script supplies
 * them, so the order and number of draws are part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"

TEST(EngineOptions, AgingSpeedAndInjuryFrequencyByIndex) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  // Index 7 lies past the last setting and gives the same values as index 4.
  const struct {
    quint16 index;
    quint16 aging;
    double injuries;
  } settings[] = {{0, 30, 0.5}, {1, 35, 1.0}, {2, 40, 1.5}, {3, 45, 1.75}, {4, 50, 2.0}, {7, 50, 2.0}};
  // Set to a value of its own and read again after the loop, to show that neither setter touches
  // the training frequency.
  sim.TrainingInjuryFrequency = 0.8;
  for (const auto& s : settings) {
    sim.SetAgingSpeed(s.index);
    EXPECT_EQ(sim.AgingSpeed, s.aging) << s.index;
    sim.SetInjuryFrequency(s.index);
    EXPECT_DOUBLE_EQ(sim.InjuryFrequency, s.injuries) << s.index;
  }
  EXPECT_DOUBLE_EQ(sim.TrainingInjuryFrequency, 0.8);

  // The way back takes the first setting that is not below the stored speed: 31 lies between 30
  // and 35 and gives index 1, 36 gives 2. Whatever is above 45 gives 4.
  const struct {
    quint16 stored;
    quint16 index;
  } stored[] = {{0, 0}, {30, 0}, {31, 1}, {35, 1}, {36, 2}, {40, 2}, {45, 3}, {46, 4}, {50, 4}, {65535, 4}};
  for (const auto& s : stored) {
    sim.AgingSpeed = s.stored;
    EXPECT_EQ(sim.GetAgingSpeedIndex(), s.index) << s.stored;
  }
}

TEST(EngineOptions, DefaultColumnLayoutsKeepTheirRepeatedIds) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  // Leftover ids that the first call must replace: if it appended to them, the second layout would
  // have 87 entries and not 85.
  sim.ColumnLayouts.layouts[1] = {5, 6};
  // A second call gives the same lists, not twice as long ones.
  for (int call = 0; call < 2; ++call) {
    sim.InitDefaultColumnLayouts();
    ASSERT_EQ(sim.ColumnLayouts.layouts[0].size(), 66);
    ASSERT_EQ(sim.ColumnLayouts.layouts[1].size(), 85);
    ASSERT_EQ(sim.ColumnLayouts.layouts[2].size(), 94);
  }
  const QList<quint16>& one = sim.ColumnLayouts.layouts[0];
  const QList<quint16>& two = sim.ColumnLayouts.layouts[1];
  const QList<quint16>& three = sim.ColumnLayouts.layouts[2];
  EXPECT_EQ(one.mid(0, 4), QList<quint16>({1, 30, 31, 35}));
  EXPECT_EQ(one.last(), 94);
  EXPECT_EQ(one.count(32), 2);
  EXPECT_EQ(one.count(55), 2);
  EXPECT_EQ(two.mid(0, 3), QList<quint16>({4, 2, 3}));
  EXPECT_EQ(two.mid(82), QList<quint16>({94, 98, 97}));
  for (quint16 id : {7, 33, 94}) EXPECT_EQ(two.count(id), 2) << id;
  EXPECT_EQ(three.mid(0, 3), QList<quint16>({9, 10, 8}));
  EXPECT_EQ(three.mid(92), QList<quint16>({66, 99}));
  EXPECT_EQ(three.count(22), 2);
  for (quint16 id : {15, 30, 63}) EXPECT_FALSE(three.contains(id)) << id;
  // Every other id of the third layout appears once.
  for (quint16 id : three) {
    if (id == 22) continue;
    EXPECT_EQ(three.count(id), 1) << id;
  }
}

TEST(EngineHelpers, PeriodLabelAndClockText) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  // Period counts from 0 here, so 3 is overtime, and later periods have no label. The
  // elapsed-seconds helper below takes period numbers from 1 instead.
  const char* labels[] = {"1", "2", "3", "OT", "", ""};
  for (int period = 0; period < 6; ++period) {
    sim.Period = period;
    EXPECT_EQ(sim.GetPeriodLabel(), QLatin1String(labels[period])) << period;
  }
  // Minutes are not padded and seconds are. The clock of -1 that marks a finished game shows as
  // 0:00.
  const struct {
    int clock;
    const char* text;
  } clocks[] = {{1205, "20:05"}, {1200, "20:00"}, {600, "10:00"}, {59, "0:59"}, {9, "0:09"}, {0, "0:00"}, {-1, "0:00"}};
  for (const auto& c : clocks) {
    sim.Clock = c.clock;
    EXPECT_EQ(sim.GetClockText(), QLatin1String(c.text)) << c.clock;
  }
}

TEST(EngineHelpers, PeriodElapsedSecondsCountFromTheLengthTheClockStartedAt) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  // The lengths are in minutes and all differ, so a result shows which one was used.
  g.rules->periodLength = 20;
  g.rules->periodLengthPlayoffs = 15;  // no clock starts from it
  g.rules->overtimeLength = 5;
  g.rules->overtimeLengthPlayoffs = 10;
  // Elapsed time is the starting length less the clock, kept between 0 and that length. Playoff
  // period 2 at 900 gives 1200 - 900 = 300, from the regular 20 minutes. Overtime at 590 in the
  // playoffs gives 600 - 590 = 10, and relegation games use the same 10 minutes. A shootout counts
  // as one second long, and a clock of -1 counts as 0.
  const struct {
    quint16 type;
    int period;  // period number, 1..3 regulation, 4 overtime, 5 shootout
    int clock;
    int elapsed;
  } cases[] = {
      {CGame::kRegularSeason, 1, 1200, 0},  {CGame::kRegularSeason, 3, 35, 1165}, {CGame::kRegularSeason, 4, 290, 10},
      {CGame::kPreSeason, 4, 0, 300},       {CGame::kPlayoffs, 2, 900, 300},      {CGame::kPlayoffs, 4, 590, 10},
      {CGame::kPlayoffs, 6, 1, 0},          {CGame::kRelegation, 1, 1000, 200},   {CGame::kRelegation, 4, 300, 300},
      {CGame::kAllStarGame, 3, 600, 600},   {CGame::kAllStarGame, 4, 100, 200},   {CGame::kRegularSeason, 5, 1, 0},
      {CGame::kRegularSeason, 5, 0, 1},     {CGame::kRegularSeason, 4, 600, 0},  // more than the length left
      {CGame::kRegularSeason, 2, -1, 1200},
  };
  for (const auto& c : cases) {
    g.game->type = c.type;
    EXPECT_EQ(sim.GetPeriodElapsedSeconds(c.clock, c.period), c.elapsed)
        << "type " << c.type << " period " << c.period << " clock " << c.clock;
  }
  sim.Rules = nullptr;
  EXPECT_EQ(sim.GetPeriodElapsedSeconds(100, 1), 0);
}

TEST(EngineHelpers, RinkPositionOfAShot) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  // Both start outside the view, so a coordinate that is never written cannot pass for a result.
  int x = -1, y = -1;

  // A breakaway lands in front of the goal the side attacks.
  for (double u : {0.0, 0.5, 1.0}) {
    for (quint8 side : {quint8(kHomeSide), quint8(kAwaySide)}) {
      sim.puckSide = side;
      sim.PreviousPuckZone = 3;
      ScopedRandScript script({u, u});
      sim.GetEventRinkPosition(x, y, 2, true);
      // The offsets are cut to whole numbers: a draw of 0.5 adds int(2.5) = 2 to x, and a draw of
      // 1.0 adds the full 5.
      EXPECT_EQ(x, (side == kHomeSide ? 60 : 540) + int(5 * u)) << u;
      EXPECT_EQ(y, 102 + int((side == kHomeSide ? 92 : 91) * u)) << u;
      EXPECT_EQ(script.Left(), 0);
    }
  }

  // Zone 4, kind 0: the y choice is drawn before the x choice, then x and y.
  sim.puckSide = kAwaySide;
  sim.PreviousPuckZone = 4;
  {
    ScopedRandScript script({0.0, 0.9, 1.0, 0.0});
    sim.GetEventRinkPosition(x, y, 0, false);
    EXPECT_EQ(x, 63 + 50);
    EXPECT_EQ(y, 65 - 10);
  }
  // The home side's zones are mirrored: its zone 24 is the view's zone 1.
  sim.puckSide = kHomeSide;
  sim.PreviousPuckZone = 24;
  {
    ScopedRandScript script({0.0, 0.0});
    sim.GetEventRinkPosition(x, y, 1, false);
    EXPECT_EQ(x, 31);
    EXPECT_EQ(y, 34);
  }
  // No zone: the corner of the view, y limited to 8.
  sim.PreviousPuckZone = 0;
  sim.puckSide = kAwaySide;
  sim.GetEventRinkPosition(x, y, 0, false);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 8);

  // Every zone, kind and draw stays inside the view.
  for (int zone = 1; zone <= 24; ++zone)
    for (quint16 kind = 0; kind < 4; ++kind)
      for (quint8 side : {quint8(kHomeSide), quint8(kAwaySide)})
        for (double u : {0.0, 0.4999, 0.5, 1.0}) {
          // The draws are the two ends of the range and both sides of a half. Four values are
          // scripted, as many as kind 0 takes above.
          sim.puckSide = side;
          sim.PreviousPuckZone = zone;
          ScopedRandScript script({u, u, u, u});
          sim.GetEventRinkPosition(x, y, kind, false);
          EXPECT_TRUE(x >= 0 && x <= 628) << zone << " " << kind << " " << x;
          EXPECT_TRUE(y >= 8 && y <= 290) << zone << " " << kind << " " << y;
        }
}

TEST(EngineHelpers, PutOnIceFillsTheFirstEmptySkaterSlot) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPlayer* returning = g.home.forwards[5];
  // Points at the live slots, so it shows what PutOnIce changes without being read again.
  CPlayer** home = sim.OnIcePlayers[kHomeSide];

  // Two gaps at once: the player must take the earlier slot, and the later one must stay empty.
  sim.OnIcePlayers[kHomeSide][kSlotCentre] = nullptr;
  sim.OnIcePlayers[kHomeSide][kSlotRightDefence] = nullptr;
  sim.PutOnIce(kHomeSide, returning);
  EXPECT_EQ(home[kSlotCentre], returning);
  EXPECT_EQ(home[kSlotRightDefence], nullptr);
  // On the ice already: he stays where he is.
  sim.PutOnIce(kHomeSide, returning);
  EXPECT_EQ(home[kSlotCentre], returning);
  EXPECT_EQ(home[kSlotRightDefence], nullptr);

  // Five skaters on: nothing changes, even with the extra-attacker slot empty.
  sim.OnIcePlayers[kHomeSide][kSlotRightDefence] = g.home.defencemen[1];
  // The extra-attacker slot does not count as a gap for a returning player, so emptying it must
  // not let a sixth skater on.
  sim.OnIcePlayers[kHomeSide][kSlotExtra] = nullptr;
  CPlayer* before[kOnIceSlots];
  std::copy(home, home + kOnIceSlots, before);
  sim.PutOnIce(kHomeSide, g.home.forwards[8]);
  sim.PutOnIce(kHomeSide, nullptr);
  EXPECT_TRUE(std::equal(home, home + kOnIceSlots, before));
  EXPECT_FALSE(sim.IsOnIce(g.home.forwards[8]));
}
