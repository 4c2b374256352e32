#include "world/leagues/leagueedit.h"

#include "world/leagues/tournament.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"

bool RemoveTournament(qint32 tournament) {
  CTournament* t = GetTournamentByIndex(tournament);
  if (!t || t->isRemoved) return false;
  t->isRemoved = true;
  EmitWorldEvent(LeagueEdited{GetLeagueByIndex(t->leagueId) ? t->leagueId : kNoIndex});
  return true;
}
