// The yearly top-up of the unemployed staff members.
#include "sim/calendar/staffpool.h"

#include <QString>

#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

namespace {

// One row per kind of staff: the role given to new members, the target size and the free members
// found.
struct Pool {
  qint32 newRole;
  int size;
  quint16 count;
};

bool IsFree(const CPersonal& staff) { return staff.active && !staff.retired && staff.team == kNoIndex; }

// A new member of a historical world comes from Canada or the United States.
void ChooseHistoricalNation(CPersonal& staff) {
  const QString name = RandUnit() < 0.6 ? QStringLiteral("Canada") : QStringLiteral("The United States");
  const int index = GetNationIndexByName(name);
  const CNation* nation = GetNationByIndex(index);
  if (!nation) return;
  // Written only once the nation is found, so a failed lookup leaves the member unchanged.
  staff.nationality = static_cast<quint16>(index);
  const int city = nation->PickRandomCity(false);
  if (city != kNoIndex) staff.birthCity = city;
}

}  // namespace

void TopUpFreeStaffPool() {
  // The switch below addresses these rows by position, so their order and its indices must change
  // together.
  Pool pools[] = {{kRoleGeneralManager, kFreeGeneralManagerPool, 0},
                  {kRoleHeadCoach, kFreeHeadCoachPool, 0},
                  {kRoleAssistantCoach, kFreeAssistantCoachPool, 0},
                  {kRoleScout, kFreeScoutPool, 0}};
  for (const CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff || !IsFree(*staff)) continue;
    switch (staff->role) {
      // Both roles fill one pool: 10 free members of this role and 30 general managers leave 10 to
      // create.
      case kRoleManagerAndCoach:
      case kRoleGeneralManager:
        ++pools[0].count;
        break;
      case kRoleHeadCoach:
        ++pools[1].count;
        break;
      case kRoleAssistantCoach:
        ++pools[2].count;
        break;
      case kRoleScout:
        ++pools[3].count;
        break;
      default:
        break;
    }
  }
  const bool historical = IsHistoricalWorld();
  for (const Pool& pool : pools) {
    // A count of 48 against a size of 50 creates two; a pool at or above its size gets none and
    // loses nobody.
    for (int n = pool.count; n < pool.size; ++n) {
      auto* staff = new CPersonal();
      // Taken before the append, so the id equals the member's own place in the list.
      staff->id = g_PersonalList.size();
      g_PersonalList.append(staff);
      staff->GenerateFictionalStaff(pool.newRole, kNoIndex);
      // Follows generation, whose nation it replaces.
      if (historical) ChooseHistoricalNation(*staff);
    }
  }
}
