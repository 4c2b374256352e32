/*
 * Saves a picture as a PNG with its pixel size in the name; a failed save fails the running test.
 */
#include "support/gallery_shot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

void SaveGalleryShot(const QImage& picture, const QString& stem) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(
      QDir(shots).filePath(QStringLiteral("%1_%2x%3.png").arg(stem).arg(picture.width()).arg(picture.height()))));
}
