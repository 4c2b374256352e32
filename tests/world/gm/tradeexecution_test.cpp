/*
 * Carries out trade and transfer offers in a small two-team world and checks what changed:
 * rosters, contracts, fees, draft picks, the history list and the other open offers. Most tests
 * build the world first, fill in an offer from the free-offer call, then run Execute and read the
 * shared global lists. A successful deal closes its offer, and the tests also cover which other
 * offers it closes and which stay open. Refused offers must leave the world as it was. The last
 * test runs a year of deals and compares the saved files byte for byte after a reload.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "fixtures/fixture_world.h"
#include "fixtures/trade_world.h"
#include "support/file_bytes.h"
#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Records the completed deals for the test's lifetime: the listed offer's index, kNoIndex for
// an offer that is not listed.
class NewsRecorder {
 public:
  QList<qint32> trades;
  QList<qint32> transfers;

 private:
  // The handler keeps a reference to the list passed in, so it writes straight into this object's
  // member. The recorder has to outlive the deals it watches and stay where it was built.
  template <class Event>
  WorldEventSubscription Record(QList<qint32>& into) {
    return SubscribeWorldEvent<Event>(WorldSubscriberRank::kObserver,
                                      [&into](const Event& e) { into << (e.unlistedOffer ? kNoIndex : e.offer); });
  }
  // Declared after the two lists on purpose: members are built in order and destroyed in reverse,
  // so the lists exist before a handler refers to them and outlast the subscription objects.
  WorldEventSubscription m_trades = Record<TradeCompleted>(trades);
  WorldEventSubscription m_transfers = Record<TransferCompleted>(transfers);
};

// The default status is one that Execute accepts. Tests pass kSubmitted or kAwaitingHuman for
// bystander offers that are only watched for being closed. The offer comes from GetFreeTradeOffer,
// so the tests do not delete it.
CTradeOffer* NewOffer(const TradeWorld& w, quint16 status = CTradeOffer::kFinalWord) {
  CTradeOffer* offer = GetFreeTradeOffer();
  offer->teamOne = w.one->id;
  offer->teamTwo = w.two->id;
  offer->date = WorldDate();
  offer->status = status;
  return offer;
}

}  // namespace

TEST(TradeExecution, OneSidedTradeMovesThePlayerRecordsItAndClosesOffersNamingHim) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  NewsRecorder news;
  CPlayer* centre = w.PlayerOf(w.one, 2);
  CTradeOffer* trade = NewOffer(w);
  trade->playersOne << centre->id;
  // Money is listed on the side that pays it: team two pays 250,000, which shows below as paid by
  // two and received by one.
  trade->moneyTwo = 250000;
  CTradeOffer* samePlayer = NewOffer(w, CTradeOffer::kSubmitted);
  samePlayer->playersOne << centre->id;
  // Names the same man, but in the rights list. Only samePlayer, which has him in its players
  // list, is closed by the deal.
  CTradeOffer* rightsOnly = NewOffer(w, CTradeOffer::kSubmitted);
  rightsOnly->rightsOne << centre->id;

  ASSERT_TRUE(trade->Execute(true, false));
  EXPECT_EQ(trade->status, CTradeOffer::kClosed);
  EXPECT_EQ(centre->franchiseTeamId, w.two->id);
  EXPECT_TRUE(centre->traded);
  EXPECT_TRUE(w.two->franchiseRoster.contains(centre));
  EXPECT_FALSE(w.one->franchiseRoster.contains(centre));
  EXPECT_EQ(centre->GetContract(false, false)->teamId, w.two->id);
  EXPECT_EQ(w.one->transferFeesReceived, 250000);
  EXPECT_EQ(w.two->transferFeesPaid, 250000);

  ASSERT_EQ(g_TradeHistoryList.size(), 1);
  const CTradeHistoryEntry* entry = g_TradeHistoryList.first();
  EXPECT_EQ(entry->id, 0);
  EXPECT_EQ(entry->playersOne, QList<qint32>{centre->id});
  EXPECT_TRUE(entry->playersTwo.isEmpty());
  // The event carries the offer's index in the offer list, which equals its id. An unlisted offer
  // would have been recorded as kNoIndex.
  EXPECT_EQ(news.trades, QList<qint32>{trade->id});

  EXPECT_EQ(samePlayer->status, CTradeOffer::kClosed);
  EXPECT_EQ(rightsOnly->status, CTradeOffer::kSubmitted) << "rights lists are not compared";

  // The same record cannot be carried out twice.
  EXPECT_FALSE(trade->Execute(true, false));
  // The first run left the offer closed, so the second is refused before it can add another
  // history entry.
  EXPECT_EQ(g_TradeHistoryList.size(), 1);
}

TEST(TradeExecution, PicksChangeOwnerAndCloseOffersNamingThem) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  CTradeOffer* trade = NewOffer(w);
  // A pick is named by a zero-based round index and the id of a team, here the one the pick
  // belongs to from the start.
  trade->AddPickOne(1, w.one->id);
  trade->AddPickTwo(0, w.two->id);
  CTradeOffer* samePick = NewOffer(w, CTradeOffer::kSubmitted);
  samePick->AddPickOne(1, w.one->id);
  CTradeOffer* otherPick = NewOffer(w, CTradeOffer::kSubmitted);
  // Same team but round index 0 instead of 1. Both parts have to match before an offer counts as
  // naming the traded pick.
  otherPick->AddPickOne(0, w.one->id);

  ASSERT_TRUE(trade->Execute());
  // The pick table stays with the original team and each entry holds the present owner's id. Team
  // one's entry for index 1 now reads team two, while its entry for index 0 still reads team one.
  EXPECT_EQ(w.one->GetDraftPicks(1, 2), w.two->id);
  EXPECT_EQ(w.one->GetDraftPicks(0, 2), w.one->id);
  EXPECT_EQ(w.two->GetDraftPicks(0, 2), w.one->id);
  EXPECT_EQ(samePick->status, CTradeOffer::kClosed);
  EXPECT_EQ(otherPick->status, CTradeOffer::kSubmitted);
  EXPECT_EQ(g_TradeHistoryList.first()->picksOne, QList<qint32>{1});

  // Team one no longer owns that pick: a second offer with it is refused.
  CTradeOffer* again = NewOffer(w);
  again->AddPickOne(1, w.one->id);
  EXPECT_FALSE(again->Execute());
  EXPECT_EQ(w.one->GetDraftPicks(1, 2), w.two->id);
}

TEST(TradeExecution, OfferNamingWhatItsTeamsNoLongerHoldIsRefusedUnchanged) {
  // Each case takes an offer that could be carried out and breaks one thing in it. The lambdas
  // capture nothing, so they convert to plain function pointers.
  struct Case {
    const char* name;
    void (*spoil)(CTradeOffer&, const TradeWorld&);
  };
  // In the last case the player belongs to team one, but in a transfer team two is the seller, so
  // the offer names a man the seller does not hold.
  const Case cases[] = {
      {"closed", [](CTradeOffer& o, const TradeWorld&) { o.status = CTradeOffer::kClosed; }},
      {"one team twice", [](CTradeOffer& o, const TradeWorld& w) { o.teamTwo = w.one->id; }},
      {"missing team", [](CTradeOffer& o, const TradeWorld&) { o.teamOne = 99; }},
      {"player left team one", [](CTradeOffer& o, const TradeWorld& w) { o.playersOne << w.PlayerOf(w.two, 1)->id; }},
      {"unknown player", [](CTradeOffer& o, const TradeWorld&) { o.playersTwo << 500; }},
      {"rights not held", [](CTradeOffer& o, const TradeWorld& w) { o.rightsTwo << w.PlayerOf(w.two, 1)->id; }},
      {"pick index outside the table", [](CTradeOffer& o, const TradeWorld& w) { o.AddPickOne(7, w.one->id); }},
      {"transfer of another team's player",
       [](CTradeOffer& o, const TradeWorld& w) {
         o.isTrade = false;
         o.player = w.PlayerOf(w.one, 1)->id;
       }},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    TradeWorld w = BuildTradeWorld(world);
    // A valid player is always part of the offer. If Execute moved him before finding the broken
    // part, the team check below would show it.
    CPlayer* moved = w.PlayerOf(w.one, 2);
    CTradeOffer* offer = NewOffer(w);
    offer->playersOne << moved->id;
    c.spoil(*offer, w);
    // Taken after the spoiling step, because the "closed" case changes the status itself.
    const quint16 status = offer->status;
    EXPECT_FALSE(offer->Execute()) << c.name;
    EXPECT_EQ(offer->status, status) << c.name;
    EXPECT_EQ(moved->franchiseTeamId, w.one->id) << c.name;
    EXPECT_TRUE(g_TradeHistoryList.isEmpty()) << c.name;
  }
}

TEST(TradeExecution, TransfersToComputerAndHumanBuyers) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  NewsRecorder news;
  CPlayer* bought = w.PlayerOf(w.two, 1);
  bought->transferValue = 900000;
  CTradeOffer* transfer = NewOffer(w);
  transfer->isTrade = false;
  transfer->player = bought->id;
  transfer->playersTwo << bought->id;
  // In a transfer team one is the buyer and team two the seller, so the price goes in moneyOne.
  transfer->moneyOne = 1500000;
  CTradeOffer* sameTransfer = NewOffer(w, CTradeOffer::kAwaitingHuman);
  sameTransfer->isTrade = false;
  sameTransfer->player = bought->id;

  ASSERT_TRUE(transfer->Execute());
  EXPECT_EQ(bought->franchiseTeamId, w.one->id);
  // The value belonged to the old team's sale and is cleared with the move. Zero makes grading
  // work out a new one.
  EXPECT_EQ(bought->transferValue, 0);
  EXPECT_TRUE(bought->traded);
  ASSERT_NE(bought->GetContract(false, false), nullptr);
  EXPECT_EQ(bought->GetContract(false, false)->teamId, w.one->id);
  EXPECT_EQ(w.two->transferFeesReceived, 1500000);
  EXPECT_EQ(w.one->transferFeesPaid, 1500000);
  EXPECT_EQ(sameTransfer->status, CTradeOffer::kClosed);
  EXPECT_EQ(news.transfers, QList<qint32>{transfer->id});
  ASSERT_EQ(g_TradeHistoryList.size(), 1);
  const QString line = g_TradeHistoryList.first()->GetHtmlDescription();
  EXPECT_TRUE(line.startsWith(QStringLiteral("TRANSFER: "))) << line.toStdString();
  // The slashes separate the two halves of a trade line. A transfer prints only what the buyer
  // gets.
  EXPECT_FALSE(line.contains(QStringLiteral("  /  "))) << line.toStdString();

  // A human buyer gets fourteen days to sign the player; nothing moves yet.
  w.two->humanControlled = true;
  w.one->humanControlled = false;
  CPlayer* wanted = w.PlayerOf(w.one, 0);
  // Built by hand because NewOffer makes team one the buyer, and here team two buys from team one.
  CTradeOffer* human = GetFreeTradeOffer();
  human->teamOne = w.two->id;
  human->teamTwo = w.one->id;
  human->isTrade = false;
  human->player = wanted->id;
  human->moneyOne = 700000;
  human->status = CTradeOffer::kFinalWord;
  ASSERT_TRUE(human->Execute());
  EXPECT_EQ(human->status, CTradeOffer::kClosed);
  // One pending purchase takes three consecutive numbers in a flat list: the player's id, the
  // price and the days.
  EXPECT_EQ(w.two->transferFeeList, (QList<qint32>{wanted->id, 700000, 14}));
  EXPECT_EQ(wanted->franchiseTeamId, w.one->id);
  // Still only the computer team's purchase. The offer is closed, but a pending signing is not yet
  // a completed deal.
  EXPECT_EQ(g_TradeHistoryList.size(), 1);
}

TEST(TradeExecution, ExpiringContractJoinsTheReSignListInRatingOrder) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  CPlayer* expiring = w.PlayerOf(w.one, 1);
  // Replaces the fixture's contract with one that has a single salary entry, so it is the last
  // season he is signed for.
  expiring->contracts.clear();
  world.AddContract(expiring, w.one->id, CContract::kCurrent, {900000});
  expiring->overallRating = 300;
  CPlayer* better = w.PlayerOf(w.two, 0);
  better->overallRating = 600;
  w.two->reSignList << better->id;
  CTradeOffer* trade = NewOffer(w);
  // The second player moves too but keeps his fixture contract, so he must not turn up in the
  // re-sign list.
  trade->playersOne << expiring->id << w.PlayerOf(w.one, 2)->id;
  ASSERT_TRUE(trade->Execute());
  // Highest rating first: 600 stays ahead of the newcomer's 300.
  EXPECT_EQ(w.two->reSignList, (QList<qint32>{better->id, expiring->id}));
}

TEST(TradeExecution, OffersAndAYearOfHistorySaveAndLoadUnchanged) {
  FixtureWorld world;
  TradeWorld w = BuildTradeWorld(world);
  // A deal a month, the centres going back and forth with a pick now and then.
  for (int month = 0; month < 12; ++month) {
    world.SetWorldDate(QDate(2014, 10, 20).addMonths(month));
    const bool forward = month % 2 == 0;
    CTeam* giver = forward ? w.one : w.two;
    CTradeOffer* trade = GetFreeTradeOffer();
    trade->teamOne = giver->id;
    trade->teamTwo = (forward ? w.two : w.one)->id;
    trade->date = WorldDate();
    trade->status = CTradeOffer::kFinalWord;
    // This has to give the same centre each month, even while team two holds him, since a player
    // who is not with the giving team makes Execute refuse.
    trade->playersOne << w.PlayerOf(w.one, 2)->id;
    trade->moneyTwo = 1000 * month;
    // Month 3 is odd, so team two is the giver and team one stands on side two, where its own pick
    // is added.
    if (month == 3) trade->AddPickTwo(0, w.one->id);
    ASSERT_TRUE(trade->Execute()) << month;
  }
  // Two offers are left open with rarely used fields filled in, such as the second pick table, the
  // answer delay and the rounds, so the files hold more than defaults.
  CTradeOffer* open = NewOffer(w, CTradeOffer::kSubmitted);
  open->playersOne << w.PlayerOf(w.one, 0)->id;
  open->rightsTwo << w.PlayerOf(w.two, 1)->id;
  open->AddSecondPickOne(0, w.one->id);
  open->answerDelay = 2;
  CTradeOffer* transfer = NewOffer(w, CTradeOffer::kAwaitingHuman);
  transfer->isTrade = false;
  transfer->player = w.PlayerOf(w.two, 0)->id;
  transfer->askingPrice = 1300000;
  transfer->rounds = 2;
  ASSERT_EQ(g_TradeHistoryList.size(), 12);

  const QString folder = world.SavedGamesFolder();
  QString error;
  ASSERT_TRUE(WriteTradeOffers(folder, &error)) << error.toStdString();
  ASSERT_TRUE(WriteTradeHistory(folder, &error)) << error.toStdString();
  const QString offersPath = QDir(folder).filePath(QStringLiteral("trade.dat"));
  const QString historyPath = QDir(folder).filePath(QStringLiteral("trade_history.dat"));
  const QByteArray offers = ReadFileBytes(offersPath);
  const QByteArray history = ReadFileBytes(historyPath);

  // The lists hold raw pointers, so clearing them alone would leak the records.
  qDeleteAll(g_TradeOfferList);
  g_TradeOfferList.clear();
  qDeleteAll(g_TradeHistoryList);
  g_TradeHistoryList.clear();
  ASSERT_TRUE(ReadTradeOffers(folder, &error)) << error.toStdString();
  ASSERT_TRUE(ReadTradeHistory(folder, &error)) << error.toStdString();
  ASSERT_EQ(g_TradeHistoryList.size(), 12);
  // The loop ends at month 11: 20 October 2014 plus eleven months.
  EXPECT_EQ(g_TradeHistoryList.last()->date, QDate(2015, 9, 20));
  ASSERT_TRUE(WriteTradeOffers(folder, &error));
  ASSERT_TRUE(WriteTradeHistory(folder, &error));
  // Comparing bytes after a second save covers each stored field without naming it: a value lost
  // or altered in reading would change the file.
  EXPECT_EQ(ReadFileBytes(offersPath), offers);
  EXPECT_EQ(ReadFileBytes(historyPath), history);
}
