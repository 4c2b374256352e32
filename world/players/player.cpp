/*
 * Sets up and frees a player's record and answers questions about his rights, contracts and league
 * eligibility. Contract look-ups other than tryouts go from GetContract through the header's
 * FirstContractOf to FindFirstContractOf, which walks the list and stores the place it found in
 * contractPlaces for the next call. IsEntryLevelEligible follows indexes from team to league to
 * rules and refuses when a link is missing.
 */
#include "world/players/player.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/rightsindex.h"
#include "world/players/scoutingreport.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

namespace {
const QDate kUnsetPlayerDate(1900, 1, 1);
// League kinds (CLeague::juniorType); -1 is a professional league.
constexpr int kEntryLevelMaxAge = 25;  // outside the first league

// The game table of a new player: no values yet. Shared by the players until theirs changes.
const QList<qint32>& EmptyGameTable() {
  static const QList<qint32> table = [] {
    QList<qint32> pairs;
    pairs.reserve(2 * kGameTablePairs);
    for (int i = 0; i < kGameTablePairs; ++i) pairs << -1 << 0;
    return pairs;
  }();
  return table;
}
}  // namespace

CPlayer::CPlayer() {
  // Nations, birth city and team links keep the person base's "none" values.
  contentment = 55;
  role = -1;
  mood = 50;

  injuryDate = kUnsetPlayerDate;
  auxDateA = kUnsetPlayerDate;
  transferQuoteDate = kUnsetPlayerDate;
  waiverClaimDate = kUnsetPlayerDate;

  positionRatings = QVector<quint16>(kPositionRatingValues, 0);
  pairList = EmptyGameTable();
}

// Only the lists of pointers need freeing here; contracts are held by value. The deleted copy
// operations keep two players from freeing the same entries.
CPlayer::~CPlayer() {
  qDeleteAll(skaterSeasonLines);
  qDeleteAll(goalieSeasonLines);
  qDeleteAll(skaterGameLines);
  qDeleteAll(goalieGameLines);
  qDeleteAll(scoutingReports);
  qDeleteAll(transactionHistory);
}

void CPlayer::SetRightsTeamAt(int index, qint32 rightsTeam) {
  if (index < 0 || index >= rights.size()) return;
  rights[index].second = rightsTeam;
  // Writing to the public rights list directly would skip this notice, so a changed team should go
  // through here.
  NoteRightsChange(this);
}

qint32 CPlayer::GetRightsTeam(qint32 league) const {
  for (const RightsEntry& entry : rights) {
    if (entry.first == league) return entry.second;
  }
  return kNoIndex;
}

void CPlayer::ClearDraftRecords() {
  draftRecords.clear();
  draftRecordRows = 0;
}

void CPlayer::ClearTransactionHistory() {
  qDeleteAll(transactionHistory);
  transactionHistory.clear();
}

const CContract* CPlayer::GetTryoutContract() const {
  if (!MayHoldTryout(this)) return nullptr;
  for (const CContract& contract : contracts)
    if (contract.type == CContract::kTryout) return &contract;
  return nullptr;
}

CContract* CPlayer::GetTryoutContract() {
  return const_cast<CContract*>(static_cast<const CPlayer*>(this)->GetTryoutContract());
}

const CContract* CPlayer::GetContract(bool next, bool withTryout) const {
  if (!next && withTryout)
    if (const CContract* tryout = GetTryoutContract()) return tryout;
  return FirstContractOf(next ? CContract::kNext : CContract::kCurrent);
}

ContractPlaceChecks g_ContractPlaceChecks;

const CContract* CPlayer::FindFirstContractOf(quint16 status) const {
  // The status is used as an index into two slots, so a value other than kCurrent or kNext would
  // reach outside the array.
  qint32& place = contractPlaces[status];
  const CContract* kept = nullptr;
  if (place >= 0 && place < contracts.size()) {
    const CContract& contract = contracts.constData()[place];
    if (contract.status == status && contract.index == place) kept = &contract;
  }
  const CContract* found = nullptr;
  for (const CContract& contract : contracts)
    if (contract.status == status) {
      found = &contract;
      break;
    }
  if (kept) {
    ++g_ContractPlaceChecks.checks;
    // A kept place can pass its check and still be wrong: with place 3 kept, making contract 1
    // current in place leaves contract 3 valid but no longer first. ForgetContractPlaces prevents
    // this.
    if (kept != found) ++g_ContractPlaceChecks.misses;
  }
  place = found ? static_cast<qint32>(found - contracts.constData()) : kNoIndex;
  return found;
}

CContract* CPlayer::GetContract(bool next, bool withTryout) {
  return const_cast<CContract*>(static_cast<const CPlayer*>(this)->GetContract(next, withTryout));
}

CContract* CPlayer::GetContractAt(quint16 index) { return index < contracts.size() ? &contracts[index] : nullptr; }

CContract* CPlayer::AppendContract() {
  CContract contract;
  // Taken before the append, so the first contract gets 0. Look-ups compare this index with the
  // place in the list and distrust a kept place when they differ.
  contract.index = contracts.size();
  contracts.append(contract);
  return &contracts.last();
}

bool CPlayer::AmateurStatusAllows(qint32 kind) const {
  switch (amateurStatus) {
    case kAmateurCollege:
      return kind == kEuropeanJuniorLeague || kind == kCollegeLeague || kind == kJuniorALeague;
    case kAmateurJunior:
      return kind == kMajorJuniorLeague || kind == kEuropeanJuniorLeague || kind == kJuniorALeague;
    case kAmateurEuropeanJunior:
      return kind == kEuropeanJuniorLeague;
    default:
      return true;
  }
}

bool CPlayer::CanPlayInLeague(const CLeague* league) const {
  // Statuses above kAmateurEuropeanJunior must be refused here, because AmateurStatusAllows lets
  // unknown ones through its default case.
  if (!league || amateurStatus > kAmateurEuropeanJunior) return false;
  return AmateurStatusAllows(league->juniorType);
}

bool CPlayer::IsEntryLevelEligible(int teamIndex) const {
  const CTeam* target = GetTeamByIndex(teamIndex);
  const CLeague* league = target ? GetLeagueByIndex(target->league) : nullptr;
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  if (!rules || !rules->entryLevelContracts) return false;
  if (league->id == 0) {
    // The league with id 0 has its own age test; elsewhere a player of 25 still passes and one of
    // 26 does not.
    if (!IsEntryLevelAge(league)) return false;
  } else if (GetAge() > kEntryLevelMaxAge) {
    return false;
  }
  for (const CContract& contract : contracts) {
    if (contract.status != CContract::kCurrent && contract.status != CContract::kEnded) continue;
    const CTeam* owner = GetTeamByIndex(contract.teamId);
    const CLeague* other = owner ? GetLeagueByIndex(owner->league) : nullptr;
    if (!other) continue;
    // The league is the one the contract's team plays in now. For a league of prestige 3, an ended
    // contract in another league of prestige 2 does no harm, while one of prestige 3 rules him
    // out.
    if (other->id == league->id || other->prestige >= league->prestige) return false;
  }
  return true;
}
