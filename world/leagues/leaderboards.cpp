// Leaderboards of a league's players by a statistic of one season or of their careers.

#include "world/leagues/league.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }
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
  SortByLeaderboardCode(out, code);
}

void CLeague::GetCareerLeaderboard(QList<CPlayer*>& out, int code) const {
  GatherCareerLeaders(out, code, id, -1, GetLeaderboardMinimumGames(),
                      [this](const CPlayer& p) { return p.HasSeasonLine(id, 0); });
}
