#pragma once
#include "world/records/store/fwd.h"

// Orders of leagues, games and league events; no tie-breaks.

// The league's quality (its prestige value), larger or smaller first.
bool SortLeaguesByQualityDesc(const CLeague* a, const CLeague* b);
bool SortLeaguesByQualityAsc(const CLeague* a, const CLeague* b);
// sortScore, written by the caller, larger first.
bool SortLeaguesBySortScoreDesc(const CLeague* a, const CLeague* b);
// Game dates, earlier first.
bool SortGamesByDateAsc(const CGame* a, const CGame* b);
// League names ascending (case-sensitive: every upper-case initial before every lower-case one).
bool SortLeaguesByName(const CLeague* a, const CLeague* b);
// Calendar events, earlier first; events of one day are equal.
bool SortLeagueEventsByDateAsc(const CLeagueEvent* a, const CLeagueEvent* b);
