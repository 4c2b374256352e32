// The team's roster counts and pre-agreements.
#include <QVector>
#include <cmath>
#include <utility>

#include "world/gm/rosterlegality.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/money.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/cappayroll.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kNoContractLimit = 99;
constexpr qint32 kUnlimitedOffers = 999;
constexpr quint16 kHealthyWhileHurtReduction = 20;

enum Group { kGoalieGroup, kDefenceGroup, kForwardGroup, kNoGroup };

Group GroupOf(const CPlayer& player) {
  if (player.position == kPositionGoalie) return kGoalieGroup;
  if (IsDefencePosition(player.position)) return kDefenceGroup;
  if (player.position >= kPositionLeftWing) return kForwardGroup;
  return kNoGroup;
}

bool IsHealthy(const CPlayer& player) {
  return player.injury == kNoInjury || (player.playingHurt && player.injuryReduction <= kHealthyWhileHurtReduction);
}

// Empties a list of the team's and keeps its block for the refill, unless another list shares it.
void Empty(QList<CPlayer*>& list) {
  if (list.isDetached())
    list.erase(list.begin(), list.end());
  else
    list.clear();
}

qint32 CapCharge(const CPlayer& player) {
  const CContract* contract = player.GetContract(false, false);
  return contract ? ToMoney(contract->GetCapHit(&player, true, true)) : 0;
}

}  // namespace

void CTeam::UpdateRosterCounts(bool moveInjured) { CountRoster(moveInjured, false, nullptr); }

qint32 CTeam::UpdateRosterCountsAndCapPayroll(bool moveInjured, int* activeRosterCount) {
  // A trace logs the cap hits asked in the order the two walks ask them.
  if (g_trace_mode) {
    if (activeRosterCount) *activeRosterCount = -1;
    CountRoster(moveInjured, false, nullptr);
    return GetPayroll(true, true);
  }
  return CountRoster(moveInjured, true, activeRosterCount);
}

qint32 CTeam::CountRoster(bool moveInjured, bool withCapPayroll, int* activeRosterCount) {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (own && own->rosterDefencemen < 2 * own->defencePairs)
    own->rosterDefencemen = static_cast<quint16>(2 * own->defencePairs);

  Empty(goalies);
  Empty(defencemen);
  Empty(forwards);
  QList<CPlayer*>* lists[] = {&goalies, &defencemen, &forwards};
  prospectCount = 0;
  foreignerCount = 0;
  activeCapTotal = 0;
  averageOverallRating = 0;

  const quint16 activeLimit = rules ? rules->activeRoster : 0;
  const bool limited = activeLimit != 0 && activeLimit != CLeagueRules::kNoRosterLimit;
  const qint32 longInjury = rules ? rules->injuryCounter / 2 : 0;
  int organisation = 0;
  qint64 ratingSum = 0;
  // The active cap total, summed in 64 bits and kept in the money range once the moves are done.
  qint64 capTotal = 0;
  int counted = 0;
  int injuredInGroup[kNoGroup] = {};
  QList<CPlayer*> injured;

  // IsProspect's date, found once: the league's first game, else today.
  QDate prospectDate = WorldDate();
  if (const CGame* first = own ? own->GetScheduleGame(0) : nullptr) prospectDate = first->date;
  const AgeBelowAt youngerThanLimit(prospectDate, rules ? rules->prospectAgeLimit : 0);
  const auto isProspect = [&](const CPlayer& player) { return rules && youngerThanLimit(player); };

  // Without a foreigner limit for the club no player is a foreigner (IsPlayerForeigner's first
  // test, asked once).
  const bool foreignersCounted = own && rules && rules->GetMaxForeignPlayers(this) < CLeagueRules::kNoForeignerLimit;
  // The walk calls nothing that looks candidates up: one list serves every count.
  thread_local QVector<CPlayer*> candidates;
  // The cap payroll's players with their cap hits; the sums wait for the injury list's moves.
  thread_local QVector<std::pair<const CPlayer*, double>> payroll;
  payroll.clear();
  // GetActiveRosterCount()'s count, where every active player counts against the roster. It
  // counts removed players too; those the counts move to the injury list come off below.
  const bool countActive = activeRosterCount && rules && !rules->exemptTwoWayFromRoster;
  int activeCount = 0;
  CollectRosterCandidates(id, candidates);
  for (CPlayer* player : qAsConst(candidates)) {
    const bool waivedToLeave = IsWaivedToLeave(*player);
    if (countActive && !player->retired && player->team == id && player->rosterStatus == kRosterActive &&
        !waivedToLeave)
      ++activeCount;
    if (player->removed || player->retired) continue;
    const bool ownPlayer = player->franchiseTeamId == id;
    if (ownPlayer) ++organisation;
    // GetPayroll(true, true)'s hit: with the current flag for his own players, without loans.
    const CContract* payrollContract = nullptr;
    double payrollHit = 0.0;
    if (withCapPayroll && (ownPlayer || player->team == id)) {
      payrollContract = CapPayrollContract(*player);
      if (payrollContract) {
        payrollHit = payrollContract->GetCapHit(player, ownPlayer, false);
        payroll.append({player, payrollHit});
      }
    }
    if (player->team != id || player->rosterStatus != kRosterActive || waivedToLeave) continue;
    const bool healthy = IsHealthy(*player);
    if (!healthy) {
      injured.append(player);
      if (limited && player->injuryDaysLeft >= longInjury) continue;
    }
    const Group group = GroupOf(*player);
    if (group != kNoGroup) lists[group]->append(player);
    if (isProspect(*player)) ++prospectCount;
    if (foreignersCounted && own->IsPlayerForeigner(player, this)) ++foreignerCount;
    ratingSum += player->overallRating;
    ++counted;
    // An active player's charge is his current contract's hit with the current and loan flags:
    // the payroll's hit where that asked the same contract with the current flag.
    if (payrollContract && ownPlayer)
      capTotal += ToMoney(payrollHit);
    else
      capTotal += CapCharge(*player);
    if (!healthy && group != kNoGroup) ++injuredInGroup[group];
  }

  const int minimum[kNoGroup] = {own ? own->rosterGoalies : 0, own ? own->rosterDefencemen : 0,
                                 own ? own->rosterForwards : 0};
  int shortage[kNoGroup];
  for (int g = 0; g < kNoGroup; ++g) shortage[g] = minimum[g] - lists[g]->size() + injuredInGroup[g];

  if (moveInjured) {
    const bool listByDays = activeLimit >= 1 && activeLimit <= CLeagueRules::kNoRosterLimit - 1;
    for (CPlayer* player : qAsConst(injured)) {
      RemoveFromLines(player->id);
      player->dressed = false;
      if (listByDays && player->injuryDaysLeft >= longInjury) {
        MoveToInjuryList(player);
        --activeCount;
        continue;
      }
      const Group group = GroupOf(*player);
      if (group == kNoGroup || shortage[group] <= 0 || lists[group]->removeAll(player) == 0) continue;
      ratingSum -= player->overallRating;
      --counted;
      if (own && own->IsPlayerForeigner(player, this) && foreignerCount > 0) --foreignerCount;
      capTotal -= CapCharge(*player);
      MoveToInjuryList(player);
      --activeCount;
    }
  }

  activeCapTotal = ToMoney(static_cast<double>(capTotal));

  const quint16 contractLimit = rules ? rules->contractMaximum : kNoContractLimit;
  offerAllowance = contractLimit < kNoContractLimit ? contractLimit - organisation : kUnlimitedOffers;
  if (counted > 0) averageOverallRating = static_cast<quint16>(ratingSum / counted);
  UpdatePositionMarks();
  if (activeRosterCount) *activeRosterCount = countActive ? activeCount : -1;
  if (!withCapPayroll) return 0;
  // The moves changed no hit (an active player's is the same on the injury list), only its sum.
  double rosterHits = 0.0;
  double injuryListHits = 0.0;
  for (const auto& [player, hit] : qAsConst(payroll)) {
    if (player->rosterStatus == kRosterActive || player->rosterStatus == kRosterLoaned)
      rosterHits += hit;
    else if (player->rosterStatus == kRosterInjuryReserve)
      injuryListHits += hit;
  }
  return CapPayrollOf(rosterHits, injuryListHits);
}

bool CTeam::HasPreAgreement(const CPlayer* player) const {
  if (!player) return false;
  for (int row = 0; row + kPreAgreementFields <= preAgreementList.size(); row += kPreAgreementFields)
    if (preAgreementList.at(row) == player->id && preAgreementList.at(row + 2) > 0) return true;
  return false;
}
