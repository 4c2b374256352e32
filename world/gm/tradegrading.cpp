// Grading of trade and transfer offers.
#include "world/gm/tradegrading.h"

#include "world/teams/team.h"

quint16 CTeam::GradeTradeOffer(CTradeOffer* /*offer*/, bool /*final*/) { return 0; }

quint16 GradeTransferOffer(CTradeOffer* /*offer*/, bool /*final*/) { return 0; }
