// The award winners and the hall of fame on the history fixture with its awards and inductees:
// rows, cells, sorting, clicks and the saved state.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QTextDocumentFragment>
#include <memory>

#include "fixtures/history_awards.h"
#include "support/scoped_content_area.h"
#include "ui/screens/history/hofscreen.h"
#include "ui/screens/history/leaguehistoryawardsscreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/award.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

namespace {

// Checks the award winners and hall of fame screens over one history world, from their cells to
// their saved state. The fixture builds the world, adds the awards to it, picks the current league
// and empties the screen history, all before a test constructs a screen. Tests then read the table
// through Cell, Column and Titles, and switch views by calling the screens' own slots. A screen
// that is destroyed leaves an entry in g_ScreenHistory, from which a second one is built to check
// restoring. ScreenWidth puts the old global width back on scope exit, so a wide test can nest
// inside the fixture's narrow setting.
struct ScreenWidth {
  explicit ScreenWidth(quint16 width) : saved(g_ScreenWidth) { g_ScreenWidth = width; }
  ~ScreenWidth() { g_ScreenWidth = saved; }
  quint16 saved;
};

// Null means the cell holds no label widget; the tests use that to tell an empty award cell from a
// linked one.
QLabel* CellLabel(QTreeWidget* table, int row, int column) {
  return qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(row), column));
}

// A cell's text, a link cell's as its label's plain text with its lines joined by "|".
QString Cell(QTreeWidget* table, int row, int column) {
  // The label's closing line break becomes a "|" as well, which is why the expected texts end in
  // one, as in "Rex Record|Goals: 55|".
  if (QLabel* label = CellLabel(table, row, column))
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText().replace(QLatin1Char('\n'), QLatin1Char('|'));
  return table->topLevelItem(row)->text(column);
}

// Rows are read in their current order, so the result changes with sorting.
QStringList Column(QTreeWidget* table, int column) {
  QStringList texts;
  for (int i = 0; i < table->topLevelItemCount(); ++i) texts << Cell(table, i, column);
  return texts;
}

QStringList Titles(QTreeWidget* table) {
  QStringList titles;
  for (int i = 0; i < table->columnCount(); ++i) titles << table->headerItem()->text(i);
  return titles;
}

// The world is declared first and so destroyed last, after the size overrides are undone. Screens
// are locals of the test bodies and are gone before any of it.
struct AwardsAndHallOfFame : ::testing::Test {
  void SetUp() override {
    // The awards are added to the world built here, and the current league's id comes from it, so
    // this has to run first.
    h = BuildHistoryWorld(world);
    a = AddHistoryAwards(world, h);
    g_CurrentLeague = quint16(h.league->id);
    // Drops entries left by earlier tests, so the top entry belongs to a screen of this test.
    ClearScreenHistory();
  }
  FixtureWorld world;
  HistoryWorld h;
  HistoryAwards a;
  ScopedContentArea area{1024, 533};
  ScreenWidth width{1024};
};

TEST_F(AwardsAndHallOfFame, AwardSeasonsNewestFirstWithAGoalieOnlySeasonAndWinnerLinks) {
  LeagueHistoryAwardsScreen screen(nullptr);
  Table* table = screen.main.table;
  EXPECT_EQ(Titles(table), (QStringList{"SEASON", "GOALS LEADER", "POINTS LEADER", "PLUS/MINUS LEADER",
                                        "BEST DEFENCEMAN", "BEST DEFENSIVE FORWARD"}));
  // Rows are ordered by season, newest first, and the later checks address them by that order: row
  // 0 is 2013, row 2 is 2011.
  EXPECT_EQ(Column(table, 0), (QStringList{"2013/2014", "2012/2013", "2011/2012"}));
  // 2011 gave only a goalie award: its skater row is there, with empty cells.
  for (int column = 1; column < 6; ++column) EXPECT_EQ(CellLabel(table, 2, column), nullptr) << column;
  EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("Rex Record|Goals: 55|"));
  EXPECT_EQ(Cell(table, 0, 4), QStringLiteral("Rex Record|Points: 95 Plus/Minus: -7|"));
  // Of two winners in one season the later shows.
  EXPECT_EQ(Cell(table, 1, 2), QStringLiteral("Sam Scorer|Points: 75|"));

  QLabel* retired = CellLabel(table, 0, 1);
  EXPECT_EQ(retired->objectName(), QStringLiteral("TableClick"));
  EXPECT_TRUE(retired->wordWrap());
  // The list is shared with the lambda, which keeps it alive as long as the connection. A plain
  // local declared after the screen would die before it.
  auto links = std::make_shared<QStringList>();
  QObject::connect(&screen, &LeagueHistoryAwardsScreen::openLabelLink, [links](const QString& l) { *links << l; });
  // Emitting the label's signal stands in for a mouse click; the screen must pass the link on
  // unchanged.
  emit retired->linkActivated(QStringLiteral("player_career_retired#%1").arg(h.recordHolder->id));
  EXPECT_EQ(*links, QStringList{QStringLiteral("player_career_retired#%1").arg(h.recordHolder->id)});
  // The link's prefix depends on the player: a retired one gets player_career_retired, while the
  // scorer below gets player_career.
  EXPECT_TRUE(retired->text().contains(QStringLiteral("player_career_retired#%1").arg(h.recordHolder->id)));
  EXPECT_TRUE(CellLabel(table, 1, 2)->text().contains(QStringLiteral("player_career#%1").arg(h.scorer->id)));

  // Narrow: the season column stretches and the award columns are fixed.
  EXPECT_EQ(table->header()->sectionResizeMode(0), QHeaderView::Stretch);
  EXPECT_EQ(table->columnWidth(1), 150);
  EXPECT_EQ(table->columnWidth(5), 225);
}

TEST_F(AwardsAndHallOfFame, AwardGroupsShowGoalieFiguresAndTheManagersWins) {
  LeagueHistoryAwardsScreen screen(nullptr);
  Table* table = screen.main.table;
  // Switching the group rebuilds the columns of the same table, so the pointer taken above stays
  // usable.
  screen.TableContentSlot(1);
  EXPECT_EQ(table->columnCount(), 4);
  EXPECT_EQ(Column(table, 0).size(), 3);
  EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("Gary Glove|GP: 60 SV%: .933 SO: 5|"));
  // A winner without figures for the season still gets a full cell, with zeros and a save
  // percentage written without its leading 0.
  EXPECT_EQ(Cell(table, 2, 1), QStringLiteral("Vic Veteran|GP: 0 SV%: .000 SO: 0|"));
  EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("Gus Twohundred|Goals Against: 200|"));

  screen.TableContentSlot(2);
  EXPECT_EQ(table->columnCount(), 5);
  EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("Sam Scorer|GP: 80 Points: 80 Plus/Minus: 0|"));
  EXPECT_EQ(Cell(table, 1, 2), QStringLiteral("Sam Scorer|GP: 10 Points: 14 Plus/Minus: 0|"));
  EXPECT_EQ(Cell(table, 0, 4), QStringLiteral("Greta Manager|Wins: 41|"));
  // The manager's cell links to a personal page by the manager's id, not to a player career.
  EXPECT_TRUE(CellLabel(table, 0, 4)->text().contains(QStringLiteral("personal#%1").arg(a.manager->id)));
  // The 2012 general manager's entry is marked retired: no cell.
  EXPECT_EQ(CellLabel(table, 1, 4), nullptr);
}

TEST_F(AwardsAndHallOfFame, AwardViewsComeBackWithTheirComboAndWideWidths) {
  ScreenWidth wide(1280);
  {
    LeagueHistoryAwardsScreen screen(nullptr);
    // Wide screens reverse the narrow rule: the season column is fixed and the award columns
    // stretch.
    EXPECT_EQ(screen.main.table->columnWidth(0), 100);
    EXPECT_EQ(screen.main.table->header()->sectionResizeMode(1), QHeaderView::Stretch);
    screen.groupBox->setCurrentIndex(2);
    // The slot is called directly, so the check does not depend on the combo's signal reaching it.
    screen.TableContentSlot(2);
  }
  // The screen above went out of scope and left its entry on top; g_HistoryTop points one past it.
  // The entry is copied, so screens built later cannot alter it.
  const CHistoryEntry saved = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(saved.screenId, int(LeagueHistoryAwardsScreen::kScreenId));
  // The saved parameters are the league id, then the index of the award group.
  EXPECT_EQ(saved.params.value(0).toInt(), h.league->id);
  EXPECT_EQ(saved.params.value(1).toInt(), 2);
  LeagueHistoryAwardsScreen back(saved, nullptr);
  EXPECT_EQ(back.groupBox->currentIndex(), 2);
  EXPECT_EQ(back.main.table->headerItem()->text(4), QStringLiteral("BEST GENERAL MANAGER"));
}

TEST_F(AwardsAndHallOfFame, AwardsOfNoLeagueOrNoAwardsAreAnEmptyPage) {
  g_CurrentLeague = 999;
  { LeagueHistoryAwardsScreen screen(nullptr); }
  // An unknown league is saved as -1, not as the 999 that was asked for.
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 1].params.value(0).toInt(), -1);

  g_CurrentLeague = quint16(h.league->id);
  qDeleteAll(h.league->awards);
  // The pointers were just freed, so the list must be emptied before a screen walks it.
  h.league->awards.clear();
  LeagueHistoryAwardsScreen screen(nullptr);
  EXPECT_EQ(screen.main.table->topLevelItemCount(), 0);
  // Without awards the table keeps its six columns, but only the season has a title.
  EXPECT_EQ(Titles(screen.main.table), (QStringList{"SEASON", "", "", "", "", ""}));
}

TEST_F(AwardsAndHallOfFame, HallOfFamePagesListTheirInducteesWithCareerTotals) {
  g_HallOfFame->inductees << 99999 << 2014;  // names no retired player: skipped
  // An unknown nationality leaves this player's NAT cell without a widget, checked at the end of
  // the skater page.
  a.retiredSkater->nationality = 9999;
  HofScreen screen(nullptr);
  Table* table = screen.main.table;
  EXPECT_EQ(table->objectName(), QStringLiteral("alternate_row_color"));
  ASSERT_EQ(table->columnCount(), 18);
  EXPECT_EQ(Titles(table).mid(0, 6), (QStringList{"POS", "PLAYER", "NAT", "FY", "LY", "GP"}));
  EXPECT_EQ(table->headerItem()->text(17), QStringLiteral("HIT"));
  // Fixes the row order, 110 goals before 20, because the cell checks below go by row number.
  table->sortByColumn(6, Qt::DescendingOrder);  // by goals: Rex first
  ASSERT_EQ(Column(table, 1), (QStringList{"Rex Record", "Ike Inductee"}));
  // First and last year are equal for a player with a single season.
  EXPECT_EQ(Cell(table, 1, 3), QStringLiteral("2010"));
  EXPECT_EQ(Cell(table, 1, 4), QStringLiteral("2010"));
  EXPECT_EQ(Cell(table, 0, 6), QStringLiteral("110"));
  EXPECT_EQ(Cell(table, 0, 10), QStringLiteral("-7"));
  EXPECT_EQ(Cell(table, 1, 6), QStringLiteral("20"));  // the playoff goals do not count
  EXPECT_NE(table->itemWidget(table->topLevelItem(0), 2), nullptr);
  EXPECT_EQ(table->itemWidget(table->topLevelItem(1), 2), nullptr);

  screen.setGoalie();
  ASSERT_EQ(table->columnCount(), 14);
  EXPECT_EQ(table->headerItem()->text(6), QStringLiteral("Min"));
  ASSERT_EQ(Column(table, 1), QStringList{"Gary Glove"});
  EXPECT_EQ(Cell(table, 0, 5), QStringLiteral("110"));
  EXPECT_EQ(Cell(table, 0, 11), QStringLiteral("5"));

  // The builders list nobody and keep the titles shown before.
  screen.setBuilder();
  EXPECT_EQ(table->topLevelItemCount(), 0);
  EXPECT_EQ(table->columnCount(), 14);
}

TEST_F(AwardsAndHallOfFame, HallOfFameSortsByTheRetiredPlayersAndAClickOpensTheRowsPlayer) {
  HofScreen screen(nullptr);
  Table* table = screen.main.table;
  auto opened = std::make_shared<QList<QList<QVariant>>>();
  QObject::connect(&screen, &HofScreen::openPlayerInfoScreen, [opened](bool history, bool retired, int page) {
    *opened << QList<QVariant>{history, retired, page};
  });
  table->sortByColumn(1, Qt::AscendingOrder);
  ASSERT_EQ(Column(table, 1), (QStringList{"Ike Inductee", "Rex Record"}));
  table->sortByColumn(1, Qt::DescendingOrder);
  ASSERT_EQ(Column(table, 1), (QStringList{"Rex Record", "Ike Inductee"}));
  // The step before left Rex on top, so the order has to turn round for this to pass.
  table->sortByColumn(0, Qt::AscendingOrder);  // by position: Ike (2) before Rex (3)
  ASSERT_EQ(Column(table, 1), (QStringList{"Ike Inductee", "Rex Record"}));

  // Puts Ike, the retired skater, back in row 1, the row the two clicks below use.
  table->sortByColumn(1, Qt::DescendingOrder);
  screen.OpenPlayerSlot(table->topLevelItem(1), 1);  // a right click opens nothing
  EXPECT_TRUE(opened->isEmpty());
  screen.OpenPlayerSlot(table->topLevelItem(1), 0);
  EXPECT_EQ(g_SelectedPlayer, a.retiredSkater->id);
  // One opening in all: not from history, a retired player, page 0.
  EXPECT_EQ(*opened, (QList<QList<QVariant>>{{false, true, 0}}));
  // The clicked row is remembered; the next test finds it in the saved entry.
  EXPECT_EQ(screen.currentRow, 1);
}

TEST_F(AwardsAndHallOfFame, HallOfFameComesBackOnItsPageAndAnEmptyHallListsNobody) {
  {
    HofScreen screen(nullptr);
    screen.setGoalie();
    // Opening the first row sets the current row to 0, which is saved as the second parameter
    // after page 1, the goalies.
    screen.OpenPlayerSlot(screen.main.table->topLevelItem(0), 0);
  }
  const CHistoryEntry saved = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(saved.screenId, int(HofScreen::kScreenId));
  EXPECT_EQ(saved.params.value(0).toInt(), 1);
  EXPECT_EQ(saved.params.value(1).toInt(), 0);
  HofScreen back(saved, nullptr);
  // The goalie page returns from the entry alone, without a call to setGoalie.
  EXPECT_EQ(Column(back.main.table, 1), QStringList{"Gary Glove"});

  g_HallOfFame->inductees.clear();
  // The count is a field of its own and must be reset along with the list to agree with it.
  g_HallOfFame->inducteeCount = 0;
  HofScreen empty(nullptr);
  EXPECT_EQ(empty.main.table->topLevelItemCount(), 0);
  // A newly opened hall starts on the skater page, with its 18 columns even when nobody is listed.
  EXPECT_EQ(empty.main.table->columnCount(), 18);
}

}  // namespace
