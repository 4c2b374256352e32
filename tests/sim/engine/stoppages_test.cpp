/*
 * Drives the offside, frozen puck and puck-over-the-glass events of the engine one at a time and
 * checks where and how play restarts. StopGame puts a game in mid-play with a carrier, an opponent
 * and two passers, and its Stopped() tells whether the event cleared them and asked for a faceoff.
 * Tests that depend on the lane roll script it, while the text tests leave the roll free and
 * compare text and state.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"

namespace {
const QString kFaceoffLine = QStringLiteral("#The game will continue with a faceoff.");

// The engine game in play: the home left wing carries the puck in `zone` against the away right
// defenceman, with two passers before him.
struct StopGame {
  // Members are initialised in declaration order: world must exist before the game is built from
  // it, and the game is built before sim is bound.
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  explicit StopGame(int zone, bool commentary = false) {
    sim.CommentaryEnabled = commentary;
    sim.puckSide = kHomeSide;
    sim.PuckZone = zone;
    // Starts as running play, so a faceoff restart seen later can only come from the event under
    // test.
    sim.restartKind = kRestartPlay;
    sim.actingPlayer = sim.OnIcePlayers[kHomeSide][kSlotLeftWing];
    sim.secondPlayer = sim.OnIcePlayers[kAwaySide][kSlotRightDefence];
    sim.lastPasser = sim.OnIcePlayers[kHomeSide][kSlotCentre];
    sim.secondLastPasser = sim.OnIcePlayers[kHomeSide][kSlotRightWing];
    sim.EventSeconds = 0;
  }
  // The puck side was already home, so this part checks that a stoppage leaves it there.
  bool Stopped() const {
    return sim.restartKind == kRestartFaceoff && !sim.actingPlayer && !sim.lastPasser && !sim.secondLastPasser &&
           sim.puckSide == kHomeSide;
  }
};
}  // namespace

TEST(Stoppages, OffsideFacesOffNextToTheAttackingBlueLine) {
  const struct {
    int zone;
    double u;
    int spot;
    int draws;
  } cases[] = {
      {4, 0.9, 13, 0},  {22, 0.9, 13, 0}, {3, 0.0, 15, 0},  {24, 0.1, 15, 0},
      {11, 0.5, 13, 1}, {11, 0.6, 15, 1}, {23, 1.0, 15, 1}, {2, 0.2, 13, 1},
  };
  for (const auto& c : cases) {
    StopGame s(c.zone);
    ScopedRandScript script({c.u});
    EXPECT_TRUE(s.sim.OffsideEvent().isEmpty());
    // The script holds one value, so one minus what is left is the number of rolls used: zone 4
    // fixes the lane and takes none, zone 11 lies in the middle lane and takes one.
    EXPECT_EQ(1 - script.Left(), c.draws) << c.zone;
    EXPECT_EQ(s.sim.PuckZone, c.spot) << c.zone;
    EXPECT_EQ(s.sim.EventSeconds, 1);
    EXPECT_TRUE(s.Stopped()) << c.zone;
  }
}

TEST(Stoppages, FrozenPuckAndPuckOverTheGlassFaceOffAtTheNearestSpot) {
  // For each zone: the spot on a draw toward lane 0 (u <= 0.5) and toward lane 2.
  const struct {
    int zone;
    int low;
    int high;
  } cases[] = {
      {1, 4, 4},    {4, 4, 4},    {7, 4, 4},    {3, 6, 6},    {6, 6, 6},    {9, 6, 6},    {2, 4, 6},
      {5, 4, 6},    {8, 4, 6},    {10, 10, 10}, {12, 12, 12}, {13, 13, 13}, {15, 15, 15}, {11, 10, 12},
      {14, 13, 15}, {16, 19, 19}, {19, 19, 19}, {22, 19, 19}, {18, 21, 21}, {21, 21, 21}, {24, 21, 21},
      {17, 19, 21}, {20, 19, 21}, {23, 19, 21}, {0, 0, 0},    {25, 25, 25},
  };
  for (bool overGlass : {false, true}) {
    for (const auto& c : cases) {
      // The two rolls sit either side of the limit: in zone 17, 0.5 still gives spot 19 and 0.51
      // gives 21. Zones in an outer lane must give the same spot for both.
      for (double u : {0.5, 0.51}) {
        StopGame s(c.zone);
        ScopedRandScript script({u});
        const QString text = overGlass ? s.sim.PuckOverGlassEvent() : s.sim.FrozenPuckEvent();
        EXPECT_TRUE(text.isEmpty());
        EXPECT_EQ(s.sim.PuckZone, u > 0.5 ? c.high : c.low) << overGlass << " " << c.zone << " " << u;
        EXPECT_EQ(s.sim.EventSeconds, overGlass ? 1 : 4);
        EXPECT_TRUE(s.Stopped()) << c.zone;
      }
    }
  }
}

TEST(Stoppages, FrozenPuckNeedsACarrierAndADefender) {
  for (bool commentary : {false, true}) {
    // Nobody ties up the carrier: he keeps the puck and play goes on.
    StopGame alone(20, commentary);
    CPlayer* carrier = alone.sim.actingPlayer;
    alone.sim.secondPlayer = nullptr;
    // Expected with commentary off as well, so this text does not depend on the switch.
    EXPECT_EQ(alone.sim.FrozenPuckEvent(), QStringLiteral("The player keeps the puck (FP)!"));
    EXPECT_EQ(alone.sim.EventSeconds, 1);
    EXPECT_EQ(alone.sim.PuckZone, 20);
    EXPECT_EQ(alone.sim.restartKind, kRestartPlay);
    EXPECT_EQ(alone.sim.actingPlayer, carrier);
    EXPECT_NE(alone.sim.lastPasser, nullptr);

    // No carrier: nothing at all.
    StopGame none(20, commentary);
    // The defender is still set, so the missing carrier alone decides, and not even a second
    // passes.
    none.sim.actingPlayer = nullptr;
    EXPECT_TRUE(none.sim.FrozenPuckEvent().isEmpty());
    EXPECT_EQ(none.sim.EventSeconds, 0);
    EXPECT_EQ(none.sim.PuckZone, 20);
    EXPECT_EQ(none.sim.restartKind, kRestartPlay);
  }
}

TEST(Stoppages, CommentaryEndsWithTheFaceoffLine) {
  // The phrase lines are empty until the texts are loaded; the fixed lines stand as they are.
  StopGame offside(11, true);
  EXPECT_EQ(offside.sim.OffsideEvent(), kFaceoffLine);
  StopGame offsideAlone(11, true);
  offsideAlone.sim.actingPlayer = nullptr;
  EXPECT_EQ(offsideAlone.sim.OffsideEvent(), QStringLiteral("Offside!") + kFaceoffLine);
  EXPECT_TRUE(offsideAlone.Stopped());

  StopGame frozen(11, true);
  EXPECT_EQ(frozen.sim.FrozenPuckEvent(), kFaceoffLine);

  StopGame glass(11, true);
  glass.sim.secondPlayer = nullptr;
  EXPECT_EQ(glass.sim.PuckOverGlassEvent(), kFaceoffLine);
  // Zone 19 is itself a faceoff spot in an outer lane, so the final zone is known without
  // scripting a roll.
  StopGame glassAlone(19, true);
  glassAlone.sim.actingPlayer = nullptr;
  EXPECT_EQ(glassAlone.sim.PuckOverGlassEvent(), QStringLiteral("Puck goes over the glass!") + kFaceoffLine);
  EXPECT_EQ(glassAlone.sim.PuckZone, 19);
  EXPECT_TRUE(glassAlone.Stopped());
}
