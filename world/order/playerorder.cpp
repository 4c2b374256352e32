/*
 * Answers "does a go before b" for pairs of players or of their transactions, for use as sort
 * comparisons. The public members are thin: each picks a key, a direction and a value for a
 * missing player, and the helpers above them do the comparing. Most end in KeyThenLastName, while
 * the sort-value, scouting, game-line and transaction orders stop at their own keys. The sort
 * fields on the player are only read here, so the caller fills them before sorting. The scouting
 * orders also depend on the viewing team, which must not change during a sort.
 */
#include "world/order/playerorder.h"

#include "world/order/ordering.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/teams/team.h"

namespace {

// This is a key like any other, not a forced last place: against a real key of 0 the missing
// player wins the tie through his empty name.
constexpr double kMissingLow = 0.0;      // a missing player in the larger-first orders
// Puts missing players last only while the real keys stay below 9999.
constexpr double kMissingHigh = 9999.0;  // a missing player in the smaller-first orders

// A key order that takes missing players: they count `missing` and have no name.
template <class Key>
bool ByKeyOrMissing(const CPlayer* a, const CPlayer* b, Key key, double missing, bool largerFirst) {
  // Both keys become double so that one missing value serves whole-number and fractional keys
  // alike, and so that the NaN-aware NumberBefore is the one chosen.
  const double keyA = a ? static_cast<double>(key(*a)) : missing;
  const double keyB = b ? static_cast<double>(key(*b)) : missing;
  return KeyThenLastName(keyA, keyB, largerFirst, a, b);
}

// The key of a goal line; none counts 0.
int GameLineGoals(const CPlayer* p) { return p && p->currentSkaterGameLine ? p->currentSkaterGameLine->goals : 0; }
// A line with 1 goal and 2 assists gives 3.
int GameLinePoints(const CPlayer* p) {
  return p && p->currentSkaterGameLine ? p->currentSkaterGameLine->goals + p->currentSkaterGameLine->assists : 0;
}

// sortValue, then secondSortValue.
bool BySortValues(const CPlayer* a, const CPlayer* b, bool largerFirst) {
  // The second value counts only when the first is equal: with larger first, (5, 3) goes before
  // (5, 1), and (6, 0) before both.
  if (a->sortValue != b->sortValue) return largerFirst ? a->sortValue > b->sortValue : a->sortValue < b->sortValue;
  return largerFirst ? a->secondSortValue > b->secondSortValue : a->secondSortValue < b->secondSortValue;
}

// The level of the viewing team's report on the player; 0 without a report or a team.
quint16 ScoutingLevel(const CPlayer* p) {
  // The team and the report are searched again for each player of each comparison, so long lists
  // cost many lookups.
  const CTeam* team = GetViewingTeam();
  const CScoutingReport* report = team && p ? team->FindScoutingReport(p) : nullptr;
  return report ? report->state : 0;
}

// Levels in the member's direction, then the true ability larger first; no name tie-break.
bool ByScoutingLevel(const CPlayer* a, const CPlayer* b, bool largerFirst) {
  const quint16 levelA = ScoutingLevel(a);
  const quint16 levelB = ScoutingLevel(b);
  if (levelA != levelB) return largerFirst ? levelA > levelB : levelA < levelB;
  // The swapped arguments put the larger ability first whatever `largerFirst` says, so within one
  // level the Asc and Desc members agree instead of mirroring each other.
  return NumberBefore(b ? b->ability : 0.0, a ? a->ability : 0.0);
}

// Transactions by date, earlier first, and on one date the larger kind first; a missing entry
// first of all.
bool TransactionBefore(const CPlayerTransaction* a, const CPlayerTransaction* b) {
  // Two missing entries give false both ways, as a strict order requires; only a missing one
  // against a real one gives true.
  if (!a || !b) return !a && b;
  if (a->date != b->date) return a->date < b->date;
  // On one date kind 3 goes before kind 1 here, and after it in the Desc member.
  return a->kind > b->kind;
}

qint32 SalaryOf(const CPlayer& p) { return p.GetCurrentSalary(0, false); }

const auto kOverall = [](const CPlayer& p) { return p.overallRating; };
// Evaluated for both players in every comparison; nothing is cached between calls.
const auto kAbility = [](const CPlayer& p) { return p.GetEstimatedAbility(nullptr, nullptr); };
const auto kPotential = [](const CPlayer& p) { return p.GetEstimatedPotential(nullptr, nullptr); };
const auto kSortScore = [](const CPlayer& p) { return p.sortScore; };
const auto kSecondSortScore = [](const CPlayer& p) { return p.secondSortScore; };

}  // namespace

bool SortPlayersByOverallRatingDesc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, kOverall, kMissingLow, true);
}
bool SortPlayersByOverallRatingAsc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, kOverall, kMissingHigh, false);
}

// The key is read straight from both pointers, so a null player is not allowed, although the name
// tie-break would accept one.
bool SortPlayersByPotentialRatingDesc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(a->overallPotential, b->overallPotential, true, a, b);
}
bool SortPlayersByPotentialRatingAsc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(a->overallPotential, b->overallPotential, false, a, b);
}

bool SortPlayersByAbilityDesc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, kAbility, kMissingLow, true);
}
bool SortPlayersByAbilityAsc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, kAbility, kMissingHigh, false);
}

bool SortPlayersByPotentialDesc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, kPotential, kMissingLow, true);
}
bool SortPlayersByPotentialAsc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, kPotential, kMissingHigh, false);
}

bool SortPlayersByFightingDesc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(a->fighting, b->fighting, true, a, b);
}

bool SortPlayersByAgeAsc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(a->GetAge(), b->GetAge(), false, a, b);
}

bool SortPlayersByAgeDesc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(a->GetAge(), b->GetAge(), true, a, b);
}

bool SortPlayersByPositionAsc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(a->position, b->position, false, a, b);
}
bool SortPlayersByPositionDesc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(a->position, b->position, true, a, b);
}

bool SortPlayersBySalaryDesc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(SalaryOf(*a), SalaryOf(*b), true, a, b);
}
bool SortPlayersBySalaryAsc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(SalaryOf(*a), SalaryOf(*b), false, a, b);
}

bool SortPlayersByPhysicalRatingDesc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(a->GetPhysicalRating(false), b->GetPhysicalRating(false), true, a, b);
}
bool SortPlayersByMentalRatingDesc(const CPlayer* a, const CPlayer* b) {
  return KeyThenLastName(a->GetMentalRating(false), b->GetMentalRating(false), true, a, b);
}

bool SortPlayersByScoutingLevelAsc(const CPlayer* a, const CPlayer* b) { return ByScoutingLevel(a, b, false); }
bool SortPlayersByScoutingLevelDesc(const CPlayer* a, const CPlayer* b) { return ByScoutingLevel(a, b, true); }

bool SortPlayersBySortValueAsc(const CPlayer* a, const CPlayer* b) { return BySortValues(a, b, false); }
bool SortPlayersBySortValueDesc(const CPlayer* a, const CPlayer* b) { return BySortValues(a, b, true); }

bool SortPlayersBySortScoreAsc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, kSortScore, kMissingHigh, false);
}
bool SortPlayersBySortScoreDesc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, kSortScore, kMissingLow, true);
}
bool SortPlayersBySecondSortScoreDesc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, kSecondSortScore, kMissingLow, true);
}

// The strict > makes equal goals false both ways, so a stable sort keeps such players in the order
// they came.
bool SortPlayersByGameLineGoalsDescNoTie(const CPlayer* a, const CPlayer* b) {
  return GameLineGoals(a) > GameLineGoals(b);
}
bool SortPlayersByGameLinePointsDescNoTie(const CPlayer* a, const CPlayer* b) {
  return GameLinePoints(a) > GameLinePoints(b);
}

bool SortPlayersByGameDefensiveReadDesc(const CPlayer* a, const CPlayer* b) {
  return a->gameRatings[kGameDefensiveRead] > b->gameRatings[kGameDefensiveRead];
}

bool SortTransactionsByDateDesc(const CPlayerTransaction* a, const CPlayerTransaction* b) {
  // Swapping the arguments reverses every rule at once: date, kind and the place of missing
  // entries.
  return TransactionBefore(b, a);
}
bool SortTransactionsByDateAsc(const CPlayerTransaction* a, const CPlayerTransaction* b) {
  return TransactionBefore(a, b);
}
