/*
 * Remembers, per team, the order a franchise roster was last left in, so that a sort whose result
 * still stands can be skipped. NoteRosterInOrder stores the epoch, the order and a copy of the
 * roster's pointers; RosterKnownInOrder says yes only while all three still match. Scopes and
 * deals drop everything at once by raising the shared epoch, which leaves old entries unmatched
 * rather than erased.
 */
#include "world/gm/dealmemos.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "world/teams/team.h"

namespace dealmemos_detail {
State g_state;
}  // namespace dealmemos_detail

namespace {

using dealmemos_detail::g_state;

struct LeftInOrder {
  quint32 epoch = 0;  // 0: nothing kept
  RosterOrder order = nullptr;
  std::vector<const CPlayer*> players;
};

std::vector<LeftInOrder>& LeftByTeam() {
  static std::vector<LeftInOrder> byTeam;  // by team id
  return byTeam;
}

void Forget() { ++g_state.epoch; }

// A QList of pointers holds them in one array: the two are compared as memory.
static_assert(!QTypeInfo<CPlayer*>::isLarge && !QTypeInfo<CPlayer*>::isStatic,
              "QList<CPlayer*> holds its items in place");
// Places count as well as membership: two swapped players give false. The empty case returns
// before at(0), which needs an element.
bool SamePlayers(const std::vector<const CPlayer*>& kept, const QList<CPlayer*>& roster) {
  if (kept.size() != static_cast<size_t>(roster.size())) return false;
  return kept.empty() || std::memcmp(kept.data(), &roster.at(0), kept.size() * sizeof(const CPlayer*)) == 0;
}

}  // namespace

DealMemoScope::DealMemoScope() { ++g_state.depth; }

// What was kept stays for the next scope's use: it is of an older epoch.
DealMemoScope::~DealMemoScope() {
  if (--g_state.depth == 0) Forget();
}

DealInProgress::DealInProgress() {
  // Above 0 this makes DealMemoEpoch return 0, so lookups fail and notes are ignored until the
  // last open deal ends.
  ++g_state.deals;
  Forget();
}

DealInProgress::~DealInProgress() {
  --g_state.deals;
  Forget();
}

bool RosterKnownInOrder(const CTeam& team, RosterOrder order) {
  const quint32 epoch = DealMemoEpoch();
  const std::vector<LeftInOrder>& byTeam = LeftByTeam();
  // Epoch 0 has to fail here, because an entry never written carries 0 too.
  if (epoch == 0 || team.id < 0 || static_cast<size_t>(team.id) >= byTeam.size()) return false;
  const LeftInOrder& left = byTeam[static_cast<size_t>(team.id)];
  return left.epoch == epoch && left.order == order && SamePlayers(left.players, team.franchiseRoster);
}

void NoteRosterInOrder(const CTeam& team, RosterOrder order) {
  const quint32 epoch = DealMemoEpoch();
  if (epoch == 0 || team.id < 0) return;
  std::vector<LeftInOrder>& byTeam = LeftByTeam();
  const size_t at = static_cast<size_t>(team.id);
  // Team id 7 on an empty list makes eight entries; the seven before it keep epoch 0, which no
  // lookup accepts.
  if (at >= byTeam.size()) byTeam.resize(at + 1);
  LeftInOrder& left = byTeam[at];
  left.epoch = epoch;
  left.order = order;
  const QList<CPlayer*>& roster = team.franchiseRoster;
  left.players.resize(static_cast<size_t>(roster.size()));
  if (!roster.isEmpty()) std::memcpy(left.players.data(), &roster.at(0), left.players.size() * sizeof(const CPlayer*));
}

void SetDealMemoVerification(bool on) {
  g_state.verify = on;
  // Switching off clears the count too, so it has to be read before that.
  g_state.misses = 0;
}

int DealMemoMisses() { return g_state.misses; }
