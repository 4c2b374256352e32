/*
 * Checks both clubs of a scheduled game, then hands it to the global simulation and reports the
 * outcome as a status, showing no notice of its own.
 */
#include "ui/shell/gamestart.h"

#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

LiveGameStart StartScheduledGame(CLeague& league, CGame& game, CTournament* tournament) {
  if (game.played) return LiveGameStart::kSetupFailed;
  // Set up live already and left at its preview: the same game goes on, set up once.
  if (g_CSim && g_CSim->IsLiveGameOpen() && g_CSim->Game == &game) return LiveGameStart::kStarted;
  CTeam* const sides[] = {GetTeamByIndex(game.awayTeam), GetTeamByIndex(game.homeTeam)};
  for (const CTeam* team : sides) {
    if (!team || !team->humanControlled) continue;
    // CheckLineup returns true for a problem, IsForeignerLimitKept for a kept limit, hence the
    // opposite tests.
    if (team->CheckLineup(false)) return LiveGameStart::kLineupRefused;
    if (!team->IsForeignerLimitKept()) return LiveGameStart::kForeignersRefused;
  }
  // Runs after both clubs passed the human checks, so a refused start never gets as far as
  // changing a computer roster.
  for (CTeam* team : sides)
    if (team && !team->humanControlled && team->CheckLineup(false)) team->KiCheckRoster(true);
  if (!g_CSim || !g_CSim->StartGame(&league, &game, tournament)) {
    if (g_bDebug) TraceLog(QStringLiteral("Start Game - game %1 could not be set up").arg(game.id));
    return LiveGameStart::kSetupFailed;
  }
  return LiveGameStart::kStarted;
}
