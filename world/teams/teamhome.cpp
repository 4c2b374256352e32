/*
 * Works out standings, coming games and statistic ranks for one team's page from the league's
 * data. The standings and the ranking are calculated by the league code first, and the results are
 * then read from the teams.
 */
#include "world/teams/teamhome.h"

#include <cmath>

#include "world/leagues/league.h"
#include "world/leagues/standingstable.h"
#include "world/records/game.h"
#include "world/teams/team.h"

QList<CTeam*> GetHomeStandingsTeams(CLeague& league, int conference) {
  const QList<CTeam*> teams = ActiveTeamsOfLeague(league);
  // The places are calculated over the full team list; the conference filter only picks from it
  // afterwards.
  CalculateStandingsOf(league, teams, conference, -1, 1, false);
  if (conference < 0) return teams;
  QList<CTeam*> out;
  for (CTeam* team : teams)
    if (team->conference == conference) out.append(team);
  return out;
}

QList<CGame*> GetNextLeagueGames(const CLeague& league, int teamId, int limit) {
  QList<CGame*> games;
  if (limit == 0) return games;
  for (CGame* game : league.schedule) {
    if (!game || game->played || !game->Involves(teamId)) continue;
    games.append(game);
    if (limit > 0 && games.size() >= limit) break;
  }
  return games;
}

// 100 pixels give 4.5 rows and so 5 games; a height of 0 or less gives 1.
int GetNextGamesLimit(int height) { return qMax(1, int(std::ceil(qMax(0, height) / 22.0))); }

TeamRank RankTeamInLeague(const CLeague& league, const CTeam& team, int kind) {
  TeamRank rank;
  QList<CTeam*> ranked;
  league.GetTeamRanking(ranked, kind);
  rank.place = CLeague::GetStandingsPlace(ranked, team.id, rank.tied);
  // A team outside the ranking (inactive or of another league) keeps no value of it.
  if (rank.place > 0) rank.value = team.statValue;
  return rank;
}

QString GetRankText(const TeamRank& rank) {
  return rank.tied ? QStringLiteral("t-%1").arg(rank.place) : QString::number(rank.place);
}
