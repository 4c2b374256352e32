#pragma once
#include <QList>
#include <functional>

#include "world/leagues/leaderboardstats.h"

class CLeague;
class CPlayer;
class CTeam;

// The record holders of the leaderboard overview: per board of one group, the best single season
// ever recorded in a league or with a team, and the best career there.

// A league's records (GetLeaderboard, GetCareerLeaderboard) or a team's (GetSeasonPlayers,
// GetCareerLeaders); a team is used when both are given.
struct RecordHolderScope {
  const CLeague* league = nullptr;
  const CTeam* team = nullptr;
};

struct RecordHolder {
  const CPlayer* player = nullptr;  // null: nobody holds it
  double value = 0.0;
  int season = -1;  // the season of a single-season record
};

struct RecordBoard {
  const LeaderboardStat* stat = nullptr;
  RecordHolder season;
  RecordHolder career;
};

// The seasons a search walks, one step each: for a league the years of its season table below
// the running season, then the running season; for a team its history entries' seasons in list
// order. A key of 9999 stays in the list (its step is reported, the season is skipped).
QList<int> RecordHolderSeasons(const RecordHolderScope& scope);

// Called before the season of each step (0, 1, ...); false stops the search.
using RecordHolderProgress = std::function<bool(int step)>;

struct RecordHolders {
  QList<RecordBoard> boards;  // the group's boards in board order
  bool complete = true;       // false: the progress callback stopped the search
};

// The season and career record holders of the group's boards. A season's candidate is the first
// player of the board's order (for a rate the first with the season's games minimum); he takes
// the record with a value above zero that beats it strictly, so a tie stays with the earlier
// season. The career holder is the first of the order with a value above zero (for a rate the
// first such with the career minimum). Overwrites the players' scratch totals.
RecordHolders FindRecordHolders(const RecordHolderScope& scope, LeaderboardGroup view,
                                const RecordHolderProgress& progress = {});
