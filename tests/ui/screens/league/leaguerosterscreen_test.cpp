/*
 * Drives the league's player list screen over a fixture world padded to 250 free agents. The list
 * mode chooses the players, the filter thins them out, the content chooses the table's columns,
 * and the tabs show the sorted result in slices of 100. Browse list, filter, last sort, selection
 * and history are globals that the screen shares with the tests, so the fixture resets or restores
 * them, and some tests overwrite them on purpose to see who fills them again.
 */
#include "ui/screens/league/leaguerosterscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/signal_log.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

namespace {

// The standard world's north league with as many free agents added as make 250.
class LeagueRosterTest : public ::testing::Test {
 protected:
  LeagueRosterTest() {
    w = world.BuildStandardWorld();
    // The destructor reads these back by position, so both places must keep the same order.
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight, g_ScreenWidth};
    g_ScreenWidth = 1280;
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
    g_ContentHeight = 768 - kUpperAreaHeight;
    window.resize(1280, 768);
    g_CurrentLeague = quint16(w.leagues.north->id);
    // A free agent here is a player who is not retired and has a negative franchiseTeamId.
    int free = 0;
    for (const CPlayer* p : g_PlayerList)
      if (p && !p->retired && p->franchiseTeamId < 0) ++free;
    // Counting starts at the number already present: with 10 free agents in the world, 240 are
    // added. The third argument cycles through 1 to 5, so neighbouring agents differ in position,
    // which the waiver test relies on.
    for (int i = free; i < 250; ++i) {
      const QByteArray last = QStringLiteral("Agent%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
      agents << AddMenuPlayer(world, nullptr, 1 + i % 5, quint16(i % 99), "Free", last.constData());
    }
  }
  ~LeagueRosterTest() override {
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
    g_ScreenWidth = quint16(m_saved[4]);
    ResetPlayerFilter();
    ResetSelection();
    ClearScreenHistory();
  }
  std::unique_ptr<LeagueRosterScreen> Open(int mode) { return std::make_unique<LeagueRosterScreen>(&window, mode); }
  static QStringList Tabs(const LeagueRosterScreen& screen) {
    QStringList tabs;
    for (int i = 0; i < screen.tabBar->count(); ++i) tabs << screen.tabBar->tabText(i);
    return tabs;
  }
  // Turns the visible rows back into players in display order. The id's column moves with the
  // table layout, so it is asked of the screen.
  static QList<CPlayer*> Rows(const LeagueRosterScreen& screen) {
    QList<CPlayer*> rows;
    for (int i = 0; i < screen.table->topLevelItemCount(); ++i)
      rows << GetPlayerByIndex(screen.table->topLevelItem(i)->text(screen.idColumn).toInt());
    return rows;
  }

  FixtureWorld world;
  StandardWorld w;
  QList<CPlayer*> agents;
  QWidget window;

 private:
  QList<int> m_saved;
};

TEST_F(LeagueRosterTest, FreeAgentsComeAHundredATab) {
  auto screen = Open(kListFreeAgents);
  // The last tab is labelled with the real end of the list, 250, not 300.
  EXPECT_EQ(Tabs(*screen), (QStringList{"1 - 100", "101 - 200", "201 - 250"}));
  EXPECT_EQ(screen->numberLabel->text(), QStringLiteral("Number of players: 250 / -"));
  EXPECT_EQ(screen->table->topLevelItemCount(), 100);
  screen->tabBar->setCurrentIndex(2);
  EXPECT_EQ(screen->tabPage, 2);
  EXPECT_EQ(screen->table->topLevelItemCount(), 50);
  for (const CPlayer* p : Rows(*screen)) EXPECT_LT(p->franchiseTeamId, 0);

  for (int mode : {7, -1, -99}) {
    SCOPED_TRACE(mode);
    // The new screen is built before the assignment destroys the old one, so for a moment both
    // exist under the same window.
    screen = Open(mode);
    EXPECT_EQ(screen->numberLabel->text(), QStringLiteral("Number of players: 0 / -"));
    EXPECT_EQ(screen->table->topLevelItemCount(), 0);
    EXPECT_EQ(screen->tabBar->count(), 0);
  }
}

TEST_F(LeagueRosterTest, TheWaiverListSkipsEmptyEntriesAndFilteredPlayers) {
  CPlayer* first = agents[0];   // left defence
  CPlayer* second = agents[1];  // right defence
  CPlayer* wing = agents[2];    // left wing, filtered out below
  // The slots form pairs led by a player id. Negative ids, here -1 and -7, mark empty entries, so
  // three of the five pairs count.
  w.leagues.north->waiverSlots = {first->id, 3, -1, -1, wing->id, 2, second->id, 1, -7, 4};
  auto screen = Open(kListWaivers);
  EXPECT_EQ(g_PlayerBrowseList.size(), 3);
  // The filter takes effect at the next refresh, which rebuilds the browse list in slot order and
  // counts only what is left.
  g_PlayerFilter.positions[wing->position] = false;
  screen->updateScreen();
  EXPECT_EQ(g_PlayerBrowseList, (QList<CPlayer*>{first, second}));
  EXPECT_EQ(screen->numberLabel->text(), QStringLiteral("Number of players: 2 / -"));
}

TEST_F(LeagueRosterTest, TheSummaryStartsOnColumnSixAndATabChangeKeepsTheSort) {
  auto screen = Open(kListFreeAgents);
  const int summary = LeagueRosterScreen::PositionOfContent(11, false);
  ASSERT_EQ(summary, 14);
  screen->TableContentSlot(summary);
  EXPECT_EQ(screen->table->tableKind, 11);
  EXPECT_EQ(g_LastSortColumn, 6);
  // The window is never shown, so isVisible() would be false in any case; isVisibleTo asks only
  // whether the box is hidden within the screen.
  EXPECT_TRUE(screen->seasonBox->isVisibleTo(screen.get()));

  // customSortByColumn is given a column but no direction, so the header's indicator has to be set
  // first.
  screen->header->setSortIndicator(2, Qt::DescendingOrder);
  screen->table->customSortByColumn(2);
  const QList<CPlayer*> sorted = screen->table->players;
  screen->changeTab(1);
  EXPECT_EQ(g_LastSortColumn, 2);
  EXPECT_FALSE(g_LastSortAscending);
  EXPECT_EQ(screen->table->players, sorted);
  // Tab 1 begins at index 100 of the whole sorted list, so sorting covers all players and not each
  // tab by itself.
  EXPECT_EQ(Rows(*screen).first(), sorted.at(100));

  // A plain refresh of the summary takes its own order again.
  screen->updateScreen();
  EXPECT_EQ(g_LastSortColumn, 6);
}

TEST_F(LeagueRosterTest, ALeftClickOpensTheProfileWithTheSortedList) {
  auto screen = Open(kListFreeAgents);
  screen->header->setSortIndicator(2, Qt::DescendingOrder);
  screen->table->customSortByColumn(2);
  SignalLog opened(screen.get(), &LeagueRosterScreen::openPlayerInfoScreen);
  // Emptied so that only the click can have filled the list checked below.
  g_PlayerBrowseList.clear();
  QTreeWidgetItem* row = screen->table->topLevelItem(3);
  emit screen->table->itemClicked(row, 0);
  EXPECT_EQ(g_SelectedPlayer, row->text(screen->idColumn).toInt());
  EXPECT_EQ(g_PlayerBrowseList, screen->table->players);
  // The profile gets all 250 players to browse, not just the 100 on the open tab.
  EXPECT_EQ(g_PlayerBrowseList.size(), 250);
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(opened.first(), (QVariantList{false, false, 0}));
  // A click without a row must be ignored, so the count stays at 1.
  emit screen->table->itemClicked(nullptr, 0);
  EXPECT_EQ(opened.count(), 1);
}

TEST_F(LeagueRosterTest, TheContentComboFollowsTheBlindMode) {
  const struct {
    bool blind;
    int entries;
    // Blind mode has six entries fewer, all ahead of these, so each position drops by 6, as from
    // 14 to 8.
    QList<int> statistics;  // positions of contents 11..15, 17
  } cases[] = {{false, 20, {14, 15, 16, 17, 18, 19}}, {true, 14, {8, 9, 10, 11, 12, 13}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blind);
    world.Sim().BlindMode = c.blind;
    auto screen = Open(kListFreeAgents);
    EXPECT_EQ(screen->contentBox->count(), c.entries);
    const int contents[] = {11, 12, 13, 14, 15, 17};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(LeagueRosterScreen::PositionOfContent(contents[i], c.blind), c.statistics[i]);
      EXPECT_EQ(LeagueRosterScreen::ContentOfPosition(c.statistics[i], c.blind), contents[i]);
    }
    // Not every position stands for a table layout; -1 says that this one does not.
    EXPECT_EQ(LeagueRosterScreen::ContentOfPosition(4, c.blind), -1);
    // A detailed layout stored before blind mode keeps its table, the combo shows position 0.
    screen->tableContent = 7;
    // Layout 7 sits at position 9 normally and has no position in blind mode.
    screen->updateScreen();
    EXPECT_EQ(screen->table->tableKind, 7);
    EXPECT_EQ(screen->contentBox->currentIndex(), c.blind ? 0 : 9);
  }
  world.Sim().BlindMode = false;
}

TEST_F(LeagueRosterTest, BackRestoresListLayoutSortTabAndRow) {
  auto screen = Open(kListFreeAgents);
  screen->TableContentSlot(LeagueRosterScreen::PositionOfContent(18, false));
  screen->header->setSortIndicator(3, Qt::DescendingOrder);
  screen->table->customSortByColumn(3);
  screen->changeTab(1);
  screen->scrollRow = 40;
  // Cleared while the screen is still open, so the single entry found afterwards was written by
  // closing it.
  ClearScreenHistory();
  screen.reset();
  ASSERT_EQ(g_HistoryTop, 1);
  const CHistoryEntry entry = g_ScreenHistory[0];
  EXPECT_EQ(HistoryEntryScreen(entry), LeagueRosterScreen::kScreenId);
  // Both sort globals are set to other values, so the order checked below can only come from the
  // history entry.
  g_LastSortColumn = 0;
  g_LastSortAscending = true;
  LeagueRosterScreen restored(entry, &window);
  EXPECT_EQ(restored.listMode, kListFreeAgents);
  EXPECT_EQ(restored.table->tableKind, 18);
  // The id column follows the restored layout, so it shows that the columns were set up for
  // content 18.
  EXPECT_EQ(restored.idColumn, 16);
  EXPECT_EQ(restored.tabPage, 1);
  // The page number and the tab bar are separate state and must agree after a restore.
  EXPECT_EQ(restored.tabBar->currentIndex(), 1);
  EXPECT_EQ(restored.scrollRow, 40);
  EXPECT_EQ(g_LastSortColumn, 3);
  EXPECT_FALSE(g_LastSortAscending);
}

}  // namespace
