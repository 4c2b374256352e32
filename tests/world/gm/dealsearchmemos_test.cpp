#include <gtest/gtest.h>

#include <QList>
#include <algorithm>
#include <vector>

#include "fixtures/dealgen_world.h"
#include "fixtures/fixture_world.h"
#include "world/gm/dealchoices.h"
#include "world/gm/dealmemos.h"
#include "world/gm/tradeoffer.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/teams/team.h"

namespace {

QList<CPlayer*> SortedByAbility(QList<CPlayer*> players) {
  std::stable_sort(players.begin(), players.end(), SortPlayersByAbilityDesc);
  return players;
}

const TransferKind kCentres{TransferNeed::kForward, kPositionCentre};

}  // namespace

// The needs read the farm's whole organisation as GetOrganisationPlayers lists it: its own
// roster, then the parent's players who play for the farm, without tryouts.
TEST(DealSearchMemos, NeedsReadTheFarmsOrganisationLikeItsLookups) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  CTeam& farm = *w.org.farm;  // its parent is w.needy; owner goal 0: outlook 2
  AddDealPlayer(world, &farm, kPositionGoalie, 6.8);
  CPlayer* ownDefence = AddDealPlayer(world, &farm, kPositionLeftDefence, 7.0);
  CPlayer* ownCentre = AddDealPlayer(world, &farm, kPositionCentre, 7.2);
  CPlayer* lentGoalie = AddDealPlayer(world, w.needy, kPositionGoalie, 7.6);
  lentGoalie->team = farm.id;
  CPlayer* lentTryout = AddDealPlayer(world, w.needy, kPositionLeftDefence, 8.6);
  lentTryout->team = farm.id;
  world.AddContract(lentTryout, farm.id, CContract::kCurrent, {100000}).type = CContract::kTryout;
  AddDealPlayer(world, w.needy, kPositionCentre, 8.2);  // plays for the parent
  ASSERT_EQ(farm.GetBestGoalie(), lentGoalie);
  ASSERT_EQ(farm.GetBestDefenceman(), ownDefence);
  ASSERT_EQ(farm.GetBestPlayerAtPosition(kPositionCentre), ownCentre);

  EXPECT_FALSE(InitiatorNeeds(farm, {TradeNeed::kStartingGoalie, 0}));           // 7.6, not 6.8
  EXPECT_FALSE(InitiatorNeeds(farm, {TradeNeed::kBackupGoalie, 0}));             // 6.8 is no need
  EXPECT_TRUE(InitiatorNeeds(farm, {TradeNeed::kTopDefence, 0}));                // 7.0: the 8.6 is on a tryout
  EXPECT_TRUE(InitiatorNeeds(farm, {TradeNeed::kTopForward, kPositionCentre}));  // 7.2
  EXPECT_FALSE(BuyerNeeds(farm, {TransferNeed::kGoalie, 0}));
  EXPECT_TRUE(BuyerNeeds(farm, {TransferNeed::kDefence, 0}));
  EXPECT_TRUE(BuyerNeeds(farm, kCentres));
  // The parent's own view holds its 8.2 centre, not the farm's.
  EXPECT_FALSE(BuyerNeeds(*w.needy, kCentres));
}

// A roster the choices left in order is sorted again after a deal that changed an estimate,
// or when its players moved, and never trusted outside a scope.
TEST(DealSearchMemos, RosterOrdersAreForgottenAfterADealOrAChange) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  QList<CPlayer*>& roster = w.deep->franchiseRoster;
  CPlayer* low = AddDealPlayer(world, w.deep, kPositionCentre, 7.6);
  AddDealPlayer(world, w.deep, kPositionCentre, 8.0);
  AddDealPlayer(world, w.deep, kPositionCentre, 7.8);

  EXPECT_FALSE(RosterKnownInOrder(*w.deep, SortPlayersByAbilityDesc));
  const DealMemoScope scope;
  SellerHasSurplus(*w.deep, *w.needy, kCentres);
  EXPECT_EQ(roster, SortedByAbility(roster));
  EXPECT_TRUE(RosterKnownInOrder(*w.deep, SortPlayersByAbilityDesc));
  EXPECT_FALSE(RosterKnownInOrder(*w.deep, SortPlayersByAbilityAsc));

  {
    const DealInProgress deal;
    low->ability = 9.0;  // the roster keeps its order
  }
  EXPECT_FALSE(RosterKnownInOrder(*w.deep, SortPlayersByAbilityDesc));
  SellerHasSurplus(*w.deep, *w.needy, kCentres);
  EXPECT_EQ(roster, SortedByAbility(roster));
  EXPECT_EQ(roster.first(), low);
  {
    const DealInProgress deal;
    SellerHasSurplus(*w.deep, *w.needy, kCentres);  // sorted, not remembered during a deal
    EXPECT_FALSE(RosterKnownInOrder(*w.deep, SortPlayersByAbilityDesc));
    low->ability = 7.6;
  }
  SellerHasSurplus(*w.deep, *w.needy, kCentres);
  EXPECT_EQ(roster.last(), low);

  roster.swapItemsAt(0, 2);
  EXPECT_FALSE(RosterKnownInOrder(*w.deep, SortPlayersByAbilityDesc));
  SellerHasSurplus(*w.deep, *w.needy, kCentres);
  EXPECT_EQ(roster, SortedByAbility(roster));
  roster.removeAll(low);
  EXPECT_FALSE(RosterKnownInOrder(*w.deep, SortPlayersByAbilityDesc));
}

// Who may be put into a deal is read again once a deal has opened or closed an offer.
TEST(DealSearchMemos, DealabilityIsReadAgainAfterADeal) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  AddDealPlayer(world, w.deep, kPositionCentre, 8.2);
  CPlayer* second = AddDealPlayer(world, w.deep, kPositionCentre, 8.0);
  const DealMemoScope scope;
  EXPECT_TRUE(SellerHasSurplus(*w.deep, *w.needy, kCentres));
  CTradeOffer* offer = nullptr;
  {
    const DealInProgress deal;
    offer = GetFreeTradeOffer();
    offer->status = CTradeOffer::kAwaitingHuman;
    offer->playersTwo = {second->id};
  }
  EXPECT_FALSE(SellerHasSurplus(*w.deep, *w.needy, kCentres));  // the 8.0 is named in an offer
  {
    const DealInProgress deal;
    offer->status = CTradeOffer::kClosed;
  }
  EXPECT_TRUE(SellerHasSurplus(*w.deep, *w.needy, kCentres));
  // An open offer of picks only names nobody; one that names him among the rights does.
  {
    const DealInProgress deal;
    CTradeOffer* picks = GetFreeTradeOffer();
    picks->status = CTradeOffer::kAwaitingHuman;
    picks->picksOne = {0, w.needy->id};
  }
  EXPECT_TRUE(SellerHasSurplus(*w.deep, *w.needy, kCentres));
  {
    const DealInProgress deal;
    CTradeOffer* rights = GetFreeTradeOffer();
    rights->status = CTradeOffer::kAwaitingHuman;
    rights->rightsOne = {second->id};
  }
  EXPECT_FALSE(SellerHasSurplus(*w.deep, *w.needy, kCentres));
}

// The forward leaders found once for all three positions answer every position and limit as the
// walk does, and are found again once a deal has changed the organisation or the offers.
TEST(DealSearchMemos, ForwardLeadersAnswerEachPositionAndAreFoundAgainAfterADeal) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  CTeam& team = *w.needy;
  AddDealPlayer(world, &team, kPositionCentre, 7.0);
  AddDealPlayer(world, &team, kPositionCentre, 7.2);
  AddDealPlayer(world, &team, kPositionLeftWing, 7.6);
  CPlayer* tryout = AddDealPlayer(world, &team, kPositionRightWing, 9.0);
  world.AddContract(tryout, team.id, CContract::kCurrent, {100000}).type = CContract::kTryout;
  AddDealPlayer(world, &team, kPositionRightWing, 6.9);
  const TradeKind topLw{TradeNeed::kTopForward, kPositionLeftWing};
  const TradeKind topC{TradeNeed::kTopForward, kPositionCentre};
  const TradeKind topRw{TradeNeed::kTopForward, kPositionRightWing};
  const TransferKind buyLw{TransferNeed::kForward, kPositionLeftWing};
  const auto answers = [&] {
    return std::vector<bool>{InitiatorNeeds(team, topLw), InitiatorNeeds(team, topC), InitiatorNeeds(team, topRw),
                             BuyerNeeds(team, buyLw), BuyerNeeds(team, kCentres)};
  };
  // Without a scope every answer is walked: the tryout's 9.0 leads no position.
  const std::vector<bool> walked = answers();
  EXPECT_EQ(walked, (std::vector<bool>{false, true, true, true, true}));
  const DealMemoScope scope;
  EXPECT_EQ(answers(), walked);
  CPlayer* star = nullptr;
  {
    const DealInProgress deal;
    star = AddDealPlayer(world, &team, kPositionCentre, 7.9);
  }
  EXPECT_EQ(answers(), (std::vector<bool>{false, false, true, true, true}));  // 7.9 is no 8.0
  {
    const DealInProgress deal;
    CTradeOffer* offer = GetFreeTradeOffer();
    offer->status = CTradeOffer::kAwaitingHuman;
    offer->playersTwo = {star->id};
  }
  EXPECT_EQ(answers(), (std::vector<bool>{false, false, true, true, false}));  // a named leader
}
