#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include "world/fictional/fictionalprogress.h"

// A league grown by new teams on a commissioner's word: each new team with its arena, staff and
// draft picks, the first one with the league's expansion draft, farm teams from the farm-team
// file in a modern world, and new schedules for the leagues that gained teams.

// The most teams one expansion adds.
constexpr int kMaxExpansionTeams = 8;

// One new team as the expansion dialog's row holds it.
struct ExpansionRow {
  // The division slot in a league with divisions, else the conference in a league with
  // conferences; unused in a league without either.
  qint32 target = 0;
  QString name;
  QString nickname;
  QString abbreviation;
  quint16 fanLoyalty = 2;  // 0..4
  quint16 marketSize = 2;  // 0..5
  qint32 city = -1;        // index in the city list
  QString arenaName;
  bool takeOver = false;  // the current human manager runs the new team
};

// One usable line of the farm-team file.
struct ExpansionFarmLine {
  QString name;
  QString nickname;
  QString colours[8];  // primary, secondary, text, jersey main, second, third, helmet main, second
  qint32 level = 0;    // 1 or 10: the position of the farm league in the league list
  qint32 conference = -1;
  qint32 division = -1;
  QString abbreviation;
  qint32 cityKey = -1;  // a city's id, not its list index
  quint16 marketSize = 0;
  quint16 fanLoyalty = 0;
  qint32 ticketPrice = 0;
  qint32 attendance = 0;
  QString arenaName;
  qint32 arenaCapacity = 0;
  quint16 arenaQuality = 0;
  quint16 arenaBoxes = 0;
};

// "expansion.csv" in the "database" folder of the custom data; empty without that folder.
QString ExpansionFilePath();

// The usable lines of the farm-team file in file order: 23 comma-separated fields (a field that
// is not a number reads as 0), farm level 1 or 10, conference -1..7, division -1..31 and inside
// the conference when both are set, valid colours, market size 0..5, fan loyalty 0..4, ticket
// price and attendance not below 0, capacity above 0, arena quality 0..5 and boxes not below 0.
// A line of another farm level is passed over; any other line is skipped with a trace line. A
// file that cannot be read gives no lines.
QList<ExpansionFarmLine> ReadExpansionFile(const QString& path);

// Adds one team per row to the league. Each new team gets the league's mean budgets (counting
// itself, as it is in the league when they are taken), an arena of 19,000 seats, 90 boxes and
// quality 5, the nine staff of a club (none for the general manager's and head coach's posts
// when the current human manager takes it over), and four years of picks when the league has
// an entry draft. The human manager becomes "GM / Head Coach" in any case. The first team
// brings the league's expansion draft tomorrow ("<ABBR> Expansion Draft", 35 rounds, one goalie
// and fifteen skaters protected) and the "Submit Protection Lists" event today, and every
// protection list of the league is emptied. In a modern world a league of at most 34 teams also
// gains farm teams from `farmFile`: for new team i the (k + i)-th line of each farm level, with
// k = 1, 3 or 5 for 30, 32 or 34 teams (else 0), in the league at that list position when that
// league is attached to this one; a team without such a line gets no farm team. Afterwards the
// league's entry drafts count two more teams, its expansion draft is ordered, and the league and
// the farm leagues that gained teams get new schedules. `progress` opens, moves and closes once
// per new team and once for the schedules. False, with nothing changed, for an unknown league,
// a league without rules, no rows or more than kMaxExpansionTeams, or a row whose city, fan
// loyalty or market size is out of range. Says LeagueEdited.
bool ExpandLeague(qint32 league, const QList<ExpansionRow>& rows, const FictionalProgress& progress = {},
                  const QString& farmFile = ExpansionFilePath());
