/*
 * Checks the screen that lists the players whose rights the selected team holds and who have not
 * signed with it. The fixture runs a short draft and adds players who each meet or miss one
 * condition of the list; Open then makes the screen and connects its signals to a counter and a
 * list that the tests read. Filter, sort, blind mode and selection are globals shared with the
 * screen, and deleting a screen writes the history entry from which a later one can be restored.
 */
#include "ui/screens/transactions/unsigneddrafteesscreen.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/popup_answer.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/players/playertypes.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// A draft after eight picks by the computer: the manager's team holds the rights to its two
// picks; one of them has signed since. Beside them a goalie of another franchise whose rights
// the team holds, a retired player and one whose rights it holds in another league.
class UnsignedDrafteesScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    r = BuildRunningDraftWorld(world, 6, 2, 30);
    // The draft moves on after each turn even if no team is found for it, so the loop ends after
    // eight steps. KiMakeDraftPick assigns the rights, which are read back below to find the
    // team's own picks.
    for (int i = 0; i < 8; ++i) {
      if (CTeam* team = GetTeamByIndex(r.w.draft->GetPickingTeamId())) team->KiMakeDraftPick(r.w.draft->id);
      r.w.draft->AdvanceToNextPick(false);
    }
    own = r.w.teams.first();
    const int league = r.w.league->id;
    QList<CPlayer*> ownPicks;
    for (CPlayer* p : r.prospects)
      if (p->GetRightsTeam(league) == own->id) ownPicks << p;
    ASSERT_EQ(ownPicks.size(), 2);
    unsignedPick = ownPicks.at(0);
    signedPick = ownPicks.at(1);
    // Belonging to the franchise is what counts as signed, although the rights stay with the team.
    // This pick must therefore be missing from the list.
    signedPick->franchiseTeamId = own->id;

    CTeam* other = r.w.teams.at(1);
    // Under another franchise but with the rights at the own team, so he is listed. As a goalie he
    // can be filtered out or sorted ahead of the pick.
    elsewhere = world.AddPlayer(other->id, other->id);
    elsewhere->position = kPositionGoalie;
    elsewhere->SetRightsTeam(league, own->id);
    retired = world.AddPlayer();
    retired->SetRightsTeam(league, own->id);
    retired->retired = true;
    otherLeague = world.AddPlayer();
    // Rights are kept per league, so holding them in a league other than the team's own does not
    // count.
    otherLeague->SetRightsTeam(world.AddLeague(QStringLiteral("Elsewhere"))->id, own->id);
    g_SelectedTeam = own->id;
  }
  void Open() {
    // The old screen goes first so that its history entry is written before the new one opens. On
    // the first call the pointer is null and the delete does nothing.
    delete screen;
    screen = new UnsignedDrafteesScreen(shell.manager);
    Connect();
  }
  // Connections end with the screen they belong to, so they are made anew for a screen that Open
  // creates. A closed popup is noted as -1, which keeps openings and closings in one ordered list.
  void Connect() {
    QObject::connect(screen, &UnsignedDrafteesScreen::openPlayerInfoScreen, [this] { ++profiles; });
    QObject::connect(screen, &UnsignedDrafteesScreen::OpenPlayerPopup, [this](int player, bool) { popups << player; });
    QObject::connect(screen, &UnsignedDrafteesScreen::ClosePlayerPopup, [this] { popups << -1; });
  }
  // Finds the row by player id. A refill replaces the items, so the tests look a row up again
  // after changing the view.
  QTreeWidgetItem* RowOf(const CPlayer* p) const {
    for (int row = 0; row < screen->table->topLevelItemCount(); ++row)
      if (screen->table->IndexOfItem(screen->table->topLevelItem(row)) == p->id)
        return screen->table->topLevelItem(row);
    return nullptr;
  }

  FixtureWorld world;
  RunningDraftWorld r;
  CTeam* own = nullptr;
  CPlayer* unsignedPick = nullptr;
  CPlayer* signedPick = nullptr;
  CPlayer* elsewhere = nullptr;
  CPlayer* retired = nullptr;
  CPlayer* otherLeague = nullptr;
  // Declared after the world, so the shell and the screen parented to its manager are destroyed
  // while the world still exists.
  ShellHarness shell;
  // Becomes null by itself when the screen is deleted, also if its parent does it.
  QPointer<UnsignedDrafteesScreen> screen;
  int profiles = 0;
  QList<int> popups;
};

TEST_F(UnsignedDrafteesScreenTest, ListsTheRightsItHoldsUnsignedAndOpensOnDraftInfo) {
  // Left in force, this age limit would cut the list; finding both players proves the reset.
  g_PlayerFilter.maxAge = 16;  // a fresh opening resets the criteria
  Open();
  QList<CPlayer*> listed = screen->table->players;
  // The table's order depends on the sort, so a copy is ordered by id before it is compared.
  std::sort(listed.begin(), listed.end(), [](const CPlayer* a, const CPlayer* b) { return a->id < b->id; });
  EXPECT_EQ(listed, (QList<CPlayer*>{unsignedPick, elsewhere}));
  EXPECT_EQ(screen->viewCode, UnsignedDrafteesScreen::kDraftInfo);
  EXPECT_EQ(screen->table->tableKind, 20);
  EXPECT_EQ(screen->viewBox->currentText(), QStringLiteral("Draft Info"));
  EXPECT_EQ(screen->viewBox->currentIndex(), 20);
  EXPECT_FALSE(screen->splitBox->isVisibleTo(screen));
  EXPECT_EQ(g_TableIdColumn, 9);
  EXPECT_EQ(screen->header->sortIndicatorSection(), 1);
  EXPECT_EQ(screen->header->sortIndicatorOrder(), Qt::AscendingOrder);
  EXPECT_EQ(screen->findChild<QPushButton*>(QStringLiteral("action_button"))->text(), QStringLiteral("FILTER"));

  // Tighter criteria leave the goalie out at the next refresh.
  g_PlayerFilter.positions[kPositionGoalie] = false;
  // A refresh applies the criteria as they stand and does not reset them, in contrast to a fresh
  // opening.
  screen->updateScreen();
  EXPECT_EQ(screen->table->players, QList<CPlayer*>{unsignedPick});

  // The history keeps them; a fresh opening resets them.
  delete screen;
  screen = new UnsignedDrafteesScreen(g_ScreenHistory[g_HistoryTop - 1], shell.manager);
  EXPECT_EQ(screen->table->players, QList<CPlayer*>{unsignedPick});
  Open();
  EXPECT_EQ(screen->table->players.size(), 2);
}

TEST_F(UnsignedDrafteesScreenTest, ATeamWithoutRightsOrLeagueShowsAnEmptyTable) {
  CTeam* empty = world.AddTeam(r.w.league->id);
  g_SelectedTeam = empty->id;
  Open();
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  EXPECT_EQ(screen->viewBox->count(), 21);
  // The team exists but its league does not, so there is no league to look up rights in.
  own->league = 9999;
  g_SelectedTeam = own->id;
  screen->updateScreen();
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  g_SelectedTeam = -1;
  screen->updateScreen();
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  EXPECT_EQ(g_SelectedTeam, -1);  // no other team taken for the selected one
}

TEST_F(UnsignedDrafteesScreenTest, ViewChooserMapsItsPositionsAndSortsByColumnOne) {
  struct Case {
    bool blind;
    int position;
    int view;  // -1: the view stays
    bool split;
  };
  // View 15 is at position 18 normally and at 12 in blind mode, as six entries are missing. The
  // split differs too: views 15 and 17 offer it only outside blind mode, view 11 in both.
  const Case cases[] = {
      {false, 0, 0, false},   {false, 2, 18, false},  {false, 4, -1, false}, {false, 6, 5, false},
      {false, 12, 10, false}, {false, 13, -1, false}, {false, 14, 11, true}, {false, 18, 15, true},
      {false, 19, 17, true},  {false, 20, 20, false}, {true, 6, 5, false},   {true, 8, 11, true},
      {true, 11, 14, true},   {true, 12, 15, false},  {true, 13, 17, false}, {true, 14, 20, false},
  };
  for (const Case& c : cases) {
    world.Sim().BlindMode = c.blind;
    Open();
    EXPECT_EQ(screen->viewBox->count(), c.blind ? 15 : 21);
    // No case leads to view 3, so finding it afterwards means that the view really stayed.
    screen->viewCode = 3;
    g_LastSortColumn = 4;
    g_LastSortAscending = false;
    screen->TableContentSlot(c.position);
    EXPECT_EQ(screen->viewCode, c.view < 0 ? 3 : c.view) << c.blind << " " << c.position;
    EXPECT_EQ(screen->table->tableKind, screen->viewCode);
    EXPECT_EQ(g_LastSortColumn, 1);
    // The direction is reset along with the column, also where the view stays. Only views 0 and 11
    // start ascending.
    EXPECT_EQ(g_LastSortAscending, c.view == 0 || c.view == 11) << c.position;
    EXPECT_EQ(screen->splitBox->isVisibleTo(screen), c.split) << c.blind << " " << c.position;
  }
  // A detailed view restored in blind mode keeps its kind; the chooser shows "Info".
  screen->viewCode = 8;
  screen->updateScreen();
  EXPECT_EQ(screen->table->tableKind, 8);
  EXPECT_EQ(screen->viewBox->currentIndex(), 0);
  world.Sim().BlindMode = false;

  // The split reaches the table.
  Open();
  screen->TableContentSlot(14);
  // Entry 1 of the split chooser stands for the split code 5.
  screen->TableSplitSlot(1);
  EXPECT_EQ(screen->statisticsSplit, 5);
  EXPECT_EQ(screen->table->statisticsSplit, 5);
  EXPECT_EQ(screen->table->statisticsLeague, r.w.league->id);
}

// The profile takes the table's order along and the screen does not refill after it; another
// column opens the player menu.
TEST_F(UnsignedDrafteesScreenTest, ClicksOpenTheProfileOrThePlayerMenu) {
  Open();
  // By position: the goalie, listed last, comes first.
  screen->header->setSortIndicator(0, Qt::AscendingOrder);
  // Moving the indicator shows the order; this call sorts the rows and the table's player list.
  screen->table->customSortByColumn(0);
  const QList<CPlayer*> shown = screen->table->players;
  ASSERT_EQ(shown, (QList<CPlayer*>{elsewhere, unsignedPick}));
  // A shorter list than the one shown, so the check below proves that the click replaced it.
  g_PlayerBrowseList = {shown.at(0)};
  screen->OpenPlayerSlot(RowOf(shown.at(1)), 0);
  EXPECT_EQ(profiles, 1);
  EXPECT_EQ(g_SelectedPlayer, shown.at(1)->id);
  EXPECT_EQ(g_PlayerBrowseList, shown);
  EXPECT_EQ(screen->table->players, shown);
  EXPECT_EQ(screen->header->sortIndicatorSection(), 0);

  // Prepared before the click because the menu opens within the slot call; `shown` is read right
  // after it.
  const auto answer = ChooseInNextPopupMenu(QStringLiteral("no such entry"));
  screen->OpenPlayerSlot(RowOf(unsignedPick), 3);
  EXPECT_TRUE(answer->shown);
  EXPECT_EQ(profiles, 1);
  EXPECT_EQ(g_SelectedPlayer, unsignedPick->id);

  QStringList texts;
  QObject::connect(screen, &UnsignedDrafteesScreen::openMessageDialog,
                   [&](QString, QString text, QString, QString, QString) { texts << text; });
  emit screen->contextMenu->openMessageDialog(QStringLiteral("Attention!"), QStringLiteral("A & <b>B</b>"),
                                              QStringLiteral("Ok"), QString(), QString());
  // The dialog text is passed on with its markup escaped, so a name containing tags is shown as
  // typed.
  EXPECT_EQ(texts, QStringList{QStringLiteral("A &amp; &lt;b&gt;B&lt;/b&gt;")});
}

TEST_F(UnsignedDrafteesScreenTest, ThePopupOpensOverTheNameColumnOnly) {
  Open();
  QTreeWidgetItem* row = RowOf(elsewhere);
  screen->OpenPlayerPopupSlot(row, 1);
  screen->OpenPlayerPopupSlot(row, 2);
  // In "Draft Info" the name is in column 1, in "Info" in column 2. The same two clicks therefore
  // swap their effect: first column 1 opens and 2 closes, then 2 opens and 1 closes. The null item
  // adds nothing.
  screen->TableContentSlot(0);
  row = RowOf(elsewhere);
  screen->OpenPlayerPopupSlot(row, 2);
  screen->OpenPlayerPopupSlot(row, 1);
  screen->OpenPlayerPopupSlot(nullptr, 2);
  EXPECT_EQ(popups, (QList<int>{elsewhere->id, -1, elsewhere->id, -1}));
}

TEST_F(UnsignedDrafteesScreenTest, TheHistoryHoldsTenValuesInOrder) {
  Open();
  screen->TableContentSlot(15);
  screen->TableSplitSlot(1);
  screen->rememberedRow = 1;
  g_LastSortColumn = 3;
  g_LastSortAscending = false;
  delete screen;
  // Copied out first, since the screens opened later write to the same history.
  const CHistoryEntry entry = g_ScreenHistory[g_HistoryTop - 1];
  QList<int> values;
  // The fallback -99 is none of the expected values, so a missing parameter would show.
  for (int i = 0; i < 10; ++i) values << HistoryParam(entry, i, -99);
  // The order is fixed because restoring reads by position. Index 4 is the view code 12, 6 the
  // split 5, 7 the sort column 3, 8 the direction with 0 for descending, and 9 the remembered row
  // 1.
  EXPECT_EQ(values, (QList<int>{own->id, -1, 0, -1, 12, 0, 5, 3, 0, 1}));

  // Changed so that the restored column 3 can come only from the entry.
  g_LastSortColumn = 1;
  screen = new UnsignedDrafteesScreen(entry, shell.manager);
  EXPECT_EQ(screen->viewCode, 12);
  EXPECT_EQ(screen->statisticsSplit, 5);
  EXPECT_EQ(screen->splitBox->currentIndex(), 1);
  EXPECT_TRUE(screen->splitBox->isVisibleTo(screen));
  EXPECT_EQ(screen->header->sortIndicatorSection(), 3);
  EXPECT_EQ(screen->header->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(screen->rememberedRow, 1);
}

// Goes through the slots with null items on a world without teams or players, then opens the
// screen on a filled world with the selection still reset. Both must give an empty table and no
// access through a null pointer.
TEST(UnsignedDrafteesScreenEmpty, OpensOnAnEmptyWorldAndWithoutASelection) {
  FixtureWorld world;
  ShellHarness shell;
  ResetSelection();
  auto* screen = new UnsignedDrafteesScreen(shell.manager);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  EXPECT_EQ(screen->viewBox->count(), 21);
  screen->TableContentSlot(14);
  screen->OpenPlayerSlot(nullptr, 0);
  screen->OpenPlayerPopupSlot(nullptr, 1);
  delete screen;

  world.BuildStandardWorld();
  ResetSelection();
  screen = new UnsignedDrafteesScreen(shell.manager);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  delete screen;
}

}  // namespace
