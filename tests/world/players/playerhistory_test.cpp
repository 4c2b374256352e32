/*
 * Builds a player's past from transactions, trades, injuries, a draft pick and awards, and checks
 * how it is told in two views. The complete history merges these sources into sentences, newest
 * first, while the transaction view groups recent moves under date rows. Both take a wording, and
 * the in-game one phrases some moves differently. The entries are put straight into the player's
 * record and the global lists, with dates counted from a fixed day, so the expected texts can be
 * written out in full.
 */
#include "world/players/playerhistory.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/transaction_entries.h"
#include "world/gm/tradehistory.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// The profile world on 2014-10-20 (season 2014) with John Smith's story.
class PlayerStory : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the profile world already exists and
  // today has its value.
  PlayerStory() {
    g_WorldState->Season = 2014;
    world.SetWorldDate(today);
  }
  // The trade list is global, so the deals made here are freed and removed before the next test
  // builds its own.
  ~PlayerStory() override {
    qDeleteAll(g_TradeHistoryList);
    g_TradeHistoryList.clear();
  }
  // Records a deal in which the player goes from b to a. With rightsOnly he is listed among the
  // rights instead of the players, which the two views treat differently.
  CTradeHistoryEntry* AddDeal(const QDate& date, bool rightsOnly) {
    auto* deal = new CTradeHistoryEntry();
    // Read before the deal is appended, so the id equals its place in the list.
    deal->id = g_TradeHistoryList.size();
    deal->date = date;
    deal->teamOne = b->id;  // gives him
    deal->teamTwo = a->id;
    (rightsOnly ? deal->rightsOne : deal->playersOne) << p->id;
    g_TradeHistoryList << deal;
    return deal;
  }
  // Joins date and sentence into one string, so a single comparison covers both.
  static QStringList Sentences(const QList<CompleteHistoryRow>& rows) {
    QStringList out;
    for (const CompleteHistoryRow& row : rows) out << row.dateText + QStringLiteral(" | ") + row.sentence;
    return out;
  }

  FixtureWorld world;
  ProfileWorld w = world.BuildProfileWorld();
  const QDate today{2014, 10, 20};
  CPlayer* p = w.contracts.player;
  CTeam* a = w.contracts.topA;
  CTeam* b = w.contracts.topB;
};

TEST_F(PlayerStory, CompleteHistoryTellsEveryEventNewestFirstWithEscapedNames) {
  b->name = QStringLiteral("B<i>");
  // The first team is the one he joins and the second the one he leaves: this entry is told as a
  // trade from b to a. The same kind between teams of two leagues is told as a transfer instead.
  AppendTransaction(p, QDate(2014, 7, 1), CPlayerTransaction::kTransfer, a->id, b->id);
  AppendTransaction(p, QDate(2014, 6, 30), CPlayerTransaction::kReleased, -1, -1);
  AppendTransaction(p, QDate(2013, 9, 15), CPlayerTransaction::kRetired, a->id, -1);  // told nowhere
  AppendTransaction(p, QDate(2013, 9, 15), CPlayerTransaction::kTransfer, w.contracts.euro->id, a->id);
  CPlayerTransaction* other = AppendTransaction(p, QDate(2013, 1, 1), CPlayerTransaction::kSigning, a->id, -1);
  other->player = p->id + 1;         // another player's entry
  AddDeal(QDate(2012, 3, 3), true);  // only his rights moved
  // Five values per injury: the first picks the injury type and the last three are year, month and
  // day. Type 0 is the one added below; 99 does not exist, so that injury keeps its date but has
  // an empty sentence.
  p->injuryHistory = {0, 20, 2013, 9, 15, 99, 5, 2012, 1, 1};
  p->injuryHistoryCount = 2;
  CInjuryType* injury = new CInjuryType();
  injury->name = QStringLiteral("broken <b>wrist");
  g_InjuryTypeList << injury;
  w.draft->name = QStringLiteral("Draft & Co");
  w.draft->date = QDate(2009, 6, 26);
  // The row has to exist before its seven values can be set.
  p->AddDraftRecordRow();
  // The pick is stored counting from zero: the 4 is told as "Picked at 5".
  const qint32 pick[] = {w.draft->id, 2009, 0, 4, a->id, 4, a->id};
  for (int c = 0; c < 7; ++c) p->SetDraftRecordValue(0, c, pick[c]);
  w.contracts.top->isFullLeague = true;
  // Four values per win, among them the season, the player and, last, the list he was in. He is
  // not in the retired list, so only the win of 2013 is told.
  world.AddAward(w.contracts.top, QStringLiteral("MVP"), 0, {-1, 2013, p->id, 0, -1, 2012, p->id, 1});

  const QList<CompleteHistoryRow> rows = BuildCompleteHistory(*p, false);
  const QStringList s = Sentences(rows);
  // Three transactions, one trade, two injuries, one draft pick and one award make 8. The
  // retirement and the other player's entry are left out.
  ASSERT_EQ(s.size(), 8) << qPrintable(s.join(QStringLiteral("\n")));
  const QString link =
      QStringLiteral("<a href=team#%1 style=\"color: #0171A5;text-decoration:none;font-weight:bold\">");
  // The current names from July of this season on, the season's names before.
  EXPECT_EQ(s[0], QStringLiteral("Jul. 1st, 2014 | Traded from ") + link.arg(b->id) + QStringLiteral("B&lt;i&gt;") +
                      QStringLiteral("</a> to ") + link.arg(a->id) + a->GetFullName(-1) + QStringLiteral("</a>"));
  // On one day the transactions come first: the award of season 2013 is dated 30 June 2014.
  EXPECT_EQ(s[1], QStringLiteral("Jun. 30th, 2014 | Released from -"));
  EXPECT_TRUE(s[2].startsWith(QStringLiteral("2014 | <a href=league#%1 ").arg(w.contracts.top->id)));
  EXPECT_TRUE(s[2].endsWith(QStringLiteral("</a> Award Won: MVP"))) << qPrintable(s[2]);
  EXPECT_TRUE(s[3].contains(QLatin1String("| Transfer from "))) << qPrintable(s[3]);  // another league
  // The type name gets a capital first letter but its markup is not escaped. That is right only
  // because the row is not linked and is shown as plain text.
  EXPECT_EQ(rows[4].sentence, QStringLiteral("Injured: Broken <b>wrist"));            // plain text
  EXPECT_FALSE(rows[4].linked);
  EXPECT_TRUE(rows[5].sentence.startsWith(QStringLiteral("TRADE: ")));  // his rights moved
  EXPECT_EQ(s[6], QStringLiteral("Jan. 1st, 2012 | "));                 // an injury whose type is gone
  EXPECT_TRUE(s[7].startsWith(QStringLiteral("Jun. 26th, 2009 | Draft &amp; Co: Picked at 5 by ") + link.arg(a->id)));
  // His own list keeps its stored order.
  EXPECT_EQ(p->transactionHistory.first()->date, QDate(2014, 7, 1));
  // Building the history sorts a copy, so the player's own entries must still stand in the order
  // they were appended.
  EXPECT_EQ(p->transactionHistory.at(1)->date, QDate(2014, 6, 30));
}

TEST_F(PlayerStory, TransactionsListTheLastYearUnderDateRows) {
  AppendTransaction(p, today.addDays(-10), CPlayerTransaction::kPromoted, a->id, w.contracts.farm->id,
                    QStringLiteral("Player Promoted"));
  // Appended after the promotion of the same day, yet listed before it: within one day the later
  // entry comes first.
  AppendTransaction(p, today.addDays(-10), CPlayerTransaction::kSigning, a->id, -1, QStringLiteral("Signed"));
  // Yields the date row 2014-07-12 with no line beneath it, since a retirement has no wording in
  // this view.
  AppendTransaction(p, today.addDays(-100), CPlayerTransaction::kRetired, a->id, -1);
  // The limits differ by source: this entry, 400 days old, is still listed under 2013-09-15, while
  // the trade of the same day is not. The release 800 days back is dropped.
  AppendTransaction(p, today.addDays(-400), CPlayerTransaction::kExtension, a->id, -1, QStringLiteral("Extended"));
  AppendTransaction(p, today.addDays(-800), CPlayerTransaction::kReleased, a->id, -1);
  AddDeal(today.addDays(-30), false);
  AddDeal(today.addDays(-60), true);    // rights only: not a move
  AddDeal(today.addDays(-400), false);  // too old for this view
  QStringList shown;
  // Date rows become an ISO date and the others four cells joined by bars, so order, grouping and
  // text are compared at once.
  for (const TransactionViewRow& row : BuildTransactionView(*p, false, today))
    shown << (row.dateRow ? row.date.toString(Qt::ISODate)
                          : QStringList{row.oldTeam, row.newTeam, row.player, row.transaction}.join(QLatin1Char('|')));
  const QString who = QStringLiteral("C John Smith");
  EXPECT_EQ(
      shown,
      (QStringList{
          QStringLiteral("2014-10-10"), QStringLiteral("Free Agent|%1|%2|Signed").arg(a->GetFullName(-1), who),
          QStringLiteral("%1|%2|%3|Player Promoted").arg(w.contracts.farm->GetFullName(-1), a->GetFullName(-1), who),
          QStringLiteral("2014-09-20"),
          QStringLiteral("%1|%2|%3|Trade (from %4)").arg(b->GetFullName(-1), a->GetFullName(-1), who, b->abbreviation),
          QStringLiteral("2014-07-12"), QStringLiteral("2013-09-15"),
          QStringLiteral("-|%1|%2|Extended").arg(a->GetFullName(-1), who)}))
      << qPrintable(shown.join(QLatin1Char('\n')));

  // An extension row shows the contract signed on its day.
  CContract signedThen;
  signedThen.teamId = a->id;
  // An ended contract still serves, because it is found by its team and signing day and not by
  // being in force.
  signedThen.status = CContract::kEnded;
  signedThen.signingDate = today.addDays(-400);
  for (int y = 0; y < 2; ++y) signedThen.SetSalary(y, 0, 2000000);
  p->contracts << signedThen;
  const QList<TransactionViewRow> rows = BuildTransactionView(*p, false, today);
  // The extension is the oldest entry and so the last row. With a matching contract, its stored
  // text "Extended" gives way to one built from that contract.
  EXPECT_TRUE(rows.last().transaction.startsWith(QStringLiteral("Contract Ext. - ")))
      << qPrintable(rows.last().transaction);
}

TEST_F(PlayerStory, TheInGameWordingTellsWaiverPicksAsMovesAndTransfersByTheirText) {
  AppendTransaction(p, today.addDays(-5), CPlayerTransaction::kTransfer, a->id, w.contracts.euro->id,
                    QStringLiteral("Transfer ($1.0M)"));
  // Kind 2 is a waiver pick, told as "Picked up from Waivers" in the game's wording.
  AppendTransaction(p, today.addDays(-8), 2, a->id, b->id);
  AddDeal(today.addDays(-20), false);
  QStringList cells;
  for (const TransactionViewRow& row : BuildTransactionView(*p, false, today, HistoryWording::kInGame))
    if (!row.dateRow) cells << row.transaction;
  EXPECT_EQ(cells, (QStringList{QStringLiteral("Transfer ($1.0M)"), QStringLiteral("Picked up from Waivers"),
                                QStringLiteral("Trade (from %1)").arg(b->abbreviation)}));
  // Row 0 is the date row, so index 1 is the newest move. The default wording ignores the stored
  // transfer text and names the team he left.
  EXPECT_EQ(BuildTransactionView(*p, false, today).at(1).transaction,
            QStringLiteral("Trade (from %1)").arg(w.contracts.euro->abbreviation));

  const QList<CompleteHistoryRow> inGame = BuildCompleteHistory(*p, false, HistoryWording::kInGame);
  // The complete history has no date rows, so index 1 is here the second newest event, the waiver
  // pick.
  EXPECT_TRUE(inGame.at(1).sentence.startsWith(QStringLiteral("Moved from <a href=team#%1 ").arg(b->id)));
  EXPECT_TRUE(inGame.at(1).sentence.endsWith(QStringLiteral("</a> (Waiver Pick)")));
  EXPECT_TRUE(BuildCompleteHistory(*p, false).at(1).sentence.startsWith(QStringLiteral("Acquired on waivers from ")));
}

// The last of the four values tells which list the winner's id refers to, 0 for active and 1 for
// retired. The same id may stand for different men in the two lists, so a win counts only if that
// value fits the player's own list.
TEST_F(PlayerStory, AwardsMatchTheListTheWinnerWasRecordedIn) {
  w.contracts.top->isFullLeague = true;
  world.AddAward(w.contracts.top, QStringLiteral("Scorer"), 0, {-1, 2012, p->id, 0, -1, 2013, p->id, 1});
  // A league that is not full adds no awards, so the win of 2011 must not appear in either result.
  w.contracts.europe->isFullLeague = false;
  world.AddAward(w.contracts.europe, QStringLiteral("Euro MVP"), 0, {-1, 2011, p->id, 0});
  QList<AwardWin> wins = FindAwardWins(*p);
  ASSERT_EQ(wins.size(), 1);
  EXPECT_EQ(wins[0].season, 2012);
  // Nothing but this flag changes, and the result moves from the 2012 win to the 2013 one.
  p->inRetiredList = true;
  wins = FindAwardWins(*p);
  ASSERT_EQ(wins.size(), 1);
  EXPECT_EQ(wins[0].season, 2013);
}

}  // namespace
