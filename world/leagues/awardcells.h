#pragma once
#include <QList>
#include <QString>
#include <array>

#include "world/records/statlines.h"
#include "world/records/store/fwd.h"

// The award winners of a league season by season, for the award table's three groups.

// The award groups, each a view of the table.
enum class AwardGroup { kSkater = 0, kGoalie = 1, kMisc = 2 };
constexpr int kAwardGroupCount = 3;
constexpr int kAwardGroupColumns = 5;  // at most this many awards a group; the season column comes before

// The group of an award kind and its column (1 up) in that group's table; -1 for an unknown kind.
int AwardKindGroup(quint16 kind);
int AwardKindColumn(quint16 kind);

// The winner shown in one cell, with his figures of the season.
struct AwardCell {
  int kind = -1;                       // -1: the cell is empty
  CPlayer* player = nullptr;           // a player award's winner
  bool retired = false;                // the player is in the retired list
  const CPersonal* manager = nullptr;  // the general-manager award's winner
  bool figures = false;                // false: the winner's link alone
  bool goalieFigures = false;          // the goalie totals apply, else the skater totals
  CSkaterStatTotals skater;
  CGoalieStatTotals goalie;
  int wins = 0;  // the general manager's regular-season wins
};

struct AwardSeasonRow {
  int season = 0;                                   // the season's first year
  std::array<AwardCell, kAwardGroupColumns> cells;  // cells[c - 1] for column c
};

struct AwardCells {
  std::array<QString, kAwardGroupColumns> names;  // the group's award names by column; empty: none
  QList<AwardSeasonRow> rows;                     // newest season first
};

// The league's winners of one group: a row for every season from 1901 to the running one in
// which any award of the league has a winner, also one outside the group. Of several entries of
// an award in one season the last found winner shows. A player is looked up in the active list,
// or by a retired entry in the retired list; a general manager in the staff list, never when
// his entry is marked retired. Player figures are his regular-season totals of the season in
// the league; the playoff MVP's are those of the league's playoff tournament, or none when no
// tournament is known. Nothing without a league or for a group outside the three.
AwardCells CollectAwardCells(CLeague* league, int group);
