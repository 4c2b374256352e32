// The owner's patience with his general manager and head coach after a game.
#include "world/teams/team.h"

void CTeam::UpdateHotSeatAfterGame(bool won) {}
