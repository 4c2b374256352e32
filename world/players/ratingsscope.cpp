#include "world/players/ratingsscope.h"

#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The player whose steps the open scope serves, and whether a step left his ratings to it.
struct ScopeState {
  CPlayer* player = nullptr;
  bool pending = false;
};

thread_local ScopeState g_scope;

// He holds a report of a human-run team: bringing his ratings up to date composes it (draws).
bool HasHumanTeamReport(const CPlayer& player) {
  for (const CScoutingReport* report : qAsConst(player.scoutingReports)) {
    if (!report) continue;
    const CTeam* team = GetTeamByIndex(report->teamId);
    if (team && team->humanControlled) return true;
  }
  return false;
}

}  // namespace

PlayerRatingsScope::PlayerRatingsScope(CPlayer& player)
    : m_player(&player), m_outer(g_scope.player), m_outerPending(g_scope.pending) {
  g_scope.player = &player;
  g_scope.pending = false;
}

PlayerRatingsScope::~PlayerRatingsScope() {
  const bool pending = g_scope.pending;
  g_scope.player = m_outer;
  g_scope.pending = m_outerPending;
  if (!pending) return;
  m_player->CalcOverallRating(false);
  m_player->CalcAbility(false, false);
  m_player->RefreshScoutingReports();
}

bool LeaveRatingsToScope(const CPlayer& player) {
  if (g_scope.player != &player || HasHumanTeamReport(player)) return false;
  g_scope.pending = true;
  return true;
}
