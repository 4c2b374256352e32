#pragma once
#include <QtGlobal>

// File versions of "personal.dat", oldest first; the gating rule is in
// world/records/store/streamutil.h. A new version goes before kCurrent, which then names it.

namespace PersonalFileVersion {
constexpr qint32 kFirst = 0;                    // Qt 4.8 stream
constexpr qint32 kWithoutFirstVersionList = 1;  // a count, its i32 values and a u16 after the reputation
constexpr qint32 kWithSeasonRecords = 1;        // the salary earned and the season lines
constexpr qint32 kWithAssignmentStartDate = 2;
constexpr qint32 kWithScoutingTargets = 2;
constexpr qint32 kWithAssignmentValuesAsReals = 3;  // before: i32
constexpr qint32 kWithAssignmentValuesKept = 5;     // before: read and dropped
constexpr qint32 kWithPassword = 6;
constexpr qint32 kWithPortrait = 7;
constexpr qint32 kWithScoutedPlayers = 8;
constexpr qint32 kWithFarmControl = 9;  // before: the default team relations
constexpr qint32 kWithUnreadMessages = 10;
constexpr qint32 kWithQt5Stream = 11;
constexpr qint32 kWithLastJobChangeDate = 12;
constexpr qint32 kCurrent = 13;  // the records are those of version 12
}  // namespace PersonalFileVersion
