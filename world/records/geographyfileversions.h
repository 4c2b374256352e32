#pragma once
#include <QtGlobal>

// File versions of the geography files, oldest first; the gating rule is in
// world/records/store/streamutil.h. A new version goes before kCurrent, which then names it.

// "continents.dat"
namespace ContinentFileVersion {
constexpr qint32 kFirst = 0;  // Qt 4.8 stream
constexpr qint32 kWithQt5Stream = 1;
constexpr qint32 kCurrent = 2;  // the records are those of version 1
}  // namespace ContinentFileVersion

// "cities.dat"
namespace CityFileVersion {
constexpr qint32 kFirst = 0;  // Qt 4.8 stream
constexpr qint32 kWithQt5Stream = 1;
constexpr qint32 kCurrent = kWithQt5Stream;
}  // namespace CityFileVersion

// "states.dat"
namespace StateFileVersion {
constexpr qint32 kFirst = 0;  // Qt 4.8 stream
constexpr qint32 kWithQt5Stream = 1;
constexpr qint32 kCurrent = kWithQt5Stream;
}  // namespace StateFileVersion

// "nations.dat"
namespace NationFileVersion {
constexpr qint32 kFirst = 0;  // Qt 4.8 stream
constexpr qint32 kWithExtraList = 1;
constexpr qint32 kWithQt5Stream = 2;
constexpr qint32 kWithIndex = 3;  // before: the position in the list
constexpr qint32 kCurrent = kWithIndex;
}  // namespace NationFileVersion

// "regions.dat"
namespace RegionFileVersion {
constexpr qint32 kFirst = 0;  // Qt 4.8 stream
constexpr qint32 kWithQt5Stream = 1;
constexpr qint32 kCurrent = kWithQt5Stream;
}  // namespace RegionFileVersion
