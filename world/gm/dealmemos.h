#pragma once
#include "world/records/store/fwd.h"

// What the computer's deal choices read between two deals (world/gm/dealchoices.cpp: the orders
// they left franchise rosters in, who may be put into a deal, whether an open offer names anyone,
// each team's depth counts and its leaders at the forward positions;
// world/gm/dealroutines.cpp: who has room for a contract), kept while a DealMemoScope is
// open (one league's trades and transfers of the day). Between two deals the attempts only read
// players, contracts and offers, and reorder franchise rosters: no estimate, name, contract or
// offer they read changes. A DealInProgress, held by every routine that opens an offer or carries
// one out, drops what was kept, and nothing is kept while one is held. Scopes nest; the outermost
// one drops what was kept.
class DealMemoScope {
 public:
  DealMemoScope();
  ~DealMemoScope();
  DealMemoScope(const DealMemoScope&) = delete;
  DealMemoScope& operator=(const DealMemoScope&) = delete;
};

class DealInProgress {
 public:
  DealInProgress();
  ~DealInProgress();
  DealInProgress(const DealInProgress&) = delete;
  DealInProgress& operator=(const DealInProgress&) = delete;
};

namespace dealmemos_detail {
struct State {
  int depth = 0;
  int deals = 0;
  quint32 epoch = 1;  // bumped whenever what was kept is dropped
  bool verify = false;
  int misses = 0;
};
extern State g_state;
}  // namespace dealmemos_detail

// What is kept now belongs to this epoch: it changes whenever what was kept is dropped, and is 0
// while nothing may be kept (outside a scope or during a deal).
inline quint32 DealMemoEpoch() {
  const dealmemos_detail::State& state = dealmemos_detail::g_state;
  return state.depth > 0 && state.deals == 0 ? state.epoch : 0;
}

// The estimate orders the deal choices sort franchise rosters by.
using RosterOrder = bool (*)(const CPlayer*, const CPlayer*);

// The team's franchise roster holds the players, in the places, it held when
// NoteRosterInOrder(team, order) was last called, with no deal since: it is still in that order.
// False outside a scope.
bool RosterKnownInOrder(const CTeam& team, RosterOrder order);
// The team's franchise roster is in `order` now. Nothing is kept outside a scope or during a deal.
void NoteRosterInOrder(const CTeam& team, RosterOrder order);

// Test seam: with verification on, what was kept is worked out again at every use and each answer
// that differs is counted (the worked-out one is used).
void SetDealMemoVerification(bool on);
inline bool DealMemoVerification() { return dealmemos_detail::g_state.verify; }
inline void NoteDealMemoMiss() { ++dealmemos_detail::g_state.misses; }
int DealMemoMisses();
