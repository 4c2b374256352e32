#pragma once
#include <QList>

#include "world/records/statlines.h"
#include "world/records/store/fwd.h"

// The rows of a player's career table for one competition (1 regular season, 5 playoffs,
// 4 pre-season): his season lines oldest first, a subtotal after a season with several teams of
// one league, then a blank row, one row per league (per tournament for the playoffs) in order of
// first appearance, and the career total.
enum class CareerRowKind { kSeason, kSubtotal, kBlank, kLeague, kTournament, kTotal };

template <class Totals>
struct CareerRow {
  CareerRowKind kind = CareerRowKind::kSeason;
  quint16 season = 0;      // season and subtotal rows
  qint32 team = -1;        // season rows
  qint32 league = -1;      // season, subtotal and league rows
  qint32 tournament = -1;  // season rows and tournament rows
  // A subtotal closed by a later line of another season or league (not by the end of the career).
  bool closedByNextLine = false;
  Totals values;  // the row's sums; a league or tournament row: its lines added up
};
using SkaterCareerRow = CareerRow<CSkaterStatTotals>;
using GoalieCareerRow = CareerRow<CGoalieStatTotals>;

// Which consecutive lines of a season share a subtotal: those of one league (a skater's only while
// that league is in the list), or every line of the season.
enum class CareerGrouping { kSeasonAndLeague, kSeason };

// A skater's rows. With `skipNoGames` a line without games takes no part at all. A line of a team
// no longer in the list gives no season row but counts everywhere else; a line of a league beyond
// the list never joins a season group; a league or tournament that does not exist gives no row
// (and no blank row when it is the first).
QList<SkaterCareerRow> BuildSkaterCareerRows(const CPlayer& player, int competition, bool skipNoGames,
                                             CareerGrouping grouping = CareerGrouping::kSeasonAndLeague);
// A goalie's rows: every line counts, and lines of one season and league group whatever the
// league index.
QList<GoalieCareerRow> BuildGoalieCareerRows(const CPlayer& player, int competition,
                                             CareerGrouping grouping = CareerGrouping::kSeasonAndLeague);
