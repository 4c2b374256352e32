// A player's retirement.
#include "world/players/player.h"

void CPlayer::Retire() {}
