#include "world/records/statlines.h"

#include <gtest/gtest.h>

#include "support/stream_bytes.h"

namespace {
CSkaterGameLine SkaterGame() {
  CSkaterGameLine g;
  g.season = 2014;
  g.team = 3;
  g.league = 1;
  g.gameId = 77;
  g.competition = 1;
  g.tournament = -1;
  g.gamesPlayed = 1;
  g.goals = 2;
  g.assists = 1;
  g.powerPlayAssists = 1;
  g.shortHandedGoals = 1;
  g.faceoffs = 12;
  g.faceoffsWon = 7;
  g.shots = 5;
  g.missedShots = 3;
  g.shifts = 21;
  g.gameMisconducts = 1;
  g.onIceShotsFor = 14;
  g.onIceShotsAgainst = 10;
  g.onIceMissedFor = 6;
  g.onIceMissedAgainst = 4;
  g.onIceBlockedFor = 2;
  g.onIceBlockedAgainst = 5;
  g.onIceGoalsFor = 2;
  g.onIceGoalsAgainst = 1;
  g.offIceShotsFor = 9;
  g.offIceShotsAgainst = 12;
  g.offIceGoalsAgainst = 2;
  g.plusMinus = -1;
  g.evenStrengthTime = 900;
  g.powerPlayTime = 120;
  g.shortHandedTime = 60;
  g.offIceTime = 2400;
  g.gameScore = 61.5;
  return g;
}

CSkaterStatLine SkaterSeason() {
  CSkaterStatLine s;
  s.season = 2013;
  s.team = 4;
  s.league = 9999;
  s.competition = 5;
  s.order = 2;
  s.tournament = 6;
  s.gamesPlayed = 20;
  s.goals = 8;
  s.shortHandedGoals = 1;
  s.powerPlayAssists = 3;
  s.shotsBlocked = 17;
  s.fightsWon = 1;
  s.shots = 61;
  s.plusMinus = -3;
  s.misconducts = 2;
  s.storedValues[1] = 0.25;
  s.evenStrengthTime = 15000;
  s.gameScoreSum = 1012.5;
  return s;
}

CGoalieGameLine GoalieGame() {
  CGoalieGameLine g;
  g.season = 2014;
  g.gameId = 12;
  g.competition = 4;
  g.gamesPlayed = 1;
  g.gamesStarted = 1;
  g.wins = 1;
  g.goalsAgainst = 2;
  g.powerPlayGoalsAgainst = 1;
  g.shotsAgainst = 31;
  g.shootoutShotsAgainst = 3;
  g.secondsPlayed = 3725;
  g.extraCounts[1] = 4;
  g.gameScore = 58.0;
  return g;
}

CGoalieStatLine GoalieSeason() {
  CGoalieStatLine s;
  s.season = 2012;
  s.team = 2;
  s.competition = 1;
  s.order = 1;
  s.gamesPlayed = 40;
  s.gamesStarted = 38;
  s.wins = 22;
  s.shutouts = 3;
  s.goalsAgainst = 95;
  s.shotsAgainst = 1150;
  s.secondsPlayed = 140000;
  s.gameScoreSum = 2001.0;
  return s;
}

// The bytes without `count` bytes at `offset`: the layout of a file version that lacks an item.
QByteArray Without(const QByteArray& bytes, int offset, int count) {
  QByteArray old = bytes;
  old.remove(offset, count);
  return old;
}
}  // namespace

TEST(StatLines, StreamRoundTripsAreByteIdentical) {
  const QByteArray skaterGame = WriteBytes(SkaterGame());
  EXPECT_EQ(skaterGame.size(), 126);
  CSkaterGameLine sg;
  ASSERT_TRUE(ReadBytes(sg, skaterGame, 41));
  EXPECT_EQ(WriteBytes(sg), skaterGame);

  const QByteArray skaterSeason = WriteBytes(SkaterSeason());
  CSkaterStatLine ss;
  ASSERT_TRUE(ReadBytes(ss, skaterSeason, 41));
  EXPECT_EQ(WriteBytes(ss), skaterSeason);
  EXPECT_EQ(ss.plusMinus, -3);

  const QByteArray goalieGame = WriteBytes(GoalieGame());
  EXPECT_EQ(goalieGame.size(), 54);  // the two situational counters are not stored
  CGoalieGameLine gg;
  ASSERT_TRUE(ReadBytes(gg, goalieGame, 41));
  EXPECT_EQ(WriteBytes(gg), goalieGame);
  EXPECT_EQ(gg.powerPlayGoalsAgainst, 0);  // not stored

  const QByteArray goalieSeason = WriteBytes(GoalieSeason());
  CGoalieStatLine gs;
  ASSERT_TRUE(ReadBytes(gs, goalieSeason, 41));
  EXPECT_EQ(WriteBytes(gs), goalieSeason);
}

TEST(StatLines, OldVersionsLeaveGatedItemsZero) {
  // Skater season line: `shots` follows the key (14), 18 counters, 3 times, 2 fight counts,
  // plus-minus, 4 penalty counts and 3 doubles: byte 100.
  const QByteArray season = WriteBytes(SkaterSeason());
  CSkaterStatLine v9, v10;
  ASSERT_TRUE(ReadBytes(v9, Without(season, 100, 2), 9));
  EXPECT_EQ(v9.shots, 0);
  EXPECT_EQ(v9.gameScoreSum, 1012.5);
  ASSERT_TRUE(ReadBytes(v10, season, 10));
  EXPECT_EQ(v10.shots, 61);

  // Goalie season line: `gamesStarted` follows the key and games played: byte 16.
  CGoalieStatLine v34;
  ASSERT_TRUE(ReadBytes(v34, Without(WriteBytes(GoalieSeason()), 16, 2), 34));
  EXPECT_EQ(v34.gamesStarted, 0);
  EXPECT_EQ(v34.secondsPlayed, 140000);

  // Skater game line: `offIceTime` precedes the final game score.
  CSkaterGameLine v4;
  ASSERT_TRUE(ReadBytes(v4, Without(WriteBytes(SkaterGame()), 114, 4), 4));
  EXPECT_EQ(v4.offIceTime, 0);
  EXPECT_EQ(v4.gameScore, 61.5);
}

TEST(StatLines, LineAddsSumAndKeepOrCopyTheKey) {
  // Game line into game line: every field but the key; signed plus-minus; counters wrap.
  CSkaterGameLine game = SkaterGame();
  CSkaterGameLine delta;
  delta.season = 1999;
  delta.plusMinus = 3;
  delta.goals = 65535;
  delta.missedShots = 1;
  delta.offIceTime = 30;
  game.Add(delta);
  EXPECT_EQ(game.season, 2014);
  EXPECT_EQ(game.plusMinus, 2);
  EXPECT_EQ(game.goals, 1);
  EXPECT_EQ(game.missedShots, 4);
  EXPECT_EQ(game.offIceTime, 2430);

  // Game line into season line: the condensed counters only, the key stays.
  CSkaterStatLine season = SkaterSeason();
  season.AddGameLine(SkaterGame());
  EXPECT_EQ(season.season, 2013);
  EXPECT_EQ(season.goals, 10);
  EXPECT_EQ(season.shots, 66);
  EXPECT_EQ(season.plusMinus, -4);
  EXPECT_EQ(season.gameMisconducts, 1);
  EXPECT_EQ(season.evenStrengthTime, 15900);
  EXPECT_EQ(season.gameScoreSum, 1074.0);
  EXPECT_EQ(season.storedValues[1], 0.25);

  // Season line into season line: the key of the added line.
  CSkaterStatLine other;
  other.season = 2015;
  other.order = 7;
  other.plusMinus = 1;
  season.Add(other);
  EXPECT_EQ(season.season, 2015);
  EXPECT_EQ(season.order, 7);
  EXPECT_EQ(season.plusMinus, -3);

  CGoalieGameLine goalie = GoalieGame();
  goalie.Add(GoalieGame());
  EXPECT_EQ(goalie.powerPlayGoalsAgainst, 2);
  EXPECT_EQ(goalie.extraCounts[1], 4);  // not carried
  EXPECT_EQ(goalie.secondsPlayed, 7450);

  CGoalieStatLine goalieSeason = GoalieSeason();
  goalieSeason.AddGameLine(GoalieGame());
  EXPECT_EQ(goalieSeason.season, 2012);
  EXPECT_EQ(goalieSeason.gamesStarted, 39);
  EXPECT_EQ(goalieSeason.goalsAgainst, 97);
  EXPECT_EQ(goalieSeason.gameScoreSum, 2059.0);
}

TEST(StatLines, SkaterTotalsFromGameLines) {
  CSkaterStatTotals t;
  t.AddGameLine(SkaterGame());
  EXPECT_EQ(t.gameId, 77);
  EXPECT_EQ(t.points, 3);
  // On ice: shots 14 for, 10 against; goals 2 for, 1 against.
  EXPECT_DOUBLE_EQ(t.pdo, (1.0 - 1.0 / 10 + 2.0 / 14) * 1000);
  EXPECT_DOUBLE_EQ(t.corsiFor, 22);
  EXPECT_DOUBLE_EQ(t.corsiAgainst, 19);
  EXPECT_DOUBLE_EQ(t.corsiOn, 3.0 / 15 * 60);  // 900 s of even strength
  EXPECT_DOUBLE_EQ(t.corsiOff, (9.0 - 12) / 40 * 60);
  EXPECT_DOUBLE_EQ(t.corsiRelative, t.corsiOn - t.corsiOff);
  EXPECT_DOUBLE_EQ(t.fenwickOn, (20.0 - 14) / 15 * 60);
  EXPECT_DOUBLE_EQ(t.goalsFor60, 2.0 / 15 * 60);
  EXPECT_DOUBLE_EQ(t.shotsAgainst60, 10.0 / 15 * 60);
  EXPECT_DOUBLE_EQ(t.faceoffPercentage, 7.0 / 12 * 100);
  EXPECT_DOUBLE_EQ(t.shootingPercentage, 40.0);
  EXPECT_DOUBLE_EQ(t.averageTimeOnIce, 1080);
  EXPECT_DOUBLE_EQ(t.gameScoreSum, 61.5);

  // A game line without even-strength time or on-ice shots keeps the rates as they were.
  const double pdo = t.pdo, corsiOn = t.corsiOn, goalsFor60 = t.goalsFor60;
  CSkaterStatTotals fresh;
  CSkaterGameLine empty;
  empty.onIceGoalsFor = 5;
  fresh.AddGameLine(empty);
  EXPECT_EQ(fresh.pdo, 0.0);
  EXPECT_EQ(fresh.corsiOn, 0.0);
  EXPECT_EQ(fresh.goalsFor60, 0.0);
  t.Clear();
  EXPECT_EQ(t.pdo, 0.0);
  t.AddGameLine(SkaterGame());
  t.evenStrengthTime = -t.evenStrengthTime;  // no even-strength time left after the next add
  t.onIceShotsAgainst = 0;
  empty.evenStrengthTime = 0;
  t.AddGameLine(empty);
  EXPECT_EQ(t.pdo, pdo);
  EXPECT_EQ(t.corsiOn, corsiOn);
  EXPECT_EQ(t.goalsFor60, goalsFor60);
}

TEST(StatLines, SkaterTotalsFromSeasonLines) {
  CSkaterStatTotals t;
  t.gameId = 5;
  t.Add(SkaterSeason());
  t.Add(SkaterSeason());
  EXPECT_EQ(t.gamesPlayed, 40);
  EXPECT_EQ(t.plusMinus, -6);
  EXPECT_EQ(t.order, 2);
  EXPECT_EQ(t.gameId, 5);
  EXPECT_EQ(t.pdo, 0.0);  // season lines carry no on-ice counters
  EXPECT_EQ(t.corsiOn, 0.0);
  EXPECT_EQ(t.corsiOff, 0.0);
  EXPECT_EQ(t.goalsFor60, 0.0);
  EXPECT_DOUBLE_EQ(t.averageTimeOnIce, 750);
  EXPECT_DOUBLE_EQ(t.shootingPercentage, 16.0 / 122 * 100);

  // Totals into totals: the other's key except its game id.
  CSkaterStatTotals career;
  career.gameId = 9;
  CSkaterStatTotals games;
  games.AddGameLine(SkaterGame());
  career.AddSeasonLine(t).AddSeasonLine(games);
  EXPECT_EQ(career.gameId, 9);
  EXPECT_EQ(career.season, 2014);
  EXPECT_EQ(career.competition, 1);
  EXPECT_EQ(career.tournament, -1);
  EXPECT_EQ(career.gamesPlayed, 41);
  EXPECT_EQ(career.missedShots, 3);
  EXPECT_EQ(career.offIceTime, 2400);
  EXPECT_DOUBLE_EQ(career.gameScoreSum, 2025.0 + 61.5);
}

TEST(StatLines, GoalieTotals) {
  CGoalieStatTotals t;
  CGoalieGameLine game;
  game.goalsAgainst = 3;
  game.shotsAgainst = 35;
  game.secondsPlayed = 3600;
  t.AddGameLine(game);
  EXPECT_DOUBLE_EQ(t.goalsAgainstAverage, 3.0);
  EXPECT_EQ(t.saves, 32);
  EXPECT_DOUBLE_EQ(t.savePercentage, 32.0 / 35);

  // More goals than shots (an empty-net goal counted apart): saves keep their value.
  CGoalieGameLine odd;
  odd.goalsAgainst = 40;
  t.AddGameLine(odd);
  EXPECT_EQ(t.saves, 32);
  EXPECT_DOUBLE_EQ(t.savePercentage, 32.0 / 35);

  CGoalieStatTotals season;
  season.Add(GoalieSeason());
  EXPECT_EQ(season.gamesStarted, 38);
  EXPECT_EQ(season.saves, 1055);
  EXPECT_NEAR(season.savePercentage, 0.917, 0.001);
  EXPECT_DOUBLE_EQ(season.goalsAgainstAverage, 95.0 / (140000 / 60.0) * 60);

  // Goals and assists arrive only through totals.
  CGoalieStatTotals withPoints;
  withPoints.goals = 1;
  withPoints.assists = 2;
  withPoints.gameId = 3;
  CGoalieStatTotals career;
  career.AddSeasonLine(season).AddSeasonLine(withPoints);
  EXPECT_EQ(career.points, 3);
  EXPECT_EQ(career.gamesPlayed, 40);
  EXPECT_EQ(career.gameId, 0);
  career.Clear();
  EXPECT_EQ(career.goalsAgainstAverage, 0.0);
  EXPECT_EQ(career.gamesPlayed, 0);
}
