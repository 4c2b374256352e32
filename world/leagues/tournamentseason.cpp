// A tournament's yearly steps: the host team's draw and the season reset with promotion and
// relegation.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/leagues/tournamentteams.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kScoutRole = 4;
constexpr quint16 kAssistantCoachRole = 5;
constexpr quint16 kPromotedScouts = 5;
constexpr quint16 kPromotedAssistants = 3;
constexpr quint16 kGoalChampionship = 0;
constexpr quint16 kGoalStayInLeague = 4;
constexpr qint32 kNoSmallestBudget = 99999999;

// Moves the players of `from` owned by `owner` back to the owner, with the history text.
void ReturnOwnedPlayers(CTeam& from, const CTeam& owner, const QString& text) {
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->retired || player->team != from.id || player->franchiseTeamId != owner.id) continue;
    from.RemoveFromPositionLists(player);
    player->team = owner.id;
    player->AddTransactionHistoryEntry(player->id, owner.id, CPlayerTransaction::kPromoted, from.id, text);
  }
}

// b + r x (b / 100) with r drawn from 1 to `percent`.
qint32 RaiseBudget(qint32 base, int percent) { return base + RandRange1(percent) * (base / 100); }

// Hires staff of the role until the team has `target`; stops when a hire adds nobody.
void HireUpTo(CTeam& team, quint16 role, quint16 target) {
  const auto count = [&] { return role == kScoutRole ? team.CountScouts() : team.CountAssistantCoaches(); };
  for (quint16 have = count(); have < target;) {
    team.KiHireStaffMember(role);
    const quint16 now = count();
    if (now <= have) return;
    have = now;
  }
}

// The season's salary cap was stored at the season end from the old league's rules: the team
// takes the cap of the league it now plays in.
void TakeLeagueSalaryCap(CTeam& team) {
  team.seasonSalaryCap = SeasonSalaryCap(RulesOf(GetLeagueByIndex(team.league)));
}

void ReplaceTeamInSchedule(CLeague* league, qint32 from, qint32 to) {
  if (!league) return;
  for (CGame* game : league->schedule) {
    if (!game) continue;
    if (game->homeTeam == from) game->homeTeam = static_cast<quint16>(to);
    if (game->awayTeam == from) game->awayTeam = static_cast<quint16>(to);
  }
}

// The team has `farm` among its farm teams (those naming it as a parent).
bool HasFarmTeam(const CTeam& team, qint32 farm) {
  for (int n = 1; n <= kParentTeamSlots; ++n)
    if (team.GetFarmTeamIndex(n) == farm) return true;
  return false;
}
}  // namespace

void CTournament::ChooseHostTeam() {
  QList<CTeam*> candidates;
  for (qint32 tournamentId : qualifyingTournamentIds) {
    const CTournament* t = GetTournamentByIndex(tournamentId);
    const CLeague* league = t ? GetLeagueByIndex(t->leagueId) : nullptr;
    if (league) candidates += ActiveLeagueTeams(*league);
  }
  if (candidates.isEmpty()) {
    if (g_trace_mode) TraceLog(QStringLiteral("TOURNAMENT - Calculating Host Team not possible!"));
    return;
  }
  CTeam* host = candidates.at(RandIndex(candidates.size()));
  hostTeamId = host->id;
  leagueId = host->league;
  EmitWorldEvent(TournamentHostNamed{id, host->id});
}

void CTournament::ResetForNewSeason() {
  if (kind == kTournamentRelegation) CarryOutPromotionAndRelegation();
  currentRound = startRound;
  if (kind == kTournamentInterleague && !IsHistoricalWorld() && startDate.isValid()) startDate = startDate.addYears(1);
  bracketRoundOfSixteen.fill(-1, 32);
  bracketQuarterfinals.fill(-1, 16);
  bracketSemifinals.fill(-1, 8);
  bracketFinal.fill(-1, 4);
  participants.clear();
  DeleteGames();
}

void CTournament::CarryOutPromotionAndRelegation() {
  QList<CTeam*> teams;
  for (CTeam* team : participants)
    if (team) teams.append(team);
  if (teams.isEmpty()) {
    for (int slot = 0; slot < 2; ++slot)
      if (CTeam* team = GetTeamByIndex(GetBracketSlot(kRoundFinal, slot, 0))) teams.append(team);
  }
  CLeague* upper = GetLeagueByIndex(leagueId);
  CLeague* lower = GetLeagueByIndex(secondLeagueId);

  for (CTeam* down : teams) {
    if (!down->ChangesLeague() || down->league != leagueId) continue;
    CTeam* up = nullptr;
    for (CTeam* team : teams) {
      if (team->ChangesLeague() && team->league == secondLeagueId) {
        up = team;
        break;
      }
    }
    if (!up) continue;
    const qint32 conference = down->conference;
    const qint32 division = down->division;
    up->ClearLines();

    // The promoted team stops being a farm team of upper-league clubs.
    for (int slot = 0; slot < kParentTeamSlots; ++slot) {
      const CTeam* parent = GetTeamByIndex(up->parentTeams[slot]);
      if (!parent || parent->league != leagueId) continue;
      ReturnOwnedPlayers(*up, *parent,
                         slot == 0 ? QStringLiteral("Player Promoted Rel1.") : QStringLiteral("Player Promoted Rel2."));
      up->parentTeams[slot] = -1;
    }
    // The relegated team's farm teams in the lower league are let go. They are collected
    // first: cutting a link renumbers the farm teams.
    QList<CTeam*> farms;
    for (int n = 1; n <= kParentTeamSlots; ++n)
      if (CTeam* farm = GetTeamByIndex(down->GetFarmTeamIndex(n))) farms.append(farm);
    for (CTeam* farm : farms) {
      if (farm->league != secondLeagueId) continue;
      ReturnOwnedPlayers(*farm, *down, QStringLiteral("Player Promoted Rel."));
      std::replace(std::begin(farm->parentTeams), std::end(farm->parentTeams), down->id, qint32(-1));
    }

    down->league = secondLeagueId;
    down->conference = up->conference;
    down->division = up->division;
    down->payrollBudget = RaiseBudget(static_cast<qint32>(down->payrollBudget * 0.5), 10);
    down->ownerGoal = kGoalChampionship;
    down->SetChangesLeague(false);
    TakeLeagueSalaryCap(*down);
    if (down->humanControlled && lower && !lower->isPlayable) down->DismissGeneralManager();

    qint32 smallest = kNoSmallestBudget;
    for (const CTeam* team : g_TeamList)
      if (team && team->active && team->league == leagueId && team->payrollBudget > 0)
        smallest = std::min(smallest, team->payrollBudget);
    if (smallest == kNoSmallestBudget) smallest = 0;

    up->league = leagueId;
    up->conference = conference;
    up->division = division;
    up->payrollBudget = RaiseBudget(std::max(static_cast<qint32>(up->payrollBudget * 1.5), smallest), 5);
    up->SetChangesLeague(false);
    TakeLeagueSalaryCap(*up);
    up->ownerGoal = kGoalStayInLeague;
    InvalidateRosterPools();  // two clubs changed league
    HireUpTo(*up, kScoutRole, kPromotedScouts);
    HireUpTo(*up, kAssistantCoachRole, kPromotedAssistants);

    ReplaceTeamInSchedule(upper, down->id, up->id);
    ReplaceTeamInSchedule(lower, up->id, down->id);

    if (lower && !lower->isPlayable && upper && upper->isPlayable) {
      up->franchiseRoster.clear();
      for (CPlayer* player : g_PlayerList) {
        if (!player || player->retired) continue;
        if (player->franchiseTeamId == up->id) {
          up->AddToFranchiseRoster(player);
          continue;
        }
        const CTeam* owner = GetTeamByIndex(player->franchiseTeamId);
        if (player->team == up->id && owner && !HasFarmTeam(*owner, up->id)) up->AddToFranchiseRoster(player);
      }
    }
  }

  for (CTeam* team : teams) {
    team->ReleaseTryoutPlayers();
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!league || !league->isPlayable) team->franchiseRoster.clear();
  }
}
