/*
 * Covers what a tournament works out from its surroundings: the playoff defaults taken from a
 * league's size and structure, the standings columns taken from a rules record, and the game a
 * team plays on the world's current date. Each test sets up a fresh FixtureWorld and then asks the
 * tournament.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

TEST(TournamentDefaults, LeaguePlayoffsStartByTeamCountAndGroupByTheLeaguesStructure) {
  struct Case {
    LeagueShape shape;
    quint16 startRound;
    quint16 partMode;
    quint16 fixMode;
  };
  // Sixteen and seventeen teams lie on either side of a limit: the larger league starts one round
  // earlier. Twenty teams in conferences with divisions give mode 1 for both settings, while
  // divisions alone give 2 and 0.
  const Case cases[] = {
      {{{{16}}, false, false}, kRoundQuarterfinals, 0, 0},     {{{{17}}, false, false}, kRoundOfSixteen, 0, 0},
      {{{{8}}, false, false}, kRoundSemifinals, 0, 0},         {{{{5, 5}, {5, 5}}, true, true}, kRoundOfSixteen, 1, 1},
      {{{{3, 3, 3}}, false, true}, kRoundQuarterfinals, 2, 0},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    const ShapedLeague league = world.BuildShapedLeague(QStringLiteral("Default League"), c.shape);
    CTournament t;
    t.InitAsLeaguePlayoffs(*league.league);
    const int n = league.teams.size();
    EXPECT_EQ(t.startRound, c.startRound) << n;
    EXPECT_EQ(t.currentRound, c.startRound) << n;
    EXPECT_EQ(t.calcPartMode, c.partMode) << n;
    EXPECT_EQ(t.calcFixMode, c.fixMode) << n;
    // winsNeeded counts from the round of sixteen at index 0 towards the final. A quarterfinal
    // start gives a difference of 1, so index 0 stays 0 and the later rounds need 4 wins.
    for (int r = 0; r < CTournament::kRounds; ++r)
      EXPECT_EQ(t.winsNeeded[r], r >= kRoundOfSixteen - c.startRound ? 4 : 0) << n << " round " << r;
    EXPECT_EQ(t.leagueId, league.league->id);
    EXPECT_TRUE(t.isRunning);
  }
}

TEST(TournamentDefaults, TheStandingsHeaderShowsTheLossColumnsTheRulesCount) {
  FixtureWorld world;
  CLeagueRules* rules = world.AddRules();
  // Here -1 hides the column while 0 still shows it, so a loss worth no points keeps its own
  // column.
  rules->pointsLossOvertime = -1;
  rules->pointsLossShootout = 0;
  CTournament t;
  t.name = QStringLiteral("Cup");
  const QStringList header = t.GetStandingsHeader(rules->id);
  EXPECT_EQ(header.size(), 15);
  EXPECT_FALSE(header.contains(QStringLiteral("Loss OT")));
  EXPECT_TRUE(header.contains(QStringLiteral("Loss PS")));
  EXPECT_EQ(header.at(2), QStringLiteral("Cup"));
  EXPECT_EQ(t.GetStandingsHeader(999).size(), 14);  // no rules: neither column
}

TEST(TournamentDefaults, TodaysGameOfATeamSkipsAPlayedOne) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 4, 10));
  CTournament* t = world.AddTournament();
  CGame* played = world.AddTournamentGame(t, QDate(2015, 4, 10), 1, 2);
  played->played = true;
  world.AddTournamentGame(t, QDate(2015, 4, 11), 1, 3);
  CGame* later = world.AddTournamentGame(t, QDate(2015, 4, 10), 3, 1);
  // Team 1 has three games: one today but played, one tomorrow, and one today as the away team,
  // which is the one found. Team 2's only game is played, so it gets null.
  EXPECT_EQ(t->GetTodaysGameOfTeam(1), later);
  EXPECT_EQ(t->GetTodaysGameOfTeam(2), nullptr);
  EXPECT_EQ(t->GetStartRoundSize(false), 16);
  t->startRound = kRoundSemifinals;
  EXPECT_EQ(t->GetStartRoundSize(true), 2);
  t->DeleteGames();
  EXPECT_EQ(t->GetGameCount(), 0);
}
