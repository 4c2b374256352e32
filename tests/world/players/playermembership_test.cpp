/*
 * Checks how a player finds himself in records that refer to him by id: trade offers, the waiver
 * wire and team line slots, and how his own pair list is emptied and refilled. Each test writes
 * his id into those records and then asks the player, so the answers depend on the global offer
 * list and on his team and franchise.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
class PlayerMembership : public ::testing::Test {
 protected:
  FixtureWorld world;
  // Members are initialised in the order of declaration, so w must follow world, and p must follow
  // w.
  ContractWorld w = world.BuildContractWorld();
  CPlayer* p = w.player;
  CTradeOffer* AddOffer(quint16 status) {
    auto* offer = new CTradeOffer();
    offer->id = g_TradeOfferList.size();
    offer->status = status;
    g_TradeOfferList.append(offer);
    return offer;
  }
};

TEST_F(PlayerMembership, OpenOffersAndTheirCancellation) {
  CTradeOffer* finished = AddOffer(CTradeOffer::kRejected);
  finished->player = p->id;  // a money transfer of him
  CTradeOffer* rights = AddOffer(CTradeOffer::kOpen);
  rights->rightsTwo = {p->id};
  CTradeOffer* closed = AddOffer(CTradeOffer::kClosed);
  closed->playersOne = {p->id};
  EXPECT_TRUE(p->IsInOpenTradeOffer());  // his rights count
  rights->status = CTradeOffer::kClosed;
  EXPECT_FALSE(p->IsInOpenTradeOffer());  // a rejected offer is not open
  rights->status = CTradeOffer::kOpen;

  CTradeOffer* players = AddOffer(CTradeOffer::kAwaitingHuman);
  // His id stands second, so the search must look past the first entry.
  players->playersTwo = {99, p->id};
  CTradeOffer* transfer = AddOffer(CTradeOffer::kOpen);
  transfer->player = p->id;
  EXPECT_TRUE(p->IsInOpenTradeOffer());
  p->CancelTradeOffers();
  EXPECT_EQ(finished->status, CTradeOffer::kClosed);  // a rejected offer is still closed
  EXPECT_EQ(rights->status, CTradeOffer::kOpen);      // rights alone leave it open
  EXPECT_EQ(players->status, CTradeOffer::kClosed);
  EXPECT_EQ(transfer->status, CTradeOffer::kClosed);
}

TEST_F(PlayerMembership, WaiverWireOfTheFranchiseLeague) {
  // The slots are pairs of player id and day count: (-1, -1), (5, his id), (his id, 3). Only the
  // third pair puts him on the wire.
  w.top->waiverSlots = {-1, -1, 5, p->id, p->id, 3};  // his id as a day count does not count
  EXPECT_TRUE(p->IsOnFranchiseLeagueList());
  w.top->waiverSlots = {-1, -1, 5, p->id};
  EXPECT_FALSE(p->IsOnFranchiseLeagueList());
  w.top->waiverSlots = {p->id, 3};
  p->franchiseTeamId = -1;  // a free agent is never on a wire
  EXPECT_FALSE(p->IsOnFranchiseLeagueList());
}

TEST_F(PlayerMembership, LineNumberFromTheTeamSlots) {
  w.topA->forwardLines = QVector<qint32>(12, -1);
  w.topA->defencePairs = QVector<qint32>(8, -1);
  // 99 is the answer for a player in no line, and also for one without a team.
  EXPECT_EQ(p->GetLineNumber(), 99);
  w.topA->defencePairs[0] = p->id;
  EXPECT_EQ(p->GetLineNumber(), 0);
  w.topA->forwardLines[4] = p->id;  // the forward lines come first
  EXPECT_EQ(p->GetLineNumber(), 1);
  p->team = -1;
  EXPECT_EQ(p->GetLineNumber(), 99);
}

TEST_F(PlayerMembership, PairList) {
  p->ClearPairList();
  EXPECT_TRUE(p->pairList.isEmpty());
  EXPECT_EQ(p->pairListCount, 0);
  p->ResetPairList();
  // Ten pairs of -1 and 0 make 20 values, while the count is kept in pairs.
  EXPECT_EQ(p->pairList.size(), 20);
  EXPECT_EQ(p->pairList.mid(0, 4), (QList<qint32>{-1, 0, -1, 0}));
  EXPECT_EQ(p->pairListCount, 10);
}
}  // namespace
