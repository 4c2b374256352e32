/*
 * Adds up attendance and income over a team's home games by passing each game of the league
 * schedule and the post-season tournaments through one filter, Add.
 */
#include "world/teams/hometakings.h"

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// A null, unplayed or away game leaves the sums untouched.
void Add(const CGame* game, int teamId, HomeGameTakings& sums) {
  if (!game || !game->played || game->GetHomeTeamId() != teamId) return;
  ++sums.games;
  sums.attendance += game->attendance;
  sums.gate += game->ticketRevenue;
  sums.concessions += game->concessionsRevenue;
  sums.luxuryBoxes += game->luxuryBoxesRevenue;
  sums.merchandising += game->merchandisingRevenue;
}
}  // namespace

qint64 HomeGameTakings::AverageAttendance() const {
  // Adding half a game count before dividing rounds in whole numbers: 5 spectators over 2 games
  // give (10 + 2) / 4 = 3.
  return games > 0 ? (2 * attendance + games) / (2 * qint64(games)) : 0;
}

HomeGameTakings SumHomeGameTakings(const CTeam& team) {
  HomeGameTakings sums;
  const CLeague* league = GetLeagueByIndex(team.league);
  if (!league) return sums;
  for (int i = 0; i < league->GetScheduleSize(); ++i) Add(league->GetScheduleGame(i), team.id, sums);
  // Either tournament may be absent; the other is still counted.
  for (const bool preRound : {true, false}) {
    const CTournament* tournament = league->GetPlayoffTournament(preRound);
    if (!tournament) continue;
    for (int i = 0; i < tournament->GetGameCount(); ++i) Add(tournament->GetGame(i), team.id, sums);
  }
  return sums;
}
