#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// News of the computer's draft picks and staff hires. The generators live in the news layer,
// above the world; the program start sets them (ConnectNewsToWorld). Unset, nothing is posted.
using RightsRenouncedPoster = void (*)(CPlayer* player, CTeam* team);
using StaffHiredPoster = void (*)(bool generalManager, CTeam* team, CPersonal* person);
void SetRightsRenouncedPoster(RightsRenouncedPoster poster);
void SetStaffHiredPoster(StaffHiredPoster poster);

// The team gave up its rights to the player to make room for a pick.
void PostRightsRenouncedNewsIfSet(CPlayer* player, CTeam* team);
// The computer-run team hired the staff member as general manager (generalManager) or coach.
void PostStaffHiredNewsIfSet(bool generalManager, CTeam* team, CPersonal* person);
