// Team operations of the offers that another file builds; neutral until then.
#include "world/teams/team.h"

qint32 CTeam::GetTransferFee(int /*playerIndex*/) const { return 0; }
