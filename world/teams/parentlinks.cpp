/*
 * A parent list that is empty or holds only kNoIndex entries gives false.
 */
#include "world/teams/team.h"

bool CTeam::HasParentTeam() const {
  for (qint32 parent : parentTeams)
    if (parent != kNoIndex) return true;
  return false;
}
