#include "sim/engine/shot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/random.h"

namespace {
// ratingLevels slots of the offense, defense and goalie averages (group x 4 + 1).
constexpr int kOffenseAverage = 9, kDefenseAverage = 13, kGoalieAverage = 17;
constexpr int kLevel = 13;

// The home side shoots from zone 20 at even strength. Every game rating is 13, the league's
// levels too; the facing defender's Shot Blocking and Balance of 10 make 1.3 x 10 meet the
// level, so every weight is the league's rate.
class ShotHandler : public ::testing::Test {
 protected:
  void SetUp() override {
    g = world.BuildEngineGame();
    sim = &world.Sim();
    for (int side : {kAwaySide, kHomeSide}) {
      for (CPlayer* p : sim->OnIcePlayers[side])
        if (p) std::fill(std::begin(p->gameRatings), std::end(p->gameRatings), quint16(kLevel));
      for (CPlayer* p : g.ClubOf(side).goalies)
        std::fill(std::begin(p->gameRatings), std::end(p->gameRatings), quint16(kLevel));
      sim->choiceLists[side].clear();
      for (CPlayer* p : sim->OnIcePlayers[side])
        if (p) sim->choiceLists[side].append(p);
    }
    g.league->ratingLevels[kOffenseAverage] = g.league->ratingLevels[kDefenseAverage] =
        g.league->ratingLevels[kGoalieAverage] = 50 * kLevel;
    g.league->forwardShootingRangeAverage = g.league->defenceShootingRangeAverage = 0;
    shooter = g.home.forwards[1];
    defender = g.away.defencemen[0];
    defender->gameRatings[kGameShotBlocking] = defender->gameRatings[kGameBalance] = 10;
    sim->actingPlayer = shooter;
    sim->secondPlayer = defender;
    sim->defenceFactor = 1.0;
    sim->PuckZone = 20;
    sim->puckSide = kHomeSide;
    sim->CommentaryEnabled = false;
  }

  ShotWeights Weights(int kind, bool rebound = false, int side = kHomeSide) {
    return GetShotWeights(*sim, side, kind, rebound, shooter, defender);
  }
  // Shares in percent of missed, blocked, saved and scored shots over `shots` seeded draws.
  struct Shares {
    double missed = 0, blocked = 0, saved = 0, goals = 0;
  };
  Shares DrawMany(int shots, int kind) {
    RandSeedValue(20190);
    const ShotWeights w = Weights(kind);
    int count[5] = {};
    for (int i = 0; i < shots; ++i) ++count[DrawShotOutcome(*sim, kHomeSide, kind, false, shooter, w)];
    const double n = shots / 100.0;
    return {count[ShotResult::kMissed] / n, count[ShotResult::kBlocked] / n, count[ShotResult::kSaved] / n,
            count[ShotResult::kGoal] / n};
  }

  FixtureWorld world;
  EngineGame g;
  CSim* sim = nullptr;
  CPlayer* shooter = nullptr;
  CPlayer* defender = nullptr;
};

void ExpectWeights(const ShotWeights& w, double goal, double save, double miss, double block, const char* label) {
  EXPECT_NEAR(w.goal, goal, 1e-9) << label;
  EXPECT_NEAR(w.save, save, 1e-9) << label;
  EXPECT_NEAR(w.miss, miss, 1e-9) << label;
  EXPECT_NEAR(w.block, block, 1e-9) << label;
}
}  // namespace

TEST_F(ShotHandler, WeightsFollowTheLeagueRatesAndTheDefender) {
  ExpectWeights(Weights(0), 2.7, 14.17, 5.25, 9.43, "kind 0");
  ExpectWeights(Weights(2), 0.8, 22.5, 10.17, 9.43, "kind 2");
  ExpectWeights(Weights(3), 0.002, 5.5, 2.5, 0.01, "from afar");
  // A rebound: the rebound rates whatever the kind, never blocked.
  ExpectWeights(Weights(1, true), 0.36, 0.9, 0.15, 0.0, "rebound");
  sim->PuckZone = 17;
  ExpectWeights(Weights(2), 0.8, 22.5, 10.17, 9.43 * 1.3, "top of the zone");
  sim->PuckZone = 20;

  // A checker 7 above the level makes a miss 7 % likelier; a blocker of 20 (x 1.3: 13 above
  // the level, balance too) blocks 13 + 0.5 x 13 = 19.5 % more.
  defender->gameRatings[kGameChecking] = kLevel + 7;
  defender->gameRatings[kGameShotBlocking] = defender->gameRatings[kGameBalance] = 20;
  ExpectWeights(Weights(0), 2.7, 14.17, 5.25 * 1.07, 9.43 * 1.195, "strong defender");
  // Loose coverage scales every defender rating.
  sim->defenceFactor = 0.65;
  ExpectWeights(Weights(0), 2.7, 14.17, 5.25 * (1 + (20 * 0.65 - 13) / 100),
                9.43 * (1 + (1.3 * 0.65 * 20 - 13 + 0.5 * (1.3 * 0.65 * 20 - 13)) / 100), "loose coverage");
  // Without a facing defender the defence counts as of the league's level.
  EXPECT_NEAR(GetShotWeights(*sim, kHomeSide, 0, false, shooter, nullptr).miss, 5.25, 1e-9);
  EXPECT_NEAR(GetShotWeights(*sim, kHomeSide, 0, false, shooter, nullptr).block, 9.43, 1e-9);

  // Negative rates and weights count as 0.
  g.league->shotGoals[0] = -1.0;
  defender->gameRatings[kGameChecking] = 1;
  sim->defenceFactor = 1.0;
  g.league->shotMisses[0] = 5.25;
  g.league->ratingLevels[kDefenseAverage] = 50 * 200;  // a level far above every rating
  ExpectWeights(Weights(0), 0.0, 14.17, 0.0, 0.0, "negative");

  // The net shot at is empty: 85 goal, 15 missed, whatever the rest.
  sim->awayNetEmpty = 1;
  ExpectWeights(Weights(0), 85.0, 0.0, 15.0, 0.0, "empty net");
  ExpectWeights(Weights(0, true), 85.0, 0.0, 15.0, 0.0, "empty net rebound");
  ExpectWeights(Weights(0, false, kAwaySide), 0.0, 14.17, 0.0, 0.0, "the other net is manned");
}

TEST_F(ShotHandler, NeutralShotsFromTheSlotSplitAsTheLeagueRates) {
  const Shares s = DrawMany(20000, 0);
  EXPECT_NEAR(s.missed, 16.6, 1.0);
  EXPECT_NEAR(s.blocked, 29.9, 1.0);
  EXPECT_NEAR(s.saved + s.goals, 53.5, 1.0);
  EXPECT_NEAR(100.0 * s.goals / (s.saved + s.goals), 16.0, 1.0);
}

TEST_F(ShotHandler, AnEmptyNetGivesGoalsAndMissesOnly) {
  sim->awayNetEmpty = 1;
  sim->awayGoalie = nullptr;
  const Shares s = DrawMany(20000, 0);
  EXPECT_NEAR(s.goals, 85.0, 1.0);
  EXPECT_NEAR(s.missed, 15.0, 1.0);
  EXPECT_EQ(s.saved, 0.0);
  EXPECT_EQ(s.blocked, 0.0);
}

TEST_F(ShotHandler, GoalWeightAdjustments) {
  // Draws: the target (0: blocker side), on a rebound the goalie's tiredness, then the
  // distance (0: the shortest of the kind).
  const auto adjusted = [&](int side, int kind, bool rebound, std::initializer_list<double> units) {
    ScopedRandScript script(units);
    const double w = AdjustGoalWeight(*sim, side, kind, rebound, shooter, 100.0);
    EXPECT_EQ(script.Left(), 0);
    return w;
  };
  EXPECT_NEAR(adjusted(kHomeSide, 0, false, {0.0, 0.0}), 100.0, 1e-9);
  EXPECT_NEAR(adjusted(kAwaySide, 0, false, {0.0, 0.0}), 92.0, 1e-9);
  // Kind 3 is shot from 20 without a draw: 13 + 6 - 20 - 1 = -2 short, x 2.6.
  EXPECT_NEAR(adjusted(kHomeSide, 3, false, {0.0}), 100.0 - 5.2, 1e-9);

  const struct {
    int strength;
    int side;
    double factor;
  } strengths[] = {
      {kHomeFiveOnFour, kHomeSide, 1.02},
      {kHomeFiveOnThree, kHomeSide, 1.02},
      {kAwayFiveOnThree, kAwaySide, 1.02 * 0.92},
      {kAwayFiveOnThree, kHomeSide, 0.99},
      {kHomeFiveOnThree, kAwaySide, 0.99 * 0.92},
      {kAwayFiveOnFour, kHomeSide, 1.0},
      {kFourOnFour, kHomeSide, 1.0},
  };
  for (const auto& row : strengths) {
    sim->Strength = row.strength;
    EXPECT_NEAR(adjusted(row.side, 0, false, {0.0, 0.0}), 100.0 * row.factor, 1e-9) << row.strength;
  }
  sim->Strength = kFiveOnFive;

  // The goalie's blocker side 6 up gives him +2 on shots there (u <= 0.5 with targeting 0),
  // nothing on shots low (targeting 1: 0.25 < u <= 0.5).
  sim->awayGoalie->gameRatings[kGameBlocker] = kLevel + 6;
  EXPECT_NEAR(adjusted(kHomeSide, 0, false, {0.5, 0.0}), 98.0, 1e-9);
  sim->shotTargetingHome = 1;
  EXPECT_NEAR(adjusted(kHomeSide, 0, false, {0.5, 0.0}), 100.0, 1e-9);
  sim->shotTargetingHome = 0;
  // On a rebound a goalie whose Recovery the draw beats is tired: 13 x 0.8 - 13 = -2.6, -3.
  sim->awayGoalie->gameRatings[kGameBlocker] = kLevel;
  sim->awayGoalie->gameRatings[kGameRecovery] = 10;
  EXPECT_NEAR(adjusted(kHomeSide, 0, true, {0.0, 0.5, 0.0}), 103.0, 1e-9);  // 1 + 10 > 10
  EXPECT_NEAR(adjusted(kHomeSide, 0, true, {0.0, 0.4, 0.0}), 100.0, 1e-9);  // 1 + 8 <= 10
  // No goalie in a net not marked empty: the goalie level less 3.
  sim->awayGoalie = nullptr;
  EXPECT_NEAR(adjusted(kHomeSide, 0, false, {0.0, 0.0}), 103.0, 1e-9);

  // Still without a goalie, the shooter 3 above the level in accuracy and getting open:
  // (2 x 16 + 16) / 3 - 13 = +3.
  shooter->gameRatings[kGameShootingAccuracy] = shooter->gameRatings[kGameGettingOpen] = kLevel + 3;
  EXPECT_NEAR(adjusted(kHomeSide, 0, false, {0.0, 0.0}), 106.0, 1e-9);
  // Range: a forward of range 1 shooting kind 0 from 7 (u = 0.99): (1 + 6 - 7 - 1) x 1.5.
  shooter->gameRatings[kGameShootingAccuracy] = shooter->gameRatings[kGameGettingOpen] = kLevel;
  shooter->gameRatings[kGameShootingRange] = 1;
  EXPECT_NEAR(adjusted(kHomeSide, 0, false, {0.0, 0.99}), 103.0 * 0.985, 1e-9);
}

TEST_F(ShotHandler, FirstLineCategories) {
  const struct {
    int zone, kind;
    bool rebound;
    int previous;
    double draw;  // -1: no draw expected
    int category;
  } rows[] = {
      {17, 2, true, 10, -1, 505},   {23, 1, false, 10, -1, 483},   {23, 1, false, 11, -1, 483},
      {17, 2, false, 10, 0.4, 490}, {17, 2, false, 10, 0.41, 488}, {16, 1, false, 10, 0.2, 490},
      {20, 1, false, 10, 0.1, 490}, {20, 1, false, 10, 0.11, 486}, {20, 0, false, 10, 0.0, 494},
      {20, 0, false, 11, -1, 493},  {19, 0, false, 11, -1, 485},   {21, 1, false, 3, -1, 487},
      {16, 2, false, 3, -1, 489},   {8, 3, false, 3, -1, 238},
  };
  for (const auto& row : rows) {
    ScopedRandScript script({row.draw < 0 ? 0.0 : row.draw});
    EXPECT_EQ(ChooseShotLineCategory(row.zone, row.kind, row.rebound, row.previous), row.category) << row.zone;
    EXPECT_EQ(script.Left(), row.draw < 0 ? 1 : 0) << row.zone;
  }
}

TEST_F(ShotHandler, GoalCreditsOfADeflection) {
  CPlayer* deflector = g.home.forwards[2];
  CPlayer* passer = g.home.defencemen[0];
  sim->lastPasser = deflector;
  sim->secondLastPasser = passer;
  sim->shotKind = 1;
  PrepareGoalCredits(*sim, kHomeSide, shooter, deflector, false);
  // The deflector scores; the shooter and the passer left are the assist candidates.
  EXPECT_EQ(sim->actingPlayer, deflector);
  EXPECT_EQ(sim->lastPasser, shooter);
  EXPECT_EQ(sim->secondLastPasser, passer);
  EXPECT_EQ(sim->PuckZone, 20);
  EXPECT_EQ(sim->shotKind, 0);

  // No deflector: the shooter's own goal; with nobody second on the list an extra candidate
  // may fill it (a draw of at most 0.4, then the candidate's draws).
  sim->actingPlayer = shooter;
  sim->lastPasser = passer;
  sim->secondLastPasser = nullptr;
  sim->PuckZone = 17;
  {
    ScopedRandScript script({0.4});
    PrepareGoalCredits(*sim, kHomeSide, shooter, nullptr, false);
  }
  EXPECT_EQ(sim->actingPlayer, shooter);
  EXPECT_EQ(sim->lastPasser, passer);
  ASSERT_NE(sim->secondLastPasser, nullptr);
  EXPECT_NE(sim->secondLastPasser, shooter);
  EXPECT_NE(sim->secondLastPasser, passer);
  EXPECT_EQ(sim->PuckZone, 17);

  // Into an empty net, or above 0.4, nobody is added.
  for (bool emptyNet : {true, false}) {
    sim->lastPasser = sim->secondLastPasser = nullptr;
    ScopedRandScript script({0.41});
    PrepareGoalCredits(*sim, kHomeSide, shooter, nullptr, emptyNet);
    EXPECT_EQ(sim->lastPasser, nullptr);
    EXPECT_EQ(script.Left(), emptyNet ? 1 : 0);
  }
}

TEST_F(ShotHandler, TheHandlerHandsOverToOnePath) {
  // Zone 22 gives kind 1 without a draw. Draws: x of the on/off-net split, then y of the
  // miss/block split, or the goal weight's target and distance, z and the deflection.
  sim->PuckZone = 22;
  sim->reboundState = 1;
  {
    ScopedRandScript script({0.0, 0.0});
    sim->ShotEvent(kHomeSide, true);
    EXPECT_EQ(script.Left(), 0);
  }
  EXPECT_EQ(sim->shotOutcome, ShotResult::kMissed);
  EXPECT_EQ(sim->reboundState, 2);
  EXPECT_EQ(sim->shotKind, -1);
  EXPECT_GE(sim->EventSeconds, 1);  // one for the shot, the path may add more

  const auto again = [&] {
    sim->PuckZone = 22;
    sim->actingPlayer = shooter;
    sim->secondPlayer = defender;
  };
  again();
  {
    ScopedRandScript script({0.0, 1.0});
    sim->ShotEvent(kHomeSide, false);
  }
  EXPECT_EQ(sim->shotOutcome, ShotResult::kBlocked);

  // A deflected save is the shooter's shot on goal, nobody else's.
  const auto teammateShots = [&] {
    int n = 0;
    for (CPlayer* p : sim->OnIcePlayers[kHomeSide])
      if (p && p != shooter) n += p->currentSkaterGameLine->shots;
    return n;
  };
  again();
  const int shots = shooter->currentSkaterGameLine->shots;
  const int otherShots = teammateShots();
  {
    ScopedRandScript script({1.0, 0.0, 0.0, 1.0, 0.0});
    sim->ShotEvent(kHomeSide, false);
  }
  EXPECT_EQ(shooter->currentSkaterGameLine->shots, shots + 1);
  EXPECT_EQ(teammateShots(), otherShots);
  EXPECT_NE(sim->shotOutcome, ShotResult::kGoal);
}

TEST_F(ShotHandler, OneEventShootsAtMostTwice) {
  // The play step's loop: again while a save asked for a rebound shot.
  for (int side : {kAwaySide, kHomeSide})
    for (int slot = 0; slot < kOnIceSlots; ++slot) sim->onIceTargetZones[side][slot] = quint16(19 + slot % 3);
  RandSeedValue(7);
  int results[5] = {};
  int twice = 0;
  for (int event = 0; event < 10000; ++event) {
    const int side = event % 2;
    sim->puckSide = static_cast<quint8>(side);
    sim->actingPlayer = g.ClubOf(side).forwards[1];
    sim->secondPlayer = g.ClubOf(1 - side).defencemen[0];
    sim->lastPasser = sim->secondLastPasser = nullptr;
    sim->PuckZone = 16 + event % 9;
    sim->Strength = kFiveOnFive;
    sim->loosePuck = 0;
    sim->shotKind = -1;
    sim->EventSeconds = 0;
    sim->reboundState = 0;
    int calls = 0;
    do {
      sim->ShotEvent(side, sim->reboundState == 1);
      ++calls;
      ASSERT_EQ(sim->shotKind, -1);
      if (calls == 1) ++results[sim->shotOutcome];
    } while (sim->reboundState == 1 && calls < 5);
    ASSERT_LE(calls, 2) << event;
    ASSERT_GE(sim->EventSeconds, calls);
    if (calls == 2) ++twice;
  }
  EXPECT_GT(twice, 0);
  for (int result : {ShotResult::kGoal, ShotResult::kMissed, ShotResult::kBlocked, ShotResult::kReboundRegained})
    EXPECT_GT(results[result], 0) << result;
}
