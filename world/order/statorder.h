#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// Orders of players by a statistic of their scratch totals (skaterTotals or goalieTotals), as
// the caller last computed them: the larger value first, equal values by last name ascending.
// A missing player counts 0 and has no name. The numbers are the leaderboard codes.

bool SortPlayersByFaceoffsDesc(const CPlayer* a, const CPlayer* b);        // 501, faceoffs taken
bool SortPlayersByFaceoffsWonDesc(const CPlayer* a, const CPlayer* b);     // 502
bool SortPlayersByShotsBlockedDesc(const CPlayer* a, const CPlayer* b);    // 509
bool SortPlayersByPlusMinusDesc(const CPlayer* a, const CPlayer* b);       // 510
bool SortPlayersByPenaltyMinutesDesc(const CPlayer* a, const CPlayer* b);  // 511
bool SortPlayersByHitsDesc(const CPlayer* a, const CPlayer* b);            // 512
bool SortPlayersByFightsWonDesc(const CPlayer* a, const CPlayer* b);       // 516
bool SortPlayersByGoalsDesc(const CPlayer* a, const CPlayer* b);           // 518
bool SortPlayersByAssistsDesc(const CPlayer* a, const CPlayer* b);         // 519
bool SortPlayersByGamesPlayedDesc(const CPlayer* a, const CPlayer* b);     // 520
// 521: equal points go to more goals, then to fewer games played, then to the last names.
bool SortPlayersByPointsDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPowerPlayPointsDesc(const CPlayer* a, const CPlayer* b);    // 522, goals + assists
bool SortPlayersByShorthandedPointsDesc(const CPlayer* a, const CPlayer* b);  // 523, goals + assists
bool SortPlayersByShotsDesc(const CPlayer* a, const CPlayer* b);              // 524
bool SortPlayersByAvgTimeOnIceDesc(const CPlayer* a, const CPlayer* b);       // 526
bool SortPlayersByPowerPlayGoalsDesc(const CPlayer* a, const CPlayer* b);     // 528
bool SortPlayersByShorthandedGoalsDesc(const CPlayer* a, const CPlayer* b);   // 529
bool SortPlayersByGameWinningGoalsDesc(const CPlayer* a, const CPlayer* b);   // 530

bool SortGoaliesByWinsDesc(const CPlayer* a, const CPlayer* b);            // 601
bool SortGoaliesByLossesDesc(const CPlayer* a, const CPlayer* b);          // 602
bool SortGoaliesByTiesOrOtLossesDesc(const CPlayer* a, const CPlayer* b);  // 603
bool SortGoaliesByMinutesDesc(const CPlayer* a, const CPlayer* b);         // 604, time played
bool SortGoaliesByGoalsAgainstDesc(const CPlayer* a, const CPlayer* b);    // 605
bool SortGoaliesBySavesDesc(const CPlayer* a, const CPlayer* b);           // 606
bool SortGoaliesByShutoutsDesc(const CPlayer* a, const CPlayer* b);        // 607
bool SortGoaliesByGoalsDesc(const CPlayer* a, const CPlayer* b);           // 608
bool SortGoaliesByAssistsDesc(const CPlayer* a, const CPlayer* b);         // 609
bool SortGoaliesByPenaltyMinutesDesc(const CPlayer* a, const CPlayer* b);  // 610
bool SortGoaliesByGamesPlayedDesc(const CPlayer* a, const CPlayer* b);     // 611
bool SortGoaliesByPointsDesc(const CPlayer* a, const CPlayer* b);          // 612
bool SortGoaliesBySavePctDesc(const CPlayer* a, const CPlayer* b);         // save percentage

// The smaller-first members of the orders above, and the orders of the statistics table
// columns. Asc puts the smaller value first, Desc the larger; equal values go to the last names
// ascending in both members. Counters compare in their own type, the derived values exactly.
bool SortPlayersByFaceoffsAsc(const CPlayer* a, const CPlayer* b);  // faceoffs taken
bool SortPlayersByFaceoffsWonAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShotsBlockedAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPlusMinusAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPenaltyMinutesAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHitsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFightsWonAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAssistsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGamesPlayedAsc(const CPlayer* a, const CPlayer* b);
// Fewer points first, then fewer goals, then more games played, then the last names.
bool SortPlayersByPointsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPowerPlayPointsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShorthandedPointsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShotsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAvgTimeOnIceAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPowerPlayGoalsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShorthandedGoalsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGameWinningGoalsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPowerPlayAssistsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPowerPlayAssistsDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShorthandedAssistsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShorthandedAssistsDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShootoutGoalsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShootoutGoalsDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFirstGoalsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFirstGoalsDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGiveawaysAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGiveawaysDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTakeawaysAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTakeawaysDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFightsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFightsDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMinorPenaltiesAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMinorPenaltiesDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMajorPenaltiesAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMajorPenaltiesDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMisconductPenaltiesAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMisconductPenaltiesDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGameMisconductPenaltiesAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGameMisconductPenaltiesDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShiftsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShiftsDesc(const CPlayer* a, const CPlayer* b);
// Time on ice in seconds.
bool SortPlayersByEvenStrengthTimeOnIceAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByEvenStrengthTimeOnIceDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPowerPlayTimeOnIceAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPowerPlayTimeOnIceDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShorthandedTimeOnIceAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShorthandedTimeOnIceDesc(const CPlayer* a, const CPlayer* b);
// The derived values of the totals.
bool SortPlayersByShootingPctAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShootingPctDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFaceoffPctAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFaceoffPctDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPdoAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPdoDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCorsiOnAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCorsiOnDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCorsiOffAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCorsiOffDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCorsiRelativeAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCorsiRelativeDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFenwickOnAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFenwickOnDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFenwickOffAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFenwickOffDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFenwickRelativeAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFenwickRelativeDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalsForPer60Asc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalsForPer60Desc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalsAgainstPer60Asc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalsAgainstPer60Desc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShotsForPer60Asc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShotsForPer60Desc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShotsAgainstPer60Asc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShotsAgainstPer60Desc(const CPlayer* a, const CPlayer* b);
// Faceoffs taken - faceoffs won, signed.
bool SortPlayersByFaceoffsLostAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFaceoffsLostDesc(const CPlayer* a, const CPlayer* b);
// Shifts / games played and even-strength time / shifts, truncated; 0 without games or shifts.
bool SortPlayersByShiftsPerGameAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShiftsPerGameDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAvgShiftLengthAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAvgShiftLengthDesc(const CPlayer* a, const CPlayer* b);
// A goalie's goalie games played, anyone else's skater games played.
bool SortPlayersBySkaterOrGoalieGamesPlayedAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySkaterOrGoalieGamesPlayedDesc(const CPlayer* a, const CPlayer* b);

bool SortGoaliesByWinsAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByLossesAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByTiesOrOtLossesAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByMinutesAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByGoalsAgainstAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesBySavesAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByShutoutsAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByGoalsAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByAssistsAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByPenaltyMinutesAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByGamesPlayedAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesBySavePctAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByEmptyNetGoalsAgainstAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByEmptyNetGoalsAgainstDesc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByShotsAgainstAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByShotsAgainstDesc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByGoalsAgainstAvgAsc(const CPlayer* a, const CPlayer* b);
bool SortGoaliesByGoalsAgainstAvgDesc(const CPlayer* a, const CPlayer* b);

// A player's season lines by season (Asc: the oldest first, Desc: the newest first), the lines
// of one season by their sequence number ascending in both; no further tie-break.
bool SortSkaterSeasonLinesBySeasonAsc(const CSkaterStatLine* a, const CSkaterStatLine* b);
bool SortSkaterSeasonLinesBySeasonDesc(const CSkaterStatLine* a, const CSkaterStatLine* b);
bool SortGoalieSeasonLinesBySeasonAsc(const CGoalieStatLine* a, const CGoalieStatLine* b);
bool SortGoalieSeasonLinesBySeasonDesc(const CGoalieStatLine* a, const CGoalieStatLine* b);

// The order of a leaderboard code above; null for a code without one.
using PlayerOrder = bool (*)(const CPlayer*, const CPlayer*);
PlayerOrder GetLeaderboardOrder(int code);

// Leaderboard code ranges: skater statistics below 534 (career boards 501..533), goalie
// statistics above 600 (career boards 601..614); career codes 800..809 list nobody.
constexpr int kFirstCareerSkaterCode = 501;
constexpr int kLastSkaterCode = 533;
constexpr int kFirstGoalieCode = 601;
constexpr int kLastCareerGoalieCode = 614;
constexpr int kFirstEmptyCareerCode = 800;
constexpr int kLastEmptyCareerCode = 809;
inline bool IsCareerSkaterCode(int code) { return code >= kFirstCareerSkaterCode && code <= kLastSkaterCode; }
inline bool IsCareerGoalieCode(int code) { return code >= kFirstGoalieCode && code <= kLastCareerGoalieCode; }
inline bool IsEmptyCareerCode(int code) { return code >= kFirstEmptyCareerCode && code <= kLastEmptyCareerCode; }

// Sorts the players, keeping equals in place, by the order of the code; a code without one
// leaves them as they are.
void SortByLeaderboardCode(QList<CPlayer*>& players, int code);
