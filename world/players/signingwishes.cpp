// A player's wishes about where he signs. Not weighed yet: he objects to nothing.
#include "world/players/player.h"

bool CPlayer::AcceptsTeamLevel(const CTeam* /*team*/) const { return true; }

bool CPlayer::IsWillingToPlayInTeamRegion(const CTeam* /*team*/) const { return true; }

bool CPlayer::WantsToStayInCollege(const CLeague* /*league*/) const { return false; }
