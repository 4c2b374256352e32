// The team's players in and out of form over its last five games.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/leagueorder.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

constexpr int kFormGames = 5;
constexpr double kHotRating = 70.0;
constexpr int kColdMinimumGames = 4;

bool PlayedByTeam(const CGame* game, int teamId) { return game && game->played && game->Involves(teamId); }

// The played games of the team in its league and in the tournaments shown with the current
// league, earliest first.
QList<CGame*> PlayedGamesOf(const CTeam& team, const CLeague& league) {
  QList<CGame*> games;
  for (CGame* game : league.schedule)
    if (PlayedByTeam(game, team.id)) games.append(game);
  for (const CTournament* tournament : g_TournamentList) {
    if (!tournament) continue;
    const bool shown = tournament->leagueId == g_CurrentLeague ||
                       (tournament->kind == kTournamentInterleague && tournament->IncludesLeague(g_CurrentLeague));
    if (!shown) continue;
    for (int i = 0; i < tournament->GetGameCount(); ++i)
      if (CGame* game = tournament->GetGame(i); PlayedByTeam(game, team.id)) games.append(game);
  }
  // The league's games and each tournament's are appended one after another, so only this sort
  // makes the fifth entry from the end the fifth latest game, which GetFormPlayers relies on.
  std::stable_sort(games.begin(), games.end(), SortGamesByDateAsc);
  return games;
}

// The line's game exists and lies no more than `days` days before today.
bool InStretch(const CGameLineKey& line, const QDate& today, qint64 days) {
  const CGame* game = GetGameByIndex(line.league, line.tournament, line.gameId);
  if (!game) return false;
  const qint64 back = game->date.daysTo(today);
  return back >= 0 && back <= days;
}

// Fewer than five games are divided by four, whatever their number: two games totalling 160 rate
// 40, not 80, so a short run of good games counts for less.
double StretchRating(double ratingTotal, int gamesPlayed) {
  return gamesPlayed >= kFormGames ? ratingTotal / kFormGames : ratingTotal * 0.25;
}

}  // namespace

QList<CPlayer*> CTeam::GetFormPlayers(bool cold) {
  QList<CPlayer*> result;
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return result;
  const QList<CGame*> games = PlayedGamesOf(*this, *own);
  // Six played games are the least that go on: a team with exactly five gets an empty list.
  if (games.size() <= kFormGames) return result;
  const QDate today = WorldDate();
  // The stretch is a span of days, not a count of games: with 12 games it reaches back to the date
  // of games.at(7), and a player's lines from that day on count.
  const qint64 stretch = games.at(games.size() - kFormGames)->date.daysTo(today);

  // The candidates can include players who belong to the franchise but play elsewhere, or the
  // whole player list outside a RosterIndexScope, so the team is tested again here.
  for (CPlayer* player : RosterCandidates(id)) {
    if (player->retired || player->team != id || player->injury != kNoInjury) continue;
    double rating = 0.0;
    int gamesPlayed = 0;
    if (player->position != kPositionGoalie) {
      // A reference into the player's own record: the recount overwrites his stored totals, and
      // sortScore below, even when he is left out of the result.
      CSkaterStatTotals& totals = player->skaterTotals;
      totals.Clear();
      for (int i = player->skaterGameLines.size() - 1; i >= 0; --i) {
        const CSkaterGameLine* line = player->skaterGameLines.at(i);
        if (line && line->team == id && InStretch(*line, today, stretch)) totals.AddGameLine(*line);
      }
      gamesPlayed = totals.gamesPlayed;
      rating = StretchRating(totals.gameScoreSum, gamesPlayed);
      // Plus-minus can only lower the score. Rating 75 with 3 goals, 2 assists, 1 game winner and
      // -2 gives 15 + 3 + 1 + 1 - 2 = 18.
      player->sortScore = rating / 5 + totals.goals + totals.assists * 0.5 + totals.gameWinningGoals +
                          totals.shortHandedGoals + std::min<int>(totals.plusMinus, 0);
    } else {
      CGoalieStatTotals& totals = player->goalieTotals;
      totals.Clear();
      for (int i = player->goalieGameLines.size() - 1; i >= 0; --i) {
        const CGoalieGameLine* line = player->goalieGameLines.at(i);
        if (line && line->team == id && InStretch(*line, today, stretch)) totals.AddGameLine(*line);
      }
      gamesPlayed = totals.gamesPlayed;
      rating = StretchRating(totals.gameScoreSum, gamesPlayed);
      player->sortScore = rating / 5 + totals.shutouts * 3 + totals.goals + totals.assists * 0.5 - totals.losses * 2;
    }
    // A rating of exactly 70 is cold, never hot. Hot has no minimum of games, but the division by
    // four asks a single game for a score above 280.
    if (cold ? rating <= kHotRating && gamesPlayed >= kColdMinimumGames : rating > kHotRating) result.append(player);
  }
  std::stable_sort(result.begin(), result.end(), cold ? SortPlayersBySortScoreAsc : SortPlayersBySortScoreDesc);
  return result;
}
