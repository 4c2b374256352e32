/*
 * Checks the rows, headers, sorting, paging, dragging and clicks of a player table against a small
 * built world. A test makes a table with ScreenTable, fills it through RestoreLastSort, FillTable
 * or a header click, and finds a player's row again by the id kept in a column beyond the labelled
 * ones. Table kind, id column, screen width, last sort and the sort registers are partly table
 * fields and partly globals that tables share, so they must be set before the fill that reads
 * them. A fill replaces the rows, which is why the tests look an item up again afterwards.
 */
#include "ui/widgets/tables/playertable.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/table_world.h"
#include "table_events.h"
#include "table_globals.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The player table of a screen: a header, header sorting, 1280 pixels wide, shown.
std::unique_ptr<RecordingPlayerTable> ScreenTable(const QList<CPlayer*>& players, int kind, int idColumn) {
  // There is no parent widget, so the returned pointer is the owner. The header is created as a
  // child of the table and goes when the table goes.
  auto table = std::make_unique<RecordingPlayerTable>(nullptr);
  table->setHeader(new Header(table.get()));
  table->EnableHeaderSorting();
  table->resize(1260, 700);
  // The table is shown before it has rows, so that header clicks, cell positions, scrolling and
  // grabs in the tests work on a laid-out widget.
  table->show();
  table->players = players;
  table->tableKind = kind;
  // The id columns are globals, not fields of the table. A second ScreenTable call changes them
  // for the first table too, and a test that switches tableKind must set g_TableIdColumn again
  // before the next fill.
  g_TableIdColumn = static_cast<quint16>(idColumn);
  g_DragIdColumn = static_cast<quint16>(idColumn);
  return table;
}

class PlayerTableTest : public TableGlobalsTest {
 protected:
  // Searches by id because sorting moves rows and a fill replaces them. The result is null when
  // the player has no row, and idColumn must be the one that was in force when the table was
  // filled.
  QTreeWidgetItem* RowOf(QTreeWidget& table, const CPlayer* player, int idColumn) {
    for (int i = 0; i < table.topLevelItemCount(); ++i)
      if (table.topLevelItem(i)->data(idColumn, Qt::DisplayRole).toInt() == player->id) return table.topLevelItem(i);
    return nullptr;
  }
  // Gives the ids from top to bottom, so that comparing two lists compares the order of the rows
  // and not just which players are shown.
  QList<int> Ids(QTreeWidget& table, int idColumn) {
    QList<int> ids;
    for (int i = 0; i < table.topLevelItemCount(); ++i) ids << table.topLevelItem(i)->text(idColumn).toInt();
    return ids;
  }
  // Members are initialised in the order they are declared, and w is built from world, so world
  // has to stay first.
  FixtureWorld world;
  TableWorld w = BuildTableWorld(world);
};

TEST_F(PlayerTableTest, InfoKindColumnsCellsAndRightsColour) {
  // The cap is read while the table fills: with 0, column 9 is headed SALARY, and with 1, after
  // another RestoreLastSort, it becomes CAP HIT. The other labels must not change.
  w.standard.northRules->salaryCap = 0;
  QList<CPlayer*> players = w.roster;
  players << w.rightsHeld;
  auto table = ScreenTable(players, 0, 19);
  table->RestoreLastSort();
  QStringList labels = {"DRE",    "POS",    "NAME", "ST.",  "NAT", "HAP",    "AGE",     "FIT.",      "NR",
                        "SALARY", "LENGTH", "CON.", "WAIV", "GR",  "LAST 5", "ABILITY", "POTENTIAL", "Lvl"};
  EXPECT_EQ(Labels(*table), labels);
  w.standard.northRules->salaryCap = 1;
  table->RestoreLastSort();
  labels[9] = QStringLiteral("CAP HIT");
  EXPECT_EQ(Labels(*table), labels);
  ASSERT_EQ(table->topLevelItemCount(), players.size());

  QTreeWidgetItem* tryout = RowOf(*table, w.tryout, 19);
  ASSERT_NE(tryout, nullptr);
  EXPECT_EQ(tryout->text(9), QStringLiteral("-"));
  EXPECT_EQ(tryout->text(10), QStringLiteral("-"));
  // Columns 19 to 21 lie past the 18 labelled ones. An item can hold data there without the view
  // showing it: 19 has the id, 20 is 0 for the tryout and 21 has his sortValue.
  EXPECT_EQ(tryout->data(20, Qt::DisplayRole).toInt(), 0);
  EXPECT_EQ(tryout->data(21, Qt::DisplayRole).toInt(), w.tryout->sortValue);
  QTreeWidgetItem* rights = RowOf(*table, w.rightsHeld, 19);
  ASSERT_NE(rights, nullptr);
  EXPECT_EQ(rights->foreground(2).color(), QColor(0, 150, 0));
  EXPECT_EQ(rights->text(9), ConvertMoneyToString(0));  // another club's contract
  // The two contract cells part ways for a player whose rights are held: the money reads as zero,
  // while the length still comes from his contract.
  EXPECT_EQ(rights->text(10), w.rightsHeld->GetContract(false, false)->GetYearsRemainingText());
  QTreeWidgetItem* own = RowOf(*table, w.roster.at(5), 19);
  EXPECT_NE(own->foreground(2).color(), QColor(0, 150, 0));
  // As text "9" would sort after "10", so the cell has to hold an int.
  EXPECT_EQ(own->data(6, Qt::DisplayRole).type(), QVariant::Int);  // AGE sorts as a number
  EXPECT_EQ(own->text(11), w.team->abbreviation);
  EXPECT_EQ(RowOf(*table, w.roster.at(1), 19)->text(17), QStringLiteral("D"));
  EXPECT_EQ(RowOf(*table, w.roster.at(2), 19)->text(17), QString());
  EXPECT_EQ(RowOf(*table, w.roster.at(5), 19)->text(17), QStringLiteral("E"));
  EXPECT_EQ(table->itemWidget(own, 15)->metaObject()->className(), QStringLiteral("StarLabel"));
  // The registers of a platform sort of these rows.
  EXPECT_EQ(g_SortColContentment, 5);
  // A register is not always the position of the label. NAT is 4 in both, but ABILITY is labelled
  // at column 15 and has register 14, and the money column is labelled at 9 and has register 12.
  EXPECT_EQ(g_SortColNationName, 4);
  EXPECT_EQ(g_SortColOverall, 14);
  EXPECT_EQ(g_SortColPotential, 15);
  EXPECT_EQ(g_SortColCapHit, 12);

  w.roster.at(5)->franchiseTeamId = 999;  // a franchise index that names no team
  // The changed franchise index shows once the cells are made anew. From here on the row pointers
  // taken above are stale, so the row is looked up again.
  table->RestoreLastSort();
  EXPECT_EQ(RowOf(*table, w.roster.at(5), 19)->text(11), QStringLiteral("-"));
}

// Qt shows a tool tip that looks like markup as rich text. The fixture's injury and nation names
// contain tags, which have to arrive as plain characters.
TEST_F(PlayerTableTest, InjuryAndNationNamesAreEscapedInToolTips) {
  auto table = ScreenTable(w.roster, 0, 19);
  table->RestoreLastSort();
  QTreeWidgetItem* row = RowOf(*table, w.injured, 19);
  auto* status = qobject_cast<QLabel*>(table->itemWidget(row, 3));
  auto* nation = qobject_cast<QLabel*>(table->itemWidget(row, 4));
  ASSERT_TRUE(status && nation);
  // The 20 days this injury has left (the health view prints them as such) read as 3 weeks: 20 / 7
  // is 2.86, rounded up. The tool tip also capitalises "Ligament", which is lower case in the
  // health view.
  EXPECT_TRUE(status->toolTip().contains(QStringLiteral("&lt;b&gt;torn&lt;/b&gt; Ligament (3 weeks left)")));
  EXPECT_FALSE(status->toolTip().contains(QStringLiteral("<b>")));
  EXPECT_TRUE(nation->toolTip().contains(QStringLiteral("&lt;i&gt;Atlantis&lt;/i&gt;")));
  EXPECT_FALSE(nation->toolTip().contains(QStringLiteral("<i>")));
  // A healthy player still has a label in the status column, just with no tool tip. The cast
  // result is used directly, so a missing label would crash here instead of failing.
  EXPECT_TRUE(qobject_cast<QLabel*>(table->itemWidget(RowOf(*table, w.roster.at(5), 19), 3))->toolTip().isEmpty());
}

TEST_F(PlayerTableTest, AgeSortsYoungestFirstThenOldestAndIsRestoredByTheNextTable) {
  const QList<CPlayer*> source = w.roster;
  auto table = ScreenTable(source, 0, 19);
  table->RestoreLastSort();
  auto ages = [&](QTreeWidget& t) {
    QList<int> list;
    for (int i = 0; i < t.topLevelItemCount(); ++i) list << t.topLevelItem(i)->data(6, Qt::DisplayRole).toInt();
    return list;
  };
  // The first click on a column sorts ascending and the second turns it round. Both clicks also
  // write column and direction to the g_LastSort globals, which outlive this table.
  ClickHeader(table.get(), 6);
  QList<int> youngestFirst = ages(*table);
  EXPECT_TRUE(std::is_sorted(youngestFirst.begin(), youngestFirst.end()));
  // A list of equal ages would pass the sorted check as well. The strict comparison of the ends
  // shows that the sort had something to do.
  EXPECT_LT(youngestFirst.first(), youngestFirst.last());
  EXPECT_EQ(g_LastSortColumn, 6);
  EXPECT_TRUE(g_LastSortAscending);
  ClickHeader(table.get(), 6);
  const QList<int> oldestFirst = ages(*table);
  EXPECT_TRUE(std::is_sorted(oldestFirst.rbegin(), oldestFirst.rend()));
  EXPECT_FALSE(g_LastSortAscending);
  EXPECT_EQ(source, w.roster);  // the screen's list keeps its order

  // Nothing links this table to the first one except the globals, so matching indicator and rows
  // prove that RestoreLastSort takes the sort from there.
  auto next = ScreenTable(source, 0, 19);
  next->RestoreLastSort();
  EXPECT_EQ(next->header()->sortIndicatorSection(), 6);
  EXPECT_EQ(next->header()->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(ages(*next), oldestFirst);

  // A column without a pair keeps the order and is still recorded.
  const QList<int> before = Ids(*table, 19);
  ClickHeader(table.get(), 3);
  EXPECT_EQ(Ids(*table, 19), before);
  EXPECT_EQ(g_LastSortColumn, 3);
}

TEST_F(PlayerTableTest, GameRatingSortsByTheStatisticsLeagueItsCellShows) {
  const TwoLeagueWorld& leagues = w.standard.leagues;
  CPlayer* a = world.AddPlayer(w.team->id);
  CPlayer* b = world.AddPlayer(w.team->id);
  a->lastName = AddLastName(QStringLiteral("Aaa"));
  b->lastName = AddLastName(QStringLiteral("Bbb"));
  for (CPlayer* p : {a, b}) p->position = 4;
  // a: 80 in the north (his team's league), 40 in the south; b: 50 and 60.
  world.AddSkaterGameLine(a, *leagues.opener, w.team->id)->gameScore = 80;
  world.AddSkaterGameLine(a, *leagues.southOpener, w.team->id)->gameScore = 40;
  world.AddSkaterGameLine(b, *leagues.opener, w.team->id)->gameScore = 50;
  world.AddSkaterGameLine(b, *leagues.southOpener, w.team->id)->gameScore = 60;
  // The players go in as b, a, the reverse of the first expected order, so a sort that does
  // nothing fails. By the south's ratings a has 40 and b has 60, hence a first when ascending.
  auto table = ScreenTable({b, a}, 0, 19);
  table->statisticsLeague = leagues.south->id;
  // Each player has one game in each league, so GR and LAST 5 must give the same order.
  for (int column : {13, 14}) {
    // customSortByColumn gets a column but no direction; it takes that from the header's
    // indicator, which therefore has to be set first.
    table->header()->setSortIndicator(column, Qt::AscendingOrder);
    table->customSortByColumn(column);
    EXPECT_EQ(Ids(*table, 19), (QList<int>{a->id, b->id})) << column;
    EXPECT_EQ(table->topLevelItem(0)->text(13), QStringLiteral("40"));
  }
  table->header()->setSortIndicator(13, Qt::DescendingOrder);
  table->customSortByColumn(13);
  EXPECT_EQ(Ids(*table, 19), (QList<int>{b->id, a->id}));
  // The indicator is still descending from the step before. Now the north's 80 and 50 count, so a
  // leads; by the south's ratings b would have stayed on top.
  table->statisticsLeague = -1;  // no statistics league: his team's league, in cell and order
  table->customSortByColumn(13);
  EXPECT_EQ(Ids(*table, 19), (QList<int>{a->id, b->id}));
  EXPECT_EQ(table->topLevelItem(0)->text(13), QStringLiteral("80"));
}

TEST_F(PlayerTableTest, PagesOfAHundredRows) {
  QList<CPlayer*> many;
  for (int i = 0; i < 250; ++i) many << world.AddPlayer(w.team->id);
  auto table = ScreenTable(many, 0, 19);
  table->page = 1;
  // Page numbers start at 0, so page 1 holds the players at 100 to 199. With the first argument 1,
  // column 0 counts the rows of the page, from 1 to 100, and does not go on from the page before.
  table->FillTable(1, 0);
  ASSERT_EQ(table->topLevelItemCount(), 100);
  EXPECT_EQ(table->topLevelItem(0)->text(19).toInt(), many.at(100)->id);
  EXPECT_EQ(table->topLevelItem(99)->text(19).toInt(), many.at(199)->id);
  EXPECT_EQ(table->topLevelItem(0)->data(0, Qt::DisplayRole).toInt(), 1);
  EXPECT_EQ(table->topLevelItem(99)->data(0, Qt::DisplayRole).toInt(), 100);
  table->page = 2;
  table->FillTable(1, 0);
  EXPECT_EQ(table->topLevelItemCount(), 50);
  // Page 3 would begin at player 300 of 250. A page past the end does not give an empty table: all
  // 250 rows are shown and page goes back to 0.
  table->page = 3;
  table->FillTable(1, 0);
  EXPECT_EQ(table->topLevelItemCount(), 250);
  EXPECT_EQ(table->page, 0);
}

TEST_F(PlayerTableTest, ALongTableMakesCellWidgetsForTheRowsInView) {
  QList<CPlayer*> many;
  for (int i = 0; i < 250; ++i) many << world.AddPlayer(w.team->id);
  auto table = ScreenTable(many, 0, 19);
  table->FillTable(0, 0);
  ASSERT_EQ(table->topLevelItemCount(), 250);
  QTreeWidgetItem* first = table->topLevelItem(0);
  QTreeWidgetItem* last = table->topLevelItem(249);
  // grab() draws the table into a pixmap and so forces a paint. The paint is what gives the rows
  // in view their widgets; after the fill alone a test can't count on them.
  table->grab();
  EXPECT_TRUE(table->itemWidget(first, 3));  // status, nation and stars of a row in view
  EXPECT_TRUE(table->itemWidget(first, 15));
  EXPECT_FALSE(table->itemWidget(last, 3));
  table->scrollToItem(last);
  table->grab();
  EXPECT_TRUE(table->itemWidget(last, 4));
  // Row 125 was in view at neither grab, since the table jumped from the top to the end.
  // EnsureCellWidgets makes the widgets without any painting.
  QTreeWidgetItem* middle = table->topLevelItem(125);
  EXPECT_FALSE(table->itemWidget(middle, 3));
  table->EnsureCellWidgets();
  EXPECT_TRUE(table->itemWidget(middle, 3));

  table->FillTable(0, 0);  // a refill, then rows taken away before they were shown
  // takeTopLevelItem hands the item to the caller, so it must be deleted here. Whatever the table
  // noted about rows still waiting for widgets must survive both this and clear(), or the grab
  // would touch deleted items.
  delete table->takeTopLevelItem(200);
  table->clear();
  table->grab();
  table->EnsureCellWidgets();
  EXPECT_EQ(table->topLevelItemCount(), 0);

  table->FillTable(0, 0);  // a row's player gone from the world leaves its cells empty
  QTreeWidgetItem* gone = table->topLevelItem(249);
  // The player is looked up by id when the widgets are made, not when the row is filled, so he can
  // vanish in between. The entry is put back afterwards, so the world ends the test with the
  // players it was given.
  g_PlayerList[many.at(249)->id] = nullptr;
  table->EnsureCellWidgets();
  EXPECT_FALSE(table->itemWidget(gone, 3));
  g_PlayerList[many.at(249)->id] = many.at(249);
}

// A page of a hundred free agents, as the free agent centre shows it: re-sorted by age, the rows
// in view carry their widgets, the others get theirs as they come into view, and every row's flag
// is its own player's after the sort moved the rows.
TEST_F(PlayerTableTest, APageSortedByAgeGivesEachRowItsOwnWidgetsAsItComesIntoView) {
  const QList<CNation*> nations = {world.AddNation(QStringLiteral("Arland"), QStringLiteral("ARL"), 1000),
                                   world.AddNation(QStringLiteral("Borland"), QStringLiteral("BOR"), 1000),
                                   world.AddNation(QStringLiteral("Corland"), QStringLiteral("COR"), 1000)};
  QList<CPlayer*> agents;
  // The ages run from 18 to 36 and repeat after 19 players, as 7 and 19 share no factor: i = 0
  // gives 18, i = 1 gives 25 and i = 8 gives 36. Nations change from one agent to the next, so a
  // flag left on the wrong row is likely to show up.
  for (int i = 0; i < 130; ++i)
    agents << world.AddNationalPlayer(nullptr, 1 + i % 5, nations.at(i % 3), 18 + (i * 7) % 19);
  auto table = ScreenTable(agents, 0, 19);
  table->page = 0;
  table->FillTable(0, 0);
  // Painting before the sort gives the top rows widgets that belong to the old order. The checks
  // below would catch any that stayed in place while their players moved.
  table->grab();
  ClickHeader(table.get(), 6);  // youngest first, then oldest first
  ClickHeader(table.get(), 6);
  ASSERT_EQ(table->topLevelItemCount(), 100);
  QList<int> ages;
  for (int i = 0; i < 100; ++i) ages << table->topLevelItem(i)->data(6, Qt::DisplayRole).toInt();
  EXPECT_TRUE(std::is_sorted(ages.rbegin(), ages.rend()));
  EXPECT_EQ(ages.first(), 36);

  QTreeWidgetItem* first = table->topLevelItem(0);
  QTreeWidgetItem* last = table->topLevelItem(99);
  table->grab();
  EXPECT_TRUE(table->itemWidget(first, 4));
  EXPECT_FALSE(table->itemWidget(last, 4));
  table->scrollToItem(last);
  table->grab();
  EXPECT_TRUE(table->itemWidget(last, 4));
  // Rows between the top and the end have not been painted yet. Without this call their flags
  // would be null and the loop would stop.
  table->EnsureCellWidgets();
  for (int i = 0; i < table->topLevelItemCount(); ++i) {
    QTreeWidgetItem* row = table->topLevelItem(i);
    // The player comes from the id in the row itself, not from the agents list, so cells and
    // widgets are checked against each other in whatever order the sort left them.
    const CPlayer* player = GetPlayerByIndex(row->text(19).toInt());
    ASSERT_NE(player, nullptr) << i;
    const CNation* nation = GetNationByIndex(player->GetNationIndex());
    auto* flag = qobject_cast<QLabel*>(table->itemWidget(row, 4));
    ASSERT_TRUE(nation && flag) << i;
    EXPECT_EQ(flag->toolTip(), PlainToolTip(nation->GetName())) << i;
    for (int column : {15, 16}) {
      QWidget* stars = table->itemWidget(row, column);
      EXPECT_TRUE(stars && stars->inherits("StarLabel")) << i << " " << column;
    }
  }
}

TEST_F(PlayerTableTest, FillFrameEdges) {
  auto table = ScreenTable(w.roster, 0, 19);
  // A fill with no team selected changes the global itself from -1 to 0, which lasts beyond this
  // table.
  g_SelectedTeam = -1;
  table->FillTable(0, 0);
  EXPECT_EQ(g_SelectedTeam, 0);
  EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("DRE"));
  // The first argument of FillTable picks what column 0 is: DRE for 0, and for 2 the days taken
  // from irlDaysLeft, here 12.
  table->FillTable(2, 0);  // the injured-reserve counter
  EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("CTR"));
  w.roster.at(5)->irlDaysLeft = 12;
  table->FillTable(2, 0);
  EXPECT_EQ(RowOf(*table, w.roster.at(5), 19)->data(0, Qt::DisplayRole).toInt(), 12);
  // A kind without a layout shows no rows and keeps the header of the kind before.
  table->tableKind = 2;
  table->FillTable(0, 0);
  EXPECT_EQ(table->topLevelItemCount(), 0);
  EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("NAME"));
  // 18 is the column count of kind 0, left from the earlier fill.
  EXPECT_EQ(table->columnCount(), 18);
}

TEST_F(PlayerTableTest, BiographyAndHealthKinds) {
  auto table = ScreenTable(w.roster, 1, 19);
  table->RestoreLastSort();
  EXPECT_EQ(table->columnCount(), 13);
  EXPECT_EQ(table->headerItem()->text(12), QStringLiteral("SUPPLEMENTARY ROLE"));
  EXPECT_EQ(g_SortColCapHit, 12);
  // The major role reads in its short form below 1280 pixels.
  ASSERT_EQ(table->headerItem()->text(11), QStringLiteral("MAJOR ROLE"));
  w.roster.at(0)->majorRole = 12;
  // The name is chosen during the fill from g_ScreenWidth, not from the width of the widget, so
  // each width needs its own fill. 1279 and 1280 are the two sides of the limit.
  for (const auto& [width, text] : {std::pair{1279, "Def. Defenceman"}, std::pair{1280, "Defensive Defenceman"}}) {
    g_ScreenWidth = static_cast<quint16>(width);
    table->FillTable(0, 0);
    EXPECT_EQ(RowOf(*table, w.roster.at(0), 19)->text(11), QString::fromLatin1(text)) << width;
  }
  g_ScreenWidth = 1280;

  table->tableKind = 3;
  // The health kind has nine labelled columns, 0 to 8, and keeps the id right behind them, so both
  // the global and the RowOf calls change to 9.
  g_TableIdColumn = 9;
  table->FillTable(2, 0);
  EXPECT_EQ(Labels(*table),
            (QStringList{"CTR ", "POS", "NAME", "DAYS", "DTD%", "INJURY", "BODY PART", "MIN DAYS", "MAX DAYS"}));
  // Kind 1 had set this register to 12. The fill for kind 3 must clear it, or a later sort would
  // act on a column of the old layout.
  EXPECT_EQ(g_SortColCapHit, -1);  // the health view sets no register
  QTreeWidgetItem* injured = RowOf(*table, w.injured, 9);
  ASSERT_NE(injured, nullptr);
  EXPECT_EQ(injured->text(3), QStringLiteral("20 days"));
  EXPECT_EQ(injured->text(4), QStringLiteral("-"));  // not day-to-day
  EXPECT_EQ(injured->text(5), QStringLiteral("<b>torn</b> ligament"));
  EXPECT_EQ(injured->text(6), QStringLiteral("Leg"));
  EXPECT_EQ(injured->data(7, Qt::DisplayRole).toInt(), 10);
  EXPECT_EQ(injured->data(8, Qt::DisplayRole).toInt(), 40);
  QTreeWidgetItem* healthy = RowOf(*table, w.roster.at(5), 9);
  for (int c = 3; c <= 8; ++c) EXPECT_EQ(healthy->text(c), QStringLiteral("-")) << c;
  // Someone playing hurt has no days left but a reduction, so the two cells swap: DAYS turns into
  // a dash and DTD% shows 15.
  w.injured->injuryDaysLeft = 0;
  w.injured->playingHurt = true;
  w.injured->injuryReduction = 15;
  table->FillTable(2, 0);
  injured = RowOf(*table, w.injured, 9);
  EXPECT_EQ(injured->text(3), QStringLiteral("-"));
  EXPECT_EQ(injured->data(4, Qt::DisplayRole).toInt(), 15);
}

TEST_F(PlayerTableTest, ContractAndDraftKinds) {
  // The three players cover the cases of the contract view: no franchise and no contract, a
  // franchise without a contract, and a contract.
  auto table = ScreenTable({w.draftee, w.roster.at(0), w.roster.at(5)}, 18, 16);
  table->RestoreLastSort();
  EXPECT_EQ(table->columnCount(), 12);
  EXPECT_EQ(g_SortColCapHit, 5);
  QTreeWidgetItem* draftee = RowOf(*table, w.draftee, 16);
  QTreeWidgetItem* unsigned_ = RowOf(*table, w.roster.at(0), 16);  // no contract, northA's franchise
  ASSERT_TRUE(draftee && unsigned_);
  EXPECT_EQ(draftee->text(3), QStringLiteral("-"));
  EXPECT_EQ(unsigned_->text(3), w.team->GetFullName(-1));
  for (int c = 4; c <= 11; ++c) {
    EXPECT_EQ(draftee->text(c), QStringLiteral("-")) << c;
    EXPECT_EQ(unsigned_->text(c), QStringLiteral("-")) << c;
  }
  EXPECT_NE(RowOf(*table, w.roster.at(5), 16)->text(10), QStringLiteral("-"));

  table->tableKind = 20;
  g_TableIdColumn = 9;
  table->FillTable(2, 0);  // no column 0: the mode does not count
  EXPECT_EQ(Labels(*table), (QStringList{"POS", "NAME", "", "AGE", "TEAM", "PREFERENCE", "SIGNING DEADLINE", "PICK"}));
  draftee = RowOf(*table, w.draftee, 9);
  EXPECT_EQ(draftee->text(4), QStringLiteral("Free Agent"));
  EXPECT_EQ(draftee->text(7), QStringLiteral("Round 3, Pick 7, Overall: 71, Year: 2014"));
  // Without a pick the cell is empty, not a dash as in the contract columns.
  EXPECT_EQ(RowOf(*table, w.roster.at(5), 9)->text(7), QString());

  table->tableKind = 26;
  g_TableIdColumn = 18;
  // The table has its own list, so adding players here leaves the roster alone. They appear with
  // the next fill.
  table->players << w.roster.at(10) << w.roster.at(2);
  table->FillTable(0, 0);
  EXPECT_EQ(table->columnCount(), 15);
  draftee = RowOf(*table, w.draftee, 18);
  EXPECT_EQ(draftee->data(1, Qt::DisplayRole).toInt(), 2);
  EXPECT_EQ(draftee->text(2), QStringLiteral("X"));
  // The same lack of a team reads "FA" in this kind and "Free Agent" in kind 20.
  EXPECT_EQ(draftee->text(10), QStringLiteral("FA"));
  EXPECT_EQ(draftee->text(11), QStringLiteral("-"));
  EXPECT_EQ(RowOf(*table, w.roster.at(10), 18)->data(1, Qt::DisplayRole).toInt(), 1);
  QTreeWidgetItem* offList = RowOf(*table, w.roster.at(5), 18);
  EXPECT_EQ(offList->text(1), QStringLiteral("-"));
  EXPECT_EQ(offList->text(2), QStringLiteral(" "));
  EXPECT_EQ(offList->text(11), w.standard.leagues.north->abbreviation);
  EXPECT_EQ(RowOf(*table, w.roster.at(2), 18)->text(14), QString());  // a report of level 5
  EXPECT_EQ(g_SortColOverall, 10);
  EXPECT_EQ(g_SortColContentment, -1);
}

TEST_F(PlayerTableTest, LineupKindsByWindowWidth) {
  // The width decides in GetLineupInfoKind, before the table exists: below 1280 the kinds are 32
  // and 43, from 1280 on 31 and 42. The narrow layout drops HAP and NR.
  g_ScreenWidth = 1279;
  auto table = ScreenTable(w.roster, GetLineupInfoKind(false), 17);
  EXPECT_EQ(table->tableKind, 32);
  table->RestoreLastSort();
  EXPECT_EQ(Labels(*table), (QStringList{"NAME", "POS", "FIT", "GR", "ABI", ""}));
  g_ScreenWidth = 1280;
  table->tableKind = GetLineupInfoKind(false);
  EXPECT_EQ(table->tableKind, 31);
  table->RestoreLastSort();
  EXPECT_EQ(Labels(*table), (QStringList{"NAME", "POS", "HAP", "FIT", "GR", "ABI", "NR", ""}));
  EXPECT_EQ(g_SortColContentment, 3);
  EXPECT_EQ(g_SortColPotential, 6);
  QTreeWidgetItem* first = RowOf(*table, w.roster.at(0), 17);
  EXPECT_EQ(first->data(6, Qt::DisplayRole).toInt(), w.roster.at(0)->jersey);
  EXPECT_GE(table->header()->sectionSize(7), 20);  // room for the dressed icon

  table->tableKind = GetLineupInfoKind(true);
  EXPECT_EQ(table->tableKind, 42);
  table->RestoreLastSort();
  first = RowOf(*table, w.roster.at(0), 17);
  // Kind 42 writes the jersey as text with a number sign, where kind 31 keeps a plain int in the
  // same column.
  EXPECT_EQ(first->text(6), QStringLiteral("#%1").arg(w.roster.at(0)->jersey));
  g_ScreenWidth = 1024;
  EXPECT_EQ(GetLineupInfoKind(true), 43);
}

TEST_F(PlayerTableTest, OnlyDressedRowsAreDragged) {
  auto table = ScreenTable(w.roster, 31, 17);
  table->setDragEnabled(true);
  table->RestoreLastSort();
  QList<int> started;
  QObject::connect(table.get(), &PlayerTable::dragStarted, [&](int index) { started << index; });
  CPlayer* dressed = w.roster.at(3);
  CPlayer* undressed = w.roster.at(12);
  ASSERT_TRUE(dressed->dressed && !undressed->dressed);
  // Qt's own threshold for telling a drag from a click. Moving exactly this far is enough to start
  // one.
  const int distance = QApplication::startDragDistance();
  // The undressed player goes first, so a drag wrongly started for him would stand in front of the
  // dressed one's id. The release at the end of each pass closes the gesture before the next
  // press.
  for (CPlayer* p : {undressed, dressed}) {
    const QPoint at = CellCentre(table.get(), RowOf(*table, p, 17), 2);
    Press(table.get(), at);
    Move(table->viewport(), at + QPoint(distance, 0));
    Release(table.get(), at + QPoint(distance, 0));
  }
  EXPECT_EQ(started, QList<int>{dressed->id});
  EXPECT_EQ(table->dragged, QStringList{QStringLiteral("0/%1").arg(dressed->id)});
}

TEST_F(PlayerTableTest, ClicksAndHistoryButtons) {
  auto table = ScreenTable(w.roster, 0, 19);
  table->RestoreLastSort();
  QList<QPair<QTreeWidgetItem*, int>> clicks;
  int history = 0;
  QObject::connect(table.get(), &QTreeWidget::itemClicked, [&](QTreeWidgetItem* item, int flag) {
    clicks.append({item, flag});
  });
  QObject::connect(table.get(), &PlayerTable::BackSlotClicked, [&] { ++history; });
  QObject::connect(table.get(), &PlayerTable::NextSlotClicked, [&] { ++history; });
  QTreeWidgetItem* row = table->topLevelItem(2);
  Release(table.get(), CellCentre(table.get(), row, 6), Qt::RightButton);
  EXPECT_EQ(table->lastClickedColumn, -1);
  Release(table.get(), CellCentre(table.get(), row, 6), Qt::LeftButton);
  EXPECT_EQ(table->lastClickedColumn, 6);
  ClearScreenHistory();
  // With position 0 of a history whose top is 2 there is nothing to go back to but something
  // ahead. The back button therefore stays silent and the forward button raises the shared counter
  // to 1. The values must be set after the history is cleared.
  g_HistoryTop = 2;
  g_HistoryPos = 0;
  Release(table.get(), CellCentre(table.get(), row, 6), Qt::BackButton);  // the oldest entry
  EXPECT_EQ(clicks, (QList<QPair<QTreeWidgetItem*, int>>{{row, 1}, {row, 0}}));
  EXPECT_EQ(history, 0);
  Release(table.get(), CellCentre(table.get(), row, 6), Qt::ForwardButton);
  EXPECT_EQ(history, 1);
}
}  // namespace
