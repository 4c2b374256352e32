#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// League news of an entry draft (news/draftnews.cpp). The scout's ranking sent to one team is
// PostProspectRankingNews (news/teamdaynews.h).

// "%1 %2 Preview": the players in the order given, numbered from 1, under a top-25 heading.
void PostDraftPreviewNews(int draftIndex, CLeague* league, const QList<CPlayer*>& players);
// "%1 %2 Draft Order": the draft's date, the lottery winner (a team index, -1 none) and the
// picks of the first two rounds.
void PostDraftOrderNews(int draftIndex, CLeague* league, qint32 lotteryWinner);
