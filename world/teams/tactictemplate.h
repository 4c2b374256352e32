#pragma once
#include "world/records/fwd.h"

// A tactic template: settings and the zone-assignment table.
class CTacticTemplate {
 public:
  CTacticTemplate() = default;
};
