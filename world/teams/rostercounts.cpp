// The team's roster counts and pre-agreements.
#include "world/teams/team.h"

void CTeam::UpdateRosterCounts(bool /*full*/) {}

bool CTeam::HasPreAgreement(const CPlayer* /*player*/) const { return false; }

void CTeam::MoveUpCaptains() {}
