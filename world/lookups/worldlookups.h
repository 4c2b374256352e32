#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// Counts and searches over the global league, team and template lists. They read the open
// world only; an empty world gives zero counts, null and the stated fall-backs.

// Active teams whose league exists and is playable (progress totals of exports and the day).
quint16 CountTeamsInPlayableLeagues();
// Leagues with both the full-league and the playable flag.
quint16 CountPlayableLeagues();
// Full leagues listed under "Other Leagues".
quint16 CountOtherLeagues();

// The full league with the smallest sum of its five rank values; a sum of 9999 or more does
// not count. The first league wins a tie; null when none qualifies.
CLeague* GetTopFullLeague();
// The smallest prestige of the playable leagues, never above 1.0.
double GetLowestPlayableLeaguePrestige();
// A full league of that nation index (and, with `playable`, also playable) exists.
bool HasFullLeagueInNation(int nationIndex, bool playable);

// The first player template whose name contains the text (case-sensitive); 0 when none, so
// the first template is the fall-back.
int FindTemplateIndexByName(const QString& text);
