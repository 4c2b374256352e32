/*
 * Builds the cells, columns and links that the player pages fill their tables with. Numbers are
 * stored as display data and links are labels set into the cell. SetProfileLink builds the target,
 * lets AddProfileLink create the label and then has the screen connect it. Headers are translated
 * through ProfileText, and their alignment can be set only once the column count is known.
 */
#include "ui/screens/player/playerinfo_cells.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "ui/screens/player/playerpages.h"
#include "ui/widgets/tables/table.h"

namespace {
// Starts with a space and ends with ">" because it completes the opening tag begun in
// AddProfileLink. The target stands there unquoted and unescaped, so it must not contain spaces or
// ">".
const char kLinkStyle[] = " style=\"color: #0171A5;text-decoration:none;font-weight:bold\">";
}  // namespace

QString ProfileText(const char* text) { return QCoreApplication::translate("PlayerInfoScreen", text); }

void SetProfileNumber(QTreeWidgetItem* item, int column, int value) { item->setData(column, Qt::DisplayRole, value); }

void SetProfileAlignment(QTreeWidgetItem* item, int column, Qt::Alignment horizontal) {
  item->setTextAlignment(column, int(horizontal | Qt::AlignVCenter));
}

void SetProfileColumns(QTreeWidget* table, const QList<int>& widths, const QList<const char*>& headers) {
  QStringList labels;
  for (const char* header : headers) labels << ProfileText(header);
  table->setColumnCount(labels.size());
  table->header()->setSectionResizeMode(QHeaderView::Fixed);
  SetTableColumns(table, widths, labels);
}

void SetProfileHeaderAlignment(QTreeWidget* table, const QList<Qt::Alignment>& alignments) {
  QAbstractItemModel* model = table->model();
  // The fallback last() is evaluated for every section, even when the list has an entry for it, so
  // the list must never be empty.
  for (int i = 0; i < model->columnCount(); ++i)
    model->setHeaderData(i, Qt::Horizontal, int(alignments.value(i, alignments.last())), Qt::TextAlignmentRole);
}

QLabel* AddProfileLink(QTreeWidget* table, QTreeWidgetItem* item, int column, const QString& target,
                       const QString& text) {
  auto* label = new QLabel();  // the cell takes it: one polish, in its place
  label->setObjectName(QStringLiteral("table_click"));
  label->setTextFormat(Qt::RichText);
  label->setText(QStringLiteral("<a href=") + target + QLatin1String(kLinkStyle) + text.toHtmlEscaped() +
                 QStringLiteral("</a>"));
  label->resize(1, 1);  // a sized label is not laid out to its text when the cell shows it
  table->setItemWidget(item, column, label);
  return label;
}

void StyleProfileTable(Table* table, CTeam* team) {
  if (table->styleSheet() != GetTableHeaderStyle(team)) table->setHeaderStyle(team, nullptr);
}

void SetProfileLink(PlayerPagesScreen* screen, QTreeWidget* table, QTreeWidgetItem* item, int column,
                    const QString& kind, int id, int season, const QString& text) {
  QLabel* label = AddProfileLink(table, item, column, QStringLiteral("%1#%2_%3").arg(kind).arg(id).arg(season), text);
  screen->ConnectLinkSlot(label);
}

QString ReportBlockText(const QByteArray& block) {
  // The composer's line breaks are the block's only markup: every other text is escaped.
  QStringList parts = QString::fromUtf8(block).split(QStringLiteral("<br>"));
  // Escaping comes after the split, otherwise the breaks would be escaped too: "a<b<br>c" becomes
  // "a&lt;b<br>c".
  for (QString& part : parts) part = part.toHtmlEscaped();
  return parts.join(QStringLiteral("<br>"));
}
