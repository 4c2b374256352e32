// League values the computer's tryout search reads.
#include <iterator>
#include <limits>

#include "world/leagues/league.h"

namespace {
// The Average level of the mental, physical, offense and defense groups in ratingLevels.
constexpr int kSkaterAverageSlots[] = {1, 5, 9, 13};
}  // namespace

bool CLeague::IsJuniorSource() const { return juniorType != kProfessionalLeague; }

int CLeague::GetRosterRatingLimit() const {
  int sum = 0;
  for (int slot : kSkaterAverageSlots) sum += ratingLevels[slot];
  // A table not yet computed limits nobody.
  if (sum == 0) return std::numeric_limits<int>::max() / 2;
  return sum / static_cast<int>(std::size(kSkaterAverageSlots));
}
