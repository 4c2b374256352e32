// Tests a roster move asks of a player: whether his move to the injury list allows an emergency
// call-up, and whether his transaction history already holds an entry.
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
enum PositionGroup { kGoalieGroup, kDefenceGroup, kForwardGroup, kGroupCount };

// The group of a best position (0 goalie, 1-2 defence, 3-5 forwards); kGroupCount for none.
int GroupOf(int position) {
  if (position == kPositionGoalie) return kGoalieGroup;
  if (IsDefencePosition(position)) return kDefenceGroup;
  if (IsForwardPosition(position)) return kForwardGroup;
  return kGroupCount;
}
}  // namespace

bool CPlayer::AllowsEmergencyCallup() const {
  const CTeam* own = GetTeamByIndex(team);
  const CLeague* league = own ? GetLeagueByIndex(own->league) : nullptr;
  const CLeagueRules* rules = RulesOf(league);
  if (!rules || !rules->rosterMinimumsRule || !rules->exemptionRules) return false;
  int counts[kGroupCount] = {};
  for (const CPlayer* other : RosterCandidates(team)) {
    if (other == this || other->removed || other->retired || other->team != team ||
        other->rosterStatus != kRosterActive)
      continue;
    const int group = GroupOf(other->GetBestPosition());
    if (group < kGroupCount) ++counts[group];
  }
  return counts[kGoalieGroup] < league->rosterGoalies || counts[kDefenceGroup] < league->rosterDefencemen ||
         counts[kForwardGroup] < league->rosterForwards;
}

bool CPlayer::HasTransaction(const CPlayerTransaction* entry) const {
  if (!entry) return false;
  for (const CPlayerTransaction* held : transactionHistory) {
    if (held && held->date == entry->date && held->kind == entry->kind && held->player == entry->player &&
        held->firstTeam == entry->firstTeam && held->secondTeam == entry->secondTeam && held->text == entry->text)
      return true;
  }
  return false;
}
