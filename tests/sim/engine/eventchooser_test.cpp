/*
 * Checks how the next event of a step is chosen from the zone, the strength, the league's rates
 * and the players involved. Most tests compute the weights first, then script the random draws so
 * that the chooser must land on a known event. The first draw, times 100, is held against the
 * running sums of the incident weights; a second draw splits a stoppage into its kinds or, when no
 * incident is hit, picks the possession play. The last tests cover the two shortcuts, the kept
 * league terms and the bound on the incidents' sum, which must not alter a result. The fixture
 * keeps one sim per test, and settings made on it last until they are changed back.
 */
#include "sim/engine/eventchooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <tuple>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"

namespace {
// ratingLevels slots of the physical, offense and defense averages (group x 4 + 1).
constexpr int kPhysicalAverage = 5, kOffenseAverage = 9, kDefenseAverage = 13;

// A uniform draw that makes trunc(1 + 100 u) come out as k.
double DrawFor(int k) { return k > 100 ? 1.0 : (k - 0.5) / 100.0; }

// The home side on the puck at even strength: every game rating of the players on the ice 10,
// league levels 10, league rates and tactics at their defaults.
class EventChooser : public ::testing::Test {
 protected:
  // The game is built first, because the players on the ice, the league and both clubs come from
  // it. With all ratings and levels at 10 the factors made of a rating over a level come out at 1,
  // so the tables below can name one cause for each change.
  void SetUp() override {
    g = world.BuildEngineGame();
    sim = &world.Sim();
    for (int side : {kAwaySide, kHomeSide})
      for (CPlayer* p : sim->OnIcePlayers[side])
        if (p) std::fill(std::begin(p->gameRatings), std::end(p->gameRatings), quint16(10));
    SetLevels(10, 10, 10);
    carrier = g.home.forwards[1];
    defender = g.away.defencemen[0];
    sim->puckSide = kHomeSide;
    // Set to 1 so that the defender's ratings count in full; the duel test lowers it.
    sim->defenceFactor = 1.0;
  }

  // The league stores these averages as 50 times the rating level, so level 10 is stored as 500.
  void SetLevels(int physical, int offense, int defense) {
    g.league->ratingLevels[kPhysicalAverage] = static_cast<quint16>(50 * physical);
    g.league->ratingLevels[kOffenseAverage] = static_cast<quint16>(50 * offense);
    g.league->ratingLevels[kDefenseAverage] = static_cast<quint16>(50 * defense);
  }
  // Sets the whole side on the ice, since the fight weight looks for the strongest fighter among
  // them.
  void SetFighting(int side, quint16 value) {
    for (CPlayer* p : sim->OnIcePlayers[side])
      if (p) p->gameRatings[kGameFighting] = value;
  }
  void SetRatings(CPlayer* p, std::initializer_list<GameRating> ratings, quint16 value) {
    for (GameRating r : ratings) p->gameRatings[r] = value;
  }
  // Leaves the puck in the zone it was given, so a later direct call of GetEventWeights or
  // ChooseEvent sees that zone.
  EventWeights Weights(int zone, int side = kHomeSide) {
    sim->PuckZone = zone;
    return GetEventWeights(*sim, side, carrier, defender);
  }
  // The event chosen in `zone` for the scripted draws.
  int Choose(int zone, std::initializer_list<double> units) {
    sim->PuckZone = zone;
    ScopedRandScript script(units);
    const int code = sim->ChooseEvent(kHomeSide, carrier, defender);
    // The chooser must use up exactly the draws listed; one left over means it stopped at an
    // earlier stage than the test expects.
    EXPECT_EQ(script.Left(), 0) << "zone " << zone;
    return code;
  }
  // Sum of the weights of the kinds before the given one, which is where that kind's share of the
  // roll begins.
  double IncidentSum(const EventWeights& w, int kinds) {
    double sum = 0.0;
    for (int k = 0; k < kinds; ++k) sum += w.incident[k];
    return sum;
  }

  FixtureWorld world;
  EngineGame g;
  CSim* sim = nullptr;
  CPlayer* carrier = nullptr;
  CPlayer* defender = nullptr;
};
}  // namespace

TEST_F(EventChooser, PerStepRatesOfTheLeagueDefaults) {
  const CLeague& l = *g.league;
  const struct {
    double perGame, perStep;
  } cases[] = {{l.eventRateBase, 10.0393}, {l.penaltiesPerGame, 0.6499}, {l.eventRate2, 1.4208},
               {l.eventRate3, 1.2595},     {l.eventRate4, 4.1708},       {l.eventRate5, 1.9892}};
  // The tolerance is half a unit of the fourth decimal, to which the expected values are rounded.
  for (const auto& c : cases) EXPECT_NEAR(EventRatePerStep(c.perGame), c.perStep, 5e-5) << c.perGame;
  EXPECT_NEAR(Weights(1).incident[kIncidentStoppage], 1.9892, 5e-5);
  // The stoppage rate counts in full in zone 1 and by 0.7 in zone 20.
  EXPECT_NEAR(Weights(20).incident[kIncidentStoppage], 1.9892 * 0.7, 5e-5);
}

TEST_F(EventChooser, ShotWeightByZoneAndStrength) {
  // What counts is whether the side on the puck is a man up or down, not whether it is home or
  // away: zone 17 gives 35.9715 to either side on its own power play. A side with fewer men has no
  // shot from zones 13 and 14 here, and a reduced one from zone 17: 4.99600 x 0.3 x 3.5 = 5.2458
  // when short by one.
  const struct {
    int strength, side, zone;
    double shot;
  } cases[] = {
      {kFiveOnFive, kHomeSide, 20, 30.7257},
      {kFiveOnFive, kHomeSide, 1, 0.1004},
      {kFiveOnFive, kHomeSide, 11, 0.2008},
      {kHomeFiveOnFour, kHomeSide, 17, 35.9715},
      {kAwayFiveOnFour, kAwaySide, 17, 35.9715},
      {kFourOnFour, kHomeSide, 20, 30.7257},
      {kFiveOnFive, kHomeSide, 22, 0.0},
      {kFiveOnFive, kHomeSide, 24, 0.0},
      {kAwayFiveOnFour, kHomeSide, 14, 0.0},
      {kHomeFiveOnThree, kAwaySide, 13, 0.0},
      // short by one: 0.3 x (4.5 - 1.0); short by two: 0.2 x (4.5 - 0.9), with R x dm = 4.99600
      {kAwayFiveOnFour, kHomeSide, 17, 5.2458},
      {kAwayFiveOnThree, kHomeSide, 17, 3.59715},
  };
  for (const auto& c : cases) {
    sim->Strength = c.strength;
    EXPECT_NEAR(Weights(c.zone, c.side).incident[kIncidentShot], c.shot, 5e-5)
        << "strength " << c.strength << " side " << c.side << " zone " << c.zone;
  }
}

TEST_F(EventChooser, PossessionDrawSplitsTheZoneWeights) {
  // Each k is the last or first value of a share. At even strength the weights 43, 32 and 25 add
  // up to 100, so pass takes 1 to 43, move 44 to 75 and clear 76 to 100, and 101 falls past the
  // end. On the power play 51, 38 and 25 add up to 114, so 101 still lies in the clear share,
  // which begins at 90.
  const struct {
    const char* name;
    int strength, k, code;
  } cases[] = {
      {"even: pass up to 43", kFiveOnFive, 43, kEventPass},
      {"even: move from 44", kFiveOnFive, 44, kEventMove},
      {"even: move up to 75", kFiveOnFive, 75, kEventMove},
      {"even: clear from 76", kFiveOnFive, 76, kEventClear},
      {"even: a draw of exactly 1 is no event", kFiveOnFive, 101, kEventNoPlay},
      {"power play: pass up to 51", kHomeFiveOnFour, 51, kEventPass},
      {"power play: move up to 89", kHomeFiveOnFour, 89, kEventMove},
      {"power play: clear from 90", kHomeFiveOnFour, 90, kEventClear},
      {"power play: clear up to 100", kHomeFiveOnFour, 100, kEventClear},
      {"power play: a draw of exactly 1 still clears (101 of 114)", kHomeFiveOnFour, 101, kEventClear},
  };
  sim->Strength = kFiveOnFive;
  EventWeights w = Weights(1);
  EXPECT_EQ(w.pass, 43);
  EXPECT_EQ(w.move, 32);
  EXPECT_EQ(w.dumpIn, 0);
  EXPECT_EQ(w.clear, 25);
  sim->Strength = kHomeFiveOnFour;
  w = Weights(1);
  EXPECT_EQ(w.pass, 51);
  EXPECT_EQ(w.move, 38);
  EXPECT_EQ(w.clear, 25);
  for (const auto& c : cases) {
    sim->Strength = c.strength;
    // The first draw makes a roll of 99, above the sum of the incident weights, so the choice goes
    // on to possession play and the second draw decides it.
    EXPECT_EQ(Choose(1, {0.99, DrawFor(c.k)}), c.code) << c.name;
  }
}

TEST_F(EventChooser, IncidentsAreDrawnInOrderAndStoppagesSplitByZone) {
  // Zone 17: every incident weighs more than 0; a roll in the middle of an event's share picks it.
  const EventWeights w = Weights(17);
  // Listed in the order of the incident kinds, which is the order the running sums are taken in.
  // Reordering the kinds shifts the shares and breaks this list.
  const int codes[] = {kEventShot, kEventPenalty, kEventFight, kEventGiveaway, kEventTakeaway, kEventHit};
  // Stops before the stoppage, which needs a second draw for its kind and is tested below.
  for (int kind = 0; kind < kIncidentStoppage; ++kind) {
    ASSERT_GT(w.incident[kind], 0.0) << kind;
    // Half of the kind's own weight past the sum of those before it, divided by 100 to turn the
    // roll back into a draw. The middle keeps rounding from tipping it into a neighbour's share.
    const double roll = (IncidentSum(w, kind) + w.incident[kind] / 2) / 100.0;
    EXPECT_EQ(Choose(17, {roll}), codes[kind]) << kind;
  }
  // A roll of exactly 0 is a shot even where shots weigh nothing.
  EXPECT_EQ(Weights(22).incident[kIncidentShot], 0.0);
  // A kind is picked when the running sum is at least the roll, and 0 is at least 0, so the first
  // kind wins.
  EXPECT_EQ(Choose(22, {0.0}), kEventShot);

  // Zone 10 shows all four shares: offside 1 to 40, puck over the glass 41 to 55, frozen puck 56
  // and 57, icing 58 to 100. A draw of exactly 1 gives 101, past the last share, and ends as no
  // event. In zone 1 there is no offside share, so k = 1 is already a puck over the glass.
  const struct {
    int zone, k, code;
  } stoppages[] = {
      {10, 40, kEventOffside},       {10, 41, kEventPuckOverGlass}, {10, 55, kEventPuckOverGlass},
      {10, 56, kEventFrozenPuck},    {10, 57, kEventFrozenPuck},    {10, 58, kEventIcing},
      {10, 100, kEventIcing},        {10, 101, kEventNone},         {1, 1, kEventPuckOverGlass},
      {20, 99, kEventPuckOverGlass}, {20, 100, kEventFrozenPuck},   {14, 85, kEventOffside},
  };
  for (const auto& s : stoppages) {
    const EventWeights z = Weights(s.zone);
    // The middle of the stoppage share, so the first draw settles on a stoppage and the second,
    // s.k, picks its kind.
    const double roll = (IncidentSum(z, kIncidentStoppage) + z.incident[kIncidentStoppage] / 2) / 100.0;
    EXPECT_EQ(Choose(s.zone, {roll, DrawFor(s.k)}), s.code) << "zone " << s.zone << " k " << s.k;
  }
}

TEST_F(EventChooser, DuelFactorsFromCarrierAndDefender) {
  const GameRating carrierRatings[] = {kGamePassing,  kGamePuckHandling, kGameOffensiveRead, kGameDefensiveRead,
                                       kGameStrength, kGameHitting,      kGameBalance};
  const GameRating defenderRatings[] = {kGameChecking, kGameStickchecking, kGameStrength, kGameHitting, kGameBalance};
  // Each row sets all the carrier's listed ratings to one value and the defender's to another.
  // With level 10 a defender at 20 reaches the upper limit 20 / 10 = 2 for giveaways and
  // takeaways, while the hit stops at 1.15. A defender at 1 falls to the floor 0.26, but the hit
  // has no such floor and goes down to 1 / 10.
  const struct {
    const char* name;
    quint16 carrier, defender;
    double defenceFactor;
    double giveaway, takeaway, hit;  // the factors by which the zone's weights are scaled
  } cases[] = {
      {"even duel", 10, 10, 1.0, 1.0, 1.0, 1.0},
      {"strong defender: limited to 20 / level, the hit to 1.15", 10, 20, 1.0, 2.0, 2.0, 1.15},
      {"strong carrier: floors 0.26, the hit only 1 / level", 20, 1, 1.0, 0.26, 0.26, 0.1},
      {"the defence factor weighs the defender", 10, 20, 0.65, 1.675, 1.525, 1.15},
  };
  for (const auto& c : cases) {
    for (GameRating r : carrierRatings) carrier->gameRatings[r] = c.carrier;
    for (GameRating r : defenderRatings) defender->gameRatings[r] = c.defender;
    sim->defenceFactor = c.defenceFactor;
    const EventWeights w = Weights(1);
    // The three products are the rate per step, the term of zone 1 (0.75, 1.0 and 1.45) and the
    // expected duel factor.
    EXPECT_NEAR(w.incident[kIncidentGiveaway], 1.420833 * 0.75 * c.giveaway, 1e-5) << c.name;
    EXPECT_NEAR(w.incident[kIncidentTakeaway], 1.2595 * 1.0 * c.takeaway, 1e-5) << c.name;
    EXPECT_NEAR(w.incident[kIncidentHit], 4.170833 * 1.45 * c.hit, 1e-5) << c.name;
  }

  // Penalties: ((20 - Temperament) x 0.5 + Aggression - 15) / 100 + 1 = 1.11, by 0.85 in zones 13 to 15.
  defender->gameRatings[kGameTemperament] = 4;
  defender->gameRatings[kGameAggression] = 18;
  EXPECT_NEAR(Weights(1).incident[kIncidentPenalty], 0.649917 * 1.11 * 0.95, 1e-5);
  EXPECT_NEAR(Weights(14).incident[kIncidentPenalty], 0.649917 * 1.11 * 0.85, 1e-5);

  // Short by two adds 0.6 to the zone's giveaway term (0.75) and scales by 1.5.
  for (GameRating r : carrierRatings) carrier->gameRatings[r] = 10;
  for (GameRating r : defenderRatings) defender->gameRatings[r] = 10;
  sim->defenceFactor = 1.0;
  sim->Strength = kAwayFiveOnThree;
  EXPECT_NEAR(Weights(1).incident[kIncidentGiveaway], 1.420833 * 1.5 * 1.35, 1e-5);
}

TEST_F(EventChooser, FightFactorFromTheStrongestFighterOfEachSide) {
  g.league->fightsPerGame = 0.32;  // no threat adjustment: the divisor is level 10 - 2 = 8
  // A fighter counts from the divisor 8 on: 8 against 8 gives 0.35, while 7 against 7, or 8
  // against nobody, stays at 0.32. One point more on one side already lifts the factor to 4.1.
  const struct {
    quint16 home, away;
    double factor;
  } cases[] = {{8, 8, 0.35}, {16, 20, 40.55}, {7, 7, 0.32}, {9, 8, 4.1}, {8, 0, 0.32}};
  for (const auto& c : cases) {
    SetFighting(kHomeSide, c.home);
    SetFighting(kAwaySide, c.away);
    EXPECT_NEAR(Weights(5).incident[kIncidentFight], 0.0293333333 * c.factor, 1e-6) << c.home << " " << c.away;
  }
  // One strong fighter is enough; a power play halves the weight.
  SetFighting(kHomeSide, 8);
  SetFighting(kAwaySide, 8);
  // Only this player is raised to 9, the rest stay at 8, and the factor is the same 4.1 as for a
  // whole side at 9: the best fighter counts, not the average.
  g.away.forwards[2]->gameRatings[kGameFighting] = 9;
  sim->Strength = kHomeFiveOnFour;
  EXPECT_NEAR(Weights(5).incident[kIncidentFight], 0.0293333333 * 0.5 * 4.1, 1e-6);

  // Above 0.35 fights a game the rate stays 0.35 and the threat adjustment stops at 0.25.
  sim->Strength = kFiveOnFive;
  g.league->fightsPerGame = 1.0;
  // Back to 8, so that both sides' strongest fighter is level again and the change comes from the
  // league's rate alone.
  g.away.forwards[2]->gameRatings[kGameFighting] = 8;
  EXPECT_NEAR(Weights(5).incident[kIncidentFight], 0.0733259, 1e-6);
  g.league->fightsPerGame = 0.0;
  EXPECT_EQ(Weights(5).incident[kIncidentFight], 0.0);
}

TEST_F(EventChooser, ATermWithoutAPositiveDivisorIsSkipped) {
  // Levels are divisors here. The fight divisor is the physical level less 2, so level 2 gives 0
  // and level 1 gives -1. The flags say which factors must fall back to their neutral value: 0.35
  // for the fight and 1 for the duel factors. Offense goes with the giveaway, defense with the
  // takeaway and the hit.
  const struct {
    const char* name;
    int physical, offense, defense;
    quint16 fighting;
    bool baseFight, neutralGiveaway, neutralDefence;
  } cases[] = {
      {"a league without levels", 0, 0, 0, 10, true, true, true},
      {"fight divisor 0 with nobody able to fight (0 / 0)", 2, 10, 10, 0, true, false, false},
      {"fight divisor 0", 2, 10, 10, 10, true, false, false},
      {"fight divisor below 0", 1, 10, 10, 10, true, false, false},
      {"no offense level", 10, 0, 10, 10, false, true, false},
      {"no defense level", 10, 10, 0, 10, false, false, true},
  };
  g.league->fightsPerGame = 0.32;
  for (const auto& c : cases) {
    SetLevels(c.physical, c.offense, c.defense);
    SetFighting(kHomeSide, c.fighting);
    SetFighting(kAwaySide, c.fighting);
    const double fight = GetFightFactor(*sim, *g.league);
    // Checked for all rows, since a division by 0 would give infinity or, for 0 / 0, a NaN that
    // spreads into the running sums and makes their comparisons with the roll fail.
    EXPECT_TRUE(std::isfinite(fight)) << c.name;
    if (c.baseFight) {
      EXPECT_EQ(fight, 0.35) << c.name;
    }
    const DuelFactors duel = GetDuelFactors(*carrier, *defender, 1.0, c.offense, c.defense);
    if (c.neutralGiveaway) {
      EXPECT_EQ(duel.giveaway, 1.0) << c.name;
    }
    if (c.neutralDefence) {
      EXPECT_EQ(duel.takeaway, 1.0) << c.name;
      EXPECT_EQ(duel.hit, 1.0) << c.name;
    }
    for (int zone : {1, 20}) {
      const EventWeights w = Weights(zone);
      for (double value : w.incident) {
        EXPECT_TRUE(std::isfinite(value)) << c.name;
        EXPECT_GT(value, 0.0) << c.name << " zone " << zone;  // every incident stays possible
      }
    }
    // With the roll at 99 no incident is hit, so the fallback values have not swollen the incident
    // weights past it, and k = 1 is the first value of the pass share.
    EXPECT_EQ(Choose(1, {0.99, DrawFor(1)}), kEventPass) << c.name;
  }
}

TEST_F(EventChooser, TacticEffectsReachTheirWeights) {
  // Taken before the multipliers are set, as these are the figures the changed weights are
  // compared with.
  const EventWeights neutral20 = Weights(20), neutral22 = Weights(22), neutral1 = Weights(1);
  sim->EngineMultipliers[kMultiplierCheckingShot] = 1.1;
  sim->EngineMultipliers[kMultiplierRiskShot] = 1.05;
  sim->EngineMultipliers[kMultiplierCheckingGiveaway] = 0.8;
  sim->EngineMultipliers[kMultiplierRiskGiveaway] = 1.4;
  sim->EngineMultipliers[kMultiplierCheckingTakeaway] = 1.2;
  sim->EngineMultipliers[kMultiplierRiskTakeaway] = 0.9;
  EventWeights w = Weights(20);
  // The two tactic multipliers of a weight are multiplied together: 1.1 x 1.05 = 1.155 for shots.
  // Likewise giveaways get 0.8 x 1.4 = 1.12 and takeaways 1.2 x 0.9 = 1.08; hits have none.
  EXPECT_NEAR(w.incident[kIncidentShot], neutral20.incident[kIncidentShot] * 1.155, 1e-9);
  EXPECT_NEAR(w.incident[kIncidentPenalty], neutral20.incident[kIncidentPenalty], 1e-12);  // only zones 22, 24
  // In zone 22 the penalty weight takes the shot multipliers, hence the same 1.155.
  EXPECT_NEAR(Weights(22).incident[kIncidentPenalty], neutral22.incident[kIncidentPenalty] * 1.155, 1e-9);
  w = Weights(1);
  EXPECT_NEAR(w.incident[kIncidentGiveaway], neutral1.incident[kIncidentGiveaway] * 1.12, 1e-9);
  EXPECT_NEAR(w.incident[kIncidentTakeaway], neutral1.incident[kIncidentTakeaway] * 1.08, 1e-9);
  EXPECT_NEAR(w.incident[kIncidentHit], neutral1.incident[kIncidentHit], 1e-12);
  // The lean below is measured against the neutral weights, so the multipliers must be gone first.
  sim->ResetTacticEffects();

  // The shoot/pass lean counts in zones 19 to 21 only.
  const EventWeights neutral17 = Weights(17);
  for (int bias : {-1, 1}) {
    sim->shotPassBias = bias;
    // A negative bias leans towards shooting and raises the shot weight, a positive one lowers it.
    const double lean = bias < 0 ? 1.05 : 0.95;
    EXPECT_NEAR(Weights(20).incident[kIncidentShot], neutral20.incident[kIncidentShot] * lean, 1e-9) << bias;
    EXPECT_NEAR(Weights(17).incident[kIncidentShot], neutral17.incident[kIncidentShot], 1e-12) << bias;
  }
  sim->shotPassBias = 0;

  // The dump bias goes to the dump-in weight, the skate bias to the move weight, in zones 10 to 15.
  const struct {
    int zone, strength, dump, skate;
    int pass, move, dumpIn;
  } entries[] = {
      {11, kFiveOnFive, 10, -5, 55, 20, 30},     {13, kFiveOnFive, -10, -10, 40, 10, 30},
      {11, kHomeFiveOnFour, -5, 10, 66, 42, 15}, {16, kFiveOnFive, 10, -5, 72, 15, 13},
      {9, kFiveOnFive, 10, 10, 55, 30, 0},
  };
  for (const auto& e : entries) {
    sim->Strength = e.strength;
    sim->zoneEntryDumpBias = e.dump;
    sim->zoneEntrySkateBias = e.skate;
    w = Weights(e.zone);
    EXPECT_EQ(w.pass, e.pass) << e.zone;
    EXPECT_EQ(w.move, e.move) << e.zone;
    EXPECT_EQ(w.dumpIn, e.dumpIn) << e.zone;
  }
}

// The league's terms are kept with the sim: a change of any league value they come from, or
// another league, gives the weights of terms made afresh, and the verify switch counts kept terms
// that differ from fresh ones.
TEST_F(EventChooser, KeptLeagueTermsFollowEveryLeagueValue) {
  // Carrier ratings that leave no duel factor at 1, so that the offense and defense levels count.
  SetRatings(carrier, {kGamePassing}, 14);
  SetRatings(carrier, {kGamePuckHandling, kGameHitting}, 12);
  // Compares the bytes of the doubles, not their values within a tolerance: kept terms must give
  // the very same result as fresh ones, down to the last bit.
  const auto same = [](const EventWeights& a, const EventWeights& b) {
    for (int k = 0; k < kIncidentKinds; ++k)
      if (std::memcmp(&a.incident[k], &b.incident[k], sizeof(double)) != 0) return false;
    return true;
  };
  // Declared outside the loop, because the last case points the sim at it and the weights are
  // computed from it after the change has returned.
  CLeague other;
  const struct {
    const char* name;
    std::function<void(CLeague&)> change;
  } cases[] = {
      {"shots", [](CLeague& l) { l.eventRateBase *= 1.5; }},
      {"penalties", [](CLeague& l) { l.penaltiesPerGame += 2.0; }},
      {"fights", [](CLeague& l) { l.fightsPerGame = 0.2; }},
      {"giveaways", [](CLeague& l) { l.eventRate2 += 1.0; }},
      {"takeaways", [](CLeague& l) { l.eventRate3 += 1.0; }},
      {"hits", [](CLeague& l) { l.eventRate4 += 1.0; }},
      {"stoppages", [](CLeague& l) { l.eventRate5 += 1.0; }},
      {"physical level", [](CLeague& l) { l.ratingLevels[kPhysicalAverage] = 50 * 12; }},
      {"offense level", [](CLeague& l) { l.ratingLevels[kOffenseAverage] = 50 * 14; }},
      {"defense level", [](CLeague& l) { l.ratingLevels[kDefenseAverage] = 50 * 12; }},
      {"another league",
       [&](CLeague& l) {
         other.eventRate4 = 30.0;
         // The levels are copied so that the other league has levels to divide by; its hit rate is
         // what is sure to set it apart.
         std::copy(std::begin(l.ratingLevels), std::end(l.ratingLevels), other.ratingLevels);
         sim->League = &other;
       }},
  };
  const CLeague& l = *g.league;
  // The starting values, copied before the first change, so that each case can begin from them.
  const double counts[] = {l.eventRateBase, l.penaltiesPerGame, l.fightsPerGame, l.eventRate2,
                           l.eventRate3,    l.eventRate4,       l.eventRate5};
  // The switch and the counter are static and so shared by all sims; the switch is turned off
  // again at the end of the test.
  CSim::verifyEventTerms = true;
  CSim::eventTermMisses = 0;
  for (const auto& c : cases) {
    // Undoes the case before: the league, its seven rates and its levels. Each case then differs
    // from the starting point by its own change only.
    sim->League = g.league;
    std::tie(g.league->eventRateBase, g.league->penaltiesPerGame, g.league->fightsPerGame, g.league->eventRate2,
             g.league->eventRate3, g.league->eventRate4, g.league->eventRate5) =
        std::tie(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6]);
    SetLevels(10, 10, 10);
    // This call makes the sim hold terms for the unchanged league. Without it the call after the
    // change would have nothing outdated to notice.
    const EventWeights before = Weights(20);
    c.change(*g.league);
    const EventWeights kept = Weights(20);
    // Empty terms force the next call to work them out again, which gives the figures to compare
    // with.
    sim->eventTerms = LeagueEventTerms();
    const EventWeights fresh = Weights(20);
    // Shows that the change matters in zone 20 at all. If it did not, outdated terms would pass
    // the next check unnoticed.
    EXPECT_FALSE(same(before, fresh)) << c.name;
    EXPECT_TRUE(same(kept, fresh)) << c.name;
  }
  EXPECT_EQ(CSim::eventTermMisses, 0);
  // Kept terms that no longer match their league values are counted.
  sim->eventTerms.hit *= 2.0;
  Weights(20);
  EXPECT_EQ(CSim::eventTermMisses, 1);
  CSim::verifyEventTerms = false;
}

TEST_F(EventChooser, NoZoneNoLeagueOrNoPlayer) {
  // Off the rink nothing weighs and nothing is drawn.
  for (int zone : {0, 25, -1}) {
    sim->PuckZone = zone;
    ScopedRandScript script({0.5, 0.5});
    EXPECT_EQ(sim->ChooseEvent(kHomeSide, carrier, defender), kEventNoPlay) << zone;
    // Both scripted values are still there: off the rink the chooser returns before its first draw
    // and leaves the random sequence where it was.
    EXPECT_EQ(script.Left(), 2) << zone;
    const EventWeights w = GetEventWeights(*sim, kHomeSide, carrier, defender);
    EXPECT_FALSE(w.onRink) << zone;
    for (double value : w.incident) EXPECT_EQ(value, 0.0) << zone;
    for (int value : {w.pass, w.move, w.dumpIn, w.clear, w.offside, w.overGlass, w.frozen, w.icing})
      EXPECT_EQ(value, 0) << zone;
  }
  // A missing player leaves out the incidents that need him.
  sim->PuckZone = 20;
  // Without a defender the shot remains, as it rests on the carrier.
  EventWeights w = GetEventWeights(*sim, kHomeSide, carrier, nullptr);
  EXPECT_GT(w.incident[kIncidentShot], 0.0);
  for (int kind : {kIncidentPenalty, kIncidentGiveaway, kIncidentTakeaway, kIncidentHit})
    EXPECT_EQ(w.incident[kind], 0.0) << kind;
  // Without a carrier there is no shot, but the penalty remains, as it rests on the defender.
  w = GetEventWeights(*sim, kHomeSide, nullptr, defender);
  EXPECT_EQ(w.incident[kIncidentShot], 0.0);
  EXPECT_GT(w.incident[kIncidentPenalty], 0.0);
  // Without a league only possession play is left.
  sim->League = nullptr;
  w = Weights(1);
  for (double value : w.incident) EXPECT_EQ(value, 0.0);
  // All incident weights are 0, so a roll of 50 passes them, and 44 is the first value of the move
  // share. The first draw is made even though no incident can occur.
  EXPECT_EQ(Choose(1, {0.5, DrawFor(44)}), kEventMove);
}

// A roll above the bound of the incidents' sum skips their weights: over states that take every
// input of the weights to its edges (ratings beyond 20, negative and zero multipliers and league
// values, a positive fight divisor, missing players), rolls at and around each of their running
// sums pick as those sums do, which the verify switch checks, and the chooser draws the same.
TEST_F(EventChooser, ARollAboveTheIncidentsBoundPicksAsTheirSums) {
  // A generator of the test's own with a fixed seed: the states are the same in every run and take
  // nothing from the scripted draws.
  std::mt19937 gen(20);
  // Returns one of the listed values as a double, hence the casts where a whole number is needed.
  const auto pick = [&gen](std::initializer_list<double> values) { return *(values.begin() + gen() % values.size()); };
  const GameRating ratings[] = {kGamePassShootTendency, kGameTemperament,   kGameAggression,    kGamePassing,
                                kGamePuckHandling,      kGameOffensiveRead, kGameDefensiveRead, kGameChecking,
                                kGameStickchecking,     kGameStrength,      kGameBalance,       kGameHitting,
                                kGameFighting};
  CSim::verifyIncidentBound = true;
  CSim::incidentBoundMisses = 0;
  // Counts of rolls beyond the incidents' sum and of rolls that land on an incident.
  int skipped = 0, weighed = 0;
  for (int state = 0; state < 4000; ++state) {
    SetLevels(static_cast<int>(pick({0, 1, 10, 20})), static_cast<int>(pick({0, 1, 10, 20})),
              static_cast<int>(pick({0, 1, 10, 20})));
    CLeague& l = *g.league;
    for (double* rate : {&l.eventRateBase, &l.penaltiesPerGame, &l.fightsPerGame, &l.eventRate2, &l.eventRate3,
                         &l.eventRate4, &l.eventRate5})
      *rate = pick({0.0, 0.3, 7.0, 45.0, 400.0, -20.0});
    sim->Strength = static_cast<int>(pick({kFiveOnFive, kFourOnFour, kThreeOnThree, kHomeFiveOnFour, kHomeFiveOnThree,
                                           kAwayFiveOnFour, kAwayFiveOnThree}));
    sim->shotPassBias = static_cast<int>(pick({-1, 0, 1}));
    sim->defenceFactor = pick({1.0, 0.65, 4.0, -2.0});
    for (double& m : sim->EngineMultipliers) m = pick({1.0, 0.8, 1.4, 0.0, -1.5, 6.0});
    for (int side : {kHomeSide, kAwaySide})
      for (CPlayer* p : sim->OnIcePlayers[side])
        if (p)
          for (GameRating r : ratings) p->gameRatings[r] = static_cast<quint16>(pick({0, 1, 10, 20, 45, 65535}));
    const int side = gen() % 2 ? kHomeSide : kAwaySide;
    // One state in eight on average has no carrier, and the same holds for the defender below.
    const CPlayer* c = gen() % 8 ? carrier : nullptr;
    const CPlayer* d = gen() % 8 ? defender : nullptr;
    sim->PuckZone = 1 + static_cast<int>(gen() % 24);
    const EventWeights w = GetEventWeights(*sim, side, c, d);
    double sums[kIncidentKinds];
    double sum = 0.0;
    // sums[k] is the total up to and including kind k, added in the chooser's order so that the
    // rounding is the same too.
    for (int k = 0; k < kIncidentKinds; ++k) sums[k] = sum += w.incident[k];
    for (int k = 0; k < kIncidentKinds; ++k) {
      // The draw whose roll falls on this running sum, limited to 1, the highest draw.
      const double u = std::min(sums[k] / 100.0, 1.0);
      // For a sum of 30 the draws are 0.3 itself, the nearest double on either side, 0.45 and
      // 0.32. The neighbours catch a bound that is off by a rounding error; the other two land
      // clearly above it.
      for (double roll : {u, std::nextafter(u, 0.0), std::nextafter(u, 1.0), u * 1.5, u + 0.02}) {
        const double unit = std::min(roll, 1.0);
        // The chooser's own pick with its weights, and the draws it makes for it.
        int expected = -1;
        // The first kind whose running sum reaches the roll, or -1 when the roll is above them
        // all.
        for (int kind = 0; kind < kIncidentKinds && expected < 0; ++kind)
          if (sums[kind] >= unit * 100.0) expected = kind;
        // The second value is there for a stoppage's kind or a possession play. Which of the two
        // draws are used shows the path the chooser took.
        ScopedRandScript script({unit, 0.37});
        const int code = sim->ChooseEvent(side, c, d);
        if (expected >= 0 && expected != kIncidentStoppage) {
          // Compares the event code with the incident kind directly, so this relies on the six
          // kinds before the stoppage having the same numbers as their events.
          EXPECT_EQ(code, expected) << state;
          EXPECT_EQ(script.Left(), 1) << state;
        } else {
          // A stoppage, or a roll above all the sums, needs the second draw.
          EXPECT_EQ(script.Left(), 0) << state;
        }
        ++(expected < 0 ? skipped : weighed);
      }
    }
  }
  CSim::verifyIncidentBound = false;
  EXPECT_EQ(CSim::incidentBoundMisses, 0);
  // Both paths must have been taken often; otherwise a shortcut that never applies, or always
  // does, would pass without being tested.
  EXPECT_GT(skipped, 1000);
  EXPECT_GT(weighed, 1000);
}
