#pragma once

// The values of one scouting-assignment row, in stored order. A ticked box is stored as 0.0.
namespace scoutjob {
constexpr int kRegionValue = 0;
constexpr int kLeagueValue = 1;
constexpr int kTeamValue = 2;
constexpr int kDraftValue = 3;
constexpr int kEarliestYearValue = 4;
constexpr int kLatestYearValue = 5;
constexpr int kPositionValue = 6;
constexpr int kRightsValue = 7;
constexpr int kScoutForValue = 8;  // 1 potential, 0 ability
constexpr int kLowestAbilityValue = 9;
constexpr int kHighestAbilityValue = 10;
constexpr int kLowestPotentialValue = 11;
constexpr int kHighestPotentialValue = 12;
constexpr int kDaysLeftValue = 13;
constexpr int kQuantityValue = 14;  // 1 quantity, 0 quality
constexpr int kNoForeignValue = 15;
constexpr int kShortlistValue = 16;
constexpr int kReportBackValue = 17;
constexpr int kFreeAgentsValue = 18;
constexpr double kTicked = 0.0;
constexpr double kNotTicked = 1.0;

// A stored list index; -1 for none and for a value that is no index.
inline int AsIndex(double value) { return value >= 0.0 && value < 2147483647.0 ? static_cast<int>(value) : -1; }
}  // namespace scoutjob
