#pragma once
#include <QList>
#include <QString>

// The pre-defined league structures of the fictional-world wizard, numbered 0 to 33. Structures
// 2 and 15 apply more divisions than their texts name.

struct FictionalStructure {
  int number = -1;
  const char* text = "";     // untranslated; FictionalStructureText translates it
  quint16 conferences = 0;   // conference count applied
  quint16 divisions = 0;     // division count applied
  qint16 games = 0;          // regular-season games per team
  QList<int> divisionTeams;  // teams per division in order; one entry without divisions
  int TeamCount() const;
};

constexpr int kFictionalStructureCount = 34;

// Structure `number`; null outside 0..33.
const FictionalStructure* GetFictionalStructure(int number);
// Its list text, e.g. "30 teams, 2 conferences, 6 divisions, 82 Games" (translated); empty
// outside 0..33.
QString FictionalStructureText(int number);

// The structures a minor league may take when the main league has `mainTeamCount` teams: those
// of that team count (30: 0, 1, 2; 28: 3, 4; ...; 14: 16 to 21; 6: 32, 33), empty for any other
// count. *minimumListHeight (may be null) gets 20 per structure offered (0 when none).
QList<int> MinorFictionalStructures(int mainTeamCount, int* minimumListHeight = nullptr);
