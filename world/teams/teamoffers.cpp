// Team contract offers, rights and offer sheets. Not built yet: neutral answers.
#include "world/teams/team.h"

qint32 GetPlayerCompensationValue(const CPlayer* /*player*/) { return 0; }
