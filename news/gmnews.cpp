#include "news/gmnews.h"

void PostTradeProposalReaction(CTradeOffer* /*offer*/, CTeam* /*answeringTeam*/, quint16 /*grade*/) {}
