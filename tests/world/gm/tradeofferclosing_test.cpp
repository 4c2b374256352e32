/*
 * Checks that CloseTradeOffersWithPlayer walks the shared offer list and closes the offers that
 * name the player in playersOne or playersTwo, be they open, awaiting the human or rejected.
 */
#include "world/gm/tradeofferclosing.h"

#include <gtest/gtest.h>

#include <iterator>

#include "fixtures/fixture_world.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"

TEST(TradeOfferClosing, OffersNamingThePlayerOnEitherSideClose) {
  FixtureWorld world;
  const CPlayer* leaving = world.AddPlayer();
  const CPlayer* other = world.AddPlayer();
  // The row that is already closed has to come last. GetFreeTradeOffer hands out closed records
  // again, so an earlier closed row would be overwritten by the next one and the list positions
  // would no longer match the table.
  const struct {
    const char* name;
    quint16 status;
    QList<qint32> one, two, rightsOne;
    quint16 after;
  } cases[] = {
      {"first side", CTradeOffer::kOpen, {other->id, leaving->id}, {}, {}, CTradeOffer::kClosed},
      {"second side", CTradeOffer::kOpen, {other->id}, {leaving->id}, {}, CTradeOffer::kClosed},
      {"awaiting the human", CTradeOffer::kAwaitingHuman, {}, {leaving->id}, {}, CTradeOffer::kClosed},
      {"declined", CTradeOffer::kRejected, {leaving->id}, {}, {}, CTradeOffer::kClosed},
      {"another player", CTradeOffer::kOpen, {other->id}, {other->id}, {}, CTradeOffer::kOpen},
      {"rights only", CTradeOffer::kOpen, {}, {}, {leaving->id}, CTradeOffer::kOpen},
      {"already closed", CTradeOffer::kClosed, {leaving->id}, {}, {}, CTradeOffer::kClosed},
  };
  for (const auto& c : cases) {
    CTradeOffer* offer = GetFreeTradeOffer();
    offer->status = c.status;
    offer->playersOne = c.one;
    offer->playersTwo = c.two;
    offer->rightsOne = c.rightsOne;
  }
  g_TradeOfferList.append(nullptr);  // a hole in the list is passed over
  CloseTradeOffersWithPlayer(leaving);
  // A null player must close nothing, which the two rows that stay kOpen would show.
  CloseTradeOffersWithPlayer(nullptr);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    EXPECT_EQ(g_TradeOfferList.at(i)->status, cases[i].after) << cases[i].name;
}
