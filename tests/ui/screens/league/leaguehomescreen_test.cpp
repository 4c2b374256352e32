/*
 * Checks the league home screen: its layout at two window sizes, the leaders' labels, the news
 * list with its filter, and the views that share the information panel. Each test fills the world
 * first and opens the screen afterwards, then calls the slots a click would reach and reads the
 * tables back. Slots that lead to another screen send a signal without data and leave the chosen
 * team or player in a global, so tests check both. Reading a message changes the manager's inbox
 * as well as the row's colour, which makes the order of calls in the news test matter.
 */
#include "ui/screens/league/leaguehomescreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "fixtures/inbox_world.h"
#include "fixtures/leaguenews_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/transaction_entries.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/dragdroplabels.h"
#include "ui/widgets/tables/table.h"
#include "world/gm/tradehistory.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// A league of three clubs on 2014-09-24 with a human manager on the first, "Harbour & <b>Kings</b>".
class LeagueHome : public ::testing::Test {
 protected:
  // The first club's name and abbreviation hold HTML characters, so a link that doesn't escape
  // them shows up at once. Its nickname is cleared, so that the team links expected below end
  // right after the name.
  LeagueHome() {
    w.teams[0]->name = QStringLiteral("Harbour & <b>Kings</b>");
    w.teams[0]->nickname.clear();
    w.teams[0]->abbreviation = QStringLiteral("H<K>");
    w.teams[1]->abbreviation = QStringLiteral("CL2");
    manager = AddHumanClub(world, w.teams[0]);
    g_CurrentLeague = quint16(w.league->id);
  }
  void Open() { screen = new LeagueHomeScreen(shell.manager); }
  // The league link is what puts a message on this screen; a message in the same inbox without one
  // is left out of the table.
  CMessage* News(int category, int daysAgo, const QString& subject) {
    CMessage* message = AddInboxMessage(manager, category, Today().addDays(-daysAgo), subject);
    message->AddLeagueLink(w.league->id);
    return message;
  }
  // The day the world stands on; dates in the tests are counted from it, so it has to agree with
  // the world's date.
  static QDate Today() { return QDate(2014, 9, 24); }
  QLabel* Label(const QString& name) const { return screen->findChild<QLabel*>(name); }
  // Null when the cell holds plain text and no widget, or a widget not made yet.
  QWidget* Cell(Table* table, int row, int column) const { return table->itemWidget(table->topLevelItem(row), column); }
  // Reads a cell whether it is a label with a link or plain item text. qobject_cast gives null for
  // a null pointer too, so a cell without a widget falls through to the item's own text.
  QString CellText(Table* table, int row, int column) const {
    auto* label = qobject_cast<QLabel*>(Cell(table, row, column));
    return label ? label->text() : table->topLevelItem(row)->text(column);
  }

  FixtureWorld world;
  // Built from the world above it, so the two members have to stay in this order; the
  // constructor's body then finds the clubs ready.
  LeagueNewsWorld w = BuildLeagueNewsWorld(world, 3);
  CPersonal* manager = nullptr;
  ShellHarness shell;
  // Tests delete the screen themselves to open a second one; the pointer then turns null, so it
  // never refers to a deleted screen.
  QPointer<LeagueHomeScreen> screen;
};

TEST_F(LeagueHome, ViewButtonsStand157WideAtWidth1280AndTheThirdIsShortAt1024) {
  Open();
  ASSERT_EQ(screen->width(), 1280);
  // Each button starts its width plus 3 after the one before: 7 + 157 + 3 = 167, then 327 and 487.
  // In the narrow window the width is 125, which puts the second button at 7 + 125 + 3 = 135.
  const int xs[4] = {7, 167, 327, 487};
  for (int b = 0; b < 4; ++b) {
    EXPECT_EQ(screen->viewButtons[b]->geometry(), QRect(xs[b], screen->height() / 2 + 12, 157, 21)) << b;
  }
  EXPECT_EQ(screen->viewButtons[2]->text(), QStringLiteral("TRANSACTIONS"));
  screen->show();
  // Showing the screen queues resize and layout events; they have to run before the position is
  // read again.
  QCoreApplication::processEvents();
  EXPECT_EQ(screen->viewButtons[3]->x(), 487) << "showing the screen keeps the layout";
  // The selected view's button is disabled, so it can't be chosen twice, and carries the "over"
  // picture; the others carry the "up" one.
  EXPECT_FALSE(screen->viewButtons[0]->isEnabled()) << "the standings are the selected view";
  EXPECT_TRUE(screen->viewButtons[0]->styleSheet().contains(QStringLiteral("action_button_over.png")));
  EXPECT_TRUE(screen->viewButtons[1]->styleSheet().contains(QStringLiteral("stretch 25 25")));
  EXPECT_TRUE(screen->viewButtons[1]->styleSheet().contains(QStringLiteral("action_button_up.png")));
  delete screen;

  ShellHarness narrow(1024, 768);
  screen = new LeagueHomeScreen(narrow.manager);
  EXPECT_EQ(screen->viewButtons[2]->text(), QStringLiteral("TRANS."));
  EXPECT_EQ(screen->viewButtons[1]->geometry(), QRect(135, screen->height() / 2 + 12, 125, 21));
  // isHidden() reads the widget's own flag, so it gives an answer although this screen is never
  // shown.
  EXPECT_TRUE(Label(QStringLiteral("_TeamGoalsSHOne"))->isHidden()) << "a 768-pixel window shows two team groups";
  EXPECT_TRUE(Label(QStringLiteral("_TeamPowerplayChOneNumber"))->isHidden());
  EXPECT_FALSE(Label(QStringLiteral("_TeamGoalsPPOne"))->isHidden());
}

TEST_F(LeagueHome, OpensWithoutALeagueAndWithoutGamesShowingDashes) {
  // No league has this id, so every figure falls back to a dash and the tables stay empty.
  g_CurrentLeague = 9999;
  Open();
  EXPECT_EQ(Label(QStringLiteral("_GoalsOne"))->text(), QStringLiteral("-"));
  EXPECT_EQ(Label(QStringLiteral("_TeamGoalsAgainstOne"))->text(), QStringLiteral("-"));
  EXPECT_EQ(screen->newsTable->topLevelItemCount(), 0);
  // Each view is opened with no league behind it and has to return without adding rows; the table
  // is counted once, after the last of them.
  for (auto slot : {&LeagueHomeScreen::openEventsSlot, &LeagueHomeScreen::openTransactionsSlot,
                    &LeagueHomeScreen::openInjuriesSlot, &LeagueHomeScreen::openMilestonesSlot})
    (screen->*slot)();
  EXPECT_EQ(screen->infoTable->topLevelItemCount(), 0);
  delete screen;

  g_CurrentLeague = quint16(w.league->id);
  Open();
  EXPECT_EQ(Label(QStringLiteral("_WinsOneNumber"))->text(), QStringLiteral("-")) << "no game played yet";
  EXPECT_EQ(Label(QStringLiteral("_TeamGoalsOne"))->textFormat(), Qt::RichText);
  EXPECT_TRUE(Label(QStringLiteral("_TeamGoalsOne"))->text().contains(QStringLiteral("Harbour &amp; &lt;b&gt;")))
      << "three teams rank, their names escaped in the links";
  // Teams rank even before the first game, with 0 goals, while the player's figure above is a dash
  // because nobody has played.
  EXPECT_EQ(Label(QStringLiteral("_TeamGoalsOneNumber"))->text(), QStringLiteral("0"));
}

TEST_F(LeagueHome, NewsListsTheLeaguesMessagesAndTheAwardsFilterReadsTheNewestAward) {
  CMessage* award = News(NewsCategory::kAwards, 3, QStringLiteral("Player of the week"));
  CMessage* newestAward = News(NewsCategory::kAwards, 1, QStringLiteral("Rookie of the month"));
  CMessage* today = News(NewsCategory::kGeneral, 0, QStringLiteral("Opening night"));
  // This fourth message has no league link: it stays out of the table's three rows but counts in
  // the manager's unread total below.
  AddInboxMessage(manager, NewsCategory::kGeneral, Today(), QStringLiteral("Not the league's"));
  Open();
  // Connected after opening, so the message read while the screen was built isn't counted and only
  // later reads are.
  int icon = 0;
  QObject::connect(screen.data(), &LeagueHomeScreen::updateUpperAreaNewsIcon, [&icon] { ++icon; });
  ASSERT_EQ(screen->newsTable->topLevelItemCount(), 3);
  EXPECT_EQ(screen->newsTable->topLevelItem(0)->text(1), QStringLiteral("Today"));
  // One day before 24 September, written out as a date; only the current day gets a word instead.
  EXPECT_EQ(screen->newsTable->topLevelItem(1)->text(1), QStringLiteral("23/09/2014"));
  EXPECT_TRUE(FindInboxEntry(today->messageId, manager->id)->read) << "the newest is shown and read";
  // Dark red marks the message being shown, black an unread one and grey one read earlier.
  EXPECT_EQ(screen->newsTable->topLevelItem(0)->foreground(0).color(), QColor(147, 15, 15));
  EXPECT_EQ(screen->newsTable->topLevelItem(1)->foreground(0).color(), QColor(0, 0, 0)) << "unread";

  // The filter picks the newest message that passes it and marks it read, which leaves the older
  // award untouched.
  screen->newsFilterSlot(screen->newsFilterBox->findText(QStringLiteral("Awards")));
  EXPECT_EQ(screen->newsFilter, kNewsAwards);
  ASSERT_EQ(screen->newsTable->topLevelItemCount(), 2);
  EXPECT_EQ(screen->selectedMessage, newestAward->messageId);
  EXPECT_TRUE(FindInboxEntry(newestAward->messageId, manager->id)->read);
  EXPECT_FALSE(FindInboxEntry(award->messageId, manager->id)->read);
  // Of the four messages, the one shown on opening and the newest award are read: 4 - 2 = 2.
  EXPECT_EQ(manager->unreadMessages, 2) << "two of the four read, through the inbox";
  EXPECT_EQ(icon, 1);
  EXPECT_TRUE(screen->newsBody->toPlainText().contains(QStringLiteral("Rookie of the month")));

  // Choosing another row reads that message and turns the one shown before from red to grey.
  screen->changeNewsItem(screen->newsTable->topLevelItem(1), 0);
  EXPECT_EQ(screen->selectedMessage, award->messageId);
  EXPECT_TRUE(FindInboxEntry(award->messageId, manager->id)->read);
  EXPECT_EQ(screen->newsTable->topLevelItem(0)->foreground(0).color(), QColor(150, 150, 150)) << "read: grey";
  EXPECT_EQ(screen->newsTable->topLevelItem(1)->foreground(0).color(), QColor(147, 15, 15));

  // No message passes this filter, so the selection becomes -1 and the body is emptied, leaving no
  // text of a message that is no longer listed.
  screen->newsFilterSlot(screen->newsFilterBox->findText(QStringLiteral("Injury News")));
  EXPECT_EQ(screen->newsTable->topLevelItemCount(), 0);
  EXPECT_EQ(screen->selectedMessage, -1);
  EXPECT_TRUE(screen->newsBody->toPlainText().isEmpty());
}

TEST_F(LeagueHome, StandingsShowADivisionOfAnySlotAndAColumn0ClickOpensTheRoster) {
  Open();
  EXPECT_TRUE(screen->divisionBox->isHidden()) << "no divisions";
  // Without named divisions -1 stands for the whole league, and the table is headed with the
  // league's name.
  EXPECT_EQ(screen->division, -1);
  EXPECT_EQ(screen->infoTable->headerItem()->text(1), QStringLiteral("PREVIEW LEAGUE"));
  EXPECT_EQ(screen->infoTable->topLevelItemCount(), 3);

  // The named slots have gaps between them, so a row of the box is not a division's number: rows
  // 0, 1 and 2 stand for slots 0, 2 and 20, and the slot is kept as the row's data.
  w.league->divisionNames[0] = QStringLiteral("Lakes");
  w.league->divisionNames[2] = QStringLiteral("Rivers");
  w.league->divisionNames[20] = QStringLiteral("Far North");  // conference 5
  w.teams[1]->division = 20;
  // Games are the sum 2 + 1 + 1 = 4, wins include the overtime win, 2 + 1 = 3, and the tie stands
  // alone as 1. The checks on columns 2, 3 and 5 below read these three numbers.
  w.teams[1]->seasonLine.Counter(kStatWins) = 2;
  w.teams[1]->seasonLine.Counter(kStatOvertimeWins) = 1;
  w.teams[1]->seasonLine.Counter(kStatTies) = 1;
  screen->updateScreen();
  EXPECT_FALSE(screen->divisionBox->isHidden());
  ASSERT_EQ(screen->divisionBox->count(), 3);
  EXPECT_EQ(screen->divisionBox->itemData(2).toInt(), 20);
  // Once divisions exist the screen moves from -1 to the first named one.
  EXPECT_EQ(screen->division, 0);
  // The table starts 20 pixels lower to leave room for the division box above it.
  EXPECT_EQ(screen->infoTable->geometry().y(), screen->infoTableRect.y() + 20);
  // Takes the box's row, not the division's slot: row 2 leads to slot 20, where only the second
  // club plays.
  screen->TableContentSlot(2);
  EXPECT_EQ(screen->infoTable->headerItem()->text(1), QStringLiteral("FAR NORTH"));
  ASSERT_EQ(screen->infoTable->topLevelItemCount(), 1);
  QTreeWidgetItem* row = screen->infoTable->topLevelItem(0);
  EXPECT_EQ(row->data(2, Qt::DisplayRole).toInt(), 4);
  EXPECT_EQ(row->data(3, Qt::DisplayRole).toInt(), 3);
  EXPECT_EQ(row->data(5, Qt::DisplayRole).toInt(), 1);

  int roster = 0;
  QObject::connect(screen.data(), &LeagueHomeScreen::openRosterScreen, [&roster] { ++roster; });
  screen->OpenTeamSlot(row, 1);
  EXPECT_EQ(roster, 0) << "column 1 does nothing";
  screen->OpenTeamSlot(row, 0);
  ASSERT_EQ(roster, 1);
  // The signal says only that a roster is wanted; which team it is travels through g_SelectedTeam.
  EXPECT_EQ(g_SelectedTeam, w.teams[1]->id);
  // The events use the same table as the standings, so the slot has to look at the current view as
  // well as the column. No event was added here, so the item passed is null and has to be accepted
  // too.
  screen->openEventsSlot();
  screen->OpenTeamSlot(screen->infoTable->topLevelItem(0), 0);
  EXPECT_EQ(roster, 1) << "only the standings open rosters";
}

TEST_F(LeagueHome, TransactionsRunNewestFirstUnderDateRowsWithEscapedTeamLinks) {
  CPlayer* signed_ = AddLeagueNewsPlayer(world, w.teams[0], 3, 3.0, "Signer");
  CPlayer* extended = AddLeagueNewsPlayer(world, w.teams[1], 1, 3.0, "Extender");
  CPlayer* traded = AddLeagueNewsPlayer(world, w.teams[1], 4, 3.0, "Traded");
  // The last two arguments are team ids, with -1 for none: a signing names its club first, a
  // release names it second.
  auto add = [](CPlayer* p, int daysAgo, quint8 kind, qint32 first, qint32 second) {
    AppendTransaction(p, Today().addDays(-daysAgo), kind, first, second, QStringLiteral("Signed <UFA>"));
  };
  add(signed_, 2, CPlayerTransaction::kSigning, w.teams[0]->id, -1);
  add(extended, 2, CPlayerTransaction::kExtension, w.teams[1]->id, -1);
  add(extended, 120, CPlayerTransaction::kReleased, -1, w.teams[1]->id);  // more than 90 days ago
  auto* trade = new CTradeHistoryEntry();
  trade->date = Today().addDays(-1);
  // Players in playersOne leave teamOne for teamTwo. The row for this trade therefore links to the
  // first club and reads "from CL2".
  trade->teamOne = w.teams[1]->id;
  trade->teamTwo = w.teams[0]->id;
  trade->playersOne = {traded->id};
  g_TradeHistoryList.append(trade);

  Open();
  screen->openTransactionsSlot();
  EXPECT_FALSE(screen->viewButtons[2]->isEnabled());
  EXPECT_TRUE(screen->viewButtons[0]->isEnabled());
  Table* table = screen->transactionTable;
  EXPECT_FALSE(table->isHidden());
  EXPECT_TRUE(screen->infoTable->isHidden());
  // Five rows: a date row and the trade for 23 September, then a date row, the signing and the
  // extension for 22 September. The release from 120 days ago adds neither an entry nor a date
  // row.
  ASSERT_EQ(table->topLevelItemCount(), 5);
  EXPECT_EQ(CellText(table, 0, 2), QStringLiteral("September 23rd, 2014"));
  EXPECT_EQ(table->topLevelItem(0)->data(0, Qt::DisplayRole).toInt(), -1);
  EXPECT_TRUE(CellText(table, 1, 0).contains(QStringLiteral(">H&lt;K&gt;</a>"))) << qPrintable(CellText(table, 1, 0));
  EXPECT_TRUE(CellText(table, 1, 0).contains(QStringLiteral("href=\"Team#%1\"").arg(w.teams[0]->id)));
  EXPECT_EQ(CellText(table, 1, 3), QStringLiteral("Trade (from CL2)"));
  EXPECT_EQ(CellText(table, 1, 1), QStringLiteral("C"));
  EXPECT_TRUE(CellText(table, 1, 2).contains(QStringLiteral("player#%1").arg(traded->id)));
  EXPECT_EQ(CellText(table, 2, 2), QStringLiteral("September 22nd, 2014")) << "one date row for the day's two";
  EXPECT_EQ(CellText(table, 3, 3), QStringLiteral("Signed <UFA>"));
  EXPECT_EQ(CellText(table, 4, 3), QStringLiteral("Contract Extension")) << "no signed next contract";
  EXPECT_EQ(CellText(table, 4, 1), QStringLiteral("LD"));

  int roster = 0;
  QObject::connect(screen.data(), &LeagueHomeScreen::openRosterScreen, [&roster] { ++roster; });
  // A link opens a roster only with the exact word "Team" and the id of a team that exists; an
  // empty, non-numeric, unknown, negative or differently cased link is ignored.
  for (const char* link : {"Team#", "Team#x", "Team#99", "team#1", "Team#-1"}) screen->openLabelLinkSlot(link);
  EXPECT_EQ(roster, 0);
  screen->openLabelLinkSlot(QStringLiteral("Team#%1").arg(w.teams[1]->id));
  EXPECT_EQ(roster, 1);
  EXPECT_EQ(g_SelectedTeam, w.teams[1]->id);

  delete screen;  // pushes the transactions view into the history
  RunDeferredDeletes();
  ASSERT_GT(g_HistoryTop, 0);
  // This constructor restores a screen from its history entry, so the view, its button and its
  // rows have to come back without a call to the slot.
  screen = new LeagueHomeScreen(g_ScreenHistory[g_HistoryTop - 1], shell.manager);
  EXPECT_EQ(screen->infoView, LeagueHomeScreen::kTransactions);
  EXPECT_FALSE(screen->viewButtons[2]->isEnabled());
  EXPECT_TRUE(screen->viewButtons[2]->styleSheet().contains(QStringLiteral("action_button_over.png")));
  EXPECT_EQ(screen->transactionTable->topLevelItemCount(), 5);
}

TEST_F(LeagueHome, TransactionLinksAreMadeAsTheirRowsComeIntoView) {
  CPlayer* player = AddLeagueNewsPlayer(world, w.teams[1], 4, 3.0, "Mover");
  // One signing a day for 60 days, all recent enough to be listed, so each day gives a date row
  // and an entry: 120 rows. Day d has its date at row 2d and its entry at row 2d + 1, which makes
  // rows 100 and 101 those of day 50.
  for (int day = 0; day < 60; ++day)
    AppendTransaction(player, Today().addDays(-day), CPlayerTransaction::kSigning, w.teams[1]->id, -1);
  Open();
  screen->openTransactionsSlot();
  Table* table = screen->transactionTable;
  ASSERT_EQ(table->topLevelItemCount(), 120);
  EXPECT_NE(Cell(table, 1, 2), nullptr);
  // Opening the view makes widgets only for the rows near the top; the row exists, but its link
  // labels do not yet.
  EXPECT_EQ(Cell(table, 101, 2), nullptr) << "far below the view";
  // The table needs its real size on screen before it can tell which rows are in view, so the
  // screen is shown and its events are run before scrolling.
  screen->show();
  QCoreApplication::processEvents();
  // Brings the end of the list into view; the events run next give the table the chance to make
  // the labels for the rows it has reached.
  table->scrollToItem(table->topLevelItem(110), QAbstractItemView::PositionAtTop);
  QCoreApplication::processEvents();
  ASSERT_NE(Cell(table, 101, 2), nullptr);
  EXPECT_TRUE(CellText(table, 101, 2).contains(QStringLiteral("player#%1").arg(player->id)));
  EXPECT_TRUE(CellText(table, 101, 0).contains(QStringLiteral("Team#%1").arg(w.teams[1]->id)));
  EXPECT_EQ(CellText(table, 100, 2), ConvertDateToLongString(Today().addDays(-50), true));
}

TEST_F(LeagueHome, EventsFromTodayAndInjuriesWithTeamLinks) {
  // Appends straight to the global event list, in the order of the calls, so the sorting has to
  // come from the screen.
  auto event = [&](int days, const char* text, bool deleted) {
    auto* e = new CLeagueEvent();
    e->ownerId = w.league->id;
    e->date = Today().addDays(days);
    e->text = QString::fromLatin1(text);
    e->isDeleted = deleted;
    g_LeagueEventList.append(e);
  };
  // The later event is added first, so a list left in the order of adding would fail. Today's
  // event stays, yesterday's and the deleted one go, which leaves two rows.
  event(5, "Trading Deadline", false);
  event(0, "Preseason Start", false);
  event(-1, "Yesterday", false);
  event(1, "Deleted", true);
  CPlayer* hurt = AddLeagueNewsPlayer(world, w.teams[0], 2, 3.0, "Hurt");
  hurt->injury = 1;
  hurt->injuryDaysLeft = 12;

  Open();
  screen->openEventsSlot();
  ASSERT_EQ(screen->infoTable->topLevelItemCount(), 2);
  EXPECT_EQ(screen->infoTable->topLevelItem(0)->text(1), QStringLiteral("Preseason Start"));
  EXPECT_EQ(screen->infoTable->topLevelItem(1)->text(1), QStringLiteral("Trading Deadline"));
  EXPECT_TRUE(screen->divisionBox->isHidden());

  screen->openInjuriesSlot();
  ASSERT_EQ(screen->infoTable->topLevelItemCount(), 1);
  // Events and injuries share one table, so each view has to set the hidden columns for itself, or
  // a column hidden by the last view would stay hidden.
  EXPECT_FALSE(screen->infoTable->isColumnHidden(2)) << "the events' hidden column is the status here";
  EXPECT_TRUE(screen->infoTable->isColumnHidden(3));
  EXPECT_EQ(CellText(screen->infoTable, 0, 2), QStringLiteral("Out, 12 days"));
  EXPECT_TRUE(
      CellText(screen->infoTable, 0, 1).contains(QStringLiteral(">Harbour &amp; &lt;b&gt;Kings&lt;/b&gt;</a>")));
  EXPECT_TRUE(CellText(screen->infoTable, 0, 0).contains(QStringLiteral("player#%1").arg(hurt->id)));
  int profile = 0;
  QObject::connect(screen.data(), &LeagueHomeScreen::openPlayerInfoScreen, [&profile] { ++profile; });
  // In this view a click on the team's column opens the player's profile, unlike the standings,
  // where column 1 does nothing. The player travels through g_SelectedPlayer.
  screen->OpenPlayerTableSlot(screen->infoTable->topLevelItem(0), 1);
  ASSERT_EQ(profile, 1);
  EXPECT_EQ(g_SelectedPlayer, hurt->id);
}

}  // namespace
