#include "world/leagues/seasongamedates.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include "fixtures/fixture_world.h"
#include "sim/calendar/dayadvance.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"

namespace {

struct Fixture {
  QDate date;
  int type;
};

// The league's dates as a plain walk of its schedule finds them, outside a scope.
SeasonGameDates Unkept(const CLeague& league) {
  EXPECT_EQ(KeptSeasonGameDates(league), nullptr);
  SeasonGameDates dates{QDate(2999, 1, 1), QDate(1900, 1, 1), QDate()};
  for (const CGame* game : league.schedule) {
    if (game->type == 0 && game->date < dates.firstRegular) dates.firstRegular = game->date;
    if (game->type == 0 && game->date > dates.lastRegular) dates.lastRegular = game->date;
    if (!dates.lastScheduled.isValid() || game->date > dates.lastScheduled) dates.lastScheduled = game->date;
  }
  EXPECT_EQ(league.GetFirstRegularSeasonGameDate(), dates.firstRegular);
  EXPECT_EQ(league.GetLastRegularSeasonGameDate(), dates.lastRegular);
  return dates;
}

void ExpectSame(const SeasonGameDates& a, const SeasonGameDates& b, const QString& what) {
  EXPECT_EQ(a.firstRegular, b.firstRegular) << qPrintable(what);
  EXPECT_EQ(a.lastRegular, b.lastRegular) << qPrintable(what);
  EXPECT_EQ(a.lastScheduled, b.lastScheduled) << qPrintable(what);
}

}  // namespace

// Inside a scope the league answers as its schedule walks do: no games, pre-season and playoff
// games only, and regular-season games out of date order among the others.
TEST(SeasonGameDates, KeptDatesAreTheWalksAnswers) {
  const QList<QList<Fixture>> schedules{
      {},
      {{QDate(2014, 9, 20), CGame::kPreSeason}, {QDate(2014, 9, 27), CGame::kPreSeason}},
      {{QDate(2015, 4, 20), CGame::kPlayoffs}, {QDate(2014, 9, 20), CGame::kPreSeason}},
      {{QDate(2015, 4, 5), CGame::kRegularSeason},
       {QDate(2014, 9, 20), CGame::kPreSeason},
       {QDate(2014, 10, 3), CGame::kRegularSeason},
       {QDate(2015, 4, 20), CGame::kPlayoffs},
       {QDate(2015, 1, 9), CGame::kRegularSeason}},
  };
  for (int n = 0; n < schedules.size(); ++n) {
    FixtureWorld world;
    CLeague* league = world.AddLeague(QStringLiteral("League"));
    for (const Fixture& f : schedules.at(n)) world.AddScheduleGame(league, f.date, 0, 1, f.type);
    const SeasonGameDates walked = Unkept(*league);
    const SeasonGameDatesScope scope;
    const SeasonGameDates* kept = KeptSeasonGameDates(*league);
    ASSERT_NE(kept, nullptr);
    ExpectSame(*kept, walked, QStringLiteral("schedule %1").arg(n));
    ExpectSame(WalkSeasonGameDates(*league), walked, QStringLiteral("walk %1").arg(n));
    EXPECT_EQ(league->GetFirstRegularSeasonGameDate(), walked.firstRegular) << n;
    EXPECT_EQ(league->GetLastRegularSeasonGameDate(), walked.lastRegular) << n;
  }
}

// What a scope kept is gone when the outermost scope closes: a schedule changed between two
// scopes (a game re-dated, one added) is read afresh, also after a nested scope has come and gone.
TEST(SeasonGameDates, TheNextScopeReadsAChangedSchedule) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CGame* opener = world.AddScheduleGame(league, QDate(2014, 10, 3), 0, 1);
  world.AddScheduleGame(league, QDate(2015, 4, 5), 1, 0);
  {
    const SeasonGameDatesScope outer;
    EXPECT_EQ(league->GetFirstRegularSeasonGameDate(), QDate(2014, 10, 3));
    { const SeasonGameDatesScope inner; }
    EXPECT_EQ(league->GetLastRegularSeasonGameDate(), QDate(2015, 4, 5));
  }
  opener->date = QDate(2014, 10, 10);
  world.AddScheduleGame(league, QDate(2015, 4, 12), 0, 1);
  world.AddScheduleGame(league, QDate(2015, 4, 30), 0, 1, CGame::kPreSeason);
  const SeasonGameDatesScope next;
  EXPECT_EQ(league->GetFirstRegularSeasonGameDate(), QDate(2014, 10, 10));
  EXPECT_EQ(league->GetLastRegularSeasonGameDate(), QDate(2015, 4, 12));
  ASSERT_NE(KeptSeasonGameDates(*league), nullptr);
  EXPECT_EQ(KeptSeasonGameDates(*league)->lastScheduled, QDate(2015, 4, 30));
}

// The day advance keeps the dates through its passes but not into the season turn, which makes
// the new schedules, nor past the day: the next question walks the schedule again.
TEST(SeasonGameDates, TheDayKeepsThemUntilTheSeasonTurn) {
  FixtureWorld world;
  world.BuildStandardWorld();
  world.OpenGame();
  CLeague* league = g_LeagueList.first();
  const QDate today(2015, 6, 30);
  world.SetWorldDate(today);
  league->seasonDate = today;
  QStringList keptAt;
  QStringList walkedAt;
  SetDayStepObserver([&](DayStep step, const QDate&) {
    const QString name = QString::fromLatin1(DayStepName(step));
    (KeptSeasonGameDates(*league) ? keptAt : walkedAt) << name;
  });
  world.Sim().AdvanceWorldDate();
  SetDayStepObserver(nullptr);
  for (const char* step : {"StaffPass", "LeagueFirstPass", "TeamSecondPass", "LeagueSecondPass", "RosterCheck"})
    EXPECT_TRUE(keptAt.contains(QLatin1String(step))) << step;
  EXPECT_TRUE(walkedAt.contains(QStringLiteral("SeasonTurn")));
  EXPECT_TRUE(walkedAt.contains(QStringLiteral("DateMoved")));
  EXPECT_EQ(KeptSeasonGameDates(*league), nullptr);
}
