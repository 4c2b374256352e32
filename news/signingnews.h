#pragma once
#include "world/records/store/fwd.h"

// News and messages of a contract signing. The template texts are not built yet: nothing is
// posted.
void PostOfferLostNews(CPlayer* player, CTeam* team);
void PostSigningInboxMessage(CPlayer* player, CTeam* team, CLeague* league, CContract* contract);
// League news of a notable signing (written with the contract news, news/contractnews.cpp).
void PostContractSignedNews(CLeague* league, CContract* contract, CPlayer* player, CTeam* team);
