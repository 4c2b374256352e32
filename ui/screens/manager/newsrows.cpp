/*
 * Builds the tree rows of a message list: each message is filtered first, then turned into an item
 * with its subject, date, id and optional colour. Bodies take a separate path and only have their
 * line feeds converted.
 */
#include "ui/screens/manager/newsrows.h"

#include "sim/sim.h"
#include "ui/widgets/tables/table.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"

// A null pointer counts as no row, so callers may pass lists with gaps.
bool IsNewsRow(const CMessage* message) {
  return message && !message->deleted && message->category != NewsCategory::kDud;
}

QList<QTreeWidgetItem*> NewNewsRows(const QList<CMessage*>& messages, int column, const QString& todayText,
                                    const std::function<QColor(const CMessage&)>& colour) {
  // Without a running sim this date is invalid, and a message with a valid date is then never
  // shown as today's.
  const QDate today = g_CSim ? g_CSim->Date : QDate();
  QList<QTreeWidgetItem*> rows;
  rows.reserve(messages.size());
  for (CMessage* listed : messages) {
    if (!IsNewsRow(listed)) continue;
    // The items have no parent yet, so whoever receives the list must insert them in a tree or
    // delete them.
    auto* item = new TableItem(nullptr);
    item->setText(column, PlainTextOfRich(listed->GetSubject()));
    item->setText(column + 1, listed->date == today ? todayText : listed->date.toString(QStringLiteral("dd/MM/yyyy")));
    item->setData(0, Qt::UserRole, listed->messageId);
    const QColor shade = colour(*listed);
    if (shade.isValid()) {
      item->setForeground(column, shade);
      item->setForeground(column + 1, shade);
    }
    rows.append(item);
  }
  return rows;
}

QString NewsBodyHtml(QString body) { return body.replace(QLatin1Char('\n'), QStringLiteral("<br>")); }
