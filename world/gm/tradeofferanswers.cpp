/*
 * Answers from the offer's status whether a refusal or a go-ahead is accepted, turning away closed
 * offers first.
 */
#include "world/gm/tradeofferanswers.h"

#include "world/gm/tradeoffer.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

bool RejectTradeOffer(CTradeOffer& offer) {
  if (offer.status == CTradeOffer::kClosed) return false;
  offer.status = CTradeOffer::kRejected;
  return true;
}

bool MayCarryOutTradeOffer(const CTradeOffer& offer, const CPersonal* manager, bool force) {
  if (offer.status == CTradeOffer::kClosed) return false;
  // Forcing does not look for the final-word status; a null world state or manager gives false.
  if (force) return g_WorldState && g_WorldState->MultipleManagers && manager && manager->commissioner;
  return offer.status == CTradeOffer::kFinalWord;
}
