#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "ui/widgets/tables/table.h"

class BackgroundLabel;
class CPlayer;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The frame that every history screen shares: its name and place over the content area, the
// panel with the main table, the column widths by screen width, the cell alignments, the
// by-season grid, and the links of its cells with the numbers they carry. Season names are
// ConvertYearToSeasonString (world/records/base/dateformat.h).

// Builder steps 1 and 2: the screen named "HomeScreen" (the skin paints its background by it)
// and placed over the content area.
void SetUpHistoryScreen(QWidget* screen);
// Step 2 again, for resizeEvent: nothing for a screen without a parent.
void PlaceHistoryScreen(QWidget* screen);

// The skin style of a plain main table: "NoHover" for most screens, "alternate_row_color" for
// the season standings and the hall of fame.
enum class HistoryTableStyle { kNoHover, kAlternateRows };

// The panel (a BackgroundLabel with an empty title) and the main table inside it.
struct HistoryTable {
  BackgroundLabel* panel = nullptr;
  Header* header = nullptr;  // "Header", set as the table's header
  Table* table = nullptr;
};

// A panel on `screen` holding a plain Table with its Header. With `tooltips`, the header's
// hovered section gives the column's tool tip (every screen but the season standings). The
// panel's and table's geometry, focus, selection, icon size and sorting are the screen's.
HistoryTable BuildHistoryTable(QWidget* screen, HistoryTableStyle style = HistoryTableStyle::kNoHover,
                               bool tooltips = true);
// The same, with the table's back and forward buttons reaching the screen's BackSlotClicked and
// NextSlotClicked signals.
template <class Screen>
HistoryTable AddHistoryTable(Screen* screen, HistoryTableStyle style = HistoryTableStyle::kNoHover,
                             bool tooltips = true) {
  HistoryTable t = BuildHistoryTable(screen, style, tooltips);
  QObject::connect(t.table, &Table::BackSlotClicked, screen, &Screen::BackSlotClicked);
  QObject::connect(t.table, &Table::NextSlotClicked, screen, &Screen::NextSlotClicked);
  return t;
}

// The start of a fill of a plain main table: rows removed, updates and sorting off, and no
// row-sort register on any column (the plain tables of these screens hold no record columns;
// position and last name leave column 0), the row id column at `idColumn`.
void BeginHistoryFill(Table* table, int idColumn);
// The end of a fill: sorted by `column` in `order` (none when `column` is negative), sorting
// back on, updates on.
void EndHistoryFill(Table* table, int column = -1, Qt::SortOrder order = Qt::DescendingOrder);

// Screens narrower than 1280 pixels (g_ScreenWidth) take the narrow widths.
constexpr int kWideHistoryScreen = 1280;
bool IsNarrowHistoryScreen();
// The table given one column per width, the narrow or the wide widths by g_ScreenWidth (a width
// below 1 stretches its column) and the titles (SetTableColumns; none hide the header).
void SetHistoryColumns(QTreeWidget* table, const QList<int>& narrow, const QList<int>& wide, const QStringList& titles);

// Cell alignments: numbers right, flags centred, texts left; all vertically centred.
constexpr Qt::Alignment kNumberCell = Qt::AlignRight | Qt::AlignVCenter;  // 130
constexpr Qt::Alignment kFlagCell = Qt::AlignHCenter | Qt::AlignVCenter;  // 132
constexpr Qt::Alignment kTextCell = Qt::AlignLeft | Qt::AlignVCenter;     // 129
void AlignCells(QTreeWidgetItem* item, Qt::Alignment alignment, std::initializer_list<int> columns);
// The header titles of those columns aligned so.
void AlignTitles(QTreeWidget* table, Qt::Alignment alignment, std::initializer_list<int> columns);

// Layouts on resize, in the screen's coordinates. One main panel: (5, 5, width - 10,
// height - 10). The by-season grid: two rows of four boxes (box width = width / 4 - 5, box
// height = height / 4 - 20, 5 pixels apart, the fourth box reaching 5 pixels before the right
// edge) and below them the table panel, filling the rest with 5-pixel margins.
QRect HistoryMainPanelRect(int width, int height);
struct HistoryGrid {
  QRect boxes[2][4];  // [row][column]
  QRect table;
};
HistoryGrid HistoryGridLayout(int width, int height);
// The grid placed: up to four widgets in each row (null ones skipped) and the table panel.
void LayOutHistoryGrid(const QSize& size, std::initializer_list<QWidget*> row1, std::initializer_list<QWidget*> row2,
                       QWidget* tablePanel);

// Link texts: "<a href=\"" + anchor word + "#" + number + "\"" + the style + the visible text,
// escaped, + "</a>". The retired style is the bright one of retired players and staff.
QString HistoryLinkText(const QString& anchor, int number, const QString& text, bool retired = false);
// A player's career-page link, always with a player anchor ("player_career#" or
// "player_career_retired#" and his index): the full or the short name.
QString HistoryPlayerLinkText(const CPlayer& player, bool retired, bool fullName = true);
// A rich-text label named `objectName` ("table_click" or "TableClick") showing the link,
// placed into the cell; its linkActivated is the screen's to connect.
QLabel* SetLinkCell(QTreeWidget* table, QTreeWidgetItem* item, int column, const QString& linkText,
                    const QString& objectName = QStringLiteral("table_click"));

// The number a link carries for the screen's own link slot: -1 unless the link contains
// `keyword` (case-sensitive) and the text after its first "#" (the whole text without one) is a
// number of 0 or more, digits only. A text ending in "#" gives -1.
int HistoryLinkNumber(const QString& link, const QString& keyword);

// A fill that lets the event loop run between its steps (the leaderboards report progress so):
// while one runs, a nested fill of the same screen is dropped, and once the screen has been
// closed or deleted the steps stop. Held for the length of the fill:
//   HistoryFillGuard guard(this);
//   if (!guard.Entered()) return;
//   ... each step: if (!guard.ProcessEvents()) return;  // the screen may be gone: touch nothing
class HistoryFillGuard {
 public:
  explicit HistoryFillGuard(QWidget* screen);
  ~HistoryFillGuard();
  HistoryFillGuard(const HistoryFillGuard&) = delete;
  HistoryFillGuard& operator=(const HistoryFillGuard&) = delete;

  // False when another fill of the screen runs: this one does nothing.
  bool Entered() const { return m_entered; }
  // Pending events processed; false once the screen is gone or, shown at the start, closed.
  bool ProcessEvents();

 private:
  QPointer<QWidget> m_screen;
  bool m_entered = false;
  bool m_wasVisible = false;
};
