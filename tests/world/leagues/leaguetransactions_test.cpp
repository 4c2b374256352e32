/*
 * Checks the rows that CollectLeagueTransactions builds for one league and a span of dates from
 * two sources: the transaction histories of active and retired players, and the global trade list.
 * The fixture empties the players' histories first, so that the rows come from what a test adds
 * through Add and AddTrade; North then collects them. The rows come back sorted, so the tests read
 * them by position.
 */
#include "world/leagues/leaguetransactions.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/transaction_entries.h"
#include "world/gm/tradehistory.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The two-league world with dated history entries and trades: the north's window is September
// and October 2014.
class LeagueTransactions : public ::testing::Test {
 protected:
  LeagueTransactions() : w(world.BuildTwoLeagueWorld()) {
    for (CPlayer* player : w.players) {
      // The entries are deleted before the list is cleared, since clearing drops only the
      // pointers.
      qDeleteAll(player->transactionHistory);
      player->transactionHistory.clear();
    }
  }

  static void Add(CPlayer* player, const QDate& date, quint8 kind, qint32 first, qint32 second) {
    AppendTransaction(player, date, kind, first, second);
  }
  static CTradeHistoryEntry* AddTrade(const QDate& date, const CTeam* one, const CTeam* two, QList<qint32> givenByOne,
                                      QList<qint32> givenByTwo) {
    auto* trade = new CTradeHistoryEntry();
    // The id is the size before the append, which makes it the index the trade gets in the list.
    trade->id = g_TradeHistoryList.size();
    trade->date = date;
    trade->teamOne = one->id;
    trade->teamTwo = two->id;
    trade->playersOne = givenByOne;
    trade->playersTwo = givenByTwo;
    g_TradeHistoryList.append(trade);
    return trade;
  }
  QList<LeagueTransactionRow> North() const {
    return CollectLeagueTransactions(w.north, QDate(2014, 9, 1), QDate(2014, 10, 31));
  }

  // This must stay declared before w: members are built in this order, and the initializer of w
  // already calls world.
  FixtureWorld world;
  TwoLeagueWorld w;
};

TEST_F(LeagueTransactions, ListsTheLeaguesEntriesOfTheWindowNewestFirstAndTheLowerKindFirstOnADay) {
  CPlayer* a = w.players.at(0);  // north A
  CPlayer* b = w.players.at(2);  // south A
  // The two entries of 5 October are added in the opposite order to the expected one, so the
  // result shows the sort and not the insertion.
  Add(a, QDate(2014, 10, 5), CPlayerTransaction::kReleased, -1, w.northA->id);
  Add(a, QDate(2014, 10, 5), CPlayerTransaction::kSigning, w.northA->id, -1);
  Add(b, QDate(2014, 9, 10), CPlayerTransaction::kSigning, w.southA->id, w.northB->id);  // left the north
  Add(b, QDate(2014, 9, 12), CPlayerTransaction::kSigning, w.southA->id, w.southB->id);  // the south only
  Add(a, QDate(2014, 8, 31), CPlayerTransaction::kSigning, w.northA->id, -1);            // before the window
  Add(a, QDate(2014, 11, 1), CPlayerTransaction::kSigning, w.northA->id, -1);            // after it
  Add(a, QDate(2014, 10, 6), CPlayerTransaction::kSigning, 999, -1);                     // no such team

  const QList<LeagueTransactionRow> rows = North();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].entry.date, QDate(2014, 10, 5));
  EXPECT_EQ(rows[0].entry.kind, CPlayerTransaction::kSigning);
  EXPECT_EQ(rows[1].entry.kind, CPlayerTransaction::kReleased);
  // An entry counts when either of its teams is in the league: this player signed in the south,
  // and his former team makes it a row of the north.
  EXPECT_EQ(rows[2].entry.player, b->id);
  EXPECT_EQ(rows[2].entry.secondTeam, w.northB->id);
  EXPECT_FALSE(rows[2].retired);
  EXPECT_TRUE(CollectLeagueTransactions(nullptr, QDate(2014, 9, 1), QDate(2014, 10, 31)).isEmpty());
}

// Of the five trades, the one inside the north gives three rows, two active players and one
// retired. The one with the south gives a single row, which comes first because it is a day newer.
TEST_F(LeagueTransactions, ATradeGivesARowForEachPlayerItsFirstTeamGaveUp) {
  CPlayer* retired = world.AddRetiredPlayer();
  CTradeHistoryEntry* inLeague = AddTrade(QDate(2014, 10, 1), w.northA, w.northB,
                                          {w.players.at(0)->id, w.players.at(4)->id}, {w.players.at(1)->id});
  inLeague->retiredPlayersOne = {retired->id};
  AddTrade(QDate(2014, 10, 2), w.southA, w.northA, {w.players.at(2)->id}, {});  // with a team of another league
  AddTrade(QDate(2014, 10, 3), w.southA, w.southB, {w.players.at(3)->id}, {});  // the south's only
  AddTrade(QDate(2014, 8, 1), w.northA, w.northB, {w.players.at(5)->id}, {});   // before the window
  AddTrade(QDate(2014, 10, 4), w.northA, w.northB, {4711}, {});                 // a player that is gone

  const QList<LeagueTransactionRow> rows = North();
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0].entry.player, w.players.at(2)->id);
  // The row turns the trade round: teamOne gave the player up and becomes secondTeam, while the
  // receiver becomes firstTeam.
  EXPECT_EQ(rows[0].entry.firstTeam, w.northA->id) << "the team that received him";
  EXPECT_EQ(rows[0].entry.secondTeam, w.southA->id);
  QList<qint32> traded;
  for (int r = 1; r < 4; ++r) {
    EXPECT_EQ(rows[r].entry.kind, CPlayerTransaction::kTransfer);
    EXPECT_TRUE(rows[r].entry.text.isEmpty());
    EXPECT_EQ(rows[r].entry.firstTeam, w.northB->id);
    EXPECT_EQ(rows[r].entry.secondTeam, w.northA->id);
    // A retired player is written as -100 minus his id, so id 3 becomes -103 and cannot pass for
    // an active player's.
    traded << (rows[r].retired ? -100 - rows[r].entry.player : rows[r].entry.player);
  }
  EXPECT_EQ(traded, (QList<qint32>{w.players.at(0)->id, w.players.at(4)->id, -100 - retired->id}))
      << "side one only, the retired player as retired";
}

TEST_F(LeagueTransactions, RetiredPlayersEntriesNameTheRetiredList) {
  CPlayer* retired = world.AddRetiredPlayer();
  Add(retired, QDate(2014, 10, 10), CPlayerTransaction::kRetiredList, -1, w.northB->id);
  Add(retired, QDate(2014, 9, 15), CPlayerTransaction::kSigning, w.northB->id, -1);
  // An active player's entry of that kind names a retired record too.
  Add(w.players.at(0), QDate(2014, 10, 11), CPlayerTransaction::kRetiredList, -1, w.northA->id);

  const QList<LeagueTransactionRow> rows = North();
  ASSERT_EQ(rows.size(), 3);
  // The rows are of 11 October, 10 October and 15 September. The first counts as retired by its
  // kind alone, the last by its player, since a signing says nothing of retirement.
  for (const LeagueTransactionRow& row : rows) EXPECT_TRUE(row.retired) << qPrintable(row.entry.date.toString());
  EXPECT_EQ(rows[1].entry.player, retired->id);
}

}  // namespace
