#include "ui/widgets/helpers/graphicseffect.h"

#include <QGraphicsEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>

QImage ApplyGraphicsEffectToImage(QGraphicsEffect* effect, const QImage& image) {
  if (image.isNull()) {
    delete effect;
    return QImage();
  }
  if (!effect) return image.copy();
  // The scene owns the item and the item the effect: both go with the scene.
  QGraphicsScene scene;
  auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(image));
  item->setGraphicsEffect(effect);
  scene.addItem(item);
  QImage result(image.size(), QImage::Format_ARGB32);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  scene.render(&painter, QRectF(), QRectF(0, 0, image.width(), image.height()), Qt::KeepAspectRatio);
  painter.end();
  return result;
}
