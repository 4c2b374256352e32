#pragma once
#include <QtGlobal>

// File versions of "messages.dat", oldest first; the file is always in the Qt 5 stream. The
// gating rule is in world/records/store/streamutil.h; a new version goes before kCurrent, which
// then names it.

namespace MessagesFileVersion {
constexpr qint32 kFirst = 0;
constexpr qint32 kCurrent = 1;  // the records are those of version 0
}  // namespace MessagesFileVersion
