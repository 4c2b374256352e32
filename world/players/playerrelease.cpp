// Signing eligibility and release. Not built yet: release changes nothing.
#include "world/players/player.h"

void CPlayer::ReleaseFromTeam(bool /*release*/, bool /*keepRights*/) {}
