#pragma once
#include <QHeaderView>
#include <QList>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

class CLeague;
class CTeam;
class QDrag;
class QMouseEvent;

// Column widths and labels of a table that already has its columns: a width below 1 stretches
// its section, any other width fixes it in pixels; an empty label list hides the header.
void SetTableColumns(QTreeWidget* table, const QList<int>& widths, const QStringList& labels);
// In a table too narrow for its fixed columns (widths above 0) and a readable stretching column,
// the fixed columns give up room in proportion, to at most half their width.
void FitFixedWidths(QList<int>& widths, int tableWidth);
// Widths fitted to `totalWidth` less 20 pixels: a negative entry is a fixed column of that many
// pixels, any other entry a weight sharing what the fixed columns leave; the last column takes
// the rest, so the widths sum to totalWidth - 20 (the header's minimum section size is lowered
// so that narrow shares hold). Labels as in SetTableColumns.
void FitTableColumns(QTreeWidget* table, const QList<int>& widths, const QStringList& labels, int totalWidth);

// The table style sheet: the skin's team-colour header template in the team's colours when a
// team is given and the team-colour option is on, else the skin's normal header style.
QString GetTableHeaderStyle(const CTeam* team);
// A tool tip that shows `text` as it stands, markup and all.
QString PlainToolTip(const QString& text);
// What rich text reads as on screen, for a plain cell or label: entities decoded, tags dropped.
QString PlainTextOfRich(const QString& rich);
// Whether the navigation history has a step back, or a step forward, from its position.
bool IsHistoryBackAllowed();
bool IsHistoryNextAllowed();

// A mouse release on a record table (its signals BackSlotClicked and NextSlotClicked): a left
// click as its itemClicked with column 0, a right click with column 1, the back and forward
// buttons as the two signals while the history allows them.
template <class RecordTable>
void ReleaseOnRecordTable(RecordTable& table, const QMouseEvent& event) {
  QTreeWidgetItem* item = table.itemAt(event.pos());
  switch (event.button()) {
    case Qt::LeftButton:
      emit table.itemClicked(item, 0);
      break;
    case Qt::RightButton:
      emit table.itemClicked(item, 1);
      break;
    case Qt::BackButton:
      if (IsHistoryBackAllowed()) emit table.BackSlotClicked();
      break;
    case Qt::ForwardButton:
      if (IsHistoryNextAllowed()) emit table.NextSlotClicked();
      break;
    default:
      break;
  }
}

// Header clicks on a record table run its customSortByColumn: the header's sections clickable,
// its sort indicator shown and its last section not stretched.
template <class RecordTable>
void SortRecordTableByHeader(RecordTable& table) {
  QHeaderView* h = table.header();
  h->setStretchLastSection(false);
  h->setSortIndicatorShown(true);
  h->setSectionsClickable(true);
  QObject::connect(h, &QHeaderView::sectionClicked, &table, &RecordTable::customSortByColumn, Qt::UniqueConnection);
}

// Mouse state of a table that drags rows: where the left button went down and whether this
// press has had its drag attempt.
struct TableDragState {
  int pressX = 0;
  int pressY = 0;
  bool attempted = false;
};
// Press on a table: false when the table handles it itself (dragging on: a left press only
// records its position), true when the base class is to handle it.
bool HandleTablePress(QTreeWidget* table, TableDragState& state, const QMouseEvent* event);
// The text a move drags ("0/<text of the row's drag id column>"): empty unless dragging is on,
// the left button alone is held, the move has gone the start-drag distance from the press and
// this press has not tried a drag yet, and a row lies under the cursor.
QString GetTableDragText(QTreeWidget* table, TableDragState& state, const QMouseEvent* event);
// Stores the cursor position in g_PopupPos, in the coordinates of the table's parent.
void StorePopupAnchor(QTreeWidget* table, const QPoint& viewportPos);

// The column header of the tables: fixed sections, labels centred, and the section under the
// mouse reported for its tool tip.
class Header : public QHeaderView {
  Q_OBJECT

 public:
  explicit Header(QWidget* parent);

  int hoveredSection = -1;

 signals:
  void changeEnter(int section);
  void changeLeave();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

// The plain table, filled row by row by its screen and sorted by the platform with TableItem's
// row order.
class Table : public QTreeWidget {
  Q_OBJECT

 public:
  explicit Table(QWidget* parent);

  // Before a screen fills the table: rows removed, row-sort registers back to their start and
  // updates off until EndFill.
  void BeginFill();
  void EndFill();

  TableDragState drag;
  QString tooltipHeaderText;
  // The rows' id column names players of the retired list: the player sorts look them up there.
  bool retiredPlayerRows = false;

 signals:
  void BackSlotClicked();
  void NextSlotClicked();
  void ClosePlayerPopup();

 public slots:
  void prepareTooltip(int column);
  // The league is not used.
  void setHeaderStyle(CTeam* team = nullptr, CLeague* league = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // Runs a drag that is ready to start.
  virtual void RunDrag(QDrag* drag);
};

// A row of a table; appends itself to the top level of the table given. Its order is the one a plain
// table's sorting uses: a row-sort register on the sort column compares the rows' records,
// otherwise the rows' cells compare by their values' type.
class TableItem : public QTreeWidgetItem {
 public:
  explicit TableItem(QTreeWidget* parent);

  bool operator<(const QTreeWidgetItem& other) const override;
};

// One row of a two-club comparison: the away club's figure, the statistic's name, the home club's.
struct ComparisonRow {
  QString name;
  int away = 0;
  int home = 0;
};
// Appends the rows to a three-column table: the figures as integer display data, everything
// centred.
void AddComparisonRows(QTreeWidget* table, const QList<ComparisonRow>& rows);

// The construction flags every table shares.
void SetUpTableWidget(QTreeWidget* table);
// The prepareTooltip slot of every table: the column's label and its explanation as the
// header's tool tip.
void PrepareHeaderTooltip(QTreeWidget* table, int column, QString& labelOut);
