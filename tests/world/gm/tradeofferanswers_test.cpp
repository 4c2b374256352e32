/*
 * Checks how an offer's status, and for a forced trade the manager's standing, decide whether it
 * can be rejected or carried out. RejectTradeOffer changes the status and reports whether it did,
 * while MayCarryOutTradeOffer answers yes or no from the status, the manager, the force flag and
 * the world's MultipleManagers setting.
 */
#include "world/gm/tradeofferanswers.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/gm/tradeoffer.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

TEST(TradeOfferAnswers, RejectingLeavesAClosedOfferAlone) {
  CTradeOffer offer;
  offer.status = CTradeOffer::kAwaitingHuman;
  EXPECT_TRUE(RejectTradeOffer(offer));
  EXPECT_EQ(offer.status, CTradeOffer::kRejected);
  offer.status = CTradeOffer::kClosed;
  EXPECT_FALSE(RejectTradeOffer(offer));
  EXPECT_EQ(offer.status, CTradeOffer::kClosed);
}

// Forcing is a commissioner's right among several managers; finalizing needs the other side's yes.
TEST(TradeOfferAnswers, WhoMayCarryAnOfferOut) {
  // Forcing skips the need for an accepted offer, so kOpen is enough, but a closed offer stays out
  // of reach. The last row has a commissioner among several managers and still fails, because
  // without force the status must be kFinalWord.
  const struct {
    const char* why;
    bool force;
    bool multiManager;
    bool commissioner;
    quint16 status;
    bool may;
  } cases[] = {
      {"force: commissioner among several managers", true, true, true, CTradeOffer::kOpen, true},
      {"force: no commissioner", true, true, false, CTradeOffer::kOpen, false},
      {"force: a single manager", true, false, true, CTradeOffer::kOpen, false},
      {"force: a closed offer", true, true, true, CTradeOffer::kClosed, false},
      {"finalize: accepted", false, false, false, CTradeOffer::kFinalWord, true},
      {"finalize: awaiting an answer", false, false, false, CTradeOffer::kSubmitted, false},
      {"finalize: rejected", false, false, false, CTradeOffer::kRejected, false},
      {"finalize: a new offer", false, true, true, CTradeOffer::kOpen, false},
  };
  FixtureWorld world;
  CPersonal* manager = world.AddHumanManager(-1);
  for (const auto& c : cases) {
    world.Sim().MultipleManagers = c.multiManager;
    manager->commissioner = c.commissioner;
    CTradeOffer offer;
    offer.status = c.status;
    EXPECT_EQ(MayCarryOutTradeOffer(offer, manager, c.force), c.may) << c.why;
  }
  CTradeOffer offer;
  world.Sim().MultipleManagers = true;
  // Forcing needs a manager to judge, so null is refused even among several managers.
  EXPECT_FALSE(MayCarryOutTradeOffer(offer, nullptr, true));
}
