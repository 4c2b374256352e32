#include "world/leagues/historyleaders.h"

#include <algorithm>

#include "world/leagues/leaderboardstats.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

constexpr int kNoSeason = 9999;
// A rate in the single-season list needs more games than the overview's board does.
constexpr int kSeasonRateGames = 26;

int RunningSeason() { return g_WorldState ? g_WorldState->Season : 0; }

bool IsRate(const LeaderboardStat& stat) { return stat.format != LeaderboardFormat::kCount; }

// The service's career list cut to the shown length; the rates re-ranked among the goalies with
// enough career games, whatever their value.
template <class Gather>
QList<CPlayer*> CareerLeaders(int code, Gather gather) {
  const LeaderboardStat* stat = FindLeaderboardStat(code);
  if (!stat) return {};
  QList<CPlayer*> players;
  gather(players, stat->serviceCode);
  if (IsRate(*stat)) {
    players.erase(std::remove_if(players.begin(), players.end(),
                                 [stat](const CPlayer* p) {
                                   return !p || !MeetsRateMinimum(*stat, LeaderboardGames(*stat, p), true);
                                 }),
                  players.end());
    std::stable_sort(players.begin(), players.end(), stat->order);
  }
  if (players.size() > kHistoryLeadersShown) players.erase(players.begin() + kHistoryLeadersShown, players.end());
  return players;
}

// One season's players entered into the list: each value that beats an entry goes before the
// first one it beats, the list kept at the shown length. The season list is in the statistic's
// order, so a player who cannot enter a full list ends the season's walk.
void EnterSeason(const LeaderboardStat& stat, QList<CPlayer*>& players, int season, QList<SeasonLeader>& entries) {
  std::stable_sort(players.begin(), players.end(), stat.order);
  for (const CPlayer* p : qAsConst(players)) {
    if (!p) continue;
    if (IsRate(stat) && LeaderboardGames(stat, p) < kSeasonRateGames) continue;
    const double value = LeaderboardValue(stat, p);
    const auto beaten = std::find_if(entries.begin(), entries.end(), [&](const SeasonLeader& e) {
      return BeatsLeaderboardValue(stat, value, e.value);
    });
    if (beaten == entries.end() && entries.size() >= kHistoryLeadersShown) break;
    entries.insert(beaten, SeasonLeader{p->id, value, p->retired, season});
    if (entries.size() > kHistoryLeadersShown) entries.removeLast();
  }
}

// The steps of one gathering: `seasons` the season of each step (none: the step gathers
// nothing), `gather` one season's players of the scope.
template <class Gather>
SeasonLeaders SeasonLeadersOf(int code, const QList<int>& seasons, const LeaderProgress& progress, Gather gather) {
  SeasonLeaders result;
  const LeaderboardStat* stat = FindLeaderboardStat(code);
  if (progress.begin) progress.begin(seasons.size());
  QList<CPlayer*> players;
  for (int i = 0; i < seasons.size(); ++i) {
    if (progress.step && !progress.step(i)) {
      result.complete = false;
      result.entries.clear();
      return result;
    }
    const int season = seasons.at(i);
    if (!stat || season <= 0 || season == kNoSeason) continue;
    gather(players, stat->serviceCode, season);
    EnterSeason(*stat, players, season, result.entries);
  }
  return result;
}

}  // namespace

QList<CPlayer*> CollectCareerLeaders(const CLeague& league, int code) {
  return CareerLeaders(code, [&league](QList<CPlayer*>& out, int c) { league.GetCareerLeaderboard(out, c); });
}

QList<CPlayer*> CollectCareerLeaders(const CTeam& team, int code) {
  return CareerLeaders(code, [&team](QList<CPlayer*>& out, int c) { team.GetCareerLeaders(out, c); });
}

SeasonLeaders CollectSingleSeasonLeaders(const CLeague& league, int code, const LeaderProgress& progress) {
  // The season table of a world played from history already holds the running season and later
  // ones: their rows take their steps and gather nothing, the running season comes last, once.
  const int running = RunningSeason();
  QList<int> seasons;
  const int rows =
      qMin<int>(league.structureHistoryRows, league.structureHistory.size() / CLeague::kStructureHistoryRowSize);
  for (int row = 0; row < rows; ++row) {
    const int year = league.structureHistory.at(row * CLeague::kStructureHistoryRowSize);
    seasons << (year < running ? year : kNoSeason);
  }
  seasons << running;
  return SeasonLeadersOf(code, seasons, progress,
                         [&league](QList<CPlayer*>& out, int c, int season) { league.GetLeaderboard(out, c, season); });
}

SeasonLeaders CollectSingleSeasonLeaders(const CTeam& team, int code, const LeaderProgress& progress) {
  const int running = RunningSeason();
  QList<int> seasons;
  for (const CTeamHistoryEntry* entry : team.history)
    seasons << (entry && entry->season != running ? entry->season : kNoSeason);
  return SeasonLeadersOf(code, seasons, progress,
                         [&team](QList<CPlayer*>& out, int c, int season) { team.GetSeasonPlayers(out, c, season); });
}
