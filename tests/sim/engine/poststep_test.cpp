/*
 * Checks what PostStep does after a step has been played: it charges ice time and energy, runs
 * penalties and misconducts down, removes ejected players, swaps goalies and draws injuries.
 * PostStepGame builds a game in normal play with a fixed seed and injuries off. A test then sets
 * the strength, the restart kind and perhaps a served penalty, calls PostStep and reads players,
 * lines and team counters. Table-driven tests build a new PostStepGame for each row, since a step
 * changes the state that the next row would start from. The last three tests follow bench rest
 * over several steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/injury.h"
#include "world/records/penaltytype.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {

// Penalty type indexes of the league: one type per kind, the index equal to the kind. Minors
// and double minors end on a goal against, as in the shipped list.
enum Kind : qint32 { kMinor = 0, kMajor, kMisconduct, kGameMisconduct, kFighting, kDoubleMinor };

// The engine game in normal play, a 20-second step just played; no injuries unless a test
// switches them on.
struct PostStepGame {
  // The members are initialised in declaration order, world, then g, then sim, so the game is
  // built before the reference to the engine is taken. Reordering the fields would break that.
  PostStepGame() : g(world.BuildEngineGame()), sim(*g_CSim) {
    // Indexed by Kind, so the order has to match the enum: a double minor has 4 minutes, or 240
    // seconds, and its second half starts at 120.
    const quint16 minutes[] = {2, 5, 10, 10, 5, 4};
    for (quint16 kind = 0; kind < 6; ++kind) {
      CPenaltyType* type = world.AddPenaltyType(g.league, QStringLiteral("Kind %1").arg(kind), minutes[kind]);
      type->situation = kind;
      type->flag3 = kind == kMinor || kind == kDoubleMinor;
    }
    sim.InjuriesEnabled = false;
    sim.restartKind = kRestartPlay;
    sim.EventSeconds = 20;
    // A fixed seed makes each run draw the same numbers, whichever test ran before.
    RandSeedValue(3);
  }

  // A running penalty of `kind` served by `boxed` (taken off the ice) with `seconds` left.
  void Serve(int side, CPlayer* boxed, qint32 kind, qint32 seconds, qint32 misconductPlayer = -1) {
    sim.AddPenalty(side, boxed->id, kind, misconductPlayer);
    // Relies on AddPenalty having appended the new entry at the end of the side's list.
    sim.penaltyList[side].last()[kPenaltyStarted] = 1;
    sim.RemoveFromIce(boxed);
    sim.StartPenaltyTimer(boxed, static_cast<quint16>(kind));
    // Written after the timer is started, so the seconds asked for are the ones that stand.
    boxed->penaltyTimeLeft = seconds;
    // Kinds other than the two minors, fighting included, go into the majors count. PostStep
    // lowers the matching count on release, so the count has to be raised here.
    const bool minor = kind == kMinor || kind == kDoubleMinor;
    ++(side == kHomeSide ? (minor ? sim.homeActivePenalties : sim.homeActiveMajors)
                         : (minor ? sim.awayActivePenalties : sim.awayActiveMajors));
  }

  quint16 Counter(const CTeam* team, int counter) const { return team->seasonLine.Counter(counter); }
  // Whether the player holds a forward-line or defence-pair slot of the side.
  bool InLines(int side, const CPlayer* p) const {
    // Looks at forward lines and defence pairs only; being on the ice is a separate matter, which
    // tests ask of IsOnIce.
    const auto& forwards = sim.ForwardLines[side];
    const auto& defence = sim.DefenceLines[side];
    return std::find(std::begin(forwards), std::end(forwards), p) != std::end(forwards) ||
           std::find(std::begin(defence), std::end(defence), p) != std::end(defence);
  }

  FixtureWorld world;
  EngineGame g;
  CSim& sim;
};

class PostStep : public ::testing::Test, public PostStepGame {};

const CSkaterGameLine& Line(const CPlayer* p) { return *p->currentSkaterGameLine; }

// A shift-energy cap of the player as the post-step limits recovery.
qint32 EnergyCap(CPlayer* p) {
  const qint32 kept = p->shiftEnergy;
  // Restoring 0 with the flag set leaves the cap itself in shiftEnergy, where it can be read. The
  // player's own value is put back afterwards, so measuring changes nothing for the test.
  p->RestoreShiftEnergy(0, true);
  const qint32 cap = p->shiftEnergy;
  p->shiftEnergy = kept;
  return cap;
}
}  // namespace

TEST(PostStepShootout, ShootoutStepsChangeNothingAndDrawNothing) {
  for (int restart : {kRestartShootoutAttempt, kRestartShootoutDecided}) {
    PostStepGame t;
    CPlayer* skater = t.sim.OnIcePlayers[kHomeSide][kSlotCentre];
    // Sets up work that an ordinary step would do: a running penalty, a penalty marked to end and
    // a waiting misconduct. Each has to be untouched afterwards.
    t.Serve(kAwaySide, t.g.away.forwards[0], kMinor, 50);
    t.sim.restartKind = restart;
    t.sim.endAwayPenalty = 1;
    t.sim.misconductPlayers << t.g.home.forwards[5];
    const qint32 energy = skater->shiftEnergy;
    const CRandomGenerator before = g_RandomGenerator;

    EXPECT_TRUE(t.sim.PostStep().isEmpty());
    // Comparing the generator's bytes shows that no number was drawn, which matching results alone
    // would not prove.
    EXPECT_EQ(std::memcmp(&before, &g_RandomGenerator, sizeof before), 0) << restart;
    EXPECT_EQ(t.g.away.forwards[0]->penaltyTimeLeft, 50);
    EXPECT_EQ(t.sim.endAwayPenalty, 1);
    EXPECT_EQ(t.sim.misconductPlayers.size(), 1);
    EXPECT_EQ(Line(skater).evenStrengthTime, 0);
    EXPECT_EQ(skater->shiftEnergy, energy);
  }
}

TEST(PostStepIceTime, EachSkaterIsChargedTheStrengthOfHisSideOrTheBench) {
  struct Case {
    int strength;
    qint32 home[3];  // even, power play, short-handed seconds of a home skater on the ice
  };
  // The away side is the mirror image: its power-play seconds are the home side's short-handed
  // seconds, and the reverse. Five on four for the home side gives a home skater {0, 20, 0} and an
  // away skater 20 short-handed.
  const Case cases[] = {
      {kFiveOnFive, {20, 0, 0}},      {kThreeOnThree, {20, 0, 0}},   {kHomeFiveOnFour, {0, 20, 0}},
      {kHomeFiveOnThree, {0, 20, 0}}, {kAwayFiveOnFour, {0, 0, 20}}, {kAwayFiveOnThree, {0, 0, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    PostStepGame t;
    t.sim.Strength = c.strength;
    // This also empties the away net, which is why the away goalie below gets no seconds. The
    // sixth skater does not alter the strength that time is charged to.
    PutExtraAttacker(t.g, kAwaySide);  // the extra attacker is charged like any skater on the ice
    const CPlayer* home = t.sim.OnIcePlayers[kHomeSide][kSlotRightDefence];
    const CPlayer* away = t.sim.OnIcePlayers[kAwaySide][kSlotExtra];
    t.sim.PostStep();

    EXPECT_EQ(Line(home).evenStrengthTime, c.home[0]);
    EXPECT_EQ(Line(home).powerPlayTime, c.home[1]);
    EXPECT_EQ(Line(home).shortHandedTime, c.home[2]);
    EXPECT_EQ(Line(away).evenStrengthTime, c.home[0]);
    EXPECT_EQ(Line(away).powerPlayTime, c.home[2]);
    EXPECT_EQ(Line(away).shortHandedTime, c.home[1]);
    EXPECT_EQ(Line(home).offIceTime + Line(away).offIceTime, 0);
    for (const CPlayer* bench : {t.g.home.forwards[5], t.g.away.defencemen[4]}) {
      EXPECT_EQ(Line(bench).offIceTime, 20);
      EXPECT_EQ(Line(bench).evenStrengthTime + Line(bench).powerPlayTime + Line(bench).shortHandedTime, 0);
    }
    EXPECT_EQ(t.g.home.goalies[0]->currentGoalieGameLine->secondsPlayed, 20);
    EXPECT_EQ(t.g.away.goalies[0]->currentGoalieGameLine->secondsPlayed, 0);  // his net is empty
    EXPECT_EQ(t.g.home.goalies[1]->currentGoalieGameLine->secondsPlayed, 0);
    EXPECT_EQ(t.g.home.goalies[0]->currentGoalieGameLine->gamesPlayed, 1);
  }
}

TEST_F(PostStep, OutOfPositionTimeGrowsAtEvenStrengthOnlyAndNeverInTheExtraSlot) {
  CPlayer* defenceman = g.home.defencemen[2];
  CPlayer* extra = g.home.defencemen[4];
  // A defenceman on the wing is out of position; the centre stays in his own slot as the control,
  // and the extra attacker is a defenceman too, but in the slot that never counts.
  sim.SetOnIce(kHomeSide, kSlotLeftWing, defenceman);
  PutExtraAttacker(g, kHomeSide, extra);
  const CPlayer* centre = sim.OnIcePlayers[kHomeSide][kSlotCentre];
  const QVector<quint16> centreBefore = centre->positionRatings;
  const QVector<quint16> extraBefore = extra->positionRatings;
  // Six short of 65536, so the 20 seconds of the step carry the rating past the end: 65530 + 20 -
  // 65536 = 14.
  defenceman->SetPositionRating(kPositionLeftWing, 65530, 1);

  sim.PostStep();
  EXPECT_EQ(defenceman->GetPositionRating(kPositionLeftWing, 1), 14);  // 16 bits, wrapping
  EXPECT_EQ(centre->positionRatings, centreBefore);
  EXPECT_EQ(extra->positionRatings, extraBefore);

  sim.Strength = kHomeFiveOnFour;
  sim.PostStep();
  EXPECT_EQ(defenceman->GetPositionRating(kPositionLeftWing, 1), 14);
}

TEST(PostStepEnergy, SkatersTireOnTheIceAndRecoverOnTheBenchAndAtStoppages) {
  struct Case {
    const char* label;
    bool onIce;
    int restart;
    bool penaltyCalled;
    bool nearCap;  // starts 5 below his cap and ends at it
    qint32 energy;
    quint16 gameEnergy;
    qint32 expected;
    quint16 expectedGame;
  };
  // A 20-second step costs a skater on the ice 20 and gives one on the bench 20. A stoppage adds
  // 10 for both, or 20 when a penalty was called: 50 - 20 + 10 = 40 on the ice, 10 + 20 + 20 = 50
  // on the bench. Shift energy stops at -90, and game energy stops at 0 instead of wrapping.
  const Case cases[] = {
      {"on the ice", true, kRestartPlay, false, false, 50, 500, 30, 480},
      {"on the ice, spent", true, kRestartPlay, false, false, -80, 10, -90, 0},
      {"on the ice, stoppage", true, kRestartFaceoff, false, false, 50, 500, 40, 480},
      {"on the ice, penalty called", true, kRestartFaceoff, true, false, 50, 500, 50, 480},
      {"bench", false, kRestartPlay, false, false, 10, 500, 30, 500},
      {"bench, near the cap", false, kRestartPlay, false, true, 0, 500, 0, 500},
      {"bench, game energy spent", false, kRestartPlay, false, true, 0, 0, 0, 0},
      {"bench, stoppage", false, kRestartFaceoff, false, false, 10, 500, 40, 500},
      {"bench, penalty called", false, kRestartFaceoff, true, false, 10, 500, 50, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PostStepGame t;
    CPlayer* p = c.onIce ? t.sim.OnIcePlayers[kHomeSide][kSlotLeftDefence] : t.g.home.forwards[7];
    p->gameEnergy = c.gameEnergy;
    const qint32 cap = EnergyCap(p);
    if (c.gameEnergy == 0) {
      // Empty game energy lowers the cap by 30 compared with a teammate who has not been drained,
      // so the spent skater recovers to a lower ceiling.
      EXPECT_EQ(cap, EnergyCap(t.g.home.forwards[8]) - 30);
    }
    // Five below the cap, a full 20 of rest would overshoot, so ending exactly at the cap shows
    // the limit at work.
    p->shiftEnergy = c.nearCap ? cap - 5 : c.energy;
    t.sim.restartKind = c.restart;
    t.sim.penaltyCalled = c.penaltyCalled;
    t.sim.PostStep();
    EXPECT_EQ(p->shiftEnergy, c.nearCap ? cap : c.expected);
    EXPECT_EQ(p->gameEnergy, c.expectedGame);
  }
}

TEST(PostStepPowerPlays, TheSecondHalfOfADoubleMinorIsAnotherOpportunityInTheRegularSeasonOnly) {
  struct Case {
    const char* label;
    quint16 type;
    int penalizedSide;
    int strength;
    int opportunities;
    qint32 kind;
  };
  const Case cases[] = {
      {"regular season, on the power play", CGame::kRegularSeason, kHomeSide, kAwayFiveOnFour, 1, kDoubleMinor},
      {"regular season, five on three", CGame::kRegularSeason, kHomeSide, kAwayFiveOnThree, 1, kDoubleMinor},
      {"away penalty", CGame::kRegularSeason, kAwaySide, kHomeFiveOnFour, 1, kDoubleMinor},
      {"playoffs", CGame::kPlayoffs, kHomeSide, kAwayFiveOnFour, 0, kDoubleMinor},
      {"even strength", CGame::kRegularSeason, kHomeSide, kFiveOnFive, 0, kDoubleMinor},
      // A major or a fight's clock passing two minutes while a minor gives the other side a
      // power play starts nothing new.
      {"major", CGame::kRegularSeason, kHomeSide, kAwayFiveOnFour, 0, kMajor},
      {"fighting major", CGame::kRegularSeason, kAwaySide, kHomeFiveOnFour, 0, kFighting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PostStepGame t;
    t.g.game->type = c.type;
    t.sim.Strength = c.strength;
    CPlayer* boxed = t.g.ClubOf(c.penalizedSide).forwards[0];
    // From 130 the step leads to 110 and so passes 120, where the second half of a double minor
    // begins. The kinds that are not double minors pass the same mark and must not be counted.
    t.Serve(c.penalizedSide, boxed, c.kind, 130);
    const CTeam* powerPlay = t.g.ClubOf(1 - c.penalizedSide).team;
    const CTeam* shortHanded = t.g.ClubOf(c.penalizedSide).team;
    t.sim.PostStep();
    EXPECT_EQ(boxed->penaltyTimeLeft, 110);
    EXPECT_EQ(t.Counter(powerPlay, kStatPowerPlayChances), c.opportunities);
    EXPECT_EQ(t.Counter(shortHanded, kStatTimesShortHanded), c.opportunities);
    EXPECT_EQ(t.Counter(shortHanded, kStatPowerPlayChances), 0);

    // From 110 to 90 the mark is already behind, so a count here would mean the opportunity is
    // credited on each step and not once.
    t.sim.PostStep();  // the second half has begun: no further count
    EXPECT_EQ(t.Counter(powerPlay, kStatPowerPlayChances), c.opportunities);
  }
}

TEST(PostStepPenalties, APenaltyThatRunsOutEndsAtOnceOnlyWhenItGivesItsSideAManBack) {
  struct Case {
    const char* label;
    int side;
    qint32 kind;
    int strength;
    int restart;
    bool released;
    bool backOnIce;
    int strengthAfter;
    int opportunities;  // for the released player's side
  };
  // In play, release depends on whether the side gets a skater back: when short-handed or at four
  // on four it does, otherwise the player waits with 0 seconds. Leaving four on four creates a
  // power play, so his side gains an opportunity. At a stoppage he is released whatever the
  // strength, but is not put on the ice, and Strength stays as it was.
  const Case cases[] = {
      {"even strength, in play", kHomeSide, kMinor, kFiveOnFive, kRestartPlay, false, false, kFiveOnFive, 0},
      {"own power play, in play", kHomeSide, kMinor, kHomeFiveOnFour, kRestartPlay, false, false, kHomeFiveOnFour, 0},
      {"five on four, in play", kHomeSide, kMinor, kAwayFiveOnFour, kRestartPlay, true, true, kFiveOnFive, 0},
      {"five on three, in play", kHomeSide, kMinor, kAwayFiveOnThree, kRestartPlay, true, true, kAwayFiveOnFour, 0},
      {"four on four, in play", kHomeSide, kMinor, kFourOnFour, kRestartPlay, true, true, kHomeFiveOnFour, 1},
      {"away, five on three", kAwaySide, kMinor, kHomeFiveOnThree, kRestartPlay, true, true, kHomeFiveOnFour, 0},
      {"away, four on four", kAwaySide, kMinor, kFourOnFour, kRestartPlay, true, true, kAwayFiveOnFour, 1},
      {"at a stoppage", kHomeSide, kMinor, kAwayFiveOnFour, kRestartFaceoff, true, false, kAwayFiveOnFour, 0},
      {"a major at a stoppage", kAwaySide, kMajor, kFiveOnFive, kRestartFaceoff, true, false, kFiveOnFive, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PostStepGame t;
    t.sim.Strength = c.strength;
    t.sim.restartKind = c.restart;
    CPlayer* boxed = t.g.ClubOf(c.side).forwards[0];
    CPlayer* other = t.g.ClubOf(c.side).defencemen[0];
    CPlayer* misconduct = t.g.ClubOf(c.side).forwards[5];
    misconduct->misconductTimeLeft = 9999;
    // 15 seconds are fewer than the 20 played, so the penalty runs out within the step. The time
    // is held at 0 while he waits, and -1 marks a player who has been released.
    t.Serve(c.side, boxed, c.kind, 15, misconduct->id);
    // A second penalty that outlasts the step shows that only the finished entry is removed: its
    // server stays off the ice with 100 - 20 = 80 seconds.
    t.Serve(c.side, other, kMinor, 100);  // runs on
    const qint32 minorsBefore = c.side == kHomeSide ? t.sim.homeActivePenalties : t.sim.awayActivePenalties;
    const qint32 majorsBefore = c.side == kHomeSide ? t.sim.homeActiveMajors : t.sim.awayActiveMajors;

    t.sim.PostStep();
    const QVector<PenaltyEntry>& box = t.sim.penaltyList[c.side];
    EXPECT_EQ(box.size(), c.released ? 1 : 2);
    EXPECT_EQ(box.last()[kPenaltyServer], other->id);
    EXPECT_EQ(boxed->penaltyTimeLeft, c.released ? -1 : 0);
    // The misconduct is tied to the entry, not to the clock: while the boxed player waits at 0
    // seconds it stays at 9999, and the ten minutes begin with his release.
    EXPECT_EQ(misconduct->misconductTimeLeft, c.released ? 600 : 9999);
    EXPECT_EQ(t.sim.IsOnIce(boxed), c.backOnIce);
    EXPECT_FALSE(t.sim.IsOnIce(other));
    EXPECT_EQ(other->penaltyTimeLeft, 80);
    EXPECT_EQ(t.sim.Strength, c.strengthAfter);
    const int drop = c.released ? 1 : 0;
    EXPECT_EQ(c.side == kHomeSide ? t.sim.homeActivePenalties : t.sim.awayActivePenalties,
              minorsBefore - (c.kind == kMinor ? drop : 0));
    EXPECT_EQ(c.side == kHomeSide ? t.sim.homeActiveMajors : t.sim.awayActiveMajors,
              majorsBefore - (c.kind == kMajor ? drop : 0));
    const CTeam* own = t.g.ClubOf(c.side).team;
    const CTeam* opponent = t.g.ClubOf(1 - c.side).team;
    EXPECT_EQ(t.Counter(own, kStatPowerPlayChances), c.opportunities);
    EXPECT_EQ(t.Counter(opponent, kStatTimesShortHanded), c.opportunities);
  }
}

TEST_F(PostStep, AGoalAgainstEndsARunningMinorOrTheFirstHalfOfADoubleMinor) {
  struct Case {
    const char* label;
    qint32 kind;
    qint32 seconds;
    qint32 expectedSeconds;  // -1: released
    int opportunities;       // of the scoring side, from the goal's post-step
  };
  // Ten seconds are played before the goal counts. A double minor at 150 would stand at 140, but
  // the goal cuts it to 120, the start of its second half, and that half is a new opportunity. At
  // 100 the second half is running, so the goal ends the penalty. A major only loses the ten
  // seconds.
  const Case cases[] = {
      {"double minor, first half", kDoubleMinor, 150, 120, 1},
      {"double minor, second half", kDoubleMinor, 100, -1, 0},
      {"minor", kMinor, 100, -1, 0},
      {"major", kMajor, 200, 190, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PostStepGame t;
    CPlayer* boxed = t.g.home.forwards[0];
    CPlayer* misconduct = t.g.home.forwards[5];
    misconduct->misconductTimeLeft = 9999;
    t.sim.AddPenalty(kHomeSide, boxed->id, c.kind, misconduct->id);
    t.sim.restartKind = kRestartFaceoff;
    t.sim.penaltyCalled = 1;
    // PreStep starts the penalty here, where other tests use Serve, so the engine sets its own
    // flags and strength before the goal. The seconds are overwritten only after that.
    t.sim.PreStep();
    ASSERT_EQ(t.sim.penaltyList[kHomeSide][0][kPenaltyStarted], 1);
    boxed->penaltyTimeLeft = c.seconds;
    const int strength = t.sim.Strength;
    // Read after the penalty has started, so the comparison below covers only what the goal's step
    // adds.
    const quint16 chances = t.Counter(t.g.away.team, kStatPowerPlayChances);

    t.sim.restartKind = kRestartPlay;
    FillChoiceLists();
    t.sim.actingPlayer = t.sim.OnIcePlayers[kAwaySide][kSlotCentre];
    t.sim.lastPasser = t.sim.secondLastPasser = nullptr;
    t.sim.puckSide = kAwaySide;
    t.sim.GoalScored(kAwaySide, 1, false, false);
    // The goal turns the step into a stoppage. That is why a released player is not put back on
    // the ice by PostStep, and why Strength keeps its value.
    ASSERT_EQ(t.sim.restartKind, kRestartFaceoff);
    t.sim.EventSeconds = 10;
    t.sim.PostStep();

    const bool released = c.expectedSeconds == -1;
    EXPECT_EQ(boxed->penaltyTimeLeft, c.expectedSeconds);
    EXPECT_EQ(t.sim.penaltyList[kHomeSide].size(), released ? 0 : 1);
    EXPECT_FALSE(t.sim.IsOnIce(boxed));  // back at the next faceoff
    EXPECT_EQ(t.sim.endHomePenalty, 0);
    EXPECT_EQ(t.sim.Strength, strength);
    EXPECT_EQ(t.Counter(t.g.away.team, kStatPowerPlayChances), chances + c.opportunities);
    // The misconduct begins when the penalty served for it ends, and with a cut double minor.
    const bool misconductRuns = released || c.kind == kDoubleMinor;
    EXPECT_EQ(misconduct->misconductTimeLeft, misconductRuns ? 600 : 9999);
  }
}

TEST_F(PostStep, AMisconductSitsUntilThePenaltyServedForItEndsThenTenMinutes) {
  CPlayer* penalized = g.home.forwards[0];
  CPlayer* server = g.home.forwards[1];
  CPlayer* alone = g.home.forwards[2];  // a misconduct without a penalty served for him
  // The teammate serves the minor while the misconduct names the penalized player, so two clocks
  // depend on one entry.
  sim.AddPenalty(kHomeSide, server->id, kMinor, penalized->id);
  sim.misconductPlayers << penalized << alone;
  sim.restartKind = kRestartFaceoff;
  sim.penaltyCalled = 1;
  sim.PostStep();
  EXPECT_TRUE(sim.misconductPlayers.isEmpty());
  // 9999 is a holding value that does not run down; it is replaced by 600 once the minor served
  // for him has ended. The other player has no such penalty, so his 600 seconds are set at once,
  // and the step that sets them takes nothing off.
  EXPECT_EQ(penalized->misconductTimeLeft, 9999);
  EXPECT_EQ(alone->misconductTimeLeft, 600);
  EXPECT_FALSE(sim.IsOnIce(penalized));
  EXPECT_FALSE(sim.IsOnIce(alone));
  EXPECT_EQ(sim.lineChangeDue, 1);
  EXPECT_FALSE(InLines(kHomeSide, penalized));

  sim.PreStep();  // the minor starts: the away side is on the power play
  ASSERT_EQ(server->penaltyTimeLeft, 120);
  sim.restartKind = kRestartPlay;
  sim.EventSeconds = 20;
  // Five steps of 20 use up 100 of the minor's 120 seconds, so the holding value has to survive
  // all of them. The sixth step ends the minor.
  for (int step = 0; step < 5; ++step) {
    sim.PostStep();
    EXPECT_EQ(penalized->misconductTimeLeft, 9999) << step;
  }
  sim.PostStep();  // the minor is over: the server comes back at once
  EXPECT_TRUE(sim.IsOnIce(server));
  EXPECT_EQ(penalized->misconductTimeLeft, 600);
  // His clock ran through all six steps, the five in the loop and the one that ended the minor,
  // leaving 480 seconds.
  EXPECT_EQ(alone->misconductTimeLeft, 600 - 6 * 20);

  // 29 steps take 580 of the 600 seconds. The 30th ends the misconduct and gives him back his
  // place in the lines, but he has to wait for a change to get on the ice.
  for (int step = 0; step < 29; ++step) sim.PostStep();
  EXPECT_EQ(penalized->misconductTimeLeft, 20);
  EXPECT_FALSE(InLines(kHomeSide, penalized));
  sim.PostStep();
  EXPECT_EQ(penalized->misconductTimeLeft, -1);
  EXPECT_TRUE(InLines(kHomeSide, penalized));
  EXPECT_FALSE(sim.IsOnIce(penalized));
}

TEST_F(PostStep, EjectedPlayersLeaveTheIceAndTheLines) {
  CPlayer* ejected = sim.OnIcePlayers[kAwaySide][kSlotRightWing];
  sim.ejectedPlayers << ejected;
  sim.PostStep();
  EXPECT_TRUE(sim.ejectedPlayers.isEmpty());
  EXPECT_TRUE(ejected->outOfGame);
  EXPECT_FALSE(sim.IsOnIce(ejected));
  EXPECT_EQ(sim.lineChangeDue, 1);
  EXPECT_FALSE(InLines(kAwaySide, ejected));
  // A teammate keeps his slot, so the lines are mended around the ejected player and not emptied.
  EXPECT_TRUE(InLines(kAwaySide, g.away.forwards[0]));
}

TEST_F(PostStep, TheGoalPathsCallForTheBackupIsCarriedOutWhenBothGoaliesAreThere) {
  CPlayer* starter = g.home.goalies[0];
  CPlayer* backup = g.home.goalies[1];
  backup->gameScore = 0.0;  // as the set-up leaves a backup
  sim.replaceHomeGoalie = 1;
  sim.homeGoalieGoalsThisPeriod = sim.homeGoalieEarlyGoals = sim.homeGoalieLateGoals = 3;
  sim.awayGoalieGoalsThisPeriod = 2;
  // With the net empty there is nobody to swap, so the request has to stay set for a later step
  // and must not be dropped.
  sim.homeGoalie = nullptr;  // pulled: the call waits
  sim.PostStep();
  EXPECT_EQ(sim.replaceHomeGoalie, 1);
  EXPECT_EQ(sim.homeBackupGoalie, backup);

  sim.homeGoalie = starter;
  sim.PostStep();
  EXPECT_EQ(sim.replaceHomeGoalie, 0);
  EXPECT_EQ(sim.homeGoalie, backup);
  EXPECT_EQ(sim.homeBackupGoalie, starter);
  // A goalie's first entry sets his score to 50 and counts one game, in the game line and the
  // season line alike.
  EXPECT_EQ(backup->gameScore, 50.0);
  EXPECT_EQ(backup->currentGoalieGameLine->gamesPlayed, 1);
  EXPECT_EQ(backup->currentGoalieSeasonLine->gamesPlayed, 1);
  // The three goal counts belong to the goalie in the net, so they start again from 0 for the new
  // one. The away count must stay at 2.
  EXPECT_EQ(sim.homeGoalieGoalsThisPeriod + sim.homeGoalieEarlyGoals + sim.homeGoalieLateGoals, 0);
  EXPECT_EQ(sim.awayGoalieGoalsThisPeriod, 2);

  // Back again: the starter has played, so his games stay.
  sim.replaceHomeGoalie = 1;
  sim.PostStep();
  EXPECT_EQ(sim.homeGoalie, starter);
  EXPECT_EQ(starter->currentGoalieGameLine->gamesPlayed, 1);
}

TEST(PostStepInjuries, TheDrawPicksGoalieDefencemanOrForwardAndTheInjuredMayHaveToLeave) {
  struct Case {
    const char* label;
    double who;
    double slot;
    quint16 dayToDay;  // the injury type's fitness reduction
    int restart;
    bool noBackup;
    quint16 defencePairs;
    int victimSlot;  // -1 the goalie, -2 nobody
    bool leaves;
    int restartAfter;
  };
  // The first draw value picks the group: 0.05 the goalie, 0.2 the defence, 0.5 the forwards. The
  // second picks the slot, so 0.5 is the left and 0.6 the right defenceman. Nobody is hurt if the
  // goalie has no backup or the league asks for more pairs than are filled. A fitness reduction of
  // 10 lets the player stay; with 0 he has to leave, which stops play unless the period is already
  // over.
  const Case cases[] = {
      {"goalie", 0.05, 0.0, 0, kRestartPlay, false, 3, -1, true, kRestartFaceoff},
      {"goalie without a backup", 0.05, 0.0, 0, kRestartPlay, true, 3, -2, false, kRestartPlay},
      {"left defence", 0.2, 0.5, 0, kRestartPlay, false, 3, kSlotLeftDefence, true, kRestartFaceoff},
      {"right defence", 0.2, 0.6, 0, kRestartPlay, false, 3, kSlotRightDefence, true, kRestartFaceoff},
      {"too few defence pairs filled", 0.2, 0.5, 0, kRestartPlay, false, 4, -2, false, kRestartPlay},
      {"centre", 0.5, 0.2, 0, kRestartPlay, false, 3, kSlotCentre, true, kRestartFaceoff},
      {"right wing", 0.5, 0.5, 0, kRestartPlay, false, 3, kSlotRightWing, true, kRestartFaceoff},
      {"left wing", 0.5, 0.9, 0, kRestartPlay, false, 3, kSlotLeftWing, true, kRestartFaceoff},
      {"a knock", 0.5, 0.2, 10, kRestartPlay, false, 3, kSlotCentre, false, kRestartPlay},
      {"at the period's end", 0.5, 0.2, 0, kRestartOpenPeriod, false, 3, kSlotCentre, true, kRestartOpenPeriod},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PostStepGame t;
    t.sim.InjuriesEnabled = true;
    t.sim.InjuryFrequency = 100.0;
    auto* type = new CInjuryType();
    type->id = 0;
    type->weight = 1;
    type->maxDays = 400;
    type->dayToDayReduction = c.dayToDay;
    // With a single type in the list, its index 0 is what the victim's injury field must show.
    g_InjuryTypeList.append(type);
    t.sim.restartKind = c.restart;
    t.g.league->defencePairs = c.defencePairs;
    if (c.noBackup) t.sim.homeBackupGoalie = nullptr;
    CPlayer* starter = t.g.home.goalies[0];
    CPlayer* backup = t.g.home.goalies[1];
    backup->gameScore = 0.0;  // as the set-up leaves a backup
    // Looked up before the step, because an injured skater who leaves is no longer in his slot
    // afterwards.
    CPlayer* victim = c.victimSlot == -1  ? starter
                      : c.victimSlot >= 0 ? t.sim.OnIcePlayers[kHomeSide][c.victimSlot]
                                          : nullptr;

    // An injury this step, any cause, the home side; then the injury generator's own draws.
    const bool skaterDraw = c.who > 0.07;
    // Optional because the two kinds of script differ in length: a goalie needs no slot draw. It
    // is filled just before PostStep, so nothing in the set-up can use up its numbers, and it ends
    // with the row.
    std::optional<ScopedRandScript> script;
    if (skaterDraw)
      script.emplace({0.0, 0.9, 0.9, c.who, c.slot, 0.0, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8});
    else
      script.emplace({0.0, 0.9, 0.9, c.who, 0.0, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8});
    const QStringList lines = t.sim.PostStep();

    if (!victim) {
      EXPECT_TRUE(lines.isEmpty());
      // Only the four opening draws are used, leaving 12 - 4 = 8 or 11 - 4 = 7. The check for
      // pairs therefore comes before the slot draw.
      EXPECT_EQ(script->Left(), skaterDraw ? 8 : 7);  // the injury generator never ran
      for (const CPlayer* p : t.g.game->dressedPlayers) EXPECT_EQ(p->injury, kNoIndex);
      EXPECT_EQ(t.sim.restartKind, c.restartAfter);
      continue;
    }
    EXPECT_EQ(victim->injury, 0);
    EXPECT_EQ(victim->outOfGame, c.leaves);
    EXPECT_EQ(t.sim.restartKind, c.restartAfter);
    const QString first = QStringLiteral("It looks like %1 got injured.").arg(victim->GetLastName());
    EXPECT_EQ(lines, QStringList({first, c.leaves ? QStringLiteral("And he needs to leave the game.")
                                                  : QStringLiteral("But he can stay in the game.")}));
    if (c.victimSlot == -1) {
      EXPECT_EQ(t.sim.homeGoalie, backup);
      // The injured starter does not become the backup as he would in an ordinary swap, since he
      // is out of the game.
      EXPECT_EQ(t.sim.homeBackupGoalie, nullptr);
      EXPECT_EQ(backup->gameScore, 50.0);
      EXPECT_EQ(backup->currentGoalieGameLine->gamesPlayed, 1);
      EXPECT_EQ(backup->currentGoalieSeasonLine->gamesPlayed, 1);
    } else {
      EXPECT_EQ(t.InLines(kHomeSide, victim), !c.leaves);
      EXPECT_EQ(t.sim.homeGoalie, starter);
    }
  }
}

TEST_F(PostStep, TheBenchIsPaidWhenTheSkaterReturnsWhenReadAndAtTheGamesEnd) {
  // Twenty-second steps, the second a stoppage (ten more of rest): one skater sits three steps
  // and goes out, the one he relieves sits the last two.
  CPlayer* seated = g.home.forwards[7];
  CPlayer* relieved = sim.OnIcePlayers[kHomeSide][kSlotLeftWing];
  seated->shiftEnergy = -70;
  relieved->shiftEnergy = 0;
  sim.PostStep();
  sim.restartKind = kRestartFaceoff;
  sim.PostStep();
  sim.restartKind = kRestartPlay;
  sim.PostStep();
  // The stoppage step is worth 20 + 10, so the rest adds up to 70 and brings him from -70 to
  // exactly 0.
  EXPECT_EQ(sim.ShiftEnergyOf(seated), -70 + 20 + 30 + 20);
  // Going on the ice has to settle his three steps first; otherwise the next step would start from
  // -70 and the off-ice time would miss 60 seconds.
  sim.SetOnIce(kHomeSide, kSlotLeftWing, seated);
  sim.PostStep();
  EXPECT_EQ(seated->shiftEnergy, 0 - 20);
  EXPECT_EQ(Line(seated).offIceTime, 60);
  EXPECT_EQ(Line(seated).evenStrengthTime, 20);

  sim.PostStep();
  // On the ice 0 - 20, then 10 of rest and 20 more at the stoppage, then two steps on the bench.
  const qint32 expected = std::min(0 - 20 + 10 - 20 - 20 + 20 + 20, EnergyCap(relieved));
  EXPECT_EQ(sim.ShiftEnergyOf(relieved), expected);
  sim.SettleWholeBench();
  EXPECT_EQ(relieved->shiftEnergy, expected);
  EXPECT_EQ(Line(relieved).offIceTime, 40);
  // This skater sat through all five steps, and the settlement at the end has to pay him 100
  // seconds as well.
  EXPECT_EQ(Line(g.home.forwards[8]).offIceTime, 5 * 20);
}

TEST_F(PostStep, TheNextGamesBenchOwesNothingToASkaterOfTheLastWhoseEntryIsNowAnothers) {
  // The next game dresses the players without one seated skater of this one: he keeps his old
  // entry index, which now names another player, and is neither read nor paid as seated.
  CPlayer* gone = g.home.forwards[7];
  sim.PostStep();
  sim.PostStep();
  const int index = gone->savedRatingsIndex;
  g.game->dressedPlayers.removeOne(gone);
  // Hands out the entries again from the shortened dressed list. The skater left out is not
  // visited, so his old index remains and collides with the new holder's.
  sim.SaveGameRatings();
  ASSERT_EQ(gone->savedRatingsIndex, index);
  CPlayer* heir = sim.savedRatingPlayers.at(index);
  // The collision is what the test is about, so it stops here if the entry was not given to
  // someone else.
  ASSERT_NE(heir, gone);
  gone->shiftEnergy = -50;
  const qint32 offIce = Line(gone).offIceTime;
  // Both baselines are taken after the first two steps, so the later checks cover only the three
  // steps played with the new entries.
  const qint32 heirOffIce = Line(heir).offIceTime;
  for (int step = 0; step < 3; ++step) sim.PostStep();
  EXPECT_EQ(sim.ShiftEnergyOf(gone), -50);
  sim.SettleWholeBench();
  EXPECT_EQ(gone->shiftEnergy, -50);
  EXPECT_EQ(Line(gone).offIceTime, offIce);
  // The one who holds the entry now sits on the bench and is paid all three steps.
  ASSERT_TRUE(heir->IsSkater() && !sim.IsOnIce(heir));
  EXPECT_EQ(Line(heir).offIceTime, heirOffIce + 3 * 20);
}

TEST_F(PostStep, ASeatedSkaterWhoseCapMovesAfterHeIsPaidRecoversUpToTheNewCap) {
  // A hit spends a seated carrier's game energy after paying him: his cap drops while he sits.
  CPlayer* seated = g.home.forwards[7];
  seated->gameEnergy = 600;
  sim.PostStep();
  sim.PostStep();
  const qint32 before = EnergyCap(seated);
  // Pays the two steps at the old cap before game energy drops. The order matters, since rest
  // already earned would otherwise be limited by the lower cap.
  sim.SettleBench(seated);
  seated->gameEnergy = 0;
  const qint32 cap = EnergyCap(seated);
  ASSERT_LT(cap, before - 20);
  // With 30 to recover, the first step reaches cap - 10. The second would reach cap + 10 and is
  // held at the cap, which must be the new one.
  seated->shiftEnergy = cap - 30;
  EXPECT_EQ(sim.ShiftEnergyOf(seated), cap - 30);
  sim.PostStep();
  EXPECT_EQ(sim.ShiftEnergyOf(seated), cap - 10);
  sim.PostStep();
  EXPECT_EQ(sim.ShiftEnergyOf(seated), cap);
  sim.SettleWholeBench();
  EXPECT_EQ(seated->shiftEnergy, cap);
  // The off-ice seconds count all four steps, the two settled early and the two settled last, with
  // none paid twice.
  EXPECT_EQ(Line(seated).offIceTime, 4 * 20);
}
