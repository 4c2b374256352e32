// Statistical game days of a league that is not played game by game.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/seasonyear_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Pointers to objects of the FixtureWorld given to BuildPaperTeam, for use only while that world
// exists.
struct PaperTeam {
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
  CTeam* team = nullptr;
};

// On 2014-11-01 (season 2014): a league not played with one team and no players yet.
PaperTeam BuildPaperTeam(FixtureWorld& world, quint16 dressedSkaters) {
  PaperTeam w;
  world.SetWorldDate(QDate(2014, 11, 1));
  world.Sim().Season = 2014;
  w.league = world.AddBackgroundLeague(QStringLiteral("Paper"), 0.6, kProfessionalLeague, 1);
  w.rules = AddPaperRules(world, w.league, 60, dressedSkaters);
  // AddBackgroundLeague returns just the league, so its single team is looked up in the global
  // list. With several teams the last one would be kept.
  for (CTeam* team : qAsConst(g_TeamList))
    if (team->league == w.league->id) w.team = team;
  return w;
}

// Finds the regular season totals of a player for the paper league and team. The tests check for
// null before they use the line.
CSkaterStatLine* SeasonLine(const CPlayer* p, const PaperTeam& w) {
  return p->FindCurrentSkaterSeasonLine(w.league->id, -2, w.team->id, kStatRegularSeason);
}
CGoalieStatLine* GoalieSeasonLine(const CPlayer* p, const PaperTeam& w) {
  return p->FindCurrentGoalieSeasonLine(w.league->id, -2, w.team->id, kStatRegularSeason);
}
}  // namespace

TEST(UnplayedLeague, AGameDayGivesTheDressedSkatersAndOneGoalieTheirLines) {
  FixtureWorld world;
  const PaperTeam w = BuildPaperTeam(world, 18);
  CPlayer* starter = AddPaperPlayer(world, w.team, kPositionGoalie, 15);
  CPlayer* backup = AddPaperPlayer(world, w.team, kPositionGoalie, 10);
  QList<CPlayer*> skaters;
  for (int position : {kPositionLeftDefence, kPositionRightDefence, kPositionLeftWing, kPositionCentre})
    skaters << AddPaperPlayer(world, w.team, position, 10, 200);  // proneness 200: always dressed
  // Without a team he must get no line, even though he would be dressed on each day.
  CPlayer* elsewhere = AddPaperPlayer(world, nullptr, kPositionCentre, 10, 200);

  // Who is in goal is drawn anew each day, so the seed keeps the split between the two goalies the
  // same in each run.
  RandSeedValue(35);
  constexpr int kDays = 30;
  // The day number ends up as the game id of the day's lines, which is why the days count from 1.
  for (quint16 day = 1; day <= kDays; ++day) w.league->SimulateGameDayStatistics(day);

  for (const CPlayer* p : skaters) {
    const CSkaterStatLine* season = SeasonLine(p, w);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->gamesPlayed, kDays);
    ASSERT_EQ(p->skaterGameLines.size(), kDays);
    qint32 seconds = 0;
    // Lines are appended day by day, so the index of a line gives its day.
    for (int day = 0; day < kDays; ++day) {
      const CSkaterGameLine& game = *p->skaterGameLines.at(day);
      EXPECT_EQ(game.gameId, day + 1);
      EXPECT_EQ(game.league, w.league->id);
      const qint32 played = game.evenStrengthTime + game.powerPlayTime + game.shortHandedTime;
      EXPECT_GE(played, 60 * 2);  // at least 1 + 1 minutes
      EXPECT_LE(played, 60 * 33);
      seconds += played;
    }
    // Game lines and season line are kept side by side, so the season's time must equal the sum of
    // the thirty games.
    EXPECT_EQ(season->evenStrengthTime + season->powerPlayTime + season->shortHandedTime, seconds);
  }
  EXPECT_TRUE(elsewhere->skaterGameLines.isEmpty());

  // One goalie a day, the stronger one far more often.
  const int starterGames = starter->goalieGameLines.size();
  const int backupGames = backup->goalieGameLines.size();
  EXPECT_EQ(starterGames + backupGames, kDays);
  EXPECT_GT(starterGames, 2 * backupGames);
  const CGoalieStatLine* season = GoalieSeasonLine(starter, w);
  ASSERT_NE(season, nullptr);
  EXPECT_EQ(season->gamesPlayed, starterGames);
  // Each game ends in exactly one of the three outcomes, so together they give the number of
  // games.
  EXPECT_EQ(season->wins + season->losses + season->overtimeLosses, starterGames);
  // A goalie is credited with a full hour per game, whatever the outcome.
  EXPECT_EQ(season->secondsPlayed, 3600 * starterGames);
  EXPECT_GE(season->shotsAgainst, season->goalsAgainst);
}

TEST(UnplayedLeague, AnOtherLeagueMayPlaySeveralGoaliesADay) {
  FixtureWorld world;
  const PaperTeam w = BuildPaperTeam(world, 18);
  // This flag is the one difference in the league from the test above, where each day had a single
  // goalie.
  w.league->isOtherLeague = true;
  CPlayer* first = AddPaperPlayer(world, w.team, kPositionGoalie, 15);
  CPlayer* second = AddPaperPlayer(world, w.team, kPositionGoalie, 10);
  RandSeedValue(36);
  for (quint16 day = 1; day <= 30; ++day) w.league->SimulateGameDayStatistics(day);
  // More than 30 lines in 30 days means that on at least one day both goalies played.
  EXPECT_GT(first->goalieGameLines.size() + second->goalieGameLines.size(), 30);
  EXPECT_GT(second->goalieGameLines.size(), 10);
}

TEST(UnplayedLeague, PenaltyMinutesComeAsMisconductsMajorsAndMinors) {
  struct Case {
    // 0.0637 x 15.7007 rounds to a single minute, which no penalty can give. A second draw
    // decides: 0.3 makes it a minor of 2 minutes and 0.7 drops it.
    QList<double> penaltyDraws;  // the minutes draw, then the coin of a single minute
    // Minutes are split from the largest penalty down: 12 is a misconduct of 10 and a minor of 2,
    // 7 is a major of 5 and a minor of 2, and 4 is two minors.
    quint16 minutes, minors, majors, misconducts;
  };
  // With aggression 20, temperament 1, 18 dressed skaters and four times the usual penalties,
  // the minutes are qRound(u x 15.7007).
  for (const Case& c : {Case{{0.4458}, 7, 1, 1, 0}, Case{{0.7643}, 12, 1, 0, 1}, Case{{0.2548}, 4, 2, 0, 0},
                        Case{{0.0637, 0.3}, 2, 1, 0, 0}, Case{{0.0637, 0.7}, 0, 0, 0, 0}, Case{{0.0}, 0, 0, 0, 0}}) {
    FixtureWorld world;
    const PaperTeam w = BuildPaperTeam(world, 18);
    w.league->penaltiesPerGame = 4 * 6.27;
    CPlayer* p = AddPaperPlayer(world, w.team, kPositionCentre, 10, 0);
    p->aggression = 20;
    p->temperament = 1;
    // Dressed (0 < 0.8), no goal, no assist, the penalty draws, then the minutes played.
    QVector<double> draws = {0.0, 0.999, 0.999};
    for (double d : c.penaltyDraws) draws << d;
    // The number of penalty draws differs between cases, so the draw for the minutes played can
    // only be added after them.
    draws << 0.5;
    RandScriptUnits(draws.constData(), draws.size());
    w.league->SimulateGameDayStatistics(1);
    // Cleared before the checks, so that a failed assertion cannot leave the script active for
    // later tests.
    RandClearScript();
    const CSkaterStatLine* season = SeasonLine(p, w);
    ASSERT_NE(season, nullptr);
    ASSERT_EQ(p->skaterGameLines.size(), 1);
    const CSkaterGameLine& game = *p->skaterGameLines.first();
    const double what = c.penaltyDraws.first();
    EXPECT_EQ(season->penaltyMinutes, c.minutes) << what;
    EXPECT_EQ(season->minorPenalties, c.minors) << what;
    EXPECT_EQ(season->majorPenalties, c.majors) << what;
    EXPECT_EQ(season->misconducts, c.misconducts) << what;
    EXPECT_EQ(game.penaltyMinutes, c.minutes) << what;
    EXPECT_EQ(game.minorPenalties, c.minors) << what;
    EXPECT_EQ(game.majorPenalties, c.majors) << what;
    EXPECT_EQ(game.misconducts, c.misconducts) << what;
    // The two draws of 0.999 rule out a goal and an assist.
    EXPECT_EQ(season->goals + season->assists, 0);
  }
}

TEST(UnplayedLeague, AGoalieWhoAllowsNothingGetsAShutoutWhateverHisSeason) {
  FixtureWorld world;
  const PaperTeam w = BuildPaperTeam(world, 2);  // two draws per chance
  // The reference writes into the league itself, giving all shot types the same chance. A draw of
  // 0.01 is then a goal and 0.5 is not.
  for (double& goals : w.league->shotGoals) goals = 0.1;
  w.league->reboundGoals = 0.1;  // 0.1 goals per dressed skater; saves as the defaults
  CPlayer* goalie = AddPaperPlayer(world, w.team, kPositionGoalie, 10);
  // Each day: his start, the two chances against, the two for, the coin of a level game, two
  // shot draws (0.5 x 54.57 / 2 each: 28 shots).
  const QList<QVector<double>> days = {
      {0.0, 0.01, 0.01, 0.5, 0.5, 0.5, 0.5},       // 0-2: a loss
      {0.0, 0.5, 0.5, 0.01, 0.5, 0.5, 0.5},        // 1-0: a win and a shutout
      {0.0, 0.01, 0.5, 0.01, 0.5, 0.7, 0.5, 0.5},  // 1-1, the coin against him: the third outcome
  };
  // The first two days use seven draws. The third uses eight, because the coin is drawn only when
  // the score is level, here at 1 - 1.
  for (int d = 0; d < days.size(); ++d) {
    RandScriptUnits(days.at(d).constData(), days.at(d).size());
    w.league->SimulateGameDayStatistics(static_cast<quint16>(d + 1));
    // A draw left over would mean that the day consumed them in another way than listed, and the
    // scores would rest on the wrong numbers.
    EXPECT_EQ(RandScriptLeft(), 0) << "day " << d + 1;
    RandClearScript();
  }
  const CGoalieStatLine* season = GoalieSeasonLine(goalie, w);
  ASSERT_NE(season, nullptr);
  ASSERT_EQ(goalie->goalieGameLines.size(), 3);
  EXPECT_EQ(season->gamesPlayed, 3);
  EXPECT_EQ(season->losses, 1);
  EXPECT_EQ(season->wins, 1);
  EXPECT_EQ(season->overtimeLosses, 1);
  // Two on the first day, none on the second, one on the third.
  EXPECT_EQ(season->goalsAgainst, 3);
  // By the second day his season already has two goals against, yet the shutout counts: it depends
  // on that day's game alone.
  EXPECT_EQ(season->shutouts, 1);
  // The shot draws are the same on all three days, so the shutout also has 28 shots.
  EXPECT_EQ(season->shotsAgainst, 3 * 28);
  EXPECT_EQ(season->secondsPlayed, 3 * 3600);
  const CGoalieGameLine& shutout = *goalie->goalieGameLines.at(1);
  EXPECT_EQ(shutout.shutouts, 1);
  EXPECT_EQ(shutout.goalsAgainst, 0);
  EXPECT_EQ(shutout.wins, 1);
  EXPECT_EQ(goalie->goalieGameLines.at(2)->overtimeLosses, 1);
}

TEST(UnplayedLeague, RulesWithoutDressedSkatersPlayNoGameDay) {
  FixtureWorld world;
  // Zero dressed skaters in the rules, the one setting that this test is about.
  const PaperTeam w = BuildPaperTeam(world, 0);
  // Proneness 200 dresses him on any normal game day, so a missing line comes from the rules and
  // not from an unlucky draw.
  CPlayer* skater = AddPaperPlayer(world, w.team, kPositionCentre, 10, 200);
  CPlayer* goalie = AddPaperPlayer(world, w.team, kPositionGoalie, 10);
  w.league->SimulateGameDayStatistics(1);
  EXPECT_TRUE(skater->skaterGameLines.isEmpty());
  // The goalie gets nothing either, so the whole day is skipped and not just the skaters' part.
  EXPECT_TRUE(goalie->goalieGameLines.isEmpty());
}
