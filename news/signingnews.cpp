#include "news/signingnews.h"

void PostOfferLostNews(CPlayer* /*player*/, CTeam* /*team*/) {}

void PostSigningInboxMessage(CPlayer* /*player*/, CTeam* /*team*/, CLeague* /*league*/, CContract* /*contract*/) {}
