#pragma once
#include <QImage>

class QGraphicsEffect;

// The image drawn through a graphics effect, as a 32-bit ARGB image of the same size on
// transparency. The helper takes ownership of `effect` and destroys it before returning. A null
// image gives a null image; without an effect the result is a copy of the image.
QImage ApplyGraphicsEffectToImage(QGraphicsEffect* effect, const QImage& image);
