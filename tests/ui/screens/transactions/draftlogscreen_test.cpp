/*
 * Checks the draft log: its rows, views, season chooser, clicks and its return through the screen
 * history. Most tests share a draft of eight picks in which one picked player has since retired,
 * so the table has to mix active and retired players, whose ids count in separate lists. The
 * screen takes its league and draft from globals set before it is built, and a deleted screen
 * leaves its state in the global history. Two further groups open the log on an empty world and on
 * a whole played season.
 */
#include "ui/screens/transactions/draftlogscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QSet>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "sim/sim.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playertypes.h"
#include "world/records/base/navhistory.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Parallel lists: the same index in each describes the same row of the table.
struct Shown {
  QList<int> ids;
  QList<int> retired;
  QStringList picks;
};

// Reads the rows from top to bottom as displayed, so the result also shows the sort order. The id
// alone does not name a player, hence the separate retired flag.
Shown ShownRows(const DraftLogScreen& screen) {
  Shown shown;
  for (int row = 0; row < screen.table->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = screen.table->topLevelItem(row);
    shown.ids << screen.table->IndexOfItem(item);
    shown.retired << item->data(DraftLogScreen::kRetiredColumn, Qt::DisplayRole).toInt();
    shown.picks << item->text(1);
  }
  return shown;
}

// A running draft after eight picks by the computer, the seventh pick retired since.
class DraftLogScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    r = BuildRunningDraftWorld(world, 6, 2, 30);
    // The draft moves on even when the picking team is not found, so the loop makes eight steps in
    // any case, and the count asserted below shows whether each brought a player.
    for (int i = 0; i < 8; ++i) {
      if (CTeam* team = GetTeamByIndex(r.w.draft->GetPickingTeamId())) team->KiMakeDraftPick(r.w.draft->id);
      r.w.draft->AdvanceToNextPick(false);
    }
    // Collected in the order of the prospects, not of the picks, so picked.first() need not be the
    // first pick.
    for (CPlayer* p : r.prospects)
      if (p->GetDraftRecordCount() > 0) picked << p;
    ASSERT_EQ(picked.size(), 8);
    // Overall picks are stored from 0, so 6 is the seventh pick, which the table shows as "7".
    for (CPlayer* p : qAsConst(picked))
      if (p->GetDraftRecordValue(0, kDraftRecordOverallPick) == 6) retiree = p;
    ASSERT_NE(retiree, nullptr);
    // A season in a playable league keeps him in the retired list.
    r.w.league->isPlayable = true;
    world.AddSkaterSeasonLine(retiree, r.w.teams.first()->id, r.w.league->id, 1, 10);
    // Afterwards his id is an index in the retired list and can equal that of an active player. He
    // must be found above first, while the draft is still read through the prospects.
    retiree->MoveToRetiredList(nullptr, false);
    ASSERT_TRUE(retiree->inRetiredList);
    g_CurrentLeague = quint16(r.w.league->id);
    g_SelectedDraft = r.w.draft->id;
  }
  // The signals are connected after the constructor, so the lists record only what later calls
  // send.
  void Open() {
    delete screen;
    screen = new DraftLogScreen(shell.manager);
    QObject::connect(screen, &DraftLogScreen::openPlayerInfoScreen,
                     [this](bool, bool retired, int) { profiles << (retired ? 1 : 0); });
    // One number holds both arguments: an active player is his id, a retired one -100 minus his
    // id, and -1 is a close. Retired player 4 gives -104, which cannot be mistaken for the others.
    QObject::connect(screen, &DraftLogScreen::OpenPlayerPopup,
                     [this](int player, bool retired) { popups << (retired ? -100 - player : player); });
    QObject::connect(screen, &DraftLogScreen::ClosePlayerPopup, [this] { popups << -1; });
  }
  // Compares id and retired flag together, since active player 3 and retired player 3 may both be
  // listed. Null when he has no row.
  QTreeWidgetItem* RowOf(const CPlayer* p) const {
    for (int row = 0; row < screen->table->topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = screen->table->topLevelItem(row);
      if (screen->table->IndexOfItem(item) == p->id &&
          item->data(DraftLogScreen::kRetiredColumn, Qt::DisplayRole).toInt() == (p->retired ? 1 : 0))
        return item;
    }
    return nullptr;
  }

  // Declared above the shell, so the world still exists while the shell is torn down.
  FixtureWorld world;
  RunningDraftWorld r;
  QList<CPlayer*> picked;
  CPlayer* retiree = nullptr;
  ShellHarness shell;
  QPointer<DraftLogScreen> screen;
  QList<int> profiles;
  QList<int> popups;
};

TEST_F(DraftLogScreenTest, ListsEveryPickInPickOrderTheRetiredOneFlagged) {
  Open();
  EXPECT_EQ(screen->season, 2015);  // the year of the world date
  const Shown shown = ShownRows(*screen);
  EXPECT_EQ(shown.picks, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
  // The only flag is at index 6, the seventh pick: retiring him must not drop his row or move it.
  EXPECT_EQ(shown.retired, (QList<int>{0, 0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(shown.ids.at(6), retiree->id);
  EXPECT_EQ(screen->table->tableKind, 39);
  EXPECT_EQ(g_TableIdColumn, 16);
  EXPECT_EQ(screen->header->sortIndicatorSection(), 1);

  // The views and their kinds; each sorts ascending.
  for (const int view : {1, 2, 0}) {
    // Cleared before each switch, so the ascending order must come from the switch itself and not
    // from the previous view.
    g_LastSortAscending = false;
    screen->TableSetSlot(view);
    EXPECT_EQ(screen->table->tableKind, DraftLogScreen::kViewKinds[view]);
    EXPECT_EQ(screen->table->topLevelItemCount(), 8) << view;
    EXPECT_EQ(screen->header->sortIndicatorOrder(), Qt::AscendingOrder) << view;
  }
}

// The retired player's cells are his own: his nation, not that of the active player whose index
// his retired-list index is.
TEST_F(DraftLogScreenTest, TheRetiredRowShowsHisOwnNation) {
  CNation* first = world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 1000);
  CNation* second = world.AddNation(QStringLiteral("Finland"), QStringLiteral("FIN"), 1000);
  // Each listed player gets the first nation before the retiree gets the second. A lookup of his
  // id among the active players would then show Sweden.
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p) p->nationality = quint16(first->index);
  retiree->nationality = quint16(second->index);
  Open();
  QTreeWidgetItem* row = RowOf(retiree);
  ASSERT_NE(row, nullptr);
  // The flag is a widget set into the cell, so the nation is read from its tooltip and not from
  // the item's text.
  auto* flag = qobject_cast<QLabel*>(screen->table->itemWidget(row, 5));
  ASSERT_NE(flag, nullptr);
  EXPECT_TRUE(flag->toolTip().contains(QStringLiteral("Finland"))) << qPrintable(flag->toolTip());
}

TEST_F(DraftLogScreenTest, TheFirstColumnOpensTheProfileTheNameThePopup) {
  Open();
  QTreeWidgetItem* retired = RowOf(retiree);
  QTreeWidgetItem* active = RowOf(picked.first());
  ASSERT_NE(retired, nullptr);
  ASSERT_NE(active, nullptr);

  // A click outside the first column opens no profile but still remembers the row.
  screen->OpenPlayerSlot(active, 3);
  EXPECT_TRUE(profiles.isEmpty());
  EXPECT_EQ(screen->rememberedRow, screen->table->indexOfTopLevelItem(active));

  // Emptied so that the comparison below proves the click filled it with the table's players, for
  // paging from one profile to the next.
  g_PlayerBrowseList.clear();
  screen->OpenPlayerSlot(retired, 0);
  EXPECT_EQ(profiles, QList<int>{1});
  EXPECT_EQ(g_SelectedPlayer, retiree->id);
  EXPECT_EQ(g_PlayerBrowseList, screen->table->players);
  EXPECT_EQ(screen->rememberedRow, 6);

  screen->OpenPlayerPopupSlot(retired, DraftLogScreen::kNameColumn);
  screen->OpenPlayerPopupSlot(active, DraftLogScreen::kNameColumn);
  screen->OpenPlayerPopupSlot(active, 2);
  screen->OpenPlayerPopupSlot(nullptr, DraftLogScreen::kNameColumn);
  // Four calls leave three entries: the two names open popups, and the other cell and the missing
  // item together cause a single close.
  EXPECT_EQ(popups, (QList<int>{-100 - retiree->id, picked.first()->id, -1}));
}

// The chooser holds the league's past seasons and the current one; a modern item carries the
// year after its first, the year of its draft.
TEST_F(DraftLogScreenTest, SeasonChooserItemsAndTheirYears) {
  for (const int year : {2012, 2013}) {
    // The history is one flat list of fixed-size rows with the first year in front. The row
    // counter is separate and has to grow with each row appended.
    QVector<quint16> row(CLeague::kStructureHistoryRowSize, 0);
    row[0] = quint16(year);
    r.w.league->structureHistory += row;
    ++r.w.league->structureHistoryRows;
  }
  // Gives one player a second record in the same draft, dated 2014, so that season lists exactly
  // him while his first record stays in 2015.
  picked.first()->AddDraftRecordRow();
  picked.first()->SetDraftRecordValue(1, kDraftRecordDraft, r.w.draft->id);
  picked.first()->SetDraftRecordValue(1, kDraftRecordYear, 2014);

  Open();
  ASSERT_EQ(screen->seasonBox->count(), 3);
  const QStringList texts = {"2012/2013", "2013/2014", "2014/2015"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(screen->seasonBox->itemText(i), texts.at(i));
    // The item "2012/2013" carries 2013, "2013/2014" carries 2014 and "2014/2015" carries 2015.
    EXPECT_EQ(screen->seasonBox->itemData(i).toInt(), 2013 + i);
  }
  EXPECT_EQ(screen->seasonBox->currentIndex(), 2);
  EXPECT_TRUE(screen->seasonBox->isEnabled());

  screen->TableContentSlot(1);
  EXPECT_EQ(screen->season, 2014);
  EXPECT_EQ(ShownRows(*screen).ids, QList<int>{picked.first()->id});
  // The first item stands for 2013, in which nobody was drafted, so the table must be emptied.
  screen->TableContentSlot(0);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);

  // A historical world: each item carries its first year; the season is the world's.
  world.Sim().GameMode = kHistoricalWorld;
  Open();
  EXPECT_EQ(screen->seasonBox->itemData(2).toInt(), 2014);
  EXPECT_EQ(screen->season, 2014);
  EXPECT_EQ(screen->seasonBox->currentIndex(), 2);
  // Switched back because the years expected below follow the modern rule.
  world.Sim().GameMode = kModernWorld;

  // A season without an item falls back to the year before.
  world.SetWorldDate(QDate(2016, 3, 1));
  Open();
  EXPECT_EQ(screen->season, 2015);
  EXPECT_EQ(screen->seasonBox->currentIndex(), 2);

  // An expansion draft keeps the chooser disabled.
  r.w.draft->isExpansionDraft = true;
  Open();
  EXPECT_FALSE(screen->seasonBox->isEnabled());
}

// Back restores the season, the view and the row; the refresh of the screen manager sets the
// season back to the default, the refresh after a world change keeps it.
TEST_F(DraftLogScreenTest, HistoryRestoresTheViewAndARefreshTheSeason) {
  // As in the chooser test, one player is also recorded for 2014, so the two seasons differ in
  // length: one row against eight.
  picked.first()->AddDraftRecordRow();
  picked.first()->SetDraftRecordValue(1, kDraftRecordDraft, r.w.draft->id);
  picked.first()->SetDraftRecordValue(1, kDraftRecordYear, 2014);
  Open();
  screen->season = 2014;
  screen->TableSetSlot(2);
  screen->rememberedRow = 5;
  delete screen;
  // g_HistoryTop is one past the newest entry. The entry is copied, so it stays unchanged whatever
  // the next screen does to the history.
  const CHistoryEntry entry = g_ScreenHistory[g_HistoryTop - 1];
  QList<int> values;
  // The fallback -99 makes a parameter that was not stored show up in the comparison.
  for (int i = 0; i < 5; ++i) values << HistoryParam(entry, i, -99);
  // The order is draft, league, remembered row, season and view; the history constructor must read
  // it back in the same order.
  EXPECT_EQ(values, (QList<int>{r.w.draft->id, r.w.league->id, 5, 2014, 2}));

  screen = new DraftLogScreen(entry, shell.manager);
  EXPECT_EQ(screen->season, 2014);
  EXPECT_EQ(screen->view, 2);
  EXPECT_EQ(screen->rememberedRow, 5);
  EXPECT_EQ(screen->viewBox->currentIndex(), 2);
  EXPECT_EQ(screen->table->tableKind, 41);
  EXPECT_EQ(screen->table->topLevelItemCount(), 1);

  screen->refreshFromWorld();
  EXPECT_EQ(screen->season, 2014);
  screen->updateScreen();
  EXPECT_EQ(screen->season, 2015);
  // Eight rows instead of one show that the table was filled again, not just the season number
  // changed.
  EXPECT_EQ(screen->table->topLevelItemCount(), 8);
}

TEST(DraftLogScreenEmpty, OpensOnAnEmptyWorldAndWithoutASelection) {
  FixtureWorld world;
  ShellHarness shell;
  // The selection is global and could still hold values from an earlier test in the same run.
  ResetSelection();
  auto* screen = new DraftLogScreen(shell.manager);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  // Even without a league the chooser keeps one item, the current season.
  EXPECT_EQ(screen->seasonBox->count(), 1);
  screen->TableSetSlot(1);
  screen->TableContentSlot(0);
  // The slots must cope with no row and no league; returning without a crash is the check.
  screen->OpenPlayerSlot(nullptr, 0);
  screen->updateScreen();
  delete screen;

  // The standard world without a selection: the drafts of league 0.
  world.BuildStandardWorld();
  ResetSelection();
  screen = new DraftLogScreen(shell.manager);
  EXPECT_EQ(screen->draftIndex, -1);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  delete screen;
}

// The entry draft of the played season: every pick once, a retired one among them.
TEST(DraftLogScreenSeason, TheEntryDraftListsEveryPickOnce) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  const CDraft* draft = GetDraftByIndex(season.league->draftIndex);
  ASSERT_NE(draft, nullptr);
  CPlayer* retiree = nullptr;
  // Takes the first active player whose newest draft record belongs to this draft and year. The
  // count is tested before the last record is read, since an empty list would give the index -1.
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && !p->retired && p->GetDraftRecordCount() > 0 &&
        p->GetDraftRecordValue(p->GetDraftRecordCount() - 1, kDraftRecordDraft) == draft->id &&
        p->GetDraftRecordValue(p->GetDraftRecordCount() - 1, kDraftRecordYear) == WorldDate().year()) {
      retiree = p;
      break;
    }
  ASSERT_NE(retiree, nullptr);
  world.AddSkaterSeasonLine(retiree, -1, season.league->id, 1, 10);  // kept in the retired list
  retiree->MoveToRetiredList(nullptr, false);
  ASSERT_TRUE(retiree->inRetiredList);

  ShellHarness shell;
  g_CurrentLeague = quint16(season.league->id);
  g_SelectedDraft = draft->id;
  // Declared after the shell, so it is destroyed first and has left its parent before the shell
  // goes.
  DraftLogScreen screen(shell.manager);
  const Shown shown = ShownRows(screen);
  // A draft of 7 rounds with 30 picks each must give 210 rows.
  const int picks = draft->rounds * draft->picksPerRound;
  // Stops on a wrong count, because the loops below index the lists up to picks.
  ASSERT_EQ(shown.picks.size(), picks);
  for (int i = 0; i < picks; ++i) EXPECT_EQ(shown.picks.at(i), QString::number(i + 1));
  // The pair of id and flag names a player. If one were listed twice, the set would be smaller
  // than the number of picks.
  QSet<QPair<int, int>> players;
  for (int i = 0; i < picks; ++i) players.insert({shown.ids.at(i), shown.retired.at(i)});
  EXPECT_EQ(players.size(), picks);
  EXPECT_TRUE(players.contains({retiree->id, 1}));
}

}  // namespace
