#pragma once
#include <QString>

#include "world/records/store/fwd.h"

// File names of the online league's HTML pages. Each part taken from world data is made safe
// as a file name stem (letters, digits, blanks, "-" and "_"; at most kPageStemLength
// characters), so a name cannot move a page out of its folder.
constexpr int kPageStemLength = 100;
QString PageFileStem(const QString& text);

// "<key>_profile.html" with the player's unique key.
QString ProfilePageFileName(const CPlayer& player);
// "<name>_<nickname>_<league abbreviation>_roster.html", in the pages' "teams" folder.
QString RosterPageFileName(const CTeam& team, const CLeague& league);
