#pragma once
#include <QString>

class QImage;

// Writes `picture` to $VKR_SHOTS_DIR as "<stem>_<width>x<height>.png"; without the variable it
// writes nothing.
void SaveGalleryShot(const QImage& picture, const QString& stem);
