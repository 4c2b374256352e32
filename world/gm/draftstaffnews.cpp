/*
 * Keeps one function pointer per kind of news, the last one set, and forwards each post to it;
 * passing null to a setter turns that news off again.
 */
#include "world/gm/draftstaffnews.h"

namespace {
RightsRenouncedPoster g_RightsRenounced = nullptr;
StaffHiredPoster g_StaffHired = nullptr;
}  // namespace

void SetRightsRenouncedPoster(RightsRenouncedPoster poster) { g_RightsRenounced = poster; }
void SetStaffHiredPoster(StaffHiredPoster poster) { g_StaffHired = poster; }

void PostRightsRenouncedNewsIfSet(CPlayer* player, CTeam* team) {
  if (g_RightsRenounced) g_RightsRenounced(player, team);
}

void PostStaffHiredNewsIfSet(bool generalManager, CTeam* team, CPersonal* person) {
  if (g_StaffHired) g_StaffHired(generalManager, team, person);
}
