// The computer's draft pick.
#include "world/teams/team.h"

void CTeam::KiMakeDraftPick(int /*draftId*/) {}
