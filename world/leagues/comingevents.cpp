/*
 * Picks one league's valid, undeleted events from the shared list and sorts them by date.
 */
#include "world/leagues/comingevents.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/order/leagueorder.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

QList<CLeagueEvent*> GetComingLeagueEvents(const CLeague& league) {
  QList<CLeagueEvent*> coming;
  const QDate today = WorldDate();
  for (CLeagueEvent* event : qAsConst(g_LeagueEventList)) {
    if (!event || event->isDeleted || event->ownerId != league.id) continue;
    if (!event->date.isValid() || event->date < today) continue;
    coming.append(event);
  }
  std::stable_sort(coming.begin(), coming.end(), SortLeagueEventsByDateAsc);
  // The pointers still belong to g_LeagueEventList; AddLeagueEvent frees a deleted event when it
  // reuses the slot.
  return coming;
}
