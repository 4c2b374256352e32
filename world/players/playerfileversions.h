#pragma once
#include <QtGlobal>

// File versions of "players.dat" and "retired.dat", oldest first. One version serves both files
// and gates the contracts, statistics lines, scouting reports and transactions inside a player
// too. The gating rule is in world/records/store/streamutil.h; a new version goes before
// kCurrent, which then names it.

namespace PlayerFileVersion {
constexpr qint32 kFirst = 0;               // Qt 4.8 stream
constexpr qint32 kWithoutOldValues32 = 1;  // 32 u16 after the goalie ratings
constexpr qint32 kWithScoutingReports = 2;
constexpr qint32 kWithScoutingReportTeam = 2;
constexpr qint32 kWithoutScoutingReportValues = 2;  // three u16 after a report's date
constexpr qint32 kWithDraftRecordsInEights = 2;     // draft records in groups of 8, converted on load
constexpr qint32 kWithoutDraftRecordsInEights = 3;
constexpr qint32 kWithOldValueU16 = 4;
constexpr qint32 kWithoutOldValueI32 = 5;
constexpr qint32 kWithGameLineOffIceTime = 5;
constexpr qint32 kWithCoachingTotals = 6;
constexpr qint32 kWithoutOldCoachingValues = 6;  // nine u16 in place of the coaching totals
constexpr qint32 kWithScoutingReportTexts = 6;
constexpr qint32 kWithCoachingFlags = 7;
constexpr qint32 kWithoutContractValue = 8;  // one u16 after the contract states
constexpr qint32 kWithAuxValueE = 9;
constexpr qint32 kWithSeasonLineShots = 10;
constexpr qint32 kWithRightsLeague = 11;
constexpr qint32 kWithContractOfferFlagB = 12;
constexpr qint32 kWithOldContractsKept = 13;  // before: ended and closed contracts are dropped on load
constexpr qint32 kWithPortrait = 15;
constexpr qint32 kWithGameTable = 16;
constexpr qint32 kWithDraftMark = 17;
constexpr qint32 kWithAuxCounters = 18;
constexpr qint32 kWithStatusYear = 19;
constexpr qint32 kWithOldLists = 19;  // five u16 lists
constexpr qint32 kWithInitialDevelopmentRates = 20;
constexpr qint32 kWithMoodEvents = 21;
constexpr qint32 kWithIceTimeBonus = 23;
constexpr qint32 kWithStayHomeValue = 24;
constexpr qint32 kWithWillingToLeave = 25;
constexpr qint32 kWithoutOldValueU16 = 25;
constexpr qint32 kWithRetiredListFlag = 26;
constexpr qint32 kWithoutTransactionFlag = 27;  // a bool after each transaction's text
constexpr qint32 kWithContractBridgeDemand = 28;
constexpr qint32 kWithQt5Stream = 29;
constexpr qint32 kWithRoles = 30;
constexpr qint32 kWithContractRoles = 31;
constexpr qint32 kWithCondition = 32;
constexpr qint32 kWithRightsPairs = 33;  // before: one team per league index
constexpr qint32 kWithAgingGrowthStop = 34;
constexpr qint32 kWithGoalieGamesStarted = 35;
constexpr qint32 kWithCollegeCommitment = 36;
constexpr qint32 kWithCurrentDevelopmentRates = 37;  // before: copied from the initial rates
constexpr qint32 kWithoutOldLists = 38;
constexpr qint32 kWithoutInjuryValue = 39;  // one u16 after the injury values
constexpr qint32 kWithContractOfferFlagC = 41;
constexpr qint32 kWithOfferSheetWait = 42;  // a bool after the two-way flag
constexpr qint32 kWithInjuryCapRelief = 43;
constexpr qint32 kWithOfferTerms = 43;  // a contract's minor option ... draft position
constexpr qint32 kWithReplacementLink = 44;
constexpr qint32 kWithNewGameValues = 45;  // the veteran value and the coachability roll
constexpr qint32 kWithWaiverState = 46;    // the waiver destination and status
constexpr qint32 kCurrent = kWithWaiverState;
}  // namespace PlayerFileVersion
