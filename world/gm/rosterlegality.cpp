// A club's active roster against its league's limits.
#include "world/gm/rosterlegality.h"

#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Passing the player's own team makes the team test true by itself, which is how the snapshot asks
// whether he is active anywhere.
bool IsActiveFor(const CPlayer& player, qint32 teamId) {
  return !player.retired && !player.removed && player.team == teamId && player.rosterStatus == kRosterActive &&
         !IsWaivedToLeave(player);
}

constexpr qint32 kOnTheWire = 2;  // CPlayer::waiverStatus while he is on a wire

}  // namespace

bool IsWaivedToLeave(const CPlayer& player) {
  // A waived player whose destination is his present team is staying, so he does not count as
  // leaving.
  if (player.waiverStatus != kOnTheWire || player.waiverDestination == player.team) return false;
  const CTeam* current = GetTeamByIndex(player.team);
  const CLeague* league = current ? GetLeagueByIndex(current->league) : nullptr;
  // The status alone is not enough: the league's wire must also list him. Without a team or league
  // he is not leaving.
  return league && IsOnWaiverWire(*league, player.id);
}

RosterLegality CheckRosterLegality(const CTeam& team) {
  RosterLegality legality;
  const CLeague* league = GetLeagueByIndex(team.league);
  const CLeagueRules* rules = RulesOf(league);
  // Without a league or rules there is nothing to measure against, and the default result is
  // returned.
  if (!league || !rules) return legality;
  int goalies = 0;
  int defencemen = 0;
  int forwards = 0;
  int counted = 0;
  static QVector<CPlayer*> candidates;  // kept for its capacity
  candidates.clear();
  CollectRosterCandidates(team.id, candidates);
  for (const CPlayer* player : qAsConst(candidates)) {
    if (!IsActiveFor(*player, team.id)) continue;
    if (player->position == kPositionGoalie)
      ++goalies;
    else if (IsDefencePosition(player->position))
      ++defencemen;
    else if (player->position >= kPositionLeftWing)
      ++forwards;
    // Counted apart from the position groups: a two-way player may be exempt from the limit yet
    // still help to meet a minimum.
    if (!rules->exemptTwoWayFromRoster || player->CountsAgainstRoster(&team)) ++counted;
  }
  legality.belowMinimum =
      goalies < league->rosterGoalies || defencemen < league->rosterDefencemen || forwards < league->rosterForwards;
  // With a limit of 23, 23 counted players are legal and 24 are not; 0 sets no limit.
  legality.overLimit = rules->activeRoster > 0 && counted > rules->activeRoster;
  return legality;
}

void ActiveRosterSnapshot::Take() {
  teamOf_.resize(g_PlayerList.size());
  fit_.resize(g_PlayerList.size());
  for (int index = 0; index < g_PlayerList.size(); ++index) {
    const CPlayer* player = g_PlayerList.at(index);
    const bool active = player && IsActiveFor(*player, player->team);
    teamOf_[index] = active ? player->team : kNoIndex;
    fit_[index] = active && player->IsFitToPlay();
  }
}

QSet<qint32> ActiveRosterSnapshot::ClubsThatLostPlayers() const {
  QSet<qint32> clubs;
  // Players added since Take lie beyond the snapshot and are not looked at, so a club that only
  // gained players is not reported.
  for (int index = 0; index < teamOf_.size() && index < g_PlayerList.size(); ++index) {
    const qint32 teamId = teamOf_.at(index);
    if (teamId < 0) continue;
    const CPlayer* player = g_PlayerList.at(index);
    // A player who was already unfit at Take is no loss while he stays active; one who has become
    // unfit since is.
    if (!player || !IsActiveFor(*player, teamId) || (fit_.at(index) && !player->IsFitToPlay())) clubs.insert(teamId);
  }
  return clubs;
}
