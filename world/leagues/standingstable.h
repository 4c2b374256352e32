#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// The league's active teams in team-list order: the teams CLeague::CalculateStandings reads.
QList<CTeam*> ActiveTeamsOfLeague(const CLeague& league);

// CLeague::CalculateStandings with the league's teams given (ActiveTeamsOfLeague, unchanged
// since), for callers that place several tables of one league in a row without walking the
// whole team list for each.
void CalculateStandingsOf(CLeague& league, const QList<CTeam*>& leagueTeams, int conference, int division,
                          int leadersFirst, bool byLastSeason);
