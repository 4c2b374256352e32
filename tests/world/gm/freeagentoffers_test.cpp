#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/gm/offersheet.h"
#include "world/gm/salarymemo.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The computer-run topB of the top league (60,000,000 cap) in the offseason, with one open
// place for a centre.
struct FreeAgentWorld {
  FixtureWorld world;
  ContractWorld w;
  CTeam* team = nullptr;
  FreeAgentWorld() {
    w = world.BuildContractWorld();
    world.SetWorldDate(QDate(2014, 7, 10));
    w.top->seasonPhase = kPhaseOffseason;
    team = w.topB;
    team->payrollBudget = 1000000000;
    team->homeNation = static_cast<quint16>(w.geography.nations.canada->index);
    team->signingNeeds = {kPositionCentre, 10};
    team->signingNeedsCount = 1;
    RandSeedValue(7);
  }
  // A 30-year-old centre of `nation` whose franchise team is topA, asking `ask` in the league.
  CPlayer* AddTarget(CNation* nation, qint32 ask) {
    CPlayer* player = world.AddPlayer(kNoIndex, w.topA->id);
    player->position = kPositionCentre;
    player->birthDate = QDate(1984, 1, 1);
    player->nationality = static_cast<quint16>(nation->index);
    player->ability = 8.0;
    player->potential = 8.0;
    while (player->leagueDemands.size() <= w.top->id) player->leagueDemands.append(0);
    player->leagueDemands[w.top->id] = ask;
    return player;
  }
  // The pending amount noted for the player; -1 when he is not a pending target.
  qint32 PendingAmount(const CPlayer* player) const {
    for (int at = 0; at + 2 < team->negotiationList.size(); at += 3)
      if (team->negotiationList.at(at) == player->id) return team->negotiationList.at(at + 1);
    return -1;
  }
};

TEST(PendingOffers, AddAppendsWithFourDaysRemoveTakesTheFirstOfThatPlayerOnly) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CTeam* team = w.topB;
  team->AddPendingOffer(5, 100000);
  team->AddPendingOffer(9, 200000);
  team->AddPendingOffer(5, 300000);
  EXPECT_EQ(team->negotiationList, QList<qint32>({5, 100000, 4, 9, 200000, 4, 5, 300000, 4}));
  EXPECT_EQ(team->negotiationCount, 3);

  team->RemovePendingOffer(42);  // not listed: nothing changes
  EXPECT_EQ(team->negotiationCount, 3);
  EXPECT_EQ(team->negotiationList.size(), 9);

  team->RemovePendingOffer(5);
  EXPECT_EQ(team->negotiationList, QList<qint32>({9, 200000, 4, 5, 300000, 4}));
  EXPECT_EQ(team->negotiationCount, 2);
}

TEST(OpenRosterSlot, MatchesByPositionAnySkaterAndDefenceSideSkippingFilledPlaces) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CTeam* team = w.topB;
  // rows: centre filled, any skater 20, right defence 30, goalie 5
  team->signingNeeds = {kPositionCentre, 98, -1, 20, kPositionRightDefence, 30, kPositionGoalie, 5};
  struct Case {
    int position;
    qint32 minimum;
    int row;
  } cases[] = {
      {kPositionCentre, 0, 1},        // the filled centre row is skipped, any skater fits
      {kPositionGoalie, 0, 3},        // a goalie never takes an any-skater place
      {kPositionGoalie, 6, -1},       // below the minimum
      {kPositionLeftDefence, 25, 2},  // the other defence side, any skater too low
      {kPositionLeftWing, 25, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(team->FindOpenRosterSlot(c.position, c.minimum), c.row) << c.position << " " << c.minimum;
  EXPECT_EQ(team->GetPairTableValue(7, 1), 0);  // outside the table
}

TEST(SalaryStructure, CapsAtSixtyFivePercentWhenTheTopFiveTakeMoreThanFortyPercent) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CTeam* team = w.topB;
  QList<CPlayer*> stars;
  for (int i = 0; i < 5; ++i) {
    CPlayer* star = world.AddPlayer(team->id);
    star->position = kPositionGoalie;  // keeps the forward test out of the way
    world.AddContract(star, team->id, CContract::kCurrent, {5000000, 5000000});  // 5 x 5M = 25M > 24M
    team->franchiseRoster.append(star);
    stars.append(star);
  }
  CPlayer* newcomer = world.AddPlayer(kNoIndex);
  newcomer->position = kPositionCentre;
  double offer = 50000000.0;
  team->LimitOfferBySalaryStructure(offer, newcomer);
  EXPECT_DOUBLE_EQ(offer, 0.65 * 60000000);

  // One of the five takes no cap from the five-player rule.
  offer = 50000000.0;
  stars.at(0)->position = kPositionCentre;
  team->LimitOfferBySalaryStructure(offer, stars.at(0));
  EXPECT_DOUBLE_EQ(offer, 50000000.0);

  // A sixth at the same cap hit comes after the five on the roster: he is not one of the top five.
  CPlayer* sixth = world.AddPlayer(team->id);
  sixth->position = kPositionGoalie;
  world.AddContract(sixth, team->id, CContract::kCurrent, {5000000, 5000000});
  team->franchiseRoster.append(sixth);
  offer = 50000000.0;
  team->LimitOfferBySalaryStructure(offer, sixth);
  EXPECT_DOUBLE_EQ(offer, 0.65 * 60000000);
  offer = 50000000.0;
  team->LimitOfferBySalaryStructure(offer, stars.at(4));
  EXPECT_DOUBLE_EQ(offer, 50000000.0) << "the fifth is one of the five";
}

// An open memo prices each candidate as the walk of the roster does, and reads the roster again
// once it is another list or an offer was made.
TEST(SalaryStructure, AnOpenMemoAnswersAsTheRosterWalkUntilTheRosterOrAnOfferChanges) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CTeam* team = w.topB;
  const auto addMember = [&](int position, qint32 salary) {
    CPlayer* member = world.AddPlayer(team->id);
    member->position = position;
    world.AddContract(member, team->id, CContract::kCurrent, {salary, salary});
    team->franchiseRoster.append(member);
    return member;
  };
  // Cap 60M: the forwards' top three 19M (> 18M), the five of all 24M (= 24M, not above).
  QList<CPlayer*> members = {addMember(kPositionCentre, 7000000),    addMember(kPositionLeftWing, 6000000),
                             addMember(kPositionRightWing, 6000000), addMember(kPositionLeftDefence, 2500000),
                             addMember(kPositionGoalie, 2500000),    addMember(kPositionGoalie, 2500000)};
  const auto candidate = [&](int position) {
    CPlayer* p = world.AddPlayer(kNoIndex);
    p->position = position;
    return p;
  };
  const QList<CPlayer*> candidates = {candidate(kPositionCentre),
                                      candidate(kPositionLeftDefence),
                                      candidate(kPositionGoalie),
                                      members.at(0),
                                      members.at(4),
                                      members.at(5)};
  const auto offers = [&]() {
    QList<double> out;
    for (const CPlayer* p : candidates) {
      double offer = 50000000.0;
      team->LimitOfferBySalaryStructure(offer, p);
      out.append(offer);
    }
    return out;
  };
  const auto sortValues = [&]() {
    QList<qint32> out;
    for (const CPlayer* p : qAsConst(team->franchiseRoster)) out.append(p->sortValue);
    return out;
  };
  const QList<double> walked = offers();
  const QList<qint32> walkedValues = sortValues();
  EXPECT_EQ(walked.at(0), 0.65 * 60000000) << "a forward meets the forwards' share";
  EXPECT_EQ(walked.at(1), 50000000.0);
  EXPECT_EQ(walked.at(3), 50000000.0) << "a member among the top three is not capped by them";

  const SalaryStructureMemo memo;
  EXPECT_EQ(offers(), walked);
  for (CPlayer* p : members) p->sortValue = 0;  // sorted by something else in between
  EXPECT_EQ(offers(), walked);
  EXPECT_EQ(sortValues(), walkedValues) << "the members keep the sort values the pricing gives them";

  // A new member with a large cap hit: the five of all take 30.5M. The centre is one of them; of
  // the equal 2.5M the defenceman, listed first, is the fifth, and the goalies are not.
  addMember(kPositionLeftDefence, 9000000);
  const double capped = 0.65 * 60000000;
  EXPECT_EQ(offers(), QList<double>({capped, capped, capped, 50000000.0, capped, capped}));

  team->franchiseRoster.removeLast();
  EXPECT_EQ(offers(), walked);

  // A pay cut in place is read once an offer was made: the offer drops the memo.
  members.at(0)->contracts.first().SetSalary(0, CContract::kMajor, 100000);
  members.at(0)->contracts.first().SetSalary(1, CContract::kMajor, 100000);
  team->KiMakeContractOffer(candidates.at(1)->id, 1000000);
  EXPECT_EQ(offers().at(0), 50000000.0) << "the forwards' top three are below their share now";
}

TEST(KiOfferFreeAgent, DomesticPlayerIsPricedTenPercentAboveAForeigner) {
  FreeAgentWorld f;
  f.w.topRules->maxForeignPlayers = 5;
  const Geography& g = f.w.geography;
  CPlayer* domestic = f.AddTarget(g.nations.canada, 5000000);
  CPlayer* foreigner = f.AddTarget(g.nations.sweden, 5000000);
  ASSERT_FALSE(f.team->IsDomesticPlayer(foreigner));
  ASSERT_TRUE(f.team->IsDomesticPlayer(domestic));

  int foreignPlace = 1;
  qint32 ask = 0;
  for (CPlayer* player : {domestic, foreigner}) {
    qint32 budgetRoom = 4500000, capRoom = 4500000;  // below the ask: no raise toward it
    EXPECT_FALSE(f.team->KiOfferFreeAgent(player, 0, foreignPlace, budgetRoom, capRoom, ask, 0));
  }
  const qint32 demand = domestic->CalcSalaryDemand(f.w.top, f.team, true, false, false);
  ASSERT_EQ(demand, foreigner->CalcSalaryDemand(f.w.top, f.team, true, false, false));
  const qint32 base = static_cast<qint32>(demand * 1.07);
  ASSERT_LT(base * 1.1, 4500000);  // the demand decides, above 70 % of the ask
  ASSERT_GT(base, 3500000);
  EXPECT_EQ(f.PendingAmount(foreigner), base);
  EXPECT_EQ(f.PendingAmount(domestic), static_cast<qint32>(base * 1.1));
}

TEST(KiOfferFreeAgent, PendingTargetAboveSeventyPercentOfTheAskNotAtIt) {
  // The offer ends at 15 % of the payroll budget: 2,250,000 (75 %) and 2,100,000 (70 %) of a
  // 3,000,000 ask.
  for (const auto& [budget, pending] : {std::pair<qint32, bool>{15000000, true}, {14000000, false}}) {
    FreeAgentWorld f;
    f.team->payrollBudget = budget;
    CPlayer* player = f.AddTarget(f.w.geography.nations.canada, 3000000);
    int foreignPlace = 1;
    qint32 budgetRoom = 50000000, capRoom = 50000000, ask = 0;
    EXPECT_FALSE(f.team->KiOfferFreeAgent(player, 0, foreignPlace, budgetRoom, capRoom, ask, 0));
    EXPECT_EQ(ask, 3000000);
    EXPECT_EQ(f.PendingAmount(player), pending ? budget / 100 * 15 : -1) << budget;
    EXPECT_EQ(budgetRoom, pending ? 50000000 - budget / 100 * 15 : 50000000);
    EXPECT_EQ(f.team->GetContractOffer(player->id), -1);
  }
}

TEST(KiOfferFreeAgent, OfferMadeStaysWithinFifteenPercentOfTheBudgetAndTakesThePlace) {
  FreeAgentWorld f;
  CPlayer* player = f.AddTarget(f.w.geography.nations.canada, 600000);
  player->franchiseTeamId = kNoIndex;
  f.team->payrollBudget = 20000000;  // 15 %: 3,000,000
  int foreignPlace = 1;
  qint32 budgetRoom = 50000000, capRoom = 50000000, ask = 0;
  ASSERT_TRUE(f.team->KiOfferFreeAgent(player, 0, foreignPlace, budgetRoom, capRoom, ask, 0));
  const int index = f.team->GetContractOffer(player->id);
  ASSERT_GE(index, 0);
  const CContract& offer = player->contracts.at(index);
  EXPECT_LE(offer.extraAmount, 3000000);
  EXPECT_LE(offer.GetSalary(0, CContract::kMajor), 3000000);
  EXPECT_EQ(f.team->GetPairTableValue(0, 1), 10 + 98);
  EXPECT_EQ(budgetRoom, 50000000 - offer.GetSalary(0, CContract::kMajor));
  EXPECT_EQ(capRoom, budgetRoom);

  // The place is taken; the same player is not offered twice from the loop's view.
  EXPECT_EQ(f.team->FindOpenRosterSlot(kPositionCentre, 0), -1);
}

// An offer to a foreigner takes the foreign place, whether the league limits foreigners or not;
// one to a domestic player leaves it.
TEST(KiOfferFreeAgent, OfferToAForeignerTakesTheForeignPlace) {
  const struct {
    bool swede;
    qint32 maxForeign;  // kNoForeignerLimit: none
    int placeAfter;
  } cases[] = {
      {true, 5, 0},
      {true, CLeagueRules::kNoForeignerLimit, 0},
      {false, 5, 1},
      {false, CLeagueRules::kNoForeignerLimit, 1},
  };
  for (const auto& c : cases) {
    FreeAgentWorld f;
    f.w.topRules->maxForeignPlayers = c.maxForeign;
    CPlayer* player = f.AddTarget(c.swede ? f.w.geography.nations.sweden : f.w.geography.nations.canada, 600000);
    player->franchiseTeamId = kNoIndex;
    f.team->payrollBudget = 20000000;
    int foreignPlace = 1;
    qint32 budgetRoom = 50000000, capRoom = 50000000, ask = 0;
    ASSERT_TRUE(f.team->KiOfferFreeAgent(player, 0, foreignPlace, budgetRoom, capRoom, ask, 0))
        << c.swede << " " << c.maxForeign;
    EXPECT_EQ(foreignPlace, c.placeAfter) << c.swede << " " << c.maxForeign;
  }
}

TEST(KiOfferFreeAgent, SkipsWithoutCapRoomOrAForeignPlace) {
  FreeAgentWorld f;
  f.w.topRules->maxForeignPlayers = 5;
  CPlayer* foreigner = f.AddTarget(f.w.geography.nations.sweden, 600000);
  int noForeignPlace = 0;
  qint32 budgetRoom = 50000000, capRoom = 50000000, ask = -7;
  EXPECT_FALSE(f.team->KiOfferFreeAgent(foreigner, 0, noForeignPlace, budgetRoom, capRoom, ask, 0));
  int foreignPlace = 1;
  qint32 noCapRoom = 0;
  EXPECT_FALSE(f.team->KiOfferFreeAgent(foreigner, 0, foreignPlace, budgetRoom, noCapRoom, ask, 0));
  EXPECT_EQ(ask, -7);  // skipped before pricing
  EXPECT_EQ(budgetRoom, 50000000);
  EXPECT_EQ(f.team->negotiationCount, 0);
}

TEST(KiOfferFreeAgent, PricingCutShortBySheetAndMemoEndsAsTheFullPricing) {
  // No ask of his own in the league: the club's ask is his own-view demand (a Swede: the floor
  // takes the club's nation factor at its least, 0.9, his demand has none). Each case runs the
  // full pricing, then again on a fresh world with the sheet and memo open, where a floor of the
  // ask may cut it short: the outcome, the rooms and the draws stay; only the ask may differ.
  struct Case {
    qint32 room;
    quint16 wanted;
    bool cut;  // the floor proves him out of reach
  } cases[] = {
      {1000000, 1, true},    // the poor-average offer, far below 70 % of the ask
      {1500000, 0, true},    // the room itself
      {3000000, 0, false},   // a pending target
      {50000000, 0, false},  // an offer
  };
  for (const Case& c : cases) {
    struct Outcome {
      bool made = false;
      qint32 ask = -1, budgetRoom = 0, capRoom = 0, pending = -1;
      int offer = -1;
      quint32 nextDraw = 0;
    } plain, scoped;
    for (Outcome* out : {&plain, &scoped}) {
      FreeAgentWorld f;
      CPlayer* player = f.AddTarget(f.w.geography.nations.sweden, 0);
      int foreignPlace = 1;
      out->budgetRoom = out->capRoom = c.room;
      if (out == &scoped) {
        const OfferSheetScope sheet;
        const SalaryDemandMemo demands;
        out->made =
            f.team->KiOfferFreeAgent(player, 0, foreignPlace, out->budgetRoom, out->capRoom, out->ask, c.wanted);
      } else {
        out->made =
            f.team->KiOfferFreeAgent(player, 0, foreignPlace, out->budgetRoom, out->capRoom, out->ask, c.wanted);
      }
      out->pending = f.PendingAmount(player);
      out->offer = f.team->GetContractOffer(player->id);
      out->nextDraw = RandInt();
    }
    EXPECT_EQ(scoped.made, plain.made) << c.room;
    EXPECT_EQ(scoped.budgetRoom, plain.budgetRoom) << c.room;
    EXPECT_EQ(scoped.capRoom, plain.capRoom) << c.room;
    EXPECT_EQ(scoped.pending, plain.pending) << c.room;
    EXPECT_EQ(scoped.offer, plain.offer) << c.room;
    EXPECT_EQ(scoped.nextDraw, plain.nextDraw) << c.room;
    ASSERT_GT(plain.ask, 0);
    ASSERT_GT(scoped.ask, 0);
    if (c.cut)
      EXPECT_LT(scoped.ask, plain.ask) << c.room << ": cut short at the floor";
    else
      EXPECT_EQ(scoped.ask, plain.ask) << c.room;
  }
}

}  // namespace

TEST(AskFloorCheck, ProvesTheFloorEndOnlyWhereThePricingEndsThere) {
  // The cases of the pricing above: the check says the pricing ends at the floor exactly where it
  // is cut short there, and says nothing for a player whose entry is not taken or whose talks with
  // the club may be closed.
  struct Case {
    qint32 room;
    quint16 wanted;
    bool cut;
  } cases[] = {{1000000, 1, true}, {1500000, 0, true}, {3000000, 0, false}, {50000000, 0, false}};
  for (const Case& c : cases) {
    FreeAgentWorld f;
    CPlayer* player = f.AddTarget(f.w.geography.nations.sweden, 0);
    const OfferSheetScope sheet;
    const SalaryDemandMemo demands;
    const AskFloorCheck check(*f.team);
    EXPECT_FALSE(check.EndsAtFloor(player, player->id, 1, c.room, c.room, c.wanted)) << "no entry yet";
    ASSERT_NE(FindOfferSheetEntry(player, f.team->league), nullptr);
    EXPECT_EQ(check.EndsAtFloor(player, player->id, 1, c.room, c.room, c.wanted), c.cut) << c.room;
    EXPECT_FALSE(check.EndsAtFloor(player, player->id, 1, c.room, 0, c.wanted)) << "no cap room";
    int foreignPlace = 1;
    qint32 budgetRoom = c.room, capRoom = c.room, ask = -1;
    const bool made = f.team->KiOfferFreeAgent(player, 0, foreignPlace, budgetRoom, capRoom, ask, c.wanted);
    if (c.cut) {
      EXPECT_FALSE(made);
      EXPECT_GT(ask, 0);
      EXPECT_EQ(budgetRoom, c.room);
      EXPECT_EQ(f.PendingAmount(player), -1);
      EXPECT_EQ(f.team->GetContractOffer(player->id), -1);
    }
  }
  // Talks closed by a club of the team's bit of the closed-talks mask: the entry's own answer
  // decides, and the floor end is proved as without them, where the pricing ends there too; talks
  // closed with the team itself leave the answer to the pricing, which ends on them.
  for (const bool itself : {false, true}) {
    FreeAgentWorld f;
    CPlayer* player = f.AddTarget(f.w.geography.nations.sweden, 0);
    CContract closed;
    closed.teamId = itself ? f.team->id : f.team->id + 64;
    closed.status = CContract::kClosedByPlayer;
    player->contracts.append(closed);
    const OfferSheetScope sheet;
    const SalaryDemandMemo demands;
    const AskFloorCheck check(*f.team);
    ASSERT_NE(FindOfferSheetEntry(player, f.team->league), nullptr);
    EXPECT_EQ(check.EndsAtFloor(player, player->id, 1, 1000000, 1000000, 1), !itself) << itself;
    int foreignPlace = 1;
    qint32 budgetRoom = 1000000, capRoom = 1000000, ask = -1;
    EXPECT_FALSE(f.team->KiOfferFreeAgent(player, 0, foreignPlace, budgetRoom, capRoom, ask, 1)) << itself;
    EXPECT_EQ(ask > 0, !itself) << itself;  // at the floor of his ask, or ended on the closed talks
    EXPECT_EQ(budgetRoom, 1000000) << itself;
    EXPECT_EQ(f.PendingAmount(player), -1) << itself;
  }
}
