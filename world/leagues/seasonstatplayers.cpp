// The players listed by a league's season statistics.
#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/players/playersearch.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

// The result goes into the global g_PlayerBrowseList, replacing what it held, in player-list
// order.
void GetLeagueSeasonStatPlayers(const CLeague& league, int seasonType, int tournament, const CPlayerFilter& filter) {
  g_PlayerBrowseList.clear();
  const int season = g_WorldState ? g_WorldState->Season : 0;
  QList<CSkaterStatLine*> skaterLines;
  QList<CGoalieStatLine*> goalieLines;
  for (CPlayer* p : g_PlayerList) {
    if (!p || p->retired || !PlayerMatchesSearchFilter(p, filter)) continue;
    // The line lists are reused from player to player; without the clearing, one player's lines
    // could make the next seem to have some.
    skaterLines.clear();
    p->GetSkaterSeasonLines(skaterLines, season, league.id, -1, seasonType, tournament);
    // Goalie lines are asked for only when there are no skater lines; either kind is enough, and a
    // player with both is listed once.
    if (skaterLines.isEmpty()) {
      goalieLines.clear();
      p->GetGoalieSeasonLines(goalieLines, season, league.id, -1, seasonType, tournament);
      if (goalieLines.isEmpty()) continue;
    }
    g_PlayerBrowseList.append(p);
  }
}
