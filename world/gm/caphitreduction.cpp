// The computer's cap-hit reduction. Not built yet: the cap space comes back unchanged.
#include "world/teams/team.h"

qint32 CTeam::KiReduceCapHit(qint32& capSpace, CPlayer* /*reference*/) { return capSpace; }
