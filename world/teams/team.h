#pragma once
#include <QList>

#include "world/records/fwd.h"

// One past season of a team.
class CTeamHistoryEntry {
 public:
  qint32 season = -1;
  qint32 seasonLeague = -1;
};

// A team: rosters, lines, tactics, colours, staff links and draft picks.
class CTeam {
 public:
  CTeam() = default;
  ~CTeam() { qDeleteAll(history); }
  QList<CTeamHistoryEntry*> history;  // owned
  qint32 id = -1;
  bool active = true;
  qint32 league = -1;
  qint32 conference = -1;
  qint32 division = -1;
};
