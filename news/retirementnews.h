#pragma once
#include "world/records/store/fwd.h"

// League news of a player's retirement (news/templatenews.cpp): texts 319/320 when he joins the
// staff ranks, 58/59 for a notable player. The team is the one he retires from; the league may
// be missing.
void PostRetiredToStaffNews(CPlayer* player, CTeam* team, CLeague* league);
void PostRetirementNews(CPlayer* player, CTeam* team, CLeague* league);
