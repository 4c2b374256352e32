// The computer's draft pick: entry drafts (rights only), expansion drafts (players with their
// contracts or rights) and the initial draft of a new world (signed at once).
#include "world/gm/draftpick.h"

#include <algorithm>
#include <cmath>

#include "world/gm/tradeofferclosing.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Makes one pick of a draft, chosen by the computer or by a manager. CTeam::KiMakeDraftPick sends
// the computer's pick to the entry, expansion or initial routine, which weighs the pool against
// roster needs, money and rights room and may end without a pick. MakeChosenDraftPick carries out
// a pick already chosen. Both paths share the helpers that write the draft history and take the
// player from the pool, and both report through the team's drafteesToSign and draftedPlayers
// lists. The manager's routines advance the draft themselves; the computer's do not, so the turn
// must be moved on by whoever calls them. History is written from the draft's current round and
// pick, so it has to come before any advance.
constexpr quint8 kDraftTransaction = 3;
// A league's maximumAge at or above this counts as no age limit when rights are given up.
constexpr int kNoLimitAge = 99;

enum class Group { kGoalie, kDefence, kForward };

// Goes by the best position, not the listed one. Whatever is neither goalie nor defence counts as
// a forward, so each player falls into exactly one group.
Group GroupOf(const CPlayer& player) {
  const int position = player.GetBestPosition();
  if (position == kPositionGoalie) return Group::kGoalie;
  return IsDefencePosition(position) ? Group::kDefence : Group::kForward;
}

bool IsInjured(const CPlayer& player) { return player.injury != kNoInjury; }

// The team's players counted by group: goalies, defencemen, forwards.
struct GroupCounts {
  int goalies = 0;
  int defencemen = 0;
  int forwards = 0;
};

// Null entries are skipped, so the three counts can add up to less than the list's size.
GroupCounts CountGroups(const QList<CPlayer*>& players) {
  GroupCounts counts;
  for (const CPlayer* player : players) {
    if (!player) continue;
    switch (GroupOf(*player)) {
      case Group::kGoalie:
        ++counts.goalies;
        break;
      case Group::kDefence:
        ++counts.defencemen;
        break;
      case Group::kForward:
        ++counts.forwards;
        break;
    }
  }
  return counts;
}

// The draft-history entry of the pick being made; `franchiseBefore` is his franchise team
// before the pick (-1 in the initial draft).
void AddDraftHistory(CPlayer& player, const CDraft& draft, qint32 teamId, qint32 franchiseBefore) {
  // The round counts from zero, so with 30 picks per round, round 1 and pick 4 give 34.
  const int overall = draft.picksPerRound * draft.currentRound + draft.currentPick;
  // The records are one flat list with seven values to a row, and draftRecordRows counts the rows.
  // Adding or reordering a value here shifts what is read from each row.
  player.draftRecords << draft.id << WorldDate().year() << draft.currentRound << draft.currentPick << teamId << overall
                      << franchiseBefore;
  ++player.draftRecordRows;
}

// He leaves the pool and every team of the order takes him off its own draft list.
void TakeFromPool(CPlayer* player, CDraft& draft) {
  // This changes the list that the picking routines walk, so they either choose from a copy or
  // return straight after the pick.
  draft.prospects.removeAll(player);
  QList<qint32> seen;
  for (qint32 teamId : draft.order) {
    // A team can hold several places in the order; its list needs clearing only once.
    if (seen.contains(teamId)) continue;
    seen << teamId;
    if (CTeam* team = GetTeamByIndex(teamId)) team->RemoveFromDraftList(player, &draft);
  }
}

// Slots are overwritten in place rather than removed, so the other players keep their positions in
// the lines. Captaincies use a different empty mark, kNoPlayerSlot, from the line slots' kNoIndex.
void ClearFromLines(CTeam& team, qint32 playerId) {
  for (QVector<qint32>* lineSlots :
       {&team.forwardLines, &team.defencePairs, &team.powerPlay54, &team.powerPlay53, &team.penaltyKill45,
        &team.penaltyKill35, &team.fourOnFour, &team.extraAttackers, &team.shootoutShooters, &team.lineupGoalies})
    std::replace(lineSlots->begin(), lineSlots->end(), playerId, kNoIndex);
  for (qint32* captain : {&team.captain, &team.alternateCaptain1, &team.alternateCaptain2})
    if (*captain == playerId) *captain = kNoPlayerSlot;
}

// ---- Entry draft ----

// Gives up the weakest player whose rights the team holds when the pick is worth more; false
// when no room can be made on the rights list.
bool MakeRightsRoom(CTeam& team, const CLeague& league, const CLeagueRules& rules, double pickPotential) {
  // With a free place nobody is given up, whatever the pick is worth.
  if (team.HasProtectedListRoom(1)) return true;
  CPlayer* weakest = team.GetWeakestRightsPlayer();
  if (!weakest) return false;
  const double potential = weakest->GetEstimatedPotential(&team);
  const int maxAge = rules.maximumAge;
  const int age = weakest->GetAge();
  const bool ownFranchise = weakest->franchiseTeamId == team.id;
  // Rights near the age limit are discounted, more so for the team's own franchise players. With a
  // limit of 20 and a potential of 60, an own player of 20 counts as 30 and one of 19 as 45; other
  // players count as 45 and 48. Past the limit the value is 0, so any pick with a positive
  // potential replaces him.
  double value = potential;
  if (age > maxAge)
    value = 0.0;
  else if (age == maxAge)
    value = potential * (ownFranchise ? 0.5 : 0.75);
  else if (age + 1 == maxAge)
    value = potential * (ownFranchise ? 0.75 : 0.8);
  if (value < pickPotential) {
    if (ownFranchise) {
      // A franchise player is released by the team itself; for anyone else only the rights in this
      // league are given up, and that is announced as an event.
      team.ReleasePlayer(weakest, true);
    } else {
      weakest->SetRightsTeam(league.id, kRightsReleased);
      EmitWorldEvent(RightsRenounced{weakest->id, team.id});
    }
    return true;
  }
  // The second search looks only at players exactly at the age limit, so without a limit there is
  // nobody to find.
  if (maxAge >= kNoLimitAge) return false;

  QList<CPlayer*> holders;
  for (CPlayer* player : g_PlayerList)
    if (player && !player->retired && player->GetRightsTeam(league.id) == team.id) holders << player;
  // Ascending order puts the lowest rated holders first in line to be dropped.
  std::stable_sort(holders.begin(), holders.end(), SortPlayersByPotentialRatingAsc);
  bool dropped = false;
  for (CPlayer* player : holders) {
    if (player->GetAge() != maxAge || player->GetEstimatedPotential(&team) * 0.8 >= pickPotential) continue;
    dropped = true;
    if (player->franchiseTeamId == team.id) {
      team.ReleasePlayer(player, true);
      continue;
    }
    player->SetRightsTeam(league.id, kRightsReleased);
    EmitWorldEvent(RightsRenounced{player->id, team.id});
    break;
  }
  // Still false when no holder was worth giving up; the caller then makes no pick.
  return dropped;
}

// The team's GetDraftPositionFactor of each best position (-1, none, to the last row), counted
// once for a pick: scoring the prospects changes neither the drafted players nor their ratings.
class PositionFactors {
 public:
  // Each factor is stored one place up, so that position -1 lands in slot 0 and the last row in
  // the last slot of the array.
  explicit PositionFactors(const CTeam& team) : team_(team) {
    for (int position = -1; position < kPositionRatingRows; ++position)
      factors_[position + 1] = team.GetDraftPositionFactor(position);
  }
  // A position outside the table is worked out by the team on the spot instead of reading past the
  // array.
  double operator()(int position) const {
    return position >= -1 && position < kPositionRatingRows ? factors_[position + 1]
                                                            : team_.GetDraftPositionFactor(position);
  }

 private:
  // Held by reference, so the team must outlive this object; it is meant to live for one pick.
  const CTeam& team_;
  double factors_[kPositionRatingRows + 1] = {};
};

// Each point of foreignPlayerDiscount takes 5 percent off a player who is not domestic: a score of
// 80 with a discount of 3 becomes 80 - 80 * 15 / 100 = 68.
double EntryDraftScore(const CTeam& team, const CPlayer& player, double positionFactor) {
  double score = player.GetEstimatedPotential(&team) * positionFactor;
  const int penalty = team.foreignPlayerDiscount;
  if (penalty != 0 && !team.IsDomesticPlayer(&player)) score -= score * 5.0 * penalty / 100.0;
  return score;
}

void MakeEntryDraftPick(CTeam& team, CDraft& draft, CLeague& league) {
  const int needGoalies = league.rosterGoalies - team.goalies.size();
  const int needDefence = league.rosterDefencemen - team.defencemen.size();
  const int needForwards = league.rosterForwards - team.forwards.size();
  // Only these leagues filter the pool by eligibility and roster need below; elsewhere the best
  // healthy score wins.
  const bool amateur = league.juniorType >= 0;
  if (amateur) team.UpdateRosterCounts(true);

  QList<CPlayer*> pool;
  const PositionFactors factors(team);
  for (CPlayer* player : draft.prospects) {
    if (!player) continue;
    // sortScore is a field of the player that MakeExpansionDraftPick also writes, so it holds good
    // only for the sort that follows.
    player->sortScore = EntryDraftScore(team, *player, factors(player->GetBestPosition()));
    pool << player;
  }
  // The sort is stable, so players with equal scores stay in the pool's order.
  std::stable_sort(pool.begin(), pool.end(), SortPlayersBySortScoreDesc);
  if (pool.isEmpty()) return;

  CPlayer* pick = nullptr;
  for (CPlayer* player : pool) {
    if (amateur) {
      if (!player->CanPlayInLeague(&league)) continue;
      const Group group = GroupOf(*player);
      const bool needed = (group == Group::kGoalie && needGoalies > 0) ||
                          (group == Group::kDefence && needDefence > 0) || needForwards > 0;
      if (!needed) continue;
    }
    if (!IsInjured(*player)) {
      pick = player;
      break;
    }
  }
  // When every player was injured or filtered out, the highest score is taken all the same, so a
  // pool with anyone in it yields a candidate.
  if (!pick) pick = pool.first();

  const CLeagueRules* rules = RulesOf(&league);
  // Making room can release a player, so it waits until the pick is known and his potential can be
  // compared. If no room is found the routine ends here: no history is written and the prospect
  // stays in the pool.
  if (rules && !MakeRightsRoom(team, league, *rules, pick->GetEstimatedPotential(&team))) return;

  AddDraftHistory(*pick, draft, team.id, pick->franchiseTeamId);
  // An entry pick moves only the league rights; his team, franchise and contract stay as they
  // were.
  pick->SetRightsTeam(league.id, team.id);
  team.drafteesToSign << pick;
  team.draftedPlayers << pick;
  TakeFromPool(pick, draft);
}

// ---- Expansion draft ----

void MakeExpansionDraftPick(CTeam& team, CDraft& draft, CLeague& league) {
  // Needs are measured on the whole franchise roster; a negative need means the group is already
  // over its target.
  const GroupCounts have = CountGroups(team.franchiseRoster);
  const int needGoalies = league.rosterGoalies - have.goalies;
  const int needDefence = league.rosterDefencemen - have.defencemen;
  const int needForwards = league.rosterForwards - have.forwards;

  // The cast on the first term makes the whole sum run in 64 bits, so large budgets and fees
  // cannot overflow on the way.
  qint64 money = static_cast<qint64>(team.transferFeesReceived) + team.payrollBudget - team.GetPlayerCompensation() -
                 team.transferFeesPaid - team.playerExpenses - team.GetRemainingPayrollCost(true) -
                 team.openOfferSalaries;
  const CLeagueRules* rules = RulesOf(&league);
  // The cap only lowers the money; a cap of 0 or less means none applies.
  if (rules && rules->salaryCap > 0 && rules->salaryCap < money) money = rules->salaryCap;

  const qint64 average = league.financeValues[CLeague::kSalaryAverageSlot];
  const qint64 poor = league.financeValues[CLeague::kSalaryPoorSlot];
  qint64 limit = money;
  if (money < 10 * average)
    limit = average;
  else if (money < 10 * poor)
    limit = std::min<qint64>(static_cast<qint64>(1.7 * poor), average);

  // The first three parameters are lengths in rounds, laid end to end. With 3 and 5, rounds 1 to 3
  // are for goalies and rounds 4 to 8 for defencemen.
  const int goalieRounds = draft.aiPickParams[0];
  const int defenceRounds = draft.aiPickParams[1];
  const int forwardRounds = draft.aiPickParams[2];
  // currentRound counts from zero, while the round lengths are compared with a count from one.
  const int round = draft.currentRound + 1;
  // Once the group of the round is covered, by one goalie or three defencemen, the limit drops to
  // the average salary so that money is not tied up in a further one.
  if (goalieRounds > 0 && round <= goalieRounds && have.goalies > 0)
    limit = std::min(limit, average);
  else if (defenceRounds > 0 && round <= goalieRounds + defenceRounds && have.defencemen >= 3 && average < limit)
    limit = average;

  // A separate list leaves the pool in its own order while the candidates are sorted.
  QList<CPlayer*> candidates;
  for (CPlayer* player : draft.prospects) {
    if (!player) continue;
    const Group group = GroupOf(*player);
    const qint64 salary = player->GetCurrentSalary(0, false);
    bool take = false;
    // In the planned rounds the salary must be below the limit. In the rounds after them the
    // choice goes by roster need alone, and money is tested only through the cap hit in the search
    // below.
    if (round <= goalieRounds)
      take = group == Group::kGoalie && salary < limit;
    else if (round <= goalieRounds + defenceRounds)
      take = group == Group::kDefence && salary < limit;
    else if (round <= goalieRounds + defenceRounds + forwardRounds)
      take = group == Group::kForward && salary < limit;
    else
      take = (group == Group::kGoalie && goalieRounds == 0 && needGoalies >= 1) ||
             (group == Group::kDefence && needDefence >= 1) || (group == Group::kForward && needForwards >= 1) ||
             (group != Group::kGoalie && needDefence == 0 && needForwards == 0);
    if (take) {
      player->sortScore = player->ability;
      candidates << player;
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(), SortPlayersBySortScoreDesc);

  CPlayer* pick = nullptr;
  bool withContract = false;
  for (CPlayer* player : candidates) {
    // The league is judged by the team he plays for now, not by his franchise.
    const CTeam* current = GetTeamByIndex(player->team);
    const bool playsInLeague = current && current->league == league.id;
    // A player of this league comes with his contract and must be healthy and within the limit.
    // One who fails is passed over altogether, since the rights branch below takes only players
    // outside the league.
    if (player->GetCapHit(0) <= limit && playsInLeague && !IsInjured(*player)) {
      pick = player;
      withContract = true;
      break;
    }
    // Outside the league only his rights can be taken, and only if some team holds them; neither
    // salary nor injury counts here.
    if (!playsInLeague && player->GetRightsTeam(league.id) >= 0) {
      pick = player;
      break;
    }
  }
  // Nobody fitted: the pool and both teams stay unchanged.
  if (!pick) return;

  AddDraftHistory(*pick, draft, team.id, pick->franchiseTeamId);
  if (withContract) {
    // Kept for the transaction entry, because pick->team is overwritten before that is written.
    const qint32 oldTeam = pick->team;
    // The team he plays for and his franchise can differ, for instance when he is on a farm team,
    // so each is looked up and marked separately.
    if (CTeam* playedFor = GetTeamByIndex(pick->team)) {
      ClearFromLines(*playedFor, pick->id);
      playedFor->lostExpansionPlayer = true;
    }
    if (CTeam* oldFranchise = GetTeamByIndex(pick->franchiseTeamId)) {
      oldFranchise->franchiseRoster.removeAll(pick);
      oldFranchise->rosterChanged = true;
      oldFranchise->lostExpansionPlayer = true;
    }
    // Called, as in the other signing routines here, while his team and franchise ids still hold
    // the old values.
    NoteRosterMove(pick);
    pick->franchiseTeamId = team.id;
    pick->team = team.id;
    pick->AssignJerseyNumber(true);
    pick->SetRightsTeam(league.id, team.id);
    if (!team.franchiseRoster.contains(pick)) team.franchiseRoster << pick;
    // The contract travels with him: only its team and status date change here, the salaries and
    // years are left alone.
    pick->CopyContract();
    if (CContract* contract = pick->GetContract(false, false)) {
      contract->teamId = team.id;
      contract->statusDate = WorldDate();
    }
    pick->rosterStatus = kRosterActive;
    team.drafteesToSign << pick;
    team.draftedPlayers << pick;
    pick->AddTransactionHistoryEntry(pick->id, oldTeam, kDraftTransaction, team.id, QString());
    pick->CloseContractOffers();
    pick->ClearOfferSheetMarks();
    CloseTradeOffersWithPlayer(pick);
  } else {
    // With rights alone he joins neither the roster nor the team's lists of draftees.
    pick->SetRightsTeam(league.id, team.id);
  }
  TakeFromPool(pick, draft);
}

// ---- Initial draft ----

int RandomYears(int most) { return RandRange1(most); }

// Unlike the expansion pick, this writes a new contract from his salary demand. The player ends on
// the team, on its farm or outside the cap count, depending on how full the roster is.
void SignInitialDraftee(CTeam& team, CDraft& draft, CLeague& league, const CLeagueRules& rules, CPlayer& player,
                        qint32 demand, int rosterSize) {
  AddDraftHistory(player, draft, team.id, kNoIndex);
  NoteRosterMove(&player);
  player.franchiseTeamId = team.id;
  player.team = team.id;
  player.AssignJerseyNumber(true);
  player.SetRightsTeam(league.id, team.id);
  if (!team.franchiseRoster.contains(&player)) team.franchiseRoster << &player;

  player.CreateFranchiseContract(true, 0, false, true, 0);
  CContract* contract = player.GetContract(false, false);
  const qint32 salary = RoundInitialDraftSalary(demand);
  const qint32 good = league.financeValues[CLeague::kSalaryGoodSlot];
  const qint32 star = league.financeValues[CLeague::kSalaryStarSlot];
  if (contract) {
    // With a minimum age of 18, players up to and including 21 get an entry-level contract.
    const bool entryLevel = rules.entryLevelContracts && player.GetAge() <= rules.minimumAge + 3;
    if (entryLevel) contract->SetType(CContract::kEntryLevel);
    qint32 minor = salary;
    // Cheaper players taken in rounds beyond the roster size get a tenth of the salary in the
    // minors: 800000 becomes 80000, or less where the entry-level maximum is lower. Everyone else
    // earns the same in both.
    if (salary < good && draft.currentRound > rosterSize) {
      minor = salary / 10;
      if (entryLevel && rules.entryLevelMax > 0) minor = std::min(minor, rules.entryLevelMax);
    }
    int years = salary < good ? RandomYears(3) : salary < star ? RandomYears(5) : RandomYears(8);
    if (rules.GetMaxContractLength() > 0) years = std::min<int>(years, rules.GetMaxContractLength());
    // Applied after the rule's maximum, so the length is at least one year and never exceeds the
    // contract's slots.
    years = std::clamp(years, 1, CContract::kYearSlots);
    for (int y = 0; y < CContract::kYearSlots; ++y) {
      // A salary of -1 marks a year outside the contract. With two years, slots 0 and 1 hold the
      // salary and the rest hold -1.
      contract->SetSalary(y, CContract::kMajor, y < years ? salary : -1);
      contract->SetSalary(y, CContract::kMinor, y < years ? minor : -1);
    }
    if (rules.restrictedFreeAgents) player.ApplyRestrictedFreeAgencyRule(contract);
  }
  team.drafteesToSign << &player;
  team.draftedPlayers << &player;
  player.CloseContractOffers();
  CloseTradeOffersWithPlayer(&player);
  player.AddTransactionHistoryEntry(player.id, team.id, kDraftTransaction, kNoIndex, QString());
  TakeFromPool(&player, draft);
  player.rosterStatus = kRosterActive;
  // He is already on the franchise roster at this point, so the size includes him: with places for
  // 23, the 24th player is the first to move.
  if (rosterSize > 0 && team.franchiseRoster.size() > rosterSize) {
    if (CTeam* farm = GetTeamByIndex(team.GetFarmTeamIndex(1))) {
      // Only the team he plays for changes; the franchise, the rights and the contract stay with
      // the drafting team.
      player.team = farm->id;
      farm->rosterChanged = true;
    } else {
      // Replaces the active status set just above, which is why that assignment has to come first.
      player.rosterStatus = kRosterCapNotCounted;
    }
  }
}

// Each year past 30 costs a tenth of a point: a goalie of 35 loses 0.5, one of 30 or younger
// nothing.
double GoalieValue(const CTeam& team, const CPlayer& player) {
  return player.GetEstimatedPotential(&team) - std::max(0.0, (player.GetAge() - 30) / 10.0);
}

void MakeInitialDraftPick(CTeam& team, CDraft& draft, CLeague& league) {
  const CLeagueRules* rules = RulesOf(&league);
  // Roster size, cap and contract limits all come from the rules, so without them no pick is made.
  if (!rules) return;
  const int rounds = draft.rounds;
  const GroupCounts have = CountGroups(team.franchiseRoster);
  // Quotas are shares of the rounds, rounded up, less the players already held. 25 rounds give 3
  // goalies, 8 defencemen and 15 forwards.
  const int quotaGoalies = static_cast<int>(std::ceil(0.1 * rounds)) - have.goalies;
  const int quotaDefence = static_cast<int>(std::ceil(0.3 * rounds)) - have.defencemen;
  const int quotaForwards = static_cast<int>(std::ceil(0.6 * rounds)) - have.forwards;

  const int rosterSize = rules->activeRoster;
  qint64 budget = team.payrollBudget;
  int counted = 0;
  for (const CPlayer* player : team.franchiseRoster) {
    const CContract* contract = player ? player->GetContract(false, false) : nullptr;
    if (!contract) continue;
    // The first rosterSize contracts in roster order are charged at the major salary and later
    // ones at the minor salary. The floor of 0 keeps a year marked -1 from adding to the budget.
    budget -= std::max(0, contract->GetSalary(0, counted < rosterSize ? CContract::kMajor : CContract::kMinor));
    ++counted;
  }

  const qint64 poor = league.financeValues[CLeague::kSalaryPoorSlot];
  const qint64 average = league.financeValues[CLeague::kSalaryAverageSlot];
  const int places = std::max(0, rosterSize - (have.goalies + have.defencemen + have.forwards));
  // Halfway between poor and average: 400000 and 1000000 give 700000 as the money set aside for
  // one place.
  const qint64 slot = poor + (average - poor) / 2;
  const qint64 cheap = std::min<qint64>(rules->minimumSalary + std::max(0, rules->minorsCapAllowance), slot);
  qint64 money = static_cast<qint64>(0.85 * budget);
  if (rules->salaryCap > 0) {
    // Under a cap the room left below it counts too, and the smaller of the two amounts is used.
    money = std::min<qint64>(money, static_cast<qint64>(team.GetSalaryCap(true, true)) - team.GetPlayerCompensation() -
                                        team.GetPayroll(true, true));
  }
  const int k = places > 0 ? rosterSize : draft.currentPick;
  qint64 perPick = money - slot * places - (rounds - k) * (poor - cheap) - 5 * poor;
  // While places are open the pick may cost at least one slot, so a team with no spare money can
  // still fill its roster. With a slot of 700000, a result of -200000 is raised to 700000.
  if (places > 0 && perPick < slot) perPick = slot;

  // False for goalies, so once their quota is filled the loop below passes them over.
  const auto open = [&](Group group) {
    return (group == Group::kDefence && quotaDefence > 0) || (group == Group::kForward && quotaForwards > 0);
  };
  // The pool is taken in its own order and the first player who fits is signed; unlike the other
  // two drafts, nothing is sorted here.
  for (int i = 0; i < draft.prospects.size(); ++i) {
    CPlayer* player = draft.prospects.at(i);
    if (!player || IsInjured(*player)) continue;
    const qint32 demand = player->CalcSalaryDemand(&league, &team, true, false, false);
    // Two separate tests: the demand must be below the whole remaining budget and within the share
    // allowed for this pick.
    if (demand >= budget || demand > perPick) continue;
    const Group group = GroupOf(*player);
    bool take = false;
    if (quotaGoalies <= 0 || group != Group::kGoalie) {
      take = open(group);
    } else if (have.goalies == 0) {
      // The first goalie who can be paid is taken without comparing him with others.
      take = true;
    } else {
      const double value = GoalieValue(team, *player);
      for (int j = i; j < draft.prospects.size() && !take; ++j) {
        const CPlayer* other = draft.prospects.at(j);
        // A further goalie is taken only if a prospect later in the pool is worth at least one
        // point less: at 7.5, someone at 6.5 or below must follow.
        take = other && GoalieValue(team, *other) <= value - 1.0;
      }
    }
    if (!take) continue;
    SignInitialDraftee(team, draft, league, *rules, *player, demand, rosterSize);
    // Signing has removed him from the list being walked, so the loop must not go on.
    return;
  }
}

// ---- The manager's pick ----

void ScoutIfHumanRun(CTeam& team, CPlayer& player) {
  // A team without a manager, or with a computer manager, gets no scouting of the player.
  const CPersonal* manager = GetPersonalByIndex(team.generalManager);
  if (manager && manager->humanManager) team.ScoutDraftedPlayer(&player);
}

// Finds the team through player.team, so it must run before that field is given its new value.
void TakeOffCurrentTeam(CPlayer& player) {
  if (CTeam* current = GetTeamByIndex(player.team)) {
    current->RemoveFromLines(player.id);
    current->RemoveFromCaptaincy(player.id);
  }
}

// Finds the franchise through franchiseTeamId, so it too must run before the new id is set;
// afterwards it would take him off the drafting team's roster.
void LeaveFranchise(CPlayer& player) {
  if (CTeam* franchise = GetTeamByIndex(player.franchiseTeamId)) {
    franchise->franchiseRoster.removeAll(&player);
    franchise->rosterChanged = true;
  }
}

// Only the rights change hands. Unlike the computer's entry pick, no room is sought on the rights
// list.
void PickEntryDraftee(CTeam& team, CDraft& draft, CLeague& league, CPlayer& player) {
  AddDraftHistory(player, draft, team.id, player.franchiseTeamId);
  player.SetRightsTeam(league.id, team.id);
  draft.AdvanceToNextPick(false);
  team.drafteesToSign << &player;
  team.draftedPlayers << &player;
  TakeFromPool(&player, draft);
}

void PickInitialDraftee(CTeam& team, CDraft& draft, CLeague& league, CPlayer& player) {
  // Saved because the transaction entry at the end needs it after the field has changed.
  const qint32 formerFranchise = player.franchiseTeamId;
  if (CTeam* franchise = GetTeamByIndex(formerFranchise)) franchise->lostExpansionPlayer = true;
  TakeOffCurrentTeam(player);
  LeaveFranchise(player);
  NoteRosterMove(&player);
  player.SetRightsTeam(league.id, team.id);
  player.franchiseTeamId = team.id;
  player.team = team.id;
  if (!team.franchiseRoster.contains(&player)) team.franchiseRoster << &player;
  player.rosterStatus = kRosterActive;
  player.dressed = false;
  player.CloseContractOffers();
  CloseTradeOffersWithPlayer(&player);
  AddDraftHistory(player, draft, team.id, kNoIndex);

  player.CreateFranchiseContract(true, 0, true, false, 1);
  if (CContract* contract = player.GetContract(false, false)) {
    const qint32 salary = RoundMoneyAmount(player.CalcSalaryDemand(&league, &team, true, false, true), true);
    // A length he has asked for wins over the drawn one; the rule's maximum and the contract's
    // slots then limit either.
    int years = player.demandedContractLength > 0 ? player.demandedContractLength : DrawnContractYears(league, salary);
    const CLeagueRules* rules = RulesOf(&league);
    if (rules && rules->GetMaxContractLength() > 0) years = std::min<int>(years, rules->GetMaxContractLength());
    years = std::clamp(years, 1, CContract::kYearSlots);
    for (int y = 0; y < CContract::kYearSlots; ++y) {
      contract->SetSalary(y, CContract::kMajor, y < years ? salary : -1);
      // Both levels pay the same, where the computer's initial pick can give a lower minor salary.
      contract->SetSalary(y, CContract::kMinor, y < years ? salary : -1);
    }
  }
  // Cleared whether or not a contract was made, so that this demand does not carry over to later
  // talks.
  player.demandedContractLength = 0;

  draft.AdvanceToNextPick(false);
  team.drafteesToSign << &player;
  team.draftedPlayers << &player;
  player.AddTransactionHistoryEntry(player.id, team.id, kDraftTransaction, formerFranchise, QString());
  TakeFromPool(&player, draft);
  ScoutIfHumanRun(team, player);
}

bool PickExpansionDraftee(CTeam& team, CDraft& draft, CPlayer& player) {
  CLeague* teamLeague = GetLeagueByIndex(team.league);
  if (!teamLeague) return false;
  CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  const qint32 formerFranchise = player.franchiseTeamId;
  if (franchise) franchise->lostExpansionPlayer = true;
  // Membership goes by the franchise's league here, whereas the computer's expansion pick looks at
  // the team he plays for. A player without a franchise counts as outside.
  const bool inLeague = franchise && franchise->league == team.league;
  if (inLeague && !IsInjured(player)) {
    AddDraftHistory(player, draft, team.id, formerFranchise);
    TakeOffCurrentTeam(player);
    LeaveFranchise(player);
    NoteRosterMove(&player);
    player.franchiseTeamId = team.id;
    player.team = team.id;
    player.AssignJerseyNumber(true);
    player.SetRightsTeam(teamLeague->id, team.id);
    if (!team.franchiseRoster.contains(&player)) team.franchiseRoster << &player;
    player.dressed = false;
    player.CopyContract();
    if (CContract* contract = player.GetContract(false, false)) {
      contract->teamId = team.id;
      contract->statusDate = WorldDate();
    }
    player.rosterStatus = kRosterActive;
    team.drafteesToSign << &player;
    team.draftedPlayers << &player;
    player.AddTransactionHistoryEntry(player.id, team.id, kDraftTransaction, formerFranchise, QString());
    player.CloseContractOffers();
    player.ClearOfferSheetMarks();
    CloseTradeOffersWithPlayer(&player);
    draft.AdvanceToNextPick(false);
    TakeFromPool(&player, draft);
    ScoutIfHumanRun(team, player);
    return true;
  }
  // Rights alone can be taken only from players outside the league, so an injured player of the
  // league is refused.
  if (player.GetRightsTeam(teamLeague->id) >= 0 && !inLeague) {
    AddDraftHistory(player, draft, team.id, formerFranchise);
    player.SetRightsTeam(teamLeague->id, team.id);
    TakeFromPool(&player, draft);
    draft.AdvanceToNextPick(false);
    ScoutIfHumanRun(team, player);
    return true;
  }
  return false;
}

}  // namespace

// The added 1 comes before the cut to a whole number, so a draw below 1 still gives one year and a
// draw of 2.4 gives three.
int DrawnContractYears(const CLeague& league, qint32 salary) {
  const double base = salary < league.financeValues[CLeague::kSalaryGoodSlot]   ? 3.0
                      : salary < league.financeValues[CLeague::kSalaryStarSlot] ? 5.0
                                                                                : 8.0;
  return static_cast<int>(RandScaled(base) + 1.0);
}

// The same formula as the computer's entry pick, with the position factor worked out for this one
// player; sortScore is left untouched.
double GetEntryDraftScore(const CTeam& team, const CPlayer& player) {
  return EntryDraftScore(team, player, team.GetDraftPositionFactor(player.GetBestPosition()));
}

qint32 RoundInitialDraftSalary(qint32 salary) {
  // The step grows with the amount and rounding goes upwards: 123456 has a step of 5000 and
  // becomes 125000, while 1234567 becomes 1240000.
  const qint64 step = salary < 10000 ? 100 : salary < 100000 ? 500 : salary < 1000000 ? 5000 : 10000;
  if (salary <= 0) return salary;
  const qint64 rounded = (static_cast<qint64>(salary) + step - 1) / step * step;
  // Rounding up near the top of the 32-bit range could pass it, so the sum is done in 64 bits and
  // held to a round value that still fits.
  return static_cast<qint32>(std::min<qint64>(rounded, 2147480000));
}

void CTeam::KiMakeDraftPick(int draftId) {
  CDraft* draft = GetDraftByIndex(draftId);
  if (!draft) {
    if (g_trace_mode) TraceLog(QStringLiteral("KiMakeDraftPick - Draft -> NULL "));
    return;
  }
  CLeague* own = GetLeagueByIndex(league);
  if (!own) return;
  // The initial flag is tested first, so it decides when a draft carries both flags.
  if (draft->isInitialDraft)
    MakeInitialDraftPick(*this, *draft, *own);
  else if (draft->isExpansionDraft)
    MakeExpansionDraftPick(*this, *draft, *own);
  else
    MakeEntryDraftPick(*this, *draft, *own);
}

QString CheckDraftPickPosition(const CDraft& draft, const CPlayer& player) {
  if (!draft.isExpansionDraft) return QString();
  const int round = draft.currentRound + 1;
  const int g = draft.aiPickParams[0];
  const int s = draft.aiPickParams[1];
  const int f = draft.aiPickParams[2];
  const int d = draft.aiPickParams[3];
  // Tests the listed position, while the computer's picks group players by their best one.
  const int position = player.position;
  if (g > 0 && round <= g) return position == kPositionGoalie ? QString() : QStringLiteral("Please select a Goalie!");
  if (d > 0 && round <= g + d)
    return IsDefencePosition(position) ? QString() : QStringLiteral("Please select a Defender!");
  if (f > 0 && round <= g + d + f)
    return position >= kPositionLeftWing ? QString() : QStringLiteral("Please select a forward!");
  if (s > 0 && round <= g + s)
    return position != kPositionGoalie ? QString() : QStringLiteral("Please select a Skater!");
  return QString();
}

bool MakeChosenDraftPick(CTeam& team, CDraft& draft, CLeague& league, CPlayer& player) {
  // A finished draft or a player no longer in the pool is refused before anything changes.
  if (draft.IsComplete() || !draft.prospects.contains(&player)) return false;
  if (draft.isInitialDraft) {
    PickInitialDraftee(team, draft, league, player);
    return true;
  }
  // The one kind of draft that can still refuse the player at this point, so its result is passed
  // on.
  if (draft.isExpansionDraft) return PickExpansionDraftee(team, draft, player);
  PickEntryDraftee(team, draft, league, player);
  return true;
}

void AddToDraftList(CTeam& team, CPlayer* player) {
  // Keeps each player on the list at most once and ignores null.
  if (player && !team.draftList.contains(player)) team.draftList << player;
}

void RemoveFirstFromDraftList(CTeam& team, const CPlayer* player) {
  // The list holds non-const pointers, hence the cast; only the address is compared and the player
  // is not changed.
  const int at = team.draftList.indexOf(const_cast<CPlayer*>(player));
  if (at >= 0) team.draftList.removeAt(at);
}

void ClearDraftList(CTeam& team) { team.draftList.clear(); }
