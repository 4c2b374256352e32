#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// What the staff editor holds for one staff record.
struct StaffRecordEdits {
  QString firstName;  // empty: "Joe"
  QString lastName;   // empty: "Average"
  QString nickName;   // empty: none
  QString birthCity;  // a city's "City, ST, NAT" text; without an exact match his city stays
  QDate birthDate;
  quint16 contentment = 50;  // 0..100
  quint16 reputation = 0;    // 0..100
  int nationality = -1;      // a nation index; -1 or an index naming no nation keeps his
  // Applied while he has a team, and on a move into one.
  qint32 salary = 0;             // 0..kMaxEditedSalary
  quint16 contractYears = 0;     // 0..10
  qint32 team = kNoIndex;        // the team he is to be with; -1 a free agent
  quint16 tactic = 0;            // offensive preference 0..4
  quint16 playerPreference = 0;  // physical preference 0..7
  // 1..20 each.
  quint16 patience = 10;
  quint16 negotiatingSkill = 5;
  quint16 playerManagement = 5;
  quint16 coachOffence = 1;
  quint16 coachDefence = 1;
  quint16 coachGoalies = 1;
  quint16 coachProspects = 1;
  quint16 defensiveSkills = 1;
  quint16 offensiveSkills = 1;
  quint16 physicalTraining = 1;
  quint16 scoutAbilities = 1;
  quint16 scoutPotential = 1;
};

constexpr qint32 kMaxEditedSalary = 3000000;
constexpr quint16 kMaxEditedContractYears = 10;

// His record as the editor starts from it, each value held to the editor's range.
StaffRecordEdits ReadStaffEdits(const CPersonal& staff);

// Writes the edits on staff member `staff`. A change of team moves him: he leaves his old team
// (its posts that he holds are emptied, no salary or contract, the fired mark on his season record
// there, his job closed), the new team's general manager, and for a manager who also coaches its
// head coach, go the same way while he takes their posts, and a job starts today on the entered
// salary, which he then draws for the entered length. False, with nothing changed, for an unknown
// person, a value out of range, an invalid birth date or a team that does not exist. Says
// StaffEdited.
bool SaveStaffEdits(qint32 staff, const StaffRecordEdits& edits);
