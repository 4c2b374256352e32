/*
 * Checks how a request for a player becomes a trade offer record, and when it finds an existing
 * one or makes none. OpenTradeOfferForPlayer returns an index into g_TradeOfferList, or -1 when
 * there is no other team to ask. For a trade, the other side is the player's team or the holder of
 * his rights in the club's league; for a transfer it is his franchise team. The tests therefore
 * check both the returned index and the size of the list.
 */
#include "world/gm/playertradeoffer.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

class PlayerTradeOffer : public ::testing::Test {
 protected:
  FixtureWorld world;
  // Declared after world because members are initialised in declaration order and this one is
  // built from it.
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
};

TEST_F(PlayerTradeOffer, TradeForAPlayerOfTheLeagueIsMadeOnceAndTakenUpAgain) {
  const int index = OpenTradeOfferForPlayer(w.club, w.rivalPlayer, false);
  ASSERT_GE(index, 0);
  ASSERT_EQ(g_TradeOfferList.size(), 1);
  const CTradeOffer* offer = g_TradeOfferList.at(index);
  EXPECT_EQ(offer->date, QDate(2014, 10, 20));
  EXPECT_EQ(offer->teamOne, w.club->id);
  EXPECT_EQ(offer->teamTwo, w.rival->id);
  EXPECT_EQ(offer->player, w.rivalPlayer->id);
  EXPECT_EQ(offer->playersTwo, QList<qint32>{w.rivalPlayer->id});
  EXPECT_TRUE(offer->rightsTwo.isEmpty());
  EXPECT_EQ(offer->status, CTradeOffer::kOpen);
  EXPECT_TRUE(offer->isTrade);

  // Asking again must return the same index and must not list the player a second time in
  // playersTwo.
  EXPECT_EQ(OpenTradeOfferForPlayer(w.club, w.rivalPlayer, false), index);
  EXPECT_EQ(OpenTradeOfferForPlayer(w.club, w.rivalPlayer, true), index) << "an open trade serves a transfer too";
  EXPECT_EQ(g_TradeOfferList.size(), 1);
  EXPECT_EQ(offer->playersTwo.size(), 1);
}

TEST_F(PlayerTradeOffer, AnotherTeamsOrAClosedOfferIsNotTakenUp) {
  CTradeOffer* others = GetFreeTradeOffer();  // the rival asks the far club about the same player
  others->teamOne = w.farClub->id;
  others->teamTwo = w.rival->id;
  others->player = w.rivalPlayer->id;
  others->status = CTradeOffer::kAwaitingHuman;
  CTradeOffer* closed = GetFreeTradeOffer();
  closed->teamOne = w.club->id;
  closed->player = w.rivalPlayer->id;
  // This record already names the club and the player, so its closed status is what keeps it from
  // being taken up as their running offer.
  closed->status = CTradeOffer::kClosed;

  const int index = OpenTradeOfferForPlayer(w.club, w.rivalPlayer, false);
  EXPECT_EQ(index, 1) << "the closed record is reused for the new offer";
  EXPECT_EQ(g_TradeOfferList.size(), 2);
  EXPECT_EQ(others->teamOne, w.farClub->id) << "the other team's offer is left alone";
  EXPECT_TRUE(others->playersTwo.isEmpty());
  EXPECT_EQ(closed->status, CTradeOffer::kOpen);
  // The closed record had no second team set above, so this shows that reuse fills in the side to
  // be asked.
  EXPECT_EQ(closed->teamTwo, w.rival->id);
}

TEST_F(PlayerTradeOffer, PlayerOfAnotherLeagueIsAskedForByHisRights) {
  // The rival holds his rights in the club's league though he plays elsewhere, so he goes into
  // rightsTwo and not playersTwo.
  w.farPlayer->SetRightsTeam(w.league->id, w.rival->id);
  const int index = OpenTradeOfferForPlayer(w.club, w.farPlayer, false);
  ASSERT_GE(index, 0);
  const CTradeOffer* offer = g_TradeOfferList.at(index);
  EXPECT_EQ(offer->teamTwo, w.rival->id);
  EXPECT_EQ(offer->rightsTwo, QList<qint32>{w.farPlayer->id});
  EXPECT_TRUE(offer->playersTwo.isEmpty());
  EXPECT_EQ(offer->player, w.farPlayer->id) << "so that the next request finds it";
  EXPECT_EQ(OpenTradeOfferForPlayer(w.club, w.farPlayer, false), index);
  EXPECT_EQ(g_TradeOfferList.size(), 1);
}

TEST_F(PlayerTradeOffer, NoOtherTeamMakesNoRecord) {
  struct Case {
    const char* what;
    CPlayer* player;
    // For a trade, a rights holder helps only if it is an existing team other than the club; 500
    // is the id of no team.
    qint32 rightsInLeague;  // the rights holder in the club's league; -1 none
    bool transfer;
  };
  const Case cases[] = {
      {"a free agent", w.freeAgent, -1, false},
      {"a free agent, transfer", w.freeAgent, -1, true},
      {"far player, no rights", w.farPlayer, -1, false},
      {"far player, rights released", w.farPlayer, kRightsReleased, false},
      {"far player, the club's own rights", w.farPlayer, w.club->id, false},
      {"far player, rights of no team", w.farPlayer, 500, false},
      {"the club's own player, transfer", w.healthy, w.club->id, true},
  };
  for (const Case& c : cases) {
    // Overwrites what an earlier row left on the same player, since several rows share farPlayer.
    c.player->SetRightsTeam(w.league->id, c.rightsInLeague);
    EXPECT_EQ(OpenTradeOfferForPlayer(w.club, c.player, c.transfer), -1) << c.what;
    // The list is not cleared between rows, so a record made by one row would also fail those
    // after it.
    EXPECT_TRUE(g_TradeOfferList.isEmpty()) << c.what;
  }
  // A missing club or player is answered with -1 and leaves no record behind.
  EXPECT_EQ(OpenTradeOfferForPlayer(nullptr, w.rivalPlayer, false), -1);
  EXPECT_EQ(OpenTradeOfferForPlayer(w.club, nullptr, false), -1);
  EXPECT_TRUE(g_TradeOfferList.isEmpty());
}

TEST_F(PlayerTradeOffer, TransferGoesToTheFranchiseTeam) {
  w.farPlayer->SetRightsTeam(w.league->id, w.rival->id);  // rights do not matter for a transfer
  // The setup matches the rights test above except for the transfer flag, which moves the request
  // from the rival to the far club and the player from rightsTwo to playersTwo.
  const int index = OpenTradeOfferForPlayer(w.club, w.farPlayer, true);
  ASSERT_GE(index, 0);
  const CTradeOffer* offer = g_TradeOfferList.at(index);
  EXPECT_EQ(offer->teamOne, w.club->id);
  EXPECT_EQ(offer->teamTwo, w.farClub->id);
  EXPECT_EQ(offer->playersTwo, QList<qint32>{w.farPlayer->id});
  EXPECT_EQ(offer->player, w.farPlayer->id);
  EXPECT_FALSE(offer->isTrade);
  EXPECT_EQ(offer->status, CTradeOffer::kOpen);
}

}  // namespace
