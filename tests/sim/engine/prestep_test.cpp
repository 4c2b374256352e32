/*
 * Checks what the engine does between steps: starting penalties, setting the strength, counting
 * power plays, pulling and returning goalies, and changing tired or removed skaters. A test builds
 * a world and a game, takes the engine from the global g_CSim, seeds the random generator, writes
 * engine and player fields directly, calls PreStep and reads the same fields back. PreStep acts on
 * restartKind, so several tests run a play step and then a faceoff step on one engine to show what
 * waits for the faceoff. Tables mostly rebuild the world per row, since a step changes lines,
 * counters and player state. The last tests call the helpers for extra attackers, faceoff
 * substitutes, breakaways and random picks directly, with scripted draws where the result depends
 * on chance.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {

// Penalty type indexes of the league: one type per kind, the index equal to the kind.
enum Kind : qint32 { kMinor = 0, kMajor, kMisconduct, kGameMisconduct, kFighting, kDoubleMinor };

// Needs the league of a game that is already built, so it runs after BuildEngineGame. The types
// must be added in the order of Kind, because CallPenalty passes the kind where the engine expects
// the type.
void AddPenaltyKinds(FixtureWorld& world, EngineGame& g) {
  // Indexed by Kind and given in minutes, while the players' time left is in seconds: the major's
  // 5 shows up later as 300.
  const quint16 minutes[] = {2, 5, 10, 10, 5, 4};
  for (quint16 kind = 0; kind < 6; ++kind)
    world.AddPenaltyType(g.league, QStringLiteral("Kind %1").arg(kind), minutes[kind])->situation = kind;
}

// A penalty of `kind` against the club's skater, waiting in the side's box.
void CallPenalty(CSim& sim, int side, const CPlayer* player, qint32 kind) {
  sim.AddPenalty(side, player->id, kind, -1);
}

// Slot 0 is a valid place on the ice, so only a negative slot means that the player is off.
bool OnIce(const CSim& sim, const CPlayer* p) { return sim.GetOnIceSlot(p) >= 0; }
}  // namespace

TEST(PreStep, EndingAndShootoutStepsOnlyResetTheStep) {
  for (int restart : {6, 8, 9}) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    AddPenaltyKinds(world, g);
    CSim& sim = *g_CSim;
    // Draws that are not scripted repeat from run to run because of the fixed seed.
    RandSeedValue(5);
    // The waiting minor and the penaltyCalled flag give the step something to do, so the checks
    // can tell an early return from a full step.
    CallPenalty(sim, kAwaySide, g.away.forwards[0], kMinor);
    sim.restartKind = restart;
    sim.penaltyCalled = 1;
    sim.shotOnGoalThisStep = 1;
    sim.EventSeconds = 14;
    EXPECT_TRUE(sim.PreStep().isEmpty());
    EXPECT_EQ(sim.EventSeconds, 0);
    EXPECT_EQ(sim.shotOnGoalThisStep, 0);
    // The entry is still unstarted and its player still on the ice: for these restart kinds the
    // penalty work is skipped, although the per-step fields are cleared.
    EXPECT_EQ(sim.penaltyList[kAwaySide][0][kPenaltyStarted], 0) << restart;
    EXPECT_TRUE(OnIce(sim, g.away.forwards[0]));
  }
}

// The away entries are 0 major, 1 misconduct, 2 minor and 3 double minor. Entries 0 and 2 take the
// side's two places, so entry 3 waits although it is valid. The home side has its own two places
// and is not held back by the away side's list.
TEST(PreStep, PenaltiesStartUpToTwoPerSideInEntryOrder) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  AddPenaltyKinds(world, g);
  CSim& sim = *g_CSim;
  RandSeedValue(5);
  // Away: a major and two minors (the last waits), a misconduct that never starts here.
  CallPenalty(sim, kAwaySide, g.away.forwards[0], kMajor);
  // Placed between the major and the minor to show that a misconduct uses up neither of the two
  // places: the minor after it still starts.
  CallPenalty(sim, kAwaySide, g.away.forwards[1], kMisconduct);
  CallPenalty(sim, kAwaySide, g.away.defencemen[0], kMinor);
  CallPenalty(sim, kAwaySide, g.away.forwards[2], kDoubleMinor);
  CallPenalty(sim, kHomeSide, g.home.forwards[0], kMinor);
  sim.restartKind = kRestartPlay;
  sim.penaltyCalled = 1;
  EXPECT_TRUE(sim.PreStep().isEmpty());

  // A reference into the engine's list, so the check after the second PreStep sees the current
  // state and not a copy.
  const QVector<PenaltyEntry>& away = sim.penaltyList[kAwaySide];
  EXPECT_EQ(away[0][kPenaltyStarted], 1);
  EXPECT_EQ(away[1][kPenaltyStarted], 0);
  EXPECT_EQ(away[2][kPenaltyStarted], 1);
  EXPECT_EQ(away[3][kPenaltyStarted], 0);
  // Majors and minors are counted apart. The away side has two men off, but only the minor is in
  // awayActivePenalties, and that matters for the strength below.
  EXPECT_EQ(sim.awayActiveMajors, 1);
  EXPECT_EQ(sim.awayActivePenalties, 1);
  EXPECT_EQ(sim.homeActivePenalties, 1);
  // Five minutes times 60 gives 300 seconds and two minutes give 120. A value of -1 means that no
  // penalty is running.
  EXPECT_EQ(g.away.forwards[0]->penaltyTimeLeft, 300);
  EXPECT_EQ(g.away.defencemen[0]->penaltyTimeLeft, 120);
  EXPECT_EQ(g.away.forwards[2]->penaltyTimeLeft, -1);
  EXPECT_FALSE(OnIce(sim, g.away.forwards[0]));
  EXPECT_FALSE(OnIce(sim, g.away.defencemen[0]));
  // A player whose penalty has to wait keeps his place on the ice until it starts.
  EXPECT_TRUE(OnIce(sim, g.away.forwards[2]));
  // Without a faceoff the strength waits and the line change stays due.
  EXPECT_EQ(sim.Strength, kFiveOnFive);
  EXPECT_EQ(sim.lineChangeDue, 1);
  EXPECT_EQ(sim.penaltyCalled, 0);

  // The faceoff fixes the strength: one away minor against one home minor is four on four.
  sim.restartKind = kRestartFaceoff;
  // penaltyCalled is already 0 here, so this step starts nothing new and works from the counters
  // left by the first one.
  sim.PreStep();
  EXPECT_EQ(sim.Strength, kFourOnFour);
  EXPECT_EQ(sim.lineChangeDue, 0);
  EXPECT_EQ(away[3][kPenaltyStarted], 0);  // the third penalty still waits
  // Some slots are empty at four on four and are skipped. A time left of 0 still counts as
  // serving, so the check asks for a negative value.
  for (int slot = 0; slot < kOnIceSlots; ++slot) {
    const CPlayer* p = sim.OnIcePlayers[kAwaySide][slot];
    if (p) {
      EXPECT_LT(p->penaltyTimeLeft, 0) << slot;
    }
  }
}

// The counters are written directly, with no penalty entries behind them, so the rows test the
// choice of strength alone. Periods count from zero: 2 is the third, 3 is overtime and 4 the
// shootout.
TEST(PreStep, FaceoffStrengthFollowsTheRunningPenalties) {
  struct Case {
    int homeMinors, awayMinors, homeMajors, awayMajors;
    int period;
    int overtimeSkaters;
    int previous;
    int expected;
  };
  // The difference in minors decides, not the number of men left: one home minor against two away
  // minors gives home five on four, not four on three. Equal minors do reduce both sides, so 1-1
  // is four on four and 2-2 is three on three. Six overtime skaters match no state, and the
  // previous one stays.
  const Case cases[] = {
      {0, 0, 0, 0, 1, 5, kHomeFiveOnFour, kFiveOnFive},
      {0, 0, 1, 1, 2, 5, kAwayFiveOnFour, kFiveOnFive},      // equal majors: even
      {0, 0, 1, 0, 0, 5, kFiveOnFive, kFiveOnFive},          // a lone major leaves the state
      {0, 0, 0, 1, 0, 5, kHomeFiveOnFour, kHomeFiveOnFour},  // as it was
      {0, 0, 0, 0, 3, 3, kFiveOnFive, kThreeOnThree},        // overtime by its skaters
      {0, 0, 0, 0, 3, 4, kFiveOnFive, kFourOnFour},
      {0, 0, 0, 0, 3, 5, kFourOnFour, kFiveOnFive},
      {0, 0, 0, 0, 3, 6, kFourOnFour, kFourOnFour},
      {0, 0, 0, 0, 4, 3, kFourOnFour, kFourOnFour},  // the shootout keeps it
      {0, 1, 0, 0, 0, 5, kFiveOnFive, kHomeFiveOnFour},
      {0, 2, 0, 0, 0, 5, kFiveOnFive, kHomeFiveOnThree},
      {1, 2, 0, 0, 0, 5, kFiveOnFive, kHomeFiveOnFour},
      {1, 0, 0, 0, 0, 5, kFiveOnFive, kAwayFiveOnFour},
      {2, 0, 0, 0, 0, 5, kFiveOnFive, kAwayFiveOnThree},
      {1, 1, 0, 0, 0, 5, kFiveOnFive, kFourOnFour},
      {2, 2, 0, 0, 0, 5, kFiveOnFive, kThreeOnThree},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    world.BuildEngineGame();
    CSim& sim = *g_CSim;
    RandSeedValue(11);
    sim.homeActivePenalties = c.homeMinors;
    sim.awayActivePenalties = c.awayMinors;
    sim.homeActiveMajors = c.homeMajors;
    sim.awayActiveMajors = c.awayMajors;
    sim.Period = c.period;
    sim.overtimeSkaters = c.overtimeSkaters;
    // Must be set before the step, because rows such as the lone major or the shootout expect this
    // value to survive.
    sim.Strength = c.previous;
    sim.restartKind = kRestartFaceoff;
    sim.PreStep();
    EXPECT_EQ(sim.Strength, c.expected) << c.homeMinors << "/" << c.awayMinors << " majors " << c.homeMajors << "/"
                                        << c.awayMajors << " period " << c.period;
  }
}

// A new advantage gives one side a power-play chance and the other a time short-handed. It is
// counted when the previous state was even or already favoured the same side, but not when it
// favoured the side that is now short.
TEST(PreStep, NewPowerPlaysAreCountedInRegularSeasonGames) {
  struct Case {
    int previous;
    bool homeShort;  // the new penalty is against the home side
    bool penaltyCalled;
    quint16 gameType;
    bool counted;
  };
  const Case cases[] = {
      {kFiveOnFive, false, true, CGame::kRegularSeason, true},
      {kHomeFiveOnFour, false, true, CGame::kRegularSeason, true},  // a second man up counts again
      {kAwayFiveOnFour, false, true, CGame::kRegularSeason, false},
      {kFiveOnFive, true, true, CGame::kRegularSeason, true},
      {kAwayFiveOnFour, true, true, CGame::kRegularSeason, true},
      {kHomeFiveOnFour, true, true, CGame::kRegularSeason, false},
      {kFiveOnFive, false, false, CGame::kRegularSeason, false},
      {kFiveOnFive, false, true, CGame::kPlayoffs, false},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    AddPenaltyKinds(world, g);
    CSim& sim = *g_CSim;
    RandSeedValue(12);
    // The type is set on the game before the step, since the playoff row differs from the first
    // row only in this value.
    g.game->type = c.gameType;
    const int shortSide = c.homeShort ? kHomeSide : kAwaySide;
    // True when the side about to be penalised is already a man short. That earlier minor has to
    // be in the counter, so that the new one makes two and the strength becomes five on three.
    const bool secondMan = c.previous == (c.homeShort ? kAwayFiveOnFour : kHomeFiveOnFour);
    // The conditional yields the counter itself, so the assignment writes to the chosen side's
    // field.
    if (secondMan) (c.homeShort ? sim.homeActivePenalties : sim.awayActivePenalties) = 1;
    CallPenalty(sim, shortSide, g.ClubOf(shortSide).forwards[0], kMinor);
    sim.Strength = c.previous;
    sim.penaltyCalled = c.penaltyCalled;
    sim.restartKind = kRestartFaceoff;
    sim.PreStep();
    CTeam* powerPlay = c.homeShort ? g.away.team : g.home.team;
    CTeam* shortHanded = c.homeShort ? g.home.team : g.away.team;
    const int expected = c.counted ? 1 : 0;
    const std::string label = "previous " + std::to_string(c.previous) + (c.homeShort ? " home" : " away");
    EXPECT_EQ(powerPlay->seasonLine.Counter(kStatPowerPlayChances), expected) << label;
    EXPECT_EQ(shortHanded->seasonLine.Counter(kStatTimesShortHanded), expected) << label;
    // The opposite counters are checked as well, so that crediting the wrong side, or both sides,
    // would fail.
    EXPECT_EQ(powerPlay->seasonLine.Counter(kStatTimesShortHanded), 0) << label;
    EXPECT_EQ(shortHanded->seasonLine.Counter(kStatPowerPlayChances), 0) << label;
  }
}

// These rows do call penalties, but nobody gains an advantage. With one away minor running, a
// minor to each side makes 1 against 2, still home five on four. From 0 against 2, a home minor
// also gives 1 against 2: the strength changes, yet the smaller advantage is not a new power play.
TEST(PreStep, ACallThatLeavesTheAdvantageAsItWasCountsNoPowerPlay) {
  struct Case {
    const char* label;
    int previous;
    int homeRunning, awayRunning;  // minors already served
    qint32 homeCall, awayCall;     // -1 none
    int expected;
  };
  const Case cases[] = {
      {"a fight during a home power play", kHomeFiveOnFour, 0, 1, kFighting, kFighting, kHomeFiveOnFour},
      {"a roughing pair during a home power play", kHomeFiveOnFour, 0, 1, kMinor, kMinor, kHomeFiveOnFour},
      {"a third minor waits at five on three", kHomeFiveOnThree, 0, 2, -1, kMinor, kHomeFiveOnThree},
      {"the side two men up takes a minor", kHomeFiveOnThree, 0, 2, kMinor, -1, kHomeFiveOnFour},
      {"a fight during an away power play", kAwayFiveOnFour, 1, 0, kFighting, kFighting, kAwayFiveOnFour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    AddPenaltyKinds(world, g);
    CSim& sim = *g_CSim;
    RandSeedValue(12);
    // Minors from earlier in the game exist only as counters here; the calls below are the only
    // entries waiting to start.
    sim.homeActivePenalties = c.homeRunning;
    sim.awayActivePenalties = c.awayRunning;
    // A negative value means that the side gets no call. Zero cannot serve for that, because it is
    // kMinor.
    if (c.homeCall >= 0) CallPenalty(sim, kHomeSide, g.home.forwards[0], c.homeCall);
    if (c.awayCall >= 0) CallPenalty(sim, kAwaySide, g.away.forwards[0], c.awayCall);
    sim.Strength = c.previous;
    sim.penaltyCalled = 1;
    sim.restartKind = kRestartFaceoff;
    sim.PreStep();
    EXPECT_EQ(sim.Strength, c.expected);
    for (const CTeam* team : {g.home.team, g.away.team}) {
      EXPECT_EQ(team->seasonLine.Counter(kStatPowerPlayChances), 0);
      EXPECT_EQ(team->seasonLine.Counter(kStatTimesShortHanded), 0);
    }
  }
}

// Pulling takes two steps. The first only marks the side as pending and returns no event; the
// second, with the puck still on that side, takes the goalie off and reports it.
TEST(PreStep, ATrailingSideWithThePuckLateInTheThirdPullsItsGoalieAtTheNextStep) {
  struct Case {
    int homeGoals, awayGoals;
    int clock;
    int period;
    int puckSide;
    int zone;
    int pendingSide;  // -1 none
  };
  // The limits are inclusive: a clock of 60 pulls and 61 does not when one goal down, as do 90 and
  // 91 when two down. Zone 13 is far enough forward and 12 is not, counted from the side with the
  // puck.
  const Case cases[] = {
      {1, 2, 59, 2, kHomeSide, 13, kHomeSide},  // down by one, the time is 60
      {1, 2, 60, 2, kHomeSide, 20, kHomeSide}, {1, 2, 61, 2, kHomeSide, 20, -1},
      {1, 2, 59, 2, kHomeSide, 12, -1},                                           // not in the attacking half
      {1, 2, 59, 2, kAwaySide, 20, -1},                                           // the leader has the puck
      {1, 2, 59, 1, kHomeSide, 20, -1},                                           // not the third period
      {0, 2, 90, 2, kHomeSide, 20, kHomeSide},                                    // down by two, the time is 90
      {0, 2, 91, 2, kHomeSide, 20, -1},        {0, 3, 10, 2, kHomeSide, 20, -1},  // three down never pulls
      {3, 1, 80, 2, kAwaySide, 14, kAwaySide}, {2, 2, 10, 2, kHomeSide, 20, -1},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    RandSeedValue(5);
    // Element 0 is used when trailing by one goal and element 1 when trailing by two. Fixing both
    // keeps the rows independent of the values the game was built with.
    for (int side : {kAwaySide, kHomeSide}) {  // the times the cases are measured against
      sim.PullGoalieSeconds(side)[0] = 60;
      sim.PullGoalieSeconds(side)[1] = 90;
    }
    g.game->homeGoals = static_cast<quint16>(c.homeGoals);
    g.game->awayGoals = static_cast<quint16>(c.awayGoals);
    sim.Clock = c.clock;
    sim.Period = c.period;
    sim.puckSide = static_cast<quint8>(c.puckSide);
    sim.PuckZone = c.zone;
    sim.restartKind = kRestartPlay;
    EXPECT_TRUE(sim.PreStep().isEmpty());
    const std::string label = std::to_string(c.homeGoals) + "-" + std::to_string(c.awayGoals) + " at " +
                              std::to_string(c.clock) + " zone " + std::to_string(c.zone);
    EXPECT_EQ(sim.homePullPending, c.pendingSide == kHomeSide ? 1 : 0) << label;
    EXPECT_EQ(sim.awayPullPending, c.pendingSide == kAwaySide ? 1 : 0) << label;
    // Rows that expect no pull end here, since the checks below index by the pending side and -1
    // is no side.
    if (c.pendingSide < 0) continue;

    // The next pre-step pulls him while the side still has the puck.
    CPlayer* goalie = g.ClubOf(c.pendingSide).goalies[0];
    EXPECT_EQ(sim.PreStep(), QStringList{QStringLiteral("EXTRAATTACKER")}) << label;
    EXPECT_EQ(c.pendingSide == kHomeSide ? sim.homeGoalie : sim.awayGoalie, nullptr);
    EXPECT_EQ(c.pendingSide == kHomeSide ? sim.homeNetEmpty : sim.awayNetEmpty, 1);
    // Several fields change together in a pull: the side's goalie pointer becomes null, its net is
    // marked empty, pulledGoalie keeps the man for his return, the extra slot is filled and the
    // pending flag is cleared. Code that changes one must keep the others in step.
    EXPECT_EQ(sim.pulledGoalie[c.pendingSide], goalie);
    EXPECT_NE(sim.OnIcePlayers[c.pendingSide][kSlotExtra], nullptr);
    EXPECT_EQ(c.pendingSide == kHomeSide ? sim.homePullPending : sim.awayPullPending, 0);
  }
}

TEST(PreStep, APendingPullIsDroppedWhenTheSideLosesThePuck) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  RandSeedValue(5);
  // The flag is set by hand, as if an earlier step had raised it. With the puck on the other side,
  // one step clears it without an event, and the goalie, net and extra slot stay as they were.
  sim.homePullPending = 1;
  sim.puckSide = kAwaySide;
  sim.restartKind = kRestartPlay;
  EXPECT_TRUE(sim.PreStep().isEmpty());
  EXPECT_EQ(sim.homePullPending, 0);
  EXPECT_EQ(sim.homeNetEmpty, 0);
  EXPECT_EQ(sim.homeGoalie, g.home.goalies[0]);
  EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotExtra], nullptr);
}

TEST(PreStep, EachWithdrawnGoalieReturnsToHisOwnNet) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  RandSeedValue(5);
  // Both sides have pulled: home first, then it took the lead while the away side trails.
  g.game->homeGoals = 3;
  g.game->awayGoals = 2;
  // Builds by hand the state a finished pull leaves behind, for both sides at once. Each goalie is
  // stored under his own side, so a mix-up of the two on return would show in the checks.
  for (int side : {kHomeSide, kAwaySide}) {
    sim.pulledGoalie[side] = g.ClubOf(side).goalies[0];
    sim.OnIcePlayers[side][kSlotExtra] = g.ClubOf(side).forwards[3];
  }
  sim.homeGoalie = sim.awayGoalie = nullptr;
  sim.homeNetEmpty = sim.awayNetEmpty = 1;
  sim.Period = 2;
  sim.Clock = 40;
  sim.puckSide = kHomeSide;
  sim.PuckZone = 8;  // a faceoff in the home side's own half withdraws its pull
  sim.restartKind = kRestartFaceoff;
  sim.PreStep();
  EXPECT_EQ(sim.homeGoalie, g.home.goalies[0]);
  EXPECT_EQ(sim.pulledGoalie[kHomeSide], nullptr);
  EXPECT_EQ(sim.homeNetEmpty, 0);
  EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotExtra], nullptr);
  // The same faceoff lies in the away side's attacking half, so its goalie stays out while the
  // home goalie goes back in.
  EXPECT_EQ(sim.awayGoalie, nullptr);
  EXPECT_EQ(sim.awayNetEmpty, 1);

  // A home power play withdraws the trailing away side's extra attacker wherever the faceoff is.
  sim.awayActivePenalties = 1;
  // Puts a real player behind the minor counted above. He is not one of the starting forwards, so
  // the lineup on the ice is not disturbed.
  g.away.forwards[9]->penaltyTimeLeft = 100;
  sim.PuckZone = 20;
  sim.PreStep();
  EXPECT_EQ(sim.Strength, kHomeFiveOnFour);
  EXPECT_EQ(sim.awayGoalie, g.away.goalies[0]);
  EXPECT_EQ(sim.homeGoalie, g.home.goalies[0]);
  EXPECT_EQ(sim.pulledGoalie[kAwaySide], nullptr);
  EXPECT_EQ(sim.awayNetEmpty, 0);
  EXPECT_EQ(sim.OnIcePlayers[kAwaySide][kSlotExtra], nullptr);
}

TEST(PreStep, AFaceoffInTheOwnHalfCancelsAPendingPullFirst) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  RandSeedValue(5);
  sim.awayPullPending = 1;
  sim.homeNetEmpty = 1;
  sim.pulledGoalie[kHomeSide] = g.home.goalies[0];
  sim.homeGoalie = nullptr;
  sim.puckSide = kAwaySide;
  // Zone 12 is the last one outside the attacking half, seen from the away side with the puck. Its
  // pending pull is cancelled, while the home side's finished pull is left alone.
  sim.PuckZone = 12;
  sim.restartKind = kRestartFaceoff;
  sim.PreStep();
  EXPECT_EQ(sim.awayPullPending, 0);
  EXPECT_EQ(sim.homeNetEmpty, 1);
  EXPECT_EQ(sim.homeGoalie, nullptr);
}

// The zone counts from the side with the puck: a faceoff in the pulling side's attacking half
// keeps its net empty, whichever side the puck is given to.
TEST(PreStep, OnlyAFaceoffInThePullingSidesOwnHalfReturnsItsGoalie) {
  struct Case {
    int puckSide;
    int zone;
    bool returns;
  };
  // Zone 20 with the puck on the away side is deep in the home half, so the home goalie returns.
  // Zone 8 with the same puck side is in the away half, which is where the home side attacks, so
  // he stays out.
  const Case cases[] = {{kHomeSide, 8, true}, {kHomeSide, 20, false}, {kAwaySide, 8, false}, {kAwaySide, 20, true}};
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    RandSeedValue(5);
    // Home trails by one late in the third period in every row, so only the puck side and the zone
    // can make the results differ.
    g.game->homeGoals = 1;
    g.game->awayGoals = 2;
    sim.pulledGoalie[kHomeSide] = g.home.goalies[0];
    sim.OnIcePlayers[kHomeSide][kSlotExtra] = g.home.forwards[3];
    sim.homeGoalie = nullptr;
    sim.homeNetEmpty = 1;
    sim.Period = 2;
    sim.Clock = 40;
    sim.puckSide = static_cast<quint8>(c.puckSide);
    sim.PuckZone = c.zone;
    sim.restartKind = kRestartFaceoff;
    sim.PreStep();
    const QString label = QStringLiteral("puck side %1, zone %2").arg(c.puckSide).arg(c.zone);
    EXPECT_EQ(sim.homeNetEmpty, c.returns ? 0 : 1) << qPrintable(label);
    EXPECT_EQ(sim.homeGoalie, c.returns ? g.home.goalies[0] : nullptr) << qPrintable(label);
  }
}

TEST(PreStep, PlayersMarkedToLeaveAreTakenOffAtTheFaceoff) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  RandSeedValue(5);
  CPlayer* injured = g.home.forwards[1];
  injured->outOfGame = true;
  sim.restartKind = kRestartPlay;
  // A step in open play leaves the marked player where he is; his removal waits for the faceoff
  // step below.
  sim.PreStep();
  EXPECT_TRUE(OnIce(sim, injured));  // only at a faceoff

  sim.restartKind = kRestartFaceoff;
  sim.PreStep();
  EXPECT_FALSE(OnIce(sim, injured));
  // Taking him off must not leave a hole: at even strength the slots from 0 to the right defence
  // all have to be filled again.
  for (int slot = 0; slot <= kSlotRightDefence; ++slot) EXPECT_NE(sim.OnIcePlayers[kHomeSide][slot], nullptr) << slot;
  EXPECT_EQ(sim.lineChangeDue, 0);
}

// The zone limits differ by side and by position, and home and away are not mirror images. With
// the puck on the away side, a home forward changes at zone 6 but not at 7; with it on the home
// side, an away forward changes at 3 but not at 4. Defencemen also change when their own side has
// the puck far forward, from 19 for home and 22 for away.
TEST(PreStep, TiredSkatersChangeOnTheFlyWhenThePuckIsAway) {
  struct Case {
    int side;
    int slot;  // of the tired skater
    int strength;
    int startSide;
    int startZone;
    bool isChallenger;
    bool forced;
    bool changed;
  };
  const int home = kHomeSide;
  const int away = kAwaySide;
  const Case cases[] = {
      {home, kSlotCentre, kFiveOnFive, away, 6, false, false, true},
      {home, kSlotCentre, kFiveOnFive, away, 7, false, false, false},
      {home, kSlotCentre, kFiveOnFive, home, 3, false, false, false},
      {home, kSlotCentre, kFiveOnFive, away, 6, true, false, false},  // the challenger stays on
      {home, kSlotCentre, kFiveOnFive, home, 15, true, true, true},   // unless the change is forced
      {home, kSlotLeftDefence, kFiveOnFive, away, 12, false, false, true},
      {home, kSlotLeftDefence, kFiveOnFive, home, 19, false, false, true},
      {home, kSlotLeftDefence, kFiveOnFive, home, 18, false, false, false},
      {away, kSlotRightWing, kFiveOnFive, home, 3, false, false, true},
      {away, kSlotRightWing, kFiveOnFive, home, 4, false, false, false},
      {away, kSlotRightDefence, kFiveOnFive, home, 6, false, false, true},
      {away, kSlotRightDefence, kFiveOnFive, away, 22, false, false, true},
      {away, kSlotRightDefence, kFiveOnFive, away, 21, false, false, false},
      {away, kSlotRightDefence, kFiveOnFive, away, 21, true, true, true},
      // On its own power play a side does not change for fatigue; its opponent does.
      {home, kSlotCentre, kHomeFiveOnFour, away, 2, false, false, false},
      {home, kSlotCentre, kHomeFiveOnFour, away, 2, false, true, false},
      {away, kSlotCentre, kHomeFiveOnFour, home, 2, false, false, true},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    RandSeedValue(7);
    // The strength cannot simply be assigned, because the power-play units also have to be on the
    // ice. A real faceoff step sets up both, and the tired skater is picked afterwards from the
    // new lineup.
    if (c.strength != kFiveOnFive) {
      // One away minor running: the power-play units of both sides go out at the faceoff.
      sim.awayActivePenalties = 1;
      g.away.forwards[11]->penaltyTimeLeft = 100;
      sim.restartKind = kRestartFaceoff;
      sim.PreStep();
      // Stops the test here on a mismatch, since the rest of the row would then examine the wrong
      // units.
      ASSERT_EQ(sim.Strength, c.strength);
    }
    CPlayer* tired = sim.OnIcePlayers[c.side][c.slot];
    ASSERT_NE(tired, nullptr);
    // The low energy is what marks him as tired; the other skaters keep theirs.
    tired->shiftEnergy = 5;
    if (c.isChallenger) sim.secondPlayer = tired;
    const bool forwards = c.slot <= kSlotRightWing;
    // Bound by reference, so writing it sets the engine's flag and the last check reads the value
    // after the step. Slots up to the right wing use the forwards' flag and later ones the
    // defence's.
    quint8& due = c.side == kHomeSide ? (forwards ? sim.homeForwardsChangeDue : sim.homeDefenceChangeDue)
                                      : (forwards ? sim.awayForwardsChangeDue : sim.awayDefenceChangeDue);
    due = c.forced ? 1 : 0;
    // The rows vary where the puck was when the step began, so these two fields are set rather
    // than puckSide and PuckZone.
    sim.puckSideAtStepStart = c.startSide;
    sim.PreviousPuckZone = c.startZone;
    sim.restartKind = kRestartPlay;
    sim.PreStep();
    const std::string label = "side " + std::to_string(c.side) + " slot " + std::to_string(c.slot) + " state " +
                              std::to_string(c.strength) + " from " + std::to_string(c.startSide) + "/" +
                              std::to_string(c.startZone);
    EXPECT_EQ(!OnIce(sim, tired), c.changed) << label;
    // The flag is used up even when nobody changes, as in the forced row on the side's own power
    // play.
    EXPECT_EQ(due, 0) << label;
  }
}

TEST(AddExtraAttacker, TakesTheFirstFreeDesignatedSkaterElseTheBestFreeForward) {
  struct Case {
    int unavailable;  // how the designated skaters are kept off: 0 free, 1 penalty, 2 misconduct,
                      // 3 must leave, 4 already on the ice
    bool firstOnly;   // only the first designated skater is kept off
    int expected;     // forwards index
  };
  const Case cases[] = {
      {0, false, 9}, {1, true, 10}, {2, false, 3}, {3, false, 3}, {4, false, 3},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    RandSeedValue(5);
    const QList<CPlayer*>& f = g.home.forwards;
    sim.ExtraAttackers[kHomeSide][0] = f[9];
    sim.ExtraAttackers[kHomeSide][1] = f[10];
    // With firstOnly the second designated skater stays free, and he is expected before any search
    // for the best forward.
    for (int i = 0; i < (c.firstOnly ? 1 : 2); ++i) {
      CPlayer* p = sim.ExtraAttackers[kHomeSide][i];
      switch (c.unavailable) {
        case 1:
          // Zero is the edge value: only a negative time means no penalty, so a player at 0 must
          // still be passed over. The misconduct time below follows the same rule.
          p->penaltyTimeLeft = 0;
          break;
        case 2:
          p->misconductTimeLeft = 0;
          break;
        case 3:
          p->outOfGame = true;
          break;
        case 4:
          sim.OnIcePlayers[kHomeSide][i] = p;  // in place of forwards 0 and 1
          // The forward who lost his slot is now off the ice and would be a candidate for the
          // fallback. The running penalty excludes him, so the expected choice remains forwards 3.
          f[i]->penaltyTimeLeft = 30;
          break;
        default:
          break;
      }
    }
    // Forwards 0-2 are on the ice: the best forward on the bench by ability is forwards 3.
    sim.AddExtraAttacker(kHomeSide);
    EXPECT_EQ(sim.OnIcePlayers[kHomeSide][kSlotExtra], f[c.expected]) << c.unavailable;
  }

  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  RandSeedValue(5);
  const QList<CPlayer*>& f = g.away.forwards;
  // With no designated skaters the search goes straight to the bench. The penalty flag rules out
  // forwards 3 and outOfGame rules out forwards 4, which leaves forwards 5.
  sim.ExtraAttackers[kAwaySide][0] = sim.ExtraAttackers[kAwaySide][1] = nullptr;
  f[3]->penaltyFlag = 1;
  f[4]->outOfGame = true;
  sim.AddExtraAttacker(kAwaySide);
  EXPECT_EQ(sim.OnIcePlayers[kAwaySide][kSlotExtra], f[5]);
  sim.RemoveExtraSkater(kAwaySide);
  EXPECT_EQ(sim.OnIcePlayers[kAwaySide][kSlotExtra], nullptr);
}

// Wingers come first, and equal ratings go to the left one. A lone winger is taken whatever his
// rating, and a defenceman only when both wings are empty, again left before right.
TEST(PickFaceoffSubstitute, TheBetterWingerByBaseFaceoffsThenADefenceman) {
  struct Case {
    int leftFaceoffs, rightFaceoffs;  // -1: the slot is empty
    bool leftDefence, rightDefence;
    int expected;  // slot, -1 none
  };
  const Case cases[] = {
      {10, 12, true, true, kSlotRightWing},     {12, 12, true, true, kSlotLeftWing},
      {14, 12, true, true, kSlotLeftWing},      {-1, 5, true, true, kSlotRightWing},
      {5, -1, true, true, kSlotLeftWing},       {-1, -1, true, true, kSlotLeftDefence},
      {-1, -1, false, true, kSlotRightDefence}, {-1, -1, false, false, -1},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    EngineGame g = world.BuildEngineGame();
    CSim& sim = *g_CSim;
    RandSeedValue(5);
    CPlayer** onIce = sim.OnIcePlayers[kHomeSide];
    const int faceoffs[] = {c.leftFaceoffs, c.rightFaceoffs};
    const int wingSlots[] = {kSlotLeftWing, kSlotRightWing};
    for (int i = 0; i < 2; ++i) {
      if (faceoffs[i] < 0) {
        onIce[wingSlots[i]] = nullptr;
      } else {
        onIce[wingSlots[i]]->faceoffs = static_cast<quint16>(faceoffs[i]);
        // The game rating runs opposite to the base rating. Base 10 and 12 give game ratings 10
        // and 8, so choosing by the game rating would pick the left winger where the right one is
        // expected.
        onIce[wingSlots[i]]->gameRatings[kGameFaceoffs] = static_cast<quint16>(20 - faceoffs[i]);
      }
    }
    if (!c.leftDefence) onIce[kSlotLeftDefence] = nullptr;
    if (!c.rightDefence) onIce[kSlotRightDefence] = nullptr;
    // Looked up after the slots have been emptied, so it names the player in the final lineup; -1
    // stands for no substitute at all.
    const CPlayer* expected = c.expected < 0 ? nullptr : onIce[c.expected];
    EXPECT_EQ(sim.PickFaceoffSubstitute(kHomeSide), expected) << c.leftFaceoffs << "/" << c.rightFaceoffs;
  }
}

// The skater shoots only when the shot sum is strictly greater. The random part is cut to a whole
// number: a draw of 0.075 gives 1 + 1.5, which counts as 2, so the deke sum is 2 + 10 + 8 + 12 =
// 32. Without a goalie, both his positioning and his reflexes drop out.
TEST(ChooseBreakawayShot, CompareTheDekeSumWithTheShotSum) {
  struct Case {
    double deke, shot;  // the two draws, the first for the deke sum
    bool withGoalie;
    bool shoots;
  };
  // Deke: 1 + 20u + 10 + 8 (+ 12 positioning); shot: 1 + 20u + 9 + 7 (+ 15 reflexes).
  const Case cases[] = {
      {0.0, 0.0, true, true},     // 31 against 32
      {0.075, 0.0, true, false},  // 32 against 32: a tie dekes
      {0.1, 0.0, true, false},    // 33 against 32: the first draw is the deke's
      {0.0, 0.1, true, true},     // 31 against 34
      {0.0, 0.15, false, true},   // 19 against 20 without a goalie
      {0.0, 0.1, false, false},   // 19 against 19
  };
  // One world serves all rows, because only the draws and the presence of the goalie vary and the
  // ratings stay fixed.
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  RandSeedValue(5);
  CPlayer* skater = g.home.forwards[0];
  CPlayer* goalie = g.away.goalies[0];
  skater->gameRatings[kGameAgility] = 10;
  skater->gameRatings[kGamePuckHandling] = 8;
  skater->gameRatings[kGameShootingAccuracy] = 9;
  skater->gameRatings[kGameShootingRange] = 7;
  goalie->gameRatings[kGameGoaliePositioning] = 12;
  goalie->gameRatings[kGameReflexes] = 15;
  for (const Case& c : cases) {
    ScopedRandScript script({c.deke, c.shot});
    EXPECT_EQ(sim.ChooseBreakawayShot(skater, c.withGoalie ? goalie : nullptr), c.shoots) << c.deke << "/" << c.shot;
    // Both draws must be consumed in each case, with or without a goalie, so later random results
    // do not shift.
    EXPECT_EQ(script.Left(), 0);
  }
}

TEST(PickRandomOnIcePlayer, DrawsAmongTheOccupiedSlots) {
  FixtureWorld world;
  world.BuildEngineGame();
  CSim& sim = *g_CSim;
  RandSeedValue(5);
  // Points into the engine's own array, so clearing entries through it really empties the slots.
  CPlayer** onIce = sim.OnIcePlayers[kAwaySide];
  CPlayer* centre = onIce[kSlotCentre];
  CPlayer* rightDefence = onIce[kSlotRightDefence];
  // Leaves two occupied slots with gaps around them, so a pick that ignored empty slots would
  // return null or the wrong man.
  for (int slot = 0; slot < kOnIceSlots; ++slot)
    if (slot != kSlotCentre && slot != kSlotRightDefence) onIce[slot] = nullptr;
  // Two players split the range at 0.5. A draw of exactly 1.0 must still give the last one,
  // although 2 * 1.0 would point past the end.
  const struct {
    double unit;
    CPlayer* expected;
  } cases[] = {{0.0, centre}, {0.49, centre}, {0.5, rightDefence}, {1.0, rightDefence}};
  for (const auto& c : cases) {
    ScopedRandScript script({c.unit});
    EXPECT_EQ(sim.PickRandomOnIcePlayer(kAwaySide), c.expected) << c.unit;
  }

  onIce[kSlotCentre] = onIce[kSlotRightDefence] = nullptr;
  ScopedRandScript script({0.5});
  EXPECT_EQ(sim.PickRandomOnIcePlayer(kAwaySide), nullptr);
  // With nobody on the ice the function returns before drawing, so the scripted value is still
  // there.
  EXPECT_EQ(script.Left(), 1);
}
