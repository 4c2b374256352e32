#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// News and notices of the team day.

// A scout's (or assistant coach's) ranking of the draft's players in the order given, with the
// team's own estimates, sent to the team (news/draftnews.cpp).
void PostProspectRankingNews(CTeam* team, CPersonal* scout, int draftIndex, const QList<CPlayer*>& players);
// Reminds a human team's manager that captain places are empty before the preseason (written in
// news/managernotices.cpp).
void PostCaptainsReminder(CTeam* team);
