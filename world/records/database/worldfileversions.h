#pragma once
#include <QtGlobal>

// File versions of "world.dat", oldest first; the file is always in the Qt 5 stream. The gating
// rule is in world/records/store/streamutil.h; a new version goes before kCurrent, which then
// names it.

namespace WorldFileVersion {
constexpr qint32 kFirst = 0;
constexpr qint32 kWithTrainingInjuries = 1;
constexpr qint32 kWithSigningQueue = 2;  // signings per day and the queue
constexpr qint32 kWithBlindMode = 3;
constexpr qint32 kWithMultipleManagers = 4;
constexpr qint32 kWithOnlineLeague = 5;  // server, user and the password slot
constexpr qint32 kWithScenarioEnd = 6;
constexpr qint32 kWithWorldOption = 7;
constexpr qint32 kWithBeards = 9;  // no-beard frequency and the beard weights
constexpr qint32 kWithEthnicityFaces = 10;
constexpr qint32 kWithStartSeason = 11;
constexpr qint32 kWithIgnoreGames = 12;
constexpr qint32 kWithFaceGeneration = 13;
constexpr qint32 kCurrent = kWithFaceGeneration;
}  // namespace WorldFileVersion
