#pragma once

// The current manager's inbox about a trade offer he has just sent: among his messages about
// the offer (trade-offer code 2010, newest first), the first whose entry for him is not yet
// answered is marked answered. Nothing without a manager or an open game.
void MarkTradeOfferInboxAnswered(int offerId, int managerIndex);
