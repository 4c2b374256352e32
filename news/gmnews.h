#pragma once
#include <QString>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// "%1 called up to %2" to the general manager of the club the player leaves, `team`; the other
// club is his franchise team (news/rosternotices.cpp).
void PostCalledUpNews(CPlayer* player, CTeam* team);

// Trade and transfer messages to human managers (news/gmnews.cpp). Each is a private message to
// a team's general manager whose action code is the offer's id, so that he answers it from his
// inbox.
// A computer team (proposing, the offer's team one) offers money for the offer's key player of
// the receiving team. Nothing is posted when the key player is missing.
void PostTransferProposalMessage(CTeam* receiving, CTeam* proposing, CTradeOffer* offer);
// A computer team (proposing, the offer's team one) proposes a trade of players, picks and
// rights to the receiving team.
void PostTradeProposalMessage(CTeam* receiving, CTeam* proposing, CTradeOffer* offer);
// The answer of a computer team to the human manager's offer, graded 0..10 (6 or more
// accepts): "Reaction to Trade Proposal from <team>: NO WAY!" or "... ACCEPTED!".
void PostTradeReactionMessage(CTeam* offering, CTeam* answering, CTradeOffer* offer, int grade);

// What one side of the offer gives (team one's side when firstSide), as the messages list it:
// players, picks of the first and second draft, then rights; "nothing" for an empty side. With
// withCash the side's money follows as "<amount> cash".
QString ListTradeAssets(const CTradeOffer& offer, bool firstSide, bool withCash);
