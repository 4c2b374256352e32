#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// The month-end development report of the team's players, to the team's general manager. Not
// built yet: nothing is posted.
void PostDevelopmentReport(CTeam* team, QList<QString> improvements, QList<QString> declines);
