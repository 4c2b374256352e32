#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// The sort orders of the player and staff table columns, one pair per column: Asc puts the
// smaller key first (texts in ascending order, false before true), Desc the larger. They read
// world records only. Unless said otherwise a pair breaks ties by last name ascending in both
// members, and a key that needs a missing record (no team, contract, injury, nation, draft
// entry) takes the lowest value of its kind: 0, the empty text or the placeholder named. The
// orders of the same family that the game logic uses live in world/order/ (age, position,
// salary, composites, scouting level).

// Waiver status: needs waivers to go down (IsSubjectToWaivers(true, false)); Desc puts true first.
bool SortPlayersByWaiverStatusDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByWaiverStatusAsc(const CPlayer* a, const CPlayer* b);

// Injuries. A player is injured while his injury index names an injury type. The days until
// recovery and the type's minimum and maximum days count 0 for a healthy player; the day-to-day
// percentage is read as it stands.
bool SortPlayersByInjuryDaysLeftAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByInjuryDaysLeftDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDayToDayPercentAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDayToDayPercentDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByInjuryMinDaysAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByInjuryMinDaysDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByInjuryMaxDaysAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByInjuryMaxDaysDesc(const CPlayer* a, const CPlayer* b);
// The injury type's body part and name; the empty text when healthy.
bool SortPlayersByInjuryBodyPartAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByInjuryBodyPartDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByInjuryNameAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByInjuryNameDesc(const CPlayer* a, const CPlayer* b);

// The current contract (the salary pair is in world/order/playerorder.h). Cap hit: the
// contract's cap hit for him (counted for his franchise team while he plays for it), truncated;
// current cap hit: counted for his franchise team whatever his team. Years left and the type
// text. Without a current contract: 0, or the empty text.
bool SortPlayersByCapHitDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCapHitAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCurrentCapHitDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCurrentCapHitAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByContractYearsLeftDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByContractYearsLeftAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByContractTypeDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByContractTypeAsc(const CPlayer* a, const CPlayer* b);
// Clauses of the current contract: the minor option, the no-movement and no-trade flags, the
// termination-clause league's name. A player without a contract has no clause: 0 and "None".
bool SortPlayersByMinorOptionDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMinorOptionAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByNoMovementClauseDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByNoMovementClauseAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByNoTradeClauseDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByNoTradeClauseAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTerminationClauseDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTerminationClauseAsc(const CPlayer* a, const CPlayer* b);

// The franchise team: its full name, abbreviation, name with league, and its league's
// abbreviation; "-" without a franchise team (or its league), which sorts before the names.
bool SortPlayersByFranchiseTeamDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFranchiseTeamAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFranchiseAbbreviationDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFranchiseAbbreviationAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFranchiseTeamWithLeagueDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFranchiseTeamWithLeagueAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFranchiseLeagueDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFranchiseLeagueAsc(const CPlayer* a, const CPlayer* b);

// Person data. The supplementary role counts 0 (none) as 99, after every coded role in Asc.
bool SortPlayersByWeightDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByWeightAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHeightDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHeightAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMajorRoleDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMajorRoleAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySupplementaryRoleDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySupplementaryRoleAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTrainingFocusDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTrainingFocusAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByJerseyNumberDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByJerseyNumberAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHappinessDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHappinessAsc(const CPlayer* a, const CPlayer* b);
// The birth city's name (empty without one) and the handedness text.
bool SortPlayersByBirthplaceDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByBirthplaceAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHandednessDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHandednessAsc(const CPlayer* a, const CPlayer* b);
// The nation's name, no name tie-break: players without a nation lead in Asc and trail in Desc;
// two of one nation, or two without one, are equal.
bool SortPlayersByNationAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByNationDesc(const CPlayer* a, const CPlayer* b);

// Game ratings. The average of his game ratings over all his games (Season), the pre-season
// games (PreSeason) or the playoff games (Playoff) of the league the user picked
// (g_CurrentLeague), skaters only; over all his games in g_GameRatingSortLeague (GameRating);
// from the scratch skater totals (Totals, 0 without games); the running game rating (Recent);
// the rating and the energy of the game in progress (CurrentGameRating, GameEnergy). The
// averages leave the players' scratch totals as they found them.
bool SortPlayersBySeasonGameRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySeasonGameRatingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPreSeasonGameRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPreSeasonGameRatingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPlayoffGameRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPlayoffGameRatingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGameRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGameRatingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTotalsGameRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTotalsGameRatingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByRecentGameRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByRecentGameRatingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCurrentGameRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCurrentGameRatingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGameEnergyDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGameEnergyAsc(const CPlayer* a, const CPlayer* b);
// The league of the GameRating pair: a table sets its statistics league before it sorts, so
// that the order follows the figures it shows. -1 (the start value), or an id that names no
// league: each player's own team's league.
extern qint32 g_GameRatingSortLeague;

// Fitness: the condition of a healthy player; 100 - the day-to-day percentage of an injured
// one who plays day-to-day, else 0. Each comparison stores the fitness in both players'
// sortValue.
bool SortPlayersByFitnessDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFitnessAsc(const CPlayer* a, const CPlayer* b);
// His place on the viewing team's draft list, 9999 when off it or without a viewing team; each
// comparison stores the key in both players' sortValue. Desc is the exact reverse of Asc, ties
// by last name descending.
bool SortPlayersByDraftListPositionAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDraftListPositionDesc(const CPlayer* a, const CPlayer* b);
// On the viewer's shortlist: Desc puts those on it first; without a viewer only the names decide.
bool SortPlayersByShortListDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShortListAsc(const CPlayer* a, const CPlayer* b);

// The draft log: each player's sortValue holds the row of his draft record for the draft the
// log shows. Round from 1, pick number (GetDraftLogPickNumber), the drafting team's and the
// drafted-from team's full names (empty for a team not in the list).
bool SortPlayersByDraftRoundDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDraftRoundAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDraftPickDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDraftPickAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDraftTeamDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDraftTeamAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDraftedFromDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDraftedFromAsc(const CPlayer* a, const CPlayer* b);
// The pick number from 1 of draft-record row `row`: picks per round of the selected draft
// (g_SelectedDraft) x round + pick within the round + 1 while the pick within the round is set;
// otherwise, or without a selected draft, the stored overall pick + 1. 0 for a row he lacks.
int GetDraftLogPickNumber(const CPlayer& player, int row);
// The same with `picksPerRound` as the draft log's rule gives it (DraftLogPicksPerRound); below 0
// the stored overall pick + 1.
int GetDraftLogPickNumber(const CPlayer& player, int row, int picksPerRound);
// The draft log's picks per round for the selected draft: -1 (the overall pick) in a historical
// world, for an expansion draft or without a selected draft; for a negative season the draft's
// own; else the teams the league had in the season before `season`: the table team's league, or
// for the draft-info kind (`ownLeague`) the last league whose draft or second draft is the
// selected one when the table team's is not and the draft is no expansion draft. No league, or
// none of its teams that season, gives the draft's own.
int DraftLogPicksPerRound(int season, const CTeam* tableTeam, bool ownLeague);

// Names, no tie-break. Last names serve players and staff alike.
bool SortPersonsByLastNameAsc(const CPerson* a, const CPerson* b);
bool SortPersonsByLastNameDesc(const CPerson* a, const CPerson* b);
bool SortPersonsByLastNameAsc(const CPlayer* a, const CPlayer* b);
bool SortPersonsByLastNameDesc(const CPlayer* a, const CPlayer* b);
bool SortPersonsByLastNameAsc(const CPersonal* a, const CPersonal* b);
bool SortPersonsByLastNameDesc(const CPersonal* a, const CPersonal* b);
// "First Last" ascending.
bool SortPlayersByFullName(const CPlayer* a, const CPlayer* b);

// Unsigned draftees of the selected team (g_SelectedTeam). Team draft pick: the overall pick,
// then the draft year, of his last draft record by that team (0 and 0 without one, and without
// a selected team), then last names. The amateur status text and the signing-deadline text
// for the selected team, no tie-break.
bool SortPlayersByTeamDraftPickAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTeamDraftPickDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAmateurStatusTextAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAmateurStatusTextDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySigningDeadlineTextAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySigningDeadlineTextDesc(const CPlayer* a, const CPlayer* b);

// Ability and potential as the viewing team believes them: its report's estimate, else the
// estimate without a report (potential: for that team; ability: for the team's league). A
// missing player counts 9999 in Asc and 0 in Desc, with the empty name.
bool SortPlayersByScoutedPotentialAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByScoutedPotentialDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByScoutedAbilityAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByScoutedAbilityDesc(const CPlayer* a, const CPlayer* b);
