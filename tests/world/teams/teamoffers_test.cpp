/*
 * Checks how a team handles contract offers and the rights behind them: paying and matching offer
 * sheets, age limits, open offers, fees, prospects and salary room. Each test builds its own
 * FixtureWorld, changes a few fields by hand and calls the function under test. The offer-sheet
 * tests share OfferSheetWorld, where topB signs a player whose rights topA holds, and a
 * CompensationCatcher that records the event and the messages of the payment. The catcher is
 * created after the world and before the payment, since it counts messages from its own
 * construction on.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The offer-sheet compensations paid while a test runs, and the messages posted since it began:
// the notices that the signing team paid and those that the former team received.
struct CompensationCatcher {
  QList<OfferSheetCompensationPaid> paid;
  // The callback holds this, so a catcher has to stay where it was constructed; a copy would leave
  // the events going to the first object.
  WorldEventSubscription observer = SubscribeWorldEvent<OfferSheetCompensationPaid>(
      WorldSubscriberRank::kObserver, [this](const OfferSheetCompensationPaid& e) { paid << e; });
  // Older messages are skipped by position: with 5 in the list at construction, mid(5) starts at
  // the sixth. This works as long as the list only grows while the catcher lives.
  const int before = PostedMessages().size();

  // Splits on the subject's ending alone. With received false it returns every other message
  // posted since construction, whatever its topic, so an empty result there also shows that
  // nothing unrelated was posted.
  QList<CMessage*> Notices(bool received) const {
    QList<CMessage*> out;
    for (CMessage* m : PostedMessages().mid(before))
      if (m->GetSubject().endsWith(QStringLiteral("Received!")) == received) out << m;
    return out;
  }
};

// Gives the team its own picks of rounds 1..3 for the four drafts after 2014.
void GiveOwnPicks(CTeam* team) {
  team->draftPicks.clear();
  // The list is flat, a year, round and owner id per pick, so these loops write 12 picks as 36
  // numbers.
  for (int year = 2015; year <= 2018; ++year)
    for (int round = 1; round <= 3; ++round)
      team->draftPicks << static_cast<quint16>(year) << static_cast<quint16>(round) << static_cast<quint16>(team->id);
  // Counted in picks, not in list entries, and set again because the list was refilled.
  team->draftPickCount = static_cast<quint16>(team->draftPicks.size() / kDraftPickFields);
}

// Both teams hold their own twelve picks, topB has its offer-sheet flag raised and the current
// manager belongs to topA. A test still has to add the sheet itself with OfferSheet before it
// calls the payment.
struct OfferSheetWorld {
  OfferSheetWorld() {
    // Thresholds 1..6 million; level k owes the picks of its row (1st, 2nd, 3rd round).
    const quint16 owed[6][3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {2, 1, 1}, {3, 0, 0}};
    // The level for index k has its threshold in slot k and its three pick counts from counter 3 *
    // k on. Index 4, for instance, starts above 5,000,000 and uses counters 12, 13 and 14: two
    // firsts, one second, one third.
    for (int k = 0; k < 6; ++k) {
      w.top->financeValues[CLeague::kOfferSheetCompensationSlot + k] = 1000000 * (k + 1);
      for (int r = 0; r < 3; ++r) w.top->seasonCounters[3 * k + r] = owed[k][r];
    }
    world.OpenGame();
    GiveOwnPicks(w.topA);
    GiveOwnPicks(w.topB);
    w.topB->offerSheetFlag = true;
    g_CurrentManager = static_cast<quint16>(w.manager->id);  // topA's, the team losing the player
  }
  // topB's agreed offer sheet of three equal years to the player.
  void OfferSheet(qint32 average) {
    // Three equal years make the average the argument itself, so a test can aim at a threshold to
    // the unit.
    CContract& offer = world.AddContract(w.player, w.topB->id, CContract::kOpenOffer, {average, average, average});
    offer.offerSheet = true;
    offer.agreed = true;
  }
  // Must stay declared before w, which is built by calling it: members are initialised in
  // declaration order.
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
};

TEST(TeamOffers, OfferSheetCompensationMovesThePicksOfTheLevelTheAverageExceeds) {
  struct Case {
    qint32 average;
    QList<QPair<int, int>> toFormer;  // (year, round) now topA's
  };
  const Case cases[] = {
      {1000000, {}},                      // at T1: no compensation
      {1000001, {{2015, 3}}},             // level 1
      {3000000, {{2015, 2}}},             // exactly T3 is still level 2
      {3000001, {{2015, 1}, {2015, 3}}},  // one unit more: level 3
      {6500000, {{2015, 1}, {2016, 1}, {2017, 1}}},
  };
  // Each case needs a fresh world, because a payment moves picks and clears the flag.
  for (const Case& c : cases) {
    OfferSheetWorld o;
    CompensationCatcher news;
    o.OfferSheet(c.average);
    o.w.topB->PayOfferSheetCompensation(o.w.player->id);
    int moved = 0;
    for (int year = 2015; year <= 2018; ++year) {
      for (int round = 1; round <= 3; ++round) {
        const bool expected = c.toFormer.contains(qMakePair(year, round));
        EXPECT_EQ(o.w.topB->GetDraftPickOwner(year, round), expected ? o.w.topA->id : o.w.topB->id)
            << c.average << " " << year << " " << round;
        moved += expected;
      }
    }
    // This checks the case table rather than the team: a listed pick outside the years and rounds
    // walked above, or listed twice, would make the two numbers differ.
    EXPECT_EQ(moved, c.toFormer.size());
    const int compensated = c.average > 1000000 ? 1 : 0;
    EXPECT_EQ(news.paid.size(), compensated) << c.average;
    EXPECT_EQ(news.Notices(true).size(), compensated) << c.average;  // to topA's manager, who has the turn
    EXPECT_TRUE(news.Notices(false).isEmpty());
    // The flag goes down in every case, also at 1,000,000 where nothing is owed.
    EXPECT_FALSE(o.w.topB->offerSheetFlag);
  }
}

TEST(TeamOffers, OfferSheetCompensationMovesOnlyPicksTheSigningTeamStillOwns) {
  OfferSheetWorld o;
  CompensationCatcher news;
  o.OfferSheet(3500000);                               // level 3: 2015 1st and 3rd round
  o.w.topB->SetDraftPickOwner(2015, 1, o.w.euro->id);  // traded away before
  o.w.topB->PayOfferSheetCompensation(o.w.player->id);
  // The lost first-round pick is not replaced by a later one: the 2015 3rd round pick is the whole
  // payment named below.
  EXPECT_EQ(o.w.topB->GetDraftPickOwner(2015, 1), o.w.euro->id);
  EXPECT_EQ(o.w.topB->GetDraftPickOwner(2015, 3), o.w.topA->id);
  // ASSERT rather than EXPECT, since first() on an empty list is not allowed.
  ASSERT_EQ(news.paid.size(), 1);
  EXPECT_EQ(news.paid.first().picks, QStringLiteral("The 2015 3rd round pick."));
  EXPECT_EQ(news.paid.first().player, o.w.player->id);
  EXPECT_EQ(news.paid.first().team, o.w.topB->id);
  EXPECT_EQ(news.paid.first().formerTeam, o.w.topA->id);
  ASSERT_EQ(news.Notices(true).size(), 1);
  EXPECT_TRUE(news.Notices(true).first()->GetBody().endsWith(QStringLiteral("The 2015 3rd round pick.")));

  // The first world and its catcher are still alive here, so the checks below use only the second
  // pair.
  OfferSheetWorld all;
  CompensationCatcher again;
  all.OfferSheet(4500000);  // level 4: one pick of each round
  all.w.topB->PayOfferSheetCompensation(all.w.player->id);
  ASSERT_EQ(again.paid.size(), 1);
  EXPECT_EQ(again.paid.first().picks,
            QStringLiteral("The 2015 1st round pick, the 2015 2nd round pick and the 2015 3rd round pick."));
}

TEST(TeamOffers, OfferSheetCompensationNewsGoesToTheHumanSideAndNeedsAFormerTeam) {
  OfferSheetWorld o;
  CompensationCatcher news;
  o.OfferSheet(2500000);
  // g_CurrentManager keeps his id, so moving him to topB turns the same payment into news for the
  // paying side.
  o.w.manager->team = o.w.topB->id;  // the current manager now runs the signing team
  o.w.topB->PayOfferSheetCompensation(o.w.player->id);
  ASSERT_EQ(news.Notices(false).size(), 1);  // the notice that it paid, not a demand to pay
  EXPECT_EQ(news.Notices(false).first()->recipientId, o.w.manager->id);
  EXPECT_EQ(news.Notices(false).first()->actionCode, CMessage::kNoAction);
  EXPECT_TRUE(news.Notices(false).first()->GetBody().endsWith(QStringLiteral("The 2015 2nd round pick.")));
  EXPECT_TRUE(news.Notices(true).isEmpty());

  // Nobody holds his rights: nothing moves and the flag stays.
  OfferSheetWorld free;
  CompensationCatcher none;
  // With -1 as rights team there is no one to pay, although 6,500,000 would otherwise cost three
  // first-round picks.
  free.w.player->SetRightsTeam(free.w.top->id, -1);
  free.OfferSheet(6500000);
  free.w.topB->PayOfferSheetCompensation(free.w.player->id);
  EXPECT_EQ(free.w.topB->GetDraftPickOwner(2015, 1), free.w.topB->id);
  // Unlike a sheet below the first threshold, which clears the flag, a missing former team leaves
  // it raised.
  EXPECT_TRUE(free.w.topB->offerSheetFlag);
  free.w.topB->PayOfferSheetCompensation(-1);  // no player: nothing
  EXPECT_TRUE(none.paid.isEmpty());
}

TEST(TeamOffers, MatchingAnOfferSheetMovesTheOfferAndItsFirstYearToTheRightsHolder) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CContract& offer = world.AddContract(w.player, w.topB->id, CContract::kOpenOffer, {2500000, 2000000});
  offer.preferredOffer = true;
  w.topB->openOfferSalaries = 3000000;
  w.topA->openOfferSalaries = 100000;
  // Only the first year leaves topB's total: 3,000,000 - 2,500,000 = 500,000. The second year's
  // 2,000,000 plays no part.
  w.topA->match_offer_sheet(w.player, &offer);
  EXPECT_EQ(w.topB->openOfferSalaries, 500000);
  EXPECT_EQ(offer.teamId, w.topA->id);
  EXPECT_FALSE(offer.preferredOffer);
  w.topA->match_offer_sheet(w.player, nullptr);  // no contract: nothing
  w.topA->match_offer_sheet(nullptr, &offer);
}

TEST(TeamOffers, AgeLimitsKeepTheTopYearForOverAgePlacesLeft) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  w.topRules->minimumAge = 17;
  w.topRules->maximumAge = 20;
  w.topRules->overAgeLimit = 3;  // three over-age places
  auto addOverAge = [&]() {
    CPlayer* p = world.AddPlayer(w.topB->id);
    p->birthDate = QDate(1994, 2, 1);  // 20 by year
    world.AddContract(p, w.topB->id, CContract::kCurrent, {500000});
  };
  addOverAge();
  addOverAge();
  // One day separates the next two players, yet the birth years 1994 and 1995 put them at 20 and
  // 19. Neither is on topB, so they take no over-age place.
  CPlayer* twenty = world.AddPlayer();
  twenty->birthDate = QDate(1994, 12, 31);
  CPlayer* nineteen = world.AddPlayer();
  nineteen->birthDate = QDate(1995, 1, 1);
  CPlayer* sixteen = world.AddPlayer();
  sixteen->birthDate = QDate(1998, 1, 1);

  EXPECT_EQ(w.topB->CountOverAgePlayers(false), 2);
  // Two of three places are taken, so a third over-age player passes, but only with both flags
  // true.
  EXPECT_TRUE(w.topB->KiCheckPlayerMinMaxAge(twenty->id, true, true));
  EXPECT_FALSE(w.topB->KiCheckPlayerMinMaxAge(twenty->id, true, false));
  EXPECT_FALSE(w.topB->KiCheckPlayerMinMaxAge(twenty->id, false, true));
  for (bool allow : {false, true})
    for (bool count : {false, true}) {
      EXPECT_TRUE(w.topB->KiCheckPlayerMinMaxAge(nineteen->id, allow, count));
      EXPECT_FALSE(w.topB->KiCheckPlayerMinMaxAge(sixteen->id, allow, count));
    }
  addOverAge();  // the places are full
  EXPECT_FALSE(w.topB->KiCheckPlayerMinMaxAge(twenty->id, true, true));
  EXPECT_TRUE(w.topB->KiCheckPlayerMinMaxAge(-1, false, false));  // no player
}

TEST(TeamOffers, RightsCountOnlyInLeaguesWithADraft) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  for (CTeam* team : {w.topA, w.topB}) EXPECT_TRUE(team->CheckPlayerRights(w.player));  // no draft at all

  // From here on the league has a draft, so only the holder of the rights passes; rights released
  // with -2 open the player to topB again.
  w.top->secondDraftIndex = world.AddDraft()->id;
  EXPECT_TRUE(w.topA->CheckPlayerRights(w.player));
  EXPECT_FALSE(w.topB->CheckPlayerRights(w.player));
  w.player->SetRightsTeam(w.top->id, -2);  // released
  EXPECT_TRUE(w.topB->CheckPlayerRights(w.player));
  w.topB->league = -1;
  EXPECT_FALSE(w.topB->CheckPlayerRights(w.player));
}

TEST(TeamOffers, ContractOfferIsTheTeamsFirstOpenOffer) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  world.AddContract(w.player, w.topB->id, CContract::kClosedOffer, {900000});
  world.AddContract(w.player, w.topA->id, CContract::kOpenOffer, {900000});
  world.AddContract(w.player, w.topB->id, CContract::kClosedByPlayer, {900000});
  EXPECT_EQ(w.topB->GetContractOffer(w.player->id), -1);
  world.AddContract(w.player, w.topB->id, CContract::kOpenOffer, {900000});
  // The result is an index into the player's contracts. He starts with one, so the four added here
  // get 1 to 4, and the closed ones at 1 and 3 are passed over.
  EXPECT_EQ(w.topB->GetContractOffer(w.player->id), 4);
  EXPECT_EQ(w.topA->GetContractOffer(w.player->id), 2);
  EXPECT_EQ(w.topA->GetContractOffer(9999), -1);
}

TEST(TeamOffers, CompensationValueIsTwoThirdsOfWhatIsLeftPerHalfSeason) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  // Drops the contract he starts with, so that the one added below is the only one valued.
  w.player->contracts.clear();
  EXPECT_EQ(GetPlayerCompensationValue(w.player), 0);
  world.AddContract(w.player, w.topA->id, CContract::kCurrent, {2000000, 2000000, 2000000});
  // With equal years half a season is 1,000,000 however many are left; two thirds of it is
  // 666,667, which comes out as 670,000.
  EXPECT_EQ(GetPlayerCompensationValue(w.player), 670000);
  EXPECT_EQ(GetPlayerCompensationValue(nullptr), 0);
}

TEST(TeamOffers, HumanControlNeedsAHumanGeneralManager) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  EXPECT_TRUE(w.topA->IsHumanControlled());
  w.topB->humanControlled = true;  // the flag alone does not make a human team
  EXPECT_FALSE(w.topB->IsHumanControlled());
  CPersonal* computer = world.AddStaff(kRoleGeneralManager);
  computer->team = w.topB->id;
  EXPECT_FALSE(w.topB->IsHumanControlled());
  computer->humanManager = true;
  EXPECT_TRUE(w.topB->IsHumanControlled());
}

TEST(TeamOffers, TransferFeeComesFromTheLeagueElseTheTeamsValidEntry) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  // Entries are triples of player id, fee and a valid mark: the 400,000 is marked 0 and skipped,
  // the 300,000 is marked 1 and taken.
  w.topB->transferFeeList = {w.player->id, 400000, 0, w.player->id, 300000, 1};
  EXPECT_EQ(w.topB->GetTransferFee(w.player->id), 300000);
  // The values are looked up by league id, so zeros fill the places before this league's own.
  for (int league = 0; league <= w.top->id; ++league) w.top->perLeagueValues << (league == w.top->id ? 250000 : 0);
  EXPECT_EQ(w.topB->GetTransferFee(w.player->id), 250000);
  // Without a franchise team there is no fee, though both sources still hold one.
  w.player->franchiseTeamId = -1;
  EXPECT_EQ(w.topB->GetTransferFee(w.player->id), 0);
}

TEST(TeamOffers, ProspectAgeCountsAtTheLeaguesFirstGame) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  w.topRules->prospectAgeLimit = 22;
  w.player->birthDate = QDate(1992, 10, 10);  // 22 today, 21 on the opener
  EXPECT_FALSE(w.topA->IsProspect(w.player));
  // The opener falls two days before his 22nd birthday, so he counts as 21 and is under the limit
  // of 22.
  world.AddScheduleGame(w.top, QDate(2014, 10, 8), w.topA->id, w.topB->id);
  EXPECT_TRUE(w.topA->IsProspect(w.player));
  w.top->rulesIndex = 999;
  EXPECT_FALSE(w.topA->IsProspect(w.player));
}

TEST(TeamOffers, AnOfferMustFitTheRoomLeft) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  CContract& free = world.AddContract(w.player, w.topB->id, CContract::kOpenOffer, {0});
  EXPECT_TRUE(w.topB->CanAffordOffer(w.player, &free));
  // Even an offer of 0 is refused once the room left is negative.
  w.topB->openOfferSalaries = 61000000;  // past the cap
  EXPECT_FALSE(w.topB->CanAffordOffer(w.player, &free));
  EXPECT_FALSE(w.topB->CanAffordOffer(w.player, nullptr));
}

}  // namespace
