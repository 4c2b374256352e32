/*
 * Turns a league id into the list indexes of its teams, then has the roster index collect the
 * candidate players of those teams in one call.
 */
#include "world/leagues/leagueplayers.h"

#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

QVector<CPlayer*> LeaguePlayerCandidates(int leagueId) {
  QVector<qint32> teams;
  for (int index = 0; index < g_TeamList.size(); ++index) {
    const CTeam* team = g_TeamList.at(index);
    if (team && team->league == leagueId) teams.append(index);
  }
  QVector<CPlayer*> players;
  CollectOrganisationCandidates(teams.constData(), teams.size(), false, players);
  return players;
}
