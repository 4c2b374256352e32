/*
 * Checks the text the engine builds for a goal, a run of lines that each start with "#". Most
 * tests put the score or the scorer's goal counts in their state before the goal, ask
 * GetGoalCommentary for the text through the fixture's helpers and compare single lines by
 * position. The commentary counts the new goal itself, so a test that sets 1 expects the text to
 * speak of 2. The last test goes through GoalScored instead, where the score and the statistics
 * really change.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
const QString kMarker(2, QChar(0xA7));

// The engine game with the home line-1 centre as scorer and his wingers as assistants.
class GoalCommentary : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the game is built before g_CSim is
  // dereferenced.
  GoalCommentary() : g(world.BuildEngineGame()), sim(*g_CSim) {}

  // Looked up anew on each call, so the result follows whoever is on the ice at that moment.
  CPlayer* home(int slot) const { return sim.OnIcePlayers[kHomeSide][slot]; }
  CPlayer* away(int slot) const { return sim.OnIcePlayers[kAwaySide][slot]; }
  // The goalie passed is the one of the side that concedes. Null assistants stand for a goal
  // without that assist.
  QString Text(int side, const CPlayer* a1 = nullptr, const CPlayer* a2 = nullptr) const {
    const CPlayer* scorer = side == kHomeSide ? home(1) : away(1);
    const CPlayer* goalie = side == kHomeSide ? sim.awayGoalie : sim.homeGoalie;
    return sim.GetGoalCommentary(side, scorer, a1, a2, goalie, false, false);
  }
  // The text's lines, without the "#" that starts each.
  QStringList Lines(int side, const CPlayer* a1 = nullptr, const CPlayer* a2 = nullptr) const {
    // Skipping empty parts drops the piece before the leading "#", so index 0 is "&&" and the
    // first spoken line is at index 1.
    return Text(side, a1, a2).split(QLatin1Char('#'), Qt::SkipEmptyParts);
  }
  // Takes the score before the goal, home first whichever side is about to score.
  void SetScore(int home, int away) {
    g.game->homeGoals = static_cast<quint16>(home);
    g.game->awayGoals = static_cast<quint16>(away);
  }

  // Keep this order: g is built from world, and sim is bound only after that.
  FixtureWorld world;
  EngineGame g;
  CSim& sim;
};
}  // namespace

TEST_F(GoalCommentary, HomeGoalLinesInOrder) {
  const QString expected = QStringLiteral("#&&") + QStringLiteral("#It's his first goal this season...") +
                           QStringLiteral("#He was assisted by ") + home(0)->GetLastName() + QStringLiteral(" and ") +
                           home(2)->GetLastName() + QStringLiteral(".") +
                           QStringLiteral("#Engine Home takes the one goal lead. The new score is 1 - 0.") +
                           QStringLiteral("#") + kMarker + QStringLiteral("And we'll have a faceoff.");
  // The score is still 0 - 0 here; the text already says 1 - 0.
  EXPECT_EQ(Text(kHomeSide, home(0), home(2)), expected);

  // Away goals announce the faceoff without the marker; the scoring team's score comes first.
  SetScore(2, 2);
  const QStringList away = Lines(kAwaySide);
  EXPECT_EQ(away.last(), QStringLiteral("And we'll have a faceoff."));
  EXPECT_TRUE(away.contains(QStringLiteral("Engine Away takes the one goal lead. The new score is 3 - 2.")));
}

// The ordinal is one more than the goals in the game line: 1 before gives "second". With 9 before,
// the line has no ordinal.
TEST_F(GoalCommentary, GoalsOfTheNight) {
  const struct {
    int before;
    const char* line;  // null: no line
  } cases[] = {
      {0, nullptr},
      {1, "That was his second goal of the night!"},
      {2, "That was his third goal of the night. It is the hattrick!"},
      {3, "That was his fourth goal of the night!"},
      {7, "That was his eight goal of the night!"},
      {8, "That was his ninth goal of the night!"},
      {9, "That was his goal of the night!"},
  };
  for (const auto& c : cases) {
    home(1)->currentSkaterGameLine->goals = static_cast<quint16>(c.before);
    const QStringList lines = Lines(kHomeSide);
    if (c.line) {
      // Stops the test before at(1) could read past the end of a short list.
      ASSERT_GE(lines.size(), 2) << c.before;
      EXPECT_EQ(lines.at(1), QLatin1String(c.line)) << c.before;
    } else {
      // Without this line the later ones move up, so the whole list is searched rather than one
      // index.
      for (const QString& line : lines) EXPECT_FALSE(line.startsWith(QLatin1String("That was his"))) << c.before;
    }
  }
}

// A first goal has its own wording for each game type, later ones give the number: 11 before in
// the regular season reads "goal number 12". All-Star games get no season line at either count.
TEST_F(GoalCommentary, GoalsOfTheSeasonByGameType) {
  const struct {
    quint16 type;
    int before;
    const char* line;  // null: no season line
  } cases[] = {
      {CGame::kRegularSeason, 0, "It's his first goal this season..."},
      {CGame::kPlayoffs, 0, "It's his first goal in this playoffs..."},
      {CGame::kRelegation, 0, "It's his first goal in the relegation..."},
      {CGame::kPreSeason, 0, "It's his first goal in pre-season..."},
      {CGame::kRegularSeason, 11, "It's goal number 12 this season."},
      {CGame::kPlayoffs, 4, "It's goal number 5 in the playoffs."},
      {CGame::kRelegation, 1, "It's goal number 2 in relegation."},
      {CGame::kPreSeason, 2, "It's goal number 3 in the pre-season."},
      {CGame::kAllStarGame, 0, nullptr},
      {CGame::kAllStarGame, 6, nullptr},
  };
  for (const auto& c : cases) {
    g.game->type = c.type;
    home(1)->currentSkaterSeasonLine->goals = static_cast<quint16>(c.before);
    const QStringList lines = Lines(kHomeSide);
    if (c.line) {
      // The season line is at index 1 only because the scorer has no earlier goal in this game; a
      // line for the night would push it to index 2.
      EXPECT_EQ(lines.at(1), QLatin1String(c.line)) << c.type << " " << c.before;
    } else {
      for (const QString& line : lines) EXPECT_FALSE(line.startsWith(QLatin1String("It's"))) << c.type;
    }
  }
}

TEST_F(GoalCommentary, AssistLine) {
  const QString first = home(0)->GetLastName();
  const QString second = home(2)->GetLastName();
  const struct {
    const CPlayer* a1;
    const CPlayer* a2;
    QString line;
  } cases[] = {
      {nullptr, nullptr, QStringLiteral("The goal was unassisted.")},
      {home(0), nullptr, QStringLiteral("He was assisted by ") + first + QStringLiteral(".")},
      {home(0), home(2),
       QStringLiteral("He was assisted by ") + first + QStringLiteral(" and ") + second + QStringLiteral(".")},
      // A second assistant alone (a filled second assist) gets a line of his own.
      {nullptr, home(2), QStringLiteral("He was assisted by ") + second + QStringLiteral(".")},
  };
  for (const auto& c : cases) {
    const QStringList lines = Lines(kHomeSide, c.a1, c.a2);
    // Five lines: "&&", season, assist, score and faceoff. The exact count also shows that the
    // assists never add a second line.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(2), c.line);
    EXPECT_TRUE(lines.at(1).startsWith(QLatin1String("It's")));  // the season line stays apart
  }
}

// The wording depends on the goal difference after the goal. Away scoring at 5 - 2 makes it 3
// against 5, so "still trails by two goals" with the scorer's side first. Once the deficit is
// still three, as with home scoring at 0 - 4, the sentence names the leading team and puts its
// score first: 4 - 1.
TEST_F(GoalCommentary, ScoreLineFollowsTheNewScore) {
  const struct {
    int side, homeBefore, awayBefore;
    const char* line;
  } cases[] = {
      {kHomeSide, 0, 1, "The game is now tied at 1"},
      {kAwaySide, 3, 2, "The game is now tied at 3"},
      {kHomeSide, 1, 1, "Engine Home takes the one goal lead. The new score is 2 - 1."},
      {kHomeSide, 3, 2, "Engine Home with a two goal lead now. The new score is 4 - 2."},
      {kAwaySide, 0, 2, "Engine Away with a comfortable lead now. The new score is 3 - 0."},
      {kHomeSide, 1, 3, "Engine Home pulls within just one goal. The new score is 2 - 3."},
      {kHomeSide, 0, 3, "Engine Home still trails by two goals. The new score is 1 - 3."},
      {kAwaySide, 5, 2, "Engine Away still trails by two goals. The new score is 3 - 5."},
      {kHomeSide, 0, 4, "Engine Away still with a comfortable lead. The new score is 4 - 1."},
      {kAwaySide, 6, 1, "Engine Home still with a comfortable lead. The new score is 6 - 2."},
  };
  for (const auto& c : cases) {
    SetScore(c.homeBefore, c.awayBefore);
    const QStringList lines = Lines(c.side);
    ASSERT_GE(lines.size(), 2);
    // Counted from the end, because the faceoff line is always last while the number of lines
    // before the score can vary.
    EXPECT_EQ(lines.at(lines.size() - 2), QLatin1String(c.line)) << c.homeBefore << "-" << c.awayBefore;
  }
  // A team shown by its nickname is named so.
  g.home.team->nickname = QStringLiteral("Hornets");
  g.home.team->alwaysNickname = true;
  SetScore(0, 0);
  EXPECT_TRUE(Lines(kHomeSide).contains(QStringLiteral("Hornets takes the one goal lead. The new score is 1 - 0.")));
}

TEST_F(GoalCommentary, GoalPathBuildsLinesOnlyWithCommentaryOn) {
  // Fixes the random sequence, so any draws made while the goals are scored repeat from run to
  // run.
  RandSeedValue(2);
  sim.actingPlayer = home(1);
  sim.CommentaryEnabled = false;
  EXPECT_TRUE(sim.GoalScored(kHomeSide, 0, false, false).isEmpty());
  // With commentary off the text is empty, yet the goal still counts for the team and the scorer.
  EXPECT_EQ(g.game->homeGoals, 1);
  EXPECT_EQ(home(1)->currentSkaterGameLine->goals, 1);

  // The lines read the counts before this goal is credited: his second of the night.
  sim.CommentaryEnabled = true;
  // Set again so that the second goal's scorer does not depend on what the first call left here.
  sim.actingPlayer = home(1);
  sim.restartKind = 11;
  const QStringList lines = sim.GoalScored(kHomeSide, 0, false, false).split(QLatin1Char('#'), Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines.at(0), QStringLiteral("&&"));
  EXPECT_EQ(lines.at(1), QStringLiteral("That was his second goal of the night!"));
  // The silent first goal also raised the season count, hence number 2; the line for the night
  // moves this one to index 2.
  EXPECT_EQ(lines.at(2), QStringLiteral("It's goal number 2 this season."));
  EXPECT_TRUE(lines.contains(QStringLiteral("Engine Home with a two goal lead now. The new score is 2 - 0.")));
}
