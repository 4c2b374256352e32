// The league-kind test of the amateur status, until its own file arrives.
#include "world/players/player.h"

bool CPlayer::CanPlayInLeague(const CLeague* /*league*/) const { return true; }
