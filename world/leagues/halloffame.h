#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// The world's hall of fame: its rules, members and nominees.
class CHallOfFame {
 public:
  // The defaults; the induction on 26 June of the year after the world's current year.
  CHallOfFame();

  // The player's id is the id of an inductee (the years of the pairs are not compared).
  bool IsInducted(const CPlayer* player) const;
  // Appends the retired player's id and the year of the world date.
  void AddInductee(qint32 playerId);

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

// The yearly hall-of-fame steps of the day advance (halloffame.cpp). The nomination runs seven
// days before the induction date: retired players long enough out of the game whose careers in
// the top leagues meet enough minimums. The induction on the date takes every nominee, or those
// a committee votes in. A committee's nominees and each inductee are told as world events.
void SelectHallOfFameNominees();
void HoldHallOfFameInduction();
