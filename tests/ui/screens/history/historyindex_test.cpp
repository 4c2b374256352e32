// The player indexes, the staff indexes and the GM rankings on the history fixture with its staff
// careers: rows, clicks, boxes, sort and saved state.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <memory>

#include "fixtures/history_staff.h"
#include "support/scoped_content_area.h"
#include "support/signal_calls.h"
#include "ui/screens/history/gmleaderboardsscreen.h"
#include "ui/screens/history/leaguehistoryplayerindexscreen.h"
#include "ui/screens/history/leaguehistorystaffindexscreen.h"
#include "ui/screens/history/teamhistoryplayerindexscreen.h"
#include "ui/screens/history/teamhistorystaffindexscreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Letters are passed as their distance from 'A', which is also the index in the letter box: 'O'
// gives 14.
constexpr int kLetterO = 'O' - 'A';

// Finds the first row whose `idColumn` text is `id`, or null. The tests read player ids from
// column 27 and staff ids from column 26. Text that is no number converts to 0, so an id of 0
// would also match an empty cell.
QTreeWidgetItem* RowOf(QTreeWidget* table, int idColumn, int id) {
  for (int i = 0; i < table->topLevelItemCount(); ++i)
    if (table->topLevelItem(i)->text(idColumn).toInt() == id) return table->topLevelItem(i);
  return nullptr;
}

// Takes the names in the order the rows stand, so a comparison with a list checks the order as
// well as the content.
QStringList Names(QTreeWidget* table) {
  QStringList names;
  for (int i = 0; i < table->topLevelItemCount(); ++i) names << table->topLevelItem(i)->text(0);
  return names;
}

// The first `count` values of the last history entry pushed.
QList<QVariant> LastPushed(int count) { return g_ScreenHistory[g_HistoryTop - 1].params.mid(0, count); }

// Gives each test its own world with the first club selected. The members are destroyed after
// TearDown, so the global selection and lists are cleared while the players and staff they refer
// to still exist.
struct HistoryIndexScreens : ::testing::Test {
  void SetUp() override {
    w = BuildHistoryWorld(world);
    // Staff are added to the finished history world, whose league and teams are passed in through
    // `w`.
    s = AddHistoryStaff(world, w);
    g_CurrentLeague = quint16(w.league->id);
    g_SelectedTeam = w.teams[0]->id;
    // The sort registers are globals that outlast a test. Starting from column 0 lets the tests
    // see the column a screen sets for itself, such as 6 or 13.
    g_LastSortColumn = 0;
    g_LastSortAscending = true;
    // With an empty history, LastPushed reads entries of the running test. It needs at least one
    // entry, as it looks at index g_HistoryTop - 1.
    ClearScreenHistory();
  }
  // The selection and the browse lists point into this test's world.
  void TearDown() override {
    g_SelectedPlayer = -1;
    g_SelectedStaff = -1;
    g_PlayerBrowseList.clear();
    g_StaffBrowseList.clear();
  }
  FixtureWorld world;
  HistoryWorld w;
  HistoryStaff s;
  ScopedContentArea area{1280, 533};
};

TEST_F(HistoryIndexScreens, LeaguePlayerIndexListsALetterWithSpansAndOpensProfiles) {
  LeagueHistoryPlayerindexScreen screen(nullptr);
  // The sort column is set by the constructor already; the index screens need no updateScreen call
  // before they can be checked.
  EXPECT_EQ(g_LastSortColumn, 6);
  EXPECT_FALSE(screen.letterBox->isHidden());
  auto profiles = RecordCalls(&screen, &LeagueHistoryPlayerindexScreen::openPlayerInfoScreen);
  screen.TableFilterSlot(kLetterO);
  PlayerTable* table = screen.table;
  EXPECT_EQ(table->tableKind, 29);
  QTreeWidgetItem* row = RowOf(table, 27, s.oberg->id);
  ASSERT_NE(row, nullptr);
  // Column 3 is the span from the first to the last season, each given by its starting year.
  EXPECT_EQ(row->text(3), QStringLiteral("1998-2006"));
  EXPECT_EQ(row->text(4), QStringLiteral("30"));

  // The clicked column makes no difference to opening a profile: 5 is used here and 0 below.
  screen.OpenPlayerSlot(row, 5);
  EXPECT_EQ(g_SelectedPlayer, s.oberg->id);
  // The browse list becomes the table's own player list, in the same order.
  EXPECT_EQ(g_PlayerBrowseList, table->players);
  ASSERT_EQ(profiles->size(), 1);
  // The second value is the retired flag: false for this player, true for the record holder
  // further down.
  EXPECT_EQ(profiles->at(0), (QList<QVariant>{false, false, 0}));

  // A retired player opens the retired list's profile and pop-up.
  screen.TableFilterSlot('R' - 'A');
  row = RowOf(table, 27, w.recordHolder->id);
  ASSERT_NE(row, nullptr);
  // Column 28 carries "1" for a retired player, the same fact that the pop-up and profile signals
  // pass on as true.
  EXPECT_EQ(row->text(28), QStringLiteral("1"));
  auto popups = RecordCalls(&screen, &LeagueHistoryPlayerindexScreen::OpenPlayerPopup);
  auto closes = RecordCalls(&screen, &LeagueHistoryPlayerindexScreen::ClosePlayerPopup);
  // Column 2 holds the name and asks for the pop-up; the same row at column 3 closes it.
  screen.OpenPlayerPopupSlot(row, 2);
  ASSERT_EQ(popups->size(), 1);
  EXPECT_EQ(popups->at(0), (QList<QVariant>{w.recordHolder->id, true}));
  screen.OpenPlayerPopupSlot(row, 3);
  EXPECT_EQ(closes->size(), 1);
  screen.OpenPlayerSlot(row, 0);
  EXPECT_EQ(profiles->at(1), (QList<QVariant>{false, true, 0}));
  // A null row is ignored, so the count stays at two.
  screen.OpenPlayerSlot(nullptr, 0);
  EXPECT_EQ(profiles->size(), 2);
}

TEST_F(HistoryIndexScreens, ContentAndSplitBoxesChooseKindSortAndCompetition) {
  LeagueHistoryPlayerindexScreen screen(nullptr);
  screen.TableFilterSlot('S' - 'A');
  // Content 1 switches to table kind 30 sorted by column 5, and content 0 goes back to column 6.
  // The letter S chosen above stays in force, which is why the scorer is found later without
  // another filter call.
  screen.TableContentSlot(1);
  EXPECT_EQ(screen.table->tableKind, 30);
  EXPECT_EQ(g_LastSortColumn, 5);
  screen.TableContentSlot(0);
  EXPECT_EQ(g_LastSortColumn, 6);
  screen.TableSplitSlot(1);
  // The split box's index is not the competition number: index 1 stands for competition 5, and
  // that number is what the saved state holds.
  EXPECT_EQ(screen.competition, 5);
  QTreeWidgetItem* row = RowOf(screen.table, 27, w.scorer->id);
  ASSERT_NE(row, nullptr);  // his playoff lines carry the tournament, not the league
  EXPECT_EQ(row->text(4), QStringLiteral("10"));
  // A single season is written as a span too, with the same year on both sides.
  EXPECT_EQ(row->text(3), QStringLiteral("2012-2012"));
}

TEST_F(HistoryIndexScreens, TeamPlayerIndexListsEveryNameWithoutTheLetterBox) {
  // The club is selected before the screen is built, because the constructor fills the table from
  // the selection.
  g_SelectedTeam = w.teams[3]->id;
  TeamHistoryPlayerindexScreen screen(nullptr);
  EXPECT_TRUE(screen.letterBox->isHidden());
  // Oberg is found without a letter being chosen, while the scorer has no row because this is not
  // his club.
  EXPECT_NE(RowOf(screen.table, 27, s.oberg->id), nullptr);
  EXPECT_EQ(RowOf(screen.table, 27, w.scorer->id), nullptr);
  // The other content leaves one row, the backup goalie.
  screen.TableContentSlot(1);
  ASSERT_EQ(screen.table->topLevelItemCount(), 1);
  EXPECT_EQ(screen.table->topLevelItem(0)->text(27).toInt(), w.backup->id);
}

TEST_F(HistoryIndexScreens, PlayerIndexRestoresItsViewIntoTheBoxesAndSavesNoRecordAsMinusOne) {
  CHistoryEntry entry;
  // The values are league id, content index, letter and competition. Here "o" selects letter index
  // 14 whatever its case, and competition 5 turns into split index 1.
  entry.SetParams({w.league->id, 1, QStringLiteral("o"), 5});
  {
    LeagueHistoryPlayerindexScreen screen(entry, nullptr);
    EXPECT_EQ(screen.letterBox->currentIndex(), kLetterO);
    EXPECT_EQ(screen.contentBox->currentIndex(), 1);
    EXPECT_EQ(screen.splitBox->currentIndex(), 1);
    EXPECT_EQ(screen.table->tableKind, 30);
  }
  // Checked after the block, when the screen is gone and its entry is in the history. The letter
  // comes back in upper case.
  EXPECT_EQ(LastPushed(4), (QList<QVariant>{w.league->id, 1, QStringLiteral("O"), 5}));

  // No league has this id and no team is selected, so both indexes must stay empty and store -1 in
  // place of an id.
  g_CurrentLeague = 9999;
  g_SelectedTeam = -1;
  {
    LeagueHistoryPlayerindexScreen league(nullptr);
    EXPECT_EQ(league.table->topLevelItemCount(), 0);
  }
  EXPECT_EQ(LastPushed(1), QList<QVariant>{-1});
  g_SelectedTeam = -1;  // the player table's fill takes team 0 for none
  {
    TeamHistoryPlayerindexScreen team(nullptr);
    EXPECT_EQ(team.table->topLevelItemCount(), 0);
  }
  EXPECT_EQ(LastPushed(1), QList<QVariant>{-1});
}

TEST_F(HistoryIndexScreens, StaffIndexListsTheViewKeepsTheSortAndOpensProfiles) {
  LeagueHistoryStaffindexScreen screen(nullptr);
  PersonnelTable* table = screen.table;
  // The playoff-only general manager is gathered but has no regular-season row.
  EXPECT_EQ(table->topLevelItemCount(), 3);
  EXPECT_EQ(RowOf(table, 26, s.playoffGm->id), nullptr);
  ASSERT_NE(RowOf(table, 26, s.gm->id), nullptr);

  // Sets the indicator and sorts by column 3 in place of a header click. The change of view that
  // follows must keep both the column and the descending order, in the header and in the global
  // registers.
  table->header()->setSortIndicator(3, Qt::DescendingOrder);
  table->customSortByColumn(3);
  screen.TableContentSlot(1);
  EXPECT_EQ(table->header()->sortIndicatorSection(), 3);
  EXPECT_EQ(table->header()->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(g_LastSortColumn, 3);
  EXPECT_FALSE(g_LastSortAscending);
  // View 1 lists the two who have coached; the coach comes first under the kept sort.
  ASSERT_EQ(table->topLevelItemCount(), 2);
  EXPECT_EQ(table->topLevelItem(0)->text(26).toInt(), s.coach->id);  // 82 games before 164
  EXPECT_EQ(table->topLevelItem(1)->text(26).toInt(), s.gmCoach->id);

  auto profiles = RecordCalls(&screen, &LeagueHistoryStaffindexScreen::openStaffInfoScreen);
  screen.OpenStaffSlot(table->topLevelItem(1), 7);
  // The id comes from the clicked row, not from the table's first row.
  EXPECT_EQ(g_SelectedStaff, s.gmCoach->id);
  ASSERT_EQ(profiles->size(), 1);
  EXPECT_EQ(profiles->at(0), QList<QVariant>{false});
  // A null row opens nothing, so the count stays at one.
  screen.OpenStaffSlot(nullptr, 0);
  EXPECT_EQ(profiles->size(), 1);
}

TEST_F(HistoryIndexScreens, TeamStaffIndexCountsTheCurrentLeaguesResultsAndRestoresItsView) {
  CHistoryEntry entry;
  // The values are the team id and the view; view 1 must reach the combo as well as the table.
  entry.SetParams({w.teams[0]->id, 1});
  {
    TeamHistoryStaffindexScreen screen(entry, nullptr);
    EXPECT_EQ(screen.viewBox->currentIndex(), 1);
    QTreeWidgetItem* row = RowOf(screen.table, 26, s.coach->id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(3), QStringLiteral("82"));  // with northA and with "Team 5"
    EXPECT_EQ(row->text(1), QStringLiteral("2012-2013"));
  }
  EXPECT_EQ(LastPushed(2), (QList<QVariant>{w.teams[0]->id, 1}));
  // Without a team the page is empty and the entry holds -1 with the default view 0.
  g_SelectedTeam = -1;
  {
    TeamHistoryStaffindexScreen screen(nullptr);
    EXPECT_EQ(screen.table->topLevelItemCount(), 0);
  }
  EXPECT_EQ(LastPushed(2), (QList<QVariant>{-1, 0}));
}

TEST_F(HistoryIndexScreens, GmRankingsListTheWorldsGeneralManagersInGatheringOrder) {
  GmLeaderboardsScreen screen(nullptr);
  // Column 13 is registered as the sort column, yet the names below are expected in gathering
  // order.
  EXPECT_EQ(g_LastSortColumn, 13);
  // This screen has no view combo. Code shared with the staff indexes must allow for the null
  // pointer.
  EXPECT_EQ(screen.viewBox, nullptr);
  EXPECT_EQ(screen.table->tableKind, 7);
  EXPECT_EQ(Names(screen.table),
            (QStringList{s.gmCoach->GetFullName(), s.southGm->GetFullName(), s.manager->GetFullName()}));
  // Row 2 is `manager`, the last of the three names above, and his name is drawn in green.
  EXPECT_EQ(screen.table->topLevelItem(2)->foreground(0).color(), QColor(0, 150, 0));

  g_CurrentLeague = 9999;
  LeagueHistoryStaffindexScreen league(nullptr);
  EXPECT_EQ(league.table->topLevelItemCount(), 0);
}

}  // namespace
