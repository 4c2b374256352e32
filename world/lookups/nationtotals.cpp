/*
 * Clears each nation's three counters and then tallies leagues, teams and players afresh, so
 * calling it again doesn't add to old totals. Leagues carry their nation's index, while teams and
 * players reach theirs through a city.
 */
#include "world/lookups/nationtotals.h"

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
CNation* NationOfCity(int cityIndex) {
  const CCity* city = GetCityByIndex(cityIndex);
  // Null for an unknown city, which the callers take as a record that counts nowhere.
  return city ? GetNationByIndex(city->GetNationIndex()) : nullptr;
}
}  // namespace

void CountNationTotals() {
  for (CNation* nation : qAsConst(g_NationList)) {
    if (!nation) continue;
    nation->leagueCount = 0;
    nation->teamCount = 0;
    nation->playerCount = 0;
  }
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague) continue;
    if (CNation* nation = GetNationByIndex(league->nationIndex)) ++nation->leagueCount;
  }
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active) continue;
    if (CNation* nation = NationOfCity(team->city)) ++nation->teamCount;
  }
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || player->retired || player->removed) continue;
    if (CNation* nation = NationOfCity(player->GetBirthCityIndex())) ++nation->playerCount;
  }
}
