#pragma once
#include <QList>
#include <QString>

#include "world/records/fwd.h"

// A league: structure, schedule, standings, calendar and history.
class CLeague {
 public:
  CLeague() = default;
  QList<CGame*> schedule;  // the league's games of the season; owned

  QString name;
  QString abbreviation;
  double prestige = 0.0;  // 1.0 a top league
  quint16 rulesIndex = 0;
  double ticketPriceLevel = 0.0;
  quint16 injuryCount = 0;
};
