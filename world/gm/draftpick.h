#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// The computer's value of a prospect in an entry draft as the team sees him: his estimated
// potential times the team's position factor, less the team's foreign-player penalty (steps of
// 5 percent) for a player who is not domestic.
double GetEntryDraftScore(const CTeam& team, const CPlayer& player);

// A salary of the initial draft rounded up: to a multiple of 100 below 10,000, of 500 below
// 100,000, of 5,000 below 1,000,000, else of 10,000.
qint32 RoundInitialDraftSalary(qint32 salary);
