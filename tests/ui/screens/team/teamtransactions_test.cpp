/*
 * Tests CollectTeamTransactions and the screen that shows its rows, first on the shipped world at
 * 2 July and then on a small world with two hand-made entries. The collected trades are compared
 * with TradesTheLongWay, a plain search through the same lists. The screen's table is then read
 * cell by cell: a date row has a HeaderLabel in column 2, while a transaction row has its text and
 * links in QLabels. The screen takes its team from g_SelectedTeam and its year from season, and
 * updateScreen refills the table from them, so both must be set before that call.
 */
#include "world/teams/teamtransactions.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/secondjuly_world.h"
#include "ui/screens/team/teamtransactionsscreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradehistory.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// An empty string stands for a cell without a label, so callers can compare texts without a null
// check.
QString CellText(QTreeWidget* table, QTreeWidgetItem* item, int column) {
  auto* label = qobject_cast<QLabel*>(table->itemWidget(item, column));
  return label ? label->text() : QString();
}

// CellText reads date rows and transaction rows alike, so the widget's class is what separates the
// two. A cell without a widget is not a header, as the cast of null gives null.
bool IsDateHeader(QTreeWidget* table, QTreeWidgetItem* item) {
  return qobject_cast<HeaderLabel*>(table->itemWidget(item, 2)) != nullptr;
}

// The header texts of every day of the season starting in July of `year`.
QSet<QString> SeasonHeaders(int year) {
  QSet<QString> texts;
  // Both ends are included: for 2014 this runs from 1 July 2014 to 30 June 2015. The texts are
  // upper-cased because the screen's date headers are.
  for (QDate d(year, 7, 1); d <= QDate(year + 1, 6, 30); d = d.addDays(1))
    texts.insert(ConvertDateToLongString(d, false).toUpper());
  return texts;
}

// The trades of `season` as the log must show them, found the long way: for every player of
// the active list, then of the retired list, every trade of the team that moved him and that no
// earlier player took.
QList<QPair<int, int>> TradesTheLongWay(const CTeam& team, int season) {
  QList<QPair<int, int>> rows;
  // Indexes into g_TradeHistoryList that already have a row. A trade of several players is thereby
  // listed once, under the first of them found.
  QSet<int> taken;
  // The order of the lists decides who a trade is listed under: if it moved an active and a
  // retired player, the active one gets it.
  for (const bool retired : {false, true})
    for (const CPlayer* p : retired ? g_RetiredPlayerList : g_PlayerList) {
      if (!p) continue;
      for (int t = 0; t < g_TradeHistoryList.size(); ++t) {
        const CTradeHistoryEntry* trade = g_TradeHistoryList.at(t);
        if (taken.contains(t) || (trade->teamOne != team.id && trade->teamTwo != team.id) ||
            !trade->InvolvesPlayer(p, false, retired) || !IsDateInSeason(quint16(season), trade->date))
          continue;
        taken.insert(t);
        rows << qMakePair(t, p->id);
      }
    }
  // Rows were found in player order. Sorting by trade index, then player id, lets the result be
  // compared with any other order of collection.
  std::sort(rows.begin(), rows.end());
  return rows;
}

TEST(TeamTransactionsSeason, TheLogOfThePlayedSeasonItsSeasonsTradesAndLinks) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorldOnSecondJuly(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  const int current = g_WorldState->Season;
  // On 2 July the world's Season has already moved to the new year, so the season with the games
  // and trades is one less.
  const int played = current - 1;

  // The team of league 0 with the most trades of the played season, and a deal of three players.
  QHash<int, int> tradesOf;
  const CTradeHistoryEntry* big = nullptr;
  for (const CTradeHistoryEntry* trade : qAsConst(g_TradeHistoryList)) {
    if (!IsDateInSeason(quint16(played), trade->date)) continue;
    // Each trade counts for both of its teams, so a team's total should equal the number of its
    // trade rows.
    ++tradesOf[trade->teamOne];
    ++tradesOf[trade->teamTwo];
    // The first trade of at least three players is kept. Transfers are passed over, because the
    // row of this deal is later expected to read Trade.
    if (!big && trade->playersOne.size() + trade->playersTwo.size() >= 3 && !trade->isTransfer) big = trade;
  }
  ASSERT_NE(big, nullptr) << "the played season has a trade of three players";
  CTeam* busiest = nullptr;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == season.league->id &&
        (!busiest || tradesOf.value(team->id) > tradesOf.value(busiest->id)))
      busiest = team;
  ASSERT_NE(busiest, nullptr);
  // Holds only if every counted trade of the team is found through some player, and none is found
  // twice.
  EXPECT_EQ(TradesTheLongWay(*busiest, played).size(), tradesOf.value(busiest->id));
  // Both sides of the big deal are checked as well as the busiest team, since a trade has to
  // appear in the log of either partner.
  for (CTeam* team : {busiest, GetTeamByIndex(big->teamOne), GetTeamByIndex(big->teamTwo)}) {
    QList<QPair<int, int>> indexed;
    // Rows that are not trades have a negative tradeIndex and are left out of the comparison.
    for (const TeamTransactionRow& row : CollectTeamTransactions(team, quint16(played)))
      if (row.tradeIndex >= 0) indexed << qMakePair(row.tradeIndex, row.entry.player);
    std::sort(indexed.begin(), indexed.end());
    EXPECT_EQ(indexed, TradesTheLongWay(*team, played)) << qPrintable(team->name);
  }

  ShellHarness shell;
  // The team must be chosen before the screen is built, because the constructor fills the season
  // combo from the team's league.
  g_SelectedTeam = big->teamOne;
  TeamTransactionsScreen screen(shell.manager);
  SignalLog opened(&screen, &TeamTransactionsScreen::OpenProgressBar);
  SignalLog closed(&screen, &TeamTransactionsScreen::CloseProgressBar);
  SignalLog steps(&screen, &TeamTransactionsScreen::UpdateProgressBar);

  // The combo: the current season, then every recorded one, latest first.
  ComboBox* combo = screen.seasonCombo;
  ASSERT_GE(combo->count(), 2) << "the played season is recorded";
  EXPECT_EQ(combo->itemData(0).toInt(), current);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("%1/%2").arg(current).arg(current + 1));
  EXPECT_EQ(combo->currentIndex(), 0);
  QList<int> recorded;
  const CLeague* league = GetLeagueByIndex(GetTeamByIndex(big->teamOne)->league);
  for (int row = 0; row < league->structureHistoryRows; ++row) {
    // structureHistory is one flat array with the year first in each row, so row 2 starts at twice
    // the row size. The current season is skipped, as it already has the combo's first place.
    const int year = league->structureHistory.at(row * CLeague::kStructureHistoryRowSize);
    if (year < current) recorded << year;
  }
  // Sorting through reverse iterators puts the latest year first, the order the combo must offer.
  std::sort(recorded.rbegin(), recorded.rend());
  QList<int> offered;
  for (int i = 1; i < combo->count(); ++i) offered << combo->itemData(i).toInt();
  EXPECT_EQ(offered, recorded);
  EXPECT_EQ(offered.value(0), played);

  // The new season, two days old, shows only its own dates.
  Table* table = screen.table;
  screen.updateScreen();
  EXPECT_EQ(opened.count(), 2) << "one pass over each player list";
  EXPECT_EQ(closed.count(), 2);
  ASSERT_GE(steps.count(), 2);
  EXPECT_EQ(steps.first().at(0).toInt(), 0);
  EXPECT_EQ(steps.first().at(1).toString(), QStringLiteral("Processing"));
  const QSet<QString> newSeason = SeasonHeaders(current);
  for (int i = 0; i < table->topLevelItemCount(); ++i) {
    if (IsDateHeader(table, table->topLevelItem(i))) {
      EXPECT_TRUE(newSeason.contains(CellText(table, table->topLevelItem(i), 2)));
    }
  }

  // The played season: the three-player deal gives one row, with the whole deal and "Trade".
  opened.clear();
  // With the logs emptied, the counts below belong to this one refill.
  closed.clear();
  // Combo index 1 is the played season, as checked above. The slot sets season from that index and
  // refills the table without a further updateScreen.
  screen.TableContentSlot(1);
  EXPECT_EQ(screen.season, played);
  EXPECT_EQ(opened.count(), 2);
  EXPECT_EQ(closed.count(), 2);
  ASSERT_GT(table->topLevelItemCount(), 2);
  QString deal = big->GetHtmlDescription();
  // The cell shows the description without its first seven characters.
  deal.remove(0, 7);
  int dealRows = 0;
  const QSet<QString> thisSeason = SeasonHeaders(played);
  for (int i = 0; i < table->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = table->topLevelItem(i);
    if (IsDateHeader(table, item)) {
      EXPECT_TRUE(thisSeason.contains(CellText(table, item, 2))) << qPrintable(CellText(table, item, 2));
      continue;
    }
    if (CellText(table, item, 2) != deal) continue;
    ++dealRows;
    EXPECT_EQ(CellText(table, item, 3), QStringLiteral("Trade"));
    EXPECT_TRUE(CellText(table, item, 0).contains(QStringLiteral("href=\"Team#")));
  }
  EXPECT_EQ(dealRows, 1);
  // Rows stand under the header of their date, so a filled table starts with a header.
  EXPECT_TRUE(IsDateHeader(table, table->topLevelItem(0)));

  // A season with nothing recorded gives an empty table.
  screen.season = 1990;
  screen.updateScreen();
  EXPECT_EQ(table->topLevelItemCount(), 0);

  // Team links open only an existing team's roster.
  SignalLog roster(&screen, &TeamTransactionsScreen::openRosterScreen);
  const int selected = g_SelectedTeam;
  // Besides malformed numbers, the list has an index one past the last team, a prefix in the wrong
  // case and a link of another kind. None may change the selected team.
  for (const QString& link : {QStringLiteral("Team#abc"), QStringLiteral("Team#"), QStringLiteral("Team#-1"),
                              QStringLiteral("Team#2x"), QStringLiteral("Team#%1").arg(g_TeamList.size()),
                              QStringLiteral("team#%1").arg(big->teamTwo), QStringLiteral("player#1")}) {
    SCOPED_TRACE(link.toStdString());
    screen.openLabelLinkSlot(link);
    EXPECT_EQ(roster.count(), 0);
    EXPECT_EQ(g_SelectedTeam, selected);
  }
  screen.openLabelLinkSlot(QStringLiteral("Team#%1").arg(big->teamTwo));
  ASSERT_EQ(roster.count(), 1);
  EXPECT_EQ(g_SelectedTeam, big->teamTwo);
  EXPECT_EQ(roster.first(), (QVariantList{false, -1}));
}

// Names in the cells are escaped, the player columns open the right list, and no team gives an
// empty table and a trace line.
TEST(TeamTransactionsScreenTest, EscapedNamesPlayerClicksAndNoTeam) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  world.SetWorldDate(QDate(2014, 10, 20));
  CTeam* shown = w.leagues.northA;
  CTeam* other = w.leagues.northB;
  other->name = QStringLiteral("<b>Bold");
  CPlayer* mover = nullptr;
  // Every player's history is emptied so that only the two entries added below can fill the table.
  // The entries are deleted before the clear, which would drop just the pointers.
  for (CPlayer* p : qAsConst(g_PlayerList)) {
    if (!p) continue;
    qDeleteAll(p->transactionHistory);
    p->transactionHistory.clear();
    if (!mover && p->team == shown->id) mover = p;
  }
  ASSERT_NE(mover, nullptr);
  mover->AddTransactionHistoryEntry(mover->id, shown->id, CPlayerTransaction::kPromoted, other->id,
                                    QStringLiteral("Player Promoted"));
  // The new entry is the last in the list. Its date is set by hand to fall in the 2014 season, on
  // another day than the retirement.
  mover->transactionHistory.last()->date = QDate(2014, 10, 1);
  CPlayer* retired = world.AddRetiredPlayer();
  // The shown team is the fourth argument here but the second for the promoted player, so a team
  // in either place must get the entry in its log.
  retired->AddTransactionHistoryEntry(retired->id, kNoIndex, CPlayerTransaction::kRetiredList, shown->id, QString());
  retired->transactionHistory.last()->date = QDate(2014, 9, 1);

  ShellHarness shell;
  g_SelectedTeam = shown->id;
  TeamTransactionsScreen screen(shell.manager);
  screen.season = 2014;
  screen.updateScreen();
  Table* table = screen.table;
  // The latest date comes first: row 0 is the header of 1 October, 1 the promotion, 2 the header
  // of 1 September and 3 the retirement.
  ASSERT_EQ(table->topLevelItemCount(), 4);  // two dates, two rows
  QTreeWidgetItem* promoted = table->topLevelItem(1);
  EXPECT_TRUE(CellText(table, promoted, 0).contains(QStringLiteral("&lt;b&gt;Bold</a>")));
  EXPECT_EQ(CellText(table, promoted, 3), QStringLiteral("Player Promoted"));
  QTreeWidgetItem* gone = table->topLevelItem(3);
  EXPECT_EQ(CellText(table, gone, 3), QStringLiteral("Retired"));
  // A retired player's id is kept in a column of its own and the active one holds -1, so a click
  // cannot open an active player who has the same number.
  EXPECT_EQ(gone->data(TeamTransactionsScreen::kPlayerColumn, Qt::DisplayRole).toInt(), -1);
  EXPECT_EQ(gone->data(TeamTransactionsScreen::kRetiredColumn, Qt::DisplayRole).toInt(), retired->id);

  SignalLog profile(&screen, &TeamTransactionsScreen::openPlayerInfoScreen);
  screen.OpenPlayerSlot(table->topLevelItem(0), 0);  // a date header
  // Only column 0 of a transaction row opens a player; another column, a date header or a null
  // item does nothing.
  screen.OpenPlayerSlot(promoted, 1);
  screen.OpenPlayerSlot(nullptr, 0);
  EXPECT_EQ(profile.count(), 0);
  screen.OpenPlayerSlot(promoted, 0);
  screen.OpenPlayerSlot(gone, 0);
  ASSERT_EQ(profile.count(), 2);
  EXPECT_EQ(profile.at(0), (QVariantList{false, false, 0}));
  // The second value tells the profile to look in the retired list.
  EXPECT_EQ(profile.at(1), (QVariantList{false, true, 0}));
  EXPECT_EQ(g_SelectedPlayer, retired->id);

  // Back and Next keep the team, the row and the season.
  ClearScreenHistory();
  {
    TeamTransactionsScreen left(shell.manager);
    left.season = 2013;
    left.rememberedRow = 1;
  }
  // The history was cleared beforehand, so the entry that the screen's destructor recorded is
  // number 0.
  ASSERT_EQ(g_HistoryTop, 1);
  // Another team is selected first, so the next check passes only if the constructor takes the
  // team from the entry.
  g_SelectedTeam = other->id;
  TeamTransactionsScreen back(g_ScreenHistory[0], shell.manager);
  EXPECT_EQ(g_SelectedTeam, shown->id);
  EXPECT_EQ(back.season, 2013);
  EXPECT_EQ(back.rememberedRow, 1);
  // The combo falls back to its first item, but season keeps 2013.
  EXPECT_EQ(back.seasonCombo->currentIndex(), 0) << "a season the combo does not offer";
  ClearScreenHistory();

  const bool trace = g_trace_mode;
  g_trace_mode = true;
  // The buffer is emptied so that the line found below must come from this updateScreen.
  TraceResetForTests();
  g_SelectedTeam = -1;
  screen.updateScreen();
  EXPECT_EQ(table->topLevelItemCount(), 0);
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("TeamTransactionsScreen: no team")));
  g_trace_mode = trace;
  TeamTransactionsScreen none(shell.manager);
  none.updateScreen();
  // Without a team there is no league to read recorded seasons from, so only the current one is
  // offered.
  EXPECT_EQ(none.seasonCombo->count(), 1);
  ResetSelection();
}

}  // namespace
