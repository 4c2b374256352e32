// The computer's answer to an offer sheet for a player whose rights it holds. Not decided yet:
// it never matches.
#include "world/teams/team.h"

bool CTeam::WantsToMatchOfferSheet(CPlayer* /*player*/, CContract* /*offer*/) { return false; }
