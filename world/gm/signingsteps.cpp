// Computer general manager steps of a signing; neutral until they are built.
#include "world/teams/team.h"

void CTeam::AssignTrainingFocus(CPlayer* /*player*/) {}
