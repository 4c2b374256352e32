// The computer's season-turn staff and roster jobs of a team. Not built yet: they change nothing.
#include "world/teams/team.h"

void CTeam::KiSeasonTurnCapMoves(const CLeagueRules* /*rules*/) {}

void CTeam::KiSeasonTurnRosterReview() {}
