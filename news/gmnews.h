#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// "%1 called up to %2" to the general manager of the club the player leaves, `team`; the other
// club is his franchise team (news/rosternotices.cpp).
void PostCalledUpNews(CPlayer* player, CTeam* team);
// The inbox answer to a human manager's trade proposal, its subject "Reaction to Trade
// Proposal from <team>: NO WAY!" below grade 6, else "... ACCEPTED!". Not built yet: nothing
// is posted.
void PostTradeProposalReaction(CTradeOffer* offer, CTeam* answeringTeam, quint16 grade);
