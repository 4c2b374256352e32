#pragma once
#include <QtGlobal>

// Table sizes, codes and "none" values of the team record and the tactic template. Code that
// only names these includes this header, not the whole record.

constexpr qint32 kNoPlayerSlot = -1;  // an empty line, claim or captain slot
constexpr quint16 kNoGameplanTemplate = 9999;
constexpr quint16 kNoStoredValue = 9999;  // "none" in u16 fields

// Line slots: the ten lineup vectors and their fixed sizes.
constexpr int kForwardLineSlots = 12;    // lines 1..4: left wing, centre, right wing
constexpr int kDefencePairSlots = 8;     // pairs 1..4: left defence, right defence
constexpr int kPowerPlay54Slots = 10;    // units 1..2, five skaters
constexpr int kPowerPlay53Slots = 10;    // units 1..2, five skaters
constexpr int kPenaltyKill45Slots = 12;  // units 1..3, four skaters
constexpr int kPenaltyKill35Slots = 6;   // units 1..2, three skaters
constexpr int kFourOnFourSlots = 8;      // units 1..2, four skaters
constexpr int kExtraAttackerSlots = 2;
constexpr int kShootoutShooterSlots = 5;  // in shooting order
constexpr int kLineupGoalieSlots = 2;     // starter, backup

constexpr int kWaiverClaimSlots = 10;
constexpr int kParentTeamSlots = 8;
constexpr int kCompensationYears = 28;
constexpr int kPositionNeedCount = 6;  // G, LD, RD, LW, C, RW: 0 weakness, 1 normal, 2 strength
constexpr int kDevelopmentLeagueLists = 4;
constexpr int kDevelopmentLeaguePairs = 10;  // (league, value) pairs per list
constexpr int kFiveSlotListSize = 5;
constexpr int kManagerTextCount = 5;
constexpr int kUniformValueCount = 4;         // home helmet template, away helmet template, two more
constexpr int kDraftPickFields = 3;           // year, round (1-based), owning team
constexpr int kSigningNeedFields = 2;         // position code, need level
constexpr int kSigningNeedOfferOut = 98;      // added to the level while an offer is out
constexpr int kNegotiationFields = 3;         // player, amount offered, tries left
constexpr double kPendingAbilityFloor = 6.5;  // a pending target's ability, as the club puts it, is above it
constexpr int kPreAgreementFields = 3;        // player, first counter, second counter
constexpr int kRecentTradeFields = 3;         // player, team, days left
constexpr int kRecentTradeDays = 14;
constexpr int kLastResultsKept = 10;  // 0 win, 1 loss, oldest first

// The values of the last results.
constexpr quint16 kWinResult = 0, kLossResult = 1, kTieResult = 2;

enum TeamKind : quint16 { kClubTeam = 0, kAllStarTeam = 1 };
enum ResultClass : quint16 { kResultPoor = 0, kResultAverage = 1, kResultGood = 2 };
constexpr quint16 kNoSeasonResultClass = 100;  // CTeam::seasonResultClass: none
constexpr double kLowestPopularity = 1.0;      // CTeam::popularity never falls below it

// Gameplan: a template per game phase and score state.
constexpr int kGameplanPhases = 4;  // 1st period, 2nd period, 3rd period above 600 s, the rest and overtime
constexpr int kGameplanScores = 5;  // up 2 or more, up 1, tied, down 1, down 2 or more

// Tactic settings and the zone-assignment table.
constexpr int kTacticSettingCount = 123;
constexpr int kTacticUnitCount = 15;  // 4 lines, 2 PP 5-4, 2 PP 5-3, 3 PK 4-5, 2 PK 3-5, 2 4-on-4
constexpr int kZoneSituations = 32;
constexpr int kPuckZones = 24;
constexpr int kZonePositions = 6;  // left wing, centre, right wing, left defence, right defence, sixth skater
constexpr int kZoneTableSize = kZoneSituations * kPuckZones * kZonePositions;  // 4608
constexpr quint16 kNoTacticCategory = 11;
using TacticSettings = quint16[kTacticSettingCount];
using ZoneTable = quint8[kZoneTableSize];

// Zone table cell of a situation (0..31), puck zone (0..23) and position (0..5); each cell holds
// a target zone 1..24, or 0 when the position is not used in that situation.
constexpr int ZoneCell(int situation, int puckZone, int position) {
  return situation * kPuckZones * kZonePositions + puckZone * kZonePositions + position;
}

// Team stat line counters (1-based numbers).
constexpr int kTeamStatCounters = 37;
constexpr int kStatGoalsFor = 1, kStatGoalsAgainst = 2, kStatPenaltyMinutes = 3;
constexpr int kStatPowerPlayGoals = 4, kStatPowerPlayGoalsAgainst = 5, kStatShortHandedGoals = 6,
              kStatShortHandedGoalsAgainst = 7, kStatPowerPlayChances = 8, kStatTimesShortHanded = 9;
constexpr int kStatShots = 10, kStatMissedShots = 11, kStatHits = 12, kStatFaceoffs = 13, kStatFaceoffsWon = 14,
              kStatShotsAgainst = 15, kStatShotsBlocked = 16, kStatTakeaways = 17, kStatGiveaways = 18;
constexpr int kStatPenalties = 19;  // half the penalty minutes
constexpr int kStatAssists = 20;
constexpr int kStatWins = 21, kStatLosses = 22, kStatOvertimeWins = 23, kStatOvertimeLosses = 24,
              kStatShootoutWins = 25, kStatShootoutLosses = 26, kStatTies = 27, kStatPoints = 28;
constexpr int kStatHomeWins = 29, kStatHomeTies = 35;  // 29..35: the seven results of home games
constexpr int kStatPlace = 37;                         // standings place, 1 = first
