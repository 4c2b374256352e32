#pragma once
#include "world/records/store/fwd.h"

// League news of players and teams whose subject and body are drawn from one pair of template
// texts. The retirement items are declared with the retirement (news/retirementnews.h), the
// not-re-signed and offer-renewed items with the contract news (news/contractnews.h).

// The team's new local TV deal ("General News"), texts 232/233 of the league and the team.
void PostLocalTvDealNews(CLeague* league, CTeam* team);
// A computer team gave up its rights to a drafted prospect ("Contracts"), texts 222/223.
void PostRightsRenouncedNews(CPlayer* player, CTeam* team);
