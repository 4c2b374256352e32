// The computer's daily trades and transfers.
#include "world/gm/computertrades.h"

#include <QDate>
#include <QtGlobal>

#include "world/gm/dealmemos.h"
#include "world/gm/dealroutines.h"
#include "world/gm/tradeattempts.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/leagueteams.h"
#include "world/players/rightsindex.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
constexpr int kTradeKinds = 11;
constexpr int kTransferKinds = 5;
constexpr double kProposalShare = 0.25;
constexpr int kJulyTradeRise = 8;
constexpr int kJulyProposalRise = 2;
// A kind drawn when every other has failed comes up once in 11 rounds; this many rounds per
// planned deal leave that to chance only in theory, and the day still ends.
constexpr int kRoundsPerAttempt = 200;

bool IsOn(const QDate& date, int month, int day) { return date.month() == month && date.day() == day; }

// One attempt when the per-mille (scale 1000) or percent (scale 100) draw is below the limit.
int ThresholdTest(double scale, double limit) {
  const int r = static_cast<int>(RandScaled(scale));
  return r < qRound(limit) ? 1 : 0;
}
int PerMille(double limit) { return ThresholdTest(1000.0, limit); }
int Percent(double limit) { return ThresholdTest(100.0, limit); }

// The deadline day's burst: int((base + RandScaled(spread)) x x).
int Burst(double base, double spread, double x) { return static_cast<int>((base + RandScaled(spread)) * x); }

// Days from today to `date`; a missing date counts as passed.
qint64 DaysTo(const QDate& today, const QDate& date) { return date.isValid() ? today.daysTo(date) : -1; }

// The date of the league's first draft, else 30 June of today's year.
QDate DraftDay(const CLeague& league, const QDate& today) {
  if (const CDraft* draft = GetDraftByIndex(league.draftIndex)) return draft->date;
  return QDate(today.year(), 6, 30);
}

// x: the league's teams scaled by its trade frequency (30 = one club in three), a quarter of it
// for proposals to human managers.
double AttemptScale(const CLeague& league, int teams, bool forHumans) {
  const double x = teams * (league.tradeFrequency / 30.0);
  return forHumans ? x * kProposalShare : x;
}

// The trade ladder: far from the deadline, the last three weeks, the last eleven days, the
// deadline day; after the season's games the same towards the draft.
int TradeLadderCount(const CLeague& league, const QDate& lastRegularGame, bool hasDeadline, const QDate& deadline,
                     double x, int julyRise) {
  const QDate today = WorldDate();
  if (!hasDeadline) return static_cast<int>(RandUnit() * 1000.0) < qRound(x / 0.1) ? 1 : 0;
  int count = 0;
  if (today < lastRegularGame) {
    const qint64 d = DaysTo(today, deadline);
    if (d >= 22)
      count = PerMille(x / 0.187);
    else if (d >= 12)
      count = Percent(2.0 * x);
    else if (d >= 1)
      count = Percent(3.9 * x);
    else if (d == 0)
      count = Burst(0.7, 0.7, x);
    if (IsOn(today, 7, 1)) count += julyRise;
    return count;
  }
  const qint64 d = DaysTo(today, DraftDay(league, today));
  if (d >= 8) return PerMille(x / 0.187);
  if (d >= 1) return Percent(2.0 * x);
  if (d == 0) return Burst(0.3, 0.3, x);
  return 0;
}

// The computer's own transfers: half the trade rates, no run-up to the draft.
int TransferCount(const CLeague& league, const QDate& lastRegularGame, const CLeagueRules& rules, double x) {
  const QDate today = WorldDate();
  if (!rules.hasTransferDeadline) return static_cast<int>(RandUnit() * 1000.0) < qRound(x / 0.2) ? 1 : 0;
  if (today < lastRegularGame) {
    const qint64 d = DaysTo(today, rules.transferDeadline);
    int count = 0;
    if (d >= 22)
      count = PerMille(x / 0.374);
    else if (d >= 12)
      count = Percent(x);
    else if (d >= 1)
      count = Percent(1.95 * x);
    else if (d == 0)
      count = Burst(0.35, 0.3, x);
    if (IsOn(today, 7, 1)) count += kJulyTradeRise;
    return count;
  }
  return DaysTo(today, DraftDay(league, today)) >= 22 ? PerMille(x / 0.374) : 0;
}

bool OnOrBefore(const QDate& today, bool hasDeadline, const QDate& deadline) {
  return !hasDeadline || (deadline.isValid() && today <= deadline);
}
bool Before(const QDate& today, bool hasDeadline, const QDate& deadline) {
  return !hasDeadline || (deadline.isValid() && today < deadline);
}

// On 1 and 2 July the day waits for a pending expansion draft.
bool WaitsForExpansionDraft(const CLeague& league, const QDate& today) {
  if (!IsOn(today, 7, 1) && !IsOn(today, 7, 2)) return false;
  const CLeagueEvent* draft = FindLastLeagueEvent(kEventExpansionDraft, league.id);
  return draft && !draft->isDeleted && draft->date >= today;
}

// CLeague::GetActiveTeams from the league's teams (the day's table inside a scope).
void ActiveTeamsOf(const CLeague& league, QList<CTeam*>& teams) {
  teams.clear();
  for (CTeam* team : TeamsOfLeague(league.id))
    if (team && team->active && team->league == league.id) teams.append(team);
}

bool OnlineLeague() { return g_WorldState && g_WorldState->MultipleManagers; }

void Report(const std::function<void()>& progress) {
  if (progress) progress();
}

bool TryTradeKind(CTradeAttempts& plan, CLeague& league, int kind) {
  switch (kind) {
    case 0:
      return plan.TryTradingBlockDeal(league);
    case 1:
      return plan.TryStartingGoalieDeal(league);
    case 2:
      return plan.TryBackupGoalieDeal(league);
    case 3:
      return plan.TryTopDefenceDeal(league);
    case 4:
      return plan.TryDefenceDepthDeal(league);
    case 5:
      return plan.TryTopForwardDeal(league, 3);
    case 6:
      return plan.TryForwardDepthDeal(league, 3);
    case 7:
      return plan.TryTopForwardDeal(league, 4);
    case 8:
      return plan.TryForwardDepthDeal(league, 4);
    case 9:
      return plan.TryTopForwardDeal(league, 5);
    case 10:
      return plan.TryForwardDepthDeal(league, 5);
    default:
      return false;
  }
}

bool TryTransferKind(CTransferAttempts& plan, CLeague& league, int kind) {
  switch (kind) {
    case 0:
      return plan.TryGoalieTransfer(league);
    case 1:
      return plan.TryDefenceTransfer(league);
    case 2:
      return plan.TryForwardTransfer(league, 3);
    case 3:
      return plan.TryForwardTransfer(league, 4);
    case 4:
      return plan.TryForwardTransfer(league, 5);
    default:
      return false;
  }
}

bool AnySet(const bool* flags, int n) {
  for (int i = 0; i < n; ++i)
    if (flags[i]) return true;
  return false;
}

void RunTrades(CLeague& league, const CLeagueRules& rules, const QDate& today, const QDate& lastRegularGame,
               const QList<CTeam*>& activeTeams, const std::function<void()>& progress) {
  CTradeAttempts plan;
  plan.Plan(league, false, lastRegularGame, activeTeams);
  bool open[kTradeKinds];
  std::fill(open, open + kTradeKinds, true);
  int done = 0;
  const int rounds = kRoundsPerAttempt * (plan.count + kTradeKinds);
  for (int round = 0; round < rounds && done < plan.count && AnySet(open, kTradeKinds); ++round) {
    const int kind = static_cast<int>(RandUnit() * kTradeKinds);  // 11 only for a draw of exactly 1
    // The top deals at a position (odd kinds) are tried on every other round only.
    if (kind < kTradeKinds && open[kind] && (kind % 2 == 0 || RandUnit() < 0.5)) {
      if (TryTradeKind(plan, league, kind))
        ++done;
      else
        open[kind] = false;
    }
    Report(progress);
  }
  if (OnlineLeague() || !Before(today, rules.hasTradingDeadline, rules.tradingDeadline)) return;
  plan.Plan(league, true, lastRegularGame, activeTeams);
  for (int i = 0; i < plan.count; ++i) {
    plan.ProposeTradeToHuman(league);
    Report(progress);
  }
}

void RunTransfers(CLeague& league, const CLeagueRules& rules, const QDate& today, const QDate& lastRegularGame,
                  const QList<CTeam*>& activeTeams, const std::function<void()>& progress) {
  CTransferAttempts plan;
  plan.Plan(league, false, lastRegularGame, activeTeams);
  bool open[kTransferKinds];
  std::fill(open, open + kTransferKinds, true);
  int done = 0;
  const int rounds = kRoundsPerAttempt * (plan.count + kTransferKinds);
  for (int round = 0; round < rounds && done < plan.count && AnySet(open, kTransferKinds); ++round) {
    Report(progress);
    const int kind = static_cast<int>(RandUnit() * kTransferKinds);
    if (kind >= kTransferKinds || !open[kind]) continue;
    if (TryTransferKind(plan, league, kind))
      ++done;
    else
      open[kind] = false;
  }
  if (OnlineLeague() || !Before(today, rules.hasTransferDeadline, rules.transferDeadline)) return;
  if (!league.CheckTradingBlock()) return;
  plan.Plan(league, true, lastRegularGame, activeTeams);
  for (int i = 0; i < plan.count; ++i) {
    plan.ProposeTransferToHuman(league);
    Report(progress);
  }
}
}  // namespace

void RunComputerTradeDay(CLeague& league, const std::function<void()>& progress) {
  if (!league.isFullLeague || !league.isPlayable) return;
  const QDate today = WorldDate();
  if (WaitsForExpansionDraft(league, today)) return;
  if (OnlineLeague() || league.seasonPhase == kPhasePlayoffs) return;
  const CLeagueRules* rules = RulesOf(&league);
  if (!rules) return;
  // The deals look up the players whose rights a team holds and the teams of a league; no deal
  // moves a team to another league. An outer scope makes these free.
  const RightsIndexScope rightsIndex;
  const LeagueTeamsScope leagueTeams;
  // Deals move players and money; no ability or scouting error changes.
  const SteadyEstimatesScope steadyEstimates;
  // Deals change no manager or control setting: who makes a team's trades is read once.
  const TradeControlScope tradeControl;
  // Between two deals the choices read no changed player: rosters stay in the orders they left
  // them in, and who may be put into a deal stays the same.
  const DealMemoScope dealMemos;
  // No deal changes the schedule: its last regular-season date is read once for every plan.
  const QDate lastRegularGame = league.GetLastRegularSeasonGameDate();
  const bool trades = rules->trading && OnOrBefore(today, rules->hasTradingDeadline, rules->tradingDeadline);
  const bool transfers = RulesAllowTransfers(*rules) &&
                         OnOrBefore(today, rules->hasTransferDeadline, rules->transferDeadline) &&
                         WorldGameMode() != kHistoricalWorld;
  if (!trades && !transfers) return;
  // Nor does a deal make a team active or inactive: every plan takes the same list of teams.
  QList<CTeam*> activeTeams;
  ActiveTeamsOf(league, activeTeams);
  if (trades) RunTrades(league, *rules, today, lastRegularGame, activeTeams, progress);
  if (transfers) RunTransfers(league, *rules, today, lastRegularGame, activeTeams, progress);
}

bool CTradeAttempts::Plan(CLeague& league, bool forHumans) {
  QList<CTeam*> active;
  ActiveTeamsOf(league, active);
  return Plan(league, forHumans, league.GetLastRegularSeasonGameDate(), active);
}

bool CTradeAttempts::Plan(CLeague& league, bool forHumans, const QDate& lastRegularGame,
                          const QList<CTeam*>& activeTeams) {
  teams = activeTeams;
  count = 0;
  const CLeagueRules* rules = RulesOf(&league);
  if (!rules) return true;
  const double x = AttemptScale(league, teams.size(), forHumans);
  count = TradeLadderCount(league, lastRegularGame, rules->hasTradingDeadline, rules->tradingDeadline, x,
                           forHumans ? kJulyProposalRise : kJulyTradeRise);
  return true;
}

bool CTransferAttempts::Plan(CLeague& league, bool forHumans) {
  QList<CTeam*> active;
  ActiveTeamsOf(league, active);
  return Plan(league, forHumans, league.GetLastRegularSeasonGameDate(), active);
}

bool CTransferAttempts::Plan(CLeague& league, bool forHumans, const QDate& lastRegularGame,
                             const QList<CTeam*>& activeTeams) {
  teams = activeTeams;
  count = 0;
  const CLeagueRules* rules = RulesOf(&league);
  if (!rules) return true;
  const double x = AttemptScale(league, teams.size(), forHumans);
  if (forHumans)
    count = TradeLadderCount(league, lastRegularGame, rules->hasTransferDeadline, rules->transferDeadline, x,
                             kJulyProposalRise);
  else
    count = TransferCount(league, lastRegularGame, *rules, x);
  return true;
}
