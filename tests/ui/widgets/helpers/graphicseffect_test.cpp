/*
 * Checks that an image drawn through an effect comes back changed but with the same size and
 * format, and that the effect passed in is destroyed.
 */
#include "ui/widgets/helpers/graphicseffect.h"

#include <gtest/gtest.h>

#include <QGraphicsEffect>
#include <QPointer>

TEST(GraphicsEffect, DrawsTheImageThroughTheEffectAndDestroysIt) {
  QImage image(8, 6, QImage::Format_ARGB32);
  image.fill(Qt::white);

  // QPointer turns null when its object is destroyed, so the check below touches no freed memory.
  QPointer<QGraphicsOpacityEffect> effect = new QGraphicsOpacityEffect();
  effect->setOpacity(0.5);
  const QImage result = ApplyGraphicsEffectToImage(effect, image);
  EXPECT_TRUE(effect.isNull());
  ASSERT_EQ(result.size(), image.size());
  EXPECT_EQ(result.format(), QImage::Format_ARGB32);
  // White has alpha 255; at opacity 0.5 that is 127.5, hence 128 give or take 2.
  for (const QPoint& p : {QPoint(0, 0), QPoint(4, 3), QPoint(7, 5)}) EXPECT_NEAR(result.pixelColor(p).alpha(), 128, 2);

  // Without an effect: a copy. A null image: a null image, and the effect still goes.
  EXPECT_EQ(ApplyGraphicsEffectToImage(nullptr, image), image);
  QPointer<QGraphicsOpacityEffect> unused = new QGraphicsOpacityEffect();
  EXPECT_TRUE(ApplyGraphicsEffectToImage(unused, QImage()).isNull());
  EXPECT_TRUE(unused.isNull());
}
