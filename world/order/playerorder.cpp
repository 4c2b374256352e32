#include "world/order/playerorder.h"

#include "world/order/ordering.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"

namespace {

constexpr double kMissingLow = 0.0;      // a missing player in the larger-first orders
constexpr double kMissingHigh = 9999.0;  // a missing player in the smaller-first orders

// A key order that takes missing players: they count `missing` and have no name.
template <class Key>
bool ByKeyOrMissing(const CPlayer* a, const CPlayer* b, Key key, double missing, bool largerFirst) {
  const double keyA = a ? static_cast<double>(key(*a)) : missing;
  const double keyB = b ? static_cast<double>(key(*b)) : missing;
  return KeyThenLastName(keyA, keyB, largerFirst, a, b);
}

// The key of a goal line; none counts 0.
int GameLineGoals(const CPlayer* p) { return p && p->currentSkaterGameLine ? p->currentSkaterGameLine->goals : 0; }
int GameLinePoints(const CPlayer* p) {
  return p && p->currentSkaterGameLine ? p->currentSkaterGameLine->goals + p->currentSkaterGameLine->assists : 0;
}

// sortValue, then secondSortValue.
bool BySortValues(const CPlayer* a, const CPlayer* b, bool largerFirst) {
  if (a->sortValue != b->sortValue) return largerFirst ? a->sortValue > b->sortValue : a->sortValue < b->sortValue;
  return largerFirst ? a->secondSortValue > b->secondSortValue : a->secondSortValue < b->secondSortValue;
}

const auto kOverall = [](const CPlayer& p) { return p.overallRating; };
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

bool SortPlayersByGameLineGoalsDescNoTie(const CPlayer* a, const CPlayer* b) {
  return GameLineGoals(a) > GameLineGoals(b);
}
bool SortPlayersByGameLinePointsDescNoTie(const CPlayer* a, const CPlayer* b) {
  return GameLinePoints(a) > GameLinePoints(b);
}

bool SortPlayersByGameDefensiveReadDesc(const CPlayer* a, const CPlayer* b) {
  return a->gameRatings[kGameDefensiveRead] > b->gameRatings[kGameDefensiveRead];
}
