// Computer general manager steps of a signing; neutral until they are built.
#include "world/teams/team.h"

void CTeam::RemoveFromPositionLists(CPlayer* /*player*/) {}

void CTeam::AddToFranchiseRoster(CPlayer* /*player*/) {}

void CTeam::AssignTrainingFocus(CPlayer* /*player*/) {}

void CTeam::ReleasePlayer(CPlayer* /*player*/, bool /*flag*/) {}

bool CTeam::KiResolveRosterMoves(bool /*flag*/) { return false; }
