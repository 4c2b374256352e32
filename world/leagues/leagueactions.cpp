/*
 * Carries out changes to a whole league at once: contracts, injuries, moods, lineups, rosters,
 * names, schedule and competitions. The one-step actions pass a lambda to OnLeague, which finds
 * the league by list index, runs the lambda and emits the event, so the lambda emits nothing
 * itself. Players and clubs are picked from the world lists by comparing the club's league with
 * the league's id. GenerateLeagueSchedule and RemoveLeagueCompetition look the league up
 * themselves, because they can still refuse after finding it and then send no event.
 */
#include "world/leagues/leagueactions.h"

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

bool InLeague(const CLeague& league, qint32 team) {
  const CTeam* club = GetTeamByIndex(team);
  return club && club->league == league.id;
}

// Runs `act` on the league at `index` and says LeagueEdited; false without a league.
template <class Act>
bool OnLeague(qint32 index, Act act) {
  CLeague* league = GetLeagueByIndex(index);
  if (!league) return false;
  act(*league);
  // Sent after the action, so that whoever handles it sees the finished change.
  EmitWorldEvent(LeagueEdited{index});
  return true;
}

constexpr qint32 kNeutralMood = 50;
// What CLeague::ComputeFirstGameDate leaves without games.
const QDate kNoFirstGameDate(2099, 1, 1);

}  // namespace

// Returns a list of its own, so a caller may clear franchiseTeamId while looping, as
// ClearLeagueRosters does, without losing players from the walk.
QList<CPlayer*> LeagueActionPlayers(const CLeague& league) {
  QList<CPlayer*> players;
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && !player->retired && InLeague(league, player->franchiseTeamId)) players << player;
  return players;
}

QList<CTeam*> LeagueActionTeams(const CLeague& league) {
  QList<CTeam*> teams;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == league.id) teams << team;
  return teams;
}

bool AllocateLeagueContracts(qint32 index) {
  return OnLeague(index, [](CLeague& league) {
    const bool professional = league.juniorType < 0;
    for (CPlayer* player : LeagueActionPlayers(league))
      player->CreateFranchiseContract(professional, 0, false, false, 0);
    // A second pass, so that the roster check finds the whole league under its new contracts
    // rather than a mix of old and new.
    for (CTeam* team : LeagueActionTeams(league)) team->KiCheckRoster(false);
  });
}

bool ResetLeagueInjuries(qint32 index) {
  return OnLeague(index, [](CLeague& league) {
    for (CPlayer* player : LeagueActionPlayers(league)) {
      player->injury = kNoInjury;
      player->injuryDaysLeft = 0;
      player->irlDaysLeft = 0;
      player->playingHurt = false;
      player->careerEndingInjury = false;
      if (player->rosterStatus == kRosterInjuryReserve) player->rosterStatus = kRosterActive;
    }
  });
}

bool ResetLeagueHappiness(qint32 index) {
  return OnLeague(index, [](CLeague& league) {
    for (CPlayer* player : LeagueActionPlayers(league)) {
      player->mood = kNeutralMood;
      player->moodEventCount = 0;
      player->moodEvents.clear();
    }
  });
}

bool RunLeagueComputerManagers(qint32 index) {
  return OnLeague(index, [](CLeague& league) {
    for (CTeam* team : LeagueActionTeams(league)) {
      team->KiCheckRoster(true);
      const CGame* next = team->GetNextGame();
      if (team->lineupMode == 0) {
        team->KiSetDressedPlayers(nullptr);
        // A human club short of players still has its dressed players set above, but its lines are
        // left alone; a computer club gets lines either way. A lineup mode other than 0 or 1 gets
        // the roster check alone.
        if (team->HasMinimumPlayers() || !team->IsHumanControlled()) team->KiSetLines(next);
      } else if (team->lineupMode == 1) {
        team->KiSetLines(next);
      }
    }
  });
}

bool ClearLeagueRosters(qint32 index) {
  return OnLeague(index, [](CLeague& league) {
    for (CPlayer* player : LeagueActionPlayers(league)) {
      // Runs while franchiseTeamId still names the club he is leaving; once that is cleared below,
      // InLeague no longer counts him in this league.
      player->RemoveFromFranchiseRoster();
      player->franchiseTeamId = kNoIndex;
      player->team = kNoIndex;
      if (CContract* contract = player->GetContract(false, false)) contract->status = CContract::kEnded;
    }
  });
}

bool RandomizeLeaguePlayerNames(qint32 index, const std::function<void(int, int)>& progress) {
  return OnLeague(index, [&progress](CLeague& league) {
    const int count = g_PlayerList.size();
    for (int i = 0; i < count; ++i) {
      // Reported for empty entries and players of other leagues too, so the steps run evenly over
      // the world list: 3 records give steps 0, 1 and 2 of 3, and the count itself is never a
      // step.
      if (progress) progress(i, count);
      CPlayer* player = g_PlayerList.at(i);
      if (player && !player->retired && InLeague(league, player->franchiseTeamId)) player->GeneratePersonName();
    }
  });
}

bool RandomizeLeagueStaffNames(qint32 index, const std::function<void(int, int)>& progress) {
  return OnLeague(index, [&progress](CLeague& league) {
    const int count = g_PersonalList.size();
    for (int i = 0; i < count; ++i) {
      if (progress) progress(i, count);
      CPersonal* member = g_PersonalList.at(i);
      if (member && InLeague(league, member->team)) member->GeneratePersonName();
    }
  });
}

bool RunScheduleGeneration(CLeague& league) {
  league.CountConferenceGames();
  league.CountDivisionGames();
  league.ComputeMaxGamesPerWeek();
  league.ComputeFirstGameDate();
  // Without a first game the generator takes the new-game start rather than 1 January.
  if (league.firstGameDate == kNoFirstGameDate) league.firstGameDate = QDate();
  // The figures above are taken from the games that this call empties, so it has to come after
  // them.
  league.FreeSchedule();
  const bool generated = league.CreateSchedule(false, false);
  // The post-season and pre-season are built even when the generator failed; the result speaks
  // only for CreateSchedule.
  league.SchedulePostseason();
  league.CreatePreseasonSchedule();
  return generated;
}

ScheduleGeneration GenerateLeagueSchedule(qint32 index) {
  CLeague* league = GetLeagueByIndex(index);
  if (!league) return ScheduleGeneration::kNoLeague;
  // A played pre-season game does not block a new schedule, but a single played regular-season
  // game does, since RunScheduleGeneration empties the schedule that holds it.
  for (const CGame* game : qAsConst(league->schedule))
    if (game && game->played && game->type == CGame::kRegularSeason) return ScheduleGeneration::kSeasonUnderway;
  const bool generated = RunScheduleGeneration(*league);
  // Sent on failure too, because the old schedule is gone by then.
  EmitWorldEvent(LeagueEdited{index});
  return generated ? ScheduleGeneration::kGenerated : ScheduleGeneration::kFailed;
}

namespace {

// Whether `t` is the league's competition of `kind`, switched on or off.
bool IsCompetition(const CTournament& t, const CLeague& league, LeagueCompetition kind) {
  switch (kind) {
    case LeagueCompetition::kPlayoffs:
    case LeagueCompetition::kPrePlayoffs:
      // The comparison lets one test serve both kinds: isPreRound must be false for the playoffs
      // and true for the pre-playoffs.
      return t.kind == kTournamentPlayoffs && t.leagueId == league.id && t.takeFromTop &&
             t.isPreRound == (kind == LeagueCompetition::kPrePlayoffs);
    case LeagueCompetition::kRelegation:
      return t.kind == kTournamentRelegation && t.leagueId == league.id && t.takeFromTop && !t.isPreRound;
    case LeagueCompetition::kInterleague:
      return t.kind == kTournamentInterleague && t.IncludesLeague(league.id);
  }
  return false;
}

}  // namespace

bool AddLeagueCompetition(qint32 index, LeagueCompetition kind) {
  return OnLeague(index, [kind](CLeague& league) {
    for (CTournament* t : qAsConst(g_TournamentList)) {
      if (t && t->isRemoved && IsCompetition(*t, league, kind)) {
        t->isRemoved = false;
        // Leaves only the lambda: OnLeague still emits the event and returns true. The competition
        // comes back with the dates and settings it had.
        return;
      }
    }
    auto* t = new CTournament;
    // The id equals the position the tournament takes when it is appended at the end, so nothing
    // may join the list in between.
    t->id = g_TournamentList.size();
    t->leagueId = league.id;
    const QDate start = league.GetLastRegularSeasonGameDate().addDays(1);
    switch (kind) {
      case LeagueCompetition::kPlayoffs:
        t->name = QStringLiteral("Playoffs");
        t->startDate = start;
        break;
      case LeagueCompetition::kPrePlayoffs:
        t->name = QStringLiteral("Pre-Playoffs");
        t->isPreRound = true;
        t->startDate = start;
        break;
      case LeagueCompetition::kRelegation:
        t->name = QStringLiteral("Relegation");
        t->kind = kTournamentRelegation;
        t->secondLeagueId = -1;
        t->teamsFromLeague = 2;
        t->teamsFromSecondLeague = 2;
        break;
      case LeagueCompetition::kInterleague:
        t->name = QStringLiteral("Tournament");
        t->kind = kTournamentInterleague;
        t->takeFromTop = false;
        t->leagueIds << league.id;
        t->startDate = start;
        break;
    }
    g_TournamentList << t;
  });
}

bool RemoveLeagueCompetition(qint32 index, LeagueCompetition kind) {
  CLeague* league = GetLeagueByIndex(index);
  if (!league) return false;
  // Both are looked up first because switching off either one also touches the other.
  CTournament* playoffs = league->GetPlayoffTournament(false);
  CTournament* prePlayoffs = league->GetPlayoffTournament(true);
  switch (kind) {
    case LeagueCompetition::kPlayoffs:
      if (!playoffs) return false;
      playoffs->isRemoved = true;
      if (prePlayoffs) prePlayoffs->isRemoved = true;
      break;
    case LeagueCompetition::kPrePlayoffs:
      if (!prePlayoffs) return false;
      prePlayoffs->isRemoved = true;
      if (playoffs) playoffs->preRoundId = -1;
      break;
    case LeagueCompetition::kRelegation: {
      CTournament* relegation = league->GetRelegationTournament();
      if (!relegation) return false;
      relegation->isRemoved = true;
      break;
    }
    case LeagueCompetition::kInterleague:
      return false;
  }
  EmitWorldEvent(LeagueEdited{index});
  return true;
}
