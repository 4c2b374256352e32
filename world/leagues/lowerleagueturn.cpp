// The season turn of the leagues that are not played.
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr qint32 kNoAgeLimit = 99;

// The computer-run active teams of the league, in team-list order.
QList<CTeam*> ComputerTeamsOf(const CLeague& league) {
  QList<CTeam*> teams;
  for (CTeam* team : g_TeamList)
    if (team && team->active && team->league == league.id && !team->humanControlled) teams.append(team);
  return teams;
}

}  // namespace

void CLeague::KiLowerLeagueSeasonTurn() {
  for (CTeam* team : ComputerTeamsOf(*this)) {
    team->ReleaseOverAgePlayers();
    team->ReleaseExcessContracts();
  }
}

void ProcessLowerLeagueTeams() {
  for (const CLeague* league : g_LeagueList) {
    const CLeagueRules* rules = RulesOf(league);
    if (!league || league->isPlayable || !rules || rules->maximumAge >= kNoAgeLimit) continue;
    for (CTeam* team : ComputerTeamsOf(*league)) {
      // Players who have outgrown the age group leave; the list is copied as releases change it.
      const QList<CPlayer*> roster = team->franchiseRoster;
      for (CPlayer* player : roster)
        if (player && !player->removed && !player->retired && player->GetAgeInSeason(-1) > rules->maximumAge)
          team->ReleasePlayer(player, false);
    }
  }
}
