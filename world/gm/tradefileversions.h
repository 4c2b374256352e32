#pragma once
#include <QtGlobal>

// File versions of "trade.dat", oldest first; the gating rule is in
// world/records/store/streamutil.h. A new version goes before kCurrent, which then names it.

namespace TradeFileVersion {
constexpr qint32 kFirst = 0;  // Qt 4.8 stream
constexpr qint32 kWithQt5Stream = 1;
constexpr qint32 kCurrent = kWithQt5Stream;
}  // namespace TradeFileVersion
