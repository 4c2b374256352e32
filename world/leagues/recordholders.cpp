/*
 * Finds the best single season and the best career for each board of a group, in one league or
 * with one team. The search has the league or team fill a player list season by season, takes the
 * first player of each board's order from it and keeps him if he beats the holder so far; one
 * career list then gives the career holders. The lists reuse the players' scratch totals, so a
 * holder's value is copied out as a number before the next list is filled.
 */
#include "world/leagues/recordholders.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

constexpr int kSkaterListCode = 520;  // every qualifying skater, totals filled
constexpr int kGoalieListCode = 611;  // every qualifying goalie
constexpr int kSkippedSeason = 9999;

int RunningSeason() { return g_WorldState ? g_WorldState->Season : 0; }

// The first player of the board's order among `players` that `eligible` accepts, without sorting
// the list: the least under the order's strict ranking.
template <class Eligible>
const CPlayer* FirstInOrder(const LeaderboardStat& stat, const QList<CPlayer*>& players, Eligible eligible) {
  const CPlayer* first = nullptr;
  // A later player takes over just when he ranks strictly before the current one, so among equals
  // the one earlier in the list stays.
  for (const CPlayer* p : players)
    if (p && eligible(*p) && (!first || stat.order(p, first))) first = p;
  return first;
}

// One of the two must be set, as the league is used without a test when there is no team;
// FindRecordHolders returns early when both are null.
void SeasonList(const RecordHolderScope& scope, QList<CPlayer*>& out, int code, int season) {
  if (scope.team)
    scope.team->GetSeasonPlayers(out, code, season);
  else
    scope.league->GetLeaderboard(out, code, season);
}

void CareerList(const RecordHolderScope& scope, QList<CPlayer*>& out, int code) {
  if (scope.team)
    scope.team->GetCareerLeaders(out, code);
  else
    scope.league->GetCareerLeaderboard(out, code);
}

}  // namespace

QList<int> RecordHolderSeasons(const RecordHolderScope& scope) {
  QList<int> seasons;
  if (scope.team) {
    for (const CTeamHistoryEntry* entry : scope.team->history)
      if (entry) seasons.append(quint16(entry->season));
    return seasons;
  }
  if (!scope.league) return seasons;
  // A historical world's table already holds the running season's row and later ones.
  const int running = RunningSeason();
  const CLeague& league = *scope.league;
  // The table is one flat list with the year as the first value of each row. The row count is
  // capped by what the list holds, so a larger stored count can't lead past its end.
  const int rowSize = CLeague::kStructureHistoryRowSize;
  const int rows = std::min<int>(league.structureHistoryRows, league.structureHistory.size() / rowSize);
  for (int r = 0; r < rows; ++r) {
    const int year = league.structureHistory.at(r * rowSize);
    // With 2010 running, rows for 2008 to 2011 add 2008 and 2009; 2010 is then appended once
    // below.
    if (year < running || year == kSkippedSeason) seasons.append(year);
  }
  seasons.append(running);
  return seasons;
}

RecordHolders FindRecordHolders(const RecordHolderScope& scope, LeaderboardGroup view,
                                const RecordHolderProgress& progress) {
  RecordHolders result;
  // The boards are set up before the scope is tested, so an empty scope still returns them,
  // without holders.
  for (const LeaderboardStat* stat : LeaderboardBoards(view)) result.boards.append(RecordBoard{stat, {}, {}});
  if (!scope.team && !scope.league) return result;

  const int listCode = view == LeaderboardGroup::kSkater ? kSkaterListCode : kGoalieListCode;
  const QList<int> seasons = RecordHolderSeasons(scope);
  QList<CPlayer*> players;
  for (int step = 0; step < seasons.size(); ++step) {
    // After a stop the season holders found so far stay in the result, and the career holders
    // remain empty.
    if (progress && !progress(step)) {
      result.complete = false;
      return result;
    }
    const int season = seasons.at(step);
    if (season == kSkippedSeason) continue;
    SeasonList(scope, players, listCode, season);
    for (RecordBoard& board : result.boards) {
      const LeaderboardStat& stat = *board.stat;
      const CPlayer* candidate = FirstInOrder(stat, players, [&stat](const CPlayer& p) {
        return MeetsRateMinimum(stat, LeaderboardGames(stat, &p), false);
      });
      if (!candidate) continue;
      const double value = LeaderboardValue(stat, candidate);
      if (!IsBoardValue(value)) continue;
      // The default value of 0.0 belongs to nobody, so a value is compared just when the board
      // already has a holder.
      if (board.season.player && !BeatsLeaderboardValue(stat, value, board.season.value)) continue;
      board.season = RecordHolder{candidate, value, season};
    }
  }

  CareerList(scope, players, listCode);
  for (RecordBoard& board : result.boards) {
    const LeaderboardStat& stat = *board.stat;
    // A counting board is held by the first of its order or by nobody; a rate by the first
    // with the career minimum and a value.
    const bool rate = stat.careerMinimumGames > 0;
    const CPlayer* leader = FirstInOrder(stat, players, [&stat, rate](const CPlayer& p) {
      // For a rate the value is tested inside the search, so a player without one gives way to the
      // next in order. For a counting board it is tested after the pick, and a failure leaves the
      // board empty.
      return !rate || (MeetsRateMinimum(stat, LeaderboardGames(stat, &p), true) && IsBoardValue(stat.value(p)));
    });
    if (!leader || !IsBoardValue(LeaderboardValue(stat, leader))) continue;
    board.career = RecordHolder{leader, LeaderboardValue(stat, leader), -1};
  }
  return result;
}
