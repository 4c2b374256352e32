#include <algorithm>

#include "world/players/player.h"
#include "world/records/contract.h"

qint32 CPlayer::GetCurrentSalary(int /*unused*/, bool keepMajor) const {
  const auto current = std::find_if(contracts.cbegin(), contracts.cend(),
                                    [](const CContract& c) { return c.status == CContract::kCurrent; });
  if (current == contracts.cend()) return 0;
  const int year = current->currentYear;
  if (year >= std::min<int>(current->yearSlots, CContract::kYearSlots)) return 0;
  const qint32 major = current->GetSalary(year, CContract::kMajor);
  const qint32 minor = current->GetSalary(year, CContract::kMinor);
  if (team != franchiseTeamId && current->IsTwoWay() && !keepMajor && minor > 0) return minor;
  return std::max(major, 0);  // a negative figure marks a year the contract does not have
}
