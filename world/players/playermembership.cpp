/*
 * Finds a player in trade offers, on his franchise league's waiver wire and in his team's lines,
 * and closes offers that name him. Nothing is cached: each call searches the current lists again.
 * The pair-list methods keep the entries and their count in step.
 */
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Returned when he has no team or no slot in its lines.
constexpr quint16 kNoLine = 99;

bool NamesPlayer(const QList<qint32>& ids, const CPlayer* player) {
  for (qint32 id : ids)
    if (GetPlayerByIndex(id) == player) return true;
  return false;
}
}  // namespace

bool CPlayer::IsInOpenTradeOffer() const {
  for (const CTradeOffer* offer : g_TradeOfferList) {
    if (!offer || offer->status == CTradeOffer::kClosed || offer->status == CTradeOffer::kRejected) continue;
    if (NamesPlayer(offer->playersOne, this) || NamesPlayer(offer->playersTwo, this) ||
        NamesPlayer(offer->rightsOne, this) || NamesPlayer(offer->rightsTwo, this))
      return true;
  }
  return false;
}

void CPlayer::CancelTradeOffers() {
  for (CTradeOffer* offer : g_TradeOfferList) {
    // Rejected offers are not skipped here, so those that name him become closed too.
    if (!offer || offer->status == CTradeOffer::kClosed) continue;
    if (offer->player == id || offer->playersOne.contains(id) || offer->playersTwo.contains(id))
      offer->status = CTradeOffer::kClosed;
  }
}

bool CPlayer::IsOnFranchiseLeagueList() const {
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  return league && IsOnWaiverWire(*league, id);
}

quint16 CPlayer::GetLineNumber() const {
  const CTeam* current = GetTeamByIndex(team);
  if (!current) return kNoLine;
  // Three slots make a forward line and two a defence pair, counted from 0: forward slot 7 gives
  // 2, defence slot 5 also 2. Forward lines are searched first.
  const int forwardSlot = current->forwardLines.indexOf(id);
  if (forwardSlot >= 0 && forwardSlot / 3 != kNoLine) return static_cast<quint16>(forwardSlot / 3);
  const int defenceSlot = current->defencePairs.indexOf(id);
  return defenceSlot >= 0 ? static_cast<quint16>(defenceSlot / 2) : kNoLine;
}

void CPlayer::ClearPairList() {
  pairList.clear();
  pairListCount = 0;
}

void CPlayer::ResetPairList() {
  pairList.clear();
  // Each pair is two entries, -1 and 0, while the count is in pairs, so the list is twice as long
  // as its count.
  for (int i = 0; i < kGameTablePairs; ++i) pairList << -1 << 0;
  pairListCount = kGameTablePairs;
}
