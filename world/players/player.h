#pragma once
#include <QDate>

#include "world/records/fwd.h"
#include "world/records/person.h"

// A player: ratings, status, contracts and statistics.
class CPlayer : public CPerson {
 public:
  CPlayer() = default;

  qint32 position = 0;  // 0 G, 1 LD, 2 RD, 3 LW, 4 C, 5 RW
  qint32 franchiseTeamId = kNoIndex;
  qint32 rosterStatus = 0;  // 0 active, 1 injury reserve, 2 loaned out, 3 rights only
  qint32 loanTeam = kNoIndex;
  quint16 aging = 0;
  qint32 injury = kNoIndex;  // injury type id; -1 healthy
  quint16 injuryDaysLeft = 0;
  QDate injuryDate{1900, 1, 1};
  bool playingHurt = false;
  quint16 injuryReduction = 0;
  bool careerEndingInjury = false;
  quint16 injuryProneness = 0;  // ten times the shown value
  quint16 injuryProneness2 = 0;
  quint16 injuryProneness3 = 0;
};
