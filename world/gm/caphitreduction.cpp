// The computer's cap-hit reduction: surplus forwards and defencemen are thinned towards fixed
// shares of the active roster, expensive players are traded for late picks or released, and
// weak players leave the active roster, larger cap effects first.
#include <QList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/order/teamorder.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

constexpr double kForwardShare = 0.565;
constexpr double kDefenceShare = 0.304;
constexpr double kNoReference = 99.0;
constexpr double kSlightlyBetter = 0.95;
constexpr double kCheaper = 0.9;
constexpr double kWaiverScore = 1.0;
constexpr int kYoungAge = 24;
constexpr double kReleaseLevel = 1.65;
constexpr double kStopLevel = 1.15;
constexpr qint32 kUnconditionalWaivers = -2;
constexpr int kFirstDumpPick = 2;       // the third entry of the receiving team's pick table
constexpr int kMinDumpDraftRounds = 4;  // pick dumps need a draft of at least this many rounds
constexpr quint16 kAcceptedGrade = 5;
// The reduction can reach the roster check and the signing of rights players, which call it
// again; deeper calls leave the cap space as it is.
constexpr int kMaxDepth = 2;
int g_depth = 0;

struct DepthGuard {
  DepthGuard() { ++g_depth; }
  ~DepthGuard() { --g_depth; }
};

void Lower(quint16& counter) {
  if (counter > 0) --counter;
}

bool IsOnlineWorld() { return g_WorldState && g_WorldState->MultipleManagers; }

qint64 CapHitOf(const CPlayer& player) {
  const CContract* contract = player.GetContract(false, false);
  return contract ? static_cast<qint64>(contract->GetCapHit(&player, true, true)) : 0;
}

// The counts and lists that leave with a player.
void BookLeaving(CTeam& team, CPlayer& player, qint64 relief, qint64& over) {
  const CLeague* league = GetLeagueByIndex(team.league);
  if (team.IsProspect(&player)) Lower(team.prospectCount);
  if (league && league->IsPlayerForeigner(&player, &team)) Lower(team.foreignerCount);
  team.RemoveFromPositionLists(&player);
  team.activeCapTotal = static_cast<qint32>(team.activeCapTotal - relief);
  over -= relief;
  if (IsOnlineWorld()) player.changed = 1;
}

void LeaveLines(CTeam& team, CPlayer& player) {
  player.dressed = false;
  team.RemoveFromLines(player.id);
  team.RemoveFromCaptaincy(player.id);
}

void ToReserve(CTeam& team, CPlayer& player) {
  player.RemoveFromCaptaincy();
  player.rosterStatus = kRosterCapNotCounted;
  LeaveLines(team, player);
  player.AddTransactionHistoryEntry(player.id, team.id, CPlayerTransaction::kSentDown, team.id,
                                    QStringLiteral("Sent To Reserve"));
}

bool MovePlayerForCap(CTeam& team, CPlayer* player, qint64& over);

// A thinning walk over one position list: the weaker of two neighbours goes unless the next one
// is only slightly better and dearer. Ends at `keep` players or when the cap is met.
void ThinList(CTeam& team, QList<CPlayer*>& list, int keep, qint64& over) {
  if (list.size() <= keep) return;
  for (CPlayer* player : list)
    player->sortScore =
        player->GetEstimatedAbility(nullptr) + (player->IsSubjectToWaivers(true, false) ? kWaiverScore : 0.0);
  std::stable_sort(list.begin(), list.end(), SortPlayersBySortScoreAsc);
  int at = 0;
  while (at < list.size() && list.size() > keep && over > 0) {
    CPlayer* p = list.at(at);
    if (p->HasTryoutContract()) {
      ++at;
      continue;
    }
    CPlayer* q = nullptr;
    for (int next = at + 1; next < list.size() && !q; ++next)
      if (!list.at(next)->HasTryoutContract()) q = list.at(next);
    CPlayer* goes = p;
    if (q && q->ability * kSlightlyBetter < p->ability && CapHitOf(*p) < kCheaper * CapHitOf(*q)) goes = q;
    MovePlayerForCap(team, goes, over);
    ++at;
  }
}

// Takes the player off the team's active roster for the cap (farm team, waivers, release, junior
// team or reserve list); on true `over` and the cap total have fallen by what he counted.
bool MovePlayerForCap(CTeam& team, CPlayer* player, qint64& over) {
  if (!player) return false;
  CLeague* own = GetLeagueByIndex(team.league);
  const CLeagueRules* rules = RulesOf(own);
  CTeam* farms[2] = {GetTeamByIndex(team.GetFarmTeamIndex(1)), GetTeamByIndex(team.GetFarmTeamIndex(2))};
  const bool hasFarm = farms[0] || farms[1];
  const bool franchiseHere = player->franchiseTeamId == team.id;
  const qint64 relief =
      franchiseHere ? player->GetMinorsCapRelief(true, false) : player->GetMinorsCapRelief(true, true);
  qint64 booked = relief;

  if (player->IsJuniorAgeEligible()) {
    CTeam* farm = nullptr;
    for (CTeam* candidate : farms)
      if (!farm && candidate && candidate->CanPlayerJoinRoster(player)) farm = candidate;
    if (farm) {
      if (player->IsSubjectToWaivers(true, false)) {
        if (player->IsTopLeagueVeteran()) {
          player->Retire();
        } else {
          if (own && rules) own->MoveOnWaiver(player->id, rules->waiverCounter);
          player->waiverDestination = farm->id;
        }
      } else {
        const bool withinFranchise = farm->IsParentTeam(player->franchiseTeamId);
        if (!withinFranchise) player->RemoveFromFranchiseRoster();
        if (player->IsTopLeagueVeteran()) {
          player->Retire();
        } else {
          NoteRosterMove(player);
          player->team = farm->id;
          player->AssignJerseyNumber(true);
          player->rosterStatus = kRosterActive;
          player->AddTransactionHistoryEntry(player->id, farm->id, CPlayerTransaction::kSentDown, team.id,
                                             QStringLiteral("Sent Down"));
          const CLeague* farmLeague = GetLeagueByIndex(farm->league);
          if (!withinFranchise && farmLeague && farmLeague->isPlayable) farm->AddToFranchiseRoster(player);
          if (farm->IsHumanControlled()) {
            farm->lastSentDownPlayer = player->id;
            EmitWorldEvent(PlayerSentDown{player->id, farm->id});
            player->AddMoodEvent(0);
          }
        }
      }
      LeaveLines(team, *player);
    } else if (hasFarm) {
      const bool seasonAllows = (own && own->seasonPhase == kPhaseOffseason) || (rules && rules->buyoutRegularSeason);
      if (player->team != player->franchiseTeamId || !seasonAllows) return false;
      booked = player->GetCapHitOverValue();
      if (rules && rules->unconditionalWaivers && rules->waiverCounter > 0) {
        if (own) own->MoveOnWaiver(player->id, rules->waiverCounter);
        player->waiverDestination = kUnconditionalWaivers;
      } else {
        team.ReleasePlayer(player, true);
      }
      LeaveLines(team, *player);
    } else {
      ToReserve(team, *player);
    }
  } else if (!player->SendDownToJuniorTeam(player->team >= 0 ? GetTeamByIndex(player->team) : &team)) {
    if (hasFarm) return false;
    ToReserve(team, *player);
  }
  BookLeaving(team, *player, booked, over);
  return true;
}

// The other computer-run teams of the league, least cap payroll first (their sort values hold
// it).
QList<CTeam*> PickDumpPartners(const CTeam& team, const CLeague& league) {
  QList<CTeam*> teams;
  league.GetActiveTeams(teams);
  QList<CTeam*> partners;
  for (CTeam* other : qAsConst(teams)) {
    if (!other || other == &team || other->humanControlled) continue;
    other->sortValue = other->GetPayroll(true, true);
    partners.append(other);
  }
  std::stable_sort(partners.begin(), partners.end(), SortTeamsBySortValueAsc);
  return partners;
}

qint64 FirstCompensation(const CTeam& team) {
  return team.compensationSchedule.isEmpty() ? 0 : team.compensationSchedule.first();
}

// A partner's contract places and cap and budget room, read from its roster: only a trade
// changes them, so they are read once until the next trade is tried.
struct PartnerRoom {
  bool known = false;
  bool contractPlace = false;
  qint64 capRoom = 0;
  qint64 budgetRoom = 0;
};

// The partner still owns the pick, has a contract place, and cap and budget room for the player.
bool CanTakeForPick(const CTeam& partner, PartnerRoom& room, int pick, qint64 capHit, qint64 firstSalary) {
  if (partner.draftPickCount <= 2 || partner.GetDraftPicks(pick, 2) != partner.id) return false;
  if (!room.known) {
    room.known = true;
    room.contractPlace = partner.GetFreeContractSlots(true) != 0;
    room.capRoom = static_cast<qint64>(partner.GetSalaryCap(true, true)) - partner.GetPayroll(true, true) -
                   FirstCompensation(partner);
    room.budgetRoom = static_cast<qint64>(partner.payrollBudget) + partner.transferFeesReceived -
                      partner.GetRemainingPayrollCost(true) - FirstCompensation(partner) - partner.transferFeesPaid -
                      partner.playerExpenses - partner.openOfferSalaries;
  }
  return room.contractPlace && room.capRoom > capHit && room.budgetRoom > firstSalary;
}

}  // namespace

bool CTeam::KiDumpPlayerForPick(CPlayer* player, CTeam* receiving, int pickEntry) {
  if (!player || !receiving || receiving == this) return false;
  CTradeOffer* offer = GetFreeTradeOffer();
  offer->date = WorldDate();
  offer->isTrade = true;
  offer->teamOne = id;
  offer->teamTwo = receiving->id;
  offer->playersOne.append(player->id);
  offer->AddPickTwo(pickEntry, receiving->id);
  if (receiving->GradeTradeOffer(offer, false) < kAcceptedGrade || !offer->Execute(false, true)) {
    offer->status = CTradeOffer::kClosed;
    return false;
  }
  RemoveFromPositionLists(player);
  return true;
}

qint32 CTeam::KiReduceCapHit(qint32& capSpace, CPlayer* reference) {
  if (g_depth >= kMaxDepth) return capSpace;
  const DepthGuard guard;
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) return capSpace;
  qint64 over = -static_cast<qint64>(capSpace);

  // 1-3. Surplus forwards, then defencemen.
  const int active = rules->activeRoster;
  const int keepForwards = static_cast<int>(std::ceil(active * kForwardShare));
  const int keepDefence = static_cast<int>(std::ceil(active * kDefenceShare));
  const double referenceAbility = reference ? reference->GetEstimatedAbility(this) : kNoReference;
  ThinList(*this, forwards, keepForwards, over);
  if (over > 0) ThinList(*this, defencemen, keepDefence, over);

  // 4. The franchise roster, weakest first; the young count with half their headroom.
  QList<CPlayer*> ranked;
  if (over >= 1) {
    for (CPlayer* player : franchiseRoster) {
      if (!player) continue;
      double score = player->GetEstimatedAbility(this);
      if (player->GetAge() < kYoungAge) score += (player->GetEstimatedPotential(this) - score) * 0.5;
      player->sortScore = score;
      ranked.append(player);
    }
    std::stable_sort(ranked.begin(), ranked.end(), SortPlayersBySortScoreAsc);
  }

  // 5. Thresholds from the league's average salary.
  const qint64 average = own->financeValues[CLeague::kSalaryAverageSlot];
  qint64 releaseLevel = static_cast<qint64>(std::trunc(kReleaseLevel * average));
  qint64 stopLevel = static_cast<qint64>(std::trunc(kStopLevel * average));
  if (goalies.size() + defencemen.size() + forwards.size() <= rules->playersDressed) stopLevel = 0;
  if (reference) releaseLevel = stopLevel = 0;

  // 6. The dearest of the weaker players traded to the computer teams of least cap payroll for
  // one of their late picks.
  const CDraft* draft = GetDraftByIndex(own->draftIndex);
  const QDate today = WorldDate();
  const bool pickDumps = !IsOnlineWorld() && rules->trading && draft && draft->rounds >= kMinDumpDraftRounds &&
                         (!rules->hasTradingDeadline || today <= rules->tradingDeadline);
  if (over > stopLevel && pickDumps) {
    const QList<CTeam*> partners = PickDumpPartners(*this, *own);
    std::vector<PartnerRoom> rooms(static_cast<size_t>(partners.size()));
    for (CPlayer* player : ranked) {
      if (over < stopLevel) break;
      if (player->franchiseTeamId != id || player->HasTryoutContract() ||
          player->GetEstimatedAbility(this) >= referenceAbility)
        continue;
      const CContract* contract = player->GetContract(false, false);
      const qint64 capHit = CapHitOf(*player);
      if (!contract || capHit <= releaseLevel) continue;
      const qint64 firstSalary = contract->salaries[0];
      bool traded = false;
      for (int pick = kFirstDumpPick; pick < draft->rounds && !traded; ++pick) {
        for (int n = 0; n < partners.size(); ++n) {
          CTeam* partner = partners.at(n);
          if (!CanTakeForPick(*partner, rooms[static_cast<size_t>(n)], pick, capHit, firstSalary)) continue;
          traded = KiDumpPlayerForPick(player, partner, pick);
          std::fill(rooms.begin(), rooms.end(), PartnerRoom());
          if (traded) break;
        }
      }
      if (traded) BookLeaving(*this, *player, capHit, over);
    }
  }

  // 7. Releases of the dearest.
  if (over > stopLevel) {
    for (CPlayer* player : ranked) {
      if (over < stopLevel) break;
      if (player->franchiseTeamId != id || player->HasTryoutContract()) continue;
      const CContract* contract = player->GetContract(false, false);
      if (!contract) {
        if (g_trace_mode) TraceLog(QStringLiteral("Reduce Cap Hit -> %1 No Contract").arg(player->GetFullName()));
        continue;
      }
      const qint64 capHit = static_cast<qint64>(contract->GetCapHit(player, true, player->team != id));
      if (capHit <= releaseLevel) continue;
      ReleasePlayer(player, false);
      BookLeaving(*this, *player, capHit, over);
    }
  }

  // 8. Weak skaters leave the active roster, larger cap effects first.
  if (over >= 1) {
    QList<CPlayer*> weak;
    for (QList<CPlayer*>* list : {&forwards, &defencemen})
      for (CPlayer* player : *list)
        if (player && !player->HasTryoutContract() && player->GetEstimatedAbility(this) < referenceAbility)
          weak.append(player);
    std::stable_sort(weak.begin(), weak.end(), SortPlayersByAbilityAsc);
    const int guardRounds = weak.size() + 1;  // each round takes one player or ends
    for (int round = 0; round < guardRounds && !weak.isEmpty(); ++round) {
      const qint64 g = over + rules->minimumSalary;
      const bool belowTargets = goalies.size() < own->rosterGoalies || defencemen.size() < own->rosterDefencemen ||
                                forwards.size() < own->rosterForwards;
      if (over <= 0 && !belowTargets) break;
      auto cost = [this](const CPlayer* p) {
        return p->franchiseTeamId == id ? static_cast<qint64>(p->GetMinorsCapRelief(true, false)) : CapHitOf(*p);
      };
      bool done = false;
      for (int i = 0; i < std::min<int>(7, weak.size()); ++i) {
        CPlayer* player = weak.at(i);
        if (cost(player) > g && MovePlayerForCap(*this, player, over)) {
          weak.removeAt(i);
          done = true;
          break;
        }
      }
      if (done) break;
      const std::pair<double, int> steps[] = {{0.75, 12}, {0.5, 13}, {0.25, 14}, {0.2, 15}, {0.1, 15}};
      bool moved = false;
      for (const auto& [share, first] : steps) {
        for (int i = 0; i < std::min<int>(first, weak.size()) && !moved; ++i) {
          CPlayer* player = weak.at(i);
          if (player->GetMinorsCapRelief(true, false) > share * g && MovePlayerForCap(*this, player, over)) {
            weak.removeAt(i);
            moved = true;
          }
        }
        if (moved) break;
      }
      if (!moved || g <= 0) break;
    }
  }

  capSpace = static_cast<qint32>(std::clamp<qint64>(-over, INT32_MIN, INT32_MAX));
  return capSpace;
}
