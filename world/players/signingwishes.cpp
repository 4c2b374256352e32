// A player's wishes that decide whether a team may sign him.
#include "world/players/player.h"

bool CPlayer::AcceptsTeamLevel(const CTeam* /*team*/) const { return true; }

bool CPlayer::IsWillingToPlayInTeamRegion(const CTeam* /*team*/) const { return true; }

bool CPlayer::WantsToStayInCollege(const CLeague* /*league*/) const { return false; }
