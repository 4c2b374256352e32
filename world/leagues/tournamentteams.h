#pragma once
#include <QList>
#include <QVector>

#include "world/records/store/fwd.h"

// Team lists that the tournament parts share.

// Index of a round code (0 final .. 3 round of sixteen) in the per-round arrays; -1 otherwise.
inline int TournamentRoundIndex(int round) { return round >= 0 && round <= 3 ? 3 - round : -1; }

// The league's active teams in global team order; conference and division -1 match any.
QList<CTeam*> ActiveLeagueTeams(const CLeague& league, int conference = -1, int division = -1);
// Those teams ordered by their standings place (call CLeague::CalculateStandings first).
QList<CTeam*> LeagueTeamsByPlace(const CLeague& league, int conference = -1, int division = -1);
// Orders teams of the league without places: by winning percentage or points in a played
// league (as its rules rank), by the top players' average (written to statValue) otherwise.
void OrderByLeagueCriterion(QList<CTeam*>& teams, const CLeague& league);
// The named slots of a conference or division table, in table order.
QList<int> NamedSlots(const QVector<QString>& names);
