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
