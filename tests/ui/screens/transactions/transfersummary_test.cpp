/*
 * Checks the transfer summary screen, which shows a box of added and lost players per team beside
 * a ranking by net gain. The fixture tests run on a small world with one known signing, so exact
 * cells can be compared; the season test plays a whole season and compares the screen with the
 * movements collected directly from the world. Boxes, titles and teams are matched by index, so
 * they must keep the order of the team list. The tables of a box out of view do not exist yet,
 * which is why MovesTable builds them before handing one out.
 */
#include "world/gm/transfersummary.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "fixtures/shippedseason_world.h"
#include "ui/screens/transactions/transfersummaryscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Keeps the order of g_TeamList, which the season test relies on when it compares title i with
// team i. Empty slots and inactive teams are left out.
QList<CTeam*> ActiveTeamsOf(int league) {
  QList<CTeam*> teams;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->league == league) teams << team;
  return teams;
}

// The labels come in the order they were added to the content, so title i belongs to box i.
QList<QLabel*> BoxTitles(const TransferSummaryScreen& screen) {
  return screen.content->findChildren<QLabel*>(QStringLiteral("BoxHeaderLabel"));
}

// The added or lost table of box `box`, built on the way.
Table* MovesTable(TransferSummaryScreen& screen, int box, bool added) {
  // An index out of range gives null, which the callers that fear it assert on.
  if (box >= screen.boxes.size()) return nullptr;
  // Without this a box that was never scrolled into view would give a null table.
  screen.BuildAllBoxes();
  return added ? screen.boxes.at(box).addedTable : screen.boxes.at(box).lostTable;
}

QString CellLabel(QTreeWidget* table, int row, int column) {
  auto* label = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
  return label ? label->text() : QStringLiteral("<none>");
}

// The standard world on 2014-10-20 (manager of northA), its histories emptied; northB signed a
// player 10 days ago.
class TransferSummaryTest : public ::testing::Test {
 protected:
  TransferSummaryTest() {
    w = world.BuildStandardWorld();
    world.SetWorldDate(QDate(2014, 10, 20));
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight};
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
    g_ContentHeight = 768 - kUpperAreaHeight;
    window.resize(1280, 768);
    for (CPlayer* p : g_PlayerList)
      if (p) {
        qDeleteAll(p->transactionHistory);
        p->transactionHistory.clear();
      }
    // Takes the first active player of northB's franchise, so the signing fits the club he belongs
    // to now.
    for (CPlayer* p : g_PlayerList)
      if (p && !p->retired && p->franchiseTeamId == w.leagues.northB->id) {
        signee = p;
        break;
      }
    signee->ability = 7.0;  // 3.5 stars
    // With no scouting error the stars shown follow from the ability alone: 7.0 / 2 = 3.5.
    signee->scoutingError = 0;
    signee->AddTransactionHistoryEntry(signee->id, w.leagues.northB->id, CPlayerTransaction::kSigning, kNoIndex,
                                       QString());
    // The entry just added is redated, which puts the signing ten days before the world's date.
    signee->transactionHistory.last()->date = QDate(2014, 10, 10);
    g_SelectedTeam = w.leagues.northA->id;
  }
  ~TransferSummaryTest() override {
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
    ResetSelection();
    ClearScreenHistory();
  }
  std::unique_ptr<TransferSummaryScreen> Open() { return std::make_unique<TransferSummaryScreen>(&window); }

  FixtureWorld world;
  StandardWorld w;
  QWidget window;
  CPlayer* signee = nullptr;
  QList<int> m_saved;
};

TEST_F(TransferSummaryTest, ABoxPerTeamTheRankingAndEscapedNames) {
  w.leagues.northB->name = QStringLiteral("<b>Bold");
  auto screen = Open();
  // The second pass refreshes the same screen; boxes or rows that were appended instead of
  // replaced would double the counts.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    if (opening) screen->updateScreen();
    const QList<QLabel*> titles = BoxTitles(*screen);
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles.at(1)->text(), w.leagues.northB->GetFullName(-1).toUpper());
    // The title is plain text, so a name with markup needs no escaping there, unlike the ranking's
    // link below.
    EXPECT_EQ(titles.at(1)->textFormat(), Qt::PlainText);
    ASSERT_EQ(screen->teamsTable->topLevelItemCount(), 2);
  }
  // northB gained 3 and ranks first; its link is escaped and quoted.
  QTreeWidget* ranking = screen->teamsTable;
  EXPECT_EQ(ranking->topLevelItem(0)->data(0, Qt::DisplayRole).toInt(), 1);
  // The one signing is worth 3.5 stars and counts as 3 whole points in the net column; northA,
  // without moves, stays at 0 and ranks second.
  EXPECT_EQ(ranking->topLevelItem(0)->data(3, Qt::DisplayRole).toInt(), 3);
  EXPECT_EQ(ranking->topLevelItem(1)->data(3, Qt::DisplayRole).toInt(), 0);
  const QString link = CellLabel(ranking, 0, 2);
  EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=\"Team#%1\"").arg(w.leagues.northB->id))) << qPrintable(link);
  EXPECT_TRUE(link.contains(QStringLiteral("&lt;b&gt;Bold"))) << qPrintable(link);
  EXPECT_FALSE(link.contains(QStringLiteral("<b>")));

  // Its added table: the header row, the signing, the totals.
  Table* added = MovesTable(*screen, 1, true);
  ASSERT_NE(added, nullptr);
  // One signing makes three rows, at index 0 the header, at 1 the player and at 2 the totals. An
  // empty table keeps its header and totals, so there the totals are at index 1.
  ASSERT_EQ(added->topLevelItemCount(), 3);
  EXPECT_EQ(CellLabel(added, 0, 1), QStringLiteral(" Player Added"));
  EXPECT_EQ(added->topLevelItem(1)->text(1), signee->GetFullName());
  EXPECT_EQ(added->topLevelItem(1)->text(2), QStringLiteral("Free Agency"));
  EXPECT_EQ(added->topLevelItem(1)->data(3, Qt::DisplayRole).toDouble(), 3.5);
  EXPECT_EQ(CellLabel(added, 2, 1), QStringLiteral("Total: 1 Players"));
  EXPECT_EQ(CellLabel(added, 2, 3), QStringLiteral("3"));
  Table* lost = MovesTable(*screen, 0, false);
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(CellLabel(lost, 0, 1), QStringLiteral(" Player Lost"));
  EXPECT_EQ(CellLabel(lost, 1, 1), QStringLiteral("Total: 0 Players"));
  EXPECT_EQ(CellLabel(lost, 1, 3), QStringLiteral("0"));

  // A left click on a player's row opens his profile; a right click, the header or the totals do nothing.
  SignalLog links(screen.get(), &TransferSummaryScreen::openLabelLink);
  // The same row with 1 as the second argument opens nothing; the last emit, with 0, is the one
  // that does.
  emit added->itemClicked(added->topLevelItem(1), 1);
  emit added->itemClicked(added->topLevelItem(0), 0);
  emit added->itemClicked(added->topLevelItem(2), 0);
  emit added->itemClicked(nullptr, 0);
  EXPECT_TRUE(links.isEmpty());
  emit added->itemClicked(added->topLevelItem(1), 0);
  ASSERT_EQ(links.count(), 1);
  EXPECT_EQ(links.first().first().toString(), QStringLiteral("player#%1").arg(signee->id));
}

TEST_F(TransferSummaryTest, OnlyALinkToAnExistingTeamOpensItsRoster) {
  auto screen = Open();
  SignalLog roster(screen.get(), &TransferSummaryScreen::openRosterScreen);
  // Another team than the selected one, and of the other league, so a followed link is visible in
  // g_SelectedTeam.
  const int team = w.leagues.southB->id;
  const struct {
    QString link;
    bool opens;
  } cases[] = {
      {QStringLiteral("Team#%1").arg(team), true},
      {QStringLiteral("Team#"), false},
      {QStringLiteral("Team#abc"), false},
      {QStringLiteral("Team#2x"), false},
      {QStringLiteral("Team#-1"), false},
      {QStringLiteral("Team#%1").arg(g_TeamList.size()), false},
      {QStringLiteral("Team#99999999999"), false},
      {QStringLiteral("team#%1").arg(team), false},
      {QStringLiteral("player#%1").arg(team), false},
  };
  // A link opens a roster only if the whole text after "Team#" is a number and a team has that
  // index. The list size is one past the last index, "2x" has a trailing letter, and 99999999999
  // does not fit a 32-bit int.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link.toStdString());
    g_SelectedTeam = w.leagues.northA->id;
    roster.clear();
    screen->openLabelLinkSlot(c.link);
    EXPECT_EQ(roster.count(), c.opens ? 1 : 0);
    EXPECT_EQ(g_SelectedTeam, c.opens ? team : w.leagues.northA->id);
  }
  // The last case opens nothing and the log was cleared before it, so the count starts from zero
  // for the check of the arguments.
  ASSERT_EQ(roster.count(), 0);
  screen->openLabelLinkSlot(QStringLiteral("Team#%1").arg(team));
  ASSERT_EQ(roster.count(), 1);
  EXPECT_EQ(roster.first(), (QVariantList{false, -1}));
}

TEST_F(TransferSummaryTest, WithoutASelectionOrLeagueNothingBreaks) {
  g_SelectedTeam = -1;
  g_CurrentManager = kNoManager;
  // With no team selected the league shown comes from this global, so it is set before the screen
  // opens.
  g_CurrentLeague = quint16(w.leagues.south->id);
  auto screen = Open();  // the current league's teams
  EXPECT_EQ(BoxTitles(*screen).size(), ActiveTeamsOf(w.leagues.south->id).size());
  g_CurrentLeague = 999;
  screen->updateScreen();
  EXPECT_TRUE(BoxTitles(*screen).isEmpty());
  EXPECT_EQ(screen->teamsTable->topLevelItemCount(), 0);
  // The columns are set up even when no league is found and no row is added.
  EXPECT_EQ(screen->teamsTable->columnCount(), 4);
}

// The played season on 1 July, through the screen manager: a box and a ranking row per team of
// league 0, after a second opening too; a team link and Back bring the boxes back where they were.
TEST(TransferSummarySeason, ABoxAndARankingRowPerTeamOnTheFirstOfJuly) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  ASSERT_TRUE(PlayToFirstOfJuly(world));
  const QList<CTeam*> teams = ActiveTeamsOf(season.league->id);
  ASSERT_GT(teams.size(), 10);
  // Collected apart from the screen, with the same league and date, to give the expected number of
  // rows per box.
  const TransferSummary summary = CollectTransferMovements(season.league, WorldDate());
  ASSERT_FALSE(summary.movements.isEmpty()) << "the first day of free agency";

  ShellHarness shell;
  shell.manager->show();
  shell.EnterGame();
  g_SelectedTeam = teams.first()->id;
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    shell.manager->openTransferSummaryScreen(false);
    // The replaced screen is removed by a deferred delete, so it is carried out here before the
    // current one is examined.
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TransferSummaryScreen::kScreenId);
    auto* screen = static_cast<TransferSummaryScreen*>(shell.manager->currentScreen.data());
    const QList<QLabel*> titles = BoxTitles(*screen);
    ASSERT_EQ(titles.size(), teams.size());
    for (int i = 0; i < teams.size(); ++i) EXPECT_EQ(titles.at(i)->text(), teams.at(i)->GetFullName(-1).toUpper());
    ASSERT_EQ(screen->teamsTable->topLevelItemCount(), teams.size());
    // Neighbouring rows may tie, so the order is checked as not increasing.
    for (int row = 1; row < teams.size(); ++row)
      EXPECT_GE(screen->teamsTable->topLevelItem(row - 1)->data(3, Qt::DisplayRole).toInt(),
                screen->teamsTable->topLevelItem(row)->data(3, Qt::DisplayRole).toInt());
    // The tables of the boxes in view are built; the others as they come into view.
    ASSERT_EQ(screen->boxes.size(), teams.size());
    EXPECT_NE(screen->boxes.at(1).addedTable, nullptr);
    // The second opening makes a new screen, so its last box has to be unbuilt again although the
    // first screen had built its own.
    EXPECT_EQ(screen->boxes.last().addedTable, nullptr);
    if (opening == 0) {
      QScrollBar* bar = screen->boxArea->verticalScrollBar();
      // Moving the bar is enough to bring the last box into view and build its tables.
      bar->setValue(bar->maximum());
      EXPECT_NE(screen->boxes.last().lostTable, nullptr);
      EXPECT_EQ(screen->boxes.at(1).addedTable->parentWidget()->parentWidget(), screen->content);
      bar->setValue(0);
    }
    for (int i = 0; i < teams.size(); ++i) {
      const TeamTransfers& t = summary.teams.at(i);
      // Two rows more than the moves: the header and the totals.
      EXPECT_EQ(MovesTable(*screen, i, true)->topLevelItemCount(), t.added.size() + 2);
      EXPECT_EQ(MovesTable(*screen, i, false)->topLevelItemCount(), t.lost.size() + 2);
    }
  }

  auto* screen = static_cast<TransferSummaryScreen*>(shell.manager->currentScreen.data());
  QScrollBar* bar = screen->boxArea->verticalScrollBar();
  // A scroll bar clamps its value, so 900 can be set and restored only if the content is long
  // enough.
  ASSERT_GT(bar->maximum(), 900);
  bar->setValue(900);
  screen->openLabelLinkSlot(QStringLiteral("Team#%1").arg(teams.at(3)->id));
  RunDeferredDeletes();
  ASSERT_NE(shell.CurrentId(), TransferSummaryScreen::kScreenId);
  shell.manager->BackSlotClicked();
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), TransferSummaryScreen::kScreenId);
  // Back makes a new screen, so the pointer is fetched again; the old one no longer points to a
  // living screen.
  screen = static_cast<TransferSummaryScreen*>(shell.manager->currentScreen.data());
  EXPECT_EQ(screen->boxScroll, 900);
  EXPECT_EQ(screen->boxArea->verticalScrollBar()->value(), 900);
  EXPECT_EQ(screen->teamsTableRow, 0);
}

}  // namespace
