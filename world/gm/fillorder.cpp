// The shared orders of the roster fills, one per view.
#include "world/gm/fillorder.h"

#include <deque>

namespace {

struct Memo {
  int depth = 0;
  std::deque<FillOrder> orders;  // stable addresses
  bool verify = false;
  int uses = 0;
  int misses = 0;
};

Memo& TheMemo() {
  static Memo memo;
  return memo;
}

}  // namespace

FillOrderScope::FillOrderScope() { ++TheMemo().depth; }

FillOrderScope::~FillOrderScope() {
  Memo& memo = TheMemo();
  // An inner scope's end takes depth from 2 to 1 and keeps the orders; at 0 they go, and pointers
  // got from FindFillOrder dangle.
  if (--memo.depth == 0) memo.orders.clear();
}

FillOrder* FindFillOrder(const FillView& view) {
  Memo& memo = TheMemo();
  if (memo.depth == 0) return nullptr;
  for (FillOrder& order : memo.orders)
    if (order.view == view) return &order;
  // Growing a deque at its end leaves its elements in place, so pointers returned earlier stay
  // valid; a vector could move them.
  memo.orders.emplace_back();
  memo.orders.back().view = view;
  return &memo.orders.back();
}

void SetFillOrderVerification(bool on) {
  // Switching either way restarts both counts, so read them before turning verification off.
  TheMemo().verify = on;
  TheMemo().uses = 0;
  TheMemo().misses = 0;
}

bool FillOrderVerification() { return TheMemo().verify; }

void CountFillOrderUse(bool missed) {
  ++TheMemo().uses;
  if (missed) ++TheMemo().misses;
}

int FillOrderUses() { return TheMemo().uses; }

int FillOrderMisses() { return TheMemo().misses; }
