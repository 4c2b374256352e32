#pragma once
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"

// The league's schedule, then the games of the tournaments of that league in list order.
template <class Visit>
void VisitLeagueGames(const CLeague& league, Visit visit) {
  for (CGame* game : league.schedule)
    if (game) visit(*game);
  for (const CTournament* tournament : g_TournamentList) {
    if (!tournament || tournament->leagueId != league.id) continue;
    for (CGame* game : tournament->games)
      if (game) visit(*game);
  }
}
