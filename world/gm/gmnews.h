#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// News and inbox posts of the computer's jobs. Their generators live in the news layer, above
// the world; the program start sets them (ConnectNewsToWorld). Unset, nothing is posted.
using CalledUpNewsPoster = void (*)(CPlayer* player, CTeam* team);
using TradeReactionPoster = void (*)(CTradeOffer* offer, CTeam* answeringTeam, quint16 grade);
void SetCalledUpNewsPoster(CalledUpNewsPoster poster);
void SetTradeReactionPoster(TradeReactionPoster poster);

// The player was called up from `team`, the club he leaves: news to its manager.
void PostCalledUpNewsIfSet(CPlayer* player, CTeam* team);
// The answer of a computer team to a human manager's offer.
void PostTradeReactionIfSet(CTradeOffer* offer, CTeam* answeringTeam, quint16 grade);

// The player was sent down to `farm`: news to the farm team's human manager.
using SentDownNewsPoster = void (*)(CPlayer* player, CTeam* farm);
void SetSentDownNewsPoster(SentDownNewsPoster poster);
void PostSentDownNewsIfSet(CPlayer* player, CTeam* farm);

// Trades and transfers: the completed-deal news (posted by CTradeOffer::Execute after the assets
// moved) and the proposals of computer teams to human managers.
using TradeOfferPoster = void (*)(CTradeOffer* offer);
using TradeProposalPoster = void (*)(CTeam* receiving, CTeam* proposing, CTradeOffer* offer);
void SetTradeCompletedNewsPoster(TradeOfferPoster poster);
void SetTransferCompletedNewsPoster(TradeOfferPoster poster);
void SetTradeProposalPoster(TradeProposalPoster poster);
void SetTransferProposalPoster(TradeProposalPoster poster);
void PostTradeCompletedNewsIfSet(CTradeOffer* offer);
void PostTransferCompletedNewsIfSet(CTradeOffer* offer);
void PostTradeProposalIfSet(CTeam* receiving, CTeam* proposing, CTradeOffer* offer);
void PostTransferProposalIfSet(CTeam* receiving, CTeam* proposing, CTradeOffer* offer);
