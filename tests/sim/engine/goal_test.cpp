/*
 * Scores goals through CSim::GoalScored on a game in progress and checks the bookkeeping that
 * follows: scoreboard, skater and goalie lines, events, goalie decisions, game scores and the
 * restart. GoalGame prepares the global simulation, and its Score method fills in the scorer and
 * the passers, which the goal path reads from the simulation instead of from arguments. A goal
 * builds on the score and decisions left by the one before it, so tests that score several times
 * depend on their order. The table-driven tests build a new GoalGame for each case.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {

// The engine game in normal play: both sides' on-ice skaters in their choice lists, the clock
// at 1000 seconds of the first period.
struct GoalGame {
  // No set-up is run here, as the engine game already comes with players on the ice. The choice
  // lists are emptied first and then filled from the occupied slots, so an unused extra attacker's
  // slot adds no null entry.
  GoalGame() : g(world.BuildEngineGame()), sim(*g_CSim) {
    for (int side : {kAwaySide, kHomeSide}) {
      sim.choiceLists[side].clear();
      for (CPlayer* p : sim.OnIcePlayers[side])
        if (p) sim.choiceLists[side].append(p);
    }
    sim.restartKind = 11;
    sim.Clock = 1000;
    RandSeedValue(11);
  }

  // The side's skater scores with the assist candidates given.
  QString Score(int side, CPlayer* scorer, CPlayer* first, CPlayer* second) {
    // The simulation keeps these fields between calls, so they are set anew for each goal. A null
    // passer means no assistant, and a null scorer leads to the path that counts on the scoreboard
    // alone.
    sim.actingPlayer = scorer;
    sim.lastPasser = first;
    sim.secondLastPasser = second;
    sim.puckSide = static_cast<quint8>(side);
    return sim.GoalScored(side, 1, false, false);
  }
  // The home centre scores, assisted by his wingers.
  QString ScoreHome() { return Score(kHomeSide, home(1), home(0), home(2)); }

  CPlayer* home(int slot) const { return sim.OnIcePlayers[kHomeSide][slot]; }
  CPlayer* away(int slot) const { return sim.OnIcePlayers[kAwaySide][slot]; }
  CPlayer* on(int side, int slot) const { return sim.OnIcePlayers[side][slot]; }
  // Null while no event has been written, as after a goal without a scorer. Callers that
  // dereference the result must have scored a credited goal before.
  const CGameEvent* LastEvent() const { return g.game->events.isEmpty() ? nullptr : g.game->events.last(); }

  // g is built from world, so world has to be declared before it. The order here decides, not the
  // order in the constructor's list.
  FixtureWorld world;
  EngineGame g;
  CSim& sim;
};

// Adds the prepared game to the gtest fixture for tests with a single game. The GoalSituation
// tests use GoalGame itself, since they need a new one inside their loops.
class Goal : public ::testing::Test, public GoalGame {};

// Needs a player with a skater line for this game; there is no null check, and goalies keep their
// numbers in a separate goalie line.
const CSkaterGameLine& Line(const CPlayer* p) { return *p->currentSkaterGameLine; }

// The game score the player reaches from `start` through the codes.
double ScoreThrough(CPlayer* p, double start, std::initializer_list<quint16> codes) {
  // The codes are run on the player himself and his score is put back afterwards. The expected
  // value thus comes from the same AddGameScore the goal path uses: a test pins which codes are
  // given and in what order, not what a code is worth.
  const double kept = p->gameScore;
  p->gameScore = start;
  for (quint16 code : codes) p->AddGameScore(code);
  const double reached = p->gameScore;
  p->gameScore = kept;
  return reached;
}
}  // namespace

TEST_F(Goal, EvenStrengthGoalCreditsScorerAssistsIceCountsAndEvent) {
  sim.Period = 1;
  sim.Clock = 1000;
  const CPlayer* bench = g.home.forwards[5];
  const CPlayer* awayBench = g.away.defencemen[4];
  // Gameplans draw nothing, so the rink position is the goal path's first draw.
  g.home.team->humanControlled = g.away.team->humanControlled = true;
  int x = 0, y = 0;
  sim.puckSide = kHomeSide;
  // The position is drawn once for reference, then the seed is set again so that the goal path
  // draws the same one. This holds only as long as nothing else draws before it; a new roll
  // earlier in GoalScored would make extra1 and extra2 differ.
  RandSeedValue(5);
  sim.GetEventRinkPosition(x, y, 1, false);
  RandSeedValue(5);
  const QString text = ScoreHome();

  EXPECT_EQ(g.game->homeGoals, 1);
  EXPECT_EQ(g.game->awayGoals, 0);
  EXPECT_EQ(Line(home(1)).goals, 1);
  // A goal counts as a shot too, for the scorer, for the skaters on the ice and against the
  // goalie, although no separate shot was recorded.
  EXPECT_EQ(Line(home(1)).shots, 1);
  EXPECT_EQ(Line(home(1)).powerPlayGoals, 0);
  EXPECT_EQ(Line(home(0)).assists, 1);
  EXPECT_EQ(Line(home(2)).assists, 1);
  EXPECT_EQ(Line(home(1)).assists, 0);
  EXPECT_EQ(home(1)->currentSkaterSeasonLine->goals, 1);
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(Line(home(slot)).plusMinus, 1) << slot;
    EXPECT_EQ(Line(home(slot)).onIceGoalsFor, 1) << slot;
    EXPECT_EQ(Line(home(slot)).onIceShotsFor, 1) << slot;
    EXPECT_EQ(Line(away(slot)).plusMinus, -1) << slot;
    EXPECT_EQ(Line(away(slot)).onIceGoalsAgainst, 1) << slot;
    EXPECT_EQ(Line(away(slot)).onIceShotsAgainst, 1) << slot;
  }
  // The bench gets its own off-ice counters. A skater is credited on one side of that split and
  // not on both, which the zero checks for the bench player and the scorer confirm.
  EXPECT_EQ(Line(bench).offIceGoalsFor, 1);
  EXPECT_EQ(Line(bench).offIceShotsFor, 1);
  EXPECT_EQ(Line(bench).onIceGoalsFor, 0);
  EXPECT_EQ(Line(bench).plusMinus, 0);
  EXPECT_EQ(Line(awayBench).offIceGoalsAgainst, 1);
  EXPECT_EQ(Line(awayBench).offIceShotsAgainst, 1);
  EXPECT_EQ(Line(home(1)).offIceGoalsFor, 0);
  EXPECT_EQ(g.away.goalies[0]->currentGoalieGameLine->goalsAgainst, 1);
  EXPECT_EQ(g.away.goalies[0]->currentGoalieGameLine->shotsAgainst, 1);
  EXPECT_EQ(g.away.goalies[1]->currentGoalieGameLine->goalsAgainst, 0);

  ASSERT_EQ(g.game->events.size(), 1);
  const CGameEvent& e = *LastEvent();
  EXPECT_EQ(e.kind, 2);
  EXPECT_EQ(e.value, 1);
  // Events store the time played, not the time left: 1200 - 1000 = 200. The period is stored
  // counting from 1, so period 1 of the simulation becomes 2.
  EXPECT_EQ(e.time, 200);
  EXPECT_EQ(e.period, 2);
  EXPECT_EQ(e.overtime, 0);
  EXPECT_EQ(e.team, g.home.team->id);
  // The persons are the scorer, the first assistant, the second assistant and the goalie scored
  // on. A missing one is stored as -1, as later tests show.
  EXPECT_EQ(e.person1, home(1)->id);
  EXPECT_EQ(e.person2, home(0)->id);
  EXPECT_EQ(e.person3, home(2)->id);
  EXPECT_EQ(e.person4, g.away.goalies[0]->id);
  EXPECT_EQ(e.extra1, x);
  EXPECT_EQ(e.extra2, y);

  EXPECT_EQ(sim.shotOnGoalThisStep, 1);
  EXPECT_EQ(sim.restartKind, 10);
  EXPECT_EQ(sim.PuckZone, 11);
  EXPECT_TRUE(text.startsWith(QLatin1String("#&&")));
}

// The same strength is a power play for one side and short-handed play for the other, so the cases
// pair it with the scoring side. A power play goal leaves plus-minus alone, a short-handed one
// counts, and the on-ice goal counters move at even strength only.
TEST(GoalSituation, StrengthDecidesEventStrengthVariantsAndPlusMinus) {
  const struct {
    int strength, side, eventValue, plusMinus;
    bool powerPlay, shortHanded, iceCounts;
  } cases[] = {
      {kFiveOnFive, kHomeSide, 1, 1, false, false, true},      {kFourOnFour, kAwaySide, 1, 1, false, false, true},
      {kThreeOnThree, kHomeSide, 1, 1, false, false, true},    {kHomeFiveOnFour, kHomeSide, 2, 0, true, false, false},
      {kHomeFiveOnThree, kAwaySide, 3, 1, false, true, false}, {kAwayFiveOnFour, kHomeSide, 3, 1, false, true, false},
      {kAwayFiveOnThree, kAwaySide, 2, 0, true, false, false},
  };
  for (const auto& c : cases) {
    GoalGame t;
    t.sim.Strength = c.strength;
    // The two sides are numbered 0 and 1, so this gives the opponent.
    const int other = 1 - c.side;
    t.Score(c.side, t.on(c.side, 1), t.on(c.side, 0), t.on(c.side, 2));

    EXPECT_EQ(t.LastEvent()->value, c.eventValue) << c.strength;
    EXPECT_EQ(Line(t.on(c.side, 1)).powerPlayGoals, c.powerPlay ? 1 : 0) << c.strength;
    EXPECT_EQ(Line(t.on(c.side, 1)).shortHandedGoals, c.shortHanded ? 1 : 0) << c.strength;
    for (int slot : {0, 2}) {
      EXPECT_EQ(Line(t.on(c.side, slot)).powerPlayAssists, c.powerPlay ? 1 : 0) << c.strength;
      EXPECT_EQ(Line(t.on(c.side, slot)).shortHandedAssists, c.shortHanded ? 1 : 0) << c.strength;
    }
    // Slot 3 is neither scorer nor assistant, so his line shows what being on the ice alone
    // brings.
    EXPECT_EQ(Line(t.on(c.side, 3)).plusMinus, c.plusMinus) << c.strength;
    EXPECT_EQ(Line(t.on(other, 3)).plusMinus, -c.plusMinus) << c.strength;
    EXPECT_EQ(Line(t.on(c.side, 3)).onIceGoalsFor, c.iceCounts ? 1 : 0) << c.strength;
    EXPECT_EQ(Line(t.on(other, 4)).onIceGoalsAgainst, c.iceCounts ? 1 : 0) << c.strength;
    const CPlayer* goalie = t.g.ClubOf(other).goalies[0];
    // The goalie's counters are named from the shooter's view: a short-handed goal against him was
    // scored by a team that was itself short of players.
    EXPECT_EQ(goalie->currentGoalieGameLine->powerPlayGoalsAgainst, c.powerPlay ? 1 : 0) << c.strength;
    EXPECT_EQ(goalie->currentGoalieGameLine->shortHandedGoalsAgainst, c.shortHanded ? 1 : 0) << c.strength;
  }
}

// With two opponents boxed, a goal ends one penalty and the advantage from the other goes on,
// which is counted as a new chance. The cases limit this to regulation time of the regular season:
// period 3, counted from 0, is overtime and expects none, and neither does the playoff case.
TEST(GoalSituation, PowerPlayGoalEndsAPenaltyAndATwoManEdgeCountsANewPowerPlay) {
  const struct {
    const char* label;
    int strength, awayPenalties, period;
    quint16 type;
    bool endsPenalty, newPowerPlay;
  } cases[] = {
      {"five on four", kHomeFiveOnFour, 1, 1, CGame::kRegularSeason, true, false},
      {"five on three", kHomeFiveOnThree, 2, 1, CGame::kRegularSeason, true, true},
      {"five on three in overtime", kHomeFiveOnThree, 2, 3, CGame::kRegularSeason, true, false},
      {"five on three in the playoffs", kHomeFiveOnThree, 2, 1, CGame::kPlayoffs, true, false},
      {"even, nobody boxed", kFiveOnFive, 0, 1, CGame::kRegularSeason, false, false},
  };
  for (const auto& c : cases) {
    GoalGame t;
    t.g.game->type = c.type;
    t.sim.Strength = c.strength;
    t.sim.Period = c.period;
    t.sim.awayActivePenalties = c.awayPenalties;
    t.ScoreHome();

    // The goal sets a mark for the penalised side; the number of active penalties itself is not
    // checked here.
    EXPECT_EQ(t.sim.endAwayPenalty, c.endsPenalty ? 1 : 0) << c.label;
    EXPECT_EQ(t.sim.endHomePenalty, 0) << c.label;
    EXPECT_EQ(t.g.home.team->seasonLine.Counter(kStatPowerPlayChances), c.newPowerPlay ? 1 : 0) << c.label;
    EXPECT_EQ(t.g.away.team->seasonLine.Counter(kStatTimesShortHanded), c.newPowerPlay ? 1 : 0) << c.label;
  }
  // An away goal ends one of the home side's penalties.
  GoalGame t;
  t.sim.homeActivePenalties = 1;
  t.sim.Strength = kAwayFiveOnFour;
  t.Score(kAwaySide, t.away(1), nullptr, nullptr);
  EXPECT_EQ(t.sim.endHomePenalty, 1);
  EXPECT_EQ(t.sim.endAwayPenalty, 0);
}

TEST_F(Goal, HomeGoalFillsTheSecondAssistFromAPassingTeammate) {
  // The first skater in slot order with game Passing above 20 who is neither scorer nor first
  // assistant; the scorer and the first assistant are skipped even with better passing.
  for (CPlayer* p : sim.OnIcePlayers[kHomeSide])
    if (p) p->gameRatings[kGamePassing] = 15;
  home(0)->gameRatings[kGamePassing] = 25;  // the first assistant
  home(1)->gameRatings[kGamePassing] = 25;  // the scorer
  // Slot order beats quality: slots 0 and 1 are skipped as assistant and scorer, slot 2 has 15,
  // and slot 3 with 21 is taken before slot 4 with 22.
  home(3)->gameRatings[kGamePassing] = 21;
  home(4)->gameRatings[kGamePassing] = 22;
  Score(kHomeSide, home(1), home(0), nullptr);
  EXPECT_EQ(LastEvent()->person3, home(3)->id);
  EXPECT_EQ(Line(home(3)).assists, 1);

  // Passing 20 is not enough; the fill also runs without a first assistant.
  home(3)->gameRatings[kGamePassing] = 20;
  home(4)->gameRatings[kGamePassing] = 20;
  // Without a first assistant, slot 0 is no longer skipped, and his 25 makes him the choice. He
  // becomes the second assistant while the first place stays empty. Once he is lowered to 20 as
  // well, nobody qualifies but the scorer, so no assist is given.
  Score(kHomeSide, home(1), nullptr, nullptr);
  EXPECT_EQ(LastEvent()->person2, -1);
  EXPECT_EQ(LastEvent()->person3, home(0)->id);
  home(0)->gameRatings[kGamePassing] = 20;
  Score(kHomeSide, home(1), nullptr, nullptr);
  EXPECT_EQ(LastEvent()->person3, -1);

  // Away goals get no fill.
  for (CPlayer* p : sim.OnIcePlayers[kAwaySide])
    if (p) p->gameRatings[kGamePassing] = 30;
  Score(kAwaySide, away(1), away(0), nullptr);
  EXPECT_EQ(LastEvent()->person2, away(0)->id);
  EXPECT_EQ(LastEvent()->person3, -1);
}

// The goalie decisions follow the current score, and the go-ahead scorer is replaced when a goal
// breaks a tie. An equaliser clears winner and loser and names both goalies as tied, yet leaves
// the last go-ahead scorer in place until the next lead.
TEST_F(Goal, GoAheadScorerAndGoalieDecisionsFollowTheScore) {
  CPlayer* homeNet = g.home.goalies[0];
  CPlayer* awayNet = g.away.goalies[0];
  Score(kHomeSide, home(1), nullptr, nullptr);  // 1-0
  EXPECT_EQ(sim.gameWinningGoalScorer, home(1));
  EXPECT_EQ(sim.winningGoalie, homeNet);
  EXPECT_EQ(sim.losingGoalie, awayNet);
  EXPECT_EQ(sim.tiedHomeGoalie, nullptr);

  Score(kAwaySide, away(1), nullptr, nullptr);  // 1-1
  EXPECT_EQ(sim.gameWinningGoalScorer, home(1));
  EXPECT_EQ(sim.winningGoalie, nullptr);
  EXPECT_EQ(sim.losingGoalie, nullptr);
  EXPECT_EQ(sim.tiedHomeGoalie, homeNet);
  EXPECT_EQ(sim.tiedAwayGoalie, awayNet);

  Score(kAwaySide, away(2), nullptr, nullptr);  // 1-2 from level: the new go-ahead scorer
  EXPECT_EQ(sim.gameWinningGoalScorer, away(2));
  EXPECT_EQ(sim.winningGoalie, awayNet);
  EXPECT_EQ(sim.losingGoalie, homeNet);
  EXPECT_EQ(sim.tiedHomeGoalie, nullptr);
  EXPECT_EQ(sim.tiedAwayGoalie, nullptr);

  Score(kAwaySide, away(0), nullptr, nullptr);  // 1-3 keeps both
  EXPECT_EQ(sim.gameWinningGoalScorer, away(2));
  EXPECT_EQ(sim.winningGoalie, awayNet);
  EXPECT_EQ(sim.losingGoalie, homeNet);
}

TEST(GoalSituation, SuddenDeathOvertimeGoalEndsTheGame) {
  const struct {
    const char* label;
    quint16 type;
    // Apart from the two differing flags, the cases vary the kind of game. Since one flag is the
    // opposite of the other in most rows, reading the wrong one flips the result: pre-season
    // follows the regular season rule and relegation the playoff rule.
    bool regularSudden, playoffSudden, ends;
  } cases[] = {
      {"regular season, sudden death", CGame::kRegularSeason, true, false, true},
      {"pre-season, sudden death", CGame::kPreSeason, true, false, true},
      {"regular season without sudden death", CGame::kRegularSeason, false, true, false},
      {"playoffs, sudden death", CGame::kPlayoffs, false, true, true},
      {"relegation without sudden death", CGame::kRelegation, true, false, false},
  };
  for (const auto& c : cases) {
    GoalGame t;
    CSim& s = t.sim;
    t.g.game->type = c.type;
    t.g.game->homeGoals = t.g.game->awayGoals = 2;
    t.g.rules->suddenDeath = c.regularSudden;
    t.g.rules->suddenDeathPlayoffs = c.playoffSudden;
    s.Period = 3;
    s.overtimeCount = 1;
    s.Clock = 250;
    s.EventSeconds = 9;
    // The state an equaliser to 2-2 would have left. It is written by hand because the score was
    // set directly and no goal has filled it in.
    s.tiedHomeGoalie = t.g.home.goalies[0];
    s.tiedAwayGoalie = t.g.away.goalies[0];
    CPlayer* scorer = t.away(1);
    // Taken before the goal, as the expected score is worked out afterwards from this starting
    // point.
    const double start = scorer->gameScore;
    t.Score(kAwaySide, scorer, nullptr, nullptr);

    EXPECT_EQ(t.g.game->awayGoals, 3) << c.label;
    EXPECT_EQ(t.LastEvent()->period, 4) << c.label;
    EXPECT_EQ(t.LastEvent()->overtime, 0) << c.label;
    if (c.ends) {
      EXPECT_EQ(s.restartKind, 6) << c.label;
      EXPECT_EQ(s.Clock, 0) << c.label;
      EXPECT_EQ(s.EventSeconds, 0) << c.label;
      // The beaten goalie is recorded as the overtime loser instead of the ordinary loser, so
      // losingGoalie has to stay null. The home goalie appears in one of the two places, not in
      // both.
      EXPECT_EQ(s.overtimeLosingGoalie, t.g.home.goalies[0]) << c.label;
      EXPECT_EQ(s.winningGoalie, t.g.away.goalies[0]) << c.label;
      EXPECT_EQ(s.losingGoalie, nullptr) << c.label;
      EXPECT_EQ(s.tiedHomeGoalie, nullptr) << c.label;
      EXPECT_EQ(s.tiedAwayGoalie, nullptr) << c.label;
      // The codes for the goal and for being on the ice, as in a normal even-strength goal,
      // followed by 11, which comes on top when the goal ends the game.
      EXPECT_DOUBLE_EQ(scorer->gameScore, ScoreThrough(scorer, start, {0, 2, 11})) << c.label;
    } else {
      EXPECT_EQ(s.restartKind, 10) << c.label;
      EXPECT_EQ(s.Clock, 250) << c.label;
      EXPECT_EQ(s.EventSeconds, 9) << c.label;
      EXPECT_EQ(s.overtimeLosingGoalie, nullptr) << c.label;
      EXPECT_EQ(s.winningGoalie, nullptr) << c.label;
      EXPECT_EQ(s.tiedHomeGoalie, t.g.home.goalies[0]) << c.label;
      EXPECT_DOUBLE_EQ(scorer->gameScore, ScoreThrough(scorer, start, {0, 2})) << c.label;
    }
  }
  // A second overtime's goal carries overtime number 1.
  GoalGame t;
  t.sim.Period = 3;
  t.sim.overtimeCount = 2;
  t.ScoreHome();
  // The number is one less than the count: overtimeCount 2 gives 1, while the first overtime above
  // gives 0.
  EXPECT_EQ(t.LastEvent()->overtime, 1);
}

TEST(GoalSituation, GameScoreActionsBySituation) {
  // Scorer, first assistant, a scoring skater off the puck, the facing defender and another
  // conceding skater. The scorer and assistant are on the ice and get the on-ice action too.
  const struct {
    // Facing defender and other conceding skaters share code 60 at even strength, so the
    // special-team rows are the ones that tell them apart: 64 against 65 on the power play, 62
    // against 63 short-handed.
    const char* label;
    int strength;
    bool emptyNet;
    quint16 goal, assist, onIceFor, facing, otherAgainst, onIceAgainst;
  } cases[] = {
      {"even", kFiveOnFive, false, 0, 1, 2, 60, 60, 31},
      {"power play", kHomeFiveOnFour, false, 0, 1, 3, 64, 65, 32},
      {"short-handed", kAwayFiveOnFour, false, 0, 1, 2, 62, 63, 31},
      {"empty net", kFiveOnFive, true, 52, 53, 2, 60, 60, 31},
  };
  for (const auto& c : cases) {
    GoalGame t;
    t.sim.Strength = c.strength;
    if (c.emptyNet) PutExtraAttacker(t.g, kAwaySide);
    for (int side : {kAwaySide, kHomeSide})
      for (int slot = 0; slot < 5; ++slot) {
        // All ten skaters start from the same score, which makes the expected value a matter of
        // the codes alone.
        t.on(side, slot)->gameScore = 50.0;
        t.on(side, slot)->gameRatings[kGamePassing] = 10;  // no second-assist fill
      }
    // The goal path takes the facing defender from secondPlayer. Here he is away slot 3, and slot
    // 4 serves as the conceding skater who was not facing the scorer.
    t.sim.secondPlayer = t.away(3);
    t.Score(kHomeSide, t.home(1), t.home(0), nullptr);

    EXPECT_DOUBLE_EQ(t.home(1)->gameScore, ScoreThrough(t.home(1), 50.0, {c.goal, c.onIceFor})) << c.label;
    EXPECT_DOUBLE_EQ(t.home(0)->gameScore, ScoreThrough(t.home(0), 50.0, {c.assist, c.onIceFor})) << c.label;
    EXPECT_DOUBLE_EQ(t.home(3)->gameScore, ScoreThrough(t.home(3), 50.0, {c.onIceFor})) << c.label;
    // The personal code is applied before the on-ice one. On the power play this skater goes
    // through 64 and then 32, starting from 50.
    EXPECT_DOUBLE_EQ(t.away(3)->gameScore, ScoreThrough(t.away(3), 50.0, {c.facing, c.onIceAgainst})) << c.label;
    EXPECT_DOUBLE_EQ(t.away(4)->gameScore, ScoreThrough(t.away(4), 50.0, {c.otherAgainst, c.onIceAgainst})) << c.label;
  }
}

// The extra attacker takes the goalie off the ice, so the event has no goalie to name. The goal
// still goes to the pulled goalie's line, under its own counter, and his ordinary goals against
// stay at 0.
TEST_F(Goal, EmptyNetGoalNamesNoGoalieAndChargesThePulledOne) {
  PutExtraAttacker(g, kAwaySide);
  Score(kHomeSide, home(1), home(0), nullptr);
  EXPECT_EQ(LastEvent()->person4, -1);
  EXPECT_EQ(g.away.goalies[0]->currentGoalieGameLine->emptyNetGoalsAgainst, 1);
  EXPECT_EQ(g.away.goalies[0]->currentGoalieGameLine->goalsAgainst, 0);
  EXPECT_EQ(sim.losingGoalie, nullptr);  // 1-0 against an empty net
  EXPECT_EQ(sim.winningGoalie, g.home.goalies[0]);

  // Against a goalie in the net the event names him.
  Score(kAwaySide, away(1), nullptr, nullptr);
  EXPECT_EQ(LastEvent()->person4, g.home.goalies[0]->id);
}

// The score, the goalie decision and the restart are handled even though the scorer is unknown.
// Events, assists, plus-minus and goals against are skipped, and the returned text is empty. The
// passers are given on purpose, to show that they get nothing.
TEST_F(Goal, GoalWithoutScorerCountsOnlyOnTheScoreboard) {
  TraceResetForTests();
  g_trace_mode = true;
  const QString text = Score(kAwaySide, nullptr, away(0), away(2));
  g_trace_mode = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("SIM - Not able to determine Goal Scorer")));
  EXPECT_TRUE(text.isEmpty());
  EXPECT_EQ(g.game->awayGoals, 1);
  EXPECT_TRUE(g.game->events.isEmpty());
  EXPECT_EQ(Line(away(0)).assists, 0);
  EXPECT_EQ(Line(away(3)).plusMinus, 0);
  EXPECT_EQ(g.home.goalies[0]->currentGoalieGameLine->goalsAgainst, 0);
  EXPECT_EQ(sim.gameWinningGoalScorer, nullptr);
  EXPECT_EQ(sim.winningGoalie, g.away.goalies[0]);
  EXPECT_EQ(sim.restartKind, 10);
}

// The check writes a trace line and changes nothing: the player keeps both the goal and the
// assist.
TEST_F(Goal, ScorerEqualToAnAssistantIsOnlyTraced) {
  TraceResetForTests();
  g_trace_mode = true;
  Score(kAwaySide, away(1), away(1), nullptr);
  g_trace_mode = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("MATCH ENGINE - Scorer and Assist are the same!")));
  EXPECT_EQ(Line(away(1)).goals, 1);
  EXPECT_EQ(Line(away(1)).assists, 1);
}

// Three records of the same goals are compared for each team: goal events, the sum of the skaters'
// goals and the scoreboard. Mixing strengths, sides and an empty net would reveal a situation in
// which one of them is missed.
TEST_F(Goal, GoalEventsSkaterGoalsAndTheScoreAgreePerTeam) {
  // A run of goals in every situation, overtime without sudden death included.
  struct Shot {
    int side, strength, slot;
    bool emptyNet;
  };
  const Shot shots[] = {{kHomeSide, kFiveOnFive, 1, false},      {kAwaySide, kAwayFiveOnFour, 0, false},
                        {kHomeSide, kAwayFiveOnThree, 2, false}, {kHomeSide, kHomeFiveOnThree, 3, false},
                        {kAwaySide, kFourOnFour, 4, false},      {kAwaySide, kFiveOnFive, 1, true}};
  for (const Shot& shot : shots) {
    sim.Strength = shot.strength;
    if (shot.emptyNet) PutExtraAttacker(g, kHomeSide);
    Score(shot.side, sim.OnIcePlayers[shot.side][shot.slot], nullptr, nullptr);
  }
  // Overtime comes last, and sudden death is switched off so that the goal is booked without
  // ending the game. Its event carries period 4, which the count below still includes.
  sim.Period = 3;
  sim.Strength = kFourOnFour;
  g.rules->suddenDeath = false;
  Score(kAwaySide, away(2), nullptr, nullptr);

  for (int side : {kAwaySide, kHomeSide}) {
    const EngineGame::Club& club = g.ClubOf(side);
    int events = 0;
    // Kind 2 marks a goal event, as in the first test. The team id is needed because both sides'
    // events share one list.
    for (const CGameEvent* e : g.game->events)
      if (e->kind == 2 && e->team == club.team->id && e->period <= 4) ++events;
    int skaterGoals = 0;
    // Pointers are used to loop over the two lists without copying them. Goalies are left out,
    // since Line needs a skater line.
    for (const QList<CPlayer*>* group : {&club.defencemen, &club.forwards})
      for (const CPlayer* p : *group) skaterGoals += Line(p).goals;
    const int teamGoals = side == kHomeSide ? g.game->homeGoals : g.game->awayGoals;
    EXPECT_EQ(events, teamGoals) << side;
    EXPECT_EQ(skaterGoals, teamGoals) << side;
  }
  // Home scored with the first, third and fourth shot. Away scored with the second, fifth and
  // sixth and once more in overtime, which gives 3 and 4. These fixed totals also rule out that
  // the records agree because nothing was counted.
  EXPECT_EQ(g.game->homeGoals, 3);
  EXPECT_EQ(g.game->awayGoals, 4);
}
