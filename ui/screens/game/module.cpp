#include "ui/screens/game/module.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

Module::Module(QWidget* parent) : QWidget(parent), dragOffset(0, 0) {
  setWindowFlags(Qt::FramelessWindowHint);
  setAutoFillBackground(true);
}

void Module::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  const QPoint pos = event->pos();
  if (event->button() == Qt::LeftButton && pos.y() < kDragBandHeight && pos.x() >= 0 && pos.x() < width()) {
    raise();
    dragOffset = pos;
    dragging = true;
    event->accept();  // the screen behind the panel does not see the grab
  } else {
    dragging = false;
  }
}

void Module::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  if (!dragging || !parentWidget()) return;
  const QPoint cursor = mapToParent(event->pos());
  if (cursor.x() < 0 || cursor.y() < 0) return;
  move(cursor - dragOffset);
}

void Module::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  QStyleOption option;
  option.initFrom(this);
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  if (background.isNull() || background.size() != pixels || backgroundState != option.state) {
    background = QPixmap(pixels);
    background.setDevicePixelRatio(ratio);
    background.fill(Qt::transparent);
    QPainter cache(&background);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &cache, this);
    backgroundState = option.state;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, background);
}

void Module::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
      background = QPixmap();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}
