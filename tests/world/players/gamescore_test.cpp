/*
 * Checks the score a player builds up during a game and two summaries made from stored game lines.
 * AddGameScore takes a numbered code and changes the score by an amount that depends on the
 * player's type and, for some codes, his position, with bounds of 1 and 100. Scores kept in skater
 * or goalie lines are then read by GetRecentScoresText, which shows the last five, and by
 * GetAverageGameScore, which selects by kind of game and league. The scoring tests need just a
 * bare player; the summaries need a built world with teams and games.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
// The score change of one code for a player of the type, starting from `start`.
double Change(quint16 type, quint16 code, double start = 50.0, qint32 position = kPositionLeftWing) {
  // A new player for each call, so nothing carries over between cases. The result is the change
  // after the bounds have been applied, so near an end it can be smaller than the code's amount;
  // the default start of 50 keeps clear of both.
  CPlayer p;
  p.majorRole = type;
  p.position = position;
  p.gameScore = start;
  p.AddGameScore(code);
  return p.gameScore - start;
}
}  // namespace

TEST(GameScore, ActionCodesAndTypeModifiers) {
  struct Case {
    quint16 type, code;
    // The whole change, the type's modifier included. Type 0 shows the plain amount: code 0 gives
    // it 5.0, while type 1 gets 0.1 more.
    double change;
  };
  // An amount of 0 is not the same as no amount: code 59 gives type 0 nothing, yet types 10, 11
  // and 12 lose 0.1 through their modifier. The comparison allows a tiny difference because most
  // tenths have no exact binary form.
  for (const Case& c : {
           Case{0, 47, -9.0},
           Case{0, 0, 5.0},
           Case{0, 76, -2.0},
           Case{5, 68, 10.0},
           Case{12, 68, 10.0},
           Case{3, 2, 1.1},
           Case{10, 16, 1.0},
           Case{12, 16, 1.1},
           Case{11, 16, 0.9},
           Case{12, 59, -0.1},
           Case{11, 59, -0.1},
           Case{10, 59, -0.1},
           Case{0, 59, 0.0},
           Case{1, 59, 0.0},
           Case{8, 0, 5.0},
           Case{1, 0, 5.1},
           Case{1, 23, -0.7},
           Case{5, 23, -0.8},
           Case{3, 28, -0.5},
           Case{10, 17, 1.1},
           Case{12, 17, 1.2},
           Case{11, 17, 1.3},
           Case{6, 37, 1.8},
           Case{11, 38, 4.1},
           Case{12, 13, 1.1},
           Case{10, 62, -4.1},
           Case{0, 65, 0.0},
           Case{12, 65, -0.1},
           Case{2, 12, 1.1},
           Case{2, 13, 1.0},
           // Overrides: the total change, modifier included.
           Case{2, 0, 4.9},
           Case{2, 1, 4.3},
           Case{2, 4, 0.5},
           Case{2, 23, -0.9},
           Case{3, 0, 5.3},
           Case{3, 1, 3.9},
           Case{3, 9, 0.4},
           Case{4, 4, 0.2},
           Case{4, 8, 0.7},
           Case{4, 27, -5.2},
           Case{4, 37, 2.0},
           Case{7, 27, -5.1},
           Case{7, 37, 2.0},
           Case{7, 38, 4.2},
           Case{7, 40, 1.0},
           Case{8, 27, -5.1},
           Case{8, 37, 2.0},
           Case{8, 38, 4.6},
           Case{8, 40, 0.6},
           Case{10, 35, -0.6},
           Case{11, 21, 3.2},
           Case{11, 27, -5.1},
           Case{11, 35, -0.6},
           Case{11, 37, 2.0},
           Case{12, 20, 2.2},
           Case{12, 36, -0.6},
       })
    EXPECT_NEAR(Change(c.type, c.code), c.change, 1e-9) << "type " << c.type << " code " << c.code;

  // Codes without an amount change nothing for any type, not even by the modifier.
  for (quint16 type = 0; type < kMajorRoleCount; ++type)
    for (quint16 code : {15, 39, 61, 77, 200}) EXPECT_EQ(Change(type, code), 0.0) << type << " " << code;
}

TEST(GameScore, BoundsAndEndOfGameDeductions) {
  CPlayer p;
  p.majorRole = 1;  // Offensive Forward
  // 99.5 + 5.1 would be 104.6. The surplus over 100 is not remembered, so the 5 points of code 69
  // come off 100 and leave 95.
  p.gameScore = 99.5;
  p.AddGameScore(0);
  EXPECT_DOUBLE_EQ(p.gameScore, 100.0);
  p.AddGameScore(69);
  EXPECT_DOUBLE_EQ(p.gameScore, 95.0);

  EXPECT_DOUBLE_EQ(Change(11, 27, 3.0), -2.0);  // a Grinder at 3: 3 - 5.1 stops at 1
  // Type 0 pays nothing for code 69, so a low start makes no difference.
  EXPECT_DOUBLE_EQ(Change(0, 69, 3.0), 0.0);

  struct Case {
    quint16 type, code;
    qint32 position;
    double change;
  };
  // These codes cost points under a condition. For code 70 both players are left wings, so the
  // type decides: type 3 pays 3 and type 2 nothing. For code 74 both are type 0, so the position
  // decides: the defenceman pays 5 and the wing nothing.
  for (const Case& c : {
           Case{5, 69, kPositionLeftDefence, -5},
           Case{6, 69, kPositionLeftWing, 0},
           Case{3, 70, kPositionLeftWing, -3},
           Case{2, 70, kPositionLeftWing, 0},
           Case{2, 71, kPositionCentre, -3},
           Case{5, 71, kPositionLeftDefence, -3},
           Case{7, 72, kPositionLeftWing, -5},
           Case{11, 72, kPositionLeftWing, -5},
           Case{8, 72, kPositionLeftWing, 0},
           Case{10, 73, kPositionLeftWing, -3},
           Case{9, 73, kPositionLeftWing, 0},
           Case{0, 74, kPositionRightDefence, -5},
           Case{0, 74, kPositionLeftWing, 0},
       })
    EXPECT_DOUBLE_EQ(Change(c.type, c.code, 50.0, c.position), c.change) << c.type << " " << c.code;

  // Code 75: a player who is no defenceman and whose best position is centre.
  CPlayer centre;
  centre.position = kPositionLeftWing;
  centre.positionRatings = QVector<quint16>(kPositionRatingValues, 0);
  // The index is twice the position. With the rest at 0, the 17 makes centre his best position
  // although he plays left wing.
  centre.positionRatings[2 * kPositionCentre] = 17;
  centre.gameScore = 50.0;
  centre.AddGameScore(75);
  EXPECT_DOUBLE_EQ(centre.gameScore, 47.0);
  // The same player on defence: code 75 no longer applies, so the score stays at 47 and does not
  // fall to 44.
  centre.position = kPositionLeftDefence;
  centre.AddGameScore(75);
  EXPECT_DOUBLE_EQ(centre.gameScore, 47.0);
}

TEST(GameScore, RecentScoresText) {
  FixtureWorld world;
  const TwoLeagueWorld w = world.BuildTwoLeagueWorld();
  CPlayer* skater = world.AddPlayer(w.northA->id);
  skater->position = kPositionCentre;
  // The text has five places even with no games; unused ones are dashes on the left, and the
  // newest score stands on the right.
  EXPECT_EQ(skater->GetRecentScoresText(), QStringLiteral("-/-/-/-/-"));

  // The lines share one game, so their order in the player's list decides the places. Scores are
  // rounded: 64.6 appears as 65.
  for (double score : {70.0, 64.6, 80.0}) world.AddSkaterGameLine(skater, *w.opener, w.northA->id)->gameScore = score;
  EXPECT_EQ(skater->GetRecentScoresText(), QStringLiteral("-/-/70/65/80"));
  world.AddSkaterGameLine(skater, *w.opener, w.northA->id)->gameScore = 48.0;
  EXPECT_EQ(skater->GetRecentScoresText(), QStringLiteral("-/70/65/80/48"));
  // These make six scores, one more than fits, so the oldest, 70, drops out.
  for (double score : {73.0, 66.0}) world.AddSkaterGameLine(skater, *w.opener, w.northA->id)->gameScore = score;
  EXPECT_EQ(skater->GetRecentScoresText(), QStringLiteral("65/80/48/73/66"));

  // A goalie's text comes from his goalie lines.
  CPlayer* goalie = world.AddPlayer(w.northA->id);
  goalie->position = kPositionGoalie;
  // A decoy: this 90 would show up in the text if skater lines were read for a goalie.
  world.AddSkaterGameLine(goalie, *w.opener, w.northA->id)->gameScore = 90.0;
  world.AddGoalieGameLine(goalie, *w.opener, w.northA->id)->gameScore = 55.0;
  EXPECT_EQ(goalie->GetRecentScoresText(), QStringLiteral("-/-/-/-/55"));
}

TEST(GameScore, AverageGameScoreByKind) {
  FixtureWorld world;
  const TwoLeagueWorld w = world.BuildTwoLeagueWorld();
  w.playoffFinal->type = CGame::kPlayoffs;
  w.playoffFinal->id = 0;  // game 0 of the tournament
  const int north = w.north->id, south = w.south->id;

  CPlayer* p = world.AddPlayer(w.northA->id);
  p->position = kPositionRightWing;
  world.AddSkaterGameLine(p, *w.opener, w.northA->id)->gameScore = 60.0;
  // Kind 0 counts this preseason line together with the opener: (60 + 40) / 2 = 50. Kind 1 takes
  // it alone and gives 40.
  world.AddSkaterGameLine(p, *w.preseason, w.northA->id)->gameScore = 40.0;
  world.AddSkaterGameLine(p, *w.playoffFinal, w.northA->id)->gameScore = 80.0;
  world.AddSkaterGameLine(p, *w.southOpener, w.northA->id)->gameScore = 10.0;
  CSkaterGameLine* lost = world.AddSkaterGameLine(p, *w.rematch, w.northA->id);
  // A line whose game cannot be found is left out. If it counted for kind 0 in the north, the
  // average would be 199 / 3, about 66.3, instead of 50.
  lost->gameId = 99;  // its game no longer exists
  lost->gameScore = 99.0;

  struct Case {
    quint16 kind;
    qint32 league, filter;
    double average;
  };
  // A league of -1 means the league of the player's own team, here the north. Where no line fits,
  // the average is 0.0, with no division by a count of zero.
  for (const Case& c : {
           Case{0, north, -1, 50.0}, Case{0, -1, 0, 50.0}, Case{1, north, -1, 40.0}, Case{3, north, -1, 80.0},
           Case{0, south, -1, 10.0}, Case{2, north, -1, 0.0}, Case{0, north, 1, 0.0},
           Case{3, south, -1, 0.0},  // the south has no playoffs: the north's playoff line is not its own
       })
    EXPECT_DOUBLE_EQ(p->GetAverageGameScore(c.kind, c.league, c.filter), c.average)
        << c.kind << " " << c.league << " " << c.filter;

  // The totals of the last call stay for the tables.
  EXPECT_DOUBLE_EQ(p->GetAverageGameScore(0, north, -1), 50.0);
  // The call is repeated just above because the last case of the loop had replaced these totals
  // with its own. They hold the two lines of 60 and 40.
  EXPECT_EQ(p->skaterTotals.gamesPlayed, 2);
  EXPECT_DOUBLE_EQ(p->skaterTotals.gameScoreSum, 100.0);

  CPlayer* goalie = world.AddPlayer(w.northA->id);
  goalie->position = kPositionGoalie;
  world.AddGoalieGameLine(goalie, *w.opener, w.northA->id)->gameScore = 70.0;
  EXPECT_DOUBLE_EQ(goalie->GetAverageGameScore(0, north, -1), 70.0);
  EXPECT_DOUBLE_EQ(goalie->GetAverageGameScore(0, north, 0), 0.0);

  // With no team there is no league for -1 to stand for, so the first answer is 0.0. Naming the
  // north finds his line, even though the line carries no team either.
  CPlayer* freeAgent = world.AddPlayer(-1);
  world.AddSkaterGameLine(freeAgent, *w.opener, -1)->gameScore = 70.0;
  EXPECT_DOUBLE_EQ(freeAgent->GetAverageGameScore(0, -1, -1), 0.0);  // no league to ask about
  EXPECT_DOUBLE_EQ(freeAgent->GetAverageGameScore(0, north, -1), 70.0);
}

TEST(GameScore, TypesBeyondTheTableAndScoresOutOfBounds) {
  // A type past the known roles takes the general amounts without a modifier.
  EXPECT_NEAR(Change(kMajorRoleCount, 0), 5.0, 1e-9);
  // kMajorRoleCount is one past the last known type, the nearest value for which a table indexed
  // by type has no row.
  EXPECT_NEAR(Change(kMajorRoleCount, 76), -2.0, 1e-9);
  EXPECT_EQ(Change(kMajorRoleCount, 15), 0.0);
  EXPECT_EQ(Change(kMajorRoleCount, 69), 0.0);
  // A code without an amount leaves even a score above the top alone; a code whose amount is 0
  // brings it back to the top, and any code lifts a score below the bottom to it.
  EXPECT_EQ(Change(0, 15, 120.0), 0.0);
  EXPECT_EQ(Change(kMajorRoleCount, 15, 120.0), 0.0);
  // Code 59 has an amount of 0, so the upper bound is applied: 120 goes to 100, a change of -20.
  // Code 15 above has none and leaves the 120 standing.
  EXPECT_EQ(Change(0, 59, 120.0), -20.0);
  // The lower bound works even without an amount: 0.5 is lifted to 1, a change of 0.5.
  EXPECT_EQ(Change(0, 15, 0.5), 0.5);
  EXPECT_EQ(Change(kMajorRoleCount, 200, 0.5), 0.5);
}
