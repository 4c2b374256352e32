/*
 * Predicates for sorting pointer lists of leagues, games and calendar events; each dereferences
 * both arguments, so such a list must hold no null entry.
 */
#include "world/order/leagueorder.h"

#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/order/ordering.h"
#include "world/records/game.h"

// Larger first comes from swapping the arguments, not from negating the result, so equal leagues
// stay false both ways.
bool SortLeaguesByQualityDesc(const CLeague* a, const CLeague* b) { return NumberBefore(b->prestige, a->prestige); }
bool SortLeaguesByQualityAsc(const CLeague* a, const CLeague* b) { return NumberBefore(a->prestige, b->prestige); }
bool SortLeaguesBySortScoreDesc(const CLeague* a, const CLeague* b) { return NumberBefore(b->sortScore, a->sortScore); }

bool SortGamesByDateAsc(const CGame* a, const CGame* b) { return a->date.toJulianDay() < b->date.toJulianDay(); }

bool SortLeaguesByName(const CLeague* a, const CLeague* b) { return a->name < b->name; }

bool SortLeagueEventsByDateAsc(const CLeagueEvent* a, const CLeagueEvent* b) { return a->date < b->date; }
