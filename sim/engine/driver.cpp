// The game driver: background games and the start of a live game.
#include "sim/engine/lineuprepair.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The league of a tournament game that gives none: the tournament's own, else for a
// tournament of several leagues the league of its first sub-tournament.
CLeague* TournamentLeague(const CTournament* tournament) {
  if (!tournament) return nullptr;
  if (CLeague* league = GetLeagueByIndex(tournament->leagueId)) return league;
  if (tournament->kind != kTournamentInterleague || tournament->qualifyingTournamentIds.isEmpty()) return nullptr;
  const CTournament* first = GetTournamentByIndex(tournament->qualifyingTournamentIds.first());
  return first ? GetLeagueByIndex(first->leagueId) : nullptr;
}

CLeagueRules* LeagueRules(const CLeague* league) { return league ? GetRulesByIndex(league->rulesIndex) : nullptr; }

// An open spot in the team's lineup is filled by the computer manager's routines before the
// game; a human-run club short of players keeps its lines.
void RepairLineup(CTeam& team, bool home, const QDate& date) {
  if (!team.CheckLineup(false)) return;
  if (g_trace_mode)
    TraceLog(QStringLiteral("SimGame - %1 Lineup Open Spot (%2) - %3 ")
                 .arg(home ? QStringLiteral("Home") : QStringLiteral("Away"), team.GetFullName(-1),
                      ConvertDateToLongString(date, true)));
  if (team.teamKind == kClubTeam) team.KiCheckRoster(true);
  DressAndLineUpForNextGame(team);
}
}  // namespace

void DressAndLineUpForNextGame(CTeam& team) {
  const CGame* next = team.GetNextGame();
  if (team.teamKind == kClubTeam) {
    team.KiSetDressedPlayers(nullptr);
    if (team.HasMinimumPlayers() || !team.IsHumanControlled()) team.KiSetLines(next);
  } else if (team.teamKind == kAllStarTeam) {
    team.KiSetLines(next);
  }
}

bool CSim::SimGame(CLeague* league, CGame* game, CTournament* tournament) {
  // A live game left open is played out first; when it is the game asked for, it is played now.
  if (liveGameOpen) {
    const CGame* open = Game;
    if (FinishLiveGame() && open == game) return true;
  }
  Game = game;
  League = league;
  Tournament = tournament;
  CommentaryEnabled = g_trace_mode;
  if (!League) League = TournamentLeague(Tournament);
  if (!League && g_trace_mode) TraceLog(QStringLiteral("Sim Game - league -> NULL "));
  Rules = LeagueRules(League);

  // A game that cannot be set up is left as it is, unplayed, before anything of it changes.
  CTeam* home = GetGameTeam(true);
  CTeam* away = GetGameTeam(false);
  if (!game || !League || !Rules || !home || !away) {
    if (g_trace_mode)
      TraceLog(QStringLiteral("Sim Game - game %1 skipped: %2")
                   .arg(game ? game->id : -1)
                   .arg(!game     ? QStringLiteral("no game")
                        : !League ? QStringLiteral("no league")
                        : !Rules  ? QStringLiteral("no rules")
                                  : QStringLiteral("a team index names no team")));
    CommentaryEnabled = true;
    return false;
  }
  RepairLineup(*home, true, Date);
  RepairLineup(*away, false, Date);

  const bool setUp = stepOverrides.setupGame ? stepOverrides.setupGame(*this) : SetupGame();
  if (!setUp) {
    CommentaryEnabled = true;
    return false;
  }

  // A background game shows and keeps none of its lines, so they are not collected. Nothing
  // reads the skaters' ice times before the game ends, so the post-steps credit them lazily.
  bool over = false;
  iceTimeLazy = true;
  iceClockRunning = false;
  lineFactsKept = true;
  lineFacts.clear();
  ratingsHoldable = !stepOverrides.preStep && !stepOverrides.postStep;
  ratingsHeld[kHomeSide] = ratingsHeld[kAwaySide] = false;
  // Each step starts on an empty list, as a returned list does.
  QStringList dropped;
  const auto drop = [&dropped] {
    if (!dropped.isEmpty()) dropped.clear();
  };
  for (int step = 0; step < kMaxGameSteps && !over; ++step) {
    if (stepOverrides.preStep) {
      stepOverrides.preStep(*this);
    } else {
      RunPreStep(dropped);
      drop();
    }
    if (stepOverrides.playStep) {
      stepOverrides.playStep(*this);
    } else {
      RunPlayStep(dropped);
      drop();
    }
    over = Clock == -1;
    if (over) break;
    if (stepOverrides.postStep) {
      stepOverrides.postStep(*this);
    } else {
      RunPostStep(dropped);
      drop();
    }
  }
  SettleHeldRatings();
  ratingsHoldable = false;
  StopIceClock();
  iceTimeLazy = false;
  lineFactsKept = false;
  lineFacts.clear();
  if (!over) {
    if (g_trace_mode)
      TraceLog(
          QStringLiteral("Sim Game - game %1 still running after %2 steps: ended").arg(game->id).arg(kMaxGameSteps));
    Clock = -1;
  }
  CommentaryEnabled = true;
  if (stepOverrides.endGame)
    stepOverrides.endGame(*this, false);
  else
    EndGame(false);
  return true;
}

bool CSim::StartGame(CLeague* league, CGame* game, CTournament* tournament) {
  // Only one live game at a time: another one left open is played out first.
  if (liveGameOpen && Game != game) FinishLiveGame();
  Game = game;
  League = league;
  Tournament = tournament;
  Rules = LeagueRules(League);
  g_PlayByPlayLog.clear();
  if (game) game->highlights.clear();
  // The live step calls credit ice times lazily too; a reader between steps settles them first
  // (SettleGameTimes), and EndGame stops the clock.
  iceTimeLazy = true;
  iceClockRunning = false;
  liveGameOpen = stepOverrides.setupGame ? stepOverrides.setupGame(*this) : SetupGame();
  return liveGameOpen;
}

bool CSim::FinishLiveGame() {
  if (!liveGameOpen) return false;
  liveGameOpen = false;
  if (!Game || !HomeTeam || !AwayTeam) return false;
  for (int step = 0; step < kMaxGameSteps && Clock != -1; ++step) {
    PreStep();
    PlayStep();
    if (Clock != -1) PostStep();
  }
  if (Clock != -1) {
    if (g_trace_mode)
      TraceLog(QStringLiteral("Finish Live Game - game %1 still running after %2 steps: ended")
                   .arg(Game->id)
                   .arg(kMaxGameSteps));
    Clock = -1;
  }
  SettleGameTimes();
  EndGame(true);
  Game->played = true;
  return true;
}
