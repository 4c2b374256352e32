// News and notices of the team day.
#include "news/teamdaynews.h"

#include "news/newsitem.h"
#include "world/leagues/league.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"

void PostProspectRankingNews(CTeam* /*team*/, CPersonal* /*scout*/, int /*draftIndex*/,
                             const QList<CPlayer*>& /*players*/) {}
