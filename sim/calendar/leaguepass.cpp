// The day advance's league passes.
#include "sim/calendar/leaguepass.h"

#include <QVector>

#include "news/leaguecalendarnews.h"
#include "sim/calendar/teampasses.h"
#include "sim/sim.h"
#include "world/gm/computertrades.h"
#include "world/leagues/calendar.h"
#include "world/leagues/heldrightsbatch.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/leagueteams.h"
#include "world/leagues/monthreview.h"
#include "world/leagues/movedmarks.h"
#include "world/leagues/seasongamedates.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/rightsindex.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/capcommitments.h"
#include "world/teams/rosterindex.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

namespace {

constexpr int kSalaryCapReminderDays = 14;
constexpr int kFarmWaiverWarningDays = 4;
constexpr int kFarmWaiverPlacementDays = 3;
constexpr int kSeasonPreviewDays = 2;

void ShowProgress(const DayState& day) {
  if (g_CSim) g_CSim->UpdateProgress(day.progressLeague, false, false, false);
}

bool IsOn(const QDate& date, int month, int dayOfMonth) { return date.month() == month && date.day() == dayOfMonth; }

// October to April: the months in which leagues that are not played advance their standings.
bool IsUnplayedSeasonMonth(const QDate& date) { return date.month() >= 10 || date.month() <= 4; }

bool WaiversApply(const CLeagueRules& rules) { return rules.waiverCounter > 0; }

bool IsHumanManager(qint32 staffIndex) {
  const CPersonal* staff = GetPersonalByIndex(staffIndex);
  return staff && staff->humanManager;
}

// Waiver days count down; players whose days have run out are resolved. The resolution may take
// rows off the table, so the players are gathered first.
void CountDownWaivers(CLeague& league) {
  QVector<qint32> expired;
  for (int i = 0; i + 1 < league.waiverSlots.size(); i += 2) {
    const qint32 player = league.waiverSlots.at(i);
    if (player < 0) continue;
    qint32& days = league.waiverSlots[i + 1];
    if (days > 0) --days;
    if (days <= 0) expired.append(player);
  }
  for (qint32 player : expired) league.ResolveWaiverClaims(player);
}

// Three days before the regular season: franchise players kept down on another team who need
// waivers to stay there go on waivers from the team they are with.
void PlaceFarmPlayersOnWaivers(CLeague& league, const CLeagueRules& rules, const QDate& today) {
  league.waiversSuspended = false;
  for (CTeam* team : g_TeamList) {
    if (!team || team->league != league.id) continue;
    const QList<CPlayer*> roster = team->franchiseRoster;  // a copy: placement changes no roster
    for (CPlayer* player : roster) {
      if (!player || player->team == player->franchiseTeamId) continue;
      if (!player->IsSubjectToWaivers(false, true)) continue;
      CTeam* current = GetTeamByIndex(player->team);
      if (current) current->rosterCheckPending = true;
      league.MoveOnWaiver(player->id, rules.waiverCounter);
      player->waiverClaimDate = today;
      player->waiverDestination = player->team;
    }
  }
}

// The dated steps around the league's last "Regular Season Start" event.
void RunSeasonStartCountdown(DayState& day, CLeague& league, const CLeagueRules& rules) {
  const CLeagueEvent* start = FindLastLeagueEvent(kEventRegularSeasonStart, league.id);
  if (!start || !start->date.isValid()) return;
  const qint64 daysToStart = day.today.daysTo(start->date);

  if (daysToStart == kSalaryCapReminderDays && rules.salaryCap > 0) {
    for (CPersonal* staff : g_PersonalList) {
      if (!staff || !staff->humanManager) continue;
      CTeam* team = GetTeamByIndex(staff->team);
      if (!team || team->league != league.id) continue;
      ShowProgress(day);
      PostSalaryCapReminder(team);
    }
  }
  if (daysToStart == kFarmWaiverWarningDays && WaiversApply(rules)) {
    for (CTeam* team : g_TeamList) {
      if (!team || team->league != league.id) continue;
      const qint32 gm = team->GetGmIndex();
      if (IsHumanManager(gm)) PostFarmWaiverWarning(team, GetPersonalByIndex(gm));
    }
  }
  if (daysToStart == kFarmWaiverPlacementDays && WaiversApply(rules))
    PlaceFarmPlayersOnWaivers(league, rules, day.today);
}

void RunPlayableLeagueDay(DayState& day, CLeague& league, const CLeagueRules* rules) {
  RunComputerTradeDay(league, [&day] { ShowProgress(day); });
  if (!rules) return;
  if (rules->trading && rules->hasTradingDeadline && rules->tradingDeadline == day.today) league.PurgeTradingBlock();
  if (IsOn(day.today, 6, 30)) league.UpdateAverageBudget();
  if (HasLeagueEventWithinDays(kEventAllStarAnnouncement, league.id, 1)) league.SelectAllStars();
  RunSeasonStartCountdown(day, league, *rules);
  if (IsMonthlyReviewDay(league, day.today)) league.SelectPlayersOfTheMonth();
}

// Season phase from tomorrow's calendar events.
void StartSeasonPhase(DayState& day, CLeague& league) {
  if (HasLeagueEventToday(kEventPreseasonStart, league.id, true)) {
    league.seasonPhase = kPhasePreseason;
    return;
  }
  if (!HasLeagueEventToday(kEventRegularSeasonStart, league.id, true)) return;
  league.seasonPhase = kPhaseRegularSeason;
  if (league.isPlayable) league.CalculateAverageRatings();
  for (CTournament* tournament : g_TournamentList) {
    if (!tournament || tournament->isRemoved || tournament->kind != kTournamentInterleague) continue;
    if (!tournament->hasHost || tournament->hostTeamId != -1 || !tournament->IncludesLeague(league.id)) continue;
    ShowProgress(day);
    tournament->ChooseHostTeam();
  }
  for (CTeam* team : g_TeamList)
    if (team && team->active && team->league == league.id) team->gamesLostToInjury = 0;
}

// A playable league without playoffs moves its deadlines on after its last scheduled game.
void MoveDeadlinesAfterLastGame(const DayState& day, const CLeague& league, CLeagueRules* rules) {
  if (!rules || league.GetPlayoffTournament(true) || league.GetPlayoffTournament(false)) return;
  if (league.schedule.isEmpty()) return;
  const CGame* last = GetGameByIndex(league.id, -1, league.schedule.size() - 1);
  if (!last || last->date != day.today) return;
  if (rules->tradingDeadline.isValid()) rules->tradingDeadline = rules->tradingDeadline.addYears(1);
  if (rules->transferDeadline.isValid()) rules->transferDeadline = rules->transferDeadline.addYears(1);
}

}  // namespace

void RunLeagueFirstPass(DayState& day) {
  RunLeagueBuyOutPass();
  for (CLeague* league : g_LeagueList) {
    ShowProgress(day);
    if (!league || !league->isPlayable) continue;
    if (IsOn(day.today, 1, 1)) league->CalculateAverageRatings();
    const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
    if (rules && WaiversApply(*rules)) CountDownWaivers(*league);
  }
  RunLeagueComputerMoves(day);
}

void RunLeagueComputerMoves(DayState& day) {
  // A move marks the player for the rest of the day only: yesterday's marks go first.
  ClearMovedMarks();
  // Nothing in these passes moves a team to another league.
  const LeagueTeamsScope leagueTeams;
  // Each club's salary demands and transaction checks read its staff.
  const StaffIndexScope teamStaff;
  {
    const HeldRightsBatch batch;
    // One rights index for every league's signings; junior-team rights changed between leagues
    // are noted into it.
    const RightsIndexScope rightsIndex;
    for (CLeague* league : g_LeagueList) {
      if (!league) continue;
      ShowProgress(day);
      league->SignPlayersForComputerTeams();
      // Clubs of a played league keep to their limits through their managers' roster moves;
      // the forced placement would release or retire a human manager's players.
      if (!league->isPlayable) league->EnforceRosterLimits();
      league->UpdateJuniorLeaguePlayers();
    }
  }
  CapFranchisePlayerCounts();
}

void RunUnplayedLeagueProgress(DayState& day) {
  if (!IsUnplayedSeasonMonth(day.today)) return;
  for (CLeague* league : g_LeagueList) {
    // A league with a schedule plays its games; only one without is played on paper.
    if (!league || !league->isFullLeague || league->isPlayable || !league->schedule.isEmpty()) continue;
    const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
    if (!rules || league->gameDayNumber >= rules->regularSeasonGames) continue;
    ShowProgress(day);
    league->gameDayAccumulator += league->GetGamesPerDay();
    if (league->gameDayAccumulator > 1.0) league->gameDayPending = 1;
  }
}

void RunLeagueSecondPass(DayState& day) {
  const QDate& today = day.today;
  // Each league's calendar look-ups read that league's events only.
  const LeagueEventIndexScope events;
  // One table of the teams by league and farm links and one staff index for every league's
  // trades: nothing in this pass moves a team to another league or edits its farm links, and
  // hires and departures drop the staff index.
  const LeagueTeamsScope leagueTeams;
  const StaffIndexScope teamStaff;
  // No step of this pass changes an estimate but for new players (appended, or noted in a freed
  // slot): the free-agent pool's order is checked in full once for every league's trades.
  const SteadyEstimatesScope steadyEstimates;
  // The trades' cap tests read each team's commitments for next season.
  const CapCommitmentIndexScope capCommitments;
  // The trade plans and the season's calendar read each league's season dates: nothing in this
  // pass adds, removes or re-dates a schedule's games (the season turn comes after it).
  const SeasonGameDatesScope seasonDates;
  for (CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague) continue;
    ShowProgress(day);
    CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);

    if (league->isPlayable) {
      RunPlayableLeagueDay(day, *league, rules);
    } else if (IsUnplayedSeasonMonth(today) && league->gameDayPending) {
      league->gameDayAccumulator -= 1.0;
      ++league->gameDayNumber;
      league->SimulateGameDayStatistics(league->gameDayNumber);
      league->gameDayPending = 0;
    }

    StartSeasonPhase(day, *league);
    if (today.addDays(kSeasonPreviewDays) == league->GetFirstRegularSeasonGameDate()) PostSeasonPreview(league);
    if (IsOn(today, 6, 23) && rules && rules->freeAgents) PostFreeAgencyPreview(league);
    if (IsOn(today, 12, 30)) PostPlayerPollResults(league);

    RunLeagueDrafts(day, *league);
    if (league->isPlayable) MoveDeadlinesAfterLastGame(day, *league, rules);

    for (int kind : {kEventPreseasonStart, kEventRegularSeasonStart, kEventFreeAgentsFile, kEventOfferSheets}) {
      MoveLeagueEventToNextYear(kind, league->id, today);
      ShowProgress(day);
    }
  }
}
