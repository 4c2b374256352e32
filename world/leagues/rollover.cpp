// The league's passage into a new season: trading block, staff contracts, owner goals, the new
// schedule with its calendar events, and the money pool.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/order/teamorder.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {
// With the first game on October 10, the pre-season starts on September 26 and the date kept in
// the rules is September 28.
constexpr int kPreseasonLeadDays = 14;
constexpr int kRulesFirstDateLeadDays = 12;  // the pre-season start plus 2 days
constexpr int kFreeAgencyLeadDays = 7;
constexpr int kOfferSheetLeadDays = 14;
const QDate kNoFirstGameDate(2099, 1, 1);

// The champion of the league's playoffs; -1 while the final is undecided or without playoffs.
qint32 PlayoffChampion(const CLeague& league) {
  const CTournament* playoffs = league.GetPlayoffTournament(false);
  return playoffs ? playoffs->GetFinalTeamId(false) : kNoIndex;
}

// A computer team re-signs its staff member at once: 100, 95 or 90 percent of his demand for
// one of three lengths, longer for a reputed member and for the champion's staff.
void RenewStaffContract(CPersonal& staff, const CLeague& league, bool champion) {
  const qint32 demand = staff.CalcSalaryDemand(&league);
  const qint32 demand95 = RoundMoneyAmount(static_cast<int>(0.95 * demand), true);
  const qint32 demand90 = RoundMoneyAmount(static_cast<int>(0.9 * demand), true);
  // Lengths and salaries pair up by index: one year at the full demand, two at 95 percent, three
  // at 90. A reputed member of the champion's staff gets two more years on each, so 3, 4 or 5.
  int years[3] = {1, 2, 3};
  const bool reputed = RandScaled(league.prestige * 100.0) <= staff.reputation;
  for (int& y : years) y += (reputed ? 1 : 0) + (champion ? 1 : 0);
  // One draw picks length and salary together; 0.5 gives index 1, the two-year base at 95 percent.
  const double u = RandUnit();
  const int choice = u < 0.33 ? 0 : u < 0.66 ? 1 : 2;
  const qint32 salaries[3] = {demand, demand95, demand90};
  staff.salary = salaries[choice];
  staff.contractYears = static_cast<quint16>(years[choice]);
}

// A human team's staff member whose contract ran out leaves it.
void EndStaffContract(CPersonal& staff, CTeam& team) {
  staff.CloseLastJobHistoryEntry();
  staff.team = kNoIndex;
  staff.salary = 0;
  staff.contractYears = 0;
  // When the head coach goes, the general manager takes over the coach's slot and gets the
  // combined role.
  if (staff.role == kRoleHeadCoach) {
    team.headCoach = team.generalManager;
    if (CPersonal* manager = GetPersonalByIndex(team.GetGmIndex())) manager->role = kRoleManagerAndCoach;
  }
  // A team that loses its manager passes to the computer; losing a head coach alone doesn't change
  // who runs it.
  if (staff.role == kRoleManagerAndCoach || staff.role == kRoleGeneralManager) team.humanControlled = false;
  // The team no longer names him in its staff slots.
  if (team.headCoach == staff.id) team.headCoach = kNoIndex;
  if (team.generalManager == staff.id) team.generalManager = kNoIndex;
}

// Owners are evaluated in any league, but contracts run down just in a playable one. The champion
// is looked up once, before the walk, for the longer contracts of his staff.
void RunStaffContracts(CLeague& league) {
  const qint32 champion = PlayoffChampion(league);
  for (CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff || staff->team < 0 || staff->retired) continue;
    CTeam* team = GetTeamByIndex(staff->team);
    if (!team || team->league != league.id) continue;
    if (staff->role == kRoleOwner) {
      staff->EvaluateSeasonPerformance(true);
      continue;
    }
    if (!league.isPlayable) continue;
    // A contract of 2 years drops to 1 and goes on; one of 1 year drops to 0 and is settled now. A
    // count already at 0 isn't lowered, and counts as run out too.
    if (staff->contractYears > 0) --staff->contractYears;
    if (staff->contractYears > 0) continue;
    if (team->humanControlled)
      EndStaffContract(*staff, *team);
    else
      RenewStaffContract(*staff, league, champion == team->id);
  }
}

// The bracket size behind a playoff start round (0 final .. 3 round of sixteen); 0 otherwise.
int PlayoffFieldOffset(quint16 startRound) { return startRound <= kRoundOfSixteen ? 2 << startRound : 0; }

// p is the team's place from 1 to n, w the owner's patience after a random shift, and f how far p
// lies outside the playoff field. With n 30, p 10, field 16 and w 10, f is -6 and p is below 15,
// so the goal is 1. Without playoffs, p 20 and w 10 fall below 22.5 and give 2.
quint16 OwnerGoal(int p, int n, int w, bool withPlayoffs, int field) {
  if (withPlayoffs) {
    const int f = p - field;
    if (p < 0.2 * n) return w < 6 ? 0 : 1;
    if (p < 0.5 * n && f < -1) return w <= 4 ? 0 : w < 12 ? 1 : 2;
    if (p < 0.75 * n || f < 4) return w < 6 ? 1 : (w < 12 || f < 2) ? 2 : 3;
    return w < 8 ? 3 : 4;
  }
  if (p < 0.25 * n) return w < 8 ? 0 : 1;
  if (p < 0.5 * n) return w < 6 ? 0 : w < 12 ? 1 : 2;
  if (p < 0.75 * n) return w < 6 ? 1 : w < 12 ? 2 : 3;
  return w < 8 ? 3 : 4;
}

bool HasLastSeasonEntry(const CTeam& team) {
  const quint16 lastSeason = static_cast<quint16>(WorldDate().year() - 1);
  for (const CTeamHistoryEntry* entry : team.history)
    if (entry && static_cast<quint16>(entry->season) == lastSeason) return true;
  return false;
}

// A missing event or an invalid date is left alone. Qt turns February 29 into February 28 when the
// next year has no such day.
void MoveEventOneYear(int kind, int league) {
  if (CLeagueEvent* event = FindLastLeagueEvent(kind, league))
    if (event->date.isValid()) event->date = event->date.addYears(1);
}

// An existing event is moved and keeps its text; the translated text is used just for a new one.
void DateSeasonEvent(int kind, int league, const QDate& date, const char* text) {
  if (CLeagueEvent* event = FindLastLeagueEvent(kind, league)) {
    event->date = date;
    return;
  }
  const QString translated = QCoreApplication::translate("CLeague", text);
  AddLeagueEvent(date, kind, league, &translated);
}

// Keeps day and month but takes the year from the world date, not from the date passed in.
// February 29 falls back to February 28 when the new year isn't a leap year.
QDate NextYear(const QDate& date) {
  const int year = WorldDate().year() + 1;
  QDate next(year, date.month(), date.day());
  if (!next.isValid()) next = QDate(year, date.month(), QDate(year, date.month(), 1).daysInMonth());
  return next;
}

void ChangeMoneyPool(CLeague& league) {
  // A countdown of 3 is lowered in two seasons, to 2 and then 1, and the pool changes in the
  // third. An empty pool returns before a new countdown is drawn.
  if (league.moneyPoolCountdown > 1) {
    --league.moneyPoolCountdown;
    return;
  }
  if (league.sharedMoneyPool <= 0) return;
  league.moneyPoolCountdown = static_cast<quint16>(RandRange1(5));
  // The division comes first and drops the remainder: a pool of 1,000,050 and a draw of 5 give
  // 10,000 * 5, or 50,000. The sum is formed in 64 bits and capped before it goes back into 32.
  const qint64 amount = static_cast<qint64>(league.sharedMoneyPool / 100) * RandRange1(15);
  const qint64 pool = RandUnit() < 0.5 ? league.sharedMoneyPool - amount : league.sharedMoneyPool + amount;
  league.sharedMoneyPool = static_cast<qint32>(std::min<qint64>(pool, std::numeric_limits<qint32>::max()));
  EmitWorldEvent(SharedMoneyPoolChanged{league.id});
}
}  // namespace

// Drops the players of teams whose trades the computer handles; a player without a team stays. The
// index moves on just when an entry stays, since a removal shifts the next one into its place.
void CLeague::PurgeTradingBlock() {
  for (int i = 0; i < tradingBlock.size();) {
    const CPlayer* player = tradingBlock.at(i);
    const CTeam* team = player && player->team >= 0 ? GetTeamByIndex(player->team) : nullptr;
    const bool stays = !team || (team->humanControlled && !team->IsAreaHandledByAi(kTradesArea));
    if (stays)
      ++i;
    else
      tradingBlock.removeAt(i);
  }
}

// Runs the steps of the new season in order. The rules may be missing, so the steps that use them
// test for null, and the rest of the rollover still takes place.
void CLeague::ProcessNextSeason() {
  PurgeTradingBlock();
  CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  if (!rules && g_trace_mode) TraceLog(QStringLiteral("No rules found!"));

  if (IsHistoricalWorld()) {
    QString error;
    // A failure is traced at most; the rollover goes on.
    if (!ApplyHistoricalFinancialAdjustments(false, &error) && g_trace_mode)
      TraceLog(QStringLiteral("Process Next Season - %1").arg(error));
    if (rules) {
      SetGoalsPerGame(rules->goalsPerGame);
      fightsPerGame = rules->fightsPerGame;
      penaltiesPerGame = rules->penaltiesPerGame;
    }
  }

  RunStaffContracts(*this);
  seasonPhase = kPhaseOffseason;

  QList<CTeam*> teams;
  GetActiveTeams(teams);
  for (CTeam* team : qAsConst(teams)) {
    team->ProcessSeasonEnd();
    if (!isPlayable) continue;
    team->RemoveRightsMaxAge(false, true);
    if (team->IsAreaHandledByAi(kTransactionsArea)) team->KiClearPlayerProtectedList();
  }

  if (isPlayable) {
    SetOwnerGoals();
  } else if (rules) {
    // A league that isn't playable gets no owner goals; its two deadlines in the rules move on a
    // year instead.
    if (rules->tradingDeadline.isValid()) rules->tradingDeadline = rules->tradingDeadline.addYears(1);
    if (rules->transferDeadline.isValid()) rules->transferDeadline = rules->transferDeadline.addYears(1);
  }

  RollOverSchedule();
  ChangeMoneyPool(*this);
}

// Ranks the teams by their top players and, where last season is on record, by its points as well,
// then turns each place into a goal for the owner. It overwrites the teams' statValue and
// sortValue.
void CLeague::SetOwnerGoals() {
  QList<CTeam*> teams;
  GetActiveTeams(teams);
  if (teams.isEmpty()) return;
  for (CTeam* team : qAsConst(teams)) team->statValue = team->GetTopPlayersAverage();
  std::stable_sort(teams.begin(), teams.end(), SortTeamsByStatValueDesc);
  for (int i = 0; i < teams.size(); ++i) teams.at(i)->sortValue = i;

  // The first team stands for the whole league in this test. The two places are added: second by
  // players and fifth last season make 1 + 4 = 5. The sort is stable, so equal sums keep the order
  // by players.
  if (HasLastSeasonEntry(*teams.first())) {
    QList<CTeam*> byLastSeason = teams;
    std::stable_sort(byLastSeason.begin(), byLastSeason.end(), SortTeamsByLastSeasonPointsDesc);
    for (int i = 0; i < byLastSeason.size(); ++i) byLastSeason.at(i)->sortValue += i;
    std::stable_sort(teams.begin(), teams.end(), SortTeamsBySortValueAsc);
  }

  const CLeagueRules* rules = RulesOf(this);
  const CTournament* playoffs = GetPlayoffTournament(false);
  const int field = playoffs ? PlayoffFieldOffset(playoffs->startRound) : 0;
  // Without a known field size the goals follow place and patience alone.
  const bool withPlayoffs = rules && rules->HasPlayoffs() && playoffs && field > 0;
  const int n = teams.size();
  for (int i = 0; i < n; ++i) {
    CTeam* team = teams.at(i);
    const CPersonal* owner = GetPersonalByIndex(team->GetOwnerIndex());
    if (!owner) continue;
    // The shift is cut toward zero, so draws from about 0.29 to 0.57 all give 0. Patience 10 with
    // a draw of 0.9 gives 6.3 - 3.0 = 3.3, so w is 13.
    const int w = owner->patience + static_cast<int>(std::trunc(7.0 * RandUnit() - 3.0));
    team->ownerGoal = OwnerGoal(i + 1, n, w, withPlayoffs, field);
  }
}

void CLeague::RollOverSchedule() {
  CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  // A league that is not played by managers but had a schedule has its games played all the
  // same, so it gets the next season's schedule too.
  if (isPlayable || !schedule.isEmpty()) {
    // These calls run while last season's games are still in the schedule. FreeSchedule has to
    // stay below them, or the first game date would have no season to come from.
    CountConferenceGames();
    CountDivisionGames();
    ComputeMaxGamesPerWeek();
    ComputeFirstGameDate();
    // Without last season's start the generator takes the new-game start date.
    if (firstGameDate == kNoFirstGameDate) firstGameDate = QDate();
    FreeSchedule();
    CreateSchedule(false, false);
  }

  gameDayAccumulator = 0.0;
  gameDayNumber = 0;
  gameDayPending = 0;
  // Drafts open again for the new season, except an initial draft, which keeps its state.
  for (CDraft* draft : qAsConst(g_DraftList))
    if (draft && !draft->isInitialDraft) draft->isConcluded = false;

  // A first date of January 1, 2999 counts as no date; the season events, the rules date and the
  // pre-season games are then left out.
  const QDate first = GetFirstRegularSeasonGameDate();
  if (isPlayable && !schedule.isEmpty() && first != QDate(2999, 1, 1)) {
    DateSeasonEvent(kEventRegularSeasonStart, id, first, "Regular Season Start");
    // Has to come before CreatePreseasonSchedule, which reads this event for the date of its first
    // round.
    DateSeasonEvent(kEventPreseasonStart, id, first.addDays(-kPreseasonLeadDays), "Preseason Start");
    DateReleasePlayersEvent(first);
    if (rules) rules->extraDate1 = first.addDays(-kRulesFirstDateLeadDays);
    CreatePreseasonSchedule();
  }

  // Moved on first, because the two dates below count back from the new value: July 1 gives June
  // 24 and June 17.
  seasonDate = NextYear(seasonDate);
  if (rules && rules->freeAgents) {
    rules->extraDate2 = seasonDate.addDays(-kFreeAgencyLeadDays);          // the free-agency date
    rules->offerSheetDeadline = seasonDate.addDays(-kOfferSheetLeadDays);  // the offer-sheet date
  }

  // In a historical world the trading and transfer deadline events keep their dates; the all-star
  // events below move in any world.
  if (!IsHistoricalWorld()) {
    MoveEventOneYear(kEventTradingDeadline, id);
    MoveEventOneYear(kEventTransferDeadline, id);
  }
  MoveEventOneYear(kEventAllStarAnnouncement, id);
  MoveEventOneYear(kEventAllStarGame, id);
}
