/*
 * Closes offers by status alone: their lists stay filled until GetFreeTradeOffer resets the
 * record, and an offer that names him only in its rights lists is left as it is.
 */
#include "world/gm/tradeofferclosing.h"

#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"

void CloseTradeOffersWithPlayer(const CPlayer* player) {
  if (!player) return;
  for (CTradeOffer* offer : g_TradeOfferList) {
    if (!offer || offer->status == CTradeOffer::kClosed) continue;
    if (offer->playersOne.contains(player->id) || offer->playersTwo.contains(player->id))
      offer->status = CTradeOffer::kClosed;
  }
}
