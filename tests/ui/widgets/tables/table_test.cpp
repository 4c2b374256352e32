/*
 * Checks the plain table, its rows and its header by sending events straight to the widgets and
 * reading back signals, recorded drags, globals and cell order. Column layout, header style and
 * rich-text helpers come first and need no shown window. Row order depends on globals: a register
 * holds the number of the column it orders, with -1 for none, and the id column tells which player
 * a row stands for. Those globals outlive a test, so they are reset around the cases that use
 * them.
 */
#include "ui/widgets/tables/table.h"

#include <gtest/gtest.h>

#include <QList>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "table_events.h"
#include "ui/shell/basescreen.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
QList<int> SectionSizes(QTreeWidget& table) {
  QList<int> sizes;
  for (int i = 0; i < table.header()->count(); ++i) sizes << table.header()->sectionSize(i);
  return sizes;
}

// A shown table of `rows` rows, "r0".."rN" in column 0 and the row number in column 1.
std::unique_ptr<RecordingTable> ShownTable(int rows) {
  auto table = std::make_unique<RecordingTable>(nullptr);
  table->setColumnCount(2);
  for (int r = 0; r < rows; ++r) {
    auto* item = new TableItem(table.get());
    item->setText(0, QStringLiteral("r%1").arg(r));
    item->setText(1, QString::number(r));
  }
  table->resize(400, 300);
  table->show();
  // Layout runs on posted events, so the row rectangles and section positions that CellCentre
  // reads are settled before a test computes a point.
  QApplication::processEvents();
  return table;
}

TEST(TableColumns, SetTableColumnsStretchesFixesAndHidesTheHeader) {
  QTreeWidget table;
  table.setColumnCount(3);
  // A width of 0 stretches its column and a positive one fixes it in pixels. Column 2 has no width
  // here but still gets its label.
  SetTableColumns(&table, {0, 120}, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  EXPECT_EQ(table.header()->sectionResizeMode(0), QHeaderView::Stretch);
  EXPECT_EQ(table.header()->sectionSize(1), 120);
  EXPECT_EQ(table.headerItem()->text(2), QStringLiteral("C"));
  EXPECT_FALSE(table.isHeaderHidden());
  SetTableColumns(&table, {0, 120, 50, 60}, {});  // widths beyond the columns are ignored
  EXPECT_TRUE(table.isHeaderHidden());
  EXPECT_EQ(table.columnCount(), 3);
}

TEST(TableColumns, FitTableColumnsFillsTheWidthLessTwenty) {
  QTreeWidget table;
  // Left on, Qt would stretch the last section over the width it was given, and the last size
  // below would not be the computed one.
  table.header()->setStretchLastSection(false);
  table.setColumnCount(9);
  // Negative entries are fixed widths and positive ones are shares of what remains. 800 less 20 is
  // 780, and less 40 + 40 + 145 leaves 555 for 10 shares, or 55.5 each. Shares are cut to whole
  // pixels, 55 and 166, and the last column takes the rest: 780 - 722 = 58.
  FitTableColumns(&table, {-40, -40, -145, 1, 1, 3, 3, 1, 1}, {}, 800);
  EXPECT_EQ(SectionSizes(table), (QList<int>{40, 40, 145, 55, 55, 166, 166, 55, 58}));
  // A fixed last column still takes what the others leave, so the widths fill 780 too.
  table.setColumnCount(4);
  // 780 - 120 - 50 = 610 over 3 shares gives 203 and 406 after the cut. The last column asked for
  // 50 and gets 780 - 729 = 51.
  FitTableColumns(&table, {-120, 1, 2, -50}, {}, 800);
  EXPECT_EQ(SectionSizes(table), (QList<int>{120, 203, 406, 51}));
  // Narrow columns keep their share rather than the platform's minimum section size.
  FitTableColumns(&table, {1, 1, 1, 1}, {}, 100);
  EXPECT_EQ(SectionSizes(table), (QList<int>{20, 20, 20, 20}));
}

TEST(TableColumns, HeaderStyleInTeamColoursOnlyWithTheOption) {
  ScopedSettings scoped;
  scoped.settings.style_table_header_team_color = QStringLiteral("bg:[BACKGROUND] b:[BORDER] t:[TEXT] [TEXT]");
  scoped.settings.style_table_header_normal = QStringLiteral("normal");
  CTeam team;
  team.primaryColor = QColor(0x12, 0xAB, 0xEF);
  team.secondaryColor = QColor(255, 255, 255);
  team.textColor = QColor(0, 0, 0);
  scoped.settings.team_colors = true;
  EXPECT_EQ(GetTableHeaderStyle(&team), QStringLiteral("bg:#12abef b:#ffffff t:#000000 #000000"));
  EXPECT_EQ(GetTableHeaderStyle(nullptr), QStringLiteral("normal"));
  scoped.settings.team_colors = false;
  EXPECT_EQ(GetTableHeaderStyle(&team), QStringLiteral("normal"));
  Table table(nullptr);
  table.setHeaderStyle(&team);
  EXPECT_EQ(table.styleSheet(), QStringLiteral("normal"));
}

TEST(TableTexts, PlainTextOfRichReadsAsTheRichTextShows) {
  // An escaped tag must come out as visible characters, so decoding the entities before removing
  // the tags would lose it. Spaces and line feeds stay as written, while a break tag becomes a
  // line feed.
  const struct {
    const char* rich;
    const char* plain;
  } cases[] = {
      {"Tom &amp; Jerry &lt;b&gt; signs", "Tom & Jerry <b> signs"},
      {"&quot;A&amp;B&quot; &#39;s", "\"A&B\" 's"},
      {"<b>Bold</b> and <a href=player#3>a link</a>", "Bold and a link"},
      {"one<br>two", "one\ntwo"},
      {"two  spaces &amp;\nline feed", "two  spaces &\nline feed"},
      {"Plain: no markup at all", "Plain: no markup at all"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlainTextOfRich(QString::fromUtf8(c.rich)), QString::fromUtf8(c.plain)) << c.rich;
}

// The number sent with itemClicked is a button flag, 0 for left and 1 for back and right, not Qt's
// usual column. The click is emitted on release, so no press comes before it.
TEST(TableMouse, ReleaseEmitsTheClickWithItsButtonFlagAndHistorySteps) {
  auto table = ShownTable(3);
  QTreeWidgetItem* row = table->topLevelItem(1);
  QList<QPair<QTreeWidgetItem*, int>> clicks;
  int back = 0;
  int next = 0;
  QObject::connect(table.get(), &QTreeWidget::itemClicked, [&](QTreeWidgetItem* item, int flag) {
    clicks.append({item, flag});
  });
  QObject::connect(table.get(), &Table::BackSlotClicked, [&] { ++back; });
  QObject::connect(table.get(), &Table::NextSlotClicked, [&] { ++next; });
  ClearScreenHistory();
  // Three entries take positions 0 to 2. A step back needs an older entry and a step forward a
  // newer one; position 1 has both.
  g_HistoryTop = 3;
  g_HistoryPos = 0;  // the oldest entry: no step back
  const QPoint at = CellCentre(table.get(), row);
  Release(table.get(), at, Qt::LeftButton);
  Release(table.get(), at, Qt::BackButton);
  Release(table.get(), QPoint(5, 290), Qt::RightButton);  // below the last row
  // A release on empty space still reports a click, with a null item, so a receiver has to check
  // the item before reading a row.
  EXPECT_EQ(clicks, (QList<QPair<QTreeWidgetItem*, int>>{{row, 0}, {row, 1}, {nullptr, 1}}));
  EXPECT_EQ(back, 0);
  g_HistoryPos = 1;
  Release(table.get(), at, Qt::BackButton);
  Release(table.get(), at, Qt::ForwardButton);
  g_HistoryPos = 2;  // the newest entry: no step forward
  Release(table.get(), at, Qt::ForwardButton);
  EXPECT_EQ(back, 1);
  EXPECT_EQ(next, 1);
  ClearScreenHistory();
}

TEST(TableMouse, DragStartsOnceAtTheStartDragDistance) {
  auto table = ShownTable(3);
  table->setDragEnabled(true);
  // The drag text takes the row's id from this column. ShownTable writes the row number there, so
  // row 2 gives a text ending in 2.
  g_DragIdColumn = 1;
  const int distance = QApplication::startDragDistance();
  const QPoint start = CellCentre(table.get(), table->topLevelItem(2));
  Press(table.get(), start);
  Move(table->viewport(), start + QPoint(distance - 1, 0));  // a jitter starts nothing
  EXPECT_TRUE(table->dragged.isEmpty());
  // Distance is the sum of both axes: with a start distance of 10 this is 5 + 5, though the
  // straight line is only about 7 pixels.
  Move(table->viewport(), start + QPoint(distance / 2, distance - distance / 2));
  Move(table->viewport(), start + QPoint(distance + 3, 0));  // once per press
  EXPECT_EQ(table->dragged, QStringList{QStringLiteral("0/2")});
  Press(table.get(), start);
  Move(table->viewport(), start + QPoint(0, distance));
  EXPECT_EQ(table->dragged.size(), 2);
  Move(table->viewport(), start + QPoint(0, 2 * distance), Qt::LeftButton | Qt::RightButton);  // not the left alone
  EXPECT_EQ(table->dragged.size(), 2);
  g_DragIdColumn = 0;
}

TEST(TableMouse, MovesSetThePopupAnchorAndLeavingClosesThePopup) {
  QWidget screen;
  auto* table = new Table(&screen);
  table->setGeometry(30, 40, 300, 200);
  screen.show();
  QApplication::processEvents();
  int closed = 0;
  QObject::connect(table, &Table::ClosePlayerPopup, [&] { ++closed; });
  Move(table->viewport(), QPoint(10, 12), Qt::NoButton);
  // The anchor is in the screen's coordinates, so the table's offset and its header's height are
  // part of the expected point.
  EXPECT_EQ(g_PopupPos, table->viewport()->mapTo(&screen, QPoint(10, 12)));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(table, &leave);
  EXPECT_EQ(closed, 1);
}

TEST(TableHeader, HoverReportsTheSectionAndItsToolTip) {
  Table table(nullptr);
  auto* header = new Header(&table);
  table.setHeader(header);
  table.setColumnCount(2);
  table.setHeaderLabels({QStringLiteral("FIT."), QStringLiteral("NAME")});
  SetTableColumns(&table, {60, 60}, {QStringLiteral("FIT."), QStringLiteral("NAME")});
  QObject::connect(header, &Header::changeEnter, &table, &Table::prepareTooltip);
  table.resize(400, 200);
  table.show();
  QApplication::processEvents();
  QList<int> entered;
  QObject::connect(header, &Header::changeEnter, [&](int section) { entered << section; });
  // Sections are 60 wide, so x = 70 falls in section 1, x = 10 in section 0, and x = 300 lies past
  // their end at 120.
  Move(header->viewport(), QPoint(70, 5), Qt::NoButton);
  EXPECT_EQ(table.tooltipHeaderText, QStringLiteral("NAME"));
  EXPECT_EQ(header->toolTip(), QStringLiteral("Name"));
  Move(header->viewport(), QPoint(10, 5), Qt::NoButton);
  EXPECT_EQ(header->toolTip(), QStringLiteral("Fitness"));
  Move(header->viewport(), QPoint(300, 5), Qt::NoButton);  // beyond the sections
  EXPECT_EQ(entered, (QList<int>{1, 0, -1}));
  EXPECT_EQ(table.tooltipHeaderText, QString());
  EXPECT_EQ(header->toolTip(), QString());
  EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
}

TEST(TableState, RegistersStartAndResetToTheirStartValues) {
  ResetRowSortRegisters();
  EXPECT_EQ(g_SortColPosition, 0);
  EXPECT_EQ(g_SortColLastName, 0);
  for (int reg : {g_SortColOverall, g_SortColPotential, g_SortColContentment, g_SortColNationName,
                  g_SortColNationPopulation, g_SortColCapHit, g_SortColNumeric1, g_SortColNumeric5,
                  g_SortColHomeAttendanceTotal, g_SortColAwayAttendanceAverage})
    EXPECT_EQ(reg, -1);
  // Leftovers of an earlier table. BeginFill has to drop them with the old rows, or the new rows
  // would be ordered by a foreign register.
  g_SortColCapHit = 12;
  g_SortColNumeric3 = 4;
  Table table(nullptr);
  new TableItem(&table);
  table.BeginFill();  // a plain table's fill starts without the registers of an earlier table
  EXPECT_EQ(table.topLevelItemCount(), 0);
  EXPECT_EQ(g_SortColCapHit, -1);
  EXPECT_EQ(g_SortColNumeric3, -1);
  table.EndFill();
  EXPECT_TRUE(table.updatesEnabled());
}

// Row order of plain tables. Column 0 holds the person id where a register compares players.
class RowOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRowSortRegisters();
    g_TableIdColumn = 0;
    table.setColumnCount(3);
  }
  void TearDown() override {
    ResetRowSortRegisters();
    g_TableIdColumn = 0;
  }
  CPlayer* Player(int position, const char* last) {
    CPlayer* p = world.AddPlayer();
    p->position = position;
    p->lastName = AddLastName(QString::fromLatin1(last));
    return p;
  }
  // Without cell1, column 1 holds no data at all, which is not the same as a 0; the empty cell
  // cases rely on that.
  TableItem* Row(const QString& id, const QVariant& cell1 = QVariant()) {
    auto* item = new TableItem(&table);
    item->setText(0, id);
    if (cell1.isValid()) item->setData(1, Qt::DisplayRole, cell1);
    return item;
  }
  QStringList Column(int column) {
    QStringList texts;
    for (int i = 0; i < table.topLevelItemCount(); ++i) texts << table.topLevelItem(i)->text(column);
    return texts;
  }
  // Declared before the table, so the table and its rows are destroyed first, while the players
  // still exist.
  FixtureWorld world;
  Table table{nullptr};
};

TEST_F(RowOrderTest, PositionRegisterBeforeTheLastNameRegister) {
  const CPlayer* zed = Player(1, "Zed");
  const CPlayer* abe = Player(4, "Abe");
  const CPlayer* amy = Player(1, "Amy");
  for (const CPlayer* p : {abe, zed, amy}) Row(QString::number(p->id));
  table.sortItems(0, Qt::AscendingOrder);  // both registers are on column 0
  EXPECT_EQ(g_RowSortColumn, 0);
  EXPECT_EQ(Column(0), (QStringList{QString::number(amy->id), QString::number(zed->id), QString::number(abe->id)}));
}

TEST_F(RowOrderTest, AnIdThatIsNoNumberNamesNoRecord) {
  // The first player added gets id 0, the number a failed toInt also returns. Were the conversion
  // not checked, the rows "x" and "" would pass for this player.
  const CPlayer* zero = Player(5, "Zero");  // player 0
  ASSERT_EQ(zero->id, 0);
  const CPlayer* goalie = Player(0, "Goalie");
  Row(QString::number(zero->id))->setText(2, QStringLiteral("p0"));
  Row(QStringLiteral("x"))->setText(2, QStringLiteral("b"));
  Row(QString())->setText(2, QStringLiteral("a"));
  Row(QString::number(goalie->id))->setText(2, QStringLiteral("p1"));
  Row(QStringLiteral("999"))->setText(2, QStringLiteral("c"));  // names no player
  // The sort runs on column 2 but the ids are read from column 0. The texts p0 and p1 only tell
  // the rows apart: p1 plays position 0 and p0 position 5.
  g_SortColPosition = 2;
  table.sortItems(2, Qt::AscendingOrder);
  // Rows without a player go first in the order of their cells, then the players by position.
  EXPECT_EQ(Column(2), (QStringList{"a", "b", "c", "p1", "p0"}));
}

TEST_F(RowOrderTest, NumericTextRegisterAndEmptyCellsFirst) {
  // As text, 12 would sort before 9. The numeric register compares values and puts the dash, which
  // is no number, first.
  for (const char* text : {"12", "9", "-"}) Row(QString())->setText(1, QString::fromLatin1(text));
  g_SortColNumeric2 = 1;
  table.sortItems(1, Qt::AscendingOrder);
  EXPECT_EQ(Column(1), (QStringList{"-", "9", "12"}));

  table.clear();
  g_SortColNumeric2 = -1;
  for (const QVariant& v : {QVariant(5), QVariant(), QVariant(-3), QVariant(0)}) Row(QStringLiteral("r"), v);
  table.sortItems(1, Qt::AscendingOrder);
  EXPECT_EQ(Column(1), (QStringList{"", "-3", "0", "5"}));
}

// Every register's order is a strict weak ordering over rows with and without records, equal
// keys and empty cells.
TEST_F(RowOrderTest, EveryRegisterIsAStrictWeakOrdering) {
  const CPlayer* a = Player(3, "Same");
  const CPlayer* b = Player(3, "Same");
  const CPlayer* c = Player(1, "Other");
  QList<TableItem*> rows;
  for (const QString& id : {QString::number(a->id), QString::number(b->id), QString::number(c->id), QStringLiteral("-"),
                            QStringLiteral("-"), QString(), QStringLiteral("77")})
    rows << Row(id);
  const QVariant cells[] = {QVariant(3), QVariant(), QVariant(3), QVariant(-1), QVariant(), QVariant(7), QVariant(3)};
  for (int i = 0; i < rows.size(); ++i) rows[i]->setData(1, Qt::DisplayRole, cells[i]);
  int* registers[] = {&g_SortColPosition,   &g_SortColLastName, &g_SortColOverall,
                      &g_SortColNationName, &g_SortColNumeric1, &g_SortColHomeAttendanceTotal};
  for (int* reg : registers) {
    ResetRowSortRegisters();
    // The reset puts these two on column 0. Switching them off leaves the register under test as
    // the only one in use.
    g_SortColPosition = g_SortColLastName = -1;
    *reg = 1;
    table.header()->setSortIndicator(1, Qt::AscendingOrder);
    for (TableItem* x : rows) {
      EXPECT_FALSE(*x < *x);
      for (TableItem* y : rows)
        for (TableItem* z : rows) {
          if (*x < *y && *y < *z) {
            EXPECT_TRUE(*x < *z);
          }
          // Neither before the other means a tie, and ties must carry over: if x ties with y and y
          // with z but x does not tie with z, the sorted result depends on the starting order.
          const bool xyEqual = !(*x < *y) && !(*y < *x);
          const bool yzEqual = !(*y < *z) && !(*z < *y);
          if (xyEqual && yzEqual) {
            EXPECT_TRUE(!(*x < *z) && !(*z < *x));
          }
        }
    }
  }
}
}  // namespace
