// The frame of the history screens: placement, main table, widths, grid, links and their numbers.
#include "ui/screens/history/historyframe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include "fixtures/fixture_world.h"
#include "support/scoped_content_area.h"
#include "ui/screens/history/leaguehistorycareerscreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/players/player.h"
#include "world/records/names.h"

namespace {

// The screen width of the program for the life of the guard.
struct ScreenWidth {
  // The member is initialised before the body runs, so it holds the old width and not the new one.
  explicit ScreenWidth(quint16 width) : saved(g_ScreenWidth) { g_ScreenWidth = width; }
  ~ScreenWidth() { g_ScreenWidth = saved; }
  quint16 saved;
};

TEST(HistoryFrame, ScreenNamedAndPlacedOverTheContentArea) {
  ScopedContentArea area(1024, 533);
  QWidget parent;
  QWidget screen(&parent);
  SetUpHistoryScreen(&screen);
  EXPECT_EQ(screen.objectName(), QStringLiteral("HomeScreen"));
  EXPECT_EQ(screen.geometry(), QRect(0, 235, 1024, 533));
  // A changed content area reaches the screen through a further call of PlaceHistoryScreen; the
  // top edge stays at 235.
  area.Set(1280, 533);
  PlaceHistoryScreen(&screen);
  EXPECT_EQ(screen.geometry(), QRect(0, 235, 1280, 533));
  // A widget without a parent keeps its geometry, whatever the content area is.
  QWidget orphan;
  orphan.setGeometry(1, 2, 3, 4);
  PlaceHistoryScreen(&orphan);
  EXPECT_EQ(orphan.geometry(), QRect(1, 2, 3, 4));
}

TEST(HistoryFrame, GridOfTwoRowsAndTheTablePanel) {
  struct Case {
    int width, height;
    // The boxes start a quarter of the width apart: 1280 / 4 = 320 gives 5, 325, 645 and 965. Each
    // is 5 pixels narrower than that step, 315, and the last one gives up 5 more for the right
    // margin, 310.
    QList<int> xs;
    int lastWidth, boxWidth, boxHeight;
  };
  // Content areas of 1280 x 768 and 1024 x 768 windows below the 235-pixel top bar.
  for (const Case& c :
       {Case{1280, 533, {5, 325, 645, 965}, 310, 315, 113}, Case{1024, 533, {5, 261, 517, 773}, 246, 251, 113}}) {
    const HistoryGrid grid = HistoryGridLayout(c.width, c.height);
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 4; ++column) {
        const QRect box = grid.boxes[row][column];
        EXPECT_EQ(box.x(), c.xs.at(column)) << c.width << " " << row << " " << column;
        EXPECT_EQ(box.y(), row == 0 ? 5 : 5 + c.boxHeight + 5);
        EXPECT_EQ(box.width(), column < 3 ? c.boxWidth : c.lastWidth);
        EXPECT_EQ(box.height(), c.boxHeight);
      }
    // QRect::right() is x + width - 1, so at 1280 the box ends at 965 + 310 - 1 = 1274, which is
    // 1280 - 6.
    EXPECT_EQ(grid.boxes[0][3].right(), c.width - 6) << "the fourth box ends 5 pixels before the edge";
    // Two rows of 113 with gaps of 5 end at 5 + 113 + 5 + 113 = 236, so the table starts at 241.
    // Its height of 287 leaves 5 pixels at the bottom.
    EXPECT_EQ(grid.table, QRect(5, 241, c.width - 10, 533 - 241 - 5)) << c.width;
    EXPECT_EQ(HistoryMainPanelRect(c.width, c.height), QRect(5, 5, c.width - 10, c.height - 10));
  }

  QWidget screen;
  QWidget a(&screen), b(&screen), d(&screen), table(&screen);
  // A null entry leaves its box empty without moving the later ones, so b lands in the third box.
  // A row may also list fewer than four widgets.
  LayOutHistoryGrid(QSize(1024, 533), {&a, nullptr, &b}, {&d}, &table);
  const HistoryGrid grid = HistoryGridLayout(1024, 533);
  EXPECT_EQ(a.geometry(), grid.boxes[0][0]);
  EXPECT_EQ(b.geometry(), grid.boxes[0][2]);
  EXPECT_EQ(d.geometry(), grid.boxes[1][0]);
  EXPECT_EQ(table.geometry(), grid.table);
}

TEST(HistoryFrame, MainTableInItsPanelReachesTheScreen) {
  ScopedContentArea area(1024, 533);
  LeagueHistoryCareerScreen screen(nullptr);
  // The screen already has a main table of its own; this adds a second one, and its signals must
  // reach the same screen.
  const HistoryTable t = AddHistoryTable(&screen);
  EXPECT_EQ(t.table->parentWidget(), t.panel);
  EXPECT_EQ(t.panel->parentWidget(), &screen);
  EXPECT_EQ(t.header->objectName(), QStringLiteral("Header"));
  EXPECT_EQ(t.table->header(), t.header);
  EXPECT_EQ(t.table->objectName(), QStringLiteral("NoHover"));
  int back = 0;
  int next = 0;
  QObject::connect(&screen, &LeagueHistoryCareerScreen::BackSlotClicked, [&back] { ++back; });
  QObject::connect(&screen, &LeagueHistoryCareerScreen::NextSlotClicked, [&next] { ++next; });
  // One click back and two forward give different counts, so crossed connections would show.
  emit t.table->BackSlotClicked();
  emit t.table->NextSlotClicked();
  emit t.table->NextSlotClicked();
  EXPECT_EQ(back, 1);
  EXPECT_EQ(next, 2);

  const HistoryTable standings = BuildHistoryTable(&screen, HistoryTableStyle::kAlternateRows, false);
  EXPECT_EQ(standings.table->objectName(), QStringLiteral("alternate_row_color"));
  EXPECT_EQ(standings.panel->text(), QString());
}

TEST(HistoryFrame, WidthsByScreenWidth) {
  // A negative width makes the column stretch; its size is ignored, as -100 here and -1 further
  // down both work.
  const QList<int> narrow = {90, -100, 150, 110, 120, 120, 95, 95, 1};
  const QList<int> wide = {100, -100, 200, 130, 130, 130, 110, 110, 1};
  const QStringList titles = {"SEASON", "LEAGUE", "CHAMPION", "G", "A", "PIM", "ATT", "TOT", ""};
  Table table(nullptr);
  table.resize(1000, 300);
  // 1279 and 1280 sit on either side of the limit, and the return to 1024 checks that a table laid
  // out wide takes the narrow widths again.
  for (quint16 width : {quint16(1024), quint16(1279), quint16(1280), quint16(1024)}) {
    ScreenWidth screenWidth(width);
    EXPECT_EQ(IsNarrowHistoryScreen(), width < 1280);
    SetHistoryColumns(&table, narrow, wide, titles);
    ASSERT_EQ(table.columnCount(), 9);
    const QList<int>& expected = width < 1280 ? narrow : wide;
    for (int column = 0; column < 9; ++column) {
      if (column == 1) {
        EXPECT_EQ(table.header()->sectionResizeMode(column), QHeaderView::Stretch);
        continue;
      }
      EXPECT_EQ(table.header()->sectionResizeMode(column), QHeaderView::Fixed) << width << " " << column;
      EXPECT_EQ(table.header()->sectionSize(column), expected.at(column)) << width << " " << column;
    }
    EXPECT_EQ(table.headerItem()->text(2), QStringLiteral("CHAMPION"));
  }
  // A column that stretched takes a fixed width in the next layout.
  SetHistoryColumns(&table, {-1, 40}, {-1, 40}, {});
  SetHistoryColumns(&table, {70, 40}, {70, 40}, {});
  EXPECT_EQ(table.header()->sectionResizeMode(0), QHeaderView::Fixed);
  EXPECT_EQ(table.header()->sectionSize(0), 70);
  // Without titles the header is hidden.
  EXPECT_TRUE(table.isHeaderHidden());
}

// Rows of a rank column, a text and the season in a last column one pixel wide.
TEST(HistoryFrame, FillSortsItsOwnNumbersNotPlayerRecords) {
  FixtureWorld world;
  // Were the cells 1, 9 and 10 taken for player ids counted from 0, their positions 10, 2 and 1
  // would sort them as 10, 9, 1. Sorted as plain numbers they stay 1, 9, 10, so the two ways
  // cannot be confused.
  for (int i = 0; i < 12; ++i) world.AddPlayer()->position = 11 - i;  // position order reverses the ids
  Table table(nullptr);
  BeginHistoryFill(&table, 4);
  // -1 matches no column, so no cell of this table is sorted through a player's position or last
  // name.
  EXPECT_EQ(g_SortColPosition, -1);
  EXPECT_EQ(g_SortColLastName, -1);
  EXPECT_EQ(g_TableIdColumn, 4);
  // Sorting stays off during the fill, because a sorted QTreeWidget may move a row as soon as its
  // data is set.
  EXPECT_FALSE(table.isSortingEnabled());
  table.setColumnCount(3);
  const int seasons[] = {2012, 2014, 2013};
  const int ranks[] = {1, 10, 9};  // 10, 9, 1 once sorted by season
  for (int i = 0; i < 3; ++i) {
    auto* item = new TableItem(&table);
    item->setData(0, Qt::DisplayRole, ranks[i]);
    item->setData(2, Qt::DisplayRole, seasons[i]);
    AlignCells(item, kNumberCell, {0, 2});
  }
  // Turns sorting back on and puts the highest season first: 2014, 2013, 2012.
  EndHistoryFill(&table, 2);
  EXPECT_TRUE(table.isSortingEnabled());
  EXPECT_EQ(table.topLevelItem(0)->data(2, Qt::DisplayRole).toInt(), 2014);
  EXPECT_EQ(table.topLevelItem(2)->data(2, Qt::DisplayRole).toInt(), 2012);
  // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128); the 132 of the flag title below is
  // Qt::AlignHCenter (4) plus 128.
  EXPECT_EQ(table.topLevelItem(0)->textAlignment(0), 130);
  // Compared as text the order would be 1, 10, 9; the numbers in the display role give 1, 9, 10.
  table.sortItems(0, Qt::AscendingOrder);
  EXPECT_EQ(table.topLevelItem(0)->data(0, Qt::DisplayRole).toInt(), 1);
  EXPECT_EQ(table.topLevelItem(1)->data(0, Qt::DisplayRole).toInt(), 9);
  EXPECT_EQ(table.topLevelItem(2)->data(0, Qt::DisplayRole).toInt(), 10);
  AlignTitles(&table, kFlagCell, {1});
  EXPECT_EQ(table.headerItem()->textAlignment(1), 132);
}

TEST(HistoryFrame, LinkNumbers) {
  struct Case {
    const char* link;
    const char* keyword;
    // -1 stands for a rejected link, since 0 is a valid number.
    int number;
  };
  // After the # there may be digits and nothing else. QString::toInt alone would accept " 12" and
  // "+12", so those cases need a stricter check, and 99999999999 overflows an int. The keyword
  // must match in case too.
  for (const Case& c :
       {Case{"Season#1995", "Season", 1995}, Case{"Season#0", "Season", 0}, Case{"Team#12", "Team", 12},
        Case{"League#0", "League", 0}, Case{"Season#", "Season", -1}, Case{"Season#-3", "Season", -1},
        Case{"Season#x", "Season", -1}, Case{"Season#12x", "Season", -1}, Case{"Season# 12", "Season", -1},
        Case{"Season#+12", "Season", -1}, Case{"Season#99999999999", "Season", -1}, Case{"Team#7", "Season", -1},
        Case{"team#7", "Team", -1}, Case{"Team#3#4", "Team", -1}, Case{"", "Team", -1},
        Case{"Season1995", "Season", -1}})
    EXPECT_EQ(HistoryLinkNumber(QString::fromLatin1(c.link), QString::fromLatin1(c.keyword)), c.number) << c.link;
}

TEST(HistoryFrame, LinkTextsEscapeTheNameAndQuoteTheTarget) {
  // The name tries to close its own anchor and open another to Team#0. Left unescaped it would
  // bring the count of anchors below to 2.
  const QString name = QStringLiteral("<b>Bold</b> & </a><a href=Team#0>Co");
  const QString link = HistoryLinkText(QStringLiteral("Team"), 3, name);
  EXPECT_TRUE(link.startsWith(QStringLiteral("<a href=\"Team#3\" style=\"color: #0171A5;"))) << qPrintable(link);
  EXPECT_EQ(link.count(QStringLiteral("<a ")), 1);
  EXPECT_EQ(PlainTextOfRich(link), name);
  // The last argument switches the link to the lighter colour.
  EXPECT_TRUE(HistoryLinkText(QStringLiteral("personal_retired"), 4, QStringLiteral("X"), true)
                  .contains(QStringLiteral("color: #6FD0FC")));

  Table table(nullptr);
  table.setColumnCount(2);
  auto* item = new TableItem(&table);
  QLabel* label = SetLinkCell(&table, item, 1, link, QStringLiteral("TableClick"));
  EXPECT_EQ(table.itemWidget(item, 1), label);
  EXPECT_EQ(label->objectName(), QStringLiteral("TableClick"));
  EXPECT_EQ(label->textFormat(), Qt::RichText);
  int team = -1;
  QObject::connect(label, &QLabel::linkActivated,
                   [&team](const QString& target) { team = HistoryLinkNumber(target, QStringLiteral("Team")); });
  // The target arrives without its quotes, in the form that HistoryLinkNumber parses.
  emit label->linkActivated(QStringLiteral("Team#3"));
  EXPECT_EQ(team, 3);
}

TEST(HistoryFrame, PlayerLinksUsePlayerAnchorsOnly) {
  FixtureWorld world;
  CPlayer* player = world.AddPlayer();
  player->firstName = AddFirstName(QStringLiteral("Ann"));
  player->lastName = AddLastName(QStringLiteral("O'Neil <i>"));
  player->role = 2;  // a player who also coaches
  // The last argument is left out here, which gives the full first name; passing false, as for the
  // retired link below, shortens Ann to "A.".
  const QString active = HistoryPlayerLinkText(*player, false);
  EXPECT_TRUE(active.startsWith(QStringLiteral("<a href=\"player_career#%1\"").arg(player->id)));
  EXPECT_EQ(PlainTextOfRich(active), QStringLiteral("Ann O'Neil <i>"));
  const QString retired = HistoryPlayerLinkText(*player, true, false);
  EXPECT_TRUE(retired.startsWith(QStringLiteral("<a href=\"player_career_retired#%1\"").arg(player->id)));
  EXPECT_TRUE(retired.contains(QStringLiteral("#6FD0FC")));
  EXPECT_EQ(PlainTextOfRich(retired), QStringLiteral("A. O'Neil <i>"));
}

TEST(HistoryFrame, FillGuardDropsNestedFillsAndStopsOnceTheScreenIsGone) {
  auto* screen = new QWidget();
  // Closing the widget now also schedules its deletion, so the guard has to notice that its screen
  // is going away in the middle of a fill.
  screen->setAttribute(Qt::WA_DeleteOnClose);
  screen->show();
  int nested = 0;
  int steps = 0;
  {
    HistoryFillGuard fill(screen);
    ASSERT_TRUE(fill.Entered());
    {
      // A second guard on the same screen is refused while the first one lives. The caller has to
      // ask Entered() and skip its fill, as the next lines do.
      HistoryFillGuard again(screen);
      EXPECT_FALSE(again.Entered());
      if (again.Entered()) ++nested;
    }
    for (int step = 0; step < 5; ++step) {
      // The close is queued, so it runs inside ProcessEvents. Steps 0 and 1 are counted; in step 2
      // the call returns false and the loop ends before the count goes up, which leaves 2.
      if (step == 2) QMetaObject::invokeMethod(screen, "close", Qt::QueuedConnection);
      if (!fill.ProcessEvents()) break;
      ++steps;
    }
  }
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(steps, 2) << "the step that saw the close stops the fill";
  // A deferred delete waits for an event loop, and none runs here, so it is sent by hand to free
  // the screen.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  QPointer<QWidget> hidden = new QWidget();  // never shown: the fill runs through
  {
    HistoryFillGuard fill(hidden);
    EXPECT_TRUE(fill.ProcessEvents());
    // The screen dies while its guard is still alive: ProcessEvents must report that, and the
    // guard's destructor must not touch the deleted widget.
    delete hidden;
    EXPECT_FALSE(fill.ProcessEvents());
  }
  EXPECT_TRUE(hidden.isNull());
  QWidget again;
  HistoryFillGuard first(&again);
  EXPECT_TRUE(first.Entered());
}

TEST(HistoryFrame, FillGuardFreesTheScreenForTheNextFill) {
  QWidget screen;
  { HistoryFillGuard fill(&screen); }
  // The first guard has ended, and its destructor must have released the screen, or each later
  // fill would be refused.
  HistoryFillGuard next(&screen);
  EXPECT_TRUE(next.Entered());
}

}  // namespace
