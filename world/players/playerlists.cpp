/*
 * Builds player lists by running a test chosen by list code over g_PlayerList, or over a list that
 * a league, team or manager keeps. ListTarget empties the destination and applies the search
 * filter, so the branches mostly just decide who qualifies. The team builder writes to the browse
 * list when it has a filter and to the work list otherwise, while the league builder always writes
 * to the browse list. Both take the date, the current manager and the league rules from the global
 * world state. The index builder touches neither shared list and returns its own vector.
 */
#include "world/players/playerlists.h"

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playersearch.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

QList<CPlayer*> g_PlayerBrowseList;
QList<CPlayer*> g_PlayerWorkList;
QList<CPersonal*> g_StaffBrowseList;

namespace {

// The list a builder fills; with a filter only players that pass it go in.
class ListTarget {
 public:
  // Clearing here, before any branch runs, is what makes an unknown code or a missing team yield
  // an empty list instead of the previous result. Only a reference and a pointer are kept, so list
  // and filter must outlive the target.
  ListTarget(QList<CPlayer*>& list, const CPlayerFilter* filter) : m_list(list), m_filter(filter) { m_list.clear(); }

  // Appends the player when the filter lets him in; false when it did not.
  bool Add(CPlayer* player) {
    if (m_filter && !PlayerMatchesSearchFilter(player, *m_filter)) return false;
    m_list.append(player);
    return true;
  }
  // Players added this way skip the search criteria even when a filter was given.
  void AddUnfiltered(CPlayer* player) { m_list.append(player); }
  int Size() const { return m_list.size(); }

 private:
  QList<CPlayer*>& m_list;
  const CPlayerFilter* m_filter;  // null: every player goes in
};

// The team lists test both flags; the league lists look at the retired flag alone.
bool IsActivePerson(const CPlayer& player) { return !player.removed && !player.retired; }

// A current contract in its last year and no signed next contract.
bool IsInLastContractYear(const CPlayer& player) {
  // Exactly one year must remain, so a contract with none left does not count. The first argument
  // picks the contract: false the current one, true the next.
  const CContract* current = player.GetContract(false, false);
  return current && current->GetYearsRemaining() == 1 && !player.GetContract(true, false);
}

bool AllowsRestrictedFreeAgents(const CLeague* league) {
  const CLeagueRules* rules = RulesOf(league);
  return rules && rules->restrictedFreeAgents;
}

// The league index of the human manager's team; -1 without one.
int ManagerLeagueIndex() {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  const CTeam* team = manager ? GetTeamByIndex(manager->team) : nullptr;
  return team ? team->league : kNoIndex;
}

// The day before the offer-sheet date, by month and day: the rules' dates name a day of every
// season, so tomorrow is compared with it (a date on the 1st has its day before in the month
// before, the 1st of January on the 31st of December).
bool IsDayBeforeOfferSheets(const QDate& today, const CLeagueRules* rules) {
  // With an offer-sheet date of 1 July this holds on 30 June of any year. A date of 29 February
  // matches only in leap years, since no other year has that tomorrow.
  const QDate offerSheets = rules ? rules->offerSheetDeadline : QDate();
  if (!offerSheets.isValid() || !today.isValid()) return false;
  const QDate tomorrow = today.addDays(1);
  return tomorrow.month() == offerSheets.month() && tomorrow.day() == offerSheets.day();
}

// From the offer-sheet date, included, to the end of the window (the date kept after it in the
// rules), excluded.
bool IsInOfferSheetWindow(const QDate& today, const CLeagueRules* rules) {
  // Unlike the day-before test this compares whole dates, so the year counts. A window from 1 to 8
  // July holds on the 7th but not on the 8th, and equal dates make it empty.
  if (!rules || !today.isValid()) return false;
  const QDate& start = rules->offerSheetDeadline;
  const QDate& end = rules->extraDate2;
  return start.isValid() && end.isValid() && today >= start && today < end;
}

// The team's offer-sheet candidates: restricted players of franchises in the human manager's
// league on the day before their league's offer-sheet date.
void AddOfferSheetCandidates(ListTarget& target, int teamIndex, const CLeague* league) {
  // The team index and its league only decide whether anything is listed; the players themselves
  // are picked by the manager's league.
  if (teamIndex < 0 || !AllowsRestrictedFreeAgents(league)) return;
  const int managerLeague = ManagerLeagueIndex();
  const QDate today = WorldDate();
  for (CPlayer* p : g_PlayerList) {
    if (!p || p->retired) continue;
    const CTeam* franchise = GetTeamByIndex(p->franchiseTeamId);
    if (!franchise || franchise->league != managerLeague || !IsInLastContractYear(*p)) continue;
    if (IsDayBeforeOfferSheets(today, RulesOf(GetLeagueByIndex(franchise->league)))) target.Add(p);
  }
}

// Candidates from the global player list: every active player for whom `test` holds.
template <class Test>
void AddFromPlayerList(ListTarget& target, Test test) {
  // The null check comes first because the test takes a reference.
  for (CPlayer* p : g_PlayerList)
    if (p && IsActivePerson(*p) && test(*p)) target.Add(p);
}

}  // namespace

void GetPlayerListByKind(int code, int teamIndex, int /*unused*/, const CPlayerFilter* filter, const CDraft* draft) {
  // A null filter both selects the work list and lets everyone in, so callers without a filter
  // leave the browse list the screens step through untouched.
  ListTarget target(filter ? g_PlayerBrowseList : g_PlayerWorkList, filter);
  const int t = teamIndex;
  const CTeam* team = GetTeamByIndex(t);
  // Null when the index names no team; the branches that need a league or team leave early, so
  // their tests can use the pointer unchecked.
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const int leagueId = league ? league->id : kNoIndex;

  switch (code) {
    case kListActiveRoster:
      AddFromPlayerList(target, [t](const CPlayer& p) { return p.team == t && p.rosterStatus == kRosterActive; });
      break;
    case kListFranchise:
      AddFromPlayerList(target, [t](const CPlayer& p) { return p.franchiseTeamId == t; });
      break;
    case kListInjuryReserve:
      AddFromPlayerList(target,
                        [t](const CPlayer& p) { return p.team == t && p.rosterStatus == kRosterInjuryReserve; });
      break;
    case kListFreeAgents:
      AddFromPlayerList(target, [](const CPlayer& p) { return p.franchiseTeamId < 0; });
      break;
    case kListDesignatedForAssignment:
      AddFromPlayerList(target, [t](const CPlayer& p) { return p.franchiseTeamId == t && p.team < 0; });
      break;
    case kListUnsignedRights:
      if (!league) break;
      AddFromPlayerList(
          target, [t, leagueId](const CPlayer& p) { return p.GetRightsTeam(leagueId) == t && p.franchiseTeamId != t; });
      break;
    case kListTradingBlock:
      if (!league) break;
      // The block covers the whole league, so it is narrowed to this team. The removed and retired
      // flags are not tested here.
      for (CPlayer* p : league->tradingBlock)
        if (p && p->franchiseTeamId == t) target.Add(p);
      break;
    case kListReserve:
      AddFromPlayerList(target,
                        [t](const CPlayer& p) { return p.team == t && p.rosterStatus == kRosterCapNotCounted; });
      break;
    case kListDressed:
      AddFromPlayerList(target,
                        [t](const CPlayer& p) { return p.team == t && p.rosterStatus == kRosterActive && p.dressed; });
      break;
    case kListFranchiseAndRights:
      if (!league) break;
      // One pass with an either-or test lists a player once even when the team holds both his
      // rights and his franchise. In trace mode the names the filter turned away are logged.
      for (CPlayer* p : g_PlayerList) {
        if (!p || !IsActivePerson(*p) || (p->GetRightsTeam(leagueId) != t && p->franchiseTeamId != t)) continue;
        if (!target.Add(p) && g_trace_mode) TraceLog(p->GetFullName());
      }
      break;
    case kListOfferSheetCandidates:
      AddOfferSheetCandidates(target, t, league);
      break;
    case kListPossibleFreeAgents:
      AddFromPlayerList(target, [t](const CPlayer& p) { return p.franchiseTeamId == t && IsInLastContractYear(p); });
      break;
    case kListProtected:
      if (!team) break;
      for (CPlayer* p : team->protectionList)
        if (p) target.AddUnfiltered(p);
      break;
    case kListShortlist:
      // Depends on the current manager alone; the team index plays no part.
      if (const CPersonal* manager = GetPersonalByIndex(g_CurrentManager))
        for (CPlayer* p : manager->shortList)
          if (p) target.Add(p);
      break;
    case kListForeigners:
      if (!league) break;
      AddFromPlayerList(target, [t, team, league](const CPlayer& p) {
        return p.franchiseTeamId == t && !p.IsOutsideFranchiseSystem() && league->IsPlayerForeigner(&p, team);
      });
      break;
    case kListExposed:
      if (!team) break;
      AddFromPlayerList(target, [team, draft](const CPlayer& p) {
        return !team->IsPlayerProtected(&p) && p.MeetsGamesPlayedRule(team, draft);
      });
      break;
    case kListSignable:
      if (!team) break;
      // A loop of its own, because the shared helper would send the players through the filter.
      for (CPlayer* p : g_PlayerList)
        if (p && IsActivePerson(*p) && team->IsPlayerAvailableToSign(p, true)) target.AddUnfiltered(p);
      break;
    default:
      break;
  }
}

void GetLeaguePlayerListByKind(int code, int leagueIndex, const CPlayerFilter& filter, int /*unused1*/, int /*unused2*/,
                               int teamIndex) {
  // Made before the league is looked up, so an unknown league still empties the browse list.
  ListTarget target(g_PlayerBrowseList, &filter);
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  if (!league) return;
  const int l = leagueIndex;
  const auto teamInLeague = [l](int index) {
    const CTeam* team = GetTeamByIndex(index);
    return team && team->league == l;
  };
  // Of the person flags the league lists test only the retired flag.
  const auto addEach = [&target](auto test) {
    // A removed player who is not retired can therefore appear in these lists.
    for (CPlayer* p : g_PlayerList)
      if (p && !p->retired && test(*p)) target.Add(p);
  };

  switch (code) {
    case kListInjuryReserve:
      addEach([&](const CPlayer& p) { return teamInLeague(p.team) && p.rosterStatus == kRosterInjuryReserve; });
      break;
    case kListFreeAgents:
      // Free agents belong to no league, so the result is the same for every valid league index.
      addEach([](const CPlayer& p) { return p.franchiseTeamId < 0; });
      break;
    case kListTradingBlock:
      for (CPlayer* p : league->tradingBlock)
        if (p) target.Add(p);
      break;
    case kListOfferSheetCandidates: {
      if (!AllowsRestrictedFreeAgents(league)) break;
      const CLeagueRules* rules = RulesOf(league);
      const QDate today = WorldDate();
      // Today's date is the same for all players, so it is settled once and the scan is skipped
      // outside the window.
      if (!IsInOfferSheetWindow(today, rules)) break;
      addEach([&](const CPlayer& p) {
        return teamInLeague(p.franchiseTeamId) && p.waitsForOfferSheets && IsInLastContractYear(p);
      });
      break;
    }
    case kListPossibleFreeAgents:
      addEach([&](const CPlayer& p) { return teamInLeague(p.franchiseTeamId) && IsInLastContractYear(p); });
      break;
    case kListProtected: {
      const CTeam* team = GetTeamByIndex(teamIndex);
      if (!team) break;
      // The team index is used only here, to ask which free agents that team may sign.
      addEach([team](const CPlayer& p) { return p.franchiseTeamId < 0 && team->IsPlayerAvailableToSign(&p, true); });
      break;
    }
    case kListSigningCandidates:
      for (CPlayer* p : g_PlayerList) {
        // The size is tested before the next player is added: at 30 another still goes in, and the
        // scan stops at 31. Players the filter refuses do not count.
        if (target.Size() > kSigningCandidateLimit) break;
        if (p && !p->retired && p->franchiseTeamId < 0 && p->CanBeSignedByTeam(kNoIndex, league->id)) target.Add(p);
      }
      break;
    default:
      break;
  }
}

// The results are positions in g_PlayerList, so they hold only while that list keeps its order.
QVector<int> GetPlayerIndexListByKind(int code, int teamIndex) {
  QVector<int> indexes;
  const CTeam* team = GetTeamByIndex(teamIndex);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  // The loop reads the league's id for this code, so a missing league has to end the call here.
  if (code == kListUnsignedRights && !league) return indexes;
  if (code != kListFranchise && code != kListUnsignedRights) return indexes;
  for (int i = 0; i < g_PlayerList.size(); ++i) {
    const CPlayer* p = g_PlayerList.at(i);
    if (!p) continue;
    if (p->retired) continue;
    // The conditional binds looser than &&, so both rights conditions belong to the second branch.
    const bool wanted = code == kListFranchise
                            ? p->franchiseTeamId == teamIndex
                            : p->GetRightsTeam(league->id) == teamIndex && p->franchiseTeamId != teamIndex;
    if (wanted) indexes.append(i);
  }
  return indexes;
}
