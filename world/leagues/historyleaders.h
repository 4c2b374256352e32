#pragma once
#include <QList>
#include <functional>

#include "world/records/store/fwd.h"

// The hundred best careers and the hundred best single regular seasons of one leaderboard
// statistic (leaderboardstats.h), in a league over all its teams or with one team in any league.

constexpr int kHistoryLeadersShown = 100;

// The career leaders, best first and at most a hundred, their career totals of the scope left
// in their scratch totals. The rates (save percentage, goals-against average) rank only goalies
// of more than 200 career games. Empty for a code outside the catalogue.
QList<CPlayer*> CollectCareerLeaders(const CLeague& league, int code);
QList<CPlayer*> CollectCareerLeaders(const CTeam& team, int code);

// One player's season in the single-season list.
struct SeasonLeader {
  int player = -1;  // his index in the player list, or in the retired list when `retired`
  double value = 0.0;
  bool retired = false;
  int season = 0;  // the season's first year
};

// The progress of a gathering that goes season by season: `begin` once with the number of steps,
// then `step` before each one; a `step` that returns false ends the gathering there.
struct LeaderProgress {
  std::function<void(int steps)> begin;
  std::function<bool(int step)> step;
};

struct SeasonLeaders {
  QList<SeasonLeader> entries;  // best first: on equal values the season met first, then the order
  bool complete = true;         // false when a step ended the gathering
};

// The single-season leaders. A league walks its season table, one step per row (a row of the
// running season or later, or of 9999, gathers nothing: the running season is gathered once, in
// a last step of its own); a team walks its history entries, one step each, without the running
// season. The rates need 26 games in the season. Nothing for a code outside the catalogue, but
// the steps are reported all the same.
SeasonLeaders CollectSingleSeasonLeaders(const CLeague& league, int code, const LeaderProgress& progress);
SeasonLeaders CollectSingleSeasonLeaders(const CTeam& team, int code, const LeaderProgress& progress);
