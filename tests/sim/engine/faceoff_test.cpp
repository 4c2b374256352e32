/*
 * Checks how TakeFaceoff settles a pending draw, with the random numbers scripted so that each
 * outcome is chosen by the test. PrepareFaceoff arms the draw, a ScopedRandScript supplies the
 * values for one call, and the result is read back from the simulator's fields. The first value
 * decides between home, away and waved off; after a wave-off the second decides which taker is
 * thrown out. One world serves all cases of a test, so ratings, scores and statistics carry over
 * from case to case unless they are set again.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/game.h"

namespace {
constexpr int kHome = kHomeSide;
constexpr int kAway = kAwaySide;
// Stands in the winner column of the cases, so it must differ from both side indexes.
constexpr int kWavedOff = -1;

// A faceoff pending at `zone`, counted from the end of the side that had the puck.
void PrepareFaceoff(CSim& sim, int zone, int stepSide) {
  // 10 is a draw still to be taken. A won draw turns it into 11, while a waved-off one leaves 10,
  // which is how the tests tell the two apart.
  sim.restartKind = 10;
  sim.PuckZone = zone;
  sim.puckSideAtStepStart = stepSide;
  // A wave-off in one case may bar a taker. Without this reset the next case would start with a
  // substitute instead of the centre.
  sim.homeTakerBarred = sim.awayTakerBarred = 0;
  sim.EventSeconds = 0;
}

CPlayer* Centre(CSim& sim, int side) { return sim.OnIcePlayers[side][kSlotCentre]; }

// Every skater of the game on a neutral score with a role that shades no action.
void ResetScores(EngineGame& g) {
  for (CPlayer* p : g.game->dressedPlayers) {
    p->majorRole = 0;
    p->gameScore = 50.0;
  }
}

// The puck went to a skater of the winning side; the winner is the first assist candidate
// unless he has the puck himself. Without anybody to take it the puck is loose.
void ExpectCarrierOf(const CSim& sim, int side, const CPlayer* winner) {
  if (!sim.actingPlayer) {
    EXPECT_EQ(sim.loosePuck, 1);
    EXPECT_EQ(sim.lastPasser, nullptr);
    return;
  }
  EXPECT_EQ(sim.loosePuck, 0);
  EXPECT_EQ(sim.actingPlayer->gameSide, side);
  EXPECT_GE(sim.GetOnIceSlot(sim.actingPlayer), 0);
  EXPECT_EQ(sim.lastPasser, sim.actingPlayer == winner ? nullptr : winner);
}
}  // namespace

TEST(Faceoff, TheDrawSplitsItsRangeByTheTakersRatings) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPlayer* home = Centre(sim, kHome);
  CPlayer* away = Centre(sim, kAway);
  home->gameRatings[kGameFaceoffs] = 15;
  away->gameRatings[kGameFaceoffs] = 10;
  // roll = 1 + 30u: 1..15 home, 16..25 away, 26..30 waved off, 31 only for u = 1.
  const struct {
    // The roll is cut to a whole number: 14.5 / 30 gives 15.5, so 15, the last home value, and 0.5
    // gives 16, the first away value.
    double u;
    int winner;
  } cases[] = {
      {0.0, kHome},       {14.5 / 30, kHome}, {0.5, kAway},      {0.6, kAway},
      {24.5 / 30, kAway}, {0.85, kWavedOff},  {0.97, kWavedOff}, {1.0, kWavedOff},
  };
  int taken = 0;
  int wonHome = 0;
  int wonAway = 0;
  // The second pass repeats the same draws with commentary on: the text may appear, but the
  // outcome must not change.
  for (bool commentary : {false, true}) {
    sim.CommentaryEnabled = commentary;
    for (const auto& c : cases) {
      PrepareFaceoff(sim, 11, kHome);
      // Stale values go in first, so that the checks below prove the draw clears or replaces them.
      sim.lastPasser = sim.secondLastPasser = away;
      sim.shotKind = 2;
      QStringList lines;
      {
        ScopedRandScript script({c.u, 0.5, 0.5});
        sim.TakeFaceoff(lines);
      }
      EXPECT_EQ(sim.homeFaceoffTaker, home) << c.u;
      EXPECT_EQ(sim.awayFaceoffTaker, away) << c.u;
      EXPECT_EQ(sim.EventCode, 6) << c.u;
      EXPECT_EQ(sim.shotKind, -1) << c.u;
      EXPECT_EQ(sim.secondLastPasser, nullptr) << c.u;
      EXPECT_EQ(sim.EventSeconds, 1) << c.u;
      EXPECT_EQ(lines.isEmpty(), !commentary) << c.u;
      if (c.winner == kWavedOff) {
        EXPECT_EQ(sim.restartKind, 10) << c.u;
        EXPECT_EQ(sim.actingPlayer, nullptr) << c.u;
      } else {
        ++taken;
        (c.winner == kHome ? wonHome : wonAway) += 1;
        EXPECT_EQ(sim.restartKind, 11) << c.u;
        EXPECT_EQ(sim.puckSide, c.winner) << c.u;
        EXPECT_EQ(sim.faceoffWonByHome, c.winner == kHome ? 1 : 0) << c.u;
        ExpectCarrierOf(sim, c.winner, c.winner == kHome ? home : away);
      }
      // Statistics only count draws that were won.
      EXPECT_EQ(home->currentSkaterGameLine->faceoffs, taken) << c.u;
      EXPECT_EQ(away->currentSkaterGameLine->faceoffs, taken) << c.u;
      EXPECT_EQ(home->currentSkaterGameLine->faceoffsWon, wonHome) << c.u;
      EXPECT_EQ(away->currentSkaterGameLine->faceoffsWon, wonAway) << c.u;
    }
  }
}

TEST(Faceoff, DevelopmentByZoneAndTheZoneCountsFromTheWinnersEnd) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPlayer* home = Centre(sim, kHome);
  CPlayer* away = Centre(sim, kAway);
  home->gameRatings[kGameFaceoffs] = away->gameRatings[kGameFaceoffs] = 10;
  const double homeWins = 0.0;
  const double awayWins = 0.5;  // roll 13 of 1..25
  const struct {
    int zone;
    int stepSide;
    double u;
    // The zone is mirrored as 25 - zone when the winner is not the side that had the puck: 4
    // becomes 21 and 24 becomes 1. Otherwise it stays.
    int newZone;
    // The gain follows the zone before mirroring. The second and fifth cases both end in 16, yet
    // the one that started in 9 earns 1.0 and the one that started in 16 earns 0.3.
    double winnerGain;  // codes 13/33, 14/34, 7/26 for a role that shades nothing
    double loserGain;
  } cases[] = {
      {4, kHome, awayWins, 21, 1.0, -0.5},  {9, kAway, homeWins, 16, 1.0, -0.5},  {10, kHome, homeWins, 10, 0.2, -0.1},
      {15, kAway, awayWins, 15, 0.2, -0.1}, {16, kHome, homeWins, 16, 0.3, -0.4}, {24, kHome, awayWins, 1, 0.3, -0.4},
  };
  for (const auto& c : cases) {
    ResetScores(g);
    PrepareFaceoff(sim, c.zone, c.stepSide);
    QStringList lines;
    {
      ScopedRandScript script({c.u, 0.5});
      sim.TakeFaceoff(lines);
    }
    // Comparing doubles exactly is sound here, because the table copies the very same constants.
    const bool homeWon = c.u == homeWins;
    EXPECT_EQ(sim.PuckZone, c.newZone) << c.zone;
    EXPECT_DOUBLE_EQ((homeWon ? home : away)->gameScore, 50.0 + c.winnerGain) << c.zone;
    EXPECT_DOUBLE_EQ((homeWon ? away : home)->gameScore, 50.0 + c.loserGain) << c.zone;
  }
}

TEST(Faceoff, PowerPlayCreditGoesToEverySkaterOfTheSideWithTheAdvantage) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  const struct {
    int strength;
    int side;  // -1 none
  } cases[] = {{kHomeFiveOnFour, kHome},  {kHomeFiveOnThree, kHome}, {kAwayFiveOnFour, kAway},
               {kAwayFiveOnThree, kAway}, {kFiveOnFive, -1},         {kFourOnFour, -1}};
  for (const auto& c : cases) {
    ResetScores(g);
    sim.Strength = c.strength;
    PrepareFaceoff(sim, 11, kHome);
    QStringList lines;
    {
      // A won draw would add its own gains to the takers' scores and blur the 0.2 credit, so the
      // draw must be waved off.
      ScopedRandScript script({1.0, 0.95});  // waved off, both takers out
      sim.TakeFaceoff(lines);
    }
    ASSERT_EQ(sim.restartKind, 10);
    for (int side : {kAway, kHome})
      for (CPlayer* p : sim.OnIcePlayers[side]) {
        if (!p) continue;
        EXPECT_DOUBLE_EQ(p->gameScore, side == c.side ? 50.2 : 50.0) << c.strength << " side " << side;
      }
    // The goalie earns no credit, even when his side has the advantage.
    EXPECT_DOUBLE_EQ(sim.homeGoalie->gameScore, 50.0);
  }
}

TEST(Faceoff, ATakerThrownOutSitsOutOnlyHisSidesNextDraw) {
  FixtureWorld world;
  world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPlayer* home = Centre(sim, kHome);
  CPlayer* away = Centre(sim, kAway);
  home->gameRatings[kGameFaceoffs] = away->gameRatings[kGameFaceoffs] = 10;
  const struct {
    double u;
    bool homeOut;
    // 0.45 and 0.46 straddle the change from away out to home out, 0.9 and 0.91 the change from
    // home out to both out.
    bool awayOut;
  } cases[] = {{0.0, false, true}, {0.45, false, true}, {0.46, true, false}, {0.9, true, false}, {0.91, true, true}};
  for (const auto& c : cases) {
    PrepareFaceoff(sim, 11, kHome);
    QStringList lines;
    {
      ScopedRandScript script({1.0, c.u});
      sim.TakeFaceoff(lines);
    }
    EXPECT_EQ(sim.restartKind, 10) << c.u;
    EXPECT_EQ(sim.homeTakerBarred, c.homeOut ? 1 : 0) << c.u;
    EXPECT_EQ(sim.awayTakerBarred, c.awayOut ? 1 : 0) << c.u;
  }

  // The home centre is out: the substitute takes the next draw though the centre is on the ice;
  // a substitute sent out bars nobody, and the draw after that is the centre's again.
  PrepareFaceoff(sim, 11, kHome);
  // Set after PrepareFaceoff, which clears the flag.
  sim.homeTakerBarred = 1;
  QStringList lines;
  {
    ScopedRandScript script({1.0, 0.5});
    sim.TakeFaceoff(lines);
  }
  EXPECT_EQ(sim.homeFaceoffTaker, sim.PickFaceoffSubstitute(kHome));
  EXPECT_NE(sim.homeFaceoffTaker, home);
  EXPECT_EQ(sim.awayFaceoffTaker, away);
  EXPECT_EQ(sim.homeTakerBarred, 0);
  {
    // PrepareFaceoff is left out on purpose: the wave-off kept the draw pending, and the flag must
    // be the one the previous draw left behind. The same 0.5 sends the home taker out again, but
    // now he is the centre, so the flag is set.
    ScopedRandScript script({1.0, 0.5});
    sim.TakeFaceoff(lines);
  }
  EXPECT_EQ(sim.homeFaceoffTaker, home);
  EXPECT_EQ(sim.homeTakerBarred, 1);
}

TEST(Faceoff, ASideWithoutATakerCannotWinTheDraw) {
  FixtureWorld world;
  world.BuildEngineGame();
  CSim& sim = world.Sim();
  // The whole side is emptied, not just the centre, so that no substitute can step in.
  std::fill_n(sim.OnIcePlayers[kHome], kOnIceSlots, nullptr);
  CPlayer* away = Centre(sim, kAway);
  away->gameRatings[kGameFaceoffs] = 10;
  // Home has no share of the range, so away holds 1..10 and roll 1, otherwise a home win, goes to
  // away.
  for (const double u : {0.0, 0.6, 1.0}) {  // rolls 1, 10 and 16 of 1..15
    PrepareFaceoff(sim, 11, kHome);
    QStringList lines;
    {
      // After the wave-off 0.95 sends both takers out, but with no home taker only the away flag
      // is set.
      ScopedRandScript script({u, 0.95, 0.5});
      sim.TakeFaceoff(lines);
    }
    EXPECT_EQ(sim.homeFaceoffTaker, nullptr) << u;
    if (u < 1.0) {
      EXPECT_EQ(sim.restartKind, 11) << u;
      EXPECT_EQ(sim.puckSide, kAway) << u;
      ExpectCarrierOf(sim, kAway, away);
    } else {
      EXPECT_EQ(sim.restartKind, 10) << u;
      EXPECT_EQ(sim.homeTakerBarred, 0) << u;
      EXPECT_EQ(sim.awayTakerBarred, 1) << u;
    }
  }
}
