// The team's game of today, for the top bar's day stop.

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

CGame* FirstUnplayedGame(const QList<CGame*>& games, const QDate& today, qint32 team) {
  for (CGame* game : games) {
    if (game && !game->played && game->date == today && game->Involves(team)) return game;
  }
  return nullptr;
}

}  // namespace

// Searches the league schedule first and then the tournaments in array order, so a league game
// wins over a tournament game on the same day. Played games are passed over, so the answer changes
// once today's game is marked played.
CGame* CTeam::GetTodaysGame() const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own || !g_WorldState || id < 0) return nullptr;
  const QDate today = g_WorldState->Date;
  if (CGame* game = FirstUnplayedGame(own->schedule, today, id)) return game;
  const CTournament* tournaments[] = {own->GetPlayoffTournament(false), own->GetPlayoffTournament(true),
                                      own->GetRelegationTournament(), own->GetPreRelegationTournament(),
                                      own->GetInterleagueTournament()};
  for (const CTournament* tournament : tournaments) {
    // The league may have no tournament of a given sort, in which case the entry is null.
    if (!tournament) continue;
    if (CGame* game = FirstUnplayedGame(tournament->games, today, id)) return game;
  }
  return nullptr;
}
