#pragma once
#include "world/records/fwd.h"

// A news item or inbox message.
class CMessage {
 public:
  CMessage() = default;
};
