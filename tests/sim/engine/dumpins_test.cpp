/*
 * Plays the engine's dump-in, clear and icing events with scripted random values and checks the
 * puck's zone, the seconds used, who holds the puck and which line changes are requested. SendGame
 * sets up a fixed duel of carrier and defender, SendCase holds one row of draws and results,
 * ScriptAndRun plays it and ExpectAfter compares the state. A row's draws are used in the order
 * the event asks for them, so reordering draws in an event breaks the tables. The last test plays
 * ten whole seeded games with these events running for real.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"

namespace {
// The RandUnit value whose percent roll is `roll`.
double Roll(int roll) { return (roll - 0.5) / 100.0; }

// The engine game with `side`'s centre carrying the puck in `zone` against the other side's left
// defenceman. The carrier's Offensive Read 15, Defensive Read 20, Puckhandling 15 and Balance 10;
// the defender's Checking 30 and Stickchecking, Offensive Read and Acceleration 10 each: a
// dump-in is blocked up to a roll of 30 and a clear up to 20; the icing chance is 5.
struct SendGame {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPlayer* carrier = nullptr;
  CPlayer* defender = nullptr;
  SendGame(int side, int zone) {
    sim.CommentaryEnabled = false;
    sim.puckSide = static_cast<quint8>(side);
    sim.PuckZone = zone;
    sim.EventSeconds = 0;
    sim.restartKind = kRestartPlay;
    sim.defenceFactor = 1.0;
    carrier = sim.OnIcePlayers[side][kSlotCentre];
    defender = sim.OnIcePlayers[1 - side][kSlotLeftDefence];
    sim.actingPlayer = carrier;
    sim.secondPlayer = defender;
    // Both passers start out set because ExpectAfter demands null for them after a loose puck or a
    // faceoff; starting from null, that check would prove nothing.
    sim.lastPasser = sim.OnIcePlayers[side][kSlotLeftWing];
    sim.secondLastPasser = sim.OnIcePlayers[side][kSlotRightWing];
    carrier->handedness = kHandRight;
    carrier->gameRatings[kGameOffensiveRead] = 15;
    carrier->gameRatings[kGameDefensiveRead] = 20;
    carrier->gameRatings[kGamePuckHandling] = 15;
    carrier->gameRatings[kGameBalance] = 10;
    defender->gameRatings[kGameChecking] = 30;
    defender->gameRatings[kGameStickchecking] = 10;
    defender->gameRatings[kGameOffensiveRead] = 10;
    defender->gameRatings[kGameAcceleration] = 10;
    sim.homeForwardsChangeDue = sim.homeDefenceChangeDue = 0;
    sim.awayForwardsChangeDue = sim.awayDefenceChangeDue = 0;
  }
};

// How an event left the puck.
enum class After { kCarried, kLoose, kFaceoff };

// The three outcomes exclude each other: a loose puck keeps play running, a faceoff leaves
// loosePuck at 0, and a carried puck does neither and keeps the carrier as actingPlayer. The
// passers are checked only when the carrier has lost the puck.
void ExpectAfter(const SendGame& s, After after, int zone, int seconds, const char* what) {
  const CSim& sim = s.sim;
  EXPECT_EQ(sim.PuckZone, zone) << what;
  EXPECT_EQ(sim.EventSeconds, seconds) << what;
  EXPECT_EQ(sim.loosePuck, after == After::kLoose ? 1 : 0) << what;
  EXPECT_EQ(sim.restartKind, after == After::kFaceoff ? kRestartFaceoff : kRestartPlay) << what;
  EXPECT_EQ(sim.actingPlayer, after == After::kCarried ? s.carrier : nullptr) << what;
  if (after != After::kCarried) {
    EXPECT_EQ(sim.lastPasser, nullptr) << what;
    EXPECT_EQ(sim.secondLastPasser, nullptr) << what;
  }
}

// The length of units is an expectation too: it is the exact number of draws the event must use. A
// row that changes the rating has to spell out strength and hand first, as the defaults can only
// be left off from the end.
struct SendCase {
  const char* what;
  int side;
  int zone;
  std::vector<double> units;
  After after;
  int newZone;
  int seconds;
  int strength = kFiveOnFive;
  quint16 hand = kHandRight;
  quint16 rating = 15;  // the carrier's Offensive Read (dump-in) or Puckhandling (clear)
};

// Pads the draws to eight with 0.0 and checks that just the row's own were used. A row of two must
// leave six; a third draw would take a padding zero, leave five and fail. A row may not list more
// than eight, since resize would cut it.
void ScriptAndRun(SendGame& s, const SendCase& c, QString (CSim::*event)(int)) {
  s.sim.Strength = c.strength;
  s.carrier->handedness = c.hand;
  RandSeedValue(3);
  std::vector<double> units = c.units;
  units.resize(8, 0.0);
  ScopedRandScript script({units[0], units[1], units[2], units[3], units[4], units[5], units[6], units[7]});
  (s.sim.*event)(c.side);
  EXPECT_EQ(script.Left(), 8 - static_cast<int>(c.units.size())) << c.what << ": draws";
}
}  // namespace

// A deep dump uses its second draw for both icing and the corner: from zone 12 a 5 is iced, while
// a 6 lands in the same-side corner, zone 24. Where icing is ruled out, the low roll simply picks
// the corner, as the 1 from zone 13 does with zone 22. An icing from the centre lane takes a third
// draw for the faceoff spot.
TEST(DumpIn, BlockedShortDeepAndIcedByTheRolls) {
  // Zones run from 1 to 24 in bands of three, with lane (zone - 1) % 3. The first draw gives
  // blocked up to 30, short up to 50, else deep; the second gives the same side up to 50, the
  // middle up to 75, else the far side. From zone 15, which is lane 2, Roll(31) is short and
  // Roll(76) crosses to lane 0 of the band 19 to 21, so zone 19.
  const SendCase cases[] = {
      {"blocked in the own end: the carrier keeps it", kHomeSide, 9, {Roll(30)}, After::kCarried, 9, 1},
      {"blocked in the neutral zone", kHomeSide, 12, {Roll(30)}, After::kLoose, 12, 1},
      {"blocked at the top of the zone goes one band deeper", kAwaySide, 18, {Roll(1)}, After::kLoose, 21, 1},
      {"blocked behind the net stays", kHomeSide, 23, {Roll(30)}, After::kLoose, 23, 1},
      {"short, same side from lane 0", kHomeSide, 13, {Roll(31), Roll(50)}, After::kLoose, 19, 1},
      {"short, the slot", kHomeSide, 13, {Roll(50), Roll(75)}, After::kLoose, 20, 1},
      {"short, far side from lane 2", kHomeSide, 15, {Roll(31), Roll(76)}, After::kLoose, 19, 1},
      {"short, centre lane by a right hand", kHomeSide, 14, {Roll(31), Roll(1)}, After::kLoose, 19, 1},
      {"short, centre, left hand", kHomeSide, 14, {Roll(31), Roll(1)}, After::kLoose, 21, 1, kFiveOnFive, kHandLeft},
      {"deep, iced toward lane 2", kHomeSide, 12, {Roll(51), Roll(5)}, After::kFaceoff, 6, 2},
      {"deep, iced from the centre lane", kAwaySide, 11, {Roll(51), Roll(5), 0.4}, After::kFaceoff, 4, 2},
      {"deep, same-side corner from lane 2", kHomeSide, 12, {Roll(51), Roll(6)}, After::kLoose, 24, 1},
      {"deep, behind the net", kHomeSide, 12, {Roll(51), Roll(75)}, After::kLoose, 23, 1},
      {"deep, far corner", kHomeSide, 12, {Roll(51), Roll(76)}, After::kLoose, 22, 1},
      {"short-handed: never iced", kHomeSide, 10, {Roll(51), Roll(1)}, After::kLoose, 22, 1, kAwayFiveOnFour},
      {"beyond the red line: never iced", kHomeSide, 13, {Roll(51), Roll(1)}, After::kLoose, 22, 1},
      {"read 20 ices on 1", kHomeSide, 10, {Roll(51), Roll(1)}, After::kFaceoff, 4, 2, kFiveOnFive, kHandRight, 20},
      {"read 19: 2 is no icing", kHomeSide, 10, {Roll(51), Roll(2)}, After::kLoose, 22, 1, kFiveOnFive, kHandRight, 19},
  };
  for (const SendCase& c : cases) {
    SendGame s(c.side, c.zone);
    s.carrier->gameRatings[kGameOffensiveRead] = c.rating;
    const double score = s.carrier->gameScore;
    ScriptAndRun(s, c, &CSim::DumpInEvent);
    ExpectAfter(s, c.after, c.newZone, c.seconds, c.what);
    if (c.units.size() == 1) {
      EXPECT_LT(s.carrier->gameScore, score) << c.what << ": the block costs the carrier";
    }
  }
}

// A short dump requests a change of the sending side's defence and the other side's forwards; a
// deep one adds the sending side's own forwards. A blocked or iced dump must leave all four
// requests at 0.
TEST(DumpIn, ChangeRequestsOfTheShortAndTheDeepDump) {
  struct {
    int side;
    std::vector<double> units;
    bool homeForwards, homeDefence, awayForwards, awayDefence;
  } cases[] = {
      {kHomeSide, {Roll(31), Roll(50)}, false, true, true, false},
      {kAwaySide, {Roll(31), Roll(50)}, true, false, false, true},
      {kHomeSide, {Roll(51), Roll(50)}, true, true, true, false},
      {kAwaySide, {Roll(51), Roll(50)}, true, false, true, true},
      {kHomeSide, {Roll(30)}, false, false, false, false},           // blocked
      {kHomeSide, {Roll(51), Roll(1)}, false, false, false, false},  // iced
  };
  for (const auto& c : cases) {
    SendGame s(c.side, 10);
    // The outcome, zone and seconds are fillers here: ScriptAndRun does not read them and
    // ExpectAfter is not called.
    const SendCase run{"changes", c.side, 10, c.units, After::kLoose, 0, 0};
    ScriptAndRun(s, run, &CSim::DumpInEvent);
    EXPECT_EQ(s.sim.homeForwardsChangeDue, c.homeForwards ? 1 : 0) << c.side << " " << c.units.size();
    EXPECT_EQ(s.sim.homeDefenceChangeDue, c.homeDefence ? 1 : 0) << c.side << " " << c.units.size();
    EXPECT_EQ(s.sim.awayForwardsChangeDue, c.awayForwards ? 1 : 0) << c.side << " " << c.units.size();
    EXPECT_EQ(s.sim.awayDefenceChangeDue, c.awayDefence ? 1 : 0) << c.side << " " << c.units.size();
  }
}

TEST(Clear, BlockedIcedNeutralAndLongByTheRolls) {
  // Direction: near up to 50, far up to 90, else middle. Blocked up to 20, iced up to 25, the
  // neutral zone up to 75 (50 short-handed).
  const SendCase cases[] = {
      {"blocked near from lane 0", kHomeSide, 1, {Roll(50), Roll(20)}, After::kLoose, 7, 1},
      {"blocked far from lane 2", kHomeSide, 3, {Roll(51), Roll(20)}, After::kLoose, 7, 1},
      {"blocked near by a left hand", kAwaySide, 2, {Roll(1), Roll(1)}, After::kLoose, 9, 1, kFiveOnFive, kHandLeft},
      {"blocked through the middle", kHomeSide, 1, {Roll(91), Roll(20)}, After::kLoose, 8, 1},
      {"iced near from the centre lane", kHomeSide, 2, {Roll(1), Roll(21), 0.9}, After::kFaceoff, 6, 5},
      {"iced far from lane 0", kHomeSide, 4, {Roll(90), Roll(25)}, After::kFaceoff, 6, 5},
      {"iced through the middle from lane 2", kHomeSide, 6, {Roll(100), Roll(25)}, After::kFaceoff, 4, 5},
      {"neutral, lane 2", kHomeSide, 5, {Roll(1), Roll(26), 0.3}, After::kLoose, 12, 2, kFiveOnFive, kHandLeft},
      {"neutral zone, lane-0 start", kHomeSide, 7, {Roll(60), Roll(75), 0.7}, After::kLoose, 13, 2},
      {"neutral zone through the middle", kHomeSide, 8, {Roll(95), Roll(75), 0.7}, After::kLoose, 14, 2},
      {"long, lane-0 start", kHomeSide, 7, {Roll(1), Roll(76), 0.4}, After::kLoose, 16, 3},
      {"long through the middle", kAwaySide, 9, {Roll(99), Roll(76), 0.6}, After::kLoose, 20, 3},
      {"short-handed: long past 45", kHomeSide, 7, {Roll(1), Roll(51), 0.6}, After::kLoose, 19, 3, kAwayFiveOnThree},
      {"short-handed: never iced", kAwaySide, 7, {Roll(1), Roll(21), 0.4}, After::kLoose, 10, 2, kHomeFiveOnFour},
      {"beyond the red line: never iced", kHomeSide, 13, {Roll(1), Roll(21), 0.4}, After::kLoose, 10, 2},
      {"handling 30 ices on 21", kHomeSide, 1, {Roll(1), Roll(21)}, After::kFaceoff, 4, 5, kFiveOnFive, kHandRight, 30},
  };
  for (const SendCase& c : cases) {
    SendGame s(c.side, c.zone);
    s.carrier->gameRatings[kGamePuckHandling] = c.rating;
    ScriptAndRun(s, c, &CSim::ClearEvent);
    ExpectAfter(s, c.after, c.newZone, c.seconds, c.what);
  }
}

TEST(Clear, FaceoffLineOnlyWithCommentary) {
  for (bool commentary : {false, true}) {
    SendGame s(kHomeSide, 4);
    s.sim.CommentaryEnabled = commentary;
    RandSeedValue(3);
    // Zone 4 is in a side lane, so the faceoff spot needs no third draw. IcingEvent alone returns
    // one # before the sentence; the clear's direction line adds the second.
    ScopedRandScript script({Roll(1), Roll(25)});
    const QString text = s.sim.ClearEvent(kHomeSide);
    EXPECT_EQ(s.sim.restartKind, kRestartFaceoff);
    // The direction line, the icing line, then the faceoff.
    EXPECT_EQ(text, commentary ? QStringLiteral("##The game will continue with a faceoff.") : QString());
  }
}

TEST(DumpInAndClear, WithoutADefenderNeverBlocked) {
  // A roll of 1 is a short dump, and from the neutral zone a clear there.
  SendGame dump(kHomeSide, 13);
  // With no defender the first roll must still be drawn, so the later draws keep their places: the
  // 1 becomes a short dump and the 60 puts it in the middle lane, zone 20.
  dump.sim.secondPlayer = nullptr;
  ScriptAndRun(dump, {"dump-in", kHomeSide, 13, {Roll(1), Roll(60)}, After::kLoose, 0, 0}, &CSim::DumpInEvent);
  ExpectAfter(dump, After::kLoose, 20, 1, "dump-in");
  SendGame clear(kHomeSide, 13);
  clear.sim.secondPlayer = nullptr;
  ScriptAndRun(clear, {"clear", kHomeSide, 13, {Roll(1), Roll(1), 0.4}, After::kLoose, 0, 0}, &CSim::ClearEvent);
  ExpectAfter(clear, After::kLoose, 10, 2, "clear");
}

TEST(DumpInAndClear, WithoutACarrierThePuckIsLoose) {
  for (QString (CSim::*event)(int) : {&CSim::DumpInEvent, &CSim::ClearEvent}) {
    SendGame s(kHomeSide, 8);
    s.sim.actingPlayer = nullptr;
    // Trace mode is global, so it is on just for the call. The event must leave the puck where it
    // lies and use no time.
    g_trace_mode = true;
    TraceResetForTests();
    RandSeedValue(5);
    (s.sim.*event)(kHomeSide);
    g_trace_mode = false;
    EXPECT_EQ(s.sim.loosePuck, 1);
    EXPECT_EQ(s.sim.PuckZone, 8);
    EXPECT_EQ(s.sim.EventSeconds, 0);
    EXPECT_EQ(s.sim.lastPasser, nullptr);
  }
}

// A side lane fixes the spot without a draw, zone 1 giving 4 and zone 9 giving 6. Zones 2 and 20
// are in the centre lane and draw for it: 0.9 gives 6, while 0.5 still gives 4.
TEST(Icing, FaceoffInTheIcingSidesEnd) {
  const struct {
    int zone;
    std::vector<double> units;
    int spot;
  } cases[] = {{1, {}, 4}, {9, {}, 6}, {2, {0.9}, 6}, {20, {0.5}, 4}};
  for (const auto& c : cases) {
    for (bool commentary : {false, true}) {
      SendGame s(kAwaySide, c.zone);
      s.sim.CommentaryEnabled = commentary;
      RandSeedValue(3);
      std::vector<double> units = c.units;
      units.resize(2, 0.0);
      ScopedRandScript script({units[0], units[1]});
      const QString text = s.sim.IcingEvent();
      EXPECT_EQ(script.Left(), 2 - static_cast<int>(c.units.size())) << c.zone;
      ExpectAfter(s, After::kFaceoff, c.spot, 5, "icing");
      EXPECT_EQ(text, commentary ? QStringLiteral("#The game will continue with a faceoff.") : QString()) << c.zone;
    }
  }
}

namespace {
// What the real dump-ins, clears and icings of the seeded games did.
struct SendTally {
  int events = 0;
  int icings = 0;
  int badZones = 0;
  int badIcingSpots = 0;
};
SendTally g_tally;

// Dump-ins, clears and icing are played for real; every other event takes three seconds and
// carries the puck three zones up the ice, and one in ten of them stops play.
QString SendsAndStandIns(CSim& sim, int code, int side, bool) {
  if (code == kEventDumpIn || code == kEventClear || code == kEventIcing) {
    const QString text = code == kEventDumpIn  ? sim.DumpInEvent(side)
                         : code == kEventClear ? sim.ClearEvent(side)
                                               : sim.IcingEvent();
    ++g_tally.events;
    if (sim.PuckZone < 1 || sim.PuckZone > 24) ++g_tally.badZones;
    // Of these events' outcomes only icing ends in a faceoff. Zones count up the ice from the
    // sending side's own end, so 4 and 6 are the right spots for both sides.
    if (sim.restartKind == kRestartFaceoff) {
      ++g_tally.icings;
      if (sim.PuckZone != 4 && sim.PuckZone != 6) ++g_tally.badIcingSpots;
    }
    return text;
  }
  sim.EventSeconds += 3;
  // A shot stops play without using a draw, as || skips RandUnit when its left side is true. A
  // stopped event leaves the puck in its zone.
  if (code == kEventShot || RandUnit() < 0.1)
    sim.restartKind = kRestartFaceoff;
  else
    sim.MovePuckStraightForward();
  return {};
}
}  // namespace

TEST(DumpInAndClear, SeededGamesWithRealSendsEndAndKeepThePuckOnTheRink) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  CSim& sim = world.Sim();
  sim.playOverrides.runEvent = SendsAndStandIns;
  g_tally = SendTally();
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    RandSeedValue(seed);
    // The same game record serves all ten seeds, so the last run's goals and events go first. The
    // list holds raw pointers, which clear alone would not free.
    g.game->homeGoals = g.game->awayGoals = 0;
    qDeleteAll(g.game->events);
    g.game->events.clear();
    sim.CommentaryEnabled = seed % 2 == 0;
    ASSERT_TRUE(sim.StartGame(g.league, g.game, nullptr));
    int steps = 0;
    // A Clock of -1 means the game has ended. PlayStep can bring that about, hence the second test
    // before PostStep. The step cap turns an endless game into a failed check instead of a hang.
    while (sim.Clock != -1 && steps < 100000) {
      ++steps;
      sim.PreStep();
      sim.PlayStep();
      if (sim.Clock != -1) sim.PostStep();
    }
    EXPECT_EQ(sim.Clock, -1);
  }
  EXPECT_GT(g_tally.events, 100);
  EXPECT_GT(g_tally.icings, 0);
  EXPECT_EQ(g_tally.badZones, 0);
  EXPECT_EQ(g_tally.badIcingSpots, 0);
  sim.playOverrides.runEvent = nullptr;
}
