#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/statlines.h"

namespace {
// Elements of a saved-ratings entry that confidence moves (1 + the game rating).
constexpr int kPositioning = 1 + kGameGoaliePositioning, kRebound = 1 + kGameRebound, kRecovery = 1 + kGameRecovery,
              kReflexes = 1 + kGameReflexes;

// The home goalie concedes; his saved ratings sit in the step's copy at 10, Positioning at 1
// and Rebound at 20. His Mental Toughness equals the league's mental level (threshold 10),
// starter and backup are of equal ability.
class GoalieAfterGoal : public ::testing::Test {
 protected:
  GoalieAfterGoal() : g(world.BuildEngineGame()), sim(*g_CSim), goalie(g.home.goalies[0]) {
    sim.Period = 1;
    sim.Clock = 900;
    goalie->gameRatings[kGameMentalToughness] = g.league->GetMentalAverageLevel();
    goalie->ability = g.home.goalies[1]->ability = 5.0;
    QList<qint32> entry{goalie->id};
    for (int i = 0; i < 32; ++i) entry << 10;
    entry[kPositioning] = 1;
    entry[kRebound] = 20;
    sim.savedGameRatings = {QList<qint32>{g.home.goalies[1]->id, 7}, entry};
  }

  const QList<qint32>& Saved() const { return sim.savedGameRatings.at(1); }
  const CGoalieGameLine& Line(const CPlayer* p) const { return *p->currentGoalieGameLine; }

  FixtureWorld world;
  EngineGame g;
  CSim& sim;
  CPlayer* goalie;
};
}  // namespace

TEST_F(GoalieAfterGoal, CreditsTheGoalAgainstByPeriodAndSituation) {
  const struct {
    int period;
    bool powerPlay, shortHanded, scored, counters;
    quint16 code;
  } cases[] = {
      {0, true, false, true, true, 47},
      {2, false, true, true, true, 47},
      {3, false, false, true, false, 48},
      {4, false, false, false, false, 0},
  };
  for (const auto& c : cases) {
    sim.Period = c.period;
    sim.homeGoalieGoalsThisPeriod = 0;
    const CGoalieGameLine before = Line(goalie);
    goalie->gameScore = 50.0;
    double expected = 50.0;
    if (c.scored) {
      goalie->AddGameScore(c.code);
      expected = goalie->gameScore;
      goalie->gameScore = 50.0;
    }
    ScopedRandScript script({0.9, 0.99});  // no confidence change, no replacement
    sim.ChargeGoalAgainst(kHomeSide, c.powerPlay, c.shortHanded);

    EXPECT_EQ(Line(goalie).goalsAgainst, before.goalsAgainst + 1) << c.period;
    EXPECT_EQ(Line(goalie).shotsAgainst, before.shotsAgainst + 1) << c.period;
    EXPECT_EQ(Line(goalie).powerPlayGoalsAgainst, before.powerPlayGoalsAgainst + (c.powerPlay ? 1 : 0));
    EXPECT_EQ(Line(goalie).shortHandedGoalsAgainst, before.shortHandedGoalsAgainst + (c.shortHanded ? 1 : 0));
    EXPECT_DOUBLE_EQ(goalie->gameScore, expected) << c.period;
    EXPECT_EQ(sim.homeGoalieGoalsThisPeriod, c.counters ? 1 : 0) << c.period;
    // Outside regulation neither confidence nor replacement is drawn.
    EXPECT_EQ(script.Left(), c.counters ? 0 : 2) << c.period;
  }
  EXPECT_EQ(Line(g.away.goalies[0]).goalsAgainst, 0);
}

TEST_F(GoalieAfterGoal, EarlyAndLateGoalsCountStrictlyAroundTenMinutesLeft) {
  const struct {
    int period, clock, early, late;
  } cases[] = {
      {0, 601, 1, 0}, {0, 600, 0, 0}, {1, 100, 0, 0}, {1, 1100, 0, 0}, {2, 599, 0, 1}, {2, 600, 0, 0},
  };
  for (const auto& c : cases) {
    sim.Period = c.period;
    sim.Clock = c.clock;
    sim.homeGoalieGoalsThisPeriod = sim.homeGoalieEarlyGoals = sim.homeGoalieLateGoals = 0;
    ScopedRandScript script({0.9, 0.99});
    sim.ChargeGoalAgainst(kHomeSide, false, false);
    EXPECT_EQ(sim.homeGoalieGoalsThisPeriod, 1) << c.period << " " << c.clock;
    EXPECT_EQ(sim.homeGoalieEarlyGoals, c.early) << c.period << " " << c.clock;
    EXPECT_EQ(sim.homeGoalieLateGoals, c.late) << c.period << " " << c.clock;
    EXPECT_EQ(sim.awayGoalieGoalsThisPeriod, 0);
  }
}

TEST_F(GoalieAfterGoal, ConfidenceMovesTheSavedRatings) {
  sim.homeBackupGoalie = nullptr;  // no replacement draw
  // Threshold 10: rolls 10..21 cost confidence, lower ones give it while he has conceded
  // fewer than three goals (this one included).
  const struct {
    const char* label;
    double chance, roll;
    int goalsBefore, change;
  } cases[] = {
      {"no change at 0.34", 0.34, 0.0, 0, 0},
      {"roll 10 loses", 0.33, 0.45, 0, -1},
      {"roll 21 loses", 0.0, 1.0, 0, -1},
      {"roll 9 gains", 0.33, 0.44, 0, 1},
      {"roll 1 gains on the second goal", 0.1, 0.0, 1, 1},
      {"no gain on the third goal", 0.1, 0.0, 2, 0},
  };
  for (const auto& c : cases) {
    const QList<qint32> before = Saved();
    goalie->currentGoalieGameLine->goalsAgainst = static_cast<quint16>(c.goalsBefore);
    ScopedRandScript script({c.chance, c.roll});
    sim.ChargeGoalAgainst(kHomeSide, false, false);
    EXPECT_EQ(script.Left(), c.chance <= 0.33 ? 0 : 1) << c.label;
    const QList<qint32>& after = Saved();
    for (int element : {kPositioning, kRebound, kRecovery, kReflexes}) {
      const int bound = c.change < 0 ? 1 : 20;
      const int expected = before.at(element) == bound ? bound : before.at(element) + c.change;
      EXPECT_EQ(after.at(element), expected) << c.label << " element " << element;
    }
    EXPECT_EQ(after.at(1 + kGameGlove), before.at(1 + kGameGlove)) << c.label;  // other ratings stay
    EXPECT_EQ(sim.savedGameRatings.at(0), (QList<qint32>{g.home.goalies[1]->id, 7})) << c.label;
  }
}

TEST_F(GoalieAfterGoal, PullScoreAndReplacementRoll) {
  // Mental Toughness 30 and equal abilities: he is replaced when 1 + 100u <= the pull score
  // less 30.
  constexpr int kToughness = 30;
  goalie->gameRatings[kGameMentalToughness] = kToughness;
  const struct {
    const char* label;
    int period, clock, periodBefore, earlyBefore, gameBefore, lateBefore, pull;
  } cases[] = {
      {"nothing", 1, 900, 2, 0, 5, 0, 0},          {"four in the period", 1, 900, 3, 0, 3, 0, 60},
      {"and three early", 0, 700, 3, 2, 3, 0, 80}, {"and seven in the game", 0, 700, 3, 2, 6, 0, 100},
      {"all four", 2, 500, 3, 3, 6, 3, 120},
  };
  for (const auto& c : cases) {
    for (bool replaced : {true, false}) {
      if (c.pull == 0 && replaced) continue;
      sim.Period = c.period;
      sim.Clock = c.clock;
      sim.homeGoalieGoalsThisPeriod = c.periodBefore;
      sim.homeGoalieEarlyGoals = c.earlyBefore;
      sim.homeGoalieLateGoals = c.lateBefore;
      goalie->currentGoalieGameLine->goalsAgainst = static_cast<quint16>(c.gameBefore);
      sim.replaceHomeGoalie = 0;
      const double u = c.pull == 0 ? 0.0 : (c.pull - kToughness - 1 + (replaced ? -0.5 : 0.5)) / 100.0;
      ScopedRandScript script({0.9, u});
      const QString text = sim.ChargeGoalAgainst(kHomeSide, false, false);
      EXPECT_EQ(script.Left(), 0) << c.label;
      EXPECT_EQ(sim.replaceHomeGoalie, replaced ? 1 : 0) << c.label;
      // The phrase texts are empty: what is left is a line break before the verdict.
      EXPECT_EQ(text, c.pull > 0 ? QStringLiteral("#") : QString()) << c.label;
    }
  }
}

TEST_F(GoalieAfterGoal, ToughnessAndTheAbilityEdgeGuardTheStarter) {
  // Four goals against in the second period give 60; Mental Toughness 15 and a starter two
  // points better than the backup (edge 6) leave 39.
  goalie->gameRatings[kGameMentalToughness] = 15;
  goalie->ability = 6.0;
  g.home.goalies[1]->ability = 4.0;
  for (double u : {0.375, 0.385}) {
    sim.homeGoalieGoalsThisPeriod = 3;
    sim.replaceHomeGoalie = 0;
    ScopedRandScript script({0.9, u});
    sim.ChargeGoalAgainst(kHomeSide, false, false);
    EXPECT_EQ(sim.replaceHomeGoalie, u < 0.38 ? 1 : 0) << u;
  }
  // A weaker starter gets no negative edge: 60 - 15 = 45.
  goalie->ability = 3.0;
  sim.homeGoalieGoalsThisPeriod = 3;
  sim.replaceHomeGoalie = 0;
  {
    ScopedRandScript script({0.9, 0.435});
    sim.ChargeGoalAgainst(kHomeSide, false, false);
  }
  EXPECT_EQ(sim.replaceHomeGoalie, 1);

  // The away side keeps its own counters and flag; without commentary there is no text.
  CPlayer* awayGoalie = g.away.goalies[0];
  awayGoalie->gameRatings[kGameMentalToughness] = 0;
  awayGoalie->ability = g.away.goalies[1]->ability;
  sim.awayGoalieGoalsThisPeriod = 3;
  sim.CommentaryEnabled = false;
  {
    ScopedRandScript script({0.9, 0.5});
    EXPECT_TRUE(sim.ChargeGoalAgainst(kAwaySide, false, false).isEmpty());
  }
  EXPECT_EQ(sim.replaceAwayGoalie, 1);
  EXPECT_EQ(sim.awayGoalieGoalsThisPeriod, 4);
  EXPECT_EQ(Line(awayGoalie).goalsAgainst, 1);
}

TEST_F(GoalieAfterGoal, EmptyNetGoalGoesToThePulledGoalieOnly) {
  PutExtraAttacker(g, kHomeSide);
  {
    ScopedRandScript script({0.0, 0.0});
    EXPECT_TRUE(sim.ChargeGoalAgainst(kHomeSide, false, false).isEmpty());
    EXPECT_EQ(script.Left(), 2);
  }
  EXPECT_EQ(Line(goalie).emptyNetGoalsAgainst, 1);
  EXPECT_EQ(Line(goalie).goalsAgainst, 0);
  EXPECT_EQ(Line(goalie).shotsAgainst, 0);
  EXPECT_EQ(sim.homeGoalieGoalsThisPeriod, 0);
  EXPECT_EQ(sim.unguardedGoalsAgainst[kHomeSide], 0);

  // Nobody pulled: no goalie is charged; the goal is kept for the club.
  sim.pulledGoalie[kHomeSide] = nullptr;
  sim.ChargeGoalAgainst(kHomeSide, false, false);
  EXPECT_EQ(Line(goalie).emptyNetGoalsAgainst, 1);
  EXPECT_EQ(Line(g.home.goalies[1]).emptyNetGoalsAgainst, 0);
  EXPECT_EQ(Line(g.away.goalies[0]).emptyNetGoalsAgainst, 0);
  EXPECT_EQ(sim.unguardedGoalsAgainst[kHomeSide], 1);
  EXPECT_EQ(sim.unguardedGoalsAgainst[kAwaySide], 0);
}
