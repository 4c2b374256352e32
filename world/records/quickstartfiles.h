#pragma once
#include <QString>

// The two optional data files a quick start applies to the world it has just loaded. Both are
// comma-separated text read line by line; a missing column reads as an empty text, a number
// column that holds no number as 0. A file that cannot be opened changes nothing.

// Most lines either file is read for; the rest of a longer file is left unread.
constexpr int kMaxQuickstartFileLines = 100000;

// "presets.txt" of the game folder: the injuries players carry at the start. A line holding "#"
// anywhere is skipped, and so is every line whose kind (column 0) is not 0. Column 3 is the
// player's unique key (the first player with it is taken; an empty key names nobody), column 4
// the injury type's name, column 5 the injury date as year/month/day (an impossible date becomes
// the world date), column 6 the length in days and column 7 the day-to-day value (0: out of the
// line-up). Every injury type of that name sets the player's injury, the last one winning.
// Returns the number of lines that changed a player.
int ApplyInjuryPresets(const QString& path);

// "fake.inc": new names for teams and leagues. Kind 0 (team): column 1 the abbreviation to look
// for, column 2 the new name, column 3 the new nickname. Kind 1 (league): column 1 the
// abbreviation, column 2 the new name, column 3 the new abbreviation (an empty one keeps the old).
// Only the first team or league of its list with that abbreviation is renamed; other kinds, and
// lines without an abbreviation or a new name, are ignored. Returns the number of records renamed.
int ApplyNameReplacements(const QString& path);
