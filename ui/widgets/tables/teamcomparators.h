#pragma once

class CTeam;

// Orderings of teams by the statistics of the team table: true when a goes before b. A ratio is
// 0 for a team whose divisor is 0. Asc puts the smaller key first, Desc the larger; equal keys
// fall to the full name ascending in both (SortTeamsByName, world/order/teamorder.h).

// Games played.
bool SortTeamsByGamesPlayedAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByGamesPlayedDesc(const CTeam* a, const CTeam* b);
// Goals for.
bool SortTeamsByGoalsAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByGoalsDesc(const CTeam* a, const CTeam* b);
// Goals for per game.
bool SortTeamsByGoalsPerGameAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByGoalsPerGameDesc(const CTeam* a, const CTeam* b);
// Goals against.
bool SortTeamsByGoalsAgainstAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByGoalsAgainstDesc(const CTeam* a, const CTeam* b);
// Goals against per game.
bool SortTeamsByGoalsAgainstPerGameAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByGoalsAgainstPerGameDesc(const CTeam* a, const CTeam* b);
// Shots.
bool SortTeamsByShotsAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByShotsDesc(const CTeam* a, const CTeam* b);
// Shots per game.
bool SortTeamsByShotsPerGameAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByShotsPerGameDesc(const CTeam* a, const CTeam* b);
// Shots against.
bool SortTeamsByShotsAgainstAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByShotsAgainstDesc(const CTeam* a, const CTeam* b);
// Shots against per game.
bool SortTeamsByShotsAgainstPerGameAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByShotsAgainstPerGameDesc(const CTeam* a, const CTeam* b);
// Faceoffs won per faceoff taken.
bool SortTeamsByFaceoffPctAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByFaceoffPctDesc(const CTeam* a, const CTeam* b);
// Shots blocked.
bool SortTeamsByShotsBlockedAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByShotsBlockedDesc(const CTeam* a, const CTeam* b);
// Hits.
bool SortTeamsByHitsAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByHitsDesc(const CTeam* a, const CTeam* b);
// Takeaways.
bool SortTeamsByTakeawaysAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByTakeawaysDesc(const CTeam* a, const CTeam* b);
// Giveaways.
bool SortTeamsByGiveawaysAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByGiveawaysDesc(const CTeam* a, const CTeam* b);
// Player days lost to injury.
bool SortTeamsByInjuryDaysAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByInjuryDaysDesc(const CTeam* a, const CTeam* b);
// Penalty minutes per game.
bool SortTeamsByPenaltyMinutesPerGameAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByPenaltyMinutesPerGameDesc(const CTeam* a, const CTeam* b);
// Power-play chances.
bool SortTeamsByPowerPlayChancesAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByPowerPlayChancesDesc(const CTeam* a, const CTeam* b);
// Power-play goals.
bool SortTeamsByPowerPlayGoalsAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByPowerPlayGoalsDesc(const CTeam* a, const CTeam* b);
// Power-play goals per chance.
bool SortTeamsByPowerPlayPctAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByPowerPlayPctDesc(const CTeam* a, const CTeam* b);
// Short-handed goals against.
bool SortTeamsByShorthandedGoalsAgainstAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByShorthandedGoalsAgainstDesc(const CTeam* a, const CTeam* b);
// Times short-handed.
bool SortTeamsByTimesShorthandedAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByTimesShorthandedDesc(const CTeam* a, const CTeam* b);
// Power-play goals against.
bool SortTeamsByPowerPlayGoalsAgainstAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByPowerPlayGoalsAgainstDesc(const CTeam* a, const CTeam* b);
// Penalty-kill percentage.
bool SortTeamsByPenaltyKillPctAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByPenaltyKillPctDesc(const CTeam* a, const CTeam* b);
// Short-handed goals per game.
bool SortTeamsByShorthandedGoalsPerGameAsc(const CTeam* a, const CTeam* b);
bool SortTeamsByShorthandedGoalsPerGameDesc(const CTeam* a, const CTeam* b);

// Full names from Z to A, without a further tie-break.
bool SortTeamsByNameDesc(const CTeam* a, const CTeam* b);
