// The release requirement of the cut-down day.
#include "world/teams/rosterexcess.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

// The larger count, not the sum, since a foreigner let go can also be one of the contracts: 2 and
// 3 give 3. The 0 hides counts below the limits.
int RosterExcess::Players() const { return std::max({foreigners, contracts, 0}); }

RosterExcess CountRosterExcess(const CTeam& team) {
  RosterExcess excess;
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(team.league));
  if (!rules) return excess;
  const int foreignerLimit = rules->GetMaxForeignPlayers(&team);
  if (foreignerLimit < CLeagueRules::kNoForeignerLimit)
    excess.foreigners = team.CountActiveRosterForeigners() - foreignerLimit;
  // With a maximum of 50, 48 contracts and 3 agreed offers give 1.
  if (rules->contractMaximum > 0)
    excess.contracts = team.GetContractCount() + team.CountAgreedOffers() - rules->contractMaximum;
  return excess;
}

void KiCutRosterToLimits(CTeam& team) {
  if (CountRosterExcess(team).foreigners > 0) team.KiCheckRoster(true);
  // Counted afresh, so that changes made by the roster check are seen.
  if (CountRosterExcess(team).contracts > 0) team.ReleaseExcessContracts();
}
