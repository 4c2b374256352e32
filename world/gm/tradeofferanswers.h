#pragma once
#include "world/records/store/fwd.h"

// A human manager's answers to a trade offer from outside the trade screen.

// The offer is turned down (status 3). False, unchanged, for a closed offer.
bool RejectTradeOffer(CTradeOffer& offer);

// Whether `manager` may carry the offer out from the top bar. Forcing it (`force`) is the right
// of a commissioner in a game of several human managers; finalizing it needs the other side's
// acceptance (status 5). Never for a closed offer.
bool MayCarryOutTradeOffer(const CTradeOffer& offer, const CPersonal* manager, bool force);
