#pragma once
#include "world/records/fwd.h"

// A human manager's inbox entry pointing at a news item.
class CInboxEntry {
 public:
  CInboxEntry() = default;
};
