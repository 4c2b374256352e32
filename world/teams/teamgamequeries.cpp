/*
 * Answers queries about one team; a single parentTeams slot other than kNoIndex makes a parent.
 */
#include <QDate>

#include "world/teams/team.h"

bool CTeam::HasParentTeam() const {
  for (qint32 parent : parentTeams)
    if (parent != kNoIndex) return true;
  return false;
}

quint16 CTeam::CountGamesSince(const QDate& /*date*/) const { return 0; }

CGame* CTeam::GetLastPlayedGame() const { return nullptr; }
