#include <gtest/gtest.h>

#include <QList>
#include <algorithm>

#include "fixtures/dealgen_world.h"
#include "fixtures/fixture_world.h"
#include "world/gm/dealchoices.h"
#include "world/gm/dealmemos.h"
#include "world/gm/dealroutines.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

TradeKind ForwardDepth(int position) { return {TradeNeed::kForwardDepth, position}; }
const TradeKind kDefenceDepth{TradeNeed::kDefenceDepth, 0};

}  // namespace

// Between two deals each depth kind keeps its own count: three good centres meet the centres'
// need and none of the others, whichever kind is asked first.
TEST(DealDepthMemo, EachDepthKindCountsItsOwnPosition) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  for (double ability : {7.0, 7.2, 7.4}) AddDealPlayer(world, w.deep, kPositionCentre, ability);
  AddDealPlayer(world, w.deep, kPositionLeftWing, 6.0);  // not above 6.5

  const DealMemoScope scope;
  EXPECT_FALSE(InitiatorNeeds(*w.deep, ForwardDepth(kPositionCentre)));
  EXPECT_TRUE(InitiatorNeeds(*w.deep, ForwardDepth(kPositionLeftWing)));
  EXPECT_TRUE(InitiatorNeeds(*w.deep, ForwardDepth(kPositionRightWing)));
  EXPECT_TRUE(InitiatorNeeds(*w.deep, kDefenceDepth));
  EXPECT_FALSE(InitiatorNeeds(*w.deep, ForwardDepth(kPositionCentre)));  // asked again
}

// The four counts come from one walk: a defenceman who plays best at left wing counts for the
// defence by his position and for the left wing by his best position, as each count alone has it.
TEST(DealDepthMemo, ADefencemanBestAtAWingCountsInBothDepths) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  for (double ability : {7.0, 7.2, 7.4})
    AddDealPlayer(world, w.deep, kPositionLeftDefence, ability)->SetPositionRating(kPositionLeftWing, 20);
  for (double ability : {7.6, 7.8}) AddDealPlayer(world, w.deep, kPositionLeftDefence, ability);

  SetDealMemoVerification(true);
  {
    const DealMemoScope scope;
    EXPECT_FALSE(InitiatorNeeds(*w.deep, kDefenceDepth));                    // 5 defencemen
    EXPECT_FALSE(InitiatorNeeds(*w.deep, ForwardDepth(kPositionLeftWing)));  // 3 of them at left wing
    EXPECT_TRUE(InitiatorNeeds(*w.deep, ForwardDepth(kPositionCentre)));
  }
  EXPECT_EQ(DealMemoMisses(), 0);
  SetDealMemoVerification(false);
}

// The count that tells whether a team needs depth is the one that tells whether it has depth to
// give, and a deal makes both read the roster again.
TEST(DealDepthMemo, ADealCountsTheRosterAgain) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  const TradeKind centres = ForwardDepth(kPositionCentre);
  for (double ability : {7.0, 7.2}) AddDealPlayer(world, w.deep, kPositionCentre, ability);

  const DealMemoScope scope;
  EXPECT_TRUE(InitiatorNeeds(*w.deep, centres));                      // 2 of the 3 it wants
  EXPECT_EQ(ChooseAskedPlayer(*w.deep, *w.needy, centres), nullptr);  // 5 needed to give one
  {
    const DealInProgress deal;
    for (double ability : {7.4, 7.6, 7.8}) AddDealPlayer(world, w.deep, kPositionCentre, ability);
  }
  EXPECT_FALSE(InitiatorNeeds(*w.deep, centres));
  const CPlayer* asked = ChooseAskedPlayer(*w.deep, *w.needy, centres);
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->GetBestPosition(), kPositionCentre);
}

// With verification on, a count that changed without a deal is counted as a miss (and the count
// worked out again is the answer).
TEST(DealDepthMemo, VerificationCountsACountThatChangedWithoutADeal) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  const TradeKind centres = ForwardDepth(kPositionCentre);
  CPlayer* weak = AddDealPlayer(world, w.deep, kPositionCentre, 6.0);
  for (double ability : {7.0, 7.2}) AddDealPlayer(world, w.deep, kPositionCentre, ability);

  SetDealMemoVerification(true);
  {
    const DealMemoScope scope;
    EXPECT_TRUE(InitiatorNeeds(*w.deep, centres));
    weak->ability = 7.5;
    EXPECT_FALSE(InitiatorNeeds(*w.deep, centres));
  }
  EXPECT_EQ(DealMemoMisses(), 1);
  SetDealMemoVerification(false);
}

// Whether a team has room for one more contract is read again once a deal has moved a player.
TEST(DealDepthMemo, ContractRoomIsReadAgainAfterADeal) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  w.org.rules->contractMaximum = 2;
  AddDealPlayer(world, w.deep, kPositionCentre, 7.0);

  const DealMemoScope scope;
  EXPECT_TRUE(HasRoomForAContract(*w.deep));
  {
    const DealInProgress deal;
    AddDealPlayer(world, w.deep, kPositionLeftWing, 7.0);
  }
  EXPECT_FALSE(HasRoomForAContract(*w.deep));
  EXPECT_EQ(HasRoomForAContract(*w.deep), w.deep->HasContractRoom(1, true));
}

// A payer that pays for several partners between two deals picks as a fresh choice does and
// leaves its roster in the same order; a deal that changes its best prospects is seen.
TEST(DealDepthMemo, RepeatedPaymentsMatchAFreshChoice) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  CTeam& payer = *w.needy;
  const TradeKind centres{TradeNeed::kTopForward, kPositionCentre};
  struct Entry {
    int position;
    double ability;
    double potential;
  };
  QList<CPlayer*> players;
  for (const Entry& e :
       {Entry{kPositionLeftWing, 7.0, 7.0}, Entry{kPositionLeftWing, 7.6, 9.6}, Entry{kPositionRightWing, 8.0, 8.0},
        Entry{kPositionRightWing, 8.2, 8.2}, Entry{kPositionLeftWing, 8.4, 8.4}, Entry{kPositionRightWing, 8.6, 8.6},
        Entry{kPositionCentre, 8.8, 8.8}, Entry{kPositionLeftWing, 6.0, 9.0}, Entry{kPositionRightWing, 6.2, 8.9}}) {
    CPlayer* player = AddDealPlayer(world, &payer, e.position, e.ability, 20);
    player->potential = e.potential;
    players.append(player);
  }
  CPlayer* prospect = players.at(1);  // 7.6 now, among the three best prospects
  CPlayer* wing = players.at(2);      // 8.0: the first above 7.25 outside them

  const DealMemoScope scope;
  EXPECT_EQ(ChooseTradePayment(payer, *w.deep, *w.org.league, centres, 7.0), wing);
  const QList<CPlayer*> left = payer.franchiseRoster;
  std::reverse(payer.franchiseRoster.begin(), payer.franchiseRoster.end());
  EXPECT_EQ(ChooseTradePayment(payer, *w.deep, *w.org.league, centres, 7.0), wing);  // sorted anew
  EXPECT_EQ(ChooseTradePayment(payer, *w.deep, *w.org.league, centres, 7.0), wing);
  EXPECT_EQ(payer.franchiseRoster, left);
  QList<CPlayer*> fresh = left;
  std::stable_sort(fresh.begin(), fresh.end(), SortPlayersByAbilityAsc);
  EXPECT_EQ(left, fresh);
  {
    const DealInProgress deal;
    prospect->potential = 7.0;
  }
  EXPECT_EQ(ChooseTradePayment(payer, *w.deep, *w.org.league, centres, 7.0), prospect);
}
