/*
 * Supplies the shared building blocks of the history screens. A screen is named and placed, gets
 * its panel and table, and wraps each filling of rows between BeginHistoryFill and EndHistoryFill,
 * which also set the global sort registers that tables share. Link cells carry a number after a
 * "#", written by HistoryLinkText and read back by HistoryLinkNumber. HistoryFillGuard protects
 * long fills that let events run, using a property on the screen as the marker that a fill is
 * under way.
 */
#include "ui/screens/history/historyframe.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>

#include "ui/shell/contentarea.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/players/player.h"

namespace {
const char kLinkStyle[] = "\" style=\"color: #0171A5;text-decoration:none;font-weight:bold\">";
const char kRetiredLinkStyle[] = "\" style=\"color: #6FD0FC;text-decoration:none;font-weight:bold\">";
constexpr int kMaxLinkDigits = 9;       // stays inside an int
constexpr int kHistoryCellHeight = 20;  // a first size only: the table places its cells
const char kFillingProperty[] = "historyFillRunning";
}  // namespace

void SetUpHistoryScreen(QWidget* screen) {
  screen->setObjectName(GetScreenObjectName());
  screen->setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
}

void PlaceHistoryScreen(QWidget* screen) {
  if (screen->parentWidget()) screen->setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
}

HistoryTable BuildHistoryTable(QWidget* screen, HistoryTableStyle style, bool tooltips) {
  HistoryTable t;
  t.panel = new BackgroundLabel(screen, QString());
  t.header = new Header(screen);
  t.header->setObjectName(QStringLiteral("Header"));
  // The table is a child of the panel, so it moves and dies with it, while the header starts as a
  // child of the screen.
  t.table = new Table(t.panel);
  t.table->setObjectName(style == HistoryTableStyle::kNoHover ? QStringLiteral("NoHover")
                                                              : QStringLiteral("alternate_row_color"));
  t.table->setHeader(t.header);
  if (tooltips) QObject::connect(t.header, &Header::changeEnter, t.table, &Table::prepareTooltip);
  return t;
}

void BeginHistoryFill(Table* table, int idColumn) {
  // With sorting left on, rows could move while their cells are still being set.
  table->setSortingEnabled(false);
  table->BeginFill();
  g_SortColPosition = -1;
  g_SortColLastName = -1;
  // The register is unsigned 16-bit, so a negative column is raised to 0 instead of wrapping, as
  // -1 would to 65535.
  g_TableIdColumn = static_cast<quint16>(qMax(0, idColumn));
}

void EndHistoryFill(Table* table, int column, Qt::SortOrder order) {
  // The rows are sorted once, after all are in, and updates resume last so the intermediate order
  // is not painted.
  if (column >= 0) table->sortItems(column, order);
  table->setSortingEnabled(true);
  if (column >= 0) table->header()->setSortIndicator(column, order);
  table->EndFill();
}

bool IsNarrowHistoryScreen() { return g_ScreenWidth < kWideHistoryScreen; }

void SetHistoryColumns(QTreeWidget* table, const QList<int>& narrow, const QList<int>& wide,
                       const QStringList& titles) {
  const QList<int>& widths = IsNarrowHistoryScreen() ? narrow : wide;
  // The sections must exist before their resize modes can be set, so the column count comes first.
  table->setColumnCount(widths.size());
  // A column that stretched in an earlier layout takes its fixed width again.
  QHeaderView* header = table->header();
  for (int i = 0; i < widths.size() && i < header->count(); ++i)
    if (widths.at(i) >= 1) header->setSectionResizeMode(i, QHeaderView::Fixed);
  SetTableColumns(table, widths, titles);
}

void AlignCells(QTreeWidgetItem* item, Qt::Alignment alignment, std::initializer_list<int> columns) {
  for (int column : columns) item->setTextAlignment(column, static_cast<int>(alignment));
}

void AlignTitles(QTreeWidget* table, Qt::Alignment alignment, std::initializer_list<int> columns) {
  for (int column : columns) table->headerItem()->setTextAlignment(column, static_cast<int>(alignment));
}

QRect HistoryMainPanelRect(int width, int height) { return QRect(5, 5, qMax(0, width - 10), qMax(0, height - 10)); }

// Worked example for 1000 by 800: boxes are 245 by 180, rows start at y 5 and 190, and columns at
// x 5, 255, 505 and 755. The table starts at y 375 and is 420 high. Sizes are clamped at 0, so a
// very small screen yields empty rectangles rather than negative ones.
HistoryGrid HistoryGridLayout(int width, int height) {
  HistoryGrid grid;
  const int boxWidth = width / 4 - 5;
  const int boxHeight = height / 4 - 20;
  const int rowY[2] = {5, 5 + boxHeight + 5};
  for (int row = 0; row < 2; ++row) {
    int x = 5;
    for (int column = 0; column < 4; ++column) {
      // The last box takes what is left up to the right margin, which absorbs the remainder of the
      // division by 4: 240 pixels at width 1000, 243 at width 1003.
      const int w = column < 3 ? boxWidth : width - 5 - x;
      grid.boxes[row][column] = QRect(x, rowY[row], qMax(0, w), qMax(0, boxHeight));
      x += boxWidth + 5;
    }
  }
  const int tableY = rowY[1] + boxHeight + 5;
  grid.table = QRect(5, tableY, qMax(0, width - 10), qMax(0, height - tableY - 5));
  return grid;
}

void LayOutHistoryGrid(const QSize& size, std::initializer_list<QWidget*> row1, std::initializer_list<QWidget*> row2,
                       QWidget* tablePanel) {
  const HistoryGrid grid = HistoryGridLayout(size.width(), size.height());
  const std::initializer_list<QWidget*>* rows[2] = {&row1, &row2};
  for (int row = 0; row < 2; ++row) {
    int column = 0;
    for (QWidget* box : *rows[row]) {
      // The grid has four boxes per row, so further widgets are left where they are. A null widget
      // still uses up its column, keeping the later ones in place.
      if (column >= 4) break;
      if (box) box->setGeometry(grid.boxes[row][column]);
      ++column;
    }
  }
  if (tablePanel) tablePanel->setGeometry(grid.table);
}

QString HistoryLinkText(const QString& anchor, int number, const QString& text, bool retired) {
  // Only the visible text is escaped, so a name containing "&" or "<" shows literally instead of
  // being read as markup.
  return QStringLiteral("<a href=\"") + anchor + QLatin1Char('#') + QString::number(number) +
         QLatin1String(retired ? kRetiredLinkStyle : kLinkStyle) + text.toHtmlEscaped() + QStringLiteral("</a>");
}

QString HistoryPlayerLinkText(const CPlayer& player, bool retired, bool fullName) {
  return HistoryLinkText(retired ? QStringLiteral("player_career_retired") : QStringLiteral("player_career"), player.id,
                         fullName ? player.GetFullName() : player.GetShortName(), retired);
}

QLabel* SetLinkCell(QTreeWidget* table, QTreeWidgetItem* item, int column, const QString& linkText,
                    const QString& objectName) {
  auto* label = new QLabel(table);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::RichText);
  label->setAlignment(kTextCell);
  label->setText(linkText);
  // Sized before it is shown, the label is not first laid out at its text's own size; the table
  // gives it the cell's geometry.
  label->resize(table->columnWidth(column), kHistoryCellHeight);
  table->setItemWidget(item, column, label);
  return label;
}

int HistoryLinkNumber(const QString& link, const QString& keyword) {
  // This is a substring test: the keyword "player_career" also accepts "player_career_retired#57",
  // and both give 57.
  if (keyword.isEmpty() || !link.contains(keyword)) return -1;
  const int hash = link.indexOf(QLatin1Char('#'));
  const QString digits = hash < 0 ? link : link.mid(hash + 1);
  // Nine digits reach at most 999999999, which fits an int. The digit check below also rejects
  // signs, spaces and a second "#", so "player#12#3" gives -1.
  if (digits.isEmpty() || digits.size() > kMaxLinkDigits) return -1;
  for (const QChar c : digits)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
  bool ok = false;
  const int number = digits.toInt(&ok);
  return ok ? number : -1;
}

HistoryFillGuard::HistoryFillGuard(QWidget* screen) : m_screen(screen) {
  // The marker lives on the screen, so a second guard created while events run sees it and stays
  // unentered. A property that was never set reads as false.
  if (!screen || screen->property(kFillingProperty).toBool()) return;
  screen->setProperty(kFillingProperty, true);
  m_entered = true;
  m_wasVisible = screen->isVisible();
}

HistoryFillGuard::~HistoryFillGuard() {
  // Only the guard that set the marker clears it; a dropped nested fill must not release the outer
  // one.
  if (m_entered && m_screen) m_screen->setProperty(kFillingProperty, false);
}

bool HistoryFillGuard::ProcessEvents() {
  if (!m_entered || !m_screen) return false;
  QCoreApplication::processEvents();
  // Event handlers may have deleted the screen, which turns the QPointer null, so it is tested
  // again. Visibility counts only if the screen was visible at the start; one filled before it is
  // first shown carries on.
  return m_screen && !(m_wasVisible && !m_screen->isVisible());
}
