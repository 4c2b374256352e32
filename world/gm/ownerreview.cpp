// The owner's season review, staff hiring and scout assignments.
#include "world/teams/team.h"

void CTeam::KiOwnerSeasonReview() {}

CTeam* CTeam::KiHireGeneralManager(bool /*computerOnly*/) { return nullptr; }

// Not built yet: hires nobody.
CTeam* CTeam::KiHireHeadCoach() { return nullptr; }

void CTeam::KiAssignScouts() {}
