#include "news/signingnews.h"

void PostOfferLostNews(CPlayer* /*player*/, CTeam* /*team*/) {}

void PostJuniorSignedAwayNews(CPlayer* /*player*/, CTeam* /*formerTeam*/) {}

void PostTerminationClauseNews(CPlayer* /*player*/, CTeam* /*formerTeam*/) {}

void PostSigningInboxMessage(CPlayer* /*player*/, CTeam* /*team*/, CLeague* /*league*/, CContract* /*contract*/) {}
