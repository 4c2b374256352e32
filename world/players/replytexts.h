#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// A player's reply template (counter demand 17, first demand 18, unwanted two-way offer 19, no
// improvement 20) from the text-template library, filled from him, the offering team, its
// league and the offer (offerappraisal.cpp).
QString PlayerReplyText(int category, const CPlayer* player, const CTeam* team, const CLeague* league,
                        const CContract* offer);
