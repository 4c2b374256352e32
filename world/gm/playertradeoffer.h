#pragma once
#include "world/records/store/fwd.h"

// The trade or transfer offer a team makes around one player, as the manager starts it from a
// player. An offer that is not closed, whose player of interest is the player and that
// `offeringTeam` made is taken up again. Otherwise a free record (GetFreeTradeOffer) is filled:
// dated today, from `offeringTeam`, open, with the player of interest set, and
//  - a trade (`transfer` false): to his franchise team with him among the players asked for
//    when that team plays in the offering team's league, else to the team holding his rights
//    in that league with him among the rights asked for;
//  - a transfer (`transfer` true): to his franchise team with him among the players asked for,
//    the trade flag off.
// Returns the offer's index in g_TradeOfferList; -1, with no record taken, without an offering
// team or player, or when no other team can receive the offer.
int OpenTradeOfferForPlayer(CTeam* offeringTeam, CPlayer* player, bool transfer);
