#pragma once
#include "world/records/store/fwd.h"

// Orders of leagues and games; no tie-breaks.

// The league's quality (its prestige value), larger or smaller first.
bool SortLeaguesByQualityDesc(const CLeague* a, const CLeague* b);
bool SortLeaguesByQualityAsc(const CLeague* a, const CLeague* b);
// sortScore, written by the caller, larger first.
bool SortLeaguesBySortScoreDesc(const CLeague* a, const CLeague* b);
// Game dates, earlier first.
bool SortGamesByDateAsc(const CGame* a, const CGame* b);
