/*
 * Checks how ApplyTacticEffects turns the tactic settings of the unit on the ice into biases,
 * engine multipliers and small rating changes. Each call handles one side, true for home and false
 * for away: the side with the puck supplies zone entry, shot/pass, tempo and risk, the other side
 * supplies checking. The tests fill the settings with SetAllUnits, choose puck side, strength and
 * unit, make the calls and compare the result. Rating changes build up from call to call until
 * they reach a bound, so the number of calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"

namespace {
// Snapshot of the values the tactics write. It is filled by position, so the field order must
// match Read(), kNeutral and the expected list in the first test. c1 to c3 are the checking
// multipliers and r1 to r3 the risk ones, both in the order giveaway, takeaway, shot.
struct Effects {
  int dump, skate, shotPass;
  double tempo, c1, c2, c3, r1, r2, r3;
};

Effects Read(const CSim& sim) {
  return {sim.zoneEntryDumpBias,
          sim.zoneEntrySkateBias,
          sim.shotPassBias,
          sim.EngineMultipliers[kMultiplierTempo],
          sim.EngineMultipliers[kMultiplierCheckingGiveaway],
          sim.EngineMultipliers[kMultiplierCheckingTakeaway],
          sim.EngineMultipliers[kMultiplierCheckingShot],
          sim.EngineMultipliers[kMultiplierRiskGiveaway],
          sim.EngineMultipliers[kMultiplierRiskTakeaway],
          sim.EngineMultipliers[kMultiplierRiskShot]};
}

void ExpectEffects(const Effects& actual, const Effects& expected, const std::string& name) {
  EXPECT_EQ(actual.dump, expected.dump) << name;
  EXPECT_EQ(actual.skate, expected.skate) << name;
  EXPECT_EQ(actual.shotPass, expected.shotPass) << name;
  EXPECT_DOUBLE_EQ(actual.tempo, expected.tempo) << name;
  EXPECT_DOUBLE_EQ(actual.c1, expected.c1) << name;
  EXPECT_DOUBLE_EQ(actual.c2, expected.c2) << name;
  EXPECT_DOUBLE_EQ(actual.c3, expected.c3) << name;
  EXPECT_DOUBLE_EQ(actual.r1, expected.r1) << name;
  EXPECT_DOUBLE_EQ(actual.r2, expected.r2) << name;
  EXPECT_DOUBLE_EQ(actual.r3, expected.r3) << name;
}

// What the engine holds when no tactic has been applied: biases at 0, multipliers at 1.0.
constexpr Effects kNeutral = {0, 0, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

// Every unit of the side gets the same six settings.
void SetAllUnits(CSim& sim, int side, int zoneEntry, int checking, int shotPass, int physical, int risk, int tempo) {
  // With the same values in each slot the result does not depend on which unit is on the ice. A
  // test that is about the choice of unit overwrites single slots afterwards.
  for (int unit = 0; unit < kLineTacticSlots; ++unit) {
    sim.LineTactic(side, kTacticZoneEntry, unit) = static_cast<qint16>(zoneEntry);
    sim.LineTactic(side, kTacticCheckingEffort, unit) = static_cast<qint16>(checking);
    sim.LineTactic(side, kTacticShotPass, unit) = static_cast<qint16>(shotPass);
    sim.LineTactic(side, kTacticPhysicalPlay, unit) = static_cast<qint16>(physical);
    sim.LineTactic(side, kTacticRiskTaking, unit) = static_cast<qint16>(risk);
    sim.LineTactic(side, kTacticTempo, unit) = static_cast<qint16>(tempo);
  }
}

// Physical play and risk move just these three ratings in the tests below; starting them equal
// lets an expected value be written as the start plus a change.
void SetPhysicalRatings(CPlayer* p, quint16 value) {
  p->gameRatings[kGameAggression] = p->gameRatings[kGameHitting] = p->gameRatings[kGameFighting] = value;
}
}  // namespace

TEST(TacticEffects, SideWithThePuckSetsBiasesTempoAndRiskTheOtherSideChecking) {
  const struct {
    int value;  // zone entry and shot/pass take min(value, 2)
    int dump, skate, shotPass;
    double tempo;
    double factors[3];  // risk of the puck side, checking of the other side
  } cases[] = {
      {0, 10, -5, -1, 3.0, {0.8, 0.8, 0.9}},   {1, -5, 10, 0, 2.0, {0.9, 0.9, 0.95}},
      {2, -10, -10, 1, 1.0, {1.0, 1.0, 1.0}},  {3, -10, -10, 1, 0.5, {1.2, 1.2, 1.05}},
      {4, -10, -10, 1, 0.33, {1.4, 1.4, 1.1}},
  };
  // Indexed by checking level. It matches the risk factors up to level 2, but above that giveaway
  // and takeaway climb half as fast: level 4 gives 1.2 where risk gives 1.4. The shot factor is
  // the same in both.
  const double checking[5][3] = {{0.8, 0.8, 0.9}, {0.9, 0.9, 0.95}, {1.0, 1.0, 1.0}, {1.1, 1.1, 1.05}, {1.2, 1.2, 1.1}};
  for (const auto& c : cases) {
    for (int puckSide : {kHomeSide, kAwaySide}) {
      FixtureWorld world;
      world.BuildEngineGame();
      CSim& sim = world.Sim();
      const int other = 1 - puckSide;
      const int entry = std::min(c.value, 2);
      // Checking 2 is neutral, so if the puck side's own checking were used by mistake the factors
      // would be 1.0 and fail at the other levels. Physical play 1 leaves the ratings alone.
      SetAllUnits(sim, puckSide, entry, 2, entry, 1, c.value, c.value);
      // The zeros would show if they leaked: at value 4 the tempo must be 0.33, while this side's
      // tempo setting of 0 would make it 3.0.
      SetAllUnits(sim, other, 0, c.value, 0, 1, 0, 0);  // only its checking may count
      sim.puckSide = static_cast<quint8>(puckSide);
      const std::string name = std::to_string(c.value) + (puckSide == kHomeSide ? " home" : " away");

      // Home first, then away, as the play step calls them; neither call resets the other's.
      sim.ApplyTacticEffects(true);
      // Looping over both puck sides covers both orders: with the puck at home this call adds the
      // checking to what the first call wrote, with the puck away it adds the rest.
      sim.ApplyTacticEffects(false);

      const double* v = checking[c.value];
      ExpectEffects(Read(sim),
                    {c.dump, c.skate, c.shotPass, c.tempo, v[0], v[1], v[2], c.factors[0], c.factors[1], c.factors[2]},
                    name);
    }
  }
}

TEST(TacticEffects, UnitOutsideTheTacticUnitsChangesNothing) {
  const struct {
    int strength, offLine, specialUnit;
  } cases[] = {{kFiveOnFive, -1, 4}, {kFiveOnFive, 15, 4}, {kHomeFiveOnFour, 0, -1}, {kFourOnFour, 0, 15}};
  for (const auto& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = world.Sim();
    // Each setting is away from its neutral value, so reading any unit at all would change a bias,
    // a multiplier or a rating.
    SetAllUnits(sim, kHomeSide, 0, 4, 0, 2, 4, 4);
    SetAllUnits(sim, kAwaySide, 0, 4, 0, 2, 4, 4);
    sim.Strength = c.strength;
    for (int side : {kAwaySide, kHomeSide}) {
      sim.currentOffLine[side] = c.offLine;
      sim.currentSpecialUnit[side] = c.specialUnit;
    }
    CPlayer* skater = g.home.forwards[0];
    SetPhysicalRatings(skater, 10);

    sim.ApplyTacticEffects(true);
    sim.ApplyTacticEffects(false);

    ExpectEffects(Read(sim), kNeutral, std::to_string(c.strength) + " " + std::to_string(c.offLine));
    // Physical play 2 would have raised this to 12.
    EXPECT_EQ(skater->gameRatings[kGameHitting], 10);
  }
}

TEST(TacticEffects, SpecialTeamsUseTheUnitOnTheIce) {
  const struct {
    const char* name;
    int strength, homeUnit, awayUnit;
    quint8 puckSide;
    int tempoUnit, checkingUnit;  // units whose settings must count
    double tempo, checking1;
  } cases[] = {
      {"home power play on the puck", kHomeFiveOnFour, 5, 9, 1, 5, 9, 0.33, 1.2},
      {"home power play, first unit", kHomeFiveOnFour, 4, 10, 1, 4, 10, 0.33, 1.2},
      {"home kill 3 on 5 checks", kAwayFiveOnThree, 11, 6, 0, 6, 11, 0.33, 1.2},
      {"second and third lines at five on five", kFiveOnFive, 1, 2, 1, 1, 2, 0.33, 1.2},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    world.BuildEngineGame();
    CSim& sim = world.Sim();
    SetAllUnits(sim, kHomeSide, 1, 0, 1, 1, 2, 0);  // every other unit: very low tempo, very passive
    SetAllUnits(sim, kAwaySide, 1, 0, 1, 1, 2, 0);
    const int puck = c.puckSide, other = 1 - puck;
    // Only the expected unit gets level 4. Had another unit been read, tempo would be 3.0 instead
    // of 0.33 and checking 0.8 instead of 1.2.
    sim.LineTactic(puck, kTacticTempo, c.tempoUnit) = 4;
    sim.LineTactic(other, kTacticCheckingEffort, c.checkingUnit) = 4;
    sim.Strength = c.strength;
    sim.puckSide = c.puckSide;
    // Indexed by side, and the away side is 0, so its unit comes first.
    const int units[kSides] = {c.awayUnit, c.homeUnit};
    for (int side : {kAwaySide, kHomeSide}) {
      if (c.strength == kFiveOnFive) {
        sim.currentOffLine[side] = units[side];
        sim.currentSpecialUnit[side] = 12;  // left over from a kill: not read at five on five
      } else {
        sim.currentSpecialUnit[side] = units[side];  // the forward lines stay 0
      }
    }

    sim.ApplyTacticEffects(true);
    sim.ApplyTacticEffects(false);

    EXPECT_DOUBLE_EQ(sim.EngineMultipliers[kMultiplierTempo], c.tempo) << c.name;
    EXPECT_DOUBLE_EQ(sim.EngineMultipliers[kMultiplierCheckingGiveaway], c.checking1) << c.name;
  }
}

TEST(TacticEffects, PhysicalAndRiskNudgeTheRatingsOfThePlayersOnIce) {
  // The last three columns are changes from a start of 10. The two tactics add up: avoiding
  // penalties takes 2 off fighting and high risk on the puck takes 1 more, so 10 becomes 7. Level
  // 4 risk takes off no more than level 3.
  const struct {
    const char* name;
    int physical, risk;
    bool hasPuck;
    int aggression, hitting, fighting;
  } cases[] = {
      {"avoid penalties", 0, 2, true, -2, -1, -2},
      {"normal play", 1, 2, true, 0, 0, 0},
      {"physical play", 2, 2, true, 1, 2, 0},
      {"high risk lowers fighting", 1, 3, true, 0, 0, -1},
      {"very high risk lowers fighting", 1, 4, true, 0, 0, -1},
      {"risk counts only on the puck", 1, 4, false, 0, 0, 0},
      {"avoid penalties and high risk", 0, 3, true, -2, -1, -3},
      {"physical play without the puck", 2, 2, false, 1, 2, 0},
      {"physical play and high risk", 2, 3, true, 1, 2, -1},
      {"an unknown physical play with high risk", 3, 4, true, 0, 0, -1},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    PutExtraAttacker(g, kAwaySide);
    CSim& sim = world.Sim();
    SetAllUnits(sim, kAwaySide, 1, 2, 1, c.physical, c.risk, 2);
    sim.puckSide = c.hasPuck ? 0 : 1;
    // SetPhysicalRatings does not test for null, so this must run before the right wing slot is
    // emptied below.
    for (CPlayer* p : sim.OnIcePlayers[kAwaySide]) SetPhysicalRatings(p, 10);
    CPlayer* bench = g.away.forwards[3];
    CPlayer* opponent = g.home.forwards[0];
    SetPhysicalRatings(bench, 10);
    SetPhysicalRatings(opponent, 10);
    sim.OnIcePlayers[kAwaySide][kSlotRightWing] = nullptr;  // an empty slot is passed over

    // Only the away side is applied, so the home opponent has to keep his 10s just like the away
    // skater on the bench.
    sim.ApplyTacticEffects(false);

    for (CPlayer* p : sim.OnIcePlayers[kAwaySide]) {
      if (!p) continue;
      EXPECT_EQ(p->gameRatings[kGameAggression], 10 + c.aggression) << c.name;
      EXPECT_EQ(p->gameRatings[kGameHitting], 10 + c.hitting) << c.name;
      EXPECT_EQ(p->gameRatings[kGameFighting], 10 + c.fighting) << c.name;
    }
    for (CPlayer* p : {bench, opponent}) {
      EXPECT_EQ(p->gameRatings[kGameAggression], 10) << c.name;
      EXPECT_EQ(p->gameRatings[kGameFighting], 10) << c.name;
    }
  }
}

TEST(TacticEffects, NudgesStopAtOneAndTwentyAndNeverPullARatingBack) {
  FixtureWorld world;
  world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPlayer* home = sim.OnIcePlayers[kHomeSide][kSlotCentre];
  CPlayer* away = sim.OnIcePlayers[kAwaySide][kSlotCentre];
  SetAllUnits(sim, kHomeSide, 1, 2, 1, 2, 2, 2);  // physical play
  SetAllUnits(sim, kAwaySide, 1, 2, 1, 0, 2, 2);  // avoid penalties
  home->gameRatings[kGameHitting] = 15;
  home->gameRatings[kGameAggression] = 19;
  away->gameRatings[kGameAggression] = 3;
  away->gameRatings[kGameHitting] = 2;
  away->gameRatings[kGameFighting] = 1;
  // Stretched game copies beyond a bound are never pulled back by a nudge.
  CPlayer* homeWing = sim.OnIcePlayers[kHomeSide][kSlotLeftWing];
  CPlayer* awayWing = sim.OnIcePlayers[kAwaySide][kSlotLeftWing];
  // Both start outside the range 1 to 20. Physical play must neither raise 29 nor cut it to 20,
  // and avoiding penalties must neither lower 0 nor lift it to 1.
  homeWing->gameRatings[kGameHitting] = 29;
  awayWing->gameRatings[kGameHitting] = 0;

  // Ten rounds are more than enough to reach the bounds: home hitting goes 15, 17, 19 and then
  // stops at 20 rather than 21, and away aggression falls from 3 to 1 in the first round and
  // stays.
  for (int step = 0; step < 10; ++step) {
    sim.ApplyTacticEffects(true);
    sim.ApplyTacticEffects(false);
    // Pins the size of a single step, since the final 20 alone would also fit a larger one.
    if (step == 0) {
      EXPECT_EQ(home->gameRatings[kGameHitting], 17);
    }
  }

  EXPECT_EQ(home->gameRatings[kGameHitting], 20);
  EXPECT_EQ(home->gameRatings[kGameAggression], 20);
  EXPECT_EQ(away->gameRatings[kGameAggression], 1);
  EXPECT_EQ(away->gameRatings[kGameHitting], 1);
  EXPECT_EQ(away->gameRatings[kGameFighting], 1);
  EXPECT_EQ(homeWing->gameRatings[kGameHitting], 29);
  EXPECT_EQ(awayWing->gameRatings[kGameHitting], 0);
}
