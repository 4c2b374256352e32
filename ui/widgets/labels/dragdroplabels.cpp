/*
 * Lets players and position markers be dragged between labels as plain text, and turns links in
 * rich text into player pop-up and menu requests. A left press arms a drag, a long enough move
 * disarms it and runs it, and the receiving label parses the text in HandleDrop, whose result
 * accepts or ignores the drop. TextLabel instead reads the link under the pointer and leaves the
 * player or position in shared globals before it emits.
 */
#include "ui/widgets/labels/dragdroplabels.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QStringList>

#include "ui/shell/contentarea.h"
#include "ui/widgets/tables/table.h"
#include "world/records/store/worldlists.h"

bool ShouldStartDrag(bool dragEnabled, bool armed, Qt::MouseButtons held, const QPoint& pressPoint, const QPoint& pos) {
  if (!dragEnabled || !armed || held != Qt::LeftButton) return false;
  return (pos - pressPoint).manhattanLength() >= QApplication::startDragDistance();
}

bool AcceptsLabelDrag(const QMimeData* data, const QObject* source) {
  return source && data && data->hasFormat(QStringLiteral("text/plain"));
}

namespace {
// Remembers a left press as the start of a possible drag.
void ArmDrag(const QMouseEvent* event, bool dragEnabled, QPoint& pressPoint, bool& armed) {
  // A release does not clear `armed`; ShouldStartDrag also needs the left button held, and the
  // next left press sets a new press point.
  if (event->button() != Qt::LeftButton || !dragEnabled) return;
  pressPoint = event->pos();
  armed = true;
}

void TakeDragEnter(QDragEnterEvent* event) {
  if (AcceptsLabelDrag(event->mimeData(), event->source()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TakeDrop(QDropEvent* event, bool taken) {
  if (taken)
    event->acceptProposedAction();
  else
    event->ignore();
}

QString DroppedText(const QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  // Without text the result is empty, which both HandleDrop methods refuse.
  return data && data->hasText() ? data->text() : QString();
}

// The text after the first "#" of a link target; empty when there is none.
QString LinkId(const QString& target) {
  const int hash = target.indexOf(QLatin1Char('#'));
  return hash < 0 ? QString() : target.mid(hash + 1);
}
}  // namespace

// LineupLabel

LineupLabel::LineupLabel(QWidget* parent) : QLabel(parent) { setAcceptDrops(true); }

bool LineupLabel::HandleDrop(const QString& text, const QObject* source) {
  if (!source) return false;
  const QStringList sections = text.split(QLatin1Char('/'));
  if (sections.size() < 2) return false;
  bool ok = false;
  const int marker = sections.at(0).toInt(&ok);
  if (!ok) return false;
  const int player = sections.at(1).toInt(&ok);
  if (!ok || player < 0) return false;
  if (marker == 0) {
    // Slots dragged by mouseMoveEvent arrive here too, as their marker is 0: "0/57/3" sets player
    // 57, and the 3 is not read. The player is stored before the signal so that receivers find it
    // in place.
    playerId = player;
    emit playerDroped(slotIndex);
    return true;
  }
  // Members change only after the last check, so a bad source slot leaves the label as it was.
  // "1/57/3" dropped on a slot holding 40 gives previous player 40, player 57 and source slot 3.
  if (sections.size() < 3) return false;
  const USHORT from = sections.at(2).toUShort(&ok);
  if (!ok) return false;
  previousPlayerId = playerId;
  playerId = player;
  sourceSlot = from;
  emit playerDropedChange(slotIndex, sourceSlot);
  return true;
}

void LineupLabel::mousePressEvent(QMouseEvent* event) { ArmDrag(event, dragEnabled, pressPoint, dragArmed); }

void LineupLabel::mouseReleaseEvent(QMouseEvent* event) {
  switch (event->button()) {
    case Qt::RightButton:
      if (clearEnabled) emit clearLabel(slotIndex);
      break;
    case Qt::LeftButton:
      emit labelClicked(slotIndex);
      break;
    case Qt::BackButton:
      if (IsHistoryBackAllowed()) emit BackSlotClicked();
      break;
    case Qt::ForwardButton:
      if (IsHistoryNextAllowed()) emit NextSlotClicked();
      break;
    default:
      break;
  }
}

void LineupLabel::mouseMoveEvent(QMouseEvent* event) {
  if (!ShouldStartDrag(dragEnabled, dragArmed, event->buttons(), pressPoint, event->pos())) return;
  // Disarmed before the drag runs, so further moves of the same press cannot start a second one.
  dragArmed = false;
  auto* data = new QMimeData();
  // An empty slot sends "0/-1/3" from slot 3, which HandleDrop refuses because the player is
  // negative.
  data->setText(QStringLiteral("%1/%2/%3").arg(0).arg(playerId).arg(slotIndex));
  auto* dragObject = new QDrag(this);
  drag = dragObject;
  mimeData = data;
  // The drag takes ownership of the data; the QPointer members only watch both objects and turn
  // null when they are deleted.
  dragObject->setMimeData(data);
  RunDrag(dragObject);
}

void LineupLabel::dragEnterEvent(QDragEnterEvent* event) { TakeDragEnter(event); }

void LineupLabel::dropEvent(QDropEvent* event) { TakeDrop(event, HandleDrop(DroppedText(event), event->source())); }

void LineupLabel::RunDrag(QDrag* dragObject) { dragObject->exec(Qt::CopyAction); }

// PositionLabel

PositionLabel::PositionLabel(QWidget* parent) : QLabel(parent) {}

void PositionLabel::mousePressEvent(QMouseEvent* event) { ArmDrag(event, dragEnabled, pressPoint, dragArmed); }

// The empty handler leaves the event accepted, so the release does not go on to the parent widget.
void PositionLabel::mouseReleaseEvent(QMouseEvent* /*event*/) {}

void PositionLabel::mouseMoveEvent(QMouseEvent* event) {
  if (!ShouldStartDrag(dragEnabled, dragArmed, event->buttons(), pressPoint, event->pos())) return;
  dragArmed = false;
  auto* data = new QMimeData();
  // A bare number is what ZoneLabel parses; a LineupLabel refuses it for having fewer than two
  // sections.
  data->setText(QString::number(positionIndex));
  auto* dragObject = new QDrag(this);
  drag = dragObject;
  mimeData = data;
  dragObject->setMimeData(data);
  RunDrag(dragObject);
}

void PositionLabel::enterEvent(QEvent* /*event*/) { emit OpenPlayerPopup(playerId, false); }

void PositionLabel::leaveEvent(QEvent* /*event*/) { emit ClosePlayerPopup(); }

void PositionLabel::dragEnterEvent(QDragEnterEvent* event) { TakeDragEnter(event); }

void PositionLabel::RunDrag(QDrag* dragObject) { dragObject->exec(Qt::CopyAction); }

// ZoneLabel

ZoneLabel::ZoneLabel(QWidget* parent) : QLabel(parent) { setAcceptDrops(true); }

bool ZoneLabel::HandleDrop(const QString& text, const QObject* source) {
  if (!source) return false;
  bool ok = false;
  // Refuses negative numbers, numbers above 65535 and a lineup drag such as "0/57/3".
  const USHORT position = text.toUShort(&ok);
  if (!ok) return false;
  emit posDroped(position, zoneIndex);
  return true;
}

void ZoneLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) emit labelClicked(zoneIndex);
}

void ZoneLabel::dragEnterEvent(QDragEnterEvent* event) { TakeDragEnter(event); }

void ZoneLabel::dropEvent(QDropEvent* event) { TakeDrop(event, HandleDrop(DroppedText(event), event->source())); }

// TextLabel

PlayerLinkHover HoverForLink(const QString& target) {
  PlayerLinkHover hover;
  // Tested separately because "player_retired" also contains "player". So "player_retired#12"
  // opens retired player 12, "player#-1" closes the pop-up, and "player#x" leaves it as it is.
  const bool retired = target.contains(QLatin1String("player_retired"));
  if (!retired && !target.contains(QLatin1String("player")) && !target.contains(QLatin1String("PLAYER"))) {
    hover.kind = PlayerLinkHover::Close;
    return hover;
  }
  const QString idText = LinkId(target);
  bool ok = false;
  const int id = idText.toInt(&ok);
  if (idText.isEmpty() || !ok) return hover;
  if (id < 0) {
    hover.kind = PlayerLinkHover::Close;
    return hover;
  }
  hover.kind = PlayerLinkHover::Open;
  hover.player = id;
  hover.retired = retired;
  return hover;
}

int ContextPlayerForLink(const QString& target) {
  // The "#" must follow directly, so "player_retired#12" gives -1 and retired players get no
  // context menu.
  if (!target.contains(QLatin1String("player#")) && !target.contains(QLatin1String("PLAYER#"))) return -1;
  bool ok = false;
  const int id = LinkId(target).toInt(&ok);
  return ok && id >= 0 ? id : -1;
}

TextLabel::TextLabel(QWidget* parent) : QTextBrowser(parent) {
  // Keeps the browser from loading the target itself; anchorClicked is still emitted.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  // Without tracking, moves arrive only while a button is held, and hovering over a link would go
  // unnoticed.
  viewport()->setMouseTracking(true);
  // The browser's own menu would open on the press (X11) and swallow the release that asks for
  // the player menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The base class handler is what emits anchorClicked for a left click.
    QTextBrowser::mouseReleaseEvent(event);
    return;
  }
  if (event->button() != Qt::RightButton) return;
  const int player = ContextPlayerForLink(anchorAt(event->pos()));
  if (player < 0) return;
  // The signal carries no player, so the global has to be set before it is emitted.
  g_SelectedPlayer = player;
  emit openContextMenu();
}

void TextLabel::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = viewport()->mapTo(this, event->pos());
  // The position is in this label's coordinates, except over a link that opens a pop-up, where it
  // is changed to the parent's before the signal goes out. This runs on each move, so the open
  // request repeats while the pointer travels along a link.
  g_PopupPos = pos;
  const PlayerLinkHover hover = HoverForLink(anchorAt(event->pos()));
  if (hover.kind == PlayerLinkHover::Open) {
    g_PopupPos = mapToParent(pos);
    emit OpenPlayerPopup(hover.player, hover.retired);
  } else if (hover.kind == PlayerLinkHover::Close) {
    emit ClosePlayerPopup();
  }
  QTextBrowser::mouseMoveEvent(event);
}

void TextLabel::leaveEvent(QEvent* event) {
  emit ClosePlayerPopup();
  QTextBrowser::leaveEvent(event);
}
