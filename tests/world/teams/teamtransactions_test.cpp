/*
 * Checks how a season's moves of one team are gathered from players' transaction entries and from
 * the trade history into one list, newest first. The collector passes over the active players and
 * then the retired ones, which decides whose name stands for a trade and how progress is reported.
 * The last test covers which seasons can be chosen, taken from the league's structure history.
 */
#include "world/teams/teamtransactions.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/transaction_entries.h"
#include "world/gm/tradehistory.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

CTradeHistoryEntry* AddTrade(const QDate& date, qint32 teamOne, qint32 teamTwo) {
  auto* trade = new CTradeHistoryEntry();
  // The id is the trade's position in the list, taken before appending; the rows' tradeIndex is
  // compared with it.
  trade->id = g_TradeHistoryList.size();
  trade->date = date;
  trade->teamOne = teamOne;
  trade->teamTwo = teamTwo;
  g_TradeHistoryList.append(trade);
  return trade;
}

// What a pass reported, in order: "open 5", "step 0", "close".
struct ProgressLog {
  // The three callbacks hold a pointer to this log, so it must live until the pass that uses them
  // has ended.
  QStringList calls;
  TeamTransactionProgress Sink() {
    TeamTransactionProgress p;
    p.open = [this](int steps) { calls << QStringLiteral("open %1").arg(steps); };
    p.update = [this](int step) { calls << QStringLiteral("step %1").arg(step); };
    p.close = [this] { calls << QStringLiteral("close"); };
    return p;
  }
};

class TeamTransactionsTest : public ::testing::Test {
 protected:
  TeamTransactionsTest() {
    league = world.AddLeague(QStringLiteral("League"));
    shown = world.AddTeam(league->id);
    other = world.AddTeam(league->id);
    third = world.AddTeam(league->id);
    // The order of creation is the order in the player list, and the trade test relies on player 0
    // standing before player 1.
    for (int i = 0; i < 4; ++i) players << world.AddPlayer(shown->id);
    retired = world.AddRetiredPlayer();
  }

  FixtureWorld world;
  CLeague* league = nullptr;
  CTeam* shown = nullptr;
  CTeam* other = nullptr;
  CTeam* third = nullptr;
  QList<CPlayer*> players;
  CPlayer* retired = nullptr;
};

TEST_F(TeamTransactionsTest, TheSeasonsEntriesOfTheTeamNewestFirstAndOnOneDateTheLowerKindFirst) {
  // First day of season 2014, which runs from 1 July 2014 to 30 June 2015. Both end days are
  // included, and the entries one day outside either end must be missing.
  AppendTransaction(players[0], QDate(2014, 7, 1), CPlayerTransaction::kSigning, shown->id, kNoIndex);
  // The shown team is the second team here: an entry counts when the team stands on either side of
  // it.
  AppendTransaction(players[0], QDate(2014, 11, 3), CPlayerTransaction::kSentDown, other->id, shown->id, "Sent Down");
  AppendTransaction(players[1], QDate(2014, 11, 3), CPlayerTransaction::kToInjuryList, shown->id, shown->id);
  AppendTransaction(players[1], QDate(2015, 6, 30), CPlayerTransaction::kLeftTeam, kNoIndex, shown->id);
  AppendTransaction(players[1], QDate(2015, 7, 1), CPlayerTransaction::kSigning, shown->id, kNoIndex);    // next season
  AppendTransaction(players[2], QDate(2014, 6, 30), CPlayerTransaction::kSigning, shown->id, kNoIndex);   // last season
  AppendTransaction(players[2], QDate(2014, 12, 1), CPlayerTransaction::kSigning, other->id, third->id);  // other teams
  AppendTransaction(retired, QDate(2015, 1, 5), CPlayerTransaction::kRetiredList, kNoIndex, shown->id);

  const QList<TeamTransactionRow> rows = CollectTeamTransactions(shown, 2014);
  QList<QPair<QDate, int>> seen;
  for (const TeamTransactionRow& row : rows) seen << qMakePair(row.entry.date, int(row.entry.kind));
  const QList<QPair<QDate, int>> expected = {{QDate(2015, 6, 30), CPlayerTransaction::kLeftTeam},
                                             {QDate(2015, 1, 5), CPlayerTransaction::kRetiredList},
                                             {QDate(2014, 11, 3), CPlayerTransaction::kSentDown},
                                             {QDate(2014, 11, 3), CPlayerTransaction::kToInjuryList},
                                             {QDate(2014, 7, 1), CPlayerTransaction::kSigning}};
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(rows.size(), 5);
  EXPECT_TRUE(rows[1].retired);
  EXPECT_EQ(rows[1].entry.player, retired->id);
  EXPECT_FALSE(rows[0].retired);
  EXPECT_EQ(rows[2].entry.text, QStringLiteral("Sent Down"));
  // An entry of the player's own, not of a trade, carries -1.
  EXPECT_EQ(rows[2].tradeIndex, -1);

  // Season 2015 holds just the signing of 1 July 2015.
  EXPECT_EQ(CollectTeamTransactions(shown, 2015).size(), 1);
  EXPECT_TRUE(CollectTeamTransactions(third, 2015).isEmpty());
  EXPECT_TRUE(CollectTeamTransactions(nullptr, 2014).isEmpty());
}

TEST_F(TeamTransactionsTest, ATradeGivesOneRowForTheFirstPlayerItMovedActiveListFirst) {
  // players 0 and 1 go to `other` (side one), player 2 comes to the shown team.
  CTradeHistoryEntry* three = AddTrade(QDate(2014, 12, 24), shown->id, other->id);
  // Player 1 is named first in the deal, yet the row names player 0, because the player list is
  // what is walked.
  three->playersOne << players[1]->id << players[0]->id;
  three->playersTwo << players[2]->id;
  // A trade the retired player alone still names, and one he shares with an active player.
  CTradeHistoryEntry* old = AddTrade(QDate(2015, 2, 1), other->id, shown->id);
  old->retiredPlayersOne << retired->id;
  CTradeHistoryEntry* shared = AddTrade(QDate(2015, 3, 1), shown->id, third->id);
  // The retired player is named here too, but the active list is walked first, so the trade's
  // single row goes to player 3.
  shared->retiredPlayersOne << retired->id;
  shared->playersTwo << players[3]->id;
  AddTrade(QDate(2015, 3, 2), other->id, third->id)->playersOne << players[0]->id;  // not the team's
  AddTrade(QDate(2014, 3, 2), shown->id, third->id)->playersOne << players[0]->id;  // last season

  const QList<TeamTransactionRow> rows = CollectTeamTransactions(shown, 2014);
  ASSERT_EQ(rows.size(), 3);
  const TeamTransactionRow& s = rows[0];
  EXPECT_EQ(s.tradeIndex, shared->id);
  EXPECT_EQ(s.entry.player, players[3]->id);
  EXPECT_FALSE(s.retired);
  // The first team is where the player went and the second where he came from. Player 3 was on
  // side two, so he moved from the third team to the shown one.
  EXPECT_EQ(s.entry.firstTeam, shown->id) << "he came from team two";
  EXPECT_EQ(s.entry.secondTeam, third->id);
  const TeamTransactionRow& r = rows[1];
  EXPECT_EQ(r.tradeIndex, old->id);
  EXPECT_TRUE(r.retired);
  EXPECT_EQ(r.entry.player, retired->id);
  EXPECT_EQ(r.entry.firstTeam, shown->id);
  EXPECT_EQ(r.entry.secondTeam, other->id);
  const TeamTransactionRow& t = rows[2];
  EXPECT_EQ(t.tradeIndex, three->id);
  EXPECT_EQ(t.entry.kind, CPlayerTransaction::kTransfer);
  EXPECT_TRUE(t.entry.text.isEmpty());
  EXPECT_EQ(t.entry.date, QDate(2014, 12, 24));
  EXPECT_EQ(t.entry.player, players[0]->id) << "the first of the player list, not of the deal";
  EXPECT_EQ(t.entry.firstTeam, other->id);
  EXPECT_EQ(t.entry.secondTeam, shown->id);
}

TEST_F(TeamTransactionsTest, EachListReportsEveryFiveThousandthPlayerWithAtLeastFiveSteps) {
  ProgressLog small;
  CollectTeamTransactions(shown, 2014, small.Sink());
  // Each list opens and closes its own progress. The step count is the list size divided by 5000
  // but at least 5, and a short list still reports step 0 for its first player.
  EXPECT_EQ(small.calls, (QStringList{"open 5", "step 0", "close", "open 5", "step 0", "close"}));

  const int before = g_PlayerList.size();
  // Fills the list up to 30001 entries: 30001 / 5000 gives 6 steps, and indexes 0, 5000 and so on
  // to 30000 report steps 0 to 6. The padding is null, so the walk has to step over empty slots.
  for (int i = before; i < 30001; ++i) g_PlayerList.append(nullptr);
  ProgressLog large;
  CollectTeamTransactions(shown, 2014, large.Sink());
  // Takes the padding out again, so the shared list is back to the world's own players.
  g_PlayerList.erase(g_PlayerList.begin() + before, g_PlayerList.end());
  EXPECT_EQ(large.calls, (QStringList{"open 6", "step 0", "step 1", "step 2", "step 3", "step 4", "step 5", "step 6",
                                      "close", "open 5", "step 0", "close"}));

  ProgressLog none;
  CollectTeamTransactions(nullptr, 2014, none.Sink());
  // With no team the call returns before the progress is opened.
  EXPECT_TRUE(none.calls.isEmpty());
}

TEST_F(TeamTransactionsTest, TheSeasonsOfferedAreTheCurrentThenTheRecordedOnesLatestFirst) {
  for (const quint16 year : {2010, 2015, 2012, 1946, 2014}) {
    QVector<quint16> row(CLeague::kStructureHistoryRowSize, 0);
    row[0] = year;
    // The rows lie one after another in a single flat list, with the year as the first value of
    // each.
    league->structureHistory += row;
    ++league->structureHistoryRows;
  }
  // The current season stands first and is not repeated though it has a row of its own. 2015 lies
  // after it and is left out, and so is the row for 1946.
  EXPECT_EQ(TeamTransactionSeasons(shown, 2014), (QList<int>{2014, 2012, 2010}));
  // The count now claims 50 rows while the list holds 5, so reading has to stop at the end of the
  // data.
  league->structureHistoryRows = 50;  // more rows claimed than kept
  EXPECT_EQ(TeamTransactionSeasons(shown, 2016), (QList<int>{2016, 2015, 2014, 2012, 2010}));
  EXPECT_EQ(TeamTransactionSeasons(nullptr, 2014), QList<int>{2014});
  // No league has id 99; as with a null team, the current season is all that is offered.
  shown->league = 99;
  EXPECT_EQ(TeamTransactionSeasons(shown, 2014), QList<int>{2014});
}

}  // namespace
