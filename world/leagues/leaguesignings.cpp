// The league's daily roster filling for the top-level clubs the computer runs: weak players are
// released, then players whose rights a club holds are signed, by ability and then by potential,
// until the roster target is reached or the money runs out.
#include <QList>
#include <QVector>
#include <algorithm>
#include <optional>

#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/order/ordering.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/rightsindex.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/salaries.h"
#include "world/records/store/worldlists.h"
#include "world/teams/openofferindex.h"
#include "world/teams/staffmemo.h"
#include "world/teams/team.h"

namespace {

constexpr int kNoLimit = 99;
constexpr double kReleaseAbility = 4.0;
constexpr double kFirstPassAbility = 7.0;
constexpr qint64 kNoCapRoom = 999999999;
constexpr int kProfessionalYears = 2;
constexpr int kLongestJuniorContract = 9;
constexpr quint16 kSignedStateValue = 3;
constexpr qint32 kNoAgreement = 0;
constexpr qint32 kAgreementBarred = -3;
constexpr qint32 kAgreementSeasonal = -2;

bool IsTopLevel(const CTeam& team) {
  return std::all_of(std::begin(team.parentTeams), std::end(team.parentTeams), [](qint32 id) { return id == -1; });
}

// The league of the player's franchise team, or null when he has none in a league.
const CLeague* FranchiseLeague(const CPlayer& player) {
  const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  return franchise ? GetLeagueByIndex(franchise->league) : nullptr;
}

qint64 BudgetOf(const CTeam& team, const CLeagueRules& rules) {
  qint64 cap = kNoCapRoom;
  if (rules.salaryCap > 0)
    cap = static_cast<qint64>(team.GetSalaryCap(false, false)) - team.GetOfferedCapHits() - team.GetPayroll(true, true);
  cap -= team.openOfferSalaries;
  const qint64 money = team.GetPayrollRoom(true);
  qint64 budget = std::min(cap, money);
  if (budget > 0) budget = budget * 95 / 100;
  return budget;
}

struct SigningTurn {
  CLeague& league;
  const CLeagueRules& rules;
  CTeam& team;
  qint64 budget;
  int target;  // the contracts the club may reach
  int openPlaces;
  bool secondPass;
  // Every demand of the passes asks for the club's general manager, and signings change no
  // staff: he is looked up once, at the first demand (most clubs' candidates are all unavailable).
  std::optional<GeneralManagerMemo> manager;
};

bool IsAvailable(const SigningTurn& turn, const CPlayer& player) {
  return turn.team.IsPlayerAvailableToSign(&player, false) || turn.team.CanMakeTransferOffer(&player);
}

// The tests a candidate must pass in both passes (ability and amateur rules aside), his
// availability aside too when `availabilityKnown`.
bool MaySign(const SigningTurn& turn, const CPlayer& player, qint32 demand, bool availabilityKnown) {
  CTeam& team = turn.team;
  if (!availabilityKnown && !IsAvailable(turn, player)) return false;
  if (!team.CanPlayerJoinRoster(&player)) return false;
  if (demand >= turn.budget) return false;
  if (static_cast<qint64>(demand) > static_cast<qint64>(team.payrollBudget) * 12 / 100) return false;
  if (const CLeague* franchiseLeague = FranchiseLeague(player)) {
    const qint32 agreement = turn.league.GetAgreement(franchiseLeague->id);
    if (agreement <= 0 && agreement != kAgreementSeasonal) return false;
  }
  return true;
}

// Signs him to the club; false when no contract could be made. `cost` is what a year of it
// takes from the budget.
bool Sign(SigningTurn& turn, CPlayer& player, qint32 demand) {
  CTeam& team = turn.team;
  // A signing can set off the club's own roster check, whose signings take places as well: the
  // places are counted again before each one.
  turn.openPlaces = std::min(turn.openPlaces, turn.target - team.CountContractsForMaximum(true));
  if (turn.openPlaces <= 0) return false;
  const bool junior = turn.league.juniorType != kProfessionalLeague;
  qint32 yearly = demand;
  if (player.IsEntryLevelEligible(team.id)) {
    CContract* entry = team.SignEntryLevelContract(&player);
    if (!entry) return false;
    if (!junior) player.SignContract(entry, false, true);
  } else {
    int years = kProfessionalYears;
    if (junior) {
      yearly = !turn.secondPass && turn.league.juniorType == kMajorJuniorLeague ? kMajorJuniorSalary : kJuniorSalary;
      years = turn.rules.maximumAge < kNoLimit ? team.GetMaxContractLength(&player, false, false)
                                               : static_cast<int>(1.0 + 4.0 * RandUnit());
      years = std::clamp(years, 1, kLongestJuniorContract);
    }
    CContract* contract = player.AppendContract();
    contract->teamId = team.id;
    contract->status = CContract::kOpenOffer;
    NoteOpenOffer(&player);
    contract->terminationClauseLeague = -1;
    contract->offerValueC = kSignedStateValue;
    contract->type = junior ? CContract::kJunior : CContract::kStandard;
    for (int y = 0; y < std::min<int>(years, CContract::kYearSlots); ++y) {
      contract->SetSalary(y, CContract::kMajor, yearly);
      contract->SetSalary(y, CContract::kMinor, yearly);
    }
    if (turn.secondPass) {
      contract->roleOffered = team.CalcRoleForNewPlayer(&player);
      contract->supplementaryRoleOffered = team.CalcPlayerRole(&player);
    }
    // The signing takes the first year off the committed money again.
    team.openOfferSalaries += yearly;
    player.SignContract(contract, false, true);
  }
  --turn.openPlaces;
  turn.budget -= junior ? yearly : demand;
  team.rosterChanged = true;
  return true;
}

// Walks the candidates while places remain; signed players leave the list.
void SigningPass(SigningTurn& turn, QList<CPlayer*>& candidates) {
  const qint32 kind = turn.league.juniorType;
  // A junior league's contracts are junior ones, whose demand draws nothing: its candidates'
  // availability is asked first, and the demand only of those available. Elsewhere a demand
  // may draw, so it is asked of every candidate who fits, as the order of draws requires.
  const bool availabilityFirst = kind > kProfessionalLeague;
  for (int i = 0; i < candidates.size() && turn.openPlaces > 0;) {
    CPlayer* player = candidates.at(i);
    bool fits = true;
    if (!turn.secondPass)
      fits = player->GetEstimatedAbility(&turn.team, &turn.league) >= kFirstPassAbility;
    else if (kind != kProfessionalLeague)
      fits = player->AmateurStatusAllows(kind);
    if (fits && availabilityFirst && !IsAvailable(turn, *player)) fits = false;
    if (fits && !turn.manager) turn.manager.emplace(turn.team);
    const qint32 demand = fits ? player->GetContractDemand(&turn.league, &turn.team, false, false) : 0;
    if (fits && MaySign(turn, *player, demand, availabilityFirst) && Sign(turn, *player, demand)) {
      candidates.removeAt(i);
      continue;
    }
    ++i;
  }
}

// The position group of the league's roster minimums: 0 goalies, 1 defencemen, 2 forwards, -1 none.
int MinimumGroup(const CPlayer& player) {
  if (player.position == kPositionGoalie) return 0;
  if (IsDefencePosition(player.position)) return 1;
  return IsForwardPosition(player.position) ? 2 : -1;
}

// The release test reads these fields of every player of the roster, each in another part of the
// record: they are fetched a few players ahead, so that the waits overlap. Forced inline: a call of
// a function that only fetches is taken for one without effect and dropped. His injury and
// position are read for the few whose ability is near the release line alone, and are not fetched.
constexpr int kFetchAhead = 4;

[[gnu::always_inline]] inline void FetchForRelease(const CPlayer* player) {
  if (!player) return;
  FetchFields(&player->team, &player->ability);
}

bool HoldsJuniorContract(const CPlayer& player) {
  const CContract* contract = player.GetContract(false, false);
  return contract && contract->type == CContract::kJunior;
}

// Releases the club's weak players, but never below the league's minimum of fit active players
// in a position group: nothing refills a roster before the season, and a farm club's players
// stay its own business.
void ReleaseWeakPlayers(const CLeague& league, CTeam& team) {
  // A junior club's juniors are weak by the measure of men: one under a junior contract stays
  // through the junior years it runs, as the club signed him.
  const bool juniorLeague = league.juniorType > kProfessionalLeague;
  // The fit players are counted at the first weak one: most clubs have none.
  int fit[3] = {};
  bool fitCounted = false;
  const auto countFit = [&] {
    fitCounted = true;
    for (const CPlayer* player : qAsConst(team.franchiseRoster)) {
      if (!player || player->team != team.id || player->rosterStatus != kRosterActive || !player->IsFitToPlay())
        continue;
      const int group = MinimumGroup(*player);
      if (group >= 0) ++fit[group];
    }
  };
  const int minimum[3] = {league.rosterGoalies, league.rosterDefencemen, league.rosterForwards};
  // CPlayer::GetLeagueAdjustedAbility's league term, taken once: the league's strength differs
  // between goalies and skaters only.
  const double goalieTerm = 0.27 * (league.GetPositionStrength(kPositionGoalie) / 25.0);
  const double skaterTerm = 0.27 * (league.GetPositionStrength(kPositionCentre) / 25.0);
  // A sum only grows with its term: above the line with the smaller term, he is above it with his
  // own (the terms are finite, from the league's ranking values).
  const double lowTerm = std::min(goalieTerm, skaterTerm);
  const QList<CPlayer*> roster = team.franchiseRoster;  // a copy: releases change the list
  for (int n = 0; n < std::min(kFetchAhead, static_cast<int>(roster.size())); ++n) FetchForRelease(roster.at(n));
  for (int n = 0; n < roster.size(); ++n) {
    CPlayer* player = roster.at(n);
    if (n + kFetchAhead < roster.size()) FetchForRelease(roster.at(n + kFetchAhead));
    if (!player || player->team != team.id || player->ability + lowTerm > kReleaseAbility) continue;
    if (player->injury != kNoInjury) continue;
    const double adjusted = player->ability + (player->position == kPositionGoalie ? goalieTerm : skaterTerm);
    if (adjusted > kReleaseAbility) continue;
    if (player->IsOutsideFranchiseSystem() || player->GetTryoutContract()) continue;
    if (juniorLeague && HoldsJuniorContract(*player)) continue;
    if (!fitCounted) countFit();
    const int group = MinimumGroup(*player);
    const bool counted = group >= 0 && player->rosterStatus == kRosterActive && player->IsFitToPlay();
    if (counted && fit[group] <= minimum[group]) continue;
    team.ReleasePlayer(player, false);
    if (counted) --fit[group];
  }
}

// The order of SortPlayersByAbilityDesc (byPotential false) or SortPlayersByPotentialDesc, each
// estimate taken once.
void StableSortByEstimateDesc(QList<CPlayer*>& players, bool byPotential) {
  struct Keyed {
    double key;
    CPlayer* player;
  };
  QVector<Keyed> keyed;
  keyed.reserve(players.size());
  for (CPlayer* player : qAsConst(players))
    keyed.append(
        {byPotential ? player->GetEstimatedPotential(nullptr, nullptr) : player->GetEstimatedAbility(nullptr, nullptr),
         player});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return KeyThenLastName(a.key, b.key, true, a.player, b.player);
  });
  for (int n = 0; n < keyed.size(); ++n) players[n] = keyed.at(n).player;
}

void FillClub(CLeague& league, const CLeagueRules& rules, CTeam& team, QVector<CPlayer*>& held) {
  ReleaseWeakPlayers(league, team);

  // The candidates come first: most clubs hold nobody to sign, and counting the contracts of
  // those who do decides nothing more.
  CollectRightsCandidates(league.id, team.id, held);
  if (held.isEmpty()) return;
  const bool foreignRule = rules.maxForeignPlayers < kNoLimit || rules.GetMaxForeignPlayers(&team) < kNoLimit;
  QList<CPlayer*> candidates;
  for (CPlayer* player : qAsConst(held)) {
    if (player->retired || !player->active || player->injury != kNoInjury) continue;
    if (player->GetRightsTeam(league.id) != team.id || player->GetTryoutContract()) continue;
    if (foreignRule && league.IsPlayerForeigner(player, &team)) continue;
    if (const CLeague* franchiseLeague = FranchiseLeague(*player)) {
      const qint32 agreement = league.GetAgreement(franchiseLeague->id);
      if (agreement == kNoAgreement || agreement == kAgreementBarred) continue;
    }
    candidates.append(player);
  }
  if (candidates.isEmpty()) return;
  const int target = std::max(rules.contractMaximum - 1, 2 * rules.activeRoster);
  SigningTurn turn{league, rules, team, 0, target, target - team.CountContractsForMaximum(true), false, std::nullopt};
  if (turn.openPlaces <= 0) return;
  turn.budget = BudgetOf(team, rules);

  StableSortByEstimateDesc(candidates, false);
  SigningPass(turn, candidates);
  if (turn.openPlaces <= 0) return;
  turn.secondPass = true;
  StableSortByEstimateDesc(candidates, true);
  SigningPass(turn, candidates);
}

}  // namespace

void CLeague::SignPlayersForComputerTeams() {
  const CLeagueRules* rules = RulesOf(this);
  if (!rules) return;
  // The index is built at the first club's lookup and kept for the enclosing scope.
  const RightsIndexScope scope;
  QVector<CPlayer*> held;
  // Signings add no team and move none to another league.
  for (CTeam* team : TeamsOfLeague(id)) {
    if (!team->active || team->league != id || !IsTopLevel(*team)) continue;
    if (!team->IsAreaHandledByAi(kTransactionsArea)) continue;
    FillClub(*this, *rules, *team, held);
  }
}
