// A league's regular season and its playoffs played day by day with the match engine, to one
// champion whose series wins are the ones its bracket shows.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kTeams = 10;

// Wins of the team in the tournament's games of a round.
int SeriesWins(const CTournament& t, int round, qint32 team) {
  int wins = 0;
  for (const CGame* g : t.games) {
    if (!g->played || g->gameIndex2 != round) continue;
    if (g->homeTeam == team && g->homeGoals > g->awayGoals) ++wins;
    if (g->awayTeam == team && g->awayGoals > g->homeGoals) ++wins;
  }
  return wins;
}

CAward* AddAward(CLeague& league, quint16 kind) {
  auto* award = new CAward();
  award->kind = kind;
  award->isEnabled = true;
  league.awards.append(award);
  return award;
}
}  // namespace

TEST(PlayoffRun, TheRegularSeasonAndThePlayoffsEndInOneChampion) {
  FixtureWorld world;
  world.BuildLargeWorld(1, kTeams, 24, 0, 29);
  CLeague* league = g_LeagueList.first();
  CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
  ASSERT_NE(rules, nullptr);
  league->isFullLeague = league->isPlayable = true;
  league->seasonPhase = kPhaseRegularSeason;
  rules->tradingDeadline = QDate(2015, 2, 28);
  rules->regularSeasonGames = 2 * (kTeams - 1);
  CSim& sim = world.Sim();
  sim.AutosaveFrequency = 4;

  // A double round robin from tomorrow on, a round every other day.
  qDeleteAll(league->schedule);
  league->schedule.clear();
  QList<CTeam*> teams;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == league->id) teams << team;
  ASSERT_EQ(teams.size(), kTeams);
  // The circle method: team 0 stays, the others turn one place a round.
  QDate day = sim.Date.addDays(1);
  for (int leg = 0; leg < 2; ++leg)
    for (int r = 0; r < kTeams - 1; ++r, day = day.addDays(2))
      for (int k = 0; k < kTeams / 2; ++k) {
        const int a = k == 0 ? 0 : 1 + (r + k - 1) % (kTeams - 1);
        const int b = 1 + (r + kTeams - 2 - k) % (kTeams - 1);
        world.AddScheduleGame(league, day, (leg ? teams[b] : teams[a])->id, (leg ? teams[a] : teams[b])->id);
      }
  const QDate lastGame = day.addDays(-2);

  auto* playoffs = world.AddTournament();
  playoffs->InitAsLeaguePlayoffs(*league);
  playoffs->isRunning = false;
  rules->playoffsIndex = playoffs->id;
  const CAward* mvp = AddAward(*league, kAwardMvp);
  const CAward* playoffMvp = AddAward(*league, kAwardPlayoffMvp);
  league->SchedulePostseason();
  ASSERT_EQ(playoffs->startDate, lastGame.addDays(3));
  for (const CTeam* team : teams) {
    int games = 0;
    for (const CGame* g : league->schedule) games += g->homeTeam == team->id || g->awayTeam == team->id ? 1 : 0;
    ASSERT_EQ(games, 2 * (kTeams - 1)) << team->name.toStdString();
  }

  RandSeedValue(29);
  const QDate stop = playoffs->startDate.addDays(120);  // bounded: the playoffs take far less
  while (sim.Date <= stop && (playoffs->isRunning || sim.Date <= playoffs->startDate)) {
    sim.SimTodaysGames();
    sim.AdvanceWorldDate();
  }
  for (const CGame* g : league->schedule) EXPECT_TRUE(g->played);
  ASSERT_FALSE(playoffs->isRunning) << "the playoffs did not end by " << stop.toString(Qt::ISODate).toStdString();

  const qint32 champion = playoffs->GetFinalTeamId(false);
  ASSERT_GE(champion, 0);
  EXPECT_NE(champion, playoffs->GetFinalTeamId(true));
  // From the quarterfinals to the final, the champion took each series with the wins the round needs,
  // and those are the wins of its games in that round.
  for (int round = kRoundQuarterfinals; round >= kRoundFinal; --round) {
    const QVector<qint32>& bracket = *playoffs->GetBracket(round);
    int slot = -1;
    for (int k = 0; 2 * k + 1 < bracket.size(); ++k)
      if (bracket.at(2 * k) == champion) slot = k;
    ASSERT_GE(slot, 0) << "round " << round;
    const int needed = playoffs->winsNeeded[3 - round];
    EXPECT_EQ(bracket.at(2 * slot + 1), needed) << "round " << round;
    EXPECT_EQ(SeriesWins(*playoffs, round, champion), needed) << "round " << round;
  }
  EXPECT_EQ(league->seasonPhase, kPhaseOffseason);
  EXPECT_EQ(rules->tradingDeadline, QDate(2016, 2, 28));
  EXPECT_EQ(mvp->winners.size(), CAward::kWinnerEntrySize);
  EXPECT_EQ(playoffMvp->winners.size(), CAward::kWinnerEntrySize);
}
