/*
 * Resets the teams' expansion-loss marks at the start of a draft and settles the contract length a
 * prospect demands.
 */
#include "world/leagues/draftpicksteps.h"

#include <algorithm>

#include "world/gm/draftpick.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

void ClearExpansionLossesBeforeFirstPick(const CDraft* draft) {
  if (!draft || draft->currentRound != 0 || draft->currentPick != 0) return;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team) team->lostExpansionPlayer = false;
}

int DrawDemandedDraftContractLength(CPlayer& player, const CLeague& league, qint32 salary) {
  int length = DrawnContractYears(league, salary);
  // A maximum of 0 or less means no cap. A draw of 8 years under a maximum of 5 gives 5; the lower
  // bound comes last, so a draw of 0 still gives 1.
  if (const CLeagueRules* rules = GetRulesByIndex(league.rulesIndex))
    if (rules->GetMaxContractLength() > 0) length = std::min<int>(length, rules->GetMaxContractLength());
  length = std::max(1, length);
  player.demandedContractLength = quint16(length);
  return length;
}
