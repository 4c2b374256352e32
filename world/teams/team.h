#pragma once
#include <QString>

#include "world/records/fwd.h"

// A team: rosters, lines, tactics, colours, staff links and draft picks.
class CTeam {
 public:
  CTeam() = default;

  qint32 id = kNoIndex;  // index in g_TeamList
  QString name;
  QString abbreviation;
  qint32 league = kNoIndex;
  bool active = true;
  qint32 arena = kNoIndex;
  quint16 market = 0;  // 0 "Very Small" .. 5 "Huge"
  quint16 fans = 0;    // 0 "Disloyal" .. 4 "Fanatic"
  double ticketPrice = 0.0;
  qint32 attendanceBase = 1000;
  bool humanControlled = false;
  bool developmentBonus = false;
  quint16 gamesLostToInjury = 0;
  qint32 lastInjuredPlayer = kNoIndex;
  bool franchiseRosterChanged = false;
  bool lineupCheck = false;
};
