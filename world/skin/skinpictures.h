#pragma once
#include <QImage>
#include <QString>

#include "world/skin/skinfiles.h"

// The default skin's pictures, painted with QPainter from the skin palette alone: shapes and a
// stroke alphabet of our own, no fonts, no randomness, so that every run writes the same bytes.

// The picture of one table file at the table's size. With `antialias` off every pixel is either
// fully transparent or a palette colour; the active-zone marker is always drawn so, because
// every pixel that is not black becomes part of the marker.
QImage PaintSkinPicture(const SkinFileEntry& entry, bool antialias = true);

// Writes every file of SkinFiles() below `skinFolder` and every file of DefaultPictureFiles()
// below `miscFolder`, making the folders they need. False with `error` set at the first file
// that cannot be written.
bool WriteSkinPictures(const QString& skinFolder, const QString& miscFolder, QString* error);
