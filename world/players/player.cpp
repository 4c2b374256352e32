#include "world/players/player.h"

#include <algorithm>

#include "world/players/scoutingreport.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
const QDate kUnsetPlayerDate(1900, 1, 1);
}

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
  pairList.reserve(2 * kGameTablePairs);
  for (int i = 0; i < kGameTablePairs; ++i) pairList << -1 << 0;
}

CPlayer::~CPlayer() {
  qDeleteAll(skaterSeasonLines);
  qDeleteAll(goalieSeasonLines);
  qDeleteAll(skaterGameLines);
  qDeleteAll(goalieGameLines);
  qDeleteAll(scoutingReports);
  qDeleteAll(transactionHistory);
}

void CPlayer::SetRightsTeamAt(int index, qint32 rightsTeam) {
  if (index >= 0 && index < rights.size()) rights[index].second = rightsTeam;
}

void CPlayer::SetRightsTeam(qint32 league, qint32 rightsTeam) {
  if (rightsTeam == kNoIndex) {
    rights.erase(std::remove_if(rights.begin(), rights.end(),
                                [league](const RightsEntry& entry) { return entry.first == league; }),
                 rights.end());
    return;
  }
  for (RightsEntry& entry : rights) {
    if (entry.first == league) {
      entry.second = rightsTeam;
      return;
    }
  }
  rights.append({league, rightsTeam});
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
  const quint16 status = next ? CContract::kNext : CContract::kCurrent;
  for (const CContract& contract : contracts)
    if (contract.status == status) return &contract;
  return nullptr;
}

CContract* CPlayer::GetContract(bool next, bool withTryout) {
  return const_cast<CContract*>(static_cast<const CPlayer*>(this)->GetContract(next, withTryout));
}

bool CPlayer::IsOutsideFranchiseSystem() const {
  if (team < 0 || franchiseTeamId < 0 || team == franchiseTeamId) return false;
  const CTeam* current = GetTeamByIndex(team);
  return !(current && IsParentTeamOf(*current, franchiseTeamId));
}

bool CPlayer::MeetsGamesPlayedRule(const CTeam* /*team*/, const CDraft* /*draft*/) const { return false; }
