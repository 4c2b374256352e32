#pragma once
#include "world/records/fwd.h"

// One entry of the trade history.
class CTradeHistoryEntry {
 public:
  CTradeHistoryEntry() = default;
};
