// Standings places of a league's teams.

#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/teamorder.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

void CLeague::CalculateStandings(int conference, int division, int /*leadersFirst*/, bool byLastSeason) {
  // A group given is matched; a group not given matches every team (a team without a division
  // still belongs to its conference's table and to no other).
  QList<CTeam*> teams;
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != id) continue;
    if (conference != -1 && team->conference != conference) continue;
    if (division != -1 && team->division != division) continue;
    teams.append(team);
  }
  std::sort(teams.begin(), teams.end(), byLastSeason ? SortTeamsByLastSeasonPointsDesc : SortTeamsByPointsDesc);
  for (int i = 0; i < teams.size(); ++i) teams.at(i)->seasonLine.Counter(kStatPlace) = static_cast<quint16>(i + 1);
}
