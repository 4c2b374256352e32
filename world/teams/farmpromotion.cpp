// A cap team run by the computer promotes the strong players of its farm teams and signs the
// promising young players whose league rights it holds.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/rightsindex.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

constexpr int kPromotionCandidates = 99;
constexpr double kRightsSigningPotential = 8.0;
constexpr double kCapRelieveFactor = 1.1;

// The overall rating of the weakest active player at each best position; 0 where none plays.
void WeakestByPosition(const CTeam& team, quint16 (&weakest)[kPositionNeedCount]) {
  std::fill(std::begin(weakest), std::end(weakest), quint16(0));
  bool seen[kPositionNeedCount] = {};
  QList<CPlayer*> active;
  for (CPlayer* player : RosterCandidates(team.id))
    if (!player->removed && !player->retired && player->team == team.id && player->rosterStatus == kRosterActive)
      active.append(player);
  std::stable_sort(active.begin(), active.end(), SortPlayersByOverallRatingAsc);
  for (const CPlayer* player : qAsConst(active)) {
    const int best = player ? player->GetBestPosition() : -1;
    if (best < 0 || best >= kPositionNeedCount || seen[best]) continue;
    seen[best] = true;
    weakest[best] = player->overallRating;
  }
}

// He plays for a farm team of his franchise team, waits on its reserve, or plays for nobody.
bool IsWithinReach(const CPlayer& player, const CTeam& team) {
  if (player.team == kNoIndex) return true;
  if (player.team == team.id) return player.rosterStatus == kRosterCapNotCounted;
  const CTeam* playsFor = GetTeamByIndex(player.team);
  return playsFor && playsFor->IsParentTeam(team.id);
}

qint32 FirstYearSalary(const CContract& contract) { return std::max(contract.GetSalary(0, CContract::kMajor), 0); }

// The smaller of the cap room (less this or next season's compensation charge) and the money
// left of this season's budget.
qint64 RightsSigningRoom(const CTeam& team, bool thisSeasonCharge) {
  const qint64 charge = team.compensationSchedule.value(thisSeasonCharge ? 0 : 1, 0);
  const qint64 capRoom = static_cast<qint64>(team.GetSalaryCap(false, false)) - charge - team.GetPayroll(true, true);
  const qint64 moneyRoom = static_cast<qint64>(team.transferFeesReceived) - team.compensationSchedule.value(0, 0) -
                           team.transferFeesPaid - team.GetRemainingPayrollCost(true) - team.playerExpenses +
                           team.payrollBudget - team.openOfferSalaries;
  return std::min(capRoom, moneyRoom);
}

}  // namespace

void CTeam::KiPromoteFarmPlayers() {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) return;
  quint16 weakest[kPositionNeedCount];
  WeakestByPosition(*this, weakest);

  QList<CPlayer*> candidates;
  for (CPlayer* player : RosterCandidates(id)) {
    if (player->retired || player->removed || player->franchiseTeamId != id || !IsWithinReach(*player, *this)) continue;
    const int best = player->GetBestPosition();
    if (best < 0 || best >= kPositionNeedCount) continue;
    if (player->overallRating <= weakest[best] ||
        player->overallRating < own->GetAverageRatingForPosition(best, true) || !CanPlayerJoinRoster(player))
      continue;
    candidates.append(player);
  }
  // The room is worked out only when someone could be promoted: the payroll walk reads and changes
  // nothing else.
  if (candidates.isEmpty()) return;

  const qint64 room = static_cast<qint64>(rules->salaryCap) - compensationSchedule.value(0, 0) - GetPayroll(true, true);
  qint64 promotedRelief = 0;
  for (CPlayer* player : candidates.mid(0, kPromotionCandidates)) {
    // Waivers as for sending him down (an assignment): the roster check sends the surplus down,
    // and a waived player keeps his place on the roster until the wire resolves.
    if (player->IsSubjectToWaivers(true, true)) continue;
    if (player->GetMinorsCapRelief(true, false) + promotedRelief >= room) continue;
    CTeam* from = GetTeamByIndex(player->team);
    if (!from) continue;
    from->RemoveFromLines(player->id);
    from->RemoveFromCaptaincy(player->id);
    if (from->IsHumanControlled()) {
      from->lastPromotedPlayer = player->id;
      EmitWorldEvent(PlayerCalledUp{player->id, from->id});
    }
    from->RemoveFromPositionLists(player);
    player->AddTransactionHistoryEntry(player->id, id, CPlayerTransaction::kPromoted, from->id,
                                       QStringLiteral("Player Promoted"));
    NoteRosterMove(player);
    player->team = id;
    player->ClearDemotionMoodEvents();
    player->AssignJerseyNumber(true);
    player->rosterStatus = kRosterActive;
    promotedRelief += player->GetMinorsCapRelief(true, false);
  }
}

void CTeam::KiSignCapRightsPlayers() {
  CLeague* own = GetLeagueByIndex(league);
  if (!own) return;
  QList<CPlayer*> candidates;
  QVector<CPlayer*> held;
  CollectRightsCandidates(own->id, id, held);
  for (CPlayer* player : qAsConst(held)) {
    if (player->team != kNoIndex && player->franchiseTeamId != kNoIndex) continue;
    if (player->retired || player->removed || player->franchiseTeamId >= 0) continue;
    if (player->GetRightsTeam(own->id) != id) continue;
    if (player->GetEstimatedPotential(this) > kRightsSigningPotential) candidates.append(player);
  }
  std::stable_sort(candidates.begin(), candidates.end(), SortPlayersByAbilityDesc);
  if (candidates.isEmpty()) return;  // the room's walks of the roster change nothing

  qint64 room = RightsSigningRoom(*this, false);
  // An offer made within the room is signed at once; the room shrinks by its first-year salary.
  const auto offerAndSign = [&](CPlayer* player) {
    const qint32 amount = static_cast<qint32>(std::max<qint64>(std::min<qint64>(room, 2147480000), -2147480000));
    if (!KiMakeContractOffer(player->id, amount)) return false;
    const int offer = GetContractOffer(player->id);
    if (offer >= 0) {
      room -= FirstYearSalary(player->contracts[offer]);
      player->SignContract(&player->contracts[offer], false, true);
    }
    return true;
  };
  for (CPlayer* player : qAsConst(candidates)) {
    // A signing never takes the organisation past the contract maximum.
    if (!HasContractRoom(1, true)) break;
    if (offerAndSign(player)) continue;
    // Cap room is cleared for what he asks, then the offer is tried once more.
    const qint64 asked = player->CalcSalaryDemand(own, this, true, false, false);
    qint32 clear = static_cast<qint32>(std::max<qint64>(
        std::min<qint64>(static_cast<qint64>(kCapRelieveFactor * (room - asked)), 2147480000), -2147480000));
    KiReduceCapHit(clear, player);
    room = RightsSigningRoom(*this, true);
    offerAndSign(player);
  }
}
