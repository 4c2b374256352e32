/*
 * Checks the games a tournament creates for a round: their dates, home sides, arena and pairings.
 * The tests build a small league with its playoffs, fill in the bracket or the participants by
 * hand and set the world date, from which the game dates are counted. Then they call the creating
 * method directly and compare the game list, in which order matters.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "fixtures/fixture_world.h"
#include "fixtures/tournament_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/teams/team.h"

namespace {
struct Opened {
  QDate date;
  int home;
  int away;
};
// Copies date and teams in the order of the game list, so the tests can compare by index.
QList<Opened> GamesOf(const CTournament& t) {
  QList<Opened> out;
  for (const CGame* g : t.games) out.append({g->date, g->homeTeam, g->awayTeam});
  return out;
}
}  // namespace

TEST(TournamentRounds, ABestOfSevenOpensAfterItsRestAndAddsGameFiveAtTheUpperSeeds) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Final League"), {{{2}}, false, false});
  CTournament& t = *w.playoffs;
  const int a = w.shaped.teams.at(0)->id;
  const int b = w.shaped.teams.at(1)->id;
  t.currentRound = kRoundFinal;
  // Index 3 is the final in the per-round arrays. Four wins make a best of seven, but only the
  // four games that are sure to be played are created at first.
  t.winsNeeded[3] = 4;
  // The third argument picks the field of a slot, 0 for the team and 1 for its wins. Slot 0 is the
  // upper seed, here a.
  t.SetBracketSlot(kRoundFinal, 0, 0, a);
  t.SetBracketSlot(kRoundFinal, 1, 0, b);
  t.fixArena[3] = 42;
  const QDate d(2015, 4, 1);
  world.SetWorldDate(d);
  t.CreateRoundGames();
  const QList<Opened> games = GamesOf(t);
  ASSERT_EQ(games.size(), 4);
  // 1 April plus 3 gives 4 April, then 7, 10 and 13 April.
  const QDate first = d.addDays(3);  // the rest before the round
  const int homes[] = {a, a, b, b};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(games.at(i).date, first.addDays(3 * i)) << i;
    EXPECT_EQ(games.at(i).home, homes[i]) << i;
  }
  for (const CGame* g : t.games) EXPECT_EQ(g->arena, 42);

  // 2 - 2 after four games: game 5 three days after the check, at the upper seed's.
  for (CGame* g : t.games) g->played = true;
  // The wins are written by hand, as no game is simulated. Two each is short of four, so the check
  // returns false and adds one more game, on 17 April.
  t.SetBracketSlot(kRoundFinal, 0, 1, 2);
  t.SetBracketSlot(kRoundFinal, 1, 1, 2);
  const QDate check(2015, 4, 14);
  world.SetWorldDate(check);
  EXPECT_FALSE(t.CheckRoundProgress());
  ASSERT_EQ(t.GetGameCount(), 5);
  EXPECT_EQ(t.games.last()->date, check.addDays(3));
  EXPECT_EQ(t.games.last()->homeTeam, a);
}

TEST(TournamentRounds, WeekdayCodesCountToTheNamedDay) {
  const QDate wednesday(2015, 4, 1);
  const QDate friday(2015, 4, 3);
  const QDate sunday(2015, 4, 5);
  // A negative code is the negated QDate day number, so -5 is Friday and -1 Monday. On the day
  // itself it gives 7, whereas code 0 gives 0 on a Sunday.
  EXPECT_EQ(DaysUntilWeekday(wednesday, -5), 2);  // the coming Friday
  EXPECT_EQ(DaysUntilWeekday(friday, -5), 7);     // a full week on that weekday
  EXPECT_EQ(DaysUntilWeekday(wednesday, -1), 5);
  EXPECT_EQ(DaysUntilWeekday(wednesday, 0), 4);  // the coming Sunday
  EXPECT_EQ(DaysUntilWeekday(sunday, 0), 0);
}

TEST(TournamentRounds, ARoundRobinMeetsEveryPairOnceAndAnOddGroupGetsABye) {
  for (int n : {4, 5}) {
    FixtureWorld world;
    PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Group League"), {{{n}}, false, false});
    CTournament& t = *w.playoffs;
    t.kind = kTournamentRelegation;
    t.isRoundRobin = true;
    t.doubleRoundRobin = true;
    t.participants = w.shaped.teams;
    world.SetWorldDate(QDate(2015, 4, 1));
    t.CreateRoundGames();
    // Four teams make 6 pairs and 12 games, five teams 10 pairs and 20 games.
    const int pairs = n * (n - 1) / 2;
    ASSERT_EQ(t.GetGameCount(), 2 * pairs) << n;
    QSet<QPair<int, int>> seen;  // (home, away): the second leg reverses home ice
    // Teams already playing on each date; a second game on the same date fails the test.
    QMap<QDate, QSet<int>> busy;
    for (const CGame* g : t.games) {
      EXPECT_FALSE(seen.contains({g->homeTeam, g->awayTeam})) << n;
      // The reversed pairing may appear only from index pairs on, so the first leg has to be
      // complete before the second starts.
      EXPECT_FALSE(seen.contains({g->awayTeam, g->homeTeam}) && t.games.indexOf(const_cast<CGame*>(g)) < pairs) << n;
      seen.insert({g->homeTeam, g->awayTeam});
      EXPECT_FALSE(busy[g->date].contains(g->homeTeam) || busy[g->date].contains(g->awayTeam)) << n;
      busy[g->date] << g->homeTeam << g->awayTeam;
    }
    // Whatever stands in for the bye in an odd group must not remain in the participants.
    EXPECT_EQ(t.participants, w.shaped.teams) << n;
  }
  // The passes of four: (A-D, B-C), (A-C, D-B), (A-B, C-D), two days apart.
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Four League"), {{{4}}, false, false});
  w.playoffs->participants = w.shaped.teams;
  world.SetWorldDate(QDate(2015, 4, 1));
  w.playoffs->CreateRoundRobinGames();
  const QList<Opened> games = GamesOf(*w.playoffs);
  // The numbers are compared with team ids, which in this new world run from 0 in seed order.
  const int expected[6][2] = {{0, 3}, {1, 2}, {0, 2}, {3, 1}, {0, 1}, {2, 3}};
  ASSERT_EQ(games.size(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(games.at(i).home, expected[i][0]) << i;
    EXPECT_EQ(games.at(i).away, expected[i][1]) << i;
    // Two games share a date: indexes 0 and 1 are on 2 April, 2 and 3 on 4 April, 4 and 5 on 6
    // April.
    EXPECT_EQ(games.at(i).date, QDate(2015, 4, 2).addDays(2 * (i / 2))) << i;
  }
}

TEST(TournamentRounds, ConferenceMatchupsPairWithinEachBlock) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Two Conferences"), {{{8}, {8}}, true, false});
  CTournament& t = *w.playoffs;
  // Mode 1 pairs inside each half of the bracket, so sixteen slots give 0 - 7 and 8 - 15. Mode 0
  // pairs first against last over the whole round, so four slots give 0 - 3 and 1 - 2.
  t.calcFixMode = 1;
  const QList<QPair<int, int>> sixteen = t.GetRoundPairs(kRoundOfSixteen);
  EXPECT_EQ(sixteen.first(), qMakePair(0, 7));
  EXPECT_EQ(sixteen.at(4), qMakePair(8, 15));
  EXPECT_EQ(t.GetRoundPairs(kRoundSemifinals), (QList<QPair<int, int>>{{0, 1}, {2, 3}}));
  EXPECT_EQ(t.GetRoundPairs(kRoundFinal), (QList<QPair<int, int>>{{0, 1}}));
  t.calcFixMode = 0;
  EXPECT_EQ(t.GetRoundPairs(kRoundSemifinals), (QList<QPair<int, int>>{{0, 3}, {1, 2}}));
}
