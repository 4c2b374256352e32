/*
 * Generates season schedules for leagues of several shapes and judges them by the rules they must
 * keep, not by a stored list of games. CheckSchedule walks a league's games and gives the first
 * fault as text, so a valid schedule compares equal to an empty string, while CountMeetings
 * reduces the games to a count per pair of teams. The tests build their own worlds and set the
 * planned game counts on the league before GenerateSchedule, which works from them. The random
 * generator and the trace buffer are global, so tests seed the one and reset the other.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QMap>
#include <QSet>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

struct ShapeCase {
  const char* label;
  LeagueShape shape;
  quint16 divisionGames = 0;
  quint16 conferenceGames = 0;
  double weeklyLimit = 3.5;
};

// Every rule a generated schedule keeps, for every team: G games, as many at home as away, one
// game a day at most, never three days running, at most one back-to-back and at most
// ceil(W) games in an ISO week; games numbered by position in date order, in the home arena.
// Empty when all hold, else the first fault.
QString CheckSchedule(const CLeague& league, int games) {
  // Rounds the limit up: 3.5 gives 3 + 1 = 4 games a week, while 2.0 has no fraction and stays 2.
  // It is read after generation, so a limit the generator replaced is checked in its new form.
  const double limit = league.maxGamesPerWeek;
  const int weekly = static_cast<int>(limit) + (limit > static_cast<int>(limit) ? 1 : 0);
  QList<CTeam*> teams;
  league.GetActiveTeams(teams);
  QHash<int, QList<QDate>> days;
  QHash<int, int> home, away;
  for (int i = 0; i < league.schedule.size(); ++i) {
    const CGame* game = league.schedule.at(i);
    if (game->id != i || game->league != league.id || game->type != CGame::kRegularSeason)
      return QStringLiteral("game %1: id, league or type").arg(i);
    // The per-team date lists below take their order from the schedule, so this must hold before
    // the gaps between a team's games mean anything.
    if (i > 0 && league.schedule.at(i - 1)->date > game->date)
      return QStringLiteral("game %1: not in date order").arg(i);
    if (game->homeTeam == game->awayTeam) return QStringLiteral("game %1: a team plays itself").arg(i);
    if (game->arena != GetTeamByIndex(game->homeTeam)->arena) return QStringLiteral("game %1: arena").arg(i);
    ++home[game->homeTeam];
    ++away[game->awayTeam];
    days[game->homeTeam].append(game->date);
    days[game->awayTeam].append(game->date);
  }
  for (const CTeam* team : teams) {
    const QString who = team->name + QStringLiteral(": ");
    if (home.value(team->id) + away.value(team->id) != games || home.value(team->id) != away.value(team->id))
      return who + QStringLiteral("%1 home and %2 away games").arg(home.value(team->id)).arg(away.value(team->id));
    const QList<QDate>& dates = days[team->id];  // in date order
    // Weeks are keyed by ISO year as well as number, because ISO years do not turn at New Year: 29
    // December 2014 lies in week 1 of 2015.
    QMap<QPair<int, int>, int> perWeek, backToBacks;
    for (int i = 0; i < dates.size(); ++i) {
      int year = 0;
      const int week = dates.at(i).weekNumber(&year);
      if (++perWeek[qMakePair(year, week)] > weekly) return who + QStringLiteral("too many games in a week");
      if (i == 0) continue;
      const qint64 gap = dates.at(i - 1).daysTo(dates.at(i));
      if (gap == 0) return who + QStringLiteral("two games on %1").arg(dates.at(i).toString(Qt::ISODate));
      // Games on the 1st, 2nd and 3rd end with a gap of 1 and span 2 days in all. Games on the
      // 1st, 3rd and 4th span 3 and pass.
      if (i >= 2 && gap == 1 && dates.at(i - 2).daysTo(dates.at(i)) == 2)
        return who + QStringLiteral("three days running to %1").arg(dates.at(i).toString(Qt::ISODate));
      int previousYear = 0;
      // A back-to-back counts for a week only when both days lie in it. A Sunday and the Monday
      // after belong to two ISO weeks, so that pair counts for neither.
      if (gap == 1 && dates.at(i - 1).weekNumber(&previousYear) == week && previousYear == year &&
          ++backToBacks[qMakePair(year, week)] > 1)
        return who + QStringLiteral("two back-to-backs in the week of %1").arg(dates.at(i).toString(Qt::ISODate));
    }
  }
  return QString();
}

// Meetings of every pair of teams (lower id first).
QMap<QPair<int, int>, int> CountMeetings(const CLeague& league) {
  QMap<QPair<int, int>, int> meetings;
  for (const CGame* game : league.schedule)
    ++meetings[qMakePair(qMin(game->homeTeam, game->awayTeam), qMax(game->homeTeam, game->awayTeam))];
  return meetings;
}

const QList<ShapeCase>& Shapes() {
  // Each shape lists its conferences as the sizes of their divisions, then whether conferences and
  // divisions are in use, then the games per team. {7, 8} twice therefore makes 30 teams.
  static const QList<ShapeCase> cases = {
      {"12 teams, round robin", {{{12}}, false, false, 82}},
      {"2 x (7 + 8), new league", {{{7, 8}, {7, 8}}, true, true, 82}},
      {"2 x (7 + 8), last season's counts", {{{7, 8}, {7, 8}}, true, true, 82}, 26, 24},
      {"2 x (7 + 8), weekly limit 2", {{{7, 8}, {7, 8}}, true, true, 82}, 26, 24, 2.0},
      {"conferences of 15 and 16", {{{15}, {16}}, true, false, 82}},
      {"conferences of 15 and 16 with divisions", {{{7, 8}, {8, 8}}, true, true, 82}, 26, 24},
      {"32 teams, 4 x 8", {{{8, 8}, {8, 8}}, true, true, 82}, 26, 24},
      {"3 divisions, no conferences", {{{6, 6, 6}}, false, true, 60}, 20},
  };
  return cases;
}
}  // namespace

TEST(ScheduleGenerator, EveryShapeGivesAValidSchedule) {
  for (const ShapeCase& c : Shapes()) {
    for (quint32 seed : {1u, 2u, 3u}) {
      FixtureWorld world;
      world.SetWorldDate(QDate(2014, 8, 15));
      CLeague* league = world.BuildShapedLeague(QStringLiteral("League"), c.shape).league;
      league->divisionGames = c.divisionGames;
      league->conferenceGames = c.conferenceGames;
      league->maxGamesPerWeek = c.weeklyLimit;
      RandSeedValue(seed);
      EXPECT_TRUE(league->GenerateSchedule(true)) << c.label << " seed " << seed;
      EXPECT_EQ(CheckSchedule(*league, c.shape.games), QString()) << c.label << " seed " << seed;
    }
  }
}

// Builds the league of `shape` on 15 August 2014 and seeds the generator.
CLeague* BuildLeague(FixtureWorld& world, const LeagueShape& shape, quint32 seed = 1) {
  world.SetWorldDate(QDate(2014, 8, 15));
  RandSeedValue(seed);
  return world.BuildShapedLeague(QStringLiteral("League"), shape).league;
}

TEST(ScheduleGenerator, RoundRobinMeetsEveryOpponentEvenly) {
  // 82 games among 12 teams: every pair meets 82 div 11 = 7 times, and each team meets five
  // opponents (82 mod 11) an eighth time.
  for (quint32 seed : {1u, 2u, 3u}) {
    FixtureWorld world;
    CLeague* league = BuildLeague(world, LeagueShape{{{12}}, false, false, 82}, seed);
    ASSERT_TRUE(league->GenerateSchedule(true));
    const QMap<QPair<int, int>, int> meetings = CountMeetings(*league);
    EXPECT_EQ(meetings.size(), 66);
    QHash<int, int> eighth;
    for (auto it = meetings.begin(); it != meetings.end(); ++it) {
      EXPECT_GE(it.value(), 7);
      EXPECT_LE(it.value(), 8);
      // An eighth meeting is counted for both teams of the pair. Five for each of 12 teams make 30
      // such pairs, and 66 x 7 + 30 = 492 games is 12 x 82 / 2.
      if (it.value() == 8) {
        ++eighth[it.key().first];
        ++eighth[it.key().second];
      }
    }
    for (const CTeam* team : g_TeamList) EXPECT_EQ(eighth.value(team->id), 5) << seed;
  }
}

TEST(ScheduleGenerator, UnequalConferencesPlayOnlyWithinThemselves) {
  FixtureWorld world;
  CLeague* league = BuildLeague(world, LeagueShape{{{15}, {16}}, true, false, 82});
  ASSERT_TRUE(league->GenerateSchedule(true));
  const QMap<QPair<int, int>, int> meetings = CountMeetings(*league);
  // No pair may cross the conferences. Together with the pair count below, 105 + 120 = 225, this
  // shows that every pair inside a conference does meet.
  for (auto it = meetings.begin(); it != meetings.end(); ++it)
    EXPECT_EQ(GetTeamByIndex(it.key().first)->conference, GetTeamByIndex(it.key().second)->conference);
  // Every pair of a conference meets at least 82 div (n - 1) times: 5 in both.
  EXPECT_EQ(meetings.size(), 15 * 14 / 2 + 16 * 15 / 2);
  // With 15 teams there are 14 opponents and 82 = 14 x 5 + 12; with 16 there are 15 and 82 = 15 x
  // 5 + 7.
  for (int count : meetings) EXPECT_GE(count, 5);
}

TEST(ScheduleGenerator, LeavesConferenceGamesInStatValue) {
  FixtureWorld world;
  CLeague* league = BuildLeague(world, LeagueShape{{{7, 8}, {7, 8}}});
  league->divisionGames = 26;
  league->conferenceGames = 24;
  ASSERT_TRUE(league->GenerateSchedule(true));
  for (const CTeam* team : g_TeamList) {
    int conferenceGames = 0;
    for (const CGame* game : league->schedule) {
      const CTeam* home = GetTeamByIndex(game->homeTeam);
      const CTeam* away = GetTeamByIndex(game->awayTeam);
      if ((home == team || away == team) && home->conference == away->conference && home->division != away->division)
        ++conferenceGames;
    }
    EXPECT_EQ(team->statValue, conferenceGames) << team->name.toStdString();
    // Without this, a statValue left at 0 would match a schedule that has no such games.
    EXPECT_GT(conferenceGames, 0);
  }
}

TEST(ScheduleGenerator, WeeklyLimitOutsideOneToSevenBecomesThreeAndAHalf) {
  // One value below the range and one above it. The replacement is stored in the league itself, so
  // the check afterwards allows 4 games a week.
  for (double stored : {0.0, 9.0}) {
    FixtureWorld world;
    CLeague* league = BuildLeague(world, LeagueShape{{{12}}, false, false, 82});
    league->maxGamesPerWeek = stored;
    EXPECT_TRUE(league->GenerateSchedule(true));
    EXPECT_EQ(league->maxGamesPerWeek, 3.5);
    EXPECT_EQ(CheckSchedule(*league, 82), QString()) << stored;
  }
}

TEST(ScheduleGenerator, SeasonStart) {
  struct Case {
    bool newGame;
    QDate lastStart;  // firstGameDate
    QDate start;
  };
  // A new game starts on 15 September of the world's year, whatever the last start was. Otherwise
  // the last start is carried into 2014, or 15 September is used when there is none; 29 February
  // 2012 becomes the 28th because 2014 is no leap year.
  const Case cases[] = {
      {true, QDate(2013, 10, 4), QDate(2014, 9, 15)},
      {false, QDate(2013, 10, 4), QDate(2014, 10, 4)},
      {false, QDate(), QDate(2014, 9, 15)},
      {false, QDate(2012, 2, 29), QDate(2014, 2, 28)},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    CLeague* league = BuildLeague(world, LeagueShape{{{6}}, false, false, 10});
    league->firstGameDate = c.lastStart;
    // The buffer outlives a case, so a month traced by the case before could satisfy the search
    // below.
    TraceResetForTests();
    g_trace_mode = true;
    EXPECT_TRUE(league->GenerateSchedule(c.newGame));
    g_trace_mode = false;
    const QDate first = league->schedule.first()->date;
    EXPECT_GE(first, c.start);
    EXPECT_LT(first, c.start.addDays(7));
    EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("League: ") + c.start.toString(QStringLiteral("MMMM"))))
        << TracePendingBuffer().toStdString();
  }
  TraceResetForTests();
}

TEST(ScheduleGenerator, GivesUpAfterThreeAttempts) {
  // One team in each conference and division: the two can only meet each other, never G times
  // with the division and conference games planned.
  FixtureWorld world;
  CLeague* league = BuildLeague(world, LeagueShape{{{1}, {1}}, true, true, 82});
  // The attempts plan 10, 9 and 8 games of each kind, so after three of them the league is left
  // with 8.
  league->divisionGames = 10;
  league->conferenceGames = 10;
  TraceResetForTests();
  g_trace_mode = true;
  EXPECT_FALSE(league->GenerateSchedule(true));
  g_trace_mode = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("Generate Schedule - no valid schedule for League")));
  // Each retry planned one division and one conference game fewer; the last attempt's games stay.
  EXPECT_EQ(league->divisionGames, 8);
  EXPECT_EQ(league->conferenceGames, 8);
  EXPECT_FALSE(league->schedule.isEmpty());
  EXPECT_FALSE(CheckSchedule(*league, 82).isEmpty());

  // Fewer than two teams, or no rules: nothing to schedule.
  g_TeamList.at(1)->active = false;
  // One active team is left. The games of the last failed attempt are still in the schedule before
  // this call, so finding it empty shows that the refusal clears it.
  EXPECT_FALSE(league->GenerateSchedule(true));
  EXPECT_TRUE(league->schedule.isEmpty());
  g_TeamList.at(1)->active = true;
  league->rulesIndex = 99;
  g_trace_mode = true;
  EXPECT_FALSE(league->GenerateSchedule(true));
  g_trace_mode = false;
  EXPECT_TRUE(league->schedule.isEmpty());
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("Generate Schedule - Rules -> NULL")));
  TraceResetForTests();
}

// Each run builds its own world from seed 42. The text of a game holds its date, home team and
// away team, so the comparison covers the order of the games as well as the pairings.
TEST(ScheduleGenerator, SameSeedSameSchedule) {
  QStringList runs[2];
  for (QStringList& run : runs) {
    FixtureWorld world;
    CLeague* league = BuildLeague(world, LeagueShape{{{7, 8}, {7, 8}}}, 42);
    ASSERT_TRUE(league->GenerateSchedule(true));
    for (const CGame* game : league->schedule)
      run << QStringLiteral("%1 %2 %3").arg(game->date.toString(Qt::ISODate)).arg(game->homeTeam).arg(game->awayTeam);
  }
  EXPECT_EQ(runs[0], runs[1]);
}
