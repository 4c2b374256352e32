// The computer's trading block and prospect signings: which of the club's players it offers on
// its league's trading block, the signing of the prospects whose rights it holds, and the
// signing of undrafted players of other amateur leagues.
#include <algorithm>
#include <limits>

#include "world/gm/dealroutines.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/rightsindex.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Upper limit for one run. The run first takes the club's own players off the block, so the limit
// covers the new selection; a tryout player who stayed listed is not counted.
constexpr int kMaxBlockAdditions = 6;
constexpr int kPressureAdditions = 2;
// The signing has to lie more than this many days back: 200 days is still too recent, 201 is
// settled.
constexpr int kSettledContractDays = 200;
constexpr int kLowValueMargin = 50;
constexpr int kNearDeadlineDays = 30;
constexpr quint16 kSecondWorstFifth = 4;
constexpr int kForwardUnitSize = 3;
constexpr int kDefencePairSize = 2;
// Larger than any real line index, so a player in no line also passes a test such as
// LineIndexOf(player) > 2.
constexpr int kNoLine = 99;
// Stands in for the cap space in a league without a cap, large enough to keep the cap pressure
// tests from firing.
constexpr qint64 kNoCapSpace = 99999999;
constexpr qint32 kUnconditionalWaivers = -2;
constexpr qint32 kNoRightsInLeague = -2;
constexpr double kNoFloor = 99.0;
constexpr int kYoungProspectAge = 23;

// Null counts as untouchable, so callers can test a list entry without a null check of their own.
bool Untouchable(const CPlayer* player) { return !player || player->retired || player->removed; }

int BestPositionOf(const CPlayer& player) {
  const int best = player.GetBestPosition();
  return best >= 0 ? best : player.position;
}

// Without a contract the hit is 0, which keeps him below the salary tiers he is compared with.
qint64 CapHitOf(const CPlayer& player) {
  const CContract* contract = player.GetContract(false, false);
  return contract ? static_cast<qint64>(contract->GetCapHit(&player, true, false)) : 0;
}

// His current contract; null without one or when he holds a tryout contract. One walk of his list.
const CContract* CurrentContractWithoutTryout(const CPlayer& player) {
  // The walk does not stop at the first current contract, because a tryout contract further down
  // the list must still turn the answer into null.
  const CContract* current = nullptr;
  for (const CContract& contract : player.contracts) {
    if (contract.type == CContract::kTryout) return nullptr;
    if (!current && contract.status == CContract::kCurrent) current = &contract;
  }
  return current;
}

// The 0-based forward line or defence pair of his team that holds him; kNoLine when none.
int LineIndexOf(const CPlayer& player) {
  // Uses the team he plays for now, which can differ from the club that owns him
  // (franchiseTeamId).
  const CTeam* team = GetTeamByIndex(player.team);
  if (!team) return kNoLine;
  // The lines are one flat list of ids, three per forward line and two per pair. Forward slot 7
  // gives 7 / 3 = 2, the third line; defence slot 5 gives 5 / 2 = 2, the third pair.
  const int forward = team->forwardLines.indexOf(player.id);
  if (forward >= 0) return forward / kForwardUnitSize;
  const int defence = team->defencePairs.indexOf(player.id);
  if (defence >= 0) return defence / kDefencePairSize;
  return kNoLine;
}

bool IsKeyRole(const CPlayer& player) { return player.supplementaryRole == 1 || player.supplementaryRole == 2; }

qint32 FirstCompensation(const CTeam& team) {
  return team.compensationSchedule.isEmpty() ? 0 : team.compensationSchedule.first();
}

// One walk of the club's candidates for the trading block.
struct BlockWalk {
  const CTeam& team;
  const CLeague& league;
  int peak;
  int days;
  quint16 fifth;
  // Not constant during the walk: Wanted switches it off once enough expensive players were taken.
  bool pressure;
  int pressureAdds = 0;

  bool Professional() const { return league.juniorType == kProfessionalLeague; }
  qint64 Tier(int slot) const { return league.financeValues[slot]; }
  bool Surplus(const CPlayer& player) const { return team.HasSurplusAtPosition(BestPositionOf(player)); }

  // Changes the walk's state, so it has to be asked once per candidate, in list order, and after
  // every other filter. A yes for a player who is then not added would use up one of the pressure
  // places.
  bool Wanted(const CPlayer& player) {
    const bool injured = player.injury != kNoInjury;
    const bool withTeam = player.team == team.id;
    const int age = player.GetAge();
    const qint64 capHit = CapHitOf(player);
    const qint64 good = Tier(CLeague::kSalaryGoodSlot);
    const qint64 average = Tier(CLeague::kSalaryAverageSlot);

    // Under cap pressure only the cap hit decides; injury, age and role are not looked at. As the
    // candidates come weakest first, this picks the two lowest rated players above the good salary
    // tier. While fewer than two are found, cheaper players are refused.
    if (pressure) {
      if (capHit <= good) return false;
      // The second hit ends the pressure, so the next candidate is judged by the ordinary rules
      // below.
      if (++pressureAdds >= kPressureAdditions) pressure = false;
      return true;
    }
    // Exactly 30 days falls to the deadline rules further down. A missing or past deadline arrives
    // here as a very large number and takes this branch.
    if (days > kNearDeadlineDays) {
      if (injured) return false;
      if (Professional()) {
        if (!withTeam) return age > peak;
        if (age > peak && !player.dressed) return true;
        // The case for a dressed veteran. With a peak of 24 he must be 27 or older and outside the
        // first three lines or pairs, and with an average tier of 2,000,000 his hit must exceed
        // 3,500,000.
        return player.IsSkater() && age > peak + 2 && LineIndexOf(player) > 2 && player.GetContract(false, false) &&
               capHit > 1.75 * average;
      }
      if (!player.dressed) return true;
      return Surplus(player) && (!withTeam || !IsKeyRole(player));
    }
    if (injured) return false;
    // Near the deadline a club in this fifth offers more: ageing and expiring contracts as well,
    // where the other clubs keep to the narrower rules at the end.
    if (fifth == kSecondWorstFifth) {
      if (Professional()) {
        if (!withTeam && (age > peak || Surplus(player))) return true;
        if (!player.dressed && age > 30) return true;
        const CContract* contract = player.GetContract(false, false);
        // An expiring contract is enough from the peak age on, if nothing follows it and the hit
        // is above the good tier. With more years left the same player has to be 32, by the test
        // below.
        if (contract && contract->GetYearsRemaining() == 1 && !player.GetContract(true, false) && age >= peak &&
            capHit > good)
          return true;
        return age >= 32 && capHit > good;
      }
      if (!player.dressed) return true;
      if (!IsKeyRole(player) && Surplus(player)) return true;
      const CContract* contract = player.GetContract(false, false);
      return contract && contract->GetYearsRemaining() == 1;
    }
    // A professional club outside that fifth keeps everyone who is with the team and offers only
    // players placed elsewhere.
    if (Professional()) return !withTeam && (age > peak || Surplus(player));
    return !player.dressed || (!IsKeyRole(player) && Surplus(player));
  }
};

// Unconditional waivers where the rules have them, else a release with compensation.
void LetGo(CTeam& team, CLeague& league, const CLeagueRules& rules, CPlayer* player) {
  // Both conditions are needed: a league that has the rule but a counter of 0 takes the release
  // path.
  if (rules.unconditionalWaivers && rules.waiverCounter > 0) {
    // Takes him out of the lineup, the lines and the captaincy before the move, so none of them
    // still names a player who is on waivers.
    player->dressed = false;
    team.RemoveFromLines(player->id);
    team.RemoveFromCaptaincy(player->id);
    league.MoveOnWaiver(player->id, rules.waiverCounter);
    // Written after MoveOnWaiver, so this marker is the destination that remains.
    player->waiverDestination = kUnconditionalWaivers;
  } else {
    team.ReleasePlayer(player, true);
  }
}

bool IsFull(const CLeagueRules& rules, const QList<CPlayer*>& contracted) {
  // A maximum of 0 means no limit. Otherwise the club is full at the limit itself: 50 contracts of
  // 50 leave no place.
  return rules.contractMaximum != 0 && contracted.size() >= rules.contractMaximum;
}

// The amateur status allows the league's kind; a professional league takes every status.
bool StatusAllows(const CPlayer& player, const CLeague& league) {
  return league.juniorType == kProfessionalLeague || player.CanPlayInLeague(&league);
}

// Money for one more signing: false ends the signing job for the day.
bool HasSigningMoney(const CTeam& team, const CLeagueRules& rules) {
  const qint64 compensation = FirstCompensation(team);
  if (rules.salaryCap <= 0) {
    // The cast makes the whole sum 64-bit. Open offers are subtracted as if they were already
    // accepted, so several offers cannot spend the same money.
    const qint64 money = static_cast<qint64>(team.payrollBudget) + team.transferFeesReceived - compensation -
                         team.transferFeesPaid - team.openOfferSalaries - team.playerExpenses -
                         team.GetRemainingPayrollCost(true);
    // A reserve of 7.5 percent must be left: a budget of 10,000,000 needs at least 750,000.
    return money >= 0.075 * team.payrollBudget;
  }
  const double cap = rules.salaryCap;
  const qint64 room = static_cast<qint64>(team.GetSalaryCap(true, true)) - compensation - team.GetPayroll(true, true) -
                      team.openOfferSalaries;
  // Holds back three minimum salaries for next season. With a cap of 80,000,000 the club needs
  // 6,000,000 of room now and 8,000,000 of next season's space after that deduction.
  const qint64 next = static_cast<qint64>(team.GetNextSeasonCapSpace(false)) - 3LL * rules.minimumSalary;
  return room >= 0.075 * cap && next >= 0.1 * cap;
}

}  // namespace

// Rebuilds the club's part of the block: its old entries go, the candidates are collected and
// sorted weakest first, and BlockWalk decides on each until six are added.
void CTeam::KiUpdateTradingBlock() {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  // Leaves before the clearing below, so without trading in the rules the existing block stays as
  // it is.
  if (!own || !rules || !rules->trading) return;

  // Walks a copy, since RemoveFromTradingBlock changes the league's list during the loop.
  for (CPlayer* player : QList<CPlayer*>(own->tradingBlock))
    if (player && player->franchiseTeamId == id && !player->HasTryoutContract()) own->RemoveFromTradingBlock(player);

  // Has to run before the sizes of the position lists are read.
  UpdateRosterCounts(true);
  // Positive when players are missing, negative when there are too many. A surplus at one position
  // offsets a gap at another: 20 wanted and 23 present give -3.
  const int needs = (own->rosterGoalies - goalies.size()) + (own->rosterDefencemen - defencemen.size()) +
                    (own->rosterForwards - forwards.size());
  const qint64 capSpace = rules->salaryCap <= 0 ? kNoCapSpace
                                                : static_cast<qint64>(GetSalaryCap(true, true)) -
                                                      FirstCompensation(*this) - GetPayroll(true, true);
  // Pressure means a roster without surplus and less space than an average salary, or up to three
  // players too many and already over the cap. At needs of -4 there is none, however far over the
  // cap the club is.
  const bool pressure =
      (needs >= 0 && capSpace < own->financeValues[CLeague::kSalaryAverageSlot]) || (needs >= -3 && capSpace < 0);

  // Without a deadline, or past it, the deadline counts as far away.
  const QDate today = WorldDate();
  int days = std::numeric_limits<quint16>::max();
  // A deadline in the past gives a negative count that wraps in the 16-bit cast: one day past
  // becomes 65535, the same value as no deadline.
  if (rules->hasTradingDeadline && rules->tradingDeadline.isValid())
    days = static_cast<quint16>(today.daysTo(rules->tradingDeadline));

  const int lowValue = static_cast<int>(own->abilityAverage) - kLowValueMargin;
  QList<CPlayer*> candidates;
  for (CPlayer* player : RosterCandidates(id)) {
    if (!player || player->retired || player->franchiseTeamId != id) continue;
    // The captain and both alternates are never put forward.
    if (player->id == captain || player->id == alternateCaptain1 || player->id == alternateCaptain2) continue;
    if (player->traded) continue;
    const CContract* contract = CurrentContractWithoutTryout(*player);
    if (!contract) continue;
    const bool settled = contract->signingDate.isValid() && contract->signingDate.daysTo(today) > kSettledContractDays;
    // Either reason is enough. With a league average of 600 a player rated 549 qualifies even when
    // just signed, and so does one rated 700 who signed 201 days ago. An invalid signing date
    // leaves only the rating test.
    if (settled || player->overallRating < lowValue) candidates.append(player);
  }
  // Weakest first, so the limit of six and the pressure places go to the lowest rated players.
  std::stable_sort(candidates.begin(), candidates.end(), SortPlayersByOverallRatingAsc);

  BlockWalk walk{*this, *own, g_WorldState ? g_WorldState->PlayerPeakAge : 24, days, GetStandingFifth(), pressure};
  int added = 0;
  for (CPlayer* player : qAsConst(candidates)) {
    if (added >= kMaxBlockAdditions) break;
    // In the playoffs nobody is added, though the club's earlier entries were already removed
    // above.
    if (player->removed || own->seasonPhase == kPhasePlayoffs) continue;
    if (BestPositionOf(*player) == kPositionGoalie && player->dressed) continue;
    // Kept as the last test because Wanted counts its answers under pressure.
    if (!walk.Wanted(*player)) continue;
    own->AddFromTradingBlock(player);
    ++added;
  }
}

// Signs or queues at most one held prospect per call. The candidates are tried in order of
// potential, and a club at its contract limit first has to let a weaker player go.
void CTeam::KiSignRightsPlayers() {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) return;
  const bool professional = own->juniorType == kProfessionalLeague;

  QList<CPlayer*> contracted;
  GetContractedPlayers(contracted);
  bool full = IsFull(*rules, contracted);

  // The weakest of the roster at each position, as the club sees them.
  double floor[kPositionCount];
  std::fill(std::begin(floor), std::end(floor), kNoFloor);
  for (const QList<CPlayer*>* list : {&goalies, &defencemen, &forwards})
    for (const CPlayer* member : *list) {
      if (!member) continue;
      const int best = BestPositionOf(*member);
      // The high starting value makes the first member at a position set the floor, and each
      // weaker one lowers it.
      if (best >= 0 && best < kPositionCount) floor[best] = std::min(floor[best], member->GetEstimatedAbility(this));
    }

  QList<CPlayer*> candidates;
  QVector<CPlayer*> held;
  CollectRightsCandidates(own->id, id, held);
  for (CPlayer* player : qAsConst(held)) {
    // Tests the rights again for each collected player and drops those who already belong to the
    // club.
    if (Untouchable(player) || player->franchiseTeamId == id || player->GetRightsTeam(own->id) != id) continue;
    if (player->injury != kNoInjury || !CanPlayerJoinRoster(player)) continue;
    const double ability = player->GetEstimatedAbility(this);
    const double potential = player->GetEstimatedPotential(this);
    if (potential < 5.0) continue;
    double value = ability;
    // Up to 23 years half of the expected growth counts: ability 6.0 and potential 8.0 give a
    // value of 7.0.
    if (player->GetAge() <= kYoungProspectAge) value += (potential - ability) * 0.5;
    const int best = BestPositionOf(*player);
    const double weakest = best >= 0 && best < kPositionCount ? floor[best] : kNoFloor;
    // He must beat the weakest man at his position by at least half a point: a value of 7.0 passes
    // against 6.5 but not against 6.6. Amateur leagues and other game modes skip this test.
    if (weakest + 0.5 > value && professional && WorldGameMode() == 0) continue;
    if (player->HasSeasonLine(own->id, 0) || player->IsInOpenTradeOffer()) continue;
    candidates.append(player);
  }
  std::stable_sort(candidates.begin(), candidates.end(), SortPlayersByPotentialDesc);

  for (CPlayer* player : qAsConst(candidates)) {
    if (GetContractOffer(player->id) >= 0) continue;
    if (full) {
      CPlayer* weakest = nullptr;
      for (CPlayer* member : qAsConst(contracted))
        if (!weakest || member->overallRating < weakest->overallRating) weakest = member;
      // The man to go is chosen by overall rating but compared by potential, so a low rated player
      // with equal or better prospects keeps his place.
      if (!weakest || weakest->GetEstimatedPotential(this) >= player->GetEstimatedPotential(this)) continue;
      // Ends the whole job, because the ban on letting players go in season holds for every
      // further candidate too.
      if (own->seasonPhase != kPhaseOffseason && !rules->buyoutRegularSeason) return;
      LetGo(*this, *own, *rules, weakest);
      contracted.removeAll(weakest);
      // One departure may not be enough: with 51 contracts and a limit of 50 the club is still
      // full, and the next candidate is tried.
      full = IsFull(*rules, contracted);
      if (full) continue;
    }
    if (!StatusAllows(*player, *own)) continue;
    // Only a player who belongs to an existing club has to be released for signing; one without a
    // club skips the question.
    if (GetTeamByIndex(player->franchiseTeamId) && !IsPlayerAvailableToSign(player, false)) continue;
    // The money test does not depend on the player, so a failure ends the job instead of moving
    // on.
    if (!HasSigningMoney(*this, *rules)) return;
    if (rules->entryLevelContracts || !professional) {
      KiSignPlayer(player);
    } else {
      // Queued: an open place at his best position, which the free-agent job fills with him.
      signingNeeds << BestPositionOf(*player) << 0;
      ++signingNeedsCount;
      signingCandidates.append(player);
    }
    return;
  }
}

// For amateur leagues only, and again at most one signing per call. Players must come from clubs
// whose league signs directly, and must beat a threshold set by the club's depth at their position
// group.
void CTeam::KiSignUndraftedPlayers() {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules || own->juniorType == kProfessionalLeague) return;

  UpdateRosterCounts(false);
  // Starts at the largest double, so any member lowers it; null entries are skipped.
  const auto weakestOf = [this](const QList<CPlayer*>& list) {
    double weakest = std::numeric_limits<double>::max();
    for (const CPlayer* member : list)
      if (member) weakest = std::min(weakest, member->GetEstimatedAbility(this));
    return weakest;
  };
  const int g = goalies.size(), d = defencemen.size(), f = forwards.size();
  // The order goalies, defencemen, forwards has to match RosterGroupOf, which indexes this table.
  // A thin group asks for little: with five defencemen 4.0 is the bar, with six a newcomer must
  // beat the weakest.
  const double threshold[3] = {
      g == 0   ? 9999.0
      : g == 1 ? 4.0
      : g <= 4 ? weakestOf(goalies)
               : 10.0,
      d == 0   ? 9999.0
      : d <= 5 ? 4.0
               : weakestOf(defencemen),
      f == 0   ? 999.0
      : f <= 8 ? 4.0
               : weakestOf(forwards),
  };

  // Only players of a club whose league signs directly can be candidates: those clubs' players,
  // in list order, instead of the whole list.
  QVector<qint32> homeClubs;
  for (int index = 0; index < g_TeamList.size(); ++index) {
    const CTeam* club = g_TeamList.at(index);
    const CLeague* home = club ? GetLeagueByIndex(club->league) : nullptr;
    if (home && home->juniorType != kProfessionalLeague && LeaguePlayersSignDirectly(*home)) homeClubs << index;
  }
  QVector<CPlayer*> pool;
  CollectOrganisationCandidates(homeClubs.constData(), homeClubs.size(), false, pool);

  QList<CPlayer*> candidates;
  for (CPlayer* player : qAsConst(pool)) {
    if (Untouchable(player) || player->franchiseTeamId == id) continue;
    const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
    const CLeague* home = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
    // Repeats the club test from above on the player's own franchise, so the result does not
    // depend on how the pool was collected.
    if (!home || home->juniorType == kProfessionalLeague || !LeaguePlayersSignDirectly(*home)) continue;
    if (player->GetRightsTeam(own->id) != kNoRightsInLeague || player->injury != kNoInjury) continue;
    if (!IsPlayerAvailableToSign(player, false) || !CanPlayerJoinRoster(player) || !player->CanPlayInLeague(home))
      continue;
    // Equal ability is not enough; he has to be better than the threshold.
    if (player->GetEstimatedAbility(this) > threshold[RosterGroupOf(BestPositionOf(*player))])
      candidates.append(player);
  }
  std::stable_sort(candidates.begin(), candidates.end(), SortPlayersByAbilityDesc);

  QList<CPlayer*> contracted;
  GetContractedPlayers(contracted);
  // Lowest ability first, so the first match at a position in the loop below is the weakest there.
  std::stable_sort(contracted.begin(), contracted.end(), SortPlayersByAbilityAsc);
  bool full = IsFull(*rules, contracted);

  for (CPlayer* player : qAsConst(candidates)) {
    if (GetContractOffer(player->id) >= 0) continue;
    if (full) {
      const int best = BestPositionOf(*player);
      CPlayer* weakest = nullptr;
      // Unlike the rights job, only a man with the same best position makes way. If there is none,
      // the next candidate is tried.
      for (CPlayer* member : qAsConst(contracted))
        if (BestPositionOf(*member) == best) {
          weakest = member;
          break;
        }
      if (!weakest) continue;
      LetGo(*this, *own, *rules, weakest);
      contracted.removeAll(weakest);
      full = IsFull(*rules, contracted);
    }
    // The earlier check was against his present league; this one is against the league he would
    // join.
    if (!player->CanPlayInLeague(own)) continue;
    KiSignPlayer(player);
    return;
  }
}
