/*
 * Answers who can be hired and by whom, reading the world lists without changing them.
 * GetStaffMarket filters the unemployed, while IsStaffHireOpen checks the manager's rights and
 * then asks MayJoinTeam about the staff member's present employer. Only the market applies
 * IsWillingToJoinLeague.
 */
#include "world/staff/staffmarket.h"

#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {
bool IsMarketRole(int role) {
  return role != kRoleManagerAndCoach && role != kRoleGeneralManager && role != kRoleOwner;
}
}  // namespace

QList<CPersonal*> GetStaffMarket(const CTeam* team, int role) {
  QList<CPersonal*> market;
  if (!team || !GetLeagueByIndex(team->league)) return market;
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff || staff->team != kNoIndex || staff->retired || !IsMarketRole(staff->role)) continue;
    if (role != -1 && staff->role != role) continue;
    if (staff->IsWillingToJoinLeague(team)) market.append(staff);
  }
  return market;
}

bool MayJoinTeam(const CPersonal& staff, const CTeam& team) {
  if (staff.team == team.id) return true;
  const CTeam* employer = GetTeamByIndex(staff.team);
  const CLeague* theirs = employer ? GetLeagueByIndex(employer->league) : nullptr;
  // No employer, or one whose league is not found, means nothing holds him back.
  if (!theirs) return true;
  const CLeague* ours = GetLeagueByIndex(team.league);
  // Prestige must be strictly higher, so a move between equal leagues, or within one, is refused
  // even in the off-season.
  return ours && theirs->prestige < ours->prestige && theirs->seasonPhase == kPhaseOffseason;
}

bool IsStaffHireOpen(const CPersonal& manager, const CPersonal& staff) {
  const CTeam* own = GetTeamByIndex(manager.team);
  if (!own) return false;
  const bool severalManagers = g_WorldState && g_WorldState->MultipleManagers;
  if (severalManagers && !manager.commissioner) return false;
  return staff.team != own->id && MayJoinTeam(staff, *own);
}

bool IsHeadCoachSlotOpen(const CTeam& team, const CPersonal& manager) {
  // Any negative index counts as an empty post, not just kNoIndex.
  return team.headCoach < 0 || team.headCoach == manager.id;
}
