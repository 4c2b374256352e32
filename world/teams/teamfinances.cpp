#include "world/teams/team.h"

qint32 GetPlayerCompensationValue(const CPlayer* /*player*/) { return 0; }
