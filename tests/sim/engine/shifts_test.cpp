#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/engine/unitchoice.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/player.h"

namespace {
// The first unit of each group of the side's lists for the state on the ice, nobody else.
void PutFirstUnitsOnIce(CSim& sim, int side, int strength) {
  sim.Strength = strength;
  for (bool forwards : {true, false}) {
    const UnitLayout layout = GetUnitLayout(sim, side, strength, forwards);
    for (int slot = forwards ? 0 : 3; slot < (forwards ? 3 : 5); ++slot)
      sim.OnIcePlayers[side][slot] = layout.offsetOfSlot[slot] >= 0 ? layout.Member(0, slot) : nullptr;
  }
}

void SetSlotEnergies(CSim& sim, int side, int firstSlot, const std::vector<int>& energies) {
  int slot = firstSlot;
  for (int e : energies) {
    while (!sim.OnIcePlayers[side][slot]) ++slot;
    sim.OnIcePlayers[side][slot++]->shiftEnergy = e;
  }
}

// Draws of ChooseNextUnit during one ChangeShift call (each unit choice draws once).
int UnitChoicesOf(CSim& sim, int side, bool force, bool fullChange) {
  ScopedRandScript script({0.0, 0.0, 0.0, 0.0});
  sim.ChangeShift(side, force, true, true, true, true, true, fullChange);
  return 4 - script.Left();
}
}  // namespace

TEST(ChangeShift, EachStateChangesAGroupWhenItsTestFails) {
  struct Case {
    int strength;
    int side;
    bool forwards;  // energies of the forward group (else of the defence)
    std::vector<int> energies;
    bool force;
    bool fullChange;
    int choices;  // unit choices made
  };
  const int home = kHomeSide;
  const int away = kAwaySide;
  const Case cases[] = {
      {kFiveOnFive, home, true, {40, 40, 25}, false, false, 0},  // average exactly 35
      {kFiveOnFive, home, true, {40, 40, 24}, false, false, 1},
      {kFiveOnFive, home, true, {68, 68, 9}, false, false, 1},
      {kFiveOnFive, home, false, {35, 35}, false, false, 0},
      {kFiveOnFive, home, false, {70, 9}, false, false, 1},
      {kFiveOnFive, home, true, {68, 68, 68}, false, true, 0},  // a major stoppage counts on special teams only
      {kFiveOnFive, home, true, {68, 68, 68}, true, false, 2},
      {kFourOnFour, home, true, {36, 34}, false, false, 0},
      // The whole unit changes with its forwards; the defence does not go again.
      {kFourOnFour, home, true, {40, 29}, false, false, 1},
      {kFourOnFour, home, true, {68, 68}, true, false, 1},
      {kFourOnFour, home, false, {40, 29}, false, false, 1},
      {kThreeOnThree, home, true, {0}, false, false, 0},
      {kThreeOnThree, home, true, {-1}, false, false, 1},
      {kThreeOnThree, home, false, {34, 35}, false, false, 1},
      // The power play stays until every forward (or both defencemen) is below 0.
      {kHomeFiveOnFour, home, true, {-5, -3, 4}, false, false, 0},
      {kHomeFiveOnFour, home, true, {-5, -3, -1}, false, false, 1},
      {kAwayFiveOnThree, away, true, {-5, -3, -1}, false, false, 1},
      {kHomeFiveOnFour, home, false, {-1, 0}, false, false, 0},
      {kHomeFiveOnFour, home, false, {-1, -2}, false, false, 1},
      {kHomeFiveOnFour, home, true, {68, 68, 68}, false, true, 2},
      // The kill leaves as soon as its average falls below 35.
      {kHomeFiveOnFour, away, true, {35, 35}, false, false, 0},
      {kHomeFiveOnFour, away, true, {35, 34}, false, false, 1},
      {kAwayFiveOnFour, home, false, {36, 9}, false, false, 1},
      {kAwayFiveOnFour, home, true, {68, 68}, false, true, 2},
      {kHomeFiveOnThree, away, true, {0}, false, false, 0},
      {kHomeFiveOnThree, away, true, {-1}, false, false, 1},
      {kHomeFiveOnThree, away, false, {34, 35}, false, false, 1},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    world.BuildEngineGame();
    CSim& sim = *g_CSim;
    PutFirstUnitsOnIce(sim, c.side, c.strength);
    SetSlotEnergies(sim, c.side, c.forwards ? 0 : 3, c.energies);
    CPlayer* before[kOnIceSlots];
    std::copy_n(sim.OnIcePlayers[c.side], kOnIceSlots, before);
    const int choices = UnitChoicesOf(sim, c.side, c.force, c.fullChange);
    const std::string label = "state " + std::to_string(c.strength) + (c.forwards ? " forwards " : " defence ") +
                              std::to_string(c.energies[0]) + ".." + std::to_string(c.energies.back());
    EXPECT_EQ(choices, c.choices) << label;
    if (c.choices == 0) {
      EXPECT_TRUE(std::equal(before, before + kOnIceSlots, sim.OnIcePlayers[c.side])) << label;
    }
  }
}

TEST(ChangeShift, MixedDefenceReformsAroundItsFreshestPlayer) {
  struct Case {
    int rightEnergy;  // pair 2's right defenceman, on the bench
    int rightPenalty;
    bool wantFlags;
    int slot3;  // defencemen index expected in the slots
    int slot4;
    int pair;
  };
  const Case cases[] = {
      {73, -1, true, 2, 3, 1},   // the left defenceman of pair 2 brings his partner
      {73, -1, false, 2, 1, 1},  // no want flags: nobody moves, the pair is still recorded
      {29, -1, true, 0, 1, 0},   // his partner is not fresh: pair 1 around the right defenceman
      {73, 30, true, 0, 1, 0},   // his partner is penalised
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    const QList<CPlayer*>& d = g.home.defencemen;
    sim.OnIcePlayers[kHomeSide][3] = d[2];
    d[2]->shiftEnergy = 60;
    d[1]->shiftEnergy = 40;
    d[3]->shiftEnergy = c.rightEnergy;
    d[3]->penaltyTimeLeft = c.rightPenalty;
    sim.currentDefPair[kHomeSide] = -1;
    ScopedRandScript script({0.0});
    const bool w = c.wantFlags;
    sim.ChangeShift(kHomeSide, false, w, w, w, w, w, false);
    EXPECT_EQ(script.Left(), 1) << "no unit choice";
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][3], d[c.slot3]) << c.rightEnergy << " " << c.wantFlags;
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][4], d[c.slot4]) << c.rightEnergy << " " << c.wantFlags;
    EXPECT_EQ(sim.currentDefPair[kHomeSide], kFirstPairUnit + c.pair);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(sim.OnIcePlayers[kHomeSide][slot], g.home.forwards[slot]);
  }
}

TEST(ChangeShift, MixedForwardsReformOnlyAroundAFreshPlayerWithFreshLinemates) {
  struct Case {
    int onIce[3];  // forwards index in slots 0-2
    int energies[3];
    int tiredBench;   // a bench forward with energy 20 (-1 none)
    int expected[3];  // forwards index after the call (-1: the scripted line 3 went out)
    int recordedLine;
  };
  const Case cases[] = {
      // Freshest at 29: no re-forming; the group fails its test and a new line is drawn
      // (line 1 is mixed in, so line 2 weighs 0 too and X = 1 takes line 3).
      {{0, 4, 2}, {29, 20, 29}, -1, {-1, -1, -1}, 2},
      // The left wing at 40 (lower slot wins the tie) brings his centre back.
      {{0, 4, 2}, {40, 20, 40}, -1, {0, 1, 2}, 0},
      // Third try: line 2's centre is tired, line 1's left wing too; line 3 forms around its
      // right wing.
      {{3, 1, 8}, {60, 50, 40}, 4, {6, 7, 8}, 2},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    const QList<CPlayer*>& f = g.home.forwards;
    for (int slot = 0; slot < 3; ++slot) {
      sim.OnIcePlayers[kHomeSide][slot] = f[c.onIce[slot]];
      f[c.onIce[slot]]->shiftEnergy = c.energies[slot];
    }
    if (c.tiredBench >= 0) {
      f[c.tiredBench]->shiftEnergy = 20;
      f[0]->shiftEnergy = 20;
    }
    sim.currentOffLine[kHomeSide] = -1;
    const bool reforms = c.expected[0] >= 0;
    ScopedRandScript script({0.0});
    sim.ChangeShift(kHomeSide, false, true, true, true, true, true, false);
    EXPECT_EQ(script.Left(), reforms ? 1 : 0);
    for (int slot = 0; slot < 3; ++slot) {
      CPlayer* expected = f[reforms ? c.expected[slot] : 3 * c.recordedLine + slot];
      EXPECT_EQ(sim.OnIcePlayers[kHomeSide][slot], expected) << c.energies[0] << " slot " << slot;
    }
    EXPECT_EQ(sim.currentOffLine[kHomeSide], c.recordedLine);
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][3], g.home.defencemen[0]);  // the pair stays
  }
}
