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

// The rules of the hall of fame that the game settings change, each in its own field.
enum class HallOfFameCriterion : quint8 {
  kInductionType,  // inductionType: 0 disabled, 1 automatic, 2 committee
  kYearsRetired,
  kMinCriteria,  // how many of the four criteria of a position, at most 4
  kMinGamesGoalie,
  kMinWinsGoalie,
  kMinShutoutsGoalie,
  kMinSavePctGoalie,  // a fraction from 0 to 1
  kMinGamesDefence,
  kMinPointsDefence,
  kMinGoalsDefence,
  kMinPlusMinusDefence,
  kMinPointsForward,
  kMinGoalsForward,
  kMinAssistsForward,
  kMinPlusMinusForward,
};
// A rule of the hall of fame changed (a world event).
struct HallOfFameRulesEdited {
  static constexpr const char* kName = "HallOfFameRulesEdited";
};
// Stores `value` in the criterion's field of g_HallOfFame, narrowed to its width, and says
// HallOfFameRulesEdited when the field changed. False, with nothing changed, without a hall of
// fame or for a value the field cannot hold (not a whole number for a whole-number field,
// negative, or beyond the field's range).
bool SetHallOfFameCriterion(HallOfFameCriterion criterion, double value);
// The criterion's current value; 0 without a hall of fame.
double HallOfFameCriterionValue(HallOfFameCriterion criterion);
