// Today's games: the full leagues' schedules, then the running tournaments, each game played
// whole in the background by the match engine.
#include "sim/calendar/progress.h"
#include "sim/engine/lineuprepair.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/openofferindex.h"
#include "world/teams/rosterindex.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

namespace {
// A tournament's games are counted with a 16-bit index: later ones are never reached.
constexpr int kMaxTournamentGames = 65536;
// Schedule entries passed between two looks at the progress when none is played.
constexpr int kProgressStride = 64;

// A side of a game: for the all-star game the all-star team list's entry, else the team list's.
CTeam* GameTeam(const CGame& game, bool home) {
  const int index = home ? game.homeTeam : game.awayTeam;
  return game.type == CGame::kAllStarGame ? GetAllStarTeamByIndex(index) : GetTeamByIndex(index);
}

// Both sides must exist; a game that names a missing team is left unplayed.
bool HasBothTeams(const CGame& game, const QDate& today) {
  if (GameTeam(game, true) && GameTeam(game, false)) return true;
  if (g_trace_mode)
    TraceLog(QStringLiteral("Sim Todays Games - game %1 (%2 - %3) skipped: a team index names no team (%4) ")
                 .arg(game.id)
                 .arg(game.homeTeam)
                 .arg(game.awayTeam)
                 .arg(ConvertDateToLongString(today, true)));
  return false;
}

// The dressed list is short and the roster check is the repair: the lineup has an open spot, or
// the computer runs the roster, whose lines may hide the holes the injured leave.
bool NeedsRosterCheck(const CTeam& team, bool lineupProblem) {
  return (lineupProblem || team.IsAreaHandledByAi(kRosterMovesArea)) && !team.IsDressedListComplete();
}

// A league game: the computer-run lineup is dressed and lined up for this game; a team short of
// dressed players has its roster checked instead.
void PrepareLeagueSide(CTeam& team, const CGame* dressFor, const CGame& game) {
  const bool computerLineup = team.IsAreaHandledByAi(kLineupArea);
  if (computerLineup) team.KiSetDressedPlayers(dressFor);
  if (NeedsRosterCheck(team, team.CheckLineup(false)))
    team.KiCheckRoster(true);
  else if (computerLineup)
    team.KiSetLines(&game);
}

// A tournament game: a lineup with an open spot, or a computer-run roster short of dressed
// players, is repaired for the team's next game.
void PrepareTournamentSide(CTeam& team) {
  const bool lineupProblem = team.CheckLineup(false);
  if (NeedsRosterCheck(team, lineupProblem)) {
    team.KiCheckRoster(true);
    return;
  }
  if (lineupProblem) DressAndLineUpForNextGame(team);
}

// The played flag follows the engine: a game it refused stays unplayed.
void Play(CSim& sim, CLeague* league, CGame& game, CTournament* tournament) {
  if (sim.SimGame(league, &game, tournament)) game.played = true;
}

// The tournament's start-date step: the leagues concerned enter their post-season and the
// tournament starts. A pre-round starts with its league; a league's main playoffs stop its
// running pre-round that feeds them; an interleague tournament takes every full league it
// includes into the post-season.
void StartOnItsDay(CTournament& tournament, CLeague* league) {
  if (tournament.isPreRound) {
    if (league) league->StartPostseason();
    tournament.Start();
  } else if (tournament.takeFromTop || tournament.participantsFromLeague) {
    if (league) {
      CTournament* preRound = league->GetPlayoffTournament(true);
      if (preRound && preRound->isRunning && preRound->id == tournament.preRoundId) preRound->isRunning = false;
      league->StartPostseason();
    }
    tournament.Start();
  } else if (tournament.kind == kTournamentInterleague) {
    for (CLeague* other : g_LeagueList)
      if (other && other->isFullLeague && tournament.IncludesLeague(other->id)) other->StartPostseason();
    tournament.Start();
  }
}
}  // namespace

qint32 CSim::SimTodaysGames() {
  const WorldAdvanceGuard advancing;
  const RosterIndexScope rosterIndex;    // the day's roster counts read the players by team
  const StaffIndexScope staffIndex;      // each game's bookkeeping reads both clubs' staff
  const OpenOfferIndexScope openOffers;  // the roster checks before a game read the open offers by team
  const QDate today = Date;
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  const CTeam* managerTeam = manager ? GetTeamByIndex(manager->team) : nullptr;
  const int progressLeague = managerTeam ? managerTeam->league : -1;
  UpdateProgress(progressLeague, true, false, false);
  // The players' second sort value breaks ties of the day's rankings and marks the day's moves;
  // what an earlier day (the last game's three stars) left there goes first.
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player) player->secondSortValue = 0;

  // A game's bookkeeping never adds to a schedule, but the walks read the list's size afresh.
  // The standings after a loss read the league's teams from one table: no league game moves a
  // team to another league or edits its farm links (a tournament's start or round may, below).
  {
    const LeagueTeamsScope leagueTeams;
    for (int l = 0; l < g_LeagueList.size(); ++l) {
      CLeague* league = g_LeagueList.at(l);
      if (!league || !league->isFullLeague) continue;
      for (int i = 0; i < league->schedule.size(); ++i) {
        CGame* game = league->schedule.at(i);
        const bool due = game && game->date == today && !game->played;
        // The progress is looked at before each game and now and then on the way to the next.
        if (due || i % kProgressStride == 0) UpdateProgress(progressLeague, false, false, false);
        if (!due || !HasBothTeams(*game, today)) continue;
        PrepareLeagueSide(*GameTeam(*game, true), game, *game);
        PrepareLeagueSide(*GameTeam(*game, false), nullptr, *game);
        Play(*this, league, *game, nullptr);
      }
    }
  }

  for (int t = 0; t < g_TournamentList.size(); ++t) {
    CTournament* tournament = g_TournamentList.at(t);
    if (!tournament) continue;
    CLeague* league = GetLeagueByIndex(tournament->leagueId);
    const bool leaguePlays = league && league->isFullLeague && league->isPlayable;
    if (!leaguePlays && tournament->kind != kTournamentInterleague) continue;
    UpdateProgress(progressLeague, false, false, false);
    if (tournament->isRemoved) continue;
    if (tournament->startDate == today) {
      StartOnItsDay(*tournament, league);
      InvalidateStaffIndex();  // the post-season's start may move staff
    }
    if (!tournament->isRunning) continue;
    // A tournament that opened without a game (every series a walkover) is looked at from its
    // start date on; before it, a running flag set by the set-up means nothing yet.
    if (tournament->games.isEmpty()) {
      if (!tournament->startDate.isValid() || today < tournament->startDate) continue;
      if (tournament->CheckRoundProgress()) {
        tournament->AdvanceRound();
        InvalidateStaffIndex();
      }
      continue;
    }

    for (int i = 0; i < qMin(tournament->games.size(), kMaxTournamentGames); ++i) {
      CGame* game = tournament->games.at(i);
      if (game && game->date == today && !game->played && HasBothTeams(*game, today)) {
        PrepareTournamentSide(*GameTeam(*game, true));
        PrepareTournamentSide(*GameTeam(*game, false));
        Play(*this, league, *game, tournament);
      }
      // The round is looked at only once the last game of the list has been played.
      if (i == tournament->games.size() - 1 && game && game->played && tournament->CheckRoundProgress()) {
        tournament->AdvanceRound();
        InvalidateStaffIndex();
        break;
      }
    }
  }

  if (GetProgressReporting().simScreen) {
    UpdateProgress(progressLeague, false, false, false);
  } else {
    emit CloseProgressBar();
    GetProgressReporting().barOpen = false;
  }
  return -1;
}
