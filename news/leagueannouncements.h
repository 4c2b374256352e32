#pragma once
#include "world/records/store/fwd.h"

// League announcements around the historical season turn.

// The league has folded: general news of its end.
void PostLeagueFoldedNews(CLeague* league);
// The league's clubs of the coming season, by name.
void PostLeagueCompositionNews(CLeague* league);
