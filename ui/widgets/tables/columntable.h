#pragma once
#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <functional>
#include <limits>

#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"

// The record tables (players, staff) as column tables: a table kind is a list of column rows
// (header, widths, alignment, the cell writer, the comparator pair and the editors' setter),
// walked by one fill and one sort. A record kind brings a fill context that derives from
// ColumnFillBase and names, as members:
//   kTextContext              the translation context of the headers
//   Sort                      what a sort knows
//   KindData                  what the kind's own fill steps read
//   static int IdOf(const Record&)       the index kept in the kind's id column
//   static Record* RecordAt(int index)   the record of that index, or null

// Header and cell alignment of a column; 0 leaves the platform's.
struct ColumnAlignment {
  Qt::Alignment header;
  Qt::Alignment cell;
};
constexpr ColumnAlignment kAlignLeft{Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter};
constexpr ColumnAlignment kAlignRight{Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter};
constexpr ColumnAlignment kAlignCentre{Qt::AlignCenter, Qt::AlignCenter};
constexpr ColumnAlignment kAlignLeftHeader{Qt::AlignLeft | Qt::AlignVCenter, Qt::Alignment()};
constexpr ColumnAlignment kAlignCentreHeader{Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter};
constexpr ColumnAlignment kCellLeftOnly{Qt::Alignment(), Qt::AlignLeft | Qt::AlignVCenter};
constexpr ColumnAlignment kAlignNone{Qt::Alignment(), Qt::Alignment()};

// A cell widget waiting for every row to exist: placing one lays the rows out again.
struct PendingCellWidget {
  QTreeWidgetItem* item;
  int column;
  std::function<QWidget*(QWidget* parent)> make;
};

// What every fill knows besides the row's record.
struct ColumnFillBase {
  QTreeWidget* view = nullptr;
  bool narrow = false;    // the columns' narrow widths
  int runningNumber = 0;  // of the row being written, from 1
  QVector<PendingCellWidget>* pendingWidgets = nullptr;
};

// One cell being written.
template <class Record, class Context>
struct ColumnCell {
  const Context& fill;
  QTreeWidgetItem& item;
  int column;
  Record& record;

  void Text(const QString& text) { item.setText(column, text); }
  void Number(int value) { item.setData(column, Qt::DisplayRole, value); }  // sorts as a number
  void Icon(const QPixmap& picture) { item.setIcon(column, QIcon(picture)); }
  void Color(const QColor& color) { item.setForeground(column, color); }
  // The cell's widget, made with the table as parent once every row exists (a long table:
  // when its row is first shown).
  void Widget(std::function<QWidget*(QWidget* parent)> make) {
    if (fill.pendingWidgets)
      fill.pendingWidgets->append({&item, column, std::move(make)});
    else if (QWidget* widget = make(fill.view))
      fill.view->setItemWidget(&item, column, widget);
  }
};

template <class Record>
using ColumnOrder = std::function<bool(const Record*, const Record*)>;
// The comparators for the header's ascending and descending indicator.
template <class Record>
struct ColumnSortPair {
  ColumnOrder<Record> ascending;
  ColumnOrder<Record> descending;
};

template <class Record, class Context>
struct ColumnRow {
  using Cell = ColumnCell<Record, Context>;
  using SortRule = ColumnSortPair<Record> (*)(const typename Context::Sort&);
  // Writes an edited value through the record's world operation: false, nothing changed, on
  // a value it refuses.
  using Setter = bool (*)(Record& record, const QVariant& value);

  const char* label;                     // translated unless plainLabel
  QString (*labelRule)(const Context&);  // a header that depends on the fill, or null
  int narrowWidth;                       // in the table's own width rule
  int wideWidth;
  ColumnAlignment alignment;
  void (*text)(Cell& cell);
  SortRule sort;  // null: a click refills in the present order
  bool plainLabel = false;
  Setter set = nullptr;  // null: the column is read-only
};

template <class Record, class Context>
struct ColumnKind {
  int kind;
  QVector<ColumnRow<Record, Context>> columns;
  int idColumn;  // the hidden column that holds the record's index
  typename Context::KindData data;
  // Runs on the table's list at every sort request, before the column's pair is chosen (also
  // for a column without one); null for none.
  void (*beforeSort)(const QList<Record*>& records, const typename Context::Sort& sort) = nullptr;
};

// A QTreeWidget that shows the records of one kind of its column rows. The record kind's table
// derives from it, finds its kinds and adds its own steps through the virtual hooks.
template <class Record, class Context>
class ColumnTable : public QTreeWidget {
 public:
  using Row = ColumnRow<Record, Context>;
  using Kind = ColumnKind<Record, Context>;
  using Sort = typename Context::Sort;

  explicit ColumnTable(QWidget* parent) : QTreeWidget(parent) {
    // Rows removed by any means take their waiting widgets with them.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { lazyWidgets.clear(); });
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
              if (lazyWidgets.isEmpty()) return;
              if (parent.isValid()) return;  // the rows are top-level items
              for (int row = first; row <= last; ++row) lazyWidgets.remove(topLevelItem(row));
            });
  }
  // The model outlives the members: its reset at teardown must not reach them.
  ~ColumnTable() override { disconnect(model(), nullptr, this, nullptr); }

  // The kind with that number; null for a kind without a layout.
  virtual const Kind* KindOf(int kind) const = 0;
  const Kind* CurrentKind() const { return KindOf(tableKind); }
  // The hidden column of the shown kind that holds each row's record index; -1 without a kind.
  int IdColumn() const {
    const Kind* kind = CurrentKind();
    return kind ? kind->idColumn : -1;
  }
  // Points g_TableIdColumn and g_DragIdColumn at the id column (0 without a kind).
  void SetIdColumnGlobals() const {
    const int column = std::max(0, IdColumn());
    g_TableIdColumn = static_cast<quint16>(column);
    g_DragIdColumn = static_cast<quint16>(column);
  }
  // The record index of a row of this table; -1 for none.
  int IndexOfItem(const QTreeWidgetItem* item) const {
    const int column = IdColumn();
    if (!item || column < 0) return -1;
    bool ok = false;
    const int index = item->text(column).toInt(&ok);
    return ok ? index : -1;
  }
  // The record of a row of this table; null for none or one gone from the world.
  Record* RecordOfItem(const QTreeWidgetItem* item) const {
    const int index = IndexOfItem(item);
    return index >= 0 ? Context::RecordAt(index) : nullptr;
  }
  // A long table makes its cell widgets as their rows come into view; this makes the rest.
  void EnsureCellWidgets() {
    while (!lazyWidgets.isEmpty()) MakeCellWidgets(lazyWidgets.begin().key());
  }

  int tableKind = 0;

 protected:
  // Sorts the records by the column's comparator for the order (a column without a pair, or
  // outside the kind, keeps the order); null records leave the list.
  void SortRecords(QList<Record*>& records, int column, Qt::SortOrder order, const Sort& sort) {
    const Kind* kind = CurrentKind();
    if (!kind) return;
    if (kind->beforeSort) kind->beforeSort(records, sort);
    if (column < 0 || column >= kind->columns.size()) return;
    records.removeAll(nullptr);
    if (!kind->columns.at(column).sort) return;
    const ColumnSortPair<Record> pair = kind->columns.at(column).sort(sort);
    const ColumnOrder<Record>& before = order == Qt::AscendingOrder ? pair.ascending : pair.descending;
    if (before) std::sort(records.begin(), records.end(), std::cref(before));
  }

  // Clears the rows and writes the records from start to end (a null record, or one the kind
  // does not show, writes no row), with updates off.
  void FillRecords(const QList<Record*>& records, Context& fill, int start, int end) {
    setUpdatesEnabled(false);
    ClearRows();
    if (const Kind* kind = CurrentKind()) {
      BeginKind(*kind);
      SetUpColumns(*kind, fill);
      QList<QTreeWidgetItem*> rows;
      QVector<PendingCellWidget> widgets;
      fill.view = this;
      fill.pendingWidgets = &widgets;
      end = std::min(end, static_cast<int>(records.size()));
      for (int row = std::max(0, start); row < end; ++row) {
        Record* record = records.at(row);
        if (!record || !Shows(*kind, *record)) continue;
        fill.runningNumber = row - start + 1;
        auto* item = new TableItem(nullptr);
        rows << item;
        for (int col = 0; col < kind->columns.size(); ++col) {
          const Row& c = kind->columns.at(col);
          ColumnCell<Record, Context> cell{fill, *item, col, *record};
          if (c.text) c.text(cell);
          if (c.alignment.cell) item->setTextAlignment(col, int(c.alignment.cell));
        }
        item->setData(kind->idColumn, Qt::DisplayRole, Context::IdOf(*record));
        FinishRow(*kind, *item, *record, fill);
      }
      fill.pendingWidgets = nullptr;
      addTopLevelItems(rows);
      if (rows.size() <= eagerWidgetRows) {
        for (const PendingCellWidget& w : qAsConst(widgets))
          if (QWidget* widget = w.make(this)) setItemWidget(w.item, w.column, widget);
      } else {
        for (PendingCellWidget& w : widgets) lazyWidgets[w.item].append({w.column, std::move(w.make)});
      }
    }
    setUpdatesEnabled(true);
  }

  // Removes every row. The cell widgets go at once: left to the view they would be deleted later
  // one by one, each searching the whole event queue.
  void ClearRows() {
    for (int row = 0; row < topLevelItemCount(); ++row) {
      QTreeWidgetItem* item = topLevelItem(row);
      for (int column = 0; column < columnCount(); ++column) delete itemWidget(item, column);
    }
    clear();
    lazyWidgets.clear();
  }

  // Before the columns are laid out, e.g. the row-sort registers of the kind.
  virtual void BeginKind(const Kind& /*kind*/) {}
  // Sets the column widths and labels; the columns exist.
  virtual void LayOutColumns(const QList<int>& widths, const QStringList& labels) = 0;
  // Whether the kind writes a row for the record.
  virtual bool Shows(const Kind& /*kind*/, const Record& /*record*/) const { return true; }
  // After the row's cells and id: the kind's further hidden columns and colours.
  virtual void FinishRow(const Kind& /*kind*/, QTreeWidgetItem& /*item*/, const Record& /*record*/,
                         const Context& /*fill*/) {}

  bool viewportEvent(QEvent* event) override {
    if (event->type() == QEvent::Paint && !lazyWidgets.isEmpty()) {
      // The rows about to be painted get their widgets; the walk ends below the viewport.
      executeDelayedItemsLayout();
      const int bottom = viewport()->height();
      for (QTreeWidgetItem* item = itemAt(0, 0); item; item = itemBelow(item)) {
        if (visualItemRect(item).top() > bottom) break;
        MakeCellWidgets(item);
      }
    }
    return QTreeWidget::viewportEvent(event);
  }

  // A table with more rows makes its cell widgets as the rows come into view.
  int eagerWidgetRows = std::numeric_limits<int>::max();

 private:
  struct LazyWidget {
    int column;
    std::function<QWidget*(QWidget* parent)> make;
  };

  void SetUpColumns(const Kind& kind, const Context& fill) {
    QList<int> widths;
    QStringList labels;
    for (const Row& c : kind.columns) {
      widths << (fill.narrow ? c.narrowWidth : c.wideWidth);
      if (c.labelRule)
        labels << c.labelRule(fill);
      else
        labels << (c.plainLabel ? QString::fromLatin1(c.label)
                                : QCoreApplication::translate(Context::kTextContext, c.label));
    }
    // New columns would shift the sort indicator; it stays on the column it names.
    const int indicator = header()->sortIndicatorSection();
    const Qt::SortOrder indicatorOrder = header()->sortIndicatorOrder();
    setColumnCount(widths.size());
    LayOutColumns(widths, labels);
    if (header()->sortIndicatorSection() != indicator) header()->setSortIndicator(indicator, indicatorOrder);
    QTreeWidgetItem* head = headerItem();
    for (int i = 0; i < kind.columns.size(); ++i) {
      const Qt::Alignment a = kind.columns.at(i).alignment.header;
      head->setData(i, Qt::TextAlignmentRole, a ? QVariant(int(a)) : QVariant());
    }
  }

  void MakeCellWidgets(QTreeWidgetItem* item) {
    const auto found = lazyWidgets.find(item);
    if (found == lazyWidgets.end()) return;
    const QVector<LazyWidget> cells = std::move(found.value());
    lazyWidgets.erase(found);
    for (const LazyWidget& cell : cells)
      if (QWidget* widget = cell.make(this)) setItemWidget(item, cell.column, widget);
  }

  QHash<QTreeWidgetItem*, QVector<LazyWidget>> lazyWidgets;  // rows not yet shown
};
