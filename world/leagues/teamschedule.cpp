/*
 * Gathers a team's games from its league schedule and the relevant tournaments into one
 * date-ordered list, each with the position it is kept at, and finds the latest played row in such
 * a list.
 */
#include "world/leagues/teamschedule.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/leagueorder.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

QList<TeamScheduleGame> CollectTeamSchedule(const CTeam* team) {
  QList<TeamScheduleGame> games;
  if (!team) return games;
  auto take = [&](CGame* game, int index, int tournament) {
    // Null games are dropped here, so LastPlayedRow can dereference every row.
    if (game && game->Involves(team->id)) games.append({game, index, tournament});
  };
  if (const CLeague* league = GetLeagueByIndex(team->league))
    for (int i = 0; i < league->GetScheduleSize(); ++i) take(league->GetScheduleGame(i), i, -1);
  for (int t = 0; t < g_TournamentList.size(); ++t) {
    const CTournament* tournament = g_TournamentList.at(t);
    if (!tournament) continue;
    const bool own = tournament->leagueId == team->league;
    const bool interleague = tournament->kind == kTournamentInterleague && tournament->IncludesLeague(team->league);
    // One joint test, so a tournament that qualifies both ways adds its games once.
    if (!own && !interleague) continue;
    for (int i = 0; i < tournament->GetGameCount(); ++i) take(tournament->GetGame(i), i, t);
  }
  // The sort is stable: games that compare equal stay in collection order, league schedule first.
  std::stable_sort(games.begin(), games.end(), [](const TeamScheduleGame& a, const TeamScheduleGame& b) {
    return SortGamesByDateAsc(a.game, b.game);
  });
  return games;
}

int LastPlayedRow(const QList<TeamScheduleGame>& games) {
  for (int row = games.size() - 1; row >= 0; --row)
    if (games.at(row).game->played) return row;
  return -1;
}
