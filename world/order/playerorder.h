#pragma once
#include "world/records/store/fwd.h"

// Orders of players for the game logic (computer managers, match engine, league code) and a few
// table columns. Asc puts the smaller key first, Desc the larger. "Missing" tells what a null
// player counts as (always with the empty name); the others take valid players only. Unless
// said otherwise equal keys go to the last names ascending.

// Overall rating value; missing 0.
bool SortPlayersByOverallRatingDesc(const CPlayer* a, const CPlayer* b);
// Overall rating value; missing 9999.
bool SortPlayersByOverallRatingAsc(const CPlayer* a, const CPlayer* b);
// Overall potential value.
bool SortPlayersByPotentialRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPotentialRatingAsc(const CPlayer* a, const CPlayer* b);
// Estimated ability with no team and no league; missing 0 (Desc) or 9999 (Asc).
bool SortPlayersByAbilityDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAbilityAsc(const CPlayer* a, const CPlayer* b);
// Estimated potential with no team and no league; missing 0 (Desc) or 9999 (Asc).
bool SortPlayersByPotentialDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPotentialAsc(const CPlayer* a, const CPlayer* b);
// Fighting rating.
bool SortPlayersByFightingDesc(const CPlayer* a, const CPlayer* b);
// Age in whole years, younger first (Asc) or older first (Desc).
bool SortPlayersByAgeAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAgeDesc(const CPlayer* a, const CPlayer* b);
// The position code (0 G .. 5 RW), not its text.
bool SortPlayersByPositionAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPositionDesc(const CPlayer* a, const CPlayer* b);
// This year's salary of the current contract (GetCurrentSalary without forcing the major
// figure: the minor one of a two-way contract away from his franchise team); 0 without one.
bool SortPlayersBySalaryDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySalaryAsc(const CPlayer* a, const CPlayer* b);
// The physical and the mental composite (0..1000, plain), larger first.
bool SortPlayersByPhysicalRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMentalRatingDesc(const CPlayer* a, const CPlayer* b);
// The level of the viewing team's report on him (0 without a report or a viewing team) in the
// member's direction; equal levels go to the true ability, larger first in both members, with
// no name tie-break. A missing player counts level 0 and ability 0.
bool SortPlayersByScoutingLevelAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByScoutingLevelDesc(const CPlayer* a, const CPlayer* b);
// sortValue, then secondSortValue, in the same direction; no name tie-break.
bool SortPlayersBySortValueAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySortValueDesc(const CPlayer* a, const CPlayer* b);
// sortScore; missing 9999 (Asc) or 0 (Desc).
bool SortPlayersBySortScoreAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySortScoreDesc(const CPlayer* a, const CPlayer* b);
// secondSortScore; missing 0.
bool SortPlayersBySecondSortScoreDesc(const CPlayer* a, const CPlayer* b);
// Goals, and goals + assists, of the current skater game line; no tie-break. For the skaters of
// a game: a player without a current game line counts 0.
bool SortPlayersByGameLineGoalsDescNoTie(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGameLinePointsDescNoTie(const CPlayer* a, const CPlayer* b);
// The game copy of the defensive-read rating; no tie-break.
bool SortPlayersByGameDefensiveReadDesc(const CPlayer* a, const CPlayer* b);

// A player's transaction history by date. Desc: the later date first, and on one date the
// smaller kind first; Asc is its exact reverse. No further tie-break; a missing entry goes
// before every entry in Asc (after them in Desc).
bool SortTransactionsByDateDesc(const CPlayerTransaction* a, const CPlayerTransaction* b);
bool SortTransactionsByDateAsc(const CPlayerTransaction* a, const CPlayerTransaction* b);
