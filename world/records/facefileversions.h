#pragma once
#include <QtGlobal>

// File versions of "faces_players.dat" and "faces_personnel.dat", oldest first; the gating rule
// is in world/records/store/streamutil.h. A new version goes before kCurrent, which then names it.

namespace FaceFileVersion {
constexpr qint32 kFirst = 0;  // Qt 4.8 stream
constexpr qint32 kWithQt5Stream = 2;
constexpr qint32 kWithByteHair = 3;    // before: hair colour and style as i16
constexpr qint32 kWithAppearance = 3;  // beard colour, grey age, eye colour, squint and the end marker
constexpr qint32 kWithRenderedMood = 4;
constexpr qint32 kCurrent = kWithRenderedMood;
}  // namespace FaceFileVersion
