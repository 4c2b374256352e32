/*
 * Answers true for every league, null included, without reading the player.
 */
#include "world/players/player.h"

bool CPlayer::CanPlayInLeague(const CLeague* /*league*/) const { return true; }
