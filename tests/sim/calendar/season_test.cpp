// A whole regular season played day by day: every game once, results and points that add up,
// no roster beyond its league's limit on any day.
#include <gtest/gtest.h>

#include <QMap>
#include <QVector>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

TEST(WholeSeason, EveryGamePlaysOnceAndTheStandingsAddUp) {
  FixtureWorld world;
  const SeasonWorld s = world.BuildSeasonWorld(8);
  world.OpenGame();
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;
  // No injuries: a skater hurt in practice or in a game would miss games the check below counts.
  sim.InjuriesEnabled = false;
  RandSeedValue(82);
  QMap<const CTeam*, int> games;
  QMap<const CTeam*, quint16> pointsBefore;
  for (const CTeam* t : qAsConst(g_TeamList)) pointsBefore[t] = t->seasonLine.Counter(kStatPoints);
  QMap<const CTeam*, QVector<int>> resultsBefore;
  for (const CTeam* t : qAsConst(g_TeamList))
    for (int c = kStatWins; c <= kStatTies; ++c) resultsBefore[t] << t->seasonLine.Counter(c);
  for (const CGame* g : s.games) {
    ++games[GetTeamByIndex(g->homeTeam)];
    ++games[GetTeamByIndex(g->awayTeam)];
  }

  // Bounded: the season's last date and a week's margin.
  const QDate end = s.lastDate.addDays(7);
  int playedBefore = 0;
  while (sim.Date <= end) {
    const QDate today = sim.Date;
    sim.SimTodaysGames();
    if (today == s.games.first()->date) {
      ASSERT_TRUE(s.games.first()->played) << "the first game day played no game";
    }
    for (const CGame* g : s.games) {
      if (g->date < today) {
        EXPECT_TRUE(g->played) << g->date.toString(Qt::ISODate).toStdString();
      } else if (g->date > today) {
        EXPECT_FALSE(g->played) << g->date.toString(Qt::ISODate).toStdString();
      }
    }
    sim.AdvanceWorldDate();
    for (const CTeam* t : qAsConst(g_TeamList)) {
      const CLeague* league = GetLeagueByIndex(t->league);
      const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
      if (rules && rules->activeRoster > 0) {
        EXPECT_LE(t->GetActiveRosterCount(), rules->activeRoster) << t->name.toStdString();
      }
    }
    if (today == s.lastDate)
      for (const CGame* g : s.games) playedBefore += g->played ? 1 : 0;
  }
  EXPECT_EQ(playedBefore, s.games.size());

  for (auto it = games.constBegin(); it != games.constEnd(); ++it) {
    const CTeam* t = it.key();
    const CLeague* league = GetLeagueByIndex(t->league);
    const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
    ASSERT_NE(rules, nullptr);
    QVector<int> r;
    for (int c = kStatWins; c <= kStatTies; ++c) r << t->seasonLine.Counter(c) - resultsBefore[t].at(c - kStatWins);
    int sum = 0;
    for (int v : r) sum += v;
    EXPECT_EQ(sum, it.value()) << t->name.toStdString();
    const int points = r[0] * rules->pointsWin + r[1] * 0 + r[2] * rules->pointsWinOvertime +
                       r[3] * rules->pointsLossOvertime + r[4] * rules->pointsWinShootout +
                       r[5] * rules->pointsLossShootout + r[6] * rules->pointsTie;
    EXPECT_EQ(t->seasonLine.Counter(kStatPoints) - pointsBefore[t], points) << t->name.toStdString();

    // The history lists read the season lines the games wrote: every dressed skater, by points.
    QList<CPlayer*> skaters;
    t->GetSeasonPlayers(skaters, 521, 0);
    EXPECT_GE(skaters.size(), 18) << t->name.toStdString();
    int games = 0;
    for (int i = 0; i < skaters.size(); ++i) {
      games = std::max<int>(games, skaters.at(i)->skaterTotals.gamesPlayed);
      if (i > 0) {
        EXPECT_FALSE(SortPlayersByPointsDesc(skaters.at(i), skaters.at(i - 1)));
      }
    }
    EXPECT_EQ(games, it.value()) << "someone dressed for every game";
    QList<CPlayer*> goalies;
    t->GetCareerLeaders(goalies, 611);
    EXPECT_FALSE(goalies.isEmpty()) << t->name.toStdString();
  }
}

namespace {
QList<QDate> g_monthAwards;
void CountMonthAward(const PlayersOfTheMonthNamed&) { g_monthAwards << g_CSim->Date; }
}  // namespace

// The season world has no human manager: the days still advance and reach the news;
// the players of the month are named at month ends only.
TEST(WholeSeason, WithoutAHumanManagerTheDaysReachTheNews) {
  FixtureWorld world;
  const SeasonWorld s = world.BuildSeasonWorld(20);
  world.OpenGame();
  ASSERT_EQ(g_CurrentManager, kNoManager);
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;
  RandSeedValue(5);
  g_monthAwards.clear();
  WorldEventSubscription monthAwards =
      SubscribeWorldEvent<PlayersOfTheMonthNamed>(WorldSubscriberRank::kObserver, &CountMonthAward);
  PlaySeason(world, s, 3);
  ASSERT_FALSE(g_monthAwards.isEmpty());
  for (const QDate& date : qAsConst(g_monthAwards))
    EXPECT_EQ(date.day(), date.daysInMonth()) << qPrintable(date.toString());
}
