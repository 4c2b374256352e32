// News and notices of the team day.
#include "news/teamdaynews.h"

void PostBuyOutAnnouncement(CLeague* /*league*/) {}
void PostProspectRankingNews(CTeam* /*team*/, CPersonal* /*scout*/, int /*draftIndex*/,
                             const QList<CPlayer*>& /*players*/) {}
