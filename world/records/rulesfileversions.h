#pragma once
#include <QtGlobal>

// File versions of "rules.dat", oldest first; the gating rule is in
// world/records/store/streamutil.h. A new version goes before kCurrent, which then names it.

namespace RulesFileVersion {
constexpr qint32 kFirst = 0;  // Qt 4.8 stream
constexpr qint32 kWithMaxMinorSalary = 1;
constexpr qint32 kWithEngineRates = 2;
constexpr qint32 kWithFightsPerGame = 3;
constexpr qint32 kWithQt5Stream = 4;
constexpr qint32 kWithExtraFlag13 = 5;
// The historical season of the set, the signing deadline, the junior and contract-year rules,
// the active-roster counting flag and the over-age limit.
constexpr qint32 kWithSeasonAndRosterRules = 6;
constexpr qint32 kWithThreeYearEntryLevel = 7;
constexpr qint32 kCurrent = kWithThreeYearEntryLevel;
}  // namespace RulesFileVersion
