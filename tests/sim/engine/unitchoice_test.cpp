#include "sim/engine/unitchoice.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/statlines.h"

namespace {
void SetEnergies(std::initializer_list<CPlayer*> players, std::initializer_list<int> energies) {
  auto e = energies.begin();
  for (CPlayer* p : players) p->shiftEnergy = *e++;
}

void ExpectWeights(const UnitChoice& c, std::initializer_list<qint64> weights) {
  ASSERT_EQ(c.unitCount, static_cast<int>(weights.size()));
  int unit = 0;
  for (qint64 w : weights) EXPECT_EQ(c.weights[unit++], w) << "unit " << unit;
}
}  // namespace

TEST(UnitChoice, GameStartWeighsTheLinesByTheirLagAndDrawsFromOneToTotalPlusOne) {
  struct Case {
    double u;
    int line;
  };
  // X = trunc(U x 6840 + 1): 1 lands on line 2, 3421 on line 3, 6841 past every running sum.
  for (const Case& c : {Case{0.0, 1}, Case{0.5, 2}, Case{1.0, 3}}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    UnitChoice choice;
    BuildUnitChoice(sim, kHomeSide, true, false, choice);
    ExpectWeights(choice, {0, 3420, 2520, 900});
    EXPECT_EQ(choice.total, 6840);
    EXPECT_FALSE(choice.firstUnitForced);

    ScopedRandScript script({c.u});
    sim.ChooseNextUnit(kHomeSide, true, false);
    EXPECT_EQ(script.Left(), 0);
    const QList<CPlayer*>& f = g.home.forwards;
    for (int slot = 0; slot < 3; ++slot) {
      EXPECT_EQ(sim.OnIcePlayers[kHomeSide][slot], f[3 * c.line + slot]) << c.u << " slot " << slot;
      EXPECT_EQ(f[3 * c.line + slot]->currentSkaterGameLine->shifts, 1);
      EXPECT_EQ(f[slot]->currentSkaterGameLine->shifts, 1);  // line 1's first shift only
    }
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][3], g.home.defencemen[0]);
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][4], g.home.defencemen[1]);
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][5], nullptr);
    EXPECT_EQ(sim.currentOffLine[kHomeSide], c.line);
  }
}

TEST(UnitChoice, OnlyRestedUnitsBehindTheirTargetWeigh) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const QList<CPlayer*>& f = g.home.forwards;
  UnitChoice choice;
  // Line 2 averages 29.67 (weighs nothing) or exactly 30; line 3 has played its 14 minutes
  // less one second or all of them; line 4 has played 10 seconds.
  SetEnergies({f[3], f[4], f[5]}, {30, 30, 29});
  for (int i = 6; i < 9; ++i) f[i]->currentSkaterGameLine->evenStrengthTime = 14 * 60;
  f[6]->currentSkaterGameLine->evenStrengthTime -= 1;
  f[9]->currentSkaterGameLine->evenStrengthTime = 10;
  BuildUnitChoice(sim, kHomeSide, true, false, choice);
  ExpectWeights(choice, {0, 0, 1, 890});

  f[5]->shiftEnergy = 30;
  f[6]->currentSkaterGameLine->evenStrengthTime += 1;
  BuildUnitChoice(sim, kHomeSide, true, false, choice);
  ExpectWeights(choice, {0, 3420, 0, 890});
}

TEST(UnitChoice, ALineJustSentOffCountsTheIceTimeTheIceClockStillOwesIt) {
  // The ice clock of a background game: line 2 plays one post-step paid at once, then two owed
  // to its marks; line 3 relieves it before the next post-step, so line 2 sits on the bench with
  // its marks still standing in the slots line 3 now holds.
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const QList<CPlayer*>& f = g.home.forwards;
  sim.InjuriesEnabled = false;
  sim.iceTimeLazy = true;
  sim.restartKind = kRestartPlay;
  sim.EventSeconds = 20;
  for (int slot = 0; slot < 3; ++slot) sim.SetOnIce(kHomeSide, slot, f[3 + slot]);
  for (int step = 0; step < 3; ++step) sim.PostStep();
  ASSERT_TRUE(sim.iceClockRunning);
  ASSERT_EQ(f[3]->currentSkaterGameLine->evenStrengthTime, 20);
  for (int slot = 0; slot < 3; ++slot) sim.SetOnIce(kHomeSide, slot, f[6 + slot]);
  SetEnergies({f[0], f[1], f[2], f[3], f[4], f[5]}, {60, 60, 60, 60, 60, 60});
  UnitChoice choice;
  BuildUnitChoice(sim, kHomeSide, true, false, choice);
  // Line 1: 22 minutes, none played; line 2: 19 minutes less its 60 seconds each; line 3 is on.
  ExpectWeights(choice, {22 * 180, 19 * 180 - 3 * 60, 0, 900});
  for (int i = 3; i < 6; ++i) EXPECT_EQ(sim.EvenStrengthTimeOf(f[i]), 60);
}

TEST(UnitChoice, WithEveryLineTiredOrOnTheIceTheTargetsSquaredDecide) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  const QList<CPlayer*>& f = g.home.forwards;
  for (int i = 3; i < 12; ++i) f[i]->shiftEnergy = 20;
  UnitChoice choice;
  BuildUnitChoice(sim, kHomeSide, true, false, choice);
  ExpectWeights(choice, {484, 361, 196, 25});

  // X = 1: the line on the ice goes out again and counts no new shift.
  ScopedRandScript script({0.0});
  sim.ChooseNextUnit(kHomeSide, true, false);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][slot], f[slot]);
    EXPECT_EQ(f[slot]->currentSkaterGameLine->shifts, 1);
  }
  EXPECT_EQ(sim.currentOffLine[kHomeSide], 0);
}

TEST(UnitChoice, FourManKillSendsItsFirstUnitAfterAMajorStoppageWhenItsForwardsAreLow) {
  struct Case {
    int first;
    int second;
    bool fullChange;
    int unit;
  };
  // The draw is scripted to 1, past every running sum (the last unit) unless the first is forced.
  for (const Case& c : {Case{15, 20, true, kFirstPenaltyKill4Unit}, Case{25, 20, true, kFirstPenaltyKill4Unit + 2},
                        Case{15, 20, false, kFirstPenaltyKill4Unit + 2}}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    sim.Strength = kHomeFiveOnFour;
    const QList<CPlayer*>& f = g.away.forwards;
    SetEnergies({f[6], f[7]}, {c.first, c.second});
    ScopedRandScript script({1.0});
    sim.ChooseNextUnit(kAwaySide, true, c.fullChange);
    EXPECT_EQ(sim.currentSpecialUnit[kAwaySide], c.unit) << c.first << " " << c.second << " " << c.fullChange;
    const int u = c.unit - kFirstPenaltyKill4Unit;
    EXPECT_EQ(sim.OnIcePlayers[kAwaySide][0], sim.PenaltyKillLines[kAwaySide][4 * u]);
    EXPECT_EQ(sim.OnIcePlayers[kAwaySide][1], sim.PenaltyKillLines[kAwaySide][4 * u + 1]);
    EXPECT_EQ(sim.OnIcePlayers[kAwaySide][2], nullptr);
    EXPECT_EQ(sim.OnIcePlayers[kAwaySide][3], g.away.defencemen[0]);  // the defence is not asked for
  }
}

TEST(UnitChoice, UnitsWithoutTargetAreNeverWeighedAndTakenOnlyAsTheLastUnit) {
  struct Case {
    int strength;
    bool zeroAll;  // every forward target 0, else only the second power-play unit's forwards
    double u;
    int recordedUnit;
    bool emptied;
  };
  const Case cases[] = {
      {kHomeFiveOnFour, false, 0.0, kFirstPowerPlay4Unit, false},     // X = 1: unit 1 (2025)
      {kHomeFiveOnFour, false, 1.0, kFirstPowerPlay4Unit + 1, true},  // X = 2026: the unit without members
      {kFiveOnFive, true, 0.0, 3, true},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    sim.Strength = c.strength;
    if (c.zeroAll)
      std::fill_n(sim.ForwardLineMinutes(kHomeSide), 4, 0);
    else
      sim.SpecialTeamShares(kHomeSide)[2] = 0;
    UnitChoice choice;
    BuildUnitChoice(sim, kHomeSide, true, false, choice);
    if (c.zeroAll) {
      ExpectWeights(choice, {0, 0, 0, 0});
    } else {
      ExpectWeights(choice, {45 * 45, 0});  // unit 1 is on the ice: the fallback
      EXPECT_EQ(choice.members[1][0], nullptr);
    }
    ScopedRandScript script({c.u});
    sim.ChooseNextUnit(kHomeSide, true, false);
    const int recorded = c.strength == kFiveOnFive ? sim.currentOffLine[kHomeSide] : sim.currentSpecialUnit[kHomeSide];
    EXPECT_EQ(recorded, c.recordedUnit);
    for (int slot = 0; slot < 3; ++slot)
      EXPECT_EQ(sim.OnIcePlayers[kHomeSide][slot], c.emptied ? nullptr : g.home.forwards[slot]) << slot;
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][3], g.home.defencemen[0]);
  }
}

TEST(UnitChoice, PenalisedMembersGiveWayToTheBestBenchPlayerOutOfGameOnesDoNot) {
  {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    const QList<CPlayer*>& d = g.home.defencemen;
    d[2]->penaltyTimeLeft = 0;  // a penalty just ending still counts
    UnitChoice choice;
    BuildUnitChoice(sim, kHomeSide, false, false, choice);
    // Pair 2 plays with pair 3's left defenceman, the only other bench player rated above 12 there.
    EXPECT_EQ(choice.members[1][0], d[4]);
    EXPECT_EQ(choice.members[1][1], d[3]);
    ExpectWeights(choice, {0, 2400, 1800, 0});
    ScopedRandScript script({0.0});
    sim.ChooseNextUnit(kHomeSide, false, false);
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][3], d[4]);
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][4], d[3]);
    EXPECT_EQ(sim.currentDefPair[kHomeSide], kFirstPairUnit + 1);
  }
  {
    // Nobody left on the bench: pair 2 weighs nothing; pair 3 is weighed with its players out
    // of the game.
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    const QList<CPlayer*>& d = g.home.defencemen;
    d[2]->penaltyTimeLeft = 30;
    for (CPlayer* p : g.game->dressedPlayers)
      if (p->gameSide == kHomeSide && !sim.IsOnIce(p) && p != d[3]) p->outOfGame = true;
    UnitChoice choice;
    BuildUnitChoice(sim, kHomeSide, false, false, choice);
    EXPECT_EQ(choice.members[1][0], nullptr);
    EXPECT_FALSE(choice.complete[1]);
    EXPECT_EQ(choice.members[2][0], d[4]);
    ExpectWeights(choice, {0, 0, 1800, 0});
  }
}

TEST(UnitChoice, FourOnFourAndThreeOnThreeChangeTheWholeUnit) {
  struct Case {
    int strength;
    bool forwards;
  };
  for (const Case& c : {Case{kFourOnFour, true}, Case{kFourOnFour, false}, Case{kThreeOnThree, false}}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    sim.Strength = c.strength;
    ScopedRandScript script({0.0});
    sim.ChooseNextUnit(kHomeSide, c.forwards, false);
    // Unit 1 is on the ice; unit 2 is lines 2's centre and right wing with pair 2.
    const QList<CPlayer*>& f = g.home.forwards;
    const QList<CPlayer*>& d = g.home.defencemen;
    const bool three = c.strength == kThreeOnThree;
    CPlayer* const expected[5] = {f[4], three ? nullptr : f[5], nullptr, d[2], d[3]};
    for (int slot = 0; slot < 5; ++slot)
      EXPECT_EQ(sim.OnIcePlayers[kHomeSide][slot], expected[slot]) << c.strength << c.forwards << " slot " << slot;
    EXPECT_EQ(sim.currentSpecialUnit[kHomeSide], kFirstFourOnFourUnit + 1);
  }
}

TEST(UnitChoice, AMemberStandingElsewhereLeavesHisSlotAndAnEmptyNetsSlotIsRefilled) {
  struct Case {
    bool goaliePulled;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    const QList<CPlayer*>& f = g.home.forwards;
    // Line 2's left wing stands in slot 5 as extra attacker; every line is tired or on
    // the ice, so the targets squared decide and X = trunc(0.5 x 1066 + 1) = 534 takes line 2.
    sim.OnIcePlayers[kHomeSide][kSlotExtra] = f[3];
    sim.homeNetEmpty = c.goaliePulled;
    for (int i = 6; i < 12; ++i) f[i]->shiftEnergy = 0;
    ScopedRandScript script({0.5});
    sim.ChooseNextUnit(kHomeSide, true, false);
    EXPECT_EQ(sim.currentOffLine[kHomeSide], 1);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(sim.OnIcePlayers[kHomeSide][slot], f[3 + slot]);
    // While the net stays empty the first free extra attacker follows him; else the slot stays empty.
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotExtra], c.goaliePulled ? f[0] : nullptr);
  }
}
