// Operations another file builds; neutral bodies until it arrives.
#include "world/players/player.h"

void CPlayer::RemoveFromFranchiseRoster() {}
