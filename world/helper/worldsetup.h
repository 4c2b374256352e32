#pragma once
#include <QtGlobal>

class CPersonal;

// Helpers of the game loader and the new-game set-ups over the open world's lists.

// Rebuilds every team's total of the salaries in open offers from the players' contracts: for
// each active player's open offer (status 3) to an existing team whose average yearly salary is
// above 0, the first-year salary is added to that team's total.
void RebuildPendingOfferTotals();

// A random state of the nation (index into g_NationList), else of nation 174, each candidate
// equally likely; -1 when neither has a state.
int GetRandomState(int nation);
// A city of the state (index into g_StateList) drawn with population weights; -1 when none has
// population. One RandInt draw in every case.
int GetRandomCityOfState(int state);
// The lowest region id from 0 to 9998 that no region carries; -1 when all are taken.
int GetFreeRegionId();
// The first staff record whose commissioner-mode flag is set, or null.
CPersonal* GetFirstCommissionerManager();
// Players on an existing active team of an existing playable league; at most 65535.
quint16 CountPlayersInPlayableLeagues();
