#pragma once
#include <QtGlobal>

// File versions of "teams.dat" (whose version the all-star records follow too) and
// "allstarteams.dat", oldest first. The gating rule is in world/records/store/streamutil.h; a
// new version goes before kCurrent, which then names it.

namespace TeamFileVersion {
constexpr qint32 kFirst = 0;                   // Qt 4.8 stream
constexpr qint32 kWithoutScoutingReports = 1;  // before: the team's reports, handed to the players
constexpr qint32 kWithScoutingLevels = 2;
constexpr qint32 kWithAllParentTeams = 3;
constexpr qint32 kWithNegotiations = 4;
constexpr qint32 kWithHotSeats = 5;
constexpr qint32 kWithOfferSheets = 6;
constexpr qint32 kWithDraftList = 7;
constexpr qint32 kWithReserveList = 8;
constexpr qint32 kWithoutDroppedValue = 8;  // one i32 after the second stored id
constexpr qint32 kWithStaffLinks = 10;
constexpr qint32 kWithOfferTotal = 11;  // before: the open offers are summed on load
constexpr qint32 kWithUniformColours = 12;
constexpr qint32 kWithManagerTexts = 13;
constexpr qint32 kWithLateFlag = 14;
constexpr qint32 kWithTeamLevel = 15;
constexpr qint32 kWithQt5Stream = 16;
constexpr qint32 kWithZoneTable = 17;
constexpr qint32 kWithByteZoneCells = 18;  // before: u16 cells
constexpr qint32 kWithGameplan = 19;
constexpr qint32 kWithBudgetFields = 20;  // budget, budget factor and mode, the owner slot
constexpr qint32 kWithPopularity = 21;
constexpr qint32 kWithHelmetPictures = 22;  // the home and away helmet picture paths
constexpr qint32 kCurrent = kWithHelmetPictures;
}  // namespace TeamFileVersion

// "allstarteams.dat": its version picks the stream format only; its records are read at the
// version of "teams.dat".
namespace AllStarTeamFileVersion {
constexpr qint32 kFirst = 0;  // Qt 4.8 stream
constexpr qint32 kWithQt5Stream = 1;
constexpr qint32 kCurrent = kWithQt5Stream;
}  // namespace AllStarTeamFileVersion
