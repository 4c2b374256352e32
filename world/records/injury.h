#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// An injury type from the injury list ("injuries.txt").
class CInjuryType {
 public:
  enum BodyPart : quint16 { kUndisclosed = 0, kArm = 1, kLeg = 2, kTorso = 3, kHead = 4 };

  CInjuryType() = default;

  QString GetName() const { return name; }
  QString GetBodyPartName() const;
  quint16 GetMinDays() const { return minDays; }
  quint16 GetMaxDays() const { return maxDays; }

  bool causeA = false;  // drawn for injury situation 0
  bool forSkaters = true;
  bool forGoalies = true;
  bool restricted = false;  // never drawn for games
  qint32 id = kNoIndex;     // position in g_InjuryTypeList
  quint16 dayToDayReduction = 0;
  quint16 weight = 0;  // entries of the type in a draw
  QString name;
  QString text2;
  QString text3;
  quint16 bodyPart = kArm;
  quint16 minDays = 1;
  quint16 maxDays = 1;
  bool careerEnding = false;
  bool causeB = false;    // drawn for injury situation 1
  bool excluded = false;  // drawn only when neither cause applies
};

// Reads the injury list into g_InjuryTypeList, replacing it. The first line is a header.
// False (the list left as it was) when the file is missing, cannot be read, is not UTF-8 text
// or holds no injury type; *problems then says so after the file's name ("injuries.txt:
// missing"). Lines that are damaged (too few fields, a value that is no number, a day range
// upside down) are still read with zero for what is missing and named in *problems.
bool LoadInjuryTypes(const QString& path, QString* problems = nullptr);
// The injury list of the custom data folder, or the one shipped with the program.
QString InjuryTypesPath();

// The chance value of an in-game injury (out of 12000 at frequency 1.0): proneness, a
// current injury and age raise it.
int GameInjuryChance(const CPlayer& player, bool preSeason);

// Draws an injury type: the types whose flags fit the causes, the player kind, the length
// and the career-ending flag, each entered `weight` times. Null when none fits. With both
// causes false every type of fitting length and career flag qualifies.
CInjuryType* PickInjuryType(bool causeA, bool causeB, bool skater, bool goalie, int days, bool careerEnding,
                            bool restricted);
