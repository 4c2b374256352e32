#pragma once
#include <QHash>
#include <QVector>

#include "world/records/store/fwd.h"

// While a LeagueTeamsScope is open, the teams of a league are read from a table built once, at
// the first lookup, instead of walking the whole team list for each league. The table is built
// again when teams are appended; a team moved to another league while a scope is open is not
// seen under its new league, nor are edits of parent slots or of `active` seen in the farm
// teams, so a scope must not span such edits (callers still test `team->league`).
class LeagueTeamsScope {
 public:
  LeagueTeamsScope();
  ~LeagueTeamsScope();
  LeagueTeamsScope(const LeagueTeamsScope&) = delete;
  LeagueTeamsScope& operator=(const LeagueTeamsScope&) = delete;
};

// The teams whose league is `leagueId`, in team-list order, without null entries. Outside a
// scope: a walk of the team list.
QVector<CTeam*> TeamsOfLeague(int leagueId);

// True while a LeagueTeamsScope is open.
bool LeagueTeamsScopeOpen();

// By franchise team id, the indexes of its first farm teams in team-list order (at most
// kParentTeamSlots), as CTeam::GetFarmTeamIndex finds them: a team names the franchise in one of
// its parent slots, the first two only while it is active. Inside a scope, built once.
QHash<qint32, QVector<qint32>> FarmTeamsByFranchise();
