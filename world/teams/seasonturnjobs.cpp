// The computer's season-turn roster jobs of a team.
#include "world/leagues/league.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

void CTeam::KiSeasonTurnCapMoves(const CLeagueRules* rules) {
  if (!rules || rules->salaryCap <= 0 || humanControlled) return;
  // A team over the cap brings its cap hit down before it signs anybody.
  qint32 space = GetCapSpace(false);
  if (space < 0) KiReduceCapHit(space);
  KiSignCapRightsPlayers();
}

void CTeam::KiSeasonTurnRosterReview() {
  if (humanControlled) return;
  ReleaseExcessContracts();
  // Only an oversized active roster is thinned here; the holes are filled afterwards.
  FitRosterToRules(true);
}
