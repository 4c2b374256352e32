#pragma once

#include "world/records/store/fwd.h"

// A player left the trade market (drafted or released): every offer of g_TradeOfferList that is
// not closed and names him among the players of either side gets the closed status, so that
// its slot can be reused. Nothing for a null player.
void CloseTradeOffersWithPlayer(const CPlayer* player);
