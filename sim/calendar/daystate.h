#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// What one day advance hands to its passes: the day being processed (the world date when the
// day began), the human manager whose turn it is with his team and league (null when none),
// the league id of every progress report, and the lists the passes fill for later steps.
struct DayState {
  QDate today;
  CPersonal* manager = nullptr;
  CTeam* managerTeam = nullptr;
  CLeague* managerLeague = nullptr;
  int progressLeague = -1;
  // What the day is busy with; the season turn names itself here.
  QString progressText;
  // Players of a historical game without a franchise team, developed by template at month end.
  QList<CPlayer*> monthEndDevelopment;
  // The month-end development report's lines of the manager team's players.
  QList<QString> improvements;
  QList<QString> declines;
};
