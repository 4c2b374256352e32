#pragma once
#include <QByteArray>
#include <QString>

#include "world/records/store/fwd.h"

class QDir;

// File names of the online league's HTML pages. Each part taken from world data is made safe
// as a file name stem (letters, digits, blanks, "-" and "_"; at most kPageStemLength
// characters), so a name cannot move a page out of its folder.
constexpr int kPageStemLength = 100;
QString PageFileStem(const QString& text);

// "<key>_profile.html" with the player's unique key.
QString ProfilePageFileName(const CPlayer& player);
// "<name>_<nickname>_<league abbreviation>_roster.html", in the pages' "teams" folder.
QString RosterPageFileName(const CTeam& team, const CLeague& league);
// "<abbreviation>_standings.html" and "<abbreviation>_schedule.html", in the pages' own folder.
QString StandingsPageFileName(const CLeague& league);
QString SchedulePageFileName(const CLeague& league);

// Pieces that every page shares. Names inside them are escaped and the file names inside HREFs
// percent-encoded.
// A file name as an HREF: percent-encoded, so blanks and letters outside ASCII survive.
QString PageHref(const QString& fileName);
// The page's start up to "<BODY>", titled after the league.
QString PageHead(const CLeague& league);
// "ABC Standings | ABC Schedule" as links to the league's pages; `up` for a page in a
// sub-folder.
QString LeagueNavigation(const CLeague& league, bool up);
// The link to the team's roster page (named with this league's abbreviation), as `prefix`
// ("./" or "../") reaches the "teams" folder.
QString TeamPageLink(const CTeam& team, const CLeague& league, const char* prefix);
// The page as it is stored: ASCII (so also Latin-1), every other character as a numeric
// character reference. A browser guesses the encoding of a page without a charset, and may take
// a Latin-1 byte such as B1 (the plus-minus sign) for a letter of another code page; a reference shows the same
// character whatever it guesses.
QByteArray EncodePageText(const QString& page);
// Writes the page into `fileName` inside `folder`; false when it cannot be written.
bool WritePageFile(const QDir& folder, const QString& fileName, const QString& page);
