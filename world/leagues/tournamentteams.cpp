/*
 * Picks a league's teams out of g_TeamList and sorts them by standings place or by the league's
 * own measure. Each sort is stable, so teams that compare equal keep the order they came in.
 */
#include "world/leagues/tournamentteams.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/teamorder.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

QList<CTeam*> ActiveLeagueTeams(const CLeague& league, int conference, int division) {
  QList<CTeam*> teams;
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != league.id) continue;
    if (conference != -1 && team->conference != conference) continue;
    if (division != -1 && team->division != division) continue;
    teams.append(team);
  }
  return teams;
}

QList<CTeam*> LeagueTeamsByPlace(const CLeague& league, int conference, int division) {
  QList<CTeam*> teams = ActiveLeagueTeams(league, conference, division);
  std::stable_sort(teams.begin(), teams.end(), SortTeamsByPlacementAsc);
  return teams;
}

void OrderByLeagueCriterion(QList<CTeam*>& teams, const CLeague& league) {
  if (!league.isPlayable) {
    for (CTeam* team : teams) team->statValue = team->GetTopPlayersAverage();
    std::stable_sort(teams.begin(), teams.end(), SortTeamsByStatValueDesc);
    return;
  }
  // A league whose rulesIndex finds no rules ranks by points.
  const CLeagueRules* rules = GetRulesByIndex(league.rulesIndex);
  std::stable_sort(teams.begin(), teams.end(),
                   rules && rules->RanksByWinPercentage() ? SortTeamsByWinPctDesc : SortTeamsByPointsDesc);
}

// The result holds table indexes, not a running count, so gaps survive: the names "East", "",
// "West" give 0 and 2.
QList<int> NamedSlots(const QVector<QString>& names) {
  QList<int> named;
  for (int i = 0; i < names.size(); ++i)
    if (!names.at(i).isEmpty()) named.append(i);
  return named;
}
