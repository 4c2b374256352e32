#pragma once
#include "world/records/fwd.h"

// One entry of the league-event calendar.
class CLeagueEvent {
 public:
  CLeagueEvent() = default;
};
