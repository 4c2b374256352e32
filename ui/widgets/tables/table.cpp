/*
 * Sizes and styles table columns, turns mouse events into click, history and drag actions, and
 * decides row order when a table is sorted. The free functions take a plain QTreeWidget, so table
 * classes not derived from Table can share them. A screen calls BeginFill, sets the row-sort
 * registers for its columns, adds TableItem rows and calls EndFill. A later sort runs TableItem's
 * operator<, which picks a comparison by the register that names the sort column. The registers
 * and the id column numbers are globals, so they must describe the table being sorted at that
 * moment.
 */
#include "ui/widgets/tables/table.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocumentFragment>
#include <QVariant>
#include <functional>

#include "ui/shell/contentarea.h"
#include "ui/widgets/helpers/columntooltips.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/order/ordering.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

void SetTableColumns(QTreeWidget* table, const QList<int>& widths, const QStringList& labels) {
  QHeaderView* header = table->header();
  // The platform's minimum section size would widen narrow columns and push the last ones out.
  header->setMinimumSectionSize(1);
  // Entries past the header's section count are ignored, and sections past the end of the list
  // keep their size.
  for (int i = 0; i < widths.size() && i < header->count(); ++i) {
    if (widths.at(i) < 1)
      header->setSectionResizeMode(i, QHeaderView::Stretch);
    else
      header->resizeSection(i, widths.at(i));
  }
  if (labels.isEmpty())
    table->setHeaderHidden(true);
  else
    table->setHeaderLabels(labels);
}

void FitFixedWidths(QList<int>& widths, int tableWidth) {
  constexpr int kMinStretch = 170;
  constexpr int kScrollBar = 20;
  int fixed = 0;
  bool stretches = false;
  for (int w : qAsConst(widths)) {
    if (w > 0)
      fixed += w;
    else
      stretches = true;
  }
  // A table 590 wide leaves 590 - 20 - 170 = 400 for the fixed columns. If they sum to 500, the
  // factor is 0.8 and a width of 60 becomes 48; with less than 250 of room the factor stays at
  // 0.5.
  const int room = tableWidth - kScrollBar - kMinStretch;
  if (!stretches || fixed <= 0 || room >= fixed) return;
  const double factor = qMax(0.5, double(qMax(0, room)) / fixed);
  // The lower bound of 1 matters because SetTableColumns stretches a column whose width has been
  // cut to 0. Stretching entries are left as they are.
  for (int& w : widths)
    if (w > 0) w = qMax(1, int(w * factor));
}

void FitTableColumns(QTreeWidget* table, const QList<int>& widths, const QStringList& labels, int totalWidth) {
  double available = totalWidth - 20;
  double weights = 0.0;
  // Fixed entries are negative, so adding them takes their pixels off. Widths -100, 1, 3 with a
  // total of 520 give 400 available and weights of 4, so the columns become 100, 100 and 300.
  for (int w : widths) {
    if (w < 0)
      available += w;
    else
      weights += w;
  }
  // The last column takes what the others leave of totalWidth - 20, its own fixed share too.
  double remaining = available;
  // A fixed last column was already taken off above, so its share is given back here. Widths 1, 3,
  // -100 with a total of 520 start at 500 and leave 500 - 100 - 300 = 100 for it.
  if (!widths.isEmpty() && widths.last() < 0) remaining -= widths.last();
  QHeaderView* header = table->header();
  // The platform's minimum section size (the widest glyph) would widen narrow columns past the sum.
  header->setMinimumSectionSize(1);
  for (int i = 0; i < widths.size(); ++i) {
    const int w = widths.at(i);
    int width;
    if (i == widths.size() - 1) {
      // The fractions cut off the weighted columns end up here, which keeps the sum exact.
      width = static_cast<int>(remaining);
    } else if (w < 0) {
      width = -w;
    } else {
      // Without a weight above 0 there is nothing to divide by, and the column gets width 0.
      width = weights > 0.0 ? static_cast<int>(available / weights * w) : 0;
      remaining -= width;
    }
    if (i < header->count()) header->resizeSection(i, width);
  }
  if (labels.isEmpty())
    table->setHeaderHidden(true);
  else
    table->setHeaderLabels(labels);
}

QString GetTableHeaderStyle(const CTeam* team) {
  // Without settings there is no skin to read, and the empty style sheet leaves the platform's
  // look.
  if (!g_CSettings) return QString();
  if (team && g_CSettings->team_colors) {
    // The placeholders are replaced in a copy, so the template in the settings still has them for
    // the next team.
    QString style = g_CSettings->style_table_header_team_color;
    style.replace(QStringLiteral("[BACKGROUND]"), team->GetPrimaryColor().name());
    style.replace(QStringLiteral("[BORDER]"), team->GetSecondaryColor().name());
    style.replace(QStringLiteral("[TEXT]"), team->GetTextColor().name());
    return style;
  }
  return g_CSettings->style_table_header_normal;
}

QString PlainToolTip(const QString& text) {
  // Empty text stays empty rather than becoming an empty paragraph, so no tip is shown.
  if (text.isEmpty()) return QString();
  return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

QString PlainTextOfRich(const QString& rich) {
  // Text with neither a tag nor an entity is already plain and skips the HTML parser. Otherwise "A
  // &amp; B" comes back as "A & B".
  if (!rich.contains(QLatin1Char('<')) && !rich.contains(QLatin1Char('&'))) return rich;
  // pre-wrap keeps the spaces and line feeds that the plain text itself would show.
  return QTextDocumentFragment::fromHtml(QStringLiteral("<p style=\"white-space:pre-wrap\">") + rich +
                                         QStringLiteral("</p>"))
      .toPlainText();
}

bool IsHistoryBackAllowed() { return g_HistoryPos > 0; }
// g_HistoryTop is one past the last entry: with a top of 3, position 1 has a next step and
// position 2 has none.
bool IsHistoryNextAllowed() { return g_HistoryPos < g_HistoryTop - 1; }

bool HandleTablePress(QTreeWidget* table, TableDragState& state, const QMouseEvent* event) {
  if (!table->dragEnabled()) return true;
  if (event->button() == Qt::LeftButton) {
    state.pressX = event->pos().x();
    state.pressY = event->pos().y();
    // A new left press allows one new drag attempt; GetTableDragText uses it up.
    state.attempted = false;
  }
  return false;
}

QString GetTableDragText(QTreeWidget* table, TableDragState& state, const QMouseEvent* event) {
  if (!table->dragEnabled() || event->buttons() != Qt::LeftButton || state.attempted) return QString();
  const QPoint moved = event->pos() - QPoint(state.pressX, state.pressY);
  if (moved.manhattanLength() < QApplication::startDragDistance()) return QString();
  // Set before the row lookup, so a drag that begins over empty space also uses up this press's
  // attempt.
  state.attempted = true;
  const QTreeWidgetItem* item = table->itemAt(event->pos());
  if (!item) return QString();
  return QStringLiteral("0/%1").arg(item->text(g_DragIdColumn));
}

void StorePopupAnchor(QTreeWidget* table, const QPoint& viewportPos) {
  QWidget* parent = table->parentWidget();
  // A table without a parent stores the position in its own coordinates instead.
  g_PopupPos = parent ? table->viewport()->mapTo(parent, viewportPos) : table->viewport()->mapToParent(viewportPos);
}

void SetUpTableWidget(QTreeWidget* table) {
  table->setRootIsDecorated(false);
  table->setFrameStyle(0);
  table->setFocusPolicy(Qt::NoFocus);
  // Move events must arrive with no button held, since Table::mouseMoveEvent keeps the popup
  // anchor current from them.
  table->setMouseTracking(true);
  // The view measures one row and uses its height for the rest, so rows of differing height do not
  // fit here.
  table->setUniformRowHeights(true);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A scroll bar that is permanently shown keeps the column space the same whatever the row count.
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  table->header()->setStretchLastSection(false);
  table->setAlternatingRowColors(true);
  // Presses go to the base class until a screen turns dragging on, because HandleTablePress and
  // GetTableDragText both test this flag.
  table->setDragEnabled(false);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->headerItem()->setText(0, QString());  // an unfilled table shows no column number as its heading
}

void PrepareHeaderTooltip(QTreeWidget* table, int column, QString& labelOut) {
  // A negative column means no section is under the mouse; its label is empty.
  labelOut = column >= 0 ? table->headerItem()->text(column) : QString();
  table->header()->setToolTip(GetColumnTooltipText(labelOut));
}

// Header

Header::Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setStretchLastSection(false);
  setSectionResizeMode(QHeaderView::Fixed);
  setDefaultAlignment(Qt::AlignCenter);
  setMouseTracking(true);
}

void Header::mouseMoveEvent(QMouseEvent* event) {
  // Past the last section the index is -1. The signal goes out on each move, even within the same
  // section.
  hoveredSection = logicalIndexAt(event->pos());
  emit changeEnter(hoveredSection);
}

// hoveredSection keeps the last section reported, so listeners learn of the exit from the signal
// alone.
void Header::leaveEvent(QEvent* /*event*/) { emit changeLeave(); }

// Table

Table::Table(QWidget* parent) : QTreeWidget(parent) { SetUpTableWidget(this); }

void Table::BeginFill() {
  // Each BeginFill needs its EndFill, or the table stays unpainted.
  setUpdatesEnabled(false);
  clear();
  // Registers set before this call are lost, so a screen sets its own after BeginFill and before
  // sorting.
  ResetRowSortRegisters();
}

void Table::EndFill() { setUpdatesEnabled(true); }

void Table::prepareTooltip(int column) { PrepareHeaderTooltip(this, column, tooltipHeaderText); }

void Table::setHeaderStyle(CTeam* team, CLeague* /*league*/) { setStyleSheet(GetTableHeaderStyle(team)); }

void Table::mousePressEvent(QMouseEvent* event) {
  if (HandleTablePress(this, drag, event)) QTreeWidget::mousePressEvent(event);
}

void Table::mouseReleaseEvent(QMouseEvent* event) {
  // The column argument tells the button, not the cell: 0 for left, 1 for any other, the back and
  // forward buttons included. The item is null when the release is over empty space. The base
  // handler is not called, so the click is not reported a second time.
  emit itemClicked(itemAt(event->pos()), event->button() == Qt::LeftButton ? 0 : 1);
  if (event->button() == Qt::BackButton && IsHistoryBackAllowed()) emit BackSlotClicked();
  if (event->button() == Qt::ForwardButton && IsHistoryNextAllowed()) emit NextSlotClicked();
}

void Table::mouseMoveEvent(QMouseEvent* event) {
  // Stored before the drag test, so that the anchor also follows moves made while dragging.
  StorePopupAnchor(this, event->pos());
  if (!(dragEnabled() && event->buttons() == Qt::LeftButton)) {
    QTreeWidget::mouseMoveEvent(event);
    return;
  }
  const QString text = GetTableDragText(this, drag, event);
  // With dragging on and the left button held, a move that starts no drag is dropped here and does
  // not reach the base class.
  if (text.isEmpty()) return;
  auto* data = new QMimeData();
  data->setText(text);
  auto* dragObject = new QDrag(this);
  // The drag object takes ownership of the mime data.
  dragObject->setMimeData(data);
  RunDrag(dragObject);
}

void Table::leaveEvent(QEvent* /*event*/) { emit ClosePlayerPopup(); }

// Blocks until the drop or cancel. Being virtual, it lets a derived table put its own work around
// the drag.
void Table::RunDrag(QDrag* dragObject) { dragObject->exec(Qt::CopyAction); }

// TableItem

namespace {
// The record whose index is the row's id-column text; null when the text is no number or the
// index names no record.
template <class T>
T* RowRecord(const QTreeWidgetItem& row, T* (*lookup)(int)) {
  // toInt gives 0 for text that is no number, so without this flag a blank cell would name record
  // 0.
  bool ok = false;
  const int index = row.text(g_TableIdColumn).toInt(&ok);
  return ok ? lookup(index) : nullptr;
}

// Plain order of the two rows' cells by the type of the first one's value; a cell without data
// goes before every other.
bool CellBefore(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column) {
  const QVariant mine = a.data(column, Qt::DisplayRole);
  const QVariant theirs = b.data(column, Qt::DisplayRole);
  // Two cells without data count as equal: neither goes before the other.
  if (!mine.isValid()) return theirs.isValid();
  if (!theirs.isValid()) return false;
  // Numbers stored as numbers sort as 9, 10; the same values stored as text sort as "10", "9". The
  // second value is converted to the first one's type, so a column should hold a single type to
  // get a consistent order.
  switch (mine.userType()) {
    case QMetaType::Int:
      return mine.toInt() < theirs.toInt();
    case QMetaType::UInt:
      return mine.toUInt() < theirs.toUInt();
    case QMetaType::LongLong:
      return mine.toLongLong() < theirs.toLongLong();
    case QMetaType::ULongLong:
      return mine.toULongLong() < theirs.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float:
      return NumberBefore(mine.toDouble(), theirs.toDouble());
    case QMetaType::QChar:
      return mine.toChar() < theirs.toChar();
    case QMetaType::QDate:
      return mine.toDate() < theirs.toDate();
    case QMetaType::QTime:
      return mine.toTime() < theirs.toTime();
    case QMetaType::QDateTime:
      return mine.toDateTime() < theirs.toDateTime();
    default:
      return mine.toString() < theirs.toString();
  }
}

// Rows whose id column names a record compare by its key (ties by `tie`, none when null); rows
// that name none go first, in the order of their cells.
template <class T, class K>
bool RecordRowBefore(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column, T* (*lookup)(int),
                     const std::function<K(const T&)>& key, bool (*tie)(const T&, const T&)) {
  const T* ra = RowRecord(a, lookup);
  const T* rb = RowRecord(b, lookup);
  // If both rows lack a record their cells decide; if one does, the result is true only when that
  // one is the first row.
  if (!ra || !rb) return !ra && !rb ? CellBefore(a, b, column) : !ra;
  const K ka = key(*ra);
  const K kb = key(*rb);
  // Testing both directions finds equal keys, and only those reach the tie rule. Without a tie
  // rule equal keys give false both ways, as a sort requires.
  if (NumberBefore(ka, kb)) return true;
  if (NumberBefore(kb, ka)) return false;
  return tie && tie(*ra, *rb);
}

bool LastNameTie(const CPlayer& a, const CPlayer& b) { return LastNameBefore(&a, &b); }
bool TeamNameTie(const CTeam& a, const CTeam& b) { return TeamNameBefore(a, b); }

using PlayerLookup = CPlayer* (*)(int);

// The list the table's id column indexes: the retired list for a table that says so.
PlayerLookup RowPlayerLookup(const QTreeWidget* view) {
  const auto* table = qobject_cast<const Table*>(view);
  // The cast gives null for a view that is not a Table, and such a view uses the ordinary player
  // list.
  return table && table->retiredPlayerRows ? GetRetiredPlayerByIndex : GetPlayerByIndex;
}

bool PlayerKeyBefore(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column,
                     const std::function<double(const CPlayer&)>& key, bool tieByName) {
  return RecordRowBefore<CPlayer, double>(a, b, column, RowPlayerLookup(a.treeWidget()), key,
                                          tieByName ? LastNameTie : nullptr);
}

bool AttendanceBefore(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column, bool total, bool home) {
  // The id column must hold team indexes here. Equal attendance falls back to the team name.
  return RecordRowBefore<CTeam, double>(
      a, b, column, GetTeamByIndex,
      [total, home](const CTeam& t) { return static_cast<double>(t.GetAverageAttendance(total, home)); }, TeamNameTie);
}

// A nation name or population; a nation with no record goes first as any record-less row.
bool NationBefore(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column, bool byName) {
  const CNation* na = RowRecord(a, GetNationByIndex);
  const CNation* nb = RowRecord(b, GetNationByIndex);
  if (!na || !nb) return !na && !nb ? CellBefore(a, b, column) : !na;
  // Nations with equal names or populations count as equal; no second key is used.
  if (byName) return na->GetName() < nb->GetName();
  return na->population < nb->population;
}

double CellNumber(const QTreeWidgetItem& row, int column) {
  bool ok = false;
  // Text that is no number, such as "-", counts as 0 and sorts among the zeros.
  const double value = row.text(column).toDouble(&ok);
  return ok ? value : 0.0;
}
}  // namespace

// The base constructor appends the item to the table, which then owns it.
TableItem::TableItem(QTreeWidget* parent) : QTreeWidgetItem(parent, 0) {}

void AddComparisonRows(QTreeWidget* table, const QList<ComparisonRow>& rows) {
  for (const ComparisonRow& r : rows) {
    auto* item = new TableItem(table);
    // setData keeps the figure an integer, so CellBefore compares it by value; setText would make
    // it text.
    item->setData(0, Qt::DisplayRole, r.away);
    item->setText(1, r.name);
    item->setData(2, Qt::DisplayRole, r.home);
    for (int c = 0; c < 3; ++c) item->setTextAlignment(c, Qt::AlignCenter);
  }
}

bool TableItem::operator<(const QTreeWidgetItem& other) const {
  // An item outside any table has no sort column and compares by column 0.
  const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
  g_RowSortColumn = column;
  const QTreeWidgetItem& me = *this;
  // Must come before the register tests: an unused register holds -1 and would match a sort column
  // of -1.
  if (column < 0) return CellBefore(me, other, column);
  // The first matching register wins. After a reset the position and last name registers are both
  // 0, so column 0 sorts by position until a screen changes one of them.
  if (column == g_SortColPosition)
    return PlayerKeyBefore(
        me, other, column, [](const CPlayer& p) { return double(p.position); }, true);
  // No tie rule is given, so players with the same last name count as equal.
  if (column == g_SortColLastName)
    return RecordRowBefore<CPlayer, QString>(
        me, other, column, RowPlayerLookup(treeWidget()), [](const CPlayer& p) { return p.GetLastName(); }, nullptr);
  if (column == g_SortColOverall)
    return PlayerKeyBefore(
        me, other, column, [](const CPlayer& p) { return double(p.overallRating); }, true);
  if (column == g_SortColPotential)
    return PlayerKeyBefore(
        me, other, column, [](const CPlayer& p) { return double(p.overallPotential); }, true);
  if (column == g_SortColContentment)
    return PlayerKeyBefore(
        me, other, column, [](const CPlayer& p) { return double(p.contentment); }, true);
  if (column == g_SortColNationName) return NationBefore(me, other, column, true);
  if (column == g_SortColNationPopulation) return NationBefore(me, other, column, false);
  if (column == g_SortColCapHit)
    return PlayerKeyBefore(
        me, other, column, [](const CPlayer& p) { return double(p.GetCapHit(2)); }, true);
  // These columns hold numbers as text; reading them through CellNumber puts "9" before "10".
  for (int reg : {g_SortColNumeric1, g_SortColNumeric2, g_SortColNumeric3, g_SortColNumeric4, g_SortColNumeric5})
    if (column == reg) return NumberBefore(CellNumber(me, column), CellNumber(other, column));
  if (column == g_SortColHomeAttendanceTotal) return AttendanceBefore(me, other, column, true, true);
  if (column == g_SortColAwayAttendanceTotal) return AttendanceBefore(me, other, column, true, false);
  if (column == g_SortColHomeAttendanceAverage) return AttendanceBefore(me, other, column, false, true);
  if (column == g_SortColAwayAttendanceAverage) return AttendanceBefore(me, other, column, false, false);
  // A column that no register names is ordered by its cells alone.
  return CellBefore(me, other, column);
}
