// Signing eligibility and release.
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
// Transfer agreement values of a league for another league.
constexpr qint32 kTransferFree = -1;
constexpr qint32 kTransferFreeInSummer = -2;
// Transaction-history kinds of a release.

// 23 June to 31 August of the world year, both days included.
bool IsInSummerTransferWindow(const QDate& today) {
  if (!today.isValid()) return false;
  // The bounds are built from the year of today, so the window repeats yearly: 22 June fails, 23
  // June and 31 August pass, 1 September fails.
  return today >= QDate(today.year(), 6, 23) && today <= QDate(today.year(), 8, 31);
}

// The agreement is read from the signing league's side, looked up by the id of the league he would
// leave. A player without a franchise gets false here, which is why CanBeSignedByTeam uses the
// result only when franchiseTeamId is set.
bool IsTransferAllowed(const CLeague* league, const CLeague* franchiseLeague) {
  if (!league || !franchiseLeague) return false;
  const qint32 agreement = league->GetAgreement(franchiseLeague->id);  // 0 (none) outside the list
  if (agreement == kTransferFree) return true;
  return agreement == kTransferFreeInSummer && IsInSummerTransferWindow(WorldDate());
}
}  // namespace

// A teamIndex of 0 or more decides alone; leagueIndex counts only when teamIndex is negative and
// then asks whether the league as a whole could sign him. The first failed check refuses.
bool CPlayer::CanBeSignedByTeam(int teamIndex, int leagueIndex) const {
  if (removed || retired) return false;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;

  const CTeam* team = nullptr;
  const CLeague* league = nullptr;
  if (teamIndex >= 0) {
    team = GetTeamByIndex(teamIndex);
    if (team) {
      league = GetLeagueByIndex(team->league);
      // A team whose parent team's league holds his rights with some team may not sign him.
      for (qint32 parentId : team->parentTeams) {
        if (parentId < 0) continue;
        const CTeam* parent = GetTeamByIndex(parentId);
        if (parent && GetRightsTeam(parent->league) >= 0) return false;
      }
    }
  } else if (leagueIndex >= 0) {
    league = GetLeagueByIndex(leagueIndex);
  }
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;

  const bool transferAllowed = IsTransferAllowed(league, franchiseLeague);
  if (signingLock != kNoSigningBlock) return false;

  // He belongs to a franchise and the leagues have no free transfer at this date, so the one way
  // out is a termination clause naming the signing league. Without a current contract the clause
  // is kNoIndex and he is refused.
  if (franchiseTeamId >= 0 && !transferAllowed) {
    const CContract* current = GetContract(false, false);
    const qint32 clauseLeague = current ? current->terminationClauseLeague : kNoIndex;
    if (!league || clauseLeague != league->id) return false;
  }

  if (team) {
    if (!team->KiCheckPlayerMinMaxAge(id, true, false)) return false;
  } else if (rules) {
    const qint32 age = GetAgeInSeason(-1);
    if (age < rules->minimumAge || age > rules->maximumAge) return false;
  }

  // Under league rights kRightsReleased opens him to the teams of the league, while a holder
  // reserves him for itself. A query by league alone has no team to compare, so it passes only on
  // released rights.
  if (rules && rules->leagueRights) {
    const qint32 holder = GetRightsTeam(league->id);
    return holder == kRightsReleased || (team && holder == team->id);
  }
  return true;
}

void CPlayer::ReleaseFromTeam(bool release, bool keepRights) {
  // Team, league and rules are resolved first because the ids leading to them are cleared midway;
  // the later steps work on these pointers.
  CTeam* team = GetTeamByIndex(this->team);
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  const qint32 franchiseId = franchise ? franchise->id : kNoIndex;

  // Must come before the ids are cleared: RemoveFromFranchiseRoster finds the owning roster
  // through team and franchiseTeamId and gives up when either is negative.
  RemoveFromFranchiseRoster();

  NoteRosterMove(this);
  this->team = kNoIndex;
  franchiseTeamId = kNoIndex;
  dressed = false;
  mood = 50;
  moodEvents.clear();
  moodEventCount = 0;
  rosterMoveMark = kNoRosterMove;
  teamBoundValue = 0;
  jersey = kNoJersey;
  rosterStatus = kRosterActive;
  supplementaryRole = 0;

  if (team) {
    for (qint32* slot : {&team->captain, &team->alternateCaptain1, &team->alternateCaptain2})
      if (*slot == id) *slot = kNoPlayerSlot;
    team->RemoveFromLines(id);
  }
  if (league) {
    league->RemoveFromWaivers(id);
    league->RemoveFromTradingBlock(this);
  }
  CancelTradeOffers();
  if (team) {
    team->forwards.removeAll(this);
    team->defencemen.removeAll(this);
    team->goalies.removeAll(this);
  }
  waitsForOfferSheets = false;

  // Released rights are stored as an entry rather than erased, because CanBeSignedByTeam looks for
  // kRightsReleased. With freeAgents unset, a departure with release false leaves the rights entry
  // as it was.
  if (rules && (rules->freeAgents || release) && !keepRights) {
    SetRightsTeam(league->id, kRightsReleased);
    unrestrictedFreeAgent = true;
  }

  const QDate today = WorldDate();
  if (CContract* current = GetContract(false, false)) {
    current->status = CContract::kEnded;
    current->statusDate = today;
  } else if (CContract* tryout = GetTryoutContract()) {
    tryout->status = CContract::kEnded;
    tryout->type = CContract::kTryoutReleased;
  }
  if (CContract* next = GetContract(true, false)) {
    next->status = CContract::kEnded;
    next->statusDate = today;
  }
  for (CContract& contract : contracts) contract.preferredOffer = false;

  if (league) {
    if (release)
      AddTransactionHistoryEntry(id, kNoIndex, CPlayerTransaction::kReleased, franchiseId, QStringLiteral("Released"));
    else
      AddTransactionHistoryEntry(id, kNoIndex, CPlayerTransaction::kLeftTeam, franchiseId, QString());
  }
}
