#pragma once
#include "world/records/fwd.h"

// A kind of player mood event.
class CMoodEventKind {
 public:
  CMoodEventKind() = default;
};
