/*
 * Carries players by drag and drop between the dressed table and the line slots. Both sources
 * override RunDrag to mark the drag data with the player's index under a private format, and a
 * slot takes a drop only when that format, the source widget and its own drop setting all agree.
 */
#include "ui/widgets/lineup/lineupslotlabel.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

const QString kLineupPlayerMimeType = QStringLiteral("application/x-vkr2-lineup-player");

namespace {
// The player index of lineup drag data; -1 when it holds none.
int LineupDragPlayer(const QMimeData* data) {
  if (!data || !data->hasFormat(kLineupPlayerMimeType)) return -1;
  bool ok = false;
  // `ok` tells a real player 0 from text that is no number, which also converts to 0.
  const int player = QString::fromLatin1(data->data(kLineupPlayerMimeType)).toInt(&ok);
  return ok && player >= 0 ? player : -1;
}
}  // namespace

// The index is the second field of the drag's text: "0/57" gives 57, and text without a slash
// fails. On failure the data is left unchanged.
bool MarkLineupDrag(QMimeData* data) {
  if (!data || !data->hasText()) return false;
  bool ok = false;
  const int player = data->text().section(QLatin1Char('/'), 1, 1).toInt(&ok);
  if (!ok || player < 0) return false;
  data->setData(kLineupPlayerMimeType, QByteArray::number(player));
  return true;
}

// LineupSlotLabel

LineupSlotLabel::LineupSlotLabel(QWidget* parent) : LineupLabel(parent) { setTextFormat(Qt::PlainText); }

// Qt reports a null source for a drag from another application, so such drags are refused.
bool LineupSlotLabel::AcceptsLineupDrag(const QMimeData* data, const QObject* source) const {
  if (!acceptDrops() || !source || LineupDragPlayer(data) < 0) return false;
  return qobject_cast<const LineupSlotLabel*>(source) || qobject_cast<const LineupDressedTable*>(source);
}

bool LineupSlotLabel::TakeLineupDrop(const QMimeData* data, const QObject* source) {
  if (!AcceptsLineupDrag(data, source)) return false;
  // Rebuilds the "0/index" text from the private format, so the drag's own text is not used.
  return HandleDrop(QStringLiteral("0/%1").arg(LineupDragPlayer(data)), source);
}

void LineupSlotLabel::dragEnterEvent(QDragEnterEvent* event) {
  if (AcceptsLineupDrag(event->mimeData(), event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void LineupSlotLabel::dragMoveEvent(QDragMoveEvent* event) {
  if (AcceptsLineupDrag(event->mimeData(), event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void LineupSlotLabel::dropEvent(QDropEvent* event) {
  if (TakeLineupDrop(event->mimeData(), event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void LineupSlotLabel::RunDrag(QDrag* dragObject) {
  // A drag that is never executed has to be released here; Qt disposes of one that ran.
  if (!CanStartDrag() || !MarkLineupDrag(dragObject->mimeData())) {
    dragObject->deleteLater();
    return;
  }
  dragObject->exec(Qt::CopyAction);
}

// LineupDressedTable

LineupDressedTable::LineupDressedTable(QWidget* parent) : PlayerTable(parent) {}

void LineupDressedTable::RunDrag(QDrag* dragObject) {
  if (!MarkLineupDrag(dragObject->mimeData())) {
    dragObject->deleteLater();
    return;
  }
  dragObject->exec(Qt::CopyAction);
}
