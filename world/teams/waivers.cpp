// Waiver claims, the money and cap test of a roster move, the protected-list, foreign-player and
// prospect limits, and the releases above the contract maximum and the maximum age.
#include <QVector>
#include <algorithm>
#include <limits>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr int kNoLimit = 99;  // rules values of 99 or more set no limit
// Start value of the search for the weakest; a group whose pointer stays null had no candidate.
constexpr double kNoWeakest = 99.0;
constexpr int kGroups = 3;  // goalies, defencemen, forwards

// Accepts null, so loops over the player list need no test of their own.
bool InWorld(const CPlayer* player) { return player && !player->retired && !player->removed; }

bool OnActiveRoster(const CPlayer* player, const CTeam& team) {
  return InWorld(player) && player->team == team.id && player->rosterStatus == kRosterActive;
}

// Without a world state the calendar year of the world date stands in for the season.
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }

int BestPositionOf(const CPlayer& player) {
  const int best = player.GetBestPosition();
  return best >= 0 ? best : player.position;
}

// 0 goalies, 1 defencemen, 2 forwards; -1 for an unset position.
int GroupOf(int position) {
  // The tests run from the highest position value down; in another order forwards would be taken
  // for defencemen.
  if (position >= kPositionLeftWing) return 2;
  if (position >= kPositionLeftDefence) return 1;
  return position == kPositionGoalie ? 0 : -1;
}

// The foreigners on the team's active roster, counting stopped once `stopAt` is reached.
int CountForeigners(const CTeam& team, const CLeague& league, int stopAt) {
  // The result is never above a positive `stopAt`, so a caller must pass a number high enough to
  // tell its cases apart: the limit itself for "below the limit", the limit plus one for "not
  // above it".
  int count = 0;
  for (const CPlayer* player : g_PlayerList) {
    if (count >= stopAt) break;
    if (OnActiveRoster(player, team) && league.IsPlayerForeigner(player, &team)) ++count;
  }
  return count;
}

// True values, ties by last name.
bool ByPotentialAsc(const CPlayer* a, const CPlayer* b) {
  if (a->potential != b->potential) return a->potential < b->potential;
  return a->GetLastName() < b->GetLastName();
}
bool ByAbilityAsc(const CPlayer* a, const CPlayer* b) {
  if (a->ability != b->ability) return a->ability < b->ability;
  return a->GetLastName() < b->GetLastName();
}

double CapHitOf(const CPlayer& player) {
  // A player without a current contract weighs nothing against the cap.
  const CContract* current = player.GetContract(false, false);
  return current ? current->GetCapHit(&player, true, false) : 0.0;
}

}  // namespace

// Takes the first free slot and gives false when all are taken. It does not look for the same id
// in another slot; KiClaimWaivers tests that before it calls.
bool CTeam::AddWaiverClaim(qint32 playerId) {
  if (playerId < 0) return false;
  for (qint32& slot : waiverClaims) {
    if (slot != kNoPlayerSlot) continue;
    slot = playerId;
    return true;
  }
  return false;
}

quint16 CTeam::CountWaiverClaims() const {
  return static_cast<quint16>(
      std::count_if(waiverClaims.cbegin(), waiverClaims.cend(), [](qint32 s) { return s >= 0; }));
}

double GetWaiverClaimValue(const CPlayer& claimed, const CPlayer& weakest, const CLeague& league) {
  double value = claimed.ability;
  if (const CContract* current = claimed.GetContract(false, false)) {
    const qint32 salary = current->GetSalary(0, CContract::kMajor);
    const bool aboveGood = salary > league.financeValues[CLeague::kSalaryGoodSlot];
    if (aboveGood) value -= 0.25;
    if (salary > league.financeValues[CLeague::kSalaryStarSlot]) value -= 0.25;
    if (aboveGood && current->GetYearsRemaining() > 2) value -= 0.5;
  }
  // Both ages are made signed before the subtraction, since the gap may be negative. Being 5 or
  // more years younger earns the full 0.5, being 15 or more years older costs the full 1.5.
  const int ageGap = static_cast<int>(weakest.GetAge()) - static_cast<int>(claimed.GetAge());
  value += std::clamp(ageGap / 10.0, -1.5, 0.5);
  return value + (claimed.potential - claimed.ability) / 3.0;
}

// Finds the weakest player of each group, then walks the league's waiver rows and claims those who
// score better. Each successful claim becomes the new one to beat for its group.
void CTeam::KiClaimWaivers() {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own || !HasContractRoom(1, true)) return;

  CPlayer* weakest[kGroups] = {};
  double weakestAbility[kGroups] = {kNoWeakest, kNoWeakest, kNoWeakest};
  for (CPlayer* player : franchiseRoster) {
    if (!InWorld(player) || player->onWaivers) continue;
    const int group = GroupOf(player->position);
    if (group < 0) continue;
    // The weakest is chosen by estimated ability, while the scores further down use the true
    // values.
    const double ability = player->GetEstimatedAbility(nullptr);
    if (ability < weakestAbility[group]) {
      weakest[group] = player;
      weakestAbility[group] = ability;
    }
  }

  // A copy of the list, so the walk does not depend on what the calls in the loop do to the
  // league's own. It is laid out in pairs whose first value is the player id; an unpaired last
  // value is skipped.
  const QVector<qint32> rows = own->waiverSlots;
  for (int row = 0; row + 1 < rows.size(); row += 2) {
    CPlayer* claimed = rows.at(row) >= 0 ? GetPlayerByIndex(rows.at(row)) : nullptr;
    if (!claimed) continue;
    const int group = GroupOf(claimed->position);
    CPlayer* kept = group >= 0 ? weakest[group] : nullptr;
    // Without a player of the group there is nobody to compare with; a player claimed already
    // keeps his one slot.
    if (!kept || claimed->franchiseTeamId == id || waiverClaims.contains(claimed->id) || !CanPlayerJoinRoster(claimed))
      continue;
    // With a draw between 0 and 1 this adds 0.1 to 0.5, and the kept player's side gets 0.1 to
    // 1.2. On average the kept player is 0.35 ahead, so a claim needs a real gain or some luck.
    const double claimScore = GetWaiverClaimValue(*claimed, *kept, *own) + (4.0 * RandUnit() + 1.0) / 10.0;
    // Half of the room to grow counts here, against a third for the claimed player.
    double keepScore = kept->ability + (kept->potential - kept->ability) * 0.5;
    // A claimed player with another best position would not fill the same place, so the kept one
    // gets a little more weight.
    if (BestPositionOf(*kept) != BestPositionOf(*claimed)) keepScore += 0.2;
    if (keepScore + (11.0 * RandUnit() + 1.0) / 10.0 >= claimScore) continue;
    // The money test must come first, because AddWaiverClaim already writes the claim. A full
    // claim list also ends this row here.
    if (!CanAffordPlayerMove(claimed, nullptr, true, true) || !AddWaiverClaim(claimed->id)) continue;
    // A kept player of another franchise is one claimed earlier in this loop; his claim is
    // withdrawn for the better one, so this run leaves at most one new claim per group.
    if (kept->franchiseTeamId != id) RemoveWaiverClaim(kept->id);
    weakest[group] = claimed;
  }
}

// Tests the books as they would stand with `in` added and `out` gone; either may be null.
// `moneyTest` asks for money left over, a league cap is checked whenever there is one, and
// `capHitMode` adds the salary floor.
bool CTeam::CanAffordPlayerMove(const CPlayer* in, const CPlayer* out, bool moneyTest, bool capHitMode) const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  const bool hasCap = rules && rules->salaryCap > 0;
  const bool hasFloor = rules && rules->salaryFloor > 0;
  // The walk over all players is skipped when neither a cap nor the mode needs the sum.
  const bool keepCapHits = hasCap || capHitMode;
  const qint64 charged = compensationSchedule.isEmpty() ? 0 : compensationSchedule.first();

  qint64 money = 0;
  if (moneyTest)
    money = static_cast<qint64>(transferFeesReceived) + payrollBudget - charged - transferFeesPaid - openOfferSalaries -
            playerExpenses - GetRemainingPayrollCost(false);
  double capHits = 0.0;
  if (keepCapHits)
    for (const CPlayer* player : g_PlayerList)
      if (player && !player->retired && player->franchiseTeamId == id) capHits += CapHitOf(*player);

  if (in && (moneyTest || keepCapHits)) {
    // A player without a franchise has no salary to take over, so his contract demand counts as
    // both salary and cap hit.
    if (!GetTeamByIndex(in->franchiseTeamId)) {
      const qint32 demand = in->GetContractDemand(own, this, false, false);
      money -= demand;
      capHits += demand;
    } else {
      money -= in->GetCurrentSalary(0, false);
      capHits += CapHitOf(*in);
    }
  }
  if (out) {
    money += out->GetCurrentSalary(0, false);
    capHits -= CapHitOf(*out);
  }

  // Breaking even is not enough: at least 1 must be left.
  if (moneyTest && money < 1) return false;
  const double charge = static_cast<double>(charged);
  // This year's compensation counts on top of the cap hits. Hits of 48 million, 2 in, 1 out and a
  // charge of 1 make 50, which still fits a cap of 50.
  if (hasCap && capHits + charge > rules->salaryCap) return false;
  // The floor matters in cap-hit mode alone; a plain test ends here with the cap kept.
  if (!capHitMode || !hasFloor) return true;
  return capHits + charge >= rules->salaryFloor;
}

void CTeam::ReleaseExcessContracts() {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  if (!rules) {
    if (g_trace_mode) TraceLog(QStringLiteral("ReleaseExcessContracts - Rules -> NULL "));
    return;
  }
  const int maximum = rules->contractMaximum;
  // A maximum below 1 or from 99 up means no limit, and nobody is released.
  if (maximum < 1 || maximum >= kNoLimit) return;
  QList<CPlayer*> contracted;
  GetContractedPlayers(contracted);
  if (contracted.size() <= maximum) return;
  // Lowest potential first, as the releases are taken from the front: 53 contracts with a maximum
  // of 50 cost the first three their place.
  std::stable_sort(contracted.begin(), contracted.end(), ByPotentialAsc);
  const int excess = contracted.size() - maximum;
  for (int i = 0; i < excess; ++i) ReleasePlayer(contracted.at(i), false);
}

bool CTeam::HasProtectedListRoom(int n) const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  const int limit = rules ? rules->playerProtectedList : 0;
  if (limit <= 0 || limit >= kNoLimit) return true;
  // With a limit of 50 and 48 on the list there is room for 2 but not for 3. A list already over
  // its limit gives a negative number, so even n = 0 fails.
  return limit - GetProtectedListCount() >= n;
}

bool CTeam::IsOnProtectedList(const CPlayer* player) const {
  // Players of the franchise count, and so do those whose rights the team holds in its own league.
  return InWorld(player) && (player->franchiseTeamId == id || player->GetRightsTeam(league) == id);
}

quint16 CTeam::GetProtectedListCount() const {
  int count = 0;
  for (const CPlayer* player : g_PlayerList)
    if (IsOnProtectedList(player)) ++count;
  return static_cast<quint16>(std::min(count, static_cast<int>(std::numeric_limits<quint16>::max())));
}

// Asks whether one more foreigner would fit. At a limit of 4 with 4 on the roster this is false,
// while IsForeignerLimitKept is still true.
bool CTeam::IsBelowForeignerLimit() const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!rules) return true;
  const int limit = rules->GetMaxForeignPlayers(this);
  if (limit >= kNoLimit) return true;
  // `own` is read without a test, so RulesOf has to give null for a null league.
  return CountForeigners(*this, *own, limit) < limit;
}

bool CTeam::IsForeignerLimitKept() const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!rules) return true;
  const int limit = rules->GetMaxForeignPlayers(this);
  if (limit >= kNoLimit) return true;
  // Counting up to limit + 1 is what makes a breach visible; stopping at the limit would make this
  // true for any roster.
  return CountForeigners(*this, *own, limit + 1) <= limit;
}

// Uses the league-wide maximum from the rules, not the figure that GetMaxForeignPlayers works out
// for this team.
bool CTeam::IsWithinForeignCap() const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!rules || rules->maxForeignPlayers >= kNoLimit) return true;
  const int cap = rules->maxForeignPlayers;
  return CountForeigners(*this, *own, cap + 1) <= cap;
}

quint16 CTeam::CountActiveForeigners() const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  // A 0 can also mean that the league sets no limit; CountActiveRosterForeigners counts in either
  // case.
  if (!rules || rules->maxForeignPlayers >= kNoLimit) return 0;
  return CountActiveRosterForeigners();
}

quint16 CTeam::CountActiveRosterForeigners() const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return 0;
  return static_cast<quint16>(CountForeigners(*this, *own, std::numeric_limits<quint16>::max()));
}

bool CTeam::HasMinimumProspects() const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  if (!rules || rules->minProspects == 0) return true;
  int count = 0;
  // The count goes up for active prospects alone, as it stands last in the condition, and the walk
  // ends once the minimum is met.
  for (const CPlayer* player : g_PlayerList)
    if (OnActiveRoster(player, *this) && IsProspect(player) && ++count >= rules->minProspects) return true;
  return false;
}

void CTeam::ReleaseOverAgePlayers() {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  if (!rules) {
    if (g_trace_mode) TraceLog(QStringLiteral("ReleaseOverAgePlayers - Rules -> NULL "));
    return;
  }
  const int allowance = rules->overAgeLimit;
  // An allowance of 0 switches the rule off; it does not mean that every over-age player must go.
  if (allowance == 0 || rules->maximumAge >= kNoLimit) return;
  // Age is next season's year minus the birth year, whatever the birthday. In season 2024 a player
  // born in 2004 counts as 21 and is over age at a maximum of 21.
  const int nextSeason = CurrentSeason() + 1;
  QList<CPlayer*> overAge;
  for (CPlayer* player : g_PlayerList)
    if (InWorld(player) && player->franchiseTeamId == id && nextSeason - player->GetBirthYear() >= rules->maximumAge)
      overAge.append(player);
  if (overAge.size() <= allowance) return;
  // The weakest go; the allowance's number of the strongest stay.
  std::stable_sort(overAge.begin(), overAge.end(), ByAbilityAsc);
  // Five over-age players with an allowance of 3 lead to 2 releases.
  const int excess = overAge.size() - allowance;
  for (int i = 0; i < excess; ++i) ReleasePlayer(overAge.at(i), false);
}
