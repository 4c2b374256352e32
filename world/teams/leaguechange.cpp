// A team's part of a league change at the season reset.
#include <algorithm>

#include "world/teams/team.h"

void CTeam::ClearLines() {
  for (QVector<qint32>* table : {&forwardLines, &defencePairs, &powerPlay54, &powerPlay53, &penaltyKill45,
                                 &penaltyKill35, &fourOnFour, &extraAttackers, &shootoutShooters, &lineupGoalies})
    std::fill(table->begin(), table->end(), qint32(-1));
}
