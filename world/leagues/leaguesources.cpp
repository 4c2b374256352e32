// League values the computer's tryout search reads.
#include <limits>

#include "world/leagues/league.h"

bool CLeague::IsJuniorSource() const { return false; }

int CLeague::GetRosterRatingLimit() const { return std::numeric_limits<int>::max() / 2; }
