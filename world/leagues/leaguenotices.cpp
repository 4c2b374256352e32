// What a league tells its human-managed teams.
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

void CLeague::NotifyHumanTeamsOfPlayer(CPlayer* player) {
  if (!player) return;
  for (CTeam* team : g_TeamList)
    if (team && team->active && team->humanControlled && team->league == id) team->GenerateScoutReport(player);
}
