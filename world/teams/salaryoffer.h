#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// CTeam::GetSalaryOfferFor from the player's own-view demand for the team (rising with it).
// `best`: his best position.
qint32 SalaryOfferForDemand(const CTeam& team, int best, qint32 demand);
// The same with the rules of the team's league (RulesOf its league) at hand.
qint32 SalaryOfferForDemand(const CTeam& team, int best, qint32 demand, const CLeagueRules* rules);
