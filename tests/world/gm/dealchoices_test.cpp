/*
 * Checks how teams pick players and prices for trades, trading-block deals, proposals to a human
 * team and transfers, by building small rosters whose ratings sit just on either side of a limit.
 * A test builds a FixtureWorld, lets BuildDealGenWorld fill it with teams, adds players to the
 * needy, deep or human team, and then calls a choice function directly. Estimates equal the true
 * ratings there, so a rating written in a table can be compared with a limit as it stands. Open
 * offers live in the shared g_TradeOfferList, and several choice functions reorder the roster they
 * are given, so state carries over from one call to the next within a test. The last test runs the
 * deal generators themselves on teams that lack nothing.
 */
#include "world/gm/dealchoices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "fixtures/dealgen_world.h"
#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/gm/tradeattempts.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

struct Seat {
  // Written as plain numbers in the tables below: 0 is a goalie, 1 and 2 are defencemen, 4 is a
  // centre, and 3 and 5 are wings.
  int position;
  double ability;
  // At 27 a player is past the ages at which a high potential bars a trade, and below those at
  // which a rebuilding team gives up its only good goalie, so a seat names an age only when age is
  // the point.
  int age = 27;
};

// Returns the players in seat order, whatever the team does with its roster afterwards. Tables can
// therefore name an expected player by his index in the seat list.
QList<CPlayer*> AddPlayers(FixtureWorld& world, CTeam* team, const std::vector<Seat>& seats) {
  QList<CPlayer*> players;
  for (const Seat& s : seats) players.append(AddDealPlayer(world, team, s.position, s.ability, s.age));
  return players;
}

// An owner's goal that gives the outlook.
quint16 GoalFor(quint16 outlook) { return outlook == 2 ? 0 : outlook == 0 ? 4 : 2; }

// The second field is a position and matters for the forward kinds, which look at one position at
// a time. The goalie and defence kinds leave it at 0.
const TradeKind kStarter{TradeNeed::kStartingGoalie, 0};
const TradeKind kBackup{TradeNeed::kBackupGoalie, 0};
const TradeKind kTopD{TradeNeed::kTopDefence, 0};
const TradeKind kDepthD{TradeNeed::kDefenceDepth, 0};
const TradeKind kTopC{TradeNeed::kTopForward, kPositionCentre};
const TradeKind kDepthRw{TradeNeed::kForwardDepth, kPositionRightWing};

}  // namespace

// A precondition for the tests below: if the needy team saw a 7.3 player of the deep team as
// anything else, ratings set close to a limit would no longer land on the intended side of it.
TEST(DealChoices, EstimatesOfTheFixtureAreTheTrueRatings) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  const CPlayer* player = AddDealPlayer(world, w.deep, kPositionCentre, 7.3);
  EXPECT_DOUBLE_EQ(player->GetEstimatedAbility(w.needy), 7.3);
  EXPECT_EQ(player->GetBestPosition(), kPositionCentre);
}

TEST(DealChoices, AskedPlayerTestBarsProtectedAndYoungStars) {
  const struct {
    const char* name;
    // A captureless lambda converts to this function pointer, so the table can be built before any
    // world exists. The player and the receiving team are passed in once the case has made them.
    void (*change)(CPlayer&, const CTeam& receiving);
    // Age and potential work together: 9.5 is refused at 25 and accepted at 26. With
    // supplementaryRole 1 the limit on potential lies lower, since at 21 a potential of 9.0 is
    // refused and 8.75 accepted, while 9.0 without that role still passes.
    int age;
    double potential;
    bool passes;
  } cases[] = {
      {"plain veteran", [](CPlayer&, const CTeam&) {}, 27, 7.0, true},
      {"injured reserve", [](CPlayer& p, const CTeam&) { p.rosterStatus = kRosterInjuryReserve; }, 27, 7.0, false},
      {"plays for a favourite", [](CPlayer& p, const CTeam&) { p.favouriteTeam2 = p.franchiseTeamId; }, 27, 7.0, false},
      {"dislikes the receiver", [](CPlayer& p, const CTeam& r) { p.dislikedTeam = r.id; }, 27, 7.0, false},
      {"no-trade clause", [](CPlayer& p, const CTeam&) { p.GetContract(false, false)->ntcOffered = true; }, 27, 7.0,
       false},
      {"no-movement clause", [](CPlayer& p, const CTeam&) { p.GetContract(false, false)->nmcOffered = true; }, 27, 7.0,
       false},
      {"entry-level contract",
       [](CPlayer& p, const CTeam&) { p.GetContract(false, false)->type = CContract::kEntryLevel; }, 27, 7.0, false},
      {"traded already", [](CPlayer& p, const CTeam&) { p.traded = true; }, 27, 7.0, false},
      {"young, potential 9.0", [](CPlayer&, const CTeam&) {}, 21, 9.0, true},
      {"young franchise player, potential 9.0", [](CPlayer& p, const CTeam&) { p.supplementaryRole = 1; }, 21, 9.0,
       false},
      {"young franchise player, potential 8.75", [](CPlayer& p, const CTeam&) { p.supplementaryRole = 1; }, 21, 8.75,
       true},
      {"young, potential 9.5", [](CPlayer&, const CTeam&) {}, 25, 9.5, false},
      {"26, potential 9.5", [](CPlayer&, const CTeam&) {}, 26, 9.5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case keeps one case's clause, dislike or roster status from barring
    // the player of the next.
    FixtureWorld world;
    DealGenWorld w = BuildDealGenWorld(world);
    CPlayer* player = AddDealPlayer(world, w.deep, kPositionCentre, 7.0, c.age);
    player->potential = c.potential;
    c.change(*player, *w.needy);
    EXPECT_EQ(PassesAskedPlayerTest(*player, *w.needy), c.passes);
  }
}

// Each kind: the needy team's players, the deep team's players and outlooks; whether the needy
// team needs the kind and which deep player (index, -1 none) it asks for.
TEST(DealChoices, EachTradeKindFindsItsNeedSurplusAndAskedPlayer) {
  const struct {
    const char* name;
    TradeKind kind;
    std::vector<Seat> needy;
    std::vector<Seat> deep;
    quint16 needyOutlook;
    quint16 deepOutlook;
    // Need and asked player are judged apart, so a row may expect no need and still name a player.
    // With goalies of 8.0 and 7.8 on the deep team the second is asked for even when the needy
    // team's 7.2 is good enough.
    bool needs;
    // The asked player is the lowest-rated one who still counts, provided enough good ones remain.
    // For defence depth seven must count: a seventh man at 6.55 does and is asked for, while one
    // at 6.4 does not, which leaves six and no choice.
    int asked;
  } cases[] = {
      {"starter: weak goalie, two good ones", kStarter, {{0, 6.8}}, {{0, 8.0}, {0, 7.8}}, 1, 1, true, 1},
      {"starter: 7.2 is enough for a middle team", kStarter, {{0, 7.2}}, {{0, 8.0}, {0, 7.8}}, 1, 1, false, 1},
      {"starter: 7.2 is short for a contender", kStarter, {{0, 7.2}}, {{0, 8.0}, {0, 7.8}}, 2, 1, true, 1},
      {"starter: no goalie means no need", kStarter, {{3, 6.0}}, {{0, 8.0}, {0, 7.8}}, 1, 1, false, 1},
      {"starter: only one good goalie", kStarter, {{0, 6.8}}, {{0, 8.0}, {0, 7.0}}, 1, 1, true, -1},
      {"starter: one old good goalie of a rebuilder", kStarter, {{0, 6.8}}, {{0, 8.0, 32}, {0, 7.0}}, 1, 0, true, 0},
      {"starter: one young good goalie of a rebuilder", kStarter, {{0, 6.8}}, {{0, 8.0, 30}, {0, 7.0}}, 1, 0, true, -1},
      {"backup: the cheapest fitting goalie, ties the later",
       kBackup,
       {{0, 7.0}, {0, 5.5}},
       {{0, 7.4}, {0, 6.5}, {0, 6.5}, {0, 6.1}},
       1,
       1,
       true,
       3},
      {"backup: ties the later", kBackup, {{0, 7.0}, {0, 5.5}}, {{0, 7.4}, {0, 6.5}, {0, 6.5}}, 1, 1, true, 2},
      {"backup: a good second goalie", kBackup, {{0, 7.0}, {0, 6.2}}, {{0, 7.4}, {0, 6.5}}, 1, 1, false, 1},
      {"top defence", kTopD, {{1, 7.9}}, {{1, 8.6}, {2, 8.2}, {1, 8.1}}, 1, 1, true, 2},
      {"top defence: a goalie is no defenceman", kTopD, {{1, 7.9}}, {{1, 8.6}, {0, 8.2}}, 1, 1, true, -1},
      {"defence depth: four good defencemen and seven",
       kDepthD,
       {{1, 7.0}, {1, 7.0}, {2, 7.0}, {2, 7.0}, {1, 6.0}},
       {{1, 7.0}, {1, 6.9}, {2, 6.8}, {2, 6.7}, {1, 6.6}, {2, 6.6}, {1, 6.55}},
       1,
       1,
       true,
       6},
      {"defence depth: six are not enough",
       kDepthD,
       {{1, 7.0}},
       {{1, 7.0}, {1, 6.9}, {2, 6.8}, {2, 6.7}, {1, 6.6}, {2, 6.6}, {1, 6.4}},
       1,
       1,
       true,
       -1},
      {"defence depth: five good defencemen",
       kDepthD,
       {{1, 7.0}, {1, 7.0}, {2, 7.0}, {2, 7.0}, {1, 6.6}},
       {{1, 7.0}},
       1,
       1,
       false,
       -1},
      {"top centre: wings do not count", kTopC, {{4, 7.4}, {3, 9.0}}, {{4, 7.9}, {3, 7.6}, {4, 7.7}}, 1, 1, true, 2},
      {"top centre: a good centre", kTopC, {{4, 7.6}}, {{4, 7.9}, {4, 7.7}}, 1, 1, false, 1},
      {"right-wing depth",
       kDepthRw,
       {{5, 7.0}, {5, 7.0}},
       {{5, 7.0}, {5, 6.9}, {5, 6.8}, {5, 6.7}, {5, 6.6}},
       1,
       1,
       true,
       4},
      {"right-wing depth: four are not enough",
       kDepthRw,
       {{5, 7.0}},
       {{5, 7.0}, {5, 6.9}, {5, 6.8}, {5, 6.7}, {4, 6.6}},
       1,
       1,
       true,
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    DealGenWorld w = BuildDealGenWorld(world);
    AddPlayers(world, w.needy, c.needy);
    const QList<CPlayer*> deep = AddPlayers(world, w.deep, c.deep);
    // The outlook is set through the owner's goal: outlook 2 is written as goal 0, outlook 1 as
    // goal 2 and outlook 0, the rebuilder, as goal 4. It shifts the limits, so a 7.2 starter
    // satisfies a team of outlook 1 but not one of outlook 2.
    w.needy->ownerGoal = GoalFor(c.needyOutlook);
    w.deep->ownerGoal = GoalFor(c.deepOutlook);
    EXPECT_EQ(InitiatorNeeds(*w.needy, c.kind), c.needs);
    // Called even when the need test says no, because the choice does not repeat that test. A null
    // result means that the deep team cannot spare anyone of this kind.
    const CPlayer* asked = ChooseAskedPlayer(*w.deep, *w.needy, c.kind);
    EXPECT_EQ(asked, c.asked < 0 ? nullptr : deep.at(c.asked));
  }
}

// The need tests answer as the organisation's lookups do: the best player (the first of the
// highest rating, never a tryout player) is rated below the limit and named in no offer. A
// tryout player above the limit must not end the search, nor a weaker player come first.
TEST(DealChoices, NeedTestsNameTheBestPlayerAsTheLookupsDo) {
  // The rows hold no expected answers. These come from the team's own lookups at run time, so the
  // table only has to supply rosters on which a shortcut in the need tests could go wrong.
  const struct {
    const char* name;
    std::vector<Seat> seats;
    int tryout;   // index of a player on a tryout contract, or -1
    int offered;  // index of a player named in an open offer, or -1
  } cases[] = {
      {"none of the position", {{4, 6.0}}, -1, -1},
      {"weak ones", {{0, 6.5}, {1, 6.9}, {3, 7.0}, {0, 6.0}, {2, 7.1}, {3, 6.2}}, -1, -1},
      {"a strong one after a weak one", {{0, 6.5}, {0, 8.6}, {1, 7.0}, {1, 8.9}, {3, 7.0}, {3, 8.2}}, -1, -1},
      {"exactly at the limits", {{0, 7.0}, {0, 7.5}, {1, 8.0}, {2, 8.5}, {3, 7.5}, {3, 8.0}}, -1, -1},
      {"a strong tryout player", {{0, 6.5}, {0, 9.0}, {1, 7.0}, {3, 7.0}}, 1, -1},
      {"a strong tryout defenceman", {{1, 7.0}, {1, 9.0}}, 1, -1},
      {"a strong tryout centre", {{3, 7.0}, {3, 9.0}}, 1, -1},
      {"a tryout goalie above a weak one", {{0, 6.5}, {0, 6.9}, {1, 6.0}, {3, 6.0}}, 1, -1},
      {"the best goalie is in an offer", {{0, 6.5}, {0, 6.9}}, -1, 1},
      {"the best centre is in an offer", {{3, 7.1}, {3, 6.0}}, -1, 0},
      {"a weaker one is in an offer", {{1, 7.9}, {1, 6.0}, {0, 6.0}, {0, 5.0}}, -1, 1},
      {"ties: the first is in an offer", {{0, 6.5}, {0, 6.5}, {3, 7.0}, {3, 7.0}}, -1, 0},
      {"ties: the second is in an offer", {{0, 6.5}, {0, 6.5}, {3, 7.0}, {3, 7.0}}, -1, 3},
      {"a zero-rated defenceman is still the best", {{1, 0.0}}, -1, -1},
      {"a zero-rated centre is none", {{3, 0.0}}, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    DealGenWorld w = BuildDealGenWorld(world);
    const QList<CPlayer*> players = AddPlayers(world, w.needy, c.seats);
    // The contract is added as a current one and then turned into a tryout through the returned
    // reference. This must happen before the lookups run, as they pass over tryout players.
    if (c.tryout >= 0)
      world.AddContract(players.at(c.tryout), w.needy->id, CContract::kCurrent, {100000}).type = CContract::kTryout;
    if (c.offered >= 0) {
      CTradeOffer* offer = GetFreeTradeOffer();
      // The status makes the record count as an open offer; the player is found through the id
      // lists, here that of side two.
      offer->status = CTradeOffer::kAwaitingHuman;
      offer->playersTwo = {players.at(c.offered)->id};
    }
    const CTeam& team = *w.needy;
    // A missing player, a player in an open offer and a rating at the limit all give false. With
    // goalies of 7.0 and 7.5 the best is 7.5, which is not below 7.5, so even a contender has no
    // need.
    const auto below = [&team](const CPlayer* named, double limit) {
      return named && !named->IsInOpenTradeOffer() && named->GetEstimatedAbility(&team) < limit;
    };
    // Only the starting goalie's limit moves with the outlook here, 7.0 for outlook 1 and 7.5 for
    // outlook 2. The loop leaves the team at outlook 2 for the checks after it, whose limits are
    // fixed numbers.
    for (quint16 outlook : {1, 2}) {
      w.needy->ownerGoal = GoalFor(outlook);
      EXPECT_EQ(InitiatorNeeds(team, kStarter), below(team.GetBestGoalie(), outlook == 2 ? 7.5 : 7.0)) << outlook;
    }
    EXPECT_EQ(InitiatorNeeds(team, kTopD), below(team.GetBestDefenceman(), 8.0));
    EXPECT_EQ(InitiatorNeeds(team, kTopC), below(team.GetBestPlayerAtPosition(kPositionCentre), 7.5));
    // Transfer buyers are pickier than trade initiators: the limit for a defenceman is 8.5 instead
    // of 8.0, and for a centre 8.0 instead of 7.5.
    EXPECT_EQ(BuyerNeeds(team, {TransferNeed::kGoalie, 0}), below(team.GetBestGoalie(), 7.5));
    EXPECT_EQ(BuyerNeeds(team, {TransferNeed::kDefence, 0}), below(team.GetBestDefenceman(), 8.5));
    EXPECT_EQ(BuyerNeeds(team, {TransferNeed::kForward, kPositionCentre}),
              below(team.GetBestPlayerAtPosition(kPositionCentre), 8.0));
  }
}

TEST(DealChoices, PlayersInOpenOffersOrOnTryoutsAreNeitherNamedNorAsked) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  CPlayer* weak = AddDealPlayer(world, w.needy, kPositionGoalie, 6.5);
  const QList<CPlayer*> deep = AddPlayers(world, w.deep, {{0, 8.2}, {0, 8.0}, {0, 7.8}});
  CTradeOffer* offer = GetFreeTradeOffer();
  offer->status = CTradeOffer::kAwaitingHuman;
  // One offer blocks both ends of the deal. The 6.5 goalie would otherwise signal a need, and the
  // 7.8 goalie would otherwise be the one asked for; with him out, 8.0 is the lower of the two
  // good goalies left.
  offer->playersTwo = {weak->id, deep.at(2)->id};
  EXPECT_FALSE(InitiatorNeeds(*w.needy, kStarter));
  EXPECT_EQ(ChooseAskedPlayer(*w.deep, *w.needy, kStarter), deep.at(1));
  world.AddContract(deep.at(1), w.deep->id, CContract::kCurrent, {100000}).type = CContract::kTryout;
  // 8.0 on a tryout and 7.8 in an offer leave 8.2 without a second good goalie.
  EXPECT_EQ(ChooseAskedPlayer(*w.deep, *w.needy, kStarter), nullptr);
}

TEST(DealChoices, RosterPaymentLeavesTheBestPlayersAndProspects) {
  // The lowest-rated skater pays when he is rated above the asked player's value + 0.25 and the
  // roster keeps its K best players beyond him: 3 for a top kind, 10 for a depth kind.
  const struct {
    const char* name;
    TradeKind kind;
    // The payer himself takes a place, so extra 2 makes a roster of three in which he is among the
    // three kept. With extra 3 he is fourth and free to go; for the backup kind the same step lies
    // between 9 and 10.
    int extra;  // players above the payer
    bool paid;
  } cases[] = {
      {"starter, three kept", kStarter, 2, false},
      {"starter, four on the roster", kStarter, 3, true},
      {"backup, ten kept", kBackup, 9, false},
      {"backup, eleven on the roster", kBackup, 10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    DealGenWorld w = BuildDealGenWorld(world);
    CPlayer* payer = AddDealPlayer(world, w.needy, kPositionCentre, 7.0);
    // A high potential can keep a player from being used as payment, as the 9.0 at the end of this
    // test shows. Fixing it at 7.0 leaves the roster size as the thing that decides.
    payer->potential = 7.0;
    // Ratings from 7.5 upwards keep the 7.0 centre the lowest on the roster. He clears the price
    // in each case, since 6.7 + 0.25 is 6.95.
    for (int i = 0; i < c.extra; ++i) AddDealPlayer(world, w.needy, kPositionLeftWing, 7.5 + 0.1 * i);
    EXPECT_EQ(ChooseTradePayment(*w.needy, *w.deep, *w.org.league, c.kind, 6.7), c.paid ? payer : nullptr);
  }

  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  AddDealPlayer(world, w.needy, kPositionGoalie, 7.0);  // a goalie does not pay for a goalie
  AddDealPlayer(world, w.needy, kPositionCentre, 6.9);  // not 0.25 better than 6.7
  CPlayer* payer = AddDealPlayer(world, w.needy, kPositionCentre, 7.1);
  // These three fill the kept places. From the low end, the goalie is of the wrong kind and 6.9 is
  // short of 6.95, so 7.1 is the first player who may pay.
  AddPlayers(world, w.needy, {{3, 8.0}, {3, 8.1}, {3, 8.2}});
  EXPECT_EQ(ChooseTradePayment(*w.needy, *w.deep, *w.org.league, kStarter, 6.7), payer);
  // The same player is one of the three best prospects when he is the one with upside.
  payer->potential = 9.0;
  EXPECT_EQ(ChooseTradePayment(*w.needy, *w.deep, *w.org.league, kStarter, 6.7), nullptr);
}

TEST(DealChoices, ARebuildingPartnerGetsAProspectButNeverOneOfTheTwoBest) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  // Goal 4 makes the partner a rebuilder, which is paid with a prospect judged by potential
  // instead of with a roster player judged by present rating.
  w.deep->ownerGoal = 4;
  const auto prospect = [&](double potential, int age, int position = kPositionCentre) {
    // A present rating of 6.0 is far below the asked values of 7.8 and 8.1, so none of these
    // players could pay as a roster player and any payment found must come from the potential.
    CPlayer* p = AddDealPlayer(world, w.needy, position, 6.0, age);
    p->potential = potential;
    // The needy team has to hold the player's rights in this league for him to be its prospect to
    // give. The end of the test moves the rights elsewhere and the payment disappears.
    p->SetRightsTeam(w.org.league->id, w.needy->id);
    return p;
  };
  CPlayer* best = prospect(9.0, 20);
  EXPECT_EQ(ChooseTradePayment(*w.needy, *w.deep, *w.org.league, kTopD, 7.8), nullptr);  // a single prospect
  prospect(8.5, 21);
  CPlayer* third = prospect(8.0, 22);
  prospect(9.5, 25);                        // too old to count
  prospect(8.2, 22, kPositionLeftDefence);  // a defenceman does not pay for a defenceman
  // Potential is compared with the asked value itself. The 8.0 prospect beats 7.8 but would miss
  // 8.05, so the margin of 0.25 used for roster players does not apply here.
  EXPECT_EQ(ChooseTradePayment(*w.needy, *w.deep, *w.org.league, kTopD, 7.8), third);
  // This value also guards the two exclusions above. If the 25-year-old counted, he and the 9.0
  // prospect would be the two best and the 8.5 one could pay; if the defenceman could pay, his 8.2
  // would be enough.
  EXPECT_EQ(ChooseTradePayment(*w.needy, *w.deep, *w.org.league, kTopD, 8.1), nullptr);  // only the best two left
  EXPECT_NE(best, nullptr);

  // A junior league does not take a player whose rights a stronger league's team holds.
  w.org.league->juniorType = 0;
  // Together with the 1.0 given to the outside league below, this makes that league the stronger
  // of the two.
  w.org.league->prestige = 0.5;
  third->franchiseTeamId = w.org.outsideClub->id;
  w.org.outside->prestige = 1.0;
  // Barring the third prospect is enough to end the deal, because the two better ones are still
  // held back.
  third->SetRightsTeam(w.org.outside->id, w.org.outsideClub->id);
  EXPECT_EQ(ChooseTradePayment(*w.needy, *w.deep, *w.org.league, kTopD, 7.8), nullptr);
}

TEST(DealChoices, TradingBlockDealsRaiseTheBarForEveryNonRebuildingPartner) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  CPlayer* injured = AddDealPlayer(world, w.needy, kPositionCentre, 7.5);
  // He is rated higher than the other block player and stands first in the list, so only the
  // injury explains why the 7.0 player is offered.
  injured->careerEndingInjury = true;
  CPlayer* block = AddDealPlayer(world, w.needy, kPositionCentre, 7.0);
  w.org.league->tradingBlock = {injured, block};
  EXPECT_EQ(BestTradingBlockOffer(*w.org.league, *w.needy), block);

  // Nine players worth 7.1 .. 7.9 from the low end, then the eight best at 9.x.
  QList<CPlayer*> low;
  for (int i = 1; i <= 9; ++i) low.append(AddDealPlayer(world, w.deep, kPositionLeftWing, 7.0 + 0.1 * i));
  // These clear each bar used below as well, so the expected answers also show that the
  // lowest-rated player above the bar is taken, not the best.
  for (int i = 0; i < 8; ++i) AddDealPlayer(world, w.deep, kPositionRightWing, 9.0 + 0.01 * i);
  // The bar belongs to the caller and is raised by 0.25 on each call before players are compared.
  // From 7.0 it goes to 7.25, 7.5 and 7.75, which makes the 7.3 player the first match and the 7.8
  // player the third.
  double bar = 7.0;
  bool dropBlock = false;
  EXPECT_EQ(MatchBlockDealPartner(*w.deep, *w.needy, *w.org.league, &bar, &dropBlock), low.at(2));  // above 7.25
  // Called only for its effect on the bar, which it lifts from 7.25 to 7.5.
  MatchBlockDealPartner(*w.deep, *w.needy, *w.org.league, &bar, &dropBlock);
  EXPECT_EQ(MatchBlockDealPartner(*w.deep, *w.needy, *w.org.league, &bar, &dropBlock), low.at(7));  // above 7.75
  EXPECT_DOUBLE_EQ(bar, 7.75);
  EXPECT_FALSE(dropBlock);

  // A rebuilding partner without prospects drops the block player.
  w.deep->ownerGoal = 4;
  // A rebuilding partner is asked for a prospect, so the bar is neither used nor raised. Finding
  // none is reported through dropBlock, which the earlier calls left false.
  EXPECT_EQ(MatchBlockDealPartner(*w.deep, *w.needy, *w.org.league, &bar, &dropBlock), nullptr);
  EXPECT_TRUE(dropBlock);
  EXPECT_DOUBLE_EQ(bar, 7.75);
}

TEST(DealChoices, AProposalOffersAWeakerSkaterAndWaitsForTheHuman) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  // Declared ahead of the subscription because the handler writes to it by reference. Locals are
  // destroyed in reverse order, so the list outlives the subscription variable.
  QList<TradeProposed> proposals;
  auto proposed = SubscribeWorldEvent<TradeProposed>(WorldSubscriberRank::kObserver,
                                                     [&](const TradeProposed& e) { proposals << e; });
  CPlayer* block = AddDealPlayer(world, w.human, kPositionCentre, 7.6);
  // The bar is 7.6 - 20 / 40 = 7.1, and no player above 7.0 is offered.
  CPlayer* deepGoalie = AddDealPlayer(world, w.deep, kPositionGoalie, 6.0);  // no goalie for a skater
  // He is below the bar of 7.1 but above the ceiling of 7.0, so the ceiling alone rules him out.
  // That leaves the 7.0 and 6.5 centres as the two candidates for the draw.
  AddDealPlayer(world, w.deep, kPositionCentre, 7.05);
  CPlayer* first = AddDealPlayer(world, w.deep, kPositionCentre, 7.0);
  CPlayer* second = AddDealPlayer(world, w.deep, kPositionCentre, 6.5);
  EXPECT_DOUBLE_EQ(ProposalValueBar(*w.deep, 7.6), 7.1);
  {
    // The inner braces end this script before the next proposal is tried and before the second
    // script further down is set up.
    ScopedRandScript script({0.6});  // the second of two candidates
    CTradeOffer* offer = ProposeTradeForBlockPlayer(*w.deep, *w.human, *block);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->status, CTradeOffer::kFinalWord);
    // Side one is the proposing team and gives playersOne; side two is the human team, whose block
    // player stands in playersTwo and in the offer's player field.
    EXPECT_EQ(offer->teamOne, w.deep->id);
    EXPECT_EQ(offer->teamTwo, w.human->id);
    EXPECT_EQ(offer->playersOne, QList<qint32>{second->id});
    EXPECT_EQ(offer->playersTwo, QList<qint32>{block->id});
    EXPECT_EQ(offer->player, block->id);
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_EQ(proposals.first().receivingTeam, w.human->id);
    EXPECT_EQ(proposals.first().proposingTeam, w.deep->id);
    // The event carries an index into the offer list, not a pointer, so a receiver has to look the
    // record up.
    EXPECT_EQ(GetTradeOfferByIndex(proposals.first().offer), offer);
  }
  // For a block player of 7.0 the bar is 6.5: nobody qualifies, the record is closed and
  // nothing is posted.
  CPlayer* weak = AddDealPlayer(world, w.human, kPositionCentre, 7.0);
  EXPECT_EQ(ProposeTradeForBlockPlayer(*w.deep, *w.human, *weak), nullptr);
  // The failed proposal took a second record before it found nobody to offer. That record stays in
  // the list as closed, and the count of events shows that the human team was not told.
  EXPECT_EQ(g_TradeOfferList.size(), 2);
  EXPECT_EQ(g_TradeOfferList.last()->status, CTradeOffer::kClosed);
  EXPECT_EQ(proposals.size(), 1);
  // A goalie on the block may be answered with a goalie; the player in the open offer is out.
  CPlayer* goalie = AddDealPlayer(world, w.human, kPositionGoalie, 7.6);
  ScopedRandScript script({0.9});
  CTradeOffer* offer = ProposeTradeForBlockPlayer(*w.deep, *w.human, *goalie);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer, g_TradeOfferList.last());  // the closed record is reused
  EXPECT_EQ(offer->playersOne, QList<qint32>{deepGoalie->id});
  EXPECT_NE(offer->playersOne.first(), first->id);
}

TEST(DealChoices, TransferBuyersSellersAndPlayers) {
  const TransferKind goalies{TransferNeed::kGoalie, 0};
  const TransferKind centres{TransferNeed::kForward, kPositionCentre};
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  AddDealPlayer(world, w.needy, kPositionGoalie, 7.4);
  AddDealPlayer(world, w.needy, kPositionCentre, 8.1);
  // The goalie limit is 7.5 and the centre limit 8.0, so 7.4 leaves a need and 8.1 does not.
  EXPECT_TRUE(BuyerNeeds(*w.needy, goalies));
  EXPECT_FALSE(BuyerNeeds(*w.needy, centres));
  EXPECT_FALSE(BuyerNeeds(*w.needy, {TransferNeed::kDefence, 0}));  // no defenceman at all

  // One goalie above 7.5: sold only by a rebuilding seller, and only when he is over 30.
  CPlayer* veteran = AddDealPlayer(world, w.deep, kPositionGoalie, 8.0, 31);
  AddDealPlayer(world, w.deep, kPositionGoalie, 7.0);
  EXPECT_FALSE(SellerHasSurplus(*w.deep, *w.needy, goalies));
  w.deep->ownerGoal = 4;
  EXPECT_TRUE(SellerHasSurplus(*w.deep, *w.needy, goalies));
  // Born on the first of January thirty years back, he is 30 on any date of the current year. That
  // is no longer over 30, so even the rebuilding seller keeps him.
  veteran->SetBirthDate(WorldDate().year() - 30, 1, 1);
  EXPECT_FALSE(SellerHasSurplus(*w.deep, *w.needy, goalies));

  // The forward kinds buy any skater above 7.0; the lowest such wins unless he may not move.
  const struct {
    const char* name;
    void (*change)(CPlayer&, const CTeam& buyer);
  } bars[] = {
      {"on a tryout", [](CPlayer& p, const CTeam&) { p.GetContract(false, false)->type = CContract::kTryout; }},
      {"named in an open offer",
       [](CPlayer& p, const CTeam&) {
         // A case applies its change twice, to two different players. Taking the record inside the
         // lambda gives each call its own request for a free one.
         CTradeOffer* offer = GetFreeTradeOffer();
         offer->status = CTradeOffer::kAwaitingHuman;
         offer->playersTwo = {p.id};
       }},
      {"no-trade clause", [](CPlayer& p, const CTeam&) { p.GetContract(false, false)->ntcOffered = true; }},
      {"no current contract",
       [](CPlayer& p, const CTeam&) { p.GetContract(false, false)->status = CContract::kEnded; }},
      {"favourite team", [](CPlayer& p, const CTeam&) { p.favouriteTeam1 = p.franchiseTeamId; }},
      {"dislikes the buyer", [](CPlayer& p, const CTeam& b) { p.dislikedTeam = b.id; }},
      {"traded", [](CPlayer& p, const CTeam&) { p.traded = true; }},
  };
  for (const auto& bar : bars) {
    SCOPED_TRACE(bar.name);
    FixtureWorld fresh;
    DealGenWorld f = BuildDealGenWorld(fresh);
    AddDealPlayer(fresh, f.deep, kPositionGoalie, 7.1);  // a goalie is no skater
    AddDealPlayer(fresh, f.deep, kPositionCentre, 7.0);  // not above the limit
    CPlayer* cheapest = AddDealPlayer(fresh, f.deep, kPositionLeftDefence, 7.2);
    CPlayer* next = AddDealPlayer(fresh, f.deep, kPositionLeftWing, 7.4);
    AddDealPlayer(fresh, f.deep, kPositionRightWing, 7.6);  // dearer: never the choice
    // Checked before the change so that the switch to the next player afterwards can only come
    // from the bar. The 7.0 centre and the 7.1 goalie are rated lower but are not candidates.
    EXPECT_EQ(ChooseTransferPlayer(*f.deep, *f.needy, centres), cheapest);
    bar.change(*cheapest, *f.needy);
    EXPECT_EQ(ChooseTransferPlayer(*f.deep, *f.needy, centres), next);
    // Barred after a dearer one was seen, he still leaves that one the choice.
    bar.change(*AddDealPlayer(fresh, f.deep, kPositionCentre, 7.1), *f.needy);
    EXPECT_EQ(ChooseTransferPlayer(*f.deep, *f.needy, centres), next);
  }
}

TEST(DealChoices, TransferMoneyTestRaisesCheapPricesAndRespectsTheCap) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  CLeague& home = *w.org.league;
  home.SetTransferScales(20000000, 80000000);
  home.financeValues[CLeague::kSalaryStarSlot] = 90000000;
  CPlayer* goalie = AddDealPlayer(world, w.deep, kPositionGoalie, 8.0);
  const qint32 price = goalie->GetTransferValue(w.needy, 0.0);
  // The raise is ten per cent, cut to a whole number by the cast. A price of 1,000,000 becomes
  // 1,100,000.
  const qint32 raised = static_cast<qint32>(price * 1.1);
  const qint32 salary = goalie->CalcSalaryDemand(&home, w.needy, true, false, false);
  // The cap checks at the end rely on both orderings: half of the salary has to be a cap that is
  // too small, and the salary has to be the lesser sum beside the price.
  ASSERT_GT(salary, 0);
  ASSERT_LT(salary, price);
  w.needy->payrollBudget = 0;
  // Read with the budget at zero, this is what the team's commitments alone do to the room.
  // Subtracting it in setRoom cancels them: with a base of -2,000,000 a wanted room of 5,000,000
  // gives a budget of 7,000,000.
  const qint32 base = w.needy->GetPayrollRoom(true);
  const auto setRoom = [&](qint64 room) { w.needy->payrollBudget = static_cast<qint32>(room - base); };
  const auto addLeague = [&](const char* name, double scale) {
    CLeague* league = world.AddLeague(QString::fromLatin1(name));
    // The salary levels are tied to the price, so the grade does not depend on what the price
    // happens to be. Scale 0.125 puts them at an eighth, a quarter and half of it; scale 4.0 at
    // four, eight and sixteen times.
    league->financeValues[CLeague::kSalaryAverageSlot] = static_cast<qint32>(price * scale);
    league->financeValues[CLeague::kSalaryGoodSlot] = static_cast<qint32>(price * scale * 2);
    league->financeValues[CLeague::kSalaryStarSlot] = static_cast<qint32>(price * scale * 4);
    return league;
  };
  const CLeague* dear = addLeague("Dear League", 0.125);  // the price grades 18
  const CLeague* cheap = addLeague("Cheap League", 4.0);  // the price grades 1

  // Enough for the plain price but not for the raised one. With a price of 1,000,000 the room is
  // 1,000,001, so the first league's deal passes and the second's, at 1,100,000, does not.
  setRoom(price + 1);
  qint32 paid = 0;
  EXPECT_TRUE(PassesTransferMoneyTest(home, *dear, *w.needy, *goalie, &paid));
  EXPECT_EQ(paid, price);
  EXPECT_EQ(AdjustTransferPrice(*cheap, price, 8.0), raised);
  EXPECT_FALSE(PassesTransferMoneyTest(home, *cheap, *w.needy, *goalie, &paid));
  // Room exactly equal to the raised price is enough.
  setRoom(raised);
  EXPECT_TRUE(PassesTransferMoneyTest(home, *cheap, *w.needy, *goalie, &paid));
  EXPECT_EQ(paid, raised);

  // With a cap his salary must fit the buyer's cap room, however much money it has.
  setRoom(qint64{1} << 30);
  // The cap is set both in the league's rules and on the team, and both are changed together again
  // when it is lifted below.
  w.org.rules->salaryCap = salary / 2;
  w.needy->seasonSalaryCap = salary / 2;
  EXPECT_LT(TransferCapRoom(*w.needy), salary);
  EXPECT_FALSE(PassesTransferMoneyTest(home, *dear, *w.needy, *goalie, &paid));
  w.org.rules->salaryCap = 90000000;
  w.needy->seasonSalaryCap = 90000000;
  // The money is the same as in the refused attempt, so the cap room alone made the difference.
  EXPECT_TRUE(PassesTransferMoneyTest(home, *dear, *w.needy, *goalie, &paid));
}

// The buyer's memo answers as TransferCapRoom, whichever season's room is the smaller.
TEST(DealChoices, TheCapRoomMemoAnswersAsTheCapRoom) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  AddDealPlayer(world, w.needy, kPositionGoalie, 7.0);
  w.org.rules->salaryCap = 9000000;
  w.needy->seasonSalaryCap = 9000000;
  // The two schedules put the same charge in one place or the other, so each in turn can be the
  // one that makes the room smaller.
  for (const QList<qint32>& charges : {QList<qint32>{0, 3000000}, QList<qint32>{3000000, 0}}) {
    w.needy->compensationSchedule = charges;
    const qint64 room = TransferCapRoom(*w.needy);
    TransferCapRoomMemo memo(*w.needy);
    // One memo answers all five, so later answers can lean on what earlier ones left behind. The
    // order tries the edge first, where a salary equal to the room does not exceed it, and then
    // jumps far above and far below.
    for (qint64 salary : {room - 1, room, room + 1, room + 2000000, room - 2000000})
      EXPECT_EQ(memo.Exceeds(salary), salary > room) << charges.first() << " " << salary;
  }
}

TEST(DealChoices, AProposalBidPricesThePlayerAsTheHumanSellerDoes) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  CLeague& league = *w.org.league;
  league.SetTransferScales(20000000, 80000000);
  CPlayer* block = AddDealPlayer(world, w.human, kPositionCentre, 7.5);
  // His true rating stays 7.5, which is what the other side would price. The assertion on the two
  // transfer values below makes sure that the views really lead to different prices.
  world.AddTeamView(block, w.human, 8.5, 8.5);  // the human team rates him higher
  const qint32 price = block->GetTransferValue(w.human, 0.0);
  ASSERT_GT(price, block->GetTransferValue(w.deep, 0.0));
  EXPECT_DOUBLE_EQ(HumanPlayerWorth(*block, *w.human), 8.5);
  league.financeValues[CLeague::kSalaryStarSlot] = 90000000;
  w.deep->payrollBudget = 0;
  const qint32 base = w.deep->GetPayrollRoom(true);
  // Budget minus base gives a payroll room of twice the price, which leaves space should the bid
  // be raised. That is also why the paid sum is only required to be at least the price.
  w.deep->payrollBudget = price * 2 - base;
  qint32 paid = 0;
  ASSERT_TRUE(PassesProposalMoneyTest(league, league, *w.deep, *w.human, *block, 8.5, &paid));
  EXPECT_GE(paid, price);
  // One unit short of the human team's price. A bid based on the proposer's own lower valuation
  // could still fit here, so the refusal shows whose price counts.
  w.deep->payrollBudget = price - 1 - base;
  EXPECT_FALSE(PassesProposalMoneyTest(league, league, *w.deep, *w.human, *block, 8.5, &paid));
}

// The deals' roster sorts keep the order of the plain stable sorts: ties on the estimate go to
// the last names, full ties keep the roster's order, and a missing entry goes last either way.
TEST(DealChoices, RosterSortsKeepThePlainSortsOrder) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  // A reference to the live roster, not a copy: the functions under test sort it in place and that
  // order is what gets compared.
  QList<CPlayer*>& roster = w.deep->franchiseRoster;
  roster.clear();
  const struct {
    double ability;
    double potential;
    const char* last;
  } seats[] = {{6.0, 7.0, "Berg"}, {7.0, 6.5, "Aho"},  {6.0, 8.0, "Aho"}, {7.5, 7.5, "Cole"},
               {6.0, 7.0, "Berg"}, {5.0, 9.0, "Dahl"}, {7.0, 6.5, "Aho"}};
  for (const auto& seat : seats) {
    CPlayer* player = AddDealPlayer(world, w.deep, kPositionCentre, seat.ability);
    player->potential = seat.potential;
    player->lastName = AddLastName(QString::fromLatin1(seat.last));
    // Guards against a double entry if adding the player has already put him on the roster.
    if (!roster.contains(player)) roster.append(player);
  }
  roster.insert(3, nullptr);
  // Copied before the call, since full ties keep their starting order. The two Berg seats and the
  // 7.0 Aho seats match in ability, potential and name, so only the same starting order gives the
  // same result.
  QList<CPlayer*> expected = roster;
  std::stable_sort(expected.begin(), expected.end(), SortPlayersByAbilityDesc);
  // The answer is ignored; the call is made because looking for a surplus sorts the seller's
  // roster by ability from the top.
  SellerHasSurplus(*w.deep, *w.needy, TransferKind{TransferNeed::kForward, kPositionCentre});
  EXPECT_EQ(roster, expected);
  EXPECT_EQ(roster.last(), nullptr);

  // Turning the roster round also swaps the full ties, so the next comparison starts from an order
  // that the first sort did not leave behind.
  std::reverse(roster.begin(), roster.end());
  expected = roster;
  std::stable_sort(expected.begin(), expected.end(), SortPlayersByPotentialDesc);
  // The order of the two sorts matters. Being stable, the second lets ability and then last name
  // decide, and the potential order of the first survives only where both are equal.
  std::stable_sort(expected.begin(), expected.end(), SortPlayersByAbilityAsc);
  ChooseBlockDealReturn(*w.deep, *w.needy, 99.0);
  EXPECT_EQ(roster, expected);
  EXPECT_EQ(roster.last(), nullptr);

  // Without ties and missing entries a roster in one direction is sorted into the other.
  roster.removeAll(nullptr);
  // Keeps the first player of each ability. The seven seats hold four different ones, 5.0, 6.0,
  // 7.0 and 7.5, so no order is left to a tie-break.
  QList<CPlayer*> distinct;
  for (CPlayer* player : roster)
    if (std::none_of(distinct.begin(), distinct.end(),
                     [player](const CPlayer* p) { return p->ability == player->ability; }))
      distinct.append(player);
  roster = distinct;
  ASSERT_GE(roster.size(), 3);
  expected = roster;
  std::stable_sort(expected.begin(), expected.end(), SortPlayersByAbilityDesc);
  SellerHasSurplus(*w.deep, *w.needy, TransferKind{TransferNeed::kForward, kPositionCentre});
  EXPECT_EQ(roster, expected);
  // Starts from the order from the top that was just checked, so this sort has to turn the whole
  // roster round, and the one after it has to turn it back.
  std::stable_sort(expected.begin(), expected.end(), SortPlayersByPotentialDesc);
  std::stable_sort(expected.begin(), expected.end(), SortPlayersByAbilityAsc);
  ChooseBlockDealReturn(*w.deep, *w.needy, 99.0);
  EXPECT_EQ(roster, expected);
  std::stable_sort(expected.begin(), expected.end(), SortPlayersByAbilityDesc);
  SellerHasSurplus(*w.deep, *w.needy, TransferKind{TransferNeed::kForward, kPositionCentre});
  EXPECT_EQ(roster, expected);
}

// A payment's two sorts of the payer's roster leave the plain sorts' order: where two players tie
// on ability and last name but not on potential, so that the first sort decides them; without
// such a tie; and for a roster left by ability from the top, with and without equal estimates.
TEST(DealChoices, PaymentSortsKeepThePlainSortsOrder) {
  // Hides the file's other Seat inside this test; here a seat needs a potential and a last name,
  // not a position or an age.
  struct Seat {
    double ability;
    double potential;
    const char* last;
  };
  const struct {
    // In the first row the two Bergs tie at 6.0, and the potential sort puts 8.5 ahead of 7.0
    // before the ability sort keeps them so. Renaming one to Eide in the second row lets the name
    // decide instead.
    std::vector<Seat> seats;
    bool gap;  // a missing entry in the third place
  } cases[] = {
      {{{6.0, 7.0, "Berg"}, {7.5, 7.5, "Cole"}, {6.0, 8.5, "Berg"}, {5.0, 9.0, "Dahl"}, {7.0, 6.5, "Aho"}}, true},
      {{{6.0, 7.0, "Berg"}, {7.5, 7.5, "Cole"}, {6.0, 8.5, "Eide"}, {5.0, 9.0, "Dahl"}, {7.0, 6.5, "Aho"}}, true},
      {{{7.5, 7.5, "Cole"}, {7.0, 6.5, "Aho"}, {6.0, 8.5, "Eide"}, {5.0, 9.0, "Dahl"}}, false},
      {{{7.5, 7.5, "Cole"}, {7.0, 6.5, "Aho"}, {7.0, 8.5, "Eide"}, {5.0, 9.0, "Dahl"}}, false},
  };
  int at = 0;
  for (const auto& c : cases) {
    FixtureWorld world;
    DealGenWorld w = BuildDealGenWorld(world);
    QList<CPlayer*>& roster = w.deep->franchiseRoster;
    roster.clear();
    for (const Seat& seat : c.seats) {
      CPlayer* player = AddDealPlayer(world, w.deep, kPositionCentre, seat.ability);
      player->potential = seat.potential;
      player->lastName = AddLastName(QString::fromLatin1(seat.last));
      if (!roster.contains(player)) roster.append(player);
    }
    // Put in after the loop, so that the gap stands among the players and not at an end, and
    // before the copy, so that both sorts meet it.
    if (c.gap) roster.insert(2, nullptr);
    QList<CPlayer*> expected = roster;
    std::stable_sort(expected.begin(), expected.end(), SortPlayersByPotentialDesc);
    std::stable_sort(expected.begin(), expected.end(), SortPlayersByAbilityAsc);
    // No player is worth more than 99.0, so no payment is found, but the roster has been sorted by
    // then and its order can be checked.
    EXPECT_EQ(ChooseTradePayment(*w.deep, *w.needy, *w.org.league, {TradeNeed::kTopForward, kPositionCentre}, 99.0),
              nullptr);
    EXPECT_EQ(roster, expected) << "case " << at++;
  }
}

TEST(DealGenerators, WithoutANeedNoGeneratorMakesADeal) {
  FixtureWorld world;
  DealGenWorld w = BuildDealGenWorld(world);
  for (CTeam* team : {w.needy, w.deep})
    AddPlayers(world, team, {{0, 8.0}, {0, 7.0}, {1, 9.0}, {3, 9.0}, {4, 9.0}, {5, 9.0}});
  // A fixed seed makes the generators' random draws repeat from run to run.
  RandSeedValue(11);
  CTradeAttempts trades;
  // The attempts work on this list of teams, so it has to be filled before the first call. Both
  // rosters meet the limits: 8.0 in goal against at most 7.5, and 9.0 in defence and at centre
  // against 8.0 and 7.5.
  trades.teams = {w.needy, w.deep};
  EXPECT_FALSE(trades.TryStartingGoalieDeal(*w.org.league));
  EXPECT_FALSE(trades.TryTopDefenceDeal(*w.org.league));
  EXPECT_FALSE(trades.TryTopForwardDeal(*w.org.league, kPositionCentre));
  // A goalie is not a forward, and asking for one here gives no deal.
  EXPECT_FALSE(trades.TryTopForwardDeal(*w.org.league, kPositionGoalie));
  EXPECT_FALSE(trades.TryTradingBlockDeal(*w.org.league));
  CTransferAttempts transfers;
  transfers.teams = trades.teams;
  EXPECT_FALSE(transfers.TryGoalieTransfer(*w.org.league));
  EXPECT_FALSE(transfers.TryForwardTransfer(*w.org.league, kPositionLeftWing));
  // Stricter than checking for open offers: not even a closed record may be left, as a failed
  // proposal to the human team would leave one.
  EXPECT_TRUE(g_TradeOfferList.isEmpty());
}
