/*
 * Empty bodies that change nothing, and a league test that always passes.
 */
#include "world/players/player.h"

void CPlayer::RemoveFromFranchiseRoster() {}

void CPlayer::ClearDemotionMoodEvents() {}

void CPlayer::RemoveFromCaptaincy() {}

bool CPlayer::CanPlayInLeague(const CLeague* /*league*/) const { return true; }
