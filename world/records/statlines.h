#pragma once
#include "world/records/fwd.h"

// Statistics lines of players: per game, per season and summed totals.
class CSkaterGameLine {
 public:
  CSkaterGameLine() = default;
};

class CGoalieGameLine {
 public:
  CGoalieGameLine() = default;
};

class CSkaterStatLine {
 public:
  CSkaterStatLine() = default;
};

class CGoalieStatLine {
 public:
  CGoalieStatLine() = default;
};

class CSkaterStatTotals {
 public:
  CSkaterStatTotals() = default;
};

class CGoalieStatTotals {
 public:
  CGoalieStatTotals() = default;
};
