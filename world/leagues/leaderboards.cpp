// Leaderboards of a league's players by a statistic of one season or of their careers.

#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// Builds a league's player rankings by one statistic code, for a season or for careers.
// GetLeaderboard and SeasonLeaderboard both end in GatherSeasonLeaders, which recalculates the
// candidates' scratch totals, keeps the players above the games minimum and sorts them, while
// GetCareerLeaderboard hands a filter to GatherCareerLeaders. The totals live in the shared
// CPlayer objects, so a later gathering overwrites the figures behind an earlier list.
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }
}  // namespace

int CLeague::GetLeaderboardMinimumGames() const {
  int played = 0;
  for (const CGame* game : schedule)
    if (game && game->played) ++played;
  QList<CTeam*> teams;
  GetActiveTeams(teams);
  if (teams.isEmpty()) return 0;
  // Each played game counts once here: 600 played among 30 teams give 20 and a minimum of 6.
  const int perTeam = played / teams.size();
  return perTeam <= 30 ? perTeam / 3 : 25;
}

namespace {
// The candidates with more regular-season games than the minimum in `season`, ordered by `code`.
void GatherSeasonLeaders(const CLeague& league, QList<CPlayer*>& out, int code, int season,
                         const QList<CPlayer*>& candidates, bool linesChecked) {
  out.clear();
  const int minimum = league.GetLeaderboardMinimumGames();
  for (CPlayer* p : candidates) {
    if (!linesChecked && !p->HasSeasonLine(league.id, season)) continue;
    if (code <= kLastSkaterCode) {
      // The minimum must be exceeded, so a player without a game is dropped even when it is 0.
      // Codes between the skater and goalie ranges gather nobody.
      p->CalcSkaterSeasonTotals(season, league.id, -1, kStatRegularSeason, -1);
      if (p->skaterTotals.gamesPlayed > minimum) out.append(p);
    } else if (code >= kFirstGoalieCode) {
      p->CalcGoalieSeasonTotals(season, league.id, -1, kStatRegularSeason, -1);
      if (p->goalieTotals.gamesPlayed > minimum) out.append(p);
    }
  }
  SortByLeaderboardCode(out, code);
}
}  // namespace

void CLeague::GetLeaderboard(QList<CPlayer*>& out, int code, int season) const {
  const int current = CurrentSeason();
  if (season == 0) season = current;
  QList<CPlayer*> candidates;
  // The world's player list serves the running season; another season needs the retired players
  // too.
  if (season == current) {
    for (CPlayer* p : g_PlayerList)
      if (p) candidates.append(p);
  } else {
    candidates = ActiveAndRetiredPlayers();
  }
  GatherSeasonLeaders(*this, out, code, season, candidates, false);
}

void SeasonLeaderboard(const CLeague& league, QList<CPlayer*>& out, int code, const QList<CPlayer*>& seasonPlayers) {
  GatherSeasonLeaders(league, out, code, CurrentSeason(), seasonPlayers, true);
}

void CLeague::GetCareerLeaderboard(QList<CPlayer*>& out, int code) const {
  GatherCareerLeaders(out, code, id, -1, GetLeaderboardMinimumGames(),
                      [this](const CPlayer& p) { return p.HasSeasonLine(id, 0); });
}
