#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// The draft log: the players a league picked in its drafts in one season.

// Whether the draft is the league's own: its entry, second or initial draft, or an expansion
// draft for it.
bool IsDraftOfLeague(const CDraft& draft, const CLeague& league);

// The season the log opens on for the draft at `draftIndex`: the world's season year in a
// historical world, and in a fictional world for the league's initial draft; otherwise the year
// of the world date.
int GetDraftLogDefaultSeason(int draftIndex, const CLeague* league);

// The first years of the league's past seasons, from 1916 to seasonYear - 1, that its season
// history holds, ascending.
QList<int> GetLeagueHistoryYears(const CLeague& league, int seasonYear);

// The players picked in `season` in the draft: the active players in list order, then the retired
// ones, each once, his sortValue set to the row of his first draft record of that draft and year.
// Without a draft, and for an entry or second draft of a historical world, the same over every
// draft of the league in draft-list order; without a league as well, nobody.
QList<CPlayer*> GetDraftLogPlayers(const CDraft* draft, const CLeague* league, int season);
