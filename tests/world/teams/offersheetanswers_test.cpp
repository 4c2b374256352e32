/*
 * Checks the ways an accepted offer sheet can end: the rights holder matches it or lets the player
 * go, the offering club pays and signs him, or the club withdraws its offer. Each test puts one
 * agreed sheet on the player, calls one of the answering functions, and reads the outcome from the
 * contract, the club's committed salaries and the news sent out. A listener has to exist before
 * the call, since it hears only what is sent while it lives.
 */
#include "world/teams/offersheetanswers.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/teams/team.h"

namespace {

// The offer-sheet news the answers send out: true for matched, false for not matched.
class SheetNews {
 public:
  QList<bool> answers;

 private:
  // The callback writes to answers through this, so the object must stay where it was built.
  // Declared after the list, the subscription is also destroyed before it.
  WorldEventSubscription m_answered = SubscribeWorldEvent<OfferSheetAnswered>(
      WorldSubscriberRank::kObserver, [this](const OfferSheetAnswered& e) { answers << e.matched; });
};

// The contract world's player as a restricted free agent of topA's (no contract, his top-league
// rights with topA) who accepted the offer sheet of `club`: 1,200,000 a year for two years.
CContract& AcceptSheet(FixtureWorld& world, const ContractWorld& w, CTeam* club) {
  CPlayer* p = w.player;
  // The list is emptied first, so the sheet is entry 0; the tests below look it up by that index.
  p->contracts.clear();
  CContract& sheet = world.AddContract(p, club->id, CContract::kOpenOffer, {1200000, 1200000});
  sheet.offerSheet = true;
  sheet.preferredOffer = true;
  sheet.agreed = true;
  return sheet;
}

}  // namespace

TEST(OfferSheetAnswers, TheRightsHolderMatchesAndKeepsThePlayer) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  SheetNews news;
  AcceptSheet(world, w, w.topB);
  // Exactly one year of the sheet: matching gives it back to topB, whose open offers then stand at
  // 0.
  w.topB->openOfferSalaries = 1200000;

  ASSERT_TRUE(MatchAcceptedOfferSheet(*w.topA, *w.player));
  // The sheet itself becomes the contract: the same entry now names topA's id and is current.
  const CContract& contract = w.player->contracts.at(0);
  EXPECT_EQ(contract.teamId, w.topA->id);
  EXPECT_EQ(contract.status, CContract::kCurrent);
  EXPECT_EQ(w.player->team, w.topA->id);
  EXPECT_EQ(w.topB->openOfferSalaries, 0);
  EXPECT_EQ(news.answers, QList<bool>({true}));
}

TEST(OfferSheetAnswers, TheHolderLetsHimGoToTheClubOfTheSheet) {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  SheetNews news;
  AcceptSheet(world, w, w.topB);

  ASSERT_TRUE(DeclineAcceptedOfferSheet(*w.topA, *w.player));
  // Here the sheet's own club gets him, and the news says not matched.
  const CContract* signed_ = w.player->GetContract(false, false);
  ASSERT_NE(signed_, nullptr);
  EXPECT_EQ(signed_->teamId, w.topB->id);
  EXPECT_EQ(news.answers, QList<bool>({false}));
}

// Only the club holding his rights in the league of the sheet's club answers it.
TEST(OfferSheetAnswers, NobodyElseAnswersTheSheet) {
  // Each row breaks one condition of a valid answer and leaves the rest as in the tests above, so
  // the refusal has one cause. Matching and declining are both tried, and a refused call must
  // leave contract, team and news untouched.
  const struct {
    const char* why;
    bool chosen;
    bool sheetOfHolder;
    bool rightsWithTopB;
    bool stillOpen;
  } cases[] = {
      {"the sheet is not the one he chose", false, false, false, true},
      {"the sheet is the holder's own", true, true, false, true},
      {"topB holds his rights", true, false, true, true},
      {"the sheet is signed already", true, false, false, false},
  };
  for (const auto& c : cases) {
    for (bool match : {true, false}) {
      FixtureWorld world;
      ContractWorld w = world.BuildContractWorld();
      SheetNews news;
      CContract& sheet = AcceptSheet(world, w, c.sheetOfHolder ? w.topA : w.topB);
      sheet.preferredOffer = c.chosen;
      if (!c.stillOpen) sheet.status = CContract::kCurrent;
      if (c.rightsWithTopB) w.player->SetRightsTeam(w.top->id, w.topB->id);
      // Read before the call, so that the check below can tell that a refusal moves nobody.
      const qint32 team = w.player->team;

      EXPECT_FALSE(match ? MatchAcceptedOfferSheet(*w.topA, *w.player) : DeclineAcceptedOfferSheet(*w.topA, *w.player))
          << c.why;
      EXPECT_EQ(w.player->contracts.at(0).teamId, c.sheetOfHolder ? w.topA->id : w.topB->id) << c.why;
      EXPECT_EQ(w.player->contracts.at(0).status, c.stillOpen ? CContract::kOpenOffer : CContract::kCurrent) << c.why;
      EXPECT_EQ(w.player->team, team) << c.why;
      EXPECT_TRUE(news.answers.isEmpty()) << c.why;
    }
  }
}

TEST(OfferSheetAnswers, TheOfferingClubPaysAndSignsHim) {
  for (bool swede : {false, true}) {
    FixtureWorld world;
    ContractWorld w = world.BuildPlacedContractWorld();
    // All three foreigner limits are set to 3 before the Swede is signed.
    w.topRules->maxForeignPlayers = w.topRules->maxForeignPlayersHomeNation = w.topRules->maxForeignPlayersOtherNation =
        3;
    SheetNews news;
    CPlayer* p = w.player;
    if (swede) p->nationality = static_cast<quint16>(w.geography.nations.sweden->index);
    // The clubs swap roles here: topB holds the rights and the player, and topA is the club of the
    // sheet.
    p->SetRightsTeam(w.top->id, w.topB->id);
    p->team = w.topB->id;
    p->franchiseTeamId = w.topB->id;
    CContract& offer = AcceptSheet(world, w, w.topA);
    offer.agreed = false;
    // Read before the signing, since the last check is on the change: one more for the Swede, none
    // for the other player.
    const quint16 foreigners = w.topA->foreignerCount;

    EXPECT_FALSE(PayOfferSheetAndSign(*w.topA, *p));  // he has not agreed yet
    EXPECT_EQ(p->contracts.at(0).status, CContract::kOpenOffer);
    EXPECT_TRUE(news.answers.isEmpty());

    // Only this flag differs from the refused call above, so the missing agreement was what
    // stopped it.
    p->contracts[0].agreed = true;
    ASSERT_TRUE(PayOfferSheetAndSign(*w.topA, *p));
    EXPECT_EQ(p->contracts.at(0).status, CContract::kCurrent);
    EXPECT_EQ(p->team, w.topA->id);
    EXPECT_EQ(news.answers, QList<bool>({false}));
    EXPECT_EQ(w.topA->foreignerCount, foreigners + (swede ? 1 : 0)) << swede;
  }
}

TEST(OfferSheetAnswers, WithdrawingClosesTheOfferAndFreesItsSalary) {
  const struct {
    qint32 committed;
    qint32 left;
  } cases[] = {{2000000, 800000}, {100000, 0}};
  // One year's salary is freed, not the whole sheet: 2,000,000 less 1,200,000 leaves 800,000. With
  // only 100,000 committed the result stops at 0 instead of going negative.
  for (const auto& c : cases) {
    FixtureWorld world;
    ContractWorld w = world.BuildContractWorld();
    AcceptSheet(world, w, w.topA);
    w.topA->openOfferSalaries = c.committed;

    ASSERT_TRUE(WithdrawChosenAgreedOffer(*w.topA, *w.player));
    const CContract& offer = w.player->contracts.at(0);
    EXPECT_EQ(offer.status, CContract::kClosedByPlayer);
    EXPECT_FALSE(offer.preferredOffer);
    EXPECT_FALSE(offer.agreed);
    EXPECT_EQ(w.topA->openOfferSalaries, c.left);
    // A second withdrawal must not free the salary again: the 800,000 of the first row would
    // otherwise drop to 0.
    EXPECT_FALSE(WithdrawChosenAgreedOffer(*w.topA, *w.player));  // nothing left to withdraw
    EXPECT_EQ(w.topA->openOfferSalaries, c.left);
  }
}
