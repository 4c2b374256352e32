// The computer-run clubs' free-agent signing turns, spread over the days of a month.
#include <QList>
#include <algorithm>

#include "sim/calendar/datedsteps.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/order/teamorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kQueueRounds = 3;  // every club gets three turns a month
constexpr quint16 kNoLimit = 99;
constexpr double kNoFloor = 99.0;
constexpr qint64 kNoCapRoom = 999999999;
constexpr qint32 kRightsGivenUp = -2;
constexpr qint32 kFreeAgreement = -1;  // the per-league value that lets players move freely
constexpr double kTopPrestige = 1.0;
constexpr double kStarAbility = 10.0;
constexpr double kMinimumAbility = 4.0;
constexpr double kMinimumPotential = 6.0;
constexpr qint32 kJuniorPay = 1000;
constexpr int kStandardYears = 2;
constexpr int kLongestContract = 9;

enum PlayerGroup { kGoalies = 0, kDefence = 1, kForwards = 2, kGroups = 3 };

// Goalies by position; skaters by their best position (their listed one when none is best).
PlayerGroup GroupOf(const CPlayer& player) {
  if (player.position == kPositionGoalie) return kGoalies;
  int best = player.GetBestPosition();
  if (best <= kPositionGoalie) best = player.position;
  return IsDefencePosition(best) ? kDefence : kForwards;
}

const CLeague* FranchiseLeague(const CPlayer& player) {
  const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  return franchise ? GetLeagueByIndex(franchise->league) : nullptr;
}

// A full league of higher prestige than `league` holds rights on him.
bool RightsHeldAbove(const CPlayer& player, const CLeague& league) {
  for (const CLeague* other : g_LeagueList)
    if (other && other->isFullLeague && other->prestige > league.prestige && player.GetRightsTeam(other->id) >= 0)
      return true;
  return false;
}

bool BornInRegion(const CPlayer& player, const CLeague& league) {
  const CRegion* region = GetRegionById(league.regionId);
  const CCity* city = GetCityByIndex(player.birthCity);
  return region && city && region->ContainsCity(city);
}

// Whole money units: the smallest of cap room, budget room and next season's cap space.
qint64 SigningRoom(const CTeam& team, const CLeagueRules& rules) {
  const qint64 charge = team.compensationSchedule.value(0, 0);
  const qint64 offers = team.openOfferSalaries;
  qint64 cap = kNoCapRoom - offers;
  if (rules.salaryCap > 0)
    cap = static_cast<qint64>(team.GetSalaryCap(false, true)) - charge - team.GetPayroll(true, true) - offers;
  const qint64 budget = static_cast<qint64>(team.payrollBudget) + team.transferFeesReceived - team.transferFeesPaid -
                        charge - team.playerExpenses - team.GetRemainingPayrollCost(true) - offers;
  const qint64 nextSeason = team.GetNextSeasonCapSpace(false);
  return std::min({cap, budget, nextSeason});
}

struct Candidates {
  QList<CPlayer*> own;         // players whose rights the team holds, playing elsewhere
  QList<CPlayer*> free;        // outside players with no franchise
  QList<CPlayer*> franchised;  // outside players of another organisation
  quint16 rosterCount = 0;     // the team's own players without a tryout contract
};

Candidates GatherCandidates(CTeam& team, CLeague& league, const CLeagueRules& rules) {
  const quint16 foreignAllowance = rules.GetMaxForeignPlayers(&team);
  double abilityFloor[kGroups] = {kNoFloor, kNoFloor, kNoFloor};
  double potentialFloor[kGroups] = {kNoFloor, kNoFloor, kNoFloor};
  for (const CPlayer* player : qAsConst(team.franchiseRoster)) {
    if (!player) continue;
    const PlayerGroup group = GroupOf(*player);
    abilityFloor[group] = std::min(abilityFloor[group], player->GetEstimatedAbility(&team));
    potentialFloor[group] = std::min(potentialFloor[group], player->GetEstimatedPotential(&team));
  }

  Candidates found;
  for (CPlayer* player : g_PlayerList) {
    if (!player || player->removed || player->retired || player->HasTryoutContract() || player->careerEndingInjury)
      continue;
    if (player->franchiseTeamId == team.id) ++found.rosterCount;
    const PlayerGroup group = GroupOf(*player);
    const double ability = player->GetEstimatedAbility(&team);
    const double potential = player->GetEstimatedPotential(&team);
    const qint32 rightsTeam = player->GetRightsTeam(league.id);

    bool own = rightsTeam == team.id && player->franchiseTeamId != team.id && player->team != team.id;
    bool outside = rightsTeam == kRightsGivenUp || rightsTeam == team.id;
    if (outside && player->franchiseTeamId != kNoIndex) {
      const CLeague* franchiseLeague = FranchiseLeague(*player);
      outside = franchiseLeague && league.GetAgreement(franchiseLeague->id) == kFreeAgreement &&
                BornInRegion(*player, league);
    }
    if (outside && league.prestige != kTopPrestige && ability > kStarAbility) outside = false;
    own =
        own && potential >= potentialFloor[group] && ability > abilityFloor[group] && team.CanPlayerJoinRoster(player);
    outside = outside && ability > abilityFloor[group];
    if (foreignAllowance == 0 && league.IsPlayerForeigner(player, &team)) own = outside = false;
    if (league.juniorType != kProfessionalLeague && !player->CanPlayInLeague(&league)) own = outside = false;

    if (own) found.own.append(player);
    // Players whose rights the team holds are already on the own list.
    if (outside && team.CanPlayerJoinRoster(player) && rightsTeam != team.id) {
      if (player->franchiseTeamId == kNoIndex)
        found.free.append(player);
      else
        found.franchised.append(player);
    }
  }
  return found;
}

// The own-list conditions on the player's present organisation.
bool MayTakeFromOrganisation(const CTeam& team, const CLeague& league, const CPlayer& player) {
  if (const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId)) {
    if (franchise->humanControlled) return false;
    const qint32 value = league.GetAgreement(franchise->league);
    const bool farm = franchise->id == team.GetFarmTeamIndex(1) || franchise->id == team.GetFarmTeamIndex(2);
    if (value != kFreeAgreement && !farm && value <= 0) return false;
  }
  return !RightsHeldAbove(player, league);
}

// The first player of the list the team wants and can pay; null when none.
CPlayer* ChooseFrom(const QList<CPlayer*>& players, bool ownList, bool askDemand, CTeam& team, CLeague& league,
                    qint64 maxSalary) {
  const qint64 leagueMaximum = league.GetMaximumSalary();
  const qint64 budgetShare = static_cast<qint64>(team.payrollBudget) * 12 / 100;
  for (CPlayer* player : players) {
    if (player->GetEstimatedAbility(&team) <= kMinimumAbility &&
        player->GetEstimatedPotential(&team) <= kMinimumPotential)
      continue;
    if (!team.IsPlayerAvailableToSign(player, false) && !team.CanMakeTransferOffer(player)) continue;
    if (ownList && !MayTakeFromOrganisation(team, league, *player)) continue;
    const qint64 demand = askDemand ? player->GetContractDemand(&league, &team, false, false)
                                    : player->CalcSalaryDemand(&league, &team, true, false, false);
    if (demand < maxSalary && demand <= leagueMaximum && demand <= budgetShare) return player;
  }
  return nullptr;
}

void SignChosenPlayer(CTeam& team, CLeague& league, const CLeagueRules& rules, CPlayer& player) {
  const bool junior = league.juniorType != kProfessionalLeague;
  if (player.IsEntryLevelEligible(team.id)) {
    CContract* offer = team.SignEntryLevelContract(&player);
    if (!offer) return;
    if (!junior) player.SignContract(offer, true, true);
    team.rosterChanged = true;
    return;
  }
  qint32 salary = player.GetContractDemand(&league, &team, false, false);
  int years = kStandardYears;
  if (junior) {
    salary = kJuniorPay;
    years = rules.contractMaximum < kNoLimit ? team.GetMaxContractLength(&player, false, false)
                                             : static_cast<int>(1.0 + 4.0 * RandUnit());
    // A contract needs at least one year.
    years = std::clamp(years, 1, kLongestContract);
  }
  CContract* contract = player.AppendContract();
  contract->teamId = team.id;
  contract->type = junior ? CContract::kJunior : CContract::kStandard;
  contract->status = CContract::kOpenOffer;
  for (int year = 0; year < std::min(years, CContract::kYearSlots); ++year) {
    contract->SetSalary(year, CContract::kMajor, salary);
    contract->SetSalary(year, CContract::kMinor, salary);
  }
  contract->roleOffered = team.CalcRoleForNewPlayer(&player);
  contract->supplementaryRoleOffered = team.CalcPlayerRole(&player);
  team.openOfferSalaries += salary;
  player.SignContract(contract, true, true);
  team.rosterChanged = true;
}

// Clubs sign nobody after a set signing deadline.
bool IsPastSigningDeadline(const CLeagueRules& rules, const QDate& today) {
  return rules.hasSigningDeadline && rules.signingDeadline.isValid() && today > rules.signingDeadline;
}

// One club's signing turn: at most one player who is better than the weakest of his group.
void TakeSigningTurn(CTeam& team, CLeague& league, const QDate& today) {
  if (today >= league.GetLastRegularSeasonGameDate()) return;
  const CLeagueRules* rules = RulesOf(&league);
  if (!rules || IsPastSigningDeadline(*rules, today)) return;

  Candidates candidates = GatherCandidates(team, league, *rules);
  // A team at or above one below its roster maximum signs nobody.
  const int maximum = rules->activeRoster;
  if (maximum < kNoLimit && maximum != 0 && candidates.rosterCount >= maximum - 1) return;

  const qint64 room = SigningRoom(team, *rules);
  if (room <= 0) return;
  const qint64 maxSalary = static_cast<qint64>(room * 0.95);
  if (maxSalary <= 0) return;

  std::stable_sort(candidates.own.begin(), candidates.own.end(), SortPlayersByAbilityDesc);
  std::stable_sort(candidates.free.begin(), candidates.free.end(), SortPlayersByPotentialDesc);
  std::stable_sort(candidates.franchised.begin(), candidates.franchised.end(), SortPlayersByPotentialDesc);
  CPlayer* chosen = ChooseFrom(candidates.own, true, false, team, league, maxSalary);
  if (!chosen) chosen = ChooseFrom(candidates.free, false, true, team, league, maxSalary);
  if (!chosen) chosen = ChooseFrom(candidates.franchised, false, false, team, league, maxSalary);
  if (chosen) SignChosenPlayer(team, league, *rules, *chosen);
}

}  // namespace

void BuildSigningQueue(DayState& day) {
  if (!g_WorldState) return;
  QList<qint32>& queue = g_WorldState->SigningQueue;
  queue.clear();
  QList<CTeam*> clubs;
  for (CTeam* team : g_TeamList) {
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!team || !team->active || !league || !league->isPlayable || team->HasParentTeam()) continue;
    if (day.today >= league->GetLastRegularSeasonGameDate()) continue;
    const CPersonal* manager = GetPersonalByIndex(team->GetGmIndex());
    if (!manager) continue;
    team->statValue = league->prestige * (manager->GetAttributeValue(0) + manager->GetAttributeValue(2));
    clubs.append(team);
  }
  std::stable_sort(clubs.begin(), clubs.end(), SortTeamsByStatValueDesc);
  for (int round = 0; round < kQueueRounds; ++round) {
    for (const CTeam* team : qAsConst(clubs)) queue.append(team->id);
  }
  const int days = day.today.daysInMonth();
  g_WorldState->SigningsPerDay = static_cast<quint16>(days > 0 ? queue.size() / days * kQueueRounds : 0);
}

void RunSigningTurns(DayState& day) {
  if (!g_WorldState) return;
  QList<qint32>& queue = g_WorldState->SigningQueue;
  for (int turn = 0; turn < g_WorldState->SigningsPerDay && !queue.isEmpty(); ++turn) {
    CTeam* team = GetTeamByIndex(queue.takeFirst());
    CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!league || team->humanControlled) continue;
    TakeSigningTurn(*team, *league, day.today);
  }
}
