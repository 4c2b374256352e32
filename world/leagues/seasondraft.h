#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// The picks of one season's draft, one per (player, pick record): a player picked in two drafts
// of the season is listed twice, each time with his own pick.

struct SeasonDraftPick {
  CPlayer* player = nullptr;
  int record = -1;  // the row of his pick record
  int round = 0;    // from 0
  int overall = 0;  // from 0
  int team = -1;    // the drafting team's id
  int from = -1;    // the club he came from; -1 none recorded
};

// The calendar year a season's picks carry: the season's first year in a fictional or a
// historical world, the next year in a world built from the database.
int DraftYearOfSeason(int season);

// The drafts a league's season page lists: in a historical world every draft of the league in
// draft-list order, otherwise `draft` alone (none without it).
QList<const CDraft*> SeasonDraftsOf(const CLeague* league, const CDraft* draft);

// The picks of `drafts` in the season's draft year, by the active players whose retired flag is
// clear and the retired players, ordered by overall pick (equal picks in the order found); with
// `team` 0 or more only those that team made.
QList<SeasonDraftPick> CollectSeasonDraftPicks(const QList<const CDraft*>& drafts, int season, int team = -1);
