#pragma once
#include "world/records/store/fwd.h"

// League news of a notable signing (written with the contract news, news/contractnews.cpp). The
// manager messages of a signing are the contract offer messages there.
void PostContractSignedNews(CLeague* league, const CContract* contract, CPlayer* player, CTeam* team);
