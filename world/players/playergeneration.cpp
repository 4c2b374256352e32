// The player generator.
#include "world/players/player.h"

void CPlayer::GenerateForPosition(int position, const CTeam* /*team*/) { this->position = position; }
