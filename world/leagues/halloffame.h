#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// The world's hall of fame: its rules, members and nominees.
class CHallOfFame {
 public:
  CHallOfFame() = default;

  QString name = QStringLiteral("Hockey Hall Of Fame");
  quint16 maxInducteesPerYear = 4;
  quint16 yearsRetired = 3;
  quint16 extraValue1 = 2;
  quint16 extraValue2 = 0;
  quint16 nomineeCount = 18;
  QDate inductionDate;
  QList<qint32> inductees;  // pairs of player id and induction year
  quint16 inducteeCount = 0;
  QList<qint32> nominees;
  QList<qint32> extraList1;
  quint16 extraCount = 0;
  QList<qint32> extraList2;
  quint16 inductionType = 1;  // 0 disabled, 1 automatic, 2 committee
  quint16 minCriteria = 3;
  quint16 minPlusMinusForward = 150;
  quint16 minPointsForward = 1100;
  quint16 minGoalsForward = 450;
  quint16 minAssistsForward = 750;
  quint16 minGamesDefence = 1050;
  quint16 minPointsDefence = 400;
  quint16 minGoalsDefence = 200;
  quint16 minPlusMinusDefence = 300;
  quint16 minGamesGoalie = 700;
  quint16 minWinsGoalie = 300;
  double minSavePctGoalie = 0.91;
  quint16 minShutoutsGoalie = 60;
};

// The yearly hall-of-fame steps of the day advance (halloffame.cpp). Not built yet: nothing
// happens. The nomination runs seven days before the induction date, the induction on it.
void SelectHallOfFameNominees();
void HoldHallOfFameInduction();
