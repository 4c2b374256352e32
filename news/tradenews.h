#pragma once
#include "world/records/store/fwd.h"

// Transactions news of a carried-out deal; the assets have already moved.

// A player sold for money: the first team bought the offer's player for the first money.
void PostTransferCompletedNews(const CTradeOffer* offer);
// A trade, with what each side gave: players, picks of both draft tables, rights and money.
void PostTradeCompletedNews(const CTradeOffer* offer);
