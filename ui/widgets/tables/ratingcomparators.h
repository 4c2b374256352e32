#pragma once
#include "world/records/store/fwd.h"

// The orders of the player table's rating columns, one pair per column: Asc puts the smaller key
// first, Desc the larger, equal keys go to the last names ascending in both members. Every key
// is the rating as the viewer may see it: with a team or in commissioner mode, a player the
// viewing team has scouted (every player for a commissioner) counts GetScoutedRating of the
// true value for the viewing team, any other player 0; an unemployed viewer who is not a
// commissioner sorts by last name only. The true value of a composite is formed in integer
// arithmetic and scouted as a whole.

// Single ratings.
bool SortPlayersByGoalieStaminaDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalieStaminaAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMentalToughnessDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByMentalToughnessAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByLowShotsDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByLowShotsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoaliePuckhandlingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoaliePuckhandlingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByRecoveryDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByRecoveryAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByReboundDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByReboundAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGloveDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGloveAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByBlockerDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByBlockerAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoaliePokeCheckDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoaliePokeCheckAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoaliePassingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoaliePassingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByStickcheckingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByStickcheckingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShotBlockingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShotBlockingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPositioningDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPositioningAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHittingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHittingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCheckingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCheckingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGettingOpenDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGettingOpenAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDefensiveReadDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDefensiveReadAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByOffensiveReadDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByOffensiveReadAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShootingRangeDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShootingRangeAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShootingAccuracyDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShootingAccuracyAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPassingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPassingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByScreeningDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByScreeningAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByStrengthDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByStrengthAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByStaminaDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByStaminaAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySpeedDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySpeedAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByBalanceDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByBalanceAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAgilityDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAgilityAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAccelerationDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAccelerationAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByProfessionalismDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByProfessionalismAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTemperamentDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTemperamentAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByLeadershipDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByLeadershipAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTeamplayerDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByTeamplayerAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDeterminationDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDeterminationAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByBraveryDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByBraveryAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAggressionDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByAggressionAsc(const CPlayer* a, const CPlayer* b);

// Overview composites. Goalie character: (big games + consistency + mental toughness +
// leadership) / 4; goalie conditioning: (goalie stamina + injury proneness / 10) / 2; high
// shots: (blocker + glove) / 2; goalie positioning: (goalie positioning + recovery) / 2;
// technique: (poke check + goalie puckhandling + goalie passing) / 3. Hockey sense, character,
// conditioning, physical and shooting are the player's own getters; defending: (shot blocking +
// stickchecking + positioning + checking) / 4; playmaking: (teamplayer + pass/shoot tendency +
// passing) / 3; skating: (acceleration + balance + speed) / 3. Reflexes, goalie skating,
// fighting, faceoffs and puckhandling are single ratings.
bool SortPlayersByGoalieCharacterDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalieCharacterAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalieConditioningDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalieConditioningAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalieHighShotsDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalieHighShotsAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByReflexesDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByReflexesAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoaliePositioningDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoaliePositioningAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalieTechniqueDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalieTechniqueAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalieSkatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByGoalieSkatingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHockeySenseDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByHockeySenseAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCharacterDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByCharacterAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByConditioningDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByConditioningAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFightingRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFightingRatingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPhysicalDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPhysicalAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFaceoffRatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByFaceoffRatingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDefendingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByDefendingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPlaymakingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPlaymakingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPuckhandlingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByPuckhandlingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShootingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersByShootingAsc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySkatingDesc(const CPlayer* a, const CPlayer* b);
bool SortPlayersBySkatingAsc(const CPlayer* a, const CPlayer* b);
