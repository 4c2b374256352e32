#pragma once
#include <QList>

#include "world/records/store/fwd.h"

// The messages of the team's daily tasks are written by the news layer, above the world; the
// program start hands the generators over (ConnectNewsToWorld). Unset, nothing is posted.
struct TeamDayNewsPosters {
  // One message to the team's manager: the scouts who reported this week and, at the same
  // place, the player each one names (an entry may be null).
  void (*scoutingReport)(QList<CPersonal*> scouts, QList<CPlayer*> players) = nullptr;
};
void SetTeamDayNewsPosters(const TeamDayNewsPosters& posters);

void PostScoutingReport(const QList<CPersonal*>& scouts, const QList<CPlayer*>& players);
