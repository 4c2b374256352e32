#include "news/gmnews.h"

void PostCalledUpNews(CPlayer* /*player*/, CTeam* /*team*/) {}

void PostTradeProposalReaction(CTradeOffer* /*offer*/, CTeam* /*answeringTeam*/, quint16 /*grade*/) {}
