// Junior-age rule, junior-team send-downs and the veteran test of the roster moves.
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

bool CPlayer::IsJuniorAgeEligible() const {
  const CContract* contract = GetContract(false, false);
  if (!contract) return false;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  const CLeagueRules* rules = franchiseLeague ? GetRulesByIndex(franchiseLeague->rulesIndex) : nullptr;
  if (rules && rules->minorOption)
    return GetAge() < rules->minorOptionMaxAge &&
           (rules->minorOptionForeigners || !franchiseLeague->IsPlayerForeigner(this, franchise));
  if (contract->clauseTeamId != kNoIndex && contract->clauseAgeLimit != 0 && g_WorldState &&
      g_WorldState->Season - GetBirthDate().year() < contract->clauseAgeLimit) {
    const CTeam* clauseTeam = GetTeamByIndex(contract->clauseTeamId);
    return clauseTeam && franchise && clauseTeam->league == franchise->league;
  }
  return true;
}

bool CPlayer::SendDownToJuniorTeam(CTeam* /*team*/) { return false; }

bool CPlayer::IsTopLeagueVeteran() const { return false; }
