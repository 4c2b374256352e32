#include "world/teams/team.h"

quint16 CTeam::CalcRoleForNewPlayer(const CPlayer* /*player*/) const { return 0; }

quint16 CTeam::CalcPlayerRole(const CPlayer* /*player*/) const { return 0; }
