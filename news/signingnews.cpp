#include "news/signingnews.h"

void PostOfferLostNews(CPlayer* /*player*/, CTeam* /*team*/) {}

void PostSigningInboxMessage(CPlayer* /*player*/, CTeam* /*team*/, CLeague* /*league*/, CContract* /*contract*/) {}

void PostContractSignedNews(CLeague* /*league*/, CContract* /*contract*/, CPlayer* /*player*/, CTeam* /*team*/) {}
