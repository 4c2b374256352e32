#include "ui/screens/game/module.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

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

namespace {

// The largest rectangle, inset alike from every edge, where `image` holds one opaque colour (its
// centre's); empty when there is none. Insets grow monotonically, so the smallest is searched.
QRect UniformInterior(const QImage& image, QColor* colour) {
  const int w = image.width();
  const int h = image.height();
  if (w < 3 || h < 3 || image.format() != QImage::Format_ARGB32_Premultiplied) return {};
  const QRgb centre = reinterpret_cast<const QRgb*>(image.constScanLine(h / 2))[w / 2];
  if (qAlpha(centre) != 255) return {};
  const auto uniform = [&](int inset) {
    for (int y = inset; y < h - inset; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = inset; x < w - inset; ++x)
        if (line[x] != centre) return false;
    }
    return true;
  };
  int high = (std::min(w, h) - 1) / 2;  // the inset that leaves the centre line alone
  if (!uniform(high)) return {};
  int low = 0;
  while (low < high) {
    const int mid = (low + high) / 2;
    if (uniform(mid)) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  *colour = QColor::fromRgba(centre);
  return QRect(high, high, w - 2 * high, h - 2 * high);
}

}  // namespace

QStyle::State Module::CurrentState() const {
  QStyleOption option;
  option.initFrom(this);
  return option.state;
}

QRect Module::OpaqueRect() const {
  if (background.isNull() || background.size() != size() * devicePixelRatioF() || backgroundState != CurrentState())
    return {};
  return interior;
}

void Module::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  QStyleOption option;
  option.initFrom(this);
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  if (background.isNull() || background.size() != pixels || backgroundState != option.state) {
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    {
      QPainter cache(&drawn);
      style()->drawPrimitive(QStyle::PE_Widget, &option, &cache, this);
    }
    // On a scaled screen the picture's pixels are not the panel's: it is drawn whole.
    interior = ratio == 1.0 ? UniformInterior(drawn, &interiorColour) : QRect();
    background = QPixmap::fromImage(drawn);
    backgroundState = option.state;
  }
  QPainter painter(this);
  if (interior.isEmpty()) {
    painter.drawPixmap(0, 0, background);
    return;
  }
  // The same pixels as drawing the whole picture: the inside is that one opaque colour.
  painter.fillRect(interior, interiorColour);
  const int inset = interior.left();
  const int w = width();
  const int h = height();
  for (const QRect& border : {QRect(0, 0, w, inset), QRect(0, h - inset, w, inset),
                              QRect(0, inset, inset, h - 2 * inset), QRect(w - inset, inset, inset, h - 2 * inset)})
    if (!border.isEmpty()) painter.drawPixmap(border.topLeft(), background, border);
}

void Module::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
      background = QPixmap();
      interior = QRect();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}
