// Leaderboards of a league's players by a statistic of one season or of their careers.

#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// Code ranges: skater statistics below 534 (career boards 501..533), goalie statistics above
// 600 (career boards 601..614); career codes 800..809 list nobody.
constexpr int kFirstCareerSkaterCode = 501;
constexpr int kLastSkaterCode = 533;
constexpr int kFirstGoalieCode = 601;
constexpr int kLastCareerGoalieCode = 614;
constexpr int kFirstEmptyCareerCode = 800;
constexpr int kLastEmptyCareerCode = 809;

int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }

void SortByCode(QList<CPlayer*>& players, int code) {
  if (const PlayerOrder order = GetLeaderboardOrder(code)) std::stable_sort(players.begin(), players.end(), order);
}

}  // namespace

int CLeague::GetLeaderboardMinimumGames() const {
  int played = 0;
  for (const CGame* game : schedule)
    if (game && game->played) ++played;
  QList<CTeam*> teams;
  GetActiveTeams(teams);
  if (teams.isEmpty()) return 0;
  const int perTeam = played / teams.size();
  return perTeam <= 30 ? perTeam / 3 : 25;
}

void CLeague::GetLeaderboard(QList<CPlayer*>& out, int code, int season) const {
  out.clear();
  const int current = CurrentSeason();
  if (season == 0) season = current;
  const int minimum = GetLeaderboardMinimumGames();
  QList<CPlayer*> candidates;
  if (season == current) {
    for (CPlayer* p : g_PlayerList)
      if (p) candidates.append(p);
  } else {
    candidates = ActiveAndRetiredPlayers();
  }
  for (CPlayer* p : candidates) {
    if (!p->HasSeasonLine(id, season)) continue;
    if (code <= kLastSkaterCode) {
      p->CalcSkaterSeasonTotals(season, id, -1, kStatRegularSeason, -1);
      if (p->skaterTotals.gamesPlayed > minimum) out.append(p);
    } else if (code >= kFirstGoalieCode) {
      p->CalcGoalieSeasonTotals(season, id, -1, kStatRegularSeason, -1);
      if (p->goalieTotals.gamesPlayed > minimum) out.append(p);
    }
  }
  SortByCode(out, code);
}

void CLeague::GetCareerLeaderboard(QList<CPlayer*>& out, int code) const {
  out.clear();
  const int minimum = GetLeaderboardMinimumGames();
  const bool skaters = code >= kFirstCareerSkaterCode && code <= kLastSkaterCode;
  const bool goalies = code >= kFirstGoalieCode && code <= kLastCareerGoalieCode;
  const bool nobody = code >= kFirstEmptyCareerCode && code <= kLastEmptyCareerCode;
  for (CPlayer* p : ActiveAndRetiredPlayers()) {
    if (nobody) {
      p->sortValue = 0;
      continue;
    }
    if (!p->HasSeasonLine(id, 0)) continue;
    if (skaters) {
      p->CalcSkaterCareerTotals(id, -1);
      if (p->skaterTotals.gamesPlayed > minimum) out.append(p);
    } else if (goalies && p->position == kPositionGoalie) {
      p->CalcGoalieCareerTotals(id, -1);
      if (p->goalieTotals.gamesPlayed > minimum) out.append(p);
    }
  }
  SortByCode(out, code);
}
