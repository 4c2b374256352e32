#include <gtest/gtest.h>

#include <memory>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/monthreview.h"
#include "world/players/monthlines.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The players of the month are named on a month end of the regular season or the playoffs, except
// in the month in which the regular season starts on or after the 15th or ends on or before it.
TEST(MonthlyReviewDay, FollowsThePhaseTheMonthEndAndTheSeasonsFirstAndLastGames) {
  FixtureWorld world;
  const AgingWorld w = world.BuildAgingWorld();
  struct Case {
    const char* name;
    quint16 phase;
    QDate today;
    QDate first;  // the first and last regular-season games
    QDate last;
    bool review;
  };
  const QDate october3(2015, 10, 3);
  const QDate april9(2016, 4, 9);
  const Case cases[] = {
      {"a month end of the regular season", kPhaseRegularSeason, {2015, 11, 30}, october3, april9, true},
      {"a month end of the playoffs", kPhasePlayoffs, {2016, 5, 31}, october3, april9, true},
      {"the pre-season", kPhasePreseason, {2015, 9, 30}, october3, april9, false},
      {"the off-season", kPhaseOffseason, {2016, 7, 31}, october3, april9, false},
      {"the day before a month end", kPhaseRegularSeason, {2015, 11, 29}, october3, april9, false},
      {"a season starting on the 15th", kPhaseRegularSeason, {2015, 10, 31}, {2015, 10, 15}, april9, false},
      {"a season starting on the 14th", kPhaseRegularSeason, {2015, 10, 31}, {2015, 10, 14}, april9, true},
      {"a season ending on the 15th", kPhaseRegularSeason, {2016, 4, 30}, october3, {2016, 4, 15}, false},
      {"a season ending on the 16th", kPhaseRegularSeason, {2016, 4, 30}, october3, {2016, 4, 16}, true},
      {"a season in one month", kPhaseRegularSeason, {2016, 2, 29}, {2016, 2, 1}, {2016, 2, 28}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLeague* league = world.AddLeague(QString::fromLatin1(c.name));
    league->seasonPhase = c.phase;
    // A pre-season game before the first and a playoff game after the last do not count.
    world.AddScheduleGame(league, c.first.addDays(-10), w.computer->id, w.human->id, CGame::kPreSeason);
    world.AddScheduleGame(league, c.last, w.computer->id, w.human->id, CGame::kRegularSeason);
    world.AddScheduleGame(league, c.first, w.human->id, w.computer->id, CGame::kRegularSeason);
    world.AddScheduleGame(league, c.last.addDays(3), w.human->id, w.computer->id, CGame::kPlayoffs);
    EXPECT_EQ(IsMonthlyReviewDay(*league, c.today), c.review);
  }
}

// The day advance's scope keeps a skater's or a goalie's month sum only for a league whose review runs today;
// the review of a league that keeps none walks the lines and finds the same totals. A scope that
// keeps every sum (the default) keeps it either way, and an inner scope does not change the
// outer's choice.
TEST(MonthReviewSums, OnlyALeagueWhoseReviewRunsKeepsItsPlayersSums) {
  const QDate today(2015, 12, 31);
  const QDate since = today.addDays(-30);
  struct Case {
    const char* name;
    QList<int> daysBack;  // his regular-season games, the league's only ones
    bool review;
  };
  const Case cases[] = {
      {"a season under way", {40, 25, 12, 6}, true},
      {"a season starting on the 19th", {12, 6}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RandSeedValue(4242);
    auto world = std::make_unique<FixtureWorld>();
    const AgingWorld w = world->BuildAgingWorld();
    world->SetWorldDate(today);
    CLeague* league = w.growth.organisation.league;
    CPlayer* p = world->AddDevelopingPlayer(w.growth, w.computer, kPositionCentre, 22);
    CPlayer* g = world->AddDevelopingPlayer(w.growth, w.computer, kPositionGoalie, 24);
    for (int back : c.daysBack) {
      CGame* game = world->AddScheduleGame(league, today.addDays(-back), w.computer->id, w.human->id);
      CGoalieGameLine* save = world->AddGoalieGameLine(g, *game, w.computer->id);
      save->gamesPlayed = 1;
      save->wins = static_cast<quint16>(back % 2);
      save->shotsAgainst = static_cast<quint16>(20 + back);
      save->goalsAgainst = static_cast<quint16>(back % 4);
      save->secondsPlayed = 3600 - back;
      save->gameScore = 0.25 * back - 1.0;
      CSkaterGameLine* line = world->AddSkaterGameLine(p, *game, w.computer->id);
      line->gamesPlayed = 1;
      line->goals = static_cast<quint16>(back % 3);
      line->shots = 3;
      line->onIceShotsFor = 6;
      line->evenStrengthTime = 700 + back;
      line->gameScore = 0.5 * back - 3.0;
    }
    ASSERT_EQ(IsMonthlyReviewDay(*league, today), c.review);

    p->CalcSkaterTotalsSince(since, league->id);
    const CSkaterStatTotals walked = p->skaterTotals;
    g->CalcGoalieTotalsSince(since, league->id);
    const CGoalieStatTotals stopped = g->goalieTotals;
    SetMonthLinesVerification(true);
    {
      const MonthLinesScope scope(MonthLinesScope::Keep::kReviewedLeagues);
      const MonthLinesScope inner;
      p->GetGamesPlayedShortfall();
      p->skaterTotals.Clear();
      const bool taken = TakeMonthSkaterSum(*p, league->id, since);
      EXPECT_EQ(taken, c.review);
      if (!taken) p->CalcSkaterTotalsSince(since, league->id);  // the review's own walk
      EXPECT_EQ(p->skaterTotals.gamesPlayed, walked.gamesPlayed);
      EXPECT_EQ(p->skaterTotals.goals, walked.goals);
      EXPECT_EQ(p->skaterTotals.gameScoreSum, walked.gameScoreSum);
      EXPECT_EQ(p->skaterTotals.averageTimeOnIce, walked.averageTimeOnIce);

      g->GetGamesPlayedShortfall();
      g->goalieTotals.Clear();
      const bool goalieTaken = TakeMonthGoalieSum(*g, league->id, since);
      EXPECT_EQ(goalieTaken, c.review);
      EXPECT_FALSE(TakeMonthSkaterSum(*g, league->id, since));  // a goalie's sum is not a skater's
      if (!goalieTaken) g->CalcGoalieTotalsSince(since, league->id);
      EXPECT_EQ(g->goalieTotals.gamesPlayed, stopped.gamesPlayed);
      EXPECT_EQ(g->goalieTotals.wins, stopped.wins);
      EXPECT_EQ(g->goalieTotals.savePercentage, stopped.savePercentage);
      EXPECT_EQ(g->goalieTotals.gameScoreSum, stopped.gameScoreSum);
    }
    {
      const MonthLinesScope every;
      p->GetGamesPlayedShortfall();
      EXPECT_TRUE(TakeMonthSkaterSum(*p, league->id, since));
      g->GetGamesPlayedShortfall();
      EXPECT_TRUE(TakeMonthGoalieSum(*g, league->id, since));
      // A game played since the development: the review walks his lines again.
      CGame* game = world->AddScheduleGame(league, today, w.computer->id, w.human->id);
      world->AddGoalieGameLine(g, *game, w.computer->id)->gamesPlayed = 1;
      EXPECT_FALSE(TakeMonthGoalieSum(*g, league->id, since));
    }
    EXPECT_EQ(MonthLinesMisses(), 0);
    SetMonthLinesVerification(false);
  }
}

}  // namespace
