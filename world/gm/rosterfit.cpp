// Bringing a team's roster and payroll in line with its league's rules: after a rules edit in
// the league editor, and when a new world is created from a database.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

constexpr int kMaxSalaryPasses = 1000;  // a pass cuts every salary by a tenth: far more than enough

// A negative answer from GetBestPosition falls back to player.position. The counts, the group
// tests and the pool search all go through this function, so they agree on which group a player
// belongs to.
int BestPositionOf(const CPlayer& player) {
  const int best = player.GetBestPosition();
  return best >= 0 ? best : player.position;
}

bool InWorld(const CPlayer* player) { return player && player->active && !player->retired && !player->removed; }

// Year slots of a contract: those with a major figure of 0 or more.
template <typename Fn>
void ForEachYear(CContract& contract, Fn fn) {
  // A negative major figure means the slot holds no year. Writing a salary into such a slot would
  // make it count as a year from then on, so fn is not called for it.
  for (int slot = 0; slot < CContract::kYearSlots; ++slot)
    if (contract.GetSalary(slot, CContract::kMajor) >= 0) fn(slot);
}

// Flattens the contract: years of 900000 and 1100000 written with 800000 both become 800000, in
// the major and the minor figure alike.
void SetEveryFigure(CContract& contract, qint32 amount) {
  ForEachYear(contract, [&](int slot) {
    contract.SetSalary(slot, CContract::kMajor, amount);
    contract.SetSalary(slot, CContract::kMinor, amount);
  });
}

// The fit of one team: its roster R with the counts by best position, and the farm pool F.
struct RosterFit {
  RosterFit(CTeam& owner, CLeague& ownLeague, const CLeagueRules& ownRules, bool keepFlag)
      : team(owner),
        league(ownLeague),
        rules(ownRules),
        keep(keepFlag),
        farms{GetTeamByIndex(owner.GetFarmTeamIndex(1)), GetTeamByIndex(owner.GetFarmTeamIndex(2))} {}

  CTeam& team;
  CLeague& league;
  const CLeagueRules& rules;
  // Set, Gather also takes in the team's players without active status, and FitRosterToRules runs
  // only the thinning.
  const bool keep;
  // Either may be null. The first farm both feeds the pool and receives players; the second only
  // receives.
  CTeam* farms[2];
  QList<CPlayer*> roster;
  QList<CPlayer*> pool;
  // These counts and prospects mirror roster and change only in Count. Move players through Join
  // and Leave, since the fill and thinning loops decide by these numbers and not by the list.
  int counts[kPositionCount] = {};
  int prospects = 0;
  bool changed = false;

  int Goalies() const { return counts[kPositionGoalie]; }
  int Defencemen() const { return counts[kPositionLeftDefence] + counts[kPositionRightDefence]; }
  int Forwards() const { return counts[kPositionLeftWing] + counts[kPositionCentre] + counts[kPositionRightWing]; }
  static bool IsDefenceman(const CPlayer& player) { return IsDefencePosition(BestPositionOf(player)); }
  static bool IsForward(const CPlayer& player) { return BestPositionOf(player) >= kPositionLeftWing; }

  void Count(const CPlayer& player, int delta) {
    const int position = BestPositionOf(player);
    // A player with a position outside the table enters no group count, yet he still takes a place
    // in roster and so weighs on the roster limit.
    if (position >= 0 && position < kPositionCount) counts[position] += delta;
    if (team.IsProspect(&player)) prospects += delta;
  }
  void Join(CPlayer* player) {
    roster.append(player);
    Count(*player, 1);
  }
  void Leave(CPlayer* player) {
    roster.removeAll(player);
    Count(*player, -1);
  }

  void Gather() {
    const qint32 farmId = farms[0] ? farms[0]->id : kNoIndex;
    for (CPlayer* player : RosterCandidates(team.id)) {
      if (!InWorld(player)) continue;
      if (player->team == team.id && (keep || player->rosterStatus == kRosterActive)) Join(player);
      // A pool player already belongs to this team's franchise and merely plays on its first farm,
      // which is why TakeFromPool touches neither his franchise team nor his contract.
      if (farmId != kNoIndex && player->franchiseTeamId == team.id && player->team == farmId) pool.append(player);
    }
    // Best first, because ReleaseForeigners keeps the players at the front.
    std::stable_sort(roster.begin(), roster.end(), SortPlayersByOverallRatingDesc);
  }

  // Off the team's lines and captaincy, off his franchise roster, without team or franchise
  // team, and his current contract ended.
  void Release(CPlayer* player) {
    team.RemoveFromLines(player->id);
    team.RemoveFromCaptaincy(player->id);
    team.RemoveFromPositionLists(player);
    player->dressed = false;
    // The franchise is looked up through franchiseTeamId, so this has to come before that field is
    // cleared below.
    if (CTeam* franchise = GetTeamByIndex(player->franchiseTeamId)) franchise->franchiseRoster.removeAll(player);
    // Noted while player->team still names the old team; TakeFromPool and SendAway keep the same
    // order.
    NoteRosterMove(player);
    player->team = kNoIndex;
    player->franchiseTeamId = kNoIndex;
    if (CContract* contract = player->GetContract(false, false)) contract->status = CContract::kEnded;
    Leave(player);
    changed = true;
  }

  void ReleaseForeigners() {
    const int limit = rules.GetMaxForeignPlayers(&team);
    if (limit >= CLeagueRules::kNoForeignerLimit) return;
    int foreigners = 0;
    // Walks a copy because Release takes players out of roster. With a limit of 3 and five
    // foreigners, the fourth and fifth in rating order go.
    for (CPlayer* player : QList<CPlayer*>(roster)) {
      if (!league.IsPlayerForeigner(player, &team)) continue;
      if (++foreigners > limit) Release(player);
    }
  }

  void ReleaseOutsideAgeLimits() {
    for (CPlayer* player : QList<CPlayer*>(roster))
      if (!team.KiCheckPlayerMinMaxAge(player->id, false, false)) Release(player);
  }

  // The farm-pool player joins the team's roster.
  void TakeFromPool(CPlayer* player) {
    if (CTeam* farm = GetTeamByIndex(player->team)) {
      farm->RemoveFromLines(player->id);
      farm->RemoveFromCaptaincy(player->id);
      farm->RemoveFromPositionLists(player);
      farm->rosterChanged = true;
    }
    player->dressed = false;
    NoteRosterMove(player);
    player->team = team.id;
    player->rosterStatus = kRosterActive;
    player->AssignJerseyNumber(true);
    // Without this the next search of the pool would find him again.
    pool.removeAll(player);
    Join(player);
    changed = true;
  }

  // The first player of the pool that `fits` accepts, or null.
  template <typename Pred>
  CPlayer* FirstInPool(Pred fits) const {
    // The order of the pool decides who is found: FillHoles sorts it by ability, so this gives the
    // ablest match.
    for (CPlayer* player : pool)
      if (fits(*player)) return player;
    return nullptr;
  }

  // A new player of the position for the team under a franchise contract, on its roster.
  CPlayer* CreatePlayer(int position, bool prospect) {
    auto* player = new CPlayer();
    // A player's id is his index in g_PlayerList, so it is read before the append.
    player->id = g_PlayerList.size();
    g_PlayerList.append(player);
    player->GenerateTryoutPlayer(position, team.id, prospect);
    player->team = team.id;
    player->franchiseTeamId = team.id;
    player->rosterStatus = kRosterActive;
    team.AddToFranchiseRoster(player);
    player->CreateFranchiseContract(true, 0, false, true, 0);
    player->AssignJerseyNumber(true);
    if (g_trace_mode)
      TraceLog(QStringLiteral("Fit Roster To Rules - new player %1 (%2) Pos:%3")
                   .arg(player->GetFullName(), team.GetFullName(), QString::number(position)));
    Join(player);
    changed = true;
    return player;
  }

  // Fills one position group up to its target: the pool first, then new players.
  template <typename Pred, typename Size, typename NewPosition>
  void FillGroup(int target, Pred inGroup, Size size, NewPosition newPosition) {
    // Each round adds one player to the group, so the target bounds the loop.
    for (int round = 0; size() < target && round < target; ++round) {
      // The size is read again each round. With a target of 8 and 6 in the group, two rounds run;
      // if the pool holds one match, he comes up first and the second player is created.
      if (CPlayer* player = FirstInPool(inGroup))
        TakeFromPool(player);
      else
        CreatePlayer(newPosition(), false);
    }
  }

  void FillHoles() {
    // Weakest first, since Thin picks leavers from the front. Players who join during the fill are
    // appended behind the sorted ones and are reached last.
    std::stable_sort(roster.begin(), roster.end(), SortPlayersByAbilityAsc);
    std::stable_sort(pool.begin(), pool.end(), SortPlayersByAbilityDesc);
    FillGroup(
        league.rosterGoalies, [](const CPlayer& p) { return BestPositionOf(p) == kPositionGoalie; },
        [this] { return Goalies(); }, [] { return int(kPositionGoalie); });
    FillGroup(
        league.rosterDefencemen, IsDefenceman, [this] { return Defencemen(); },
        [this] {
          // The thinner side gets the new player and a tie goes right: from 3 left and 3 right,
          // the next is a right defenceman and the one after him a left.
          return counts[kPositionLeftDefence] >= counts[kPositionRightDefence] ? int(kPositionRightDefence)
                                                                               : int(kPositionLeftDefence);
        });
    FillGroup(
        league.rosterForwards, IsForward, [this] { return Forwards(); },
        [this] {
          const int lw = counts[kPositionLeftWing];
          const int c = counts[kPositionCentre];
          const int rw = counts[kPositionRightWing];
          // A wing is chosen only when it is strictly thinner than both other positions. Counts of
          // 3, 4, 4 give a left wing, while 3, 3, 4 tie and give a centre.
          if (lw < c && lw < rw) return int(kPositionLeftWing);
          if (rw < c && rw < lw) return int(kPositionRightWing);
          return int(kPositionCentre);
        });
    // Without a prospect age nobody can count as a prospect.
    const int minimum = rules.prospectAgeLimit > 0 ? rules.minProspects : 0;
    // Filling the groups may already have brought in prospects, as Count tracks them too, so only
    // the shortfall is made up here. The round limit ends the loop even if an added player does
    // not count as a prospect.
    for (int round = 0; prospects < minimum && round < minimum; ++round) {
      if (CPlayer* player = FirstInPool([this](const CPlayer& p) { return team.IsProspect(&p); }))
        TakeFromPool(player);
      else
        CreatePlayer(1 + RandIndex(4), true);
    }
  }

  bool IsProtectedProspect(const CPlayer& player) const {
    // With a minimum of 2 and 3 prospects on the roster, one may still leave; once 2 remain, both
    // are held back.
    return team.IsProspect(&player) && prospects <= rules.minProspects;
  }

  // The player leaves the roster: down to a farm team that takes him (the first only with
  // `firstFarmOnly`), released when none does, to the reserve list without a farm team.
  void SendAway(CPlayer* player, bool firstFarmOnly) {
    CTeam* farm = nullptr;
    // The search stops at the first farm that accepts him. Thin opens both farms to goalies but
    // only the first to skaters.
    for (int n = 0; n < (firstFarmOnly ? 1 : 2) && !farm; ++n)
      if (farms[n] && farms[n]->CanPlayerJoinRoster(player)) farm = farms[n];
    if (farm) {
      team.RemoveFromLines(player->id);
      team.RemoveFromCaptaincy(player->id);
      team.RemoveFromPositionLists(player);
      player->dressed = false;
      NoteRosterMove(player);
      player->team = farm->id;
      farm->rosterChanged = true;
      player->rosterStatus = kRosterActive;
      player->AssignJerseyNumber(true);
      player->AddTransactionHistoryEntry(player->id, farm->id, CPlayerTransaction::kSentDown, team.id,
                                         QStringLiteral("Sent Down"));
      Leave(player);
    } else if (farms[0] || farms[1]) {
      Leave(player);
      team.ReleasePlayer(player, true);
    } else {
      team.RemoveFromLines(player->id);
      team.RemoveFromCaptaincy(player->id);
      team.RemoveFromPositionLists(player);
      player->dressed = false;
      // A player already on the reserve list only leaves the count.
      if (player->rosterStatus != kRosterCapNotCounted) {
        // He keeps his team and changes only his status. PayrollPlayers asks for active status, so
        // his salary then drops out of the payroll.
        player->rosterStatus = kRosterCapNotCounted;
        player->AddTransactionHistoryEntry(player->id, team.id, CPlayerTransaction::kSentDown, team.id,
                                           QStringLiteral("Sent To Reserve"));
      }
      Leave(player);
    }
    changed = true;
  }

  template <typename Pred>
  CPlayer* FirstToLeave(Pred inGroup) const {
    // Null means that the group has nobody who may go: it is empty or holds only protected
    // prospects.
    for (CPlayer* player : roster)
      if (inGroup(*player) && !IsProtectedProspect(*player)) return player;
    return nullptr;
  }

  // Works in two stages, goalies and then skaters, each with its excess fixed beforehand because
  // the roster shrinks as players leave. With a limit of 23 and 27 players, 4 of them goalies
  // against a target of 2, two goalies go, the excess becomes 2, and up to two skaters follow. No
  // group is cut below the league's number, so the roster can stay above the limit.
  void Thin() {
    // An active roster of 0 sets no limit.
    if (rules.activeRoster == 0) return;
    int excess = roster.size() - rules.activeRoster;
    for (int round = 0; round < excess; ++round) {
      if (Goalies() <= league.rosterGoalies) continue;
      if (CPlayer* goalie = FirstToLeave([](const CPlayer& p) { return BestPositionOf(p) == kPositionGoalie; }))
        SendAway(goalie, false);
    }
    excess = roster.size() - rules.activeRoster;
    for (int round = 0; round < excess; ++round) {
      CPlayer* leaving = nullptr;
      if (Defencemen() > league.rosterDefencemen) leaving = FirstToLeave(IsDefenceman);
      // Forwards are tried only when the defence is at its target or has nobody who may go.
      if (!leaving && Forwards() > league.rosterForwards) leaving = FirstToLeave(IsForward);
      if (leaving) SendAway(leaving, true);
    }
  }

  void FitContractLimits() {
    const qint32 minimum = rules.minimumSalary;
    const qint32 entryMax = rules.entryLevelMax;
    // A value below 1 switches the limit off, here and in the clamps below.
    if (minimum < 1 && entryMax < 1) return;
    for (CPlayer* player : qAsConst(roster)) {
      for (CContract& contract : player->contracts) {
        if (contract.status != CContract::kCurrent && contract.status != CContract::kNext) continue;
        ForEachYear(contract, [&](int slot) {
          for (int figure : {int(CContract::kMajor), int(CContract::kMinor)}) {
            qint32 amount = contract.GetSalary(slot, figure);
            // The entry-level maximum is applied after the minimum and wins if the two conflict.
            // With 500000 and 900000, a salary of 400000 becomes 500000, and an entry-level
            // 1200000 becomes 900000.
            if (minimum >= 1) amount = std::max(amount, minimum);
            if (entryMax >= 1 && contract.type == CContract::kEntryLevel) amount = std::min(amount, entryMax);
            contract.SetSalary(slot, figure, amount);
          }
        });
      }
    }
  }

  QList<CPlayer*> PayrollPlayers() const {
    QList<CPlayer*> players;
    // Collected afresh instead of taken from roster, so the team and status left by the earlier
    // steps decide who is paid.
    for (CPlayer* player : RosterCandidates(team.id))
      if (InWorld(player) && player->team == team.id && player->rosterStatus == kRosterActive) players.append(player);
    std::stable_sort(players.begin(), players.end(), SortPlayersByOverallRatingDesc);
    return players;
  }

  static void WriteSalary(CPlayer& player, qint32 salary) {
    if (CContract* contract = player.GetContract(false, false)) SetEveryFigure(*contract, salary);
  }

  void FitPayroll() {
    const QList<CPlayer*> players = PayrollPlayers();
    qint64 payroll = 0;
    for (const CPlayer* player : players) payroll += player->GetCurrentSalary(0, false);
    const qint64 cap = rules.salaryCap;
    const qint64 floor = rules.salaryFloor;
    if (cap >= 1 && payroll - cap >= 1) {
      qint64 excess = payroll - cap;
      bool cut = true;
      // Ends when the excess is gone or when a whole pass lowers nobody, in which case the payroll
      // stays above the cap.
      for (int pass = 0; cut && excess >= 1 && pass < kMaxSalaryPasses; ++pass) {
        cut = false;
        for (CPlayer* player : players) {
          if (excess < 1) break;
          const qint32 salary = player->GetCurrentSalary(0, false);
          // With an excess of 150000, a first salary of 1000000 drops to 900000 and leaves 50000;
          // the next, 800000, drops to 720000 and ends the cutting. The best players are cut
          // first.
          const qint32 lowered = static_cast<qint32>(salary * 0.9);
          qint32 written = salary;
          if (lowered > rules.minimumSalary) {
            excess -= salary - lowered;
            written = lowered;
            cut = true;
          }
          // Written even when not lowered, so each contract reached ends up with its current
          // salary in all its years.
          WriteSalary(*player, written);
        }
      }
      changed = true;
    } else if (cap >= 1 && floor - payroll >= 1) {
      // A single pass, best players first, and only in a league with a cap. A gap of 3000000 is
      // closed by raising 7500000 by 2000000 and then 5200000 by 1500000, which overshoots by
      // 500000.
      qint64 gap = floor - payroll;
      for (CPlayer* player : players) {
        if (gap < 1) break;
        const qint32 salary = player->GetCurrentSalary(0, false);
        const qint32 raise = FloorRaise(salary);
        gap -= raise;
        WriteSalary(*player, salary + raise);
      }
      changed = true;
    }
  }

  // The steps from 1000000 up include their lower bound, the ones below exclude it: 1000000 earns
  // 250000, but 500000 earns 10000. At 50000 or less there is no raise.
  static qint32 FloorRaise(qint32 salary) {
    if (salary >= 7000000) return 2000000;
    if (salary >= 5000000) return 1500000;
    if (salary >= 3000000) return 750000;
    if (salary >= 2000000) return 500000;
    if (salary >= 1000000) return 250000;
    if (salary > 500000) return 100000;
    if (salary > 100000) return 10000;
    if (salary > 50000) return 5000;
    return 0;
  }

  // Players beyond the contract maximum who play elsewhere pass to the team they play for.
  void FitContractMaximum() {
    if (rules.contractMaximum == 0) return;
    int holdings = 0;
    QList<CPlayer*> elsewhere;
    for (CPlayer* player : RosterCandidates(team.id)) {
      if (!player || !player->active || player->franchiseTeamId != team.id) continue;
      ++holdings;
      // Retired players count as holdings but cannot be passed on, nor can those who play for this
      // team or for none.
      if (!player->retired && player->team != team.id && GetTeamByIndex(player->team)) elsewhere.append(player);
    }
    if (holdings <= rules.contractMaximum) return;
    std::stable_sort(elsewhere.begin(), elsewhere.end(), SortPlayersByOverallRatingAsc);
    const int over = holdings - rules.contractMaximum;
    // The lowest rated go first. With a maximum of 50, 53 holdings and 2 players elsewhere, both
    // pass over and 51 remain.
    for (int i = 0; i < over && i < elsewhere.size(); ++i) {
      CPlayer* player = elsewhere.at(i);
      CTeam* other = GetTeamByIndex(player->team);
      team.franchiseRoster.removeAll(player);
      NoteRosterMove(player);
      player->franchiseTeamId = other->id;
      other->AddToFranchiseRoster(player);
      changed = true;
    }
  }
};

}  // namespace

// The order matters: releases come before the fill so that the holes they leave are filled,
// thinning then removes the surplus, and the payroll is fitted once it is settled who stays.
void CTeam::FitRosterToRules(bool keep) {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) {
    if (g_trace_mode) TraceLog(QStringLiteral("Fit Roster To Rules - League Rules -> NULL "));
    return;
  }
  RosterFit fit(*this, *own, *rules, keep);
  fit.Gather();
  if (!keep) {
    fit.ReleaseForeigners();
    fit.ReleaseOutsideAgeLimits();
    fit.FillHoles();
  }
  fit.Thin();
  if (!keep) {
    fit.FitContractLimits();
    fit.FitPayroll();
    fit.FitContractMaximum();
  }
  if (fit.changed) UpdateRosterCounts(false);
}

void CTeam::FitContractsUnderCap() {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) {
    if (g_trace_mode) TraceLog(QStringLiteral("Fit Contracts Under Cap - League Rules -> NULL "));
    return;
  }
  QList<CPlayer*> players;
  qint64 capHits = 0;
  for (CPlayer* player : RosterCandidates(id)) {
    // Covers the whole franchise, farm players included, whereas FitPayroll looks at the active
    // roster only.
    if (!player || !player->active || player->franchiseTeamId != id || player->IsOutsideFranchiseSystem()) continue;
    players.append(player);
    if (const CContract* contract = player->GetContract(false, false))
      capHits += static_cast<qint64>(contract->GetCapHit(player, true, false));
  }
  std::stable_sort(players.begin(), players.end(), SortPlayersByOverallRatingDesc);

  const qint64 cap = rules->salaryCap;
  // Twice the league's figure is kept free below the cap. With a cap of 80000000, a figure of
  // 2000000 and hits of 78000000, the excess is 2000000.
  const qint64 excess = capHits + 2 * static_cast<qint64>(own->financeValues[CLeague::kSalaryAverageSlot]) - cap;
  if (excess > 0 && cap > 0) {
    // Aims 5 percent beyond the excess: 2000000 becomes a target of 2100000.
    qint64 target = static_cast<qint64>(excess * 1.05);
    bool cut = true;
    for (int pass = 0; cut && target >= 1 && pass < kMaxSalaryPasses; ++pass) {
      cut = false;
      for (CPlayer* player : qAsConst(players)) {
        if (target < 1) break;
        CContract* contract = player->GetContract(false, false);
        if (!contract) continue;
        const qint32 hit = static_cast<qint32>(contract->GetCapHit(player, true, false));
        const qint32 lowered = static_cast<qint32>(hit * 0.9);
        // A contract that would fall to the minimum or below is left as it is, with its differing
        // years intact.
        if (lowered <= rules->minimumSalary) continue;
        SetEveryFigure(*contract, lowered);
        contract->fixedCapHit = lowered;
        target -= hit - lowered;
        cut = true;
      }
    }
  }

  // Depends only on a cap being set, so following contracts end even when no salary had to be cut.
  if (cap > 0 && !players.isEmpty()) {
    bool voided = false;
    for (CPlayer* player : qAsConst(players))
      if (CContract* next = player->GetContract(true, false)) {
        next->status = CContract::kEnded;
        voided = true;
      }
    if (voided) BuildExpiringContractsList();
  }
}
