// Player rights, waivers and the franchise roster. Not built yet: neutral answers.
#include "world/players/player.h"

bool CPlayer::IsSubjectToWaivers(bool /*respectPause*/, bool /*assignment*/) const { return false; }
