#pragma once
#include "world/records/store/fwd.h"

// Orders of nations and cities; no tie-breaks.

// Nation names ascending, a leading "The " passed over: "The Bahamas" sorts as "Bahamas".
bool SortNationsByName(const CNation* a, const CNation* b);
// Population, larger first.
bool SortCitiesByPopulationDesc(const CCity* a, const CCity* b);
