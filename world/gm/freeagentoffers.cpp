// The computer's free-agent offers: pricing, the salary-structure limit, open places and the
// list of pending targets.
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "world/gm/candidateplaces.h"
#include "world/gm/offersheet.h"
#include "world/gm/salarymemo.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/salaryoffer.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

constexpr qint32 kFilledPlace = 98;     // a value of the open-places table at or above it is taken
constexpr qint32 kPendingWaitDays = 4;  // days a new pending target waits
constexpr int kAnySkater = -1;
constexpr qint32 kProvedAskLimit = 1 << 30;  // a floor of the ask is trusted below it
constexpr double kOfferSlack = 1.0;          // the rounding of the offer's steps stays below it

bool IsForward(const CPlayer* player) { return player->position >= kPositionLeftWing; }

enum SalaryGroup : qint8 { kNoSalaryGroup, kForwardGroup, kDefenceGroup, kGoalieGroup };

SalaryGroup SalaryGroupOf(const CPlayer* player) {
  if (IsForward(player)) return kForwardGroup;
  if (player->IsDefenceman()) return kDefenceGroup;
  return player->position == kPositionGoalie ? kGoalieGroup : kNoSalaryGroup;
}

struct PricedMember {
  CPlayer* player;
  SalaryGroup group;
};

// The player is not among the first `n` of the members of `group` (any group: all of them) in
// the order of SortPlayersBySortValueDesc as a stable sort gives it, and those n sum above
// `share` x cap. The first n are picked one by one: on equal values the earlier member first.
bool TopShareExceeded(const QVarLengthArray<PricedMember, 64>& members, SalaryGroup group, int n, double share,
                      double cap, const CPlayer* player) {
  QVarLengthArray<bool, 64> taken(members.size());
  std::fill(taken.begin(), taken.end(), false);
  double sum = 0.0;
  for (int k = 0; k < n; ++k) {
    int best = -1;
    for (int j = 0; j < members.size(); ++j) {
      if (taken.at(j) || (group != kNoSalaryGroup && members.at(j).group != group)) continue;
      if (best < 0 || SortPlayersBySortValueDesc(members.at(j).player, members.at(best).player)) best = j;
    }
    if (best < 0) break;
    taken[best] = true;
    if (members.at(best).player == player) return false;
    sum += members.at(best).player->sortValue;
  }
  return sum > share * cap;
}

// The top shares of the salary structure: the `count` largest cap hits of a group (kNoSalaryGroup:
// of every member) may sum to at most `share` of the cap. By group.
struct TopShare {
  int count;
  double share;
};
constexpr TopShare kTopShares[] = {{5, 0.4}, {3, 0.3}, {2, 0.2}, {1, 0.1}};

// The members with a current contract, each one's sort value set to his cap hit.
void PriceMembers(const CTeam& team, QVarLengthArray<PricedMember, 64>& members) {
  for (CPlayer* member : team.franchiseRoster) {
    const CContract* contract = member ? member->GetContract(false, false) : nullptr;
    if (!contract) continue;
    member->sortValue = ToMoney(contract->GetCapHit(member, true, false));
    members.append({member, SalaryGroupOf(member)});
  }
}

// What an open SalaryStructureMemo keeps of one team.
struct StructureMemo {
  int depth = 0;
  const CTeam* team = nullptr;  // null: nothing kept
  QList<CPlayer*> roster;       // the franchise roster the members were priced from
  QVarLengthArray<PricedMember, 64> members;
  QVarLengthArray<qint32, 64> values;  // each member's sort value as priced
  // By group: the sum TopShareExceeded reaches for a player who is not a member, its largest
  // values in falling order (the order of the picks; equal values add the same).
  double topSums[4] = {};
};

StructureMemo& Structures() {
  static StructureMemo memo;
  return memo;
}

void KeepStructure(StructureMemo& memo, const CTeam& team) {
  memo.team = &team;
  memo.roster = team.franchiseRoster;
  memo.members.clear();
  PriceMembers(team, memo.members);
  memo.values.clear();
  for (const PricedMember& m : qAsConst(memo.members)) memo.values.append(m.player->sortValue);
  for (int group = kNoSalaryGroup; group <= kGoalieGroup; ++group) {
    QVarLengthArray<qint32, 64> values;
    for (int i = 0; i < memo.members.size(); ++i)
      if (group == kNoSalaryGroup || memo.members.at(i).group == group) values.append(memo.values.at(i));
    const int n = std::min(kTopShares[group].count, static_cast<int>(values.size()));
    std::partial_sort(values.begin(), values.begin() + n, values.end(), std::greater<qint32>());
    double sum = 0.0;
    for (int k = 0; k < n; ++k) sum += values.at(k);
    memo.topSums[group] = sum;
  }
}

// The offer below is at most `most`, whatever the demands; a floor of the ask at or above it
// (and 0.7 x the floor at or above it, or no pending target possible) means he is priced for
// nothing.
bool PricedForNothing(qint32 askFloor, double room, qint32 fee, bool poorOffer, qint64 poorAverage, bool entryLevel,
                      qint32 poorSalary, bool noPendingTarget) {
  if (askFloor <= 0 || askFloor >= kProvedAskLimit) return false;
  double most = poorOffer ? static_cast<double>(poorAverage) : room - fee;
  most += 0.1 * std::max(0.0, room - askFloor);
  if (entryLevel) most = std::max(most, static_cast<double>(poorSalary));
  const bool noPending = noPendingTarget || most + kOfferSlack <= 0.7 * askFloor;
  return most + kOfferSlack < askFloor && noPending;
}

qint64 PoorAverageOf(const CLeague& own) {
  return (static_cast<qint64>(own.financeValues[CLeague::kSalaryPoorSlot]) +
          own.financeValues[CLeague::kSalaryAverageSlot]) /
         2;
}

}  // namespace

AskFloorCheck::AskFloorCheck(const CTeam& team) : team_(team) {
  own_ = GetLeagueByIndex(team.league);
  rules_ = RulesOf(own_);
  if (!own_ || !rules_) return;
  // The prospect rule reads the player; a limit on foreigners asks whether he is one.
  if (rules_->minProspects > 4 && !ParentTeamsOf(team).isEmpty()) return;
  limitForeigners_ = rules_->maxForeignPlayers < CLeagueRules::kNoForeignerLimit;
  poorAverage_ = PoorAverageOf(*own_);
  leastAsk_ = 0.798 * rules_->minimumSalary - 10001.0;
  usable_ = true;
}

bool AskFloorCheck::AskedAtLeastTheLeast(const CPlayer* player, qint32 id, qint32 league) {
  const OfferFloorKey* key = FindOfferFloorKey(id, player, league);
  // The fee only lowers the offer where it is known not to be below zero: none, or his home league's.
  return key && key->leagueValue <= 0 && key->nextType != CContract::kEntryLevel &&
         (!key->franchiseKnown || key->homeFee > 0);
}

bool AskFloorCheck::EndsAtFloor(const CPlayer* player, qint32 id, int foreignPlace, qint32 budgetRoom, qint32 capRoom,
                                quint16 wanted) const {
  if (!usable_ || !player || capRoom == 0 || (limitForeigners_ && foreignPlace <= 0)) return false;
  const OfferFloorKey* key = FindOfferFloorKey(id, player, team_.league);
  if (!key) return false;
  // Closed talks are left to the pricing; a club of the team's bit of the mask leaves it to the
  // entry's own answer, which the pricing asks too.
  if ((key->closedMask & (quint64{1} << (static_cast<quint32>(team_.id) & 63u))) != 0 &&
      !OfferFloorTalksOpenWith(id, team_.id))
    return false;
  if (GetPlayerByIndex(id) != player) return false;
  // TransferFeeWithSheet with his entry.
  const qint32 fee = !key->franchiseKnown ? 0 : key->homeFee > 0 ? key->homeFee : ListedTransferFee(team_, id);
  const double room = std::min(budgetRoom, capRoom);
  const bool poorOffer = PoorOffer(budgetRoom, wanted);
  const qint32 askFloor =
      key->leagueValue > 0
          ? RoundMoneyAmount(key->leagueValue, true)
          : RoundMoneyAmount(
                SalaryOfferForDemand(team_, key->bestPosition, OwnViewSalaryDemandFloor(*player, *own_, team_), rules_),
                true);
  return PricedForNothing(askFloor, room, fee, poorOffer, poorAverage_, key->nextType == CContract::kEntryLevel,
                          own_->financeValues[CLeague::kSalaryPoorSlot], key->openOffer || key->franchise < 0);
}

qint32 CTeam::GetPairTableValue(int row, int column) const {
  const int at = row * kSigningNeedFields + column;
  if (row < 0 || column < 0 || column >= kSigningNeedFields || at >= signingNeeds.size()) return 0;
  return signingNeeds.at(at);
}

void CTeam::SetPairTableValue(int row, int column, qint32 value) {
  const int at = row * kSigningNeedFields + column;
  if (row < 0 || column < 0 || column >= kSigningNeedFields || at >= signingNeeds.size()) return;
  signingNeeds[at] = value;
}

bool CTeam::GetIsContractOfferClosed(const CPlayer* player) const {
  if (const OfferSheetEntry* sheet = FindOfferSheetEntry(player, league)) return !sheet->TalksOpenWith(id);
  return player && !player->IsNegotiationOpenWithTeam(id);
}

int CTeam::FindOpenRosterSlot(int position, qint32 minimum) const {
  const int rows = signingNeeds.size() / kSigningNeedFields;
  for (int row = 0; row < rows; ++row) {
    const qint32 code = GetPairTableValue(row, 0);
    const qint32 value = GetPairTableValue(row, 1);
    if (value >= kFilledPlace || value < minimum) continue;
    if (code == position || (code == kAnySkater && position != kPositionGoalie)) return row;
    const bool defence = position == kPositionLeftDefence || position == kPositionRightDefence;
    if (defence && (code == kPositionLeftDefence || code == kPositionRightDefence)) return row;
  }
  return -1;
}

void CTeam::AddPendingOffer(qint32 playerId, qint32 amount) {
  negotiationList << playerId << amount << kPendingWaitDays;
  negotiationCount = static_cast<quint16>(negotiationList.size() / kNegotiationFields);
}

void CTeam::RemovePendingOffer(qint32 playerId) {
  for (int at = 0; at + kNegotiationFields <= negotiationList.size(); at += kNegotiationFields) {
    if (negotiationList.at(at) != playerId) continue;
    negotiationList.erase(negotiationList.begin() + at, negotiationList.begin() + at + kNegotiationFields);
    negotiationCount = static_cast<quint16>(negotiationList.size() / kNegotiationFields);
    return;
  }
}

void CTeam::LimitOfferBySalaryStructure(double& offer, const CPlayer* player) const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  if (!player || !rules || rules->salaryCap <= 0) return;
  const double cap = rules->salaryCap;
  const SalaryGroup group = SalaryGroupOf(player);
  StructureMemo& memo = Structures();
  QVarLengthArray<PricedMember, 64> priced;
  const QVarLengthArray<PricedMember, 64>* members = &priced;
  if (memo.depth > 0) {
    bool member = false;
    if (memo.team != this || memo.roster != franchiseRoster) {
      KeepStructure(memo, *this);
      for (const PricedMember& m : qAsConst(memo.members)) member = member || m.player == player;
    } else {
      // The members' sort values as the pricing leaves them, whatever was sorted since.
      for (int i = 0; i < memo.members.size(); ++i) {
        CPlayer* m = memo.members.at(i).player;
        m->sortValue = memo.values.at(i);
        member = member || m == player;
      }
    }
    if (!member) {
      // Not one of the members: the top shares alone decide.
      bool limited = memo.topSums[kNoSalaryGroup] > kTopShares[kNoSalaryGroup].share * cap;
      if (group != kNoSalaryGroup) limited = limited || memo.topSums[group] > kTopShares[group].share * cap;
      if (limited) offer = std::min(offer, 0.65 * cap);
      return;
    }
    members = &memo.members;
  } else {
    PriceMembers(*this, priced);
  }

  bool limited = TopShareExceeded(*members, kNoSalaryGroup, kTopShares[kNoSalaryGroup].count,
                                  kTopShares[kNoSalaryGroup].share, cap, player);
  if (group != kNoSalaryGroup)
    limited =
        limited || TopShareExceeded(*members, group, kTopShares[group].count, kTopShares[group].share, cap, player);
  if (limited) offer = std::min(offer, 0.65 * cap);
}

SalaryStructureMemo::SalaryStructureMemo() { ++Structures().depth; }

SalaryStructureMemo::~SalaryStructureMemo() {
  StructureMemo& memo = Structures();
  if (--memo.depth == 0) DropSalaryStructureMemo();
}

void DropSalaryStructureMemo() {
  StructureMemo& memo = Structures();
  memo.team = nullptr;
  memo.roster.clear();
  memo.members.clear();
  memo.values.clear();
}

bool CTeam::KiOfferFreeAgent(CPlayer* player, int row, int& foreignPlace, qint32& budgetRoom, qint32& capRoom,
                             qint32& ask, quint16 wanted) {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!player || !own || !rules) return false;
  if (rules->minProspects > 4 && !ParentTeamsOf(*this).isEmpty() && !IsProspect(player)) return false;
  const bool limitForeigners = rules->maxForeignPlayers < CLeagueRules::kNoForeignerLimit;
  // Whether he is a foreigner matters here only under a limit; else it is read once an offer is made.
  const bool foreigner = limitForeigners && !IsDomesticPlayer(player);
  if (foreigner && foreignPlace <= 0) return false;
  if (capRoom == 0 || !(IsKnownToJoin(*this, player) || CanPlayerJoinRoster(player))) return false;
  const OfferSheetEntry* sheet = FindOfferSheetEntry(player, league);  // null: read the player
  if (sheet ? !sheet->TalksOpenWith(id) : !player->IsNegotiationOpenWithTeam(id)) return false;  // closed talks
  const double room = std::min(budgetRoom, capRoom);
  const qint32 fee = GetPlayerByIndex(player->id) == player ? TransferFeeWithSheet(*this, player->id, player, sheet)
                                                            : GetTransferFee(player->id);
  const qint64 poorAverage = PoorAverageOf(*own);
  const bool poorOffer = budgetRoom < static_cast<qint64>(wanted) * poorAverage;
  const qint32 asked = sheet ? sheet->leagueValue : player->leagueDemands.value(own->id, 0);
  if (sheet) {
    // The offer below is at most `most`, whatever the demands; a floor of the ask at or above it
    // (and 0.7 x the floor at or above it, or no pending target possible) means he is priced for
    // nothing.
    const qint32 askFloor =
        asked > 0 ? RoundMoneyAmount(asked, true)
                  : RoundMoneyAmount(SalaryOfferForDemand(*this, sheet->bestPosition,
                                                          OwnViewSalaryDemandFloor(*player, *own, *this), rules),
                                     true);
    if (PricedForNothing(askFloor, room, fee, poorOffer, poorAverage, sheet->nextType == CContract::kEntryLevel,
                         own->financeValues[CLeague::kSalaryPoorSlot], sheet->openOffer || sheet->franchise < 0)) {
      ask = askFloor;
      return false;
    }
  }
  double offer = room;
  qint64 demand = static_cast<qint64>(player->CalcSalaryDemand(own, this, true, false, false) * 1.07);
  if (limitForeigners && !foreigner) demand = static_cast<qint64>(demand * 1.1);
  offer = std::min(offer, static_cast<double>(demand));
  offer -= fee;
  if (poorOffer) offer = static_cast<double>(poorAverage);

  const qint32 ownAsk = RoundMoneyAmount(asked > 0 ? asked : GetSalaryOfferFor(player->id), true);
  ask = ownAsk;
  if (offer < ownAsk) {
    const qint64 roomWhole = static_cast<qint64>(room);
    if (roomWhole > ownAsk) offer += 0.1 * static_cast<double>(roomWhole - ownAsk);
    offer = std::min(offer, static_cast<double>(ownAsk));
  }

  offer = std::min(offer, 1.2 * own->financeValues[CLeague::kSalaryStarSlot]);
  if ((sheet ? sheet->nextType : player->GetContractNextTyp(league)) == CContract::kEntryLevel) {
    if (rules->entryLevelMax > 0) offer = std::min(offer, static_cast<double>(rules->entryLevelMax));
    offer = std::max(offer, static_cast<double>(own->financeValues[CLeague::kSalaryPoorSlot]));
  }
  offer = std::min(offer, 0.15 * payrollBudget);
  LimitOfferBySalaryStructure(offer, player);

  const bool withCap = rules->salaryCap > 0;
  if (offer >= ownAsk && ownAsk >= 0) {
    if (!KiMakeContractOffer(player->id, ToMoney(offer))) return false;
    SetPairTableValue(row, 1, GetPairTableValue(row, 1) + kFilledPlace);
    if (limitForeigners ? foreigner : !IsDomesticPlayer(player)) foreignPlace = 0;
    if (offerAllowance > 0) --offerAllowance;
    const int index = GetContractOffer(player->id);
    const qint32 firstYear = index >= 0 ? std::max(player->contracts.at(index).GetSalary(0, CContract::kMajor), 0) : 0;
    budgetRoom -= firstYear;
    if (withCap) capRoom -= firstYear;
    return true;
  }
  if (ownAsk >= 0 && ownAsk * 0.7 < offer && player->GetEstimatedAbility(this) > kPendingAbilityFloor &&
      !(sheet ? sheet->openOffer : player->HasOpenContractOffer()) &&
      (sheet ? sheet->franchise : player->franchiseTeamId) >= 0) {
    const qint32 pending = ToMoney(offer);
    AddPendingOffer(player->id, pending);
    budgetRoom -= pending;
    if (withCap) capRoom -= pending;
  }
  return false;
}
