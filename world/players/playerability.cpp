/*
 * Turns a player's single ratings into the summary values shown for him: group composites, star
 * scores, overall rating, role, position texts, scouting error and rookie status. Ratings are
 * summed per group and scaled to 0..1000; CalcAbility blends those composites into stars, while
 * CalcOverallRating blends group sums weighted by the player's template. Both store their results
 * in the player's own fields, so they have to run again after ratings change. The template shares
 * used by the overall rating can be kept in one shared table while an OverallWeightsScope is open;
 * without a scope they are worked out anew on each call. Role codes set by DeterminePlayerType
 * feed the type checks that follow it.
 */
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "world/leagues/league.h"
#include "world/players/composites.h"
#include "world/players/overallweights.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertemplate.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// Translates within the "CPlayer" context, so the texts are looked up under that name although
// this is a free function.
QString Tr(const char* text) { return QCoreApplication::translate("CPlayer", text); }

using PlayerRating = quint16 CPlayer::*;
using TemplateWeight = quint16 CPlayerTemplate::*;

// A rating group: its ratings with the template weight of each, in the same order.
struct RatingGroup {
  // Plain pointers to the constant arrays below, so the group owns nothing and `count` has to
  // match the length of both arrays.
  const PlayerRating* ratings;
  const TemplateWeight* weights;
  int count;
  double divisor;  // the largest possible sum
};

// Slot i here and slot i of the weight list below must name the same attribute, because the loops
// pair them by index alone. A rating added to one list needs the same place in the other, plus a
// new count and divisor in its group.
constexpr PlayerRating kOffensiveRatings[] = {
    &CPlayer::screening,        &CPlayer::gettingOpen,   &CPlayer::passing,      &CPlayer::puckHandling,
    &CPlayer::shootingAccuracy, &CPlayer::shootingRange, &CPlayer::offensiveRead};
constexpr TemplateWeight kOffensiveWeights[] = {&CPlayerTemplate::screening,        &CPlayerTemplate::gettingOpen,
                                                &CPlayerTemplate::passing,          &CPlayerTemplate::puckHandling,
                                                &CPlayerTemplate::shootingAccuracy, &CPlayerTemplate::shootingRange,
                                                &CPlayerTemplate::offensiveRead};
constexpr PlayerRating kDefensiveRatings[] = {&CPlayer::checking,     &CPlayer::faceoffs,     &CPlayer::hitting,
                                              &CPlayer::positioning,  &CPlayer::shotBlocking, &CPlayer::stickchecking,
                                              &CPlayer::defensiveRead};
constexpr TemplateWeight kDefensiveWeights[] = {&CPlayerTemplate::checking,     &CPlayerTemplate::faceoffs,
                                                &CPlayerTemplate::hitting,      &CPlayerTemplate::positioning,
                                                &CPlayerTemplate::shotBlocking, &CPlayerTemplate::stickchecking,
                                                &CPlayerTemplate::defensiveRead};
constexpr PlayerRating kPhysicalRatings[] = {&CPlayer::acceleration, &CPlayer::agility, &CPlayer::balance,
                                             &CPlayer::speed,        &CPlayer::stamina, &CPlayer::strength,
                                             &CPlayer::fighting};
constexpr TemplateWeight kPhysicalWeights[] = {
    &CPlayerTemplate::acceleration, &CPlayerTemplate::agility,  &CPlayerTemplate::balance, &CPlayerTemplate::speed,
    &CPlayerTemplate::stamina,      &CPlayerTemplate::strength, &CPlayerTemplate::fighting};
constexpr PlayerRating kSkaterMentalRatings[] = {&CPlayer::aggression, &CPlayer::determination,   &CPlayer::teamplayer,
                                                 &CPlayer::leadership, &CPlayer::professionalism, &CPlayer::bravery,
                                                 &CPlayer::temperament};
constexpr TemplateWeight kSkaterMentalWeights[] = {&CPlayerTemplate::aggression,      &CPlayerTemplate::determination,
                                                   &CPlayerTemplate::teamplayer,      &CPlayerTemplate::leadership,
                                                   &CPlayerTemplate::professionalism, &CPlayerTemplate::bravery,
                                                   &CPlayerTemplate::temperament};
// Goalies swap bravery and temperament for goalie stamina and mental toughness; the other five
// ratings are shared with the skater list.
constexpr PlayerRating kGoalieMentalRatings[] = {
    &CPlayer::aggression,      &CPlayer::determination, &CPlayer::teamplayer,     &CPlayer::leadership,
    &CPlayer::professionalism, &CPlayer::goalieStamina, &CPlayer::mentalToughness};
constexpr TemplateWeight kGoalieMentalWeights[] = {&CPlayerTemplate::aggression,      &CPlayerTemplate::determination,
                                                   &CPlayerTemplate::teamplayer,      &CPlayerTemplate::leadership,
                                                   &CPlayerTemplate::professionalism, &CPlayerTemplate::goalieStamina,
                                                   &CPlayerTemplate::mentalToughness};
constexpr PlayerRating kGoaltendingRatings[] = {&CPlayer::goaliePositioning,
                                                &CPlayer::goaliePassing,
                                                &CPlayer::pokecheck,
                                                &CPlayer::blocker,
                                                &CPlayer::glove,
                                                &CPlayer::rebound,
                                                &CPlayer::recovery,
                                                &CPlayer::goaliePuckhandling,
                                                &CPlayer::lowShots,
                                                &CPlayer::goalieSkating,
                                                &CPlayer::reflexes};
constexpr TemplateWeight kGoaltendingWeights[] = {&CPlayerTemplate::goaliePositioning,
                                                  &CPlayerTemplate::goaliePassing,
                                                  &CPlayerTemplate::pokecheck,
                                                  &CPlayerTemplate::blocker,
                                                  &CPlayerTemplate::glove,
                                                  &CPlayerTemplate::rebound,
                                                  &CPlayerTemplate::recovery,
                                                  &CPlayerTemplate::goaliePuckhandling,
                                                  &CPlayerTemplate::lowShots,
                                                  &CPlayerTemplate::goalieSkating,
                                                  &CPlayerTemplate::reflexes};

// The divisor is the count times the top rating of 20: 7 x 20 = 140, and 11 x 20 = 220 for
// goaltending. CompositeOfSum picks its table by these exact values, so a new divisor falls
// through to the plain computation.
constexpr RatingGroup kOffensive = {kOffensiveRatings, kOffensiveWeights, 7, 140.0};
constexpr RatingGroup kDefensive = {kDefensiveRatings, kDefensiveWeights, 7, 140.0};
constexpr RatingGroup kPhysical = {kPhysicalRatings, kPhysicalWeights, 7, 140.0};
constexpr RatingGroup kSkaterMental = {kSkaterMentalRatings, kSkaterMentalWeights, 7, 140.0};
constexpr RatingGroup kGoalieMental = {kGoalieMentalRatings, kGoalieMentalWeights, 7, 140.0};
// The largest group. GroupShares::share has 11 slots to fit it, so a longer group needs a longer
// array there.
constexpr RatingGroup kGoaltending = {kGoaltendingRatings, kGoaltendingWeights, 11, 220.0};

// Indexed by position number, so the order has to follow the position constants.
const char* const kPositionAbbreviations[kPositionCount] = {"G", "LD", "RD", "LW", "C", "RW"};

double RoundHalfUp(double x) { return std::floor(x + 0.5); }

// The personality values, on the same scale as the ratings.
constexpr PlayerRating kPersonalityValues[] = {
    &CPlayer::bigGames,          &CPlayer::consistency, &CPlayer::greed, &CPlayer::adaptability,
    &CPlayer::loyalty,           &CPlayer::ambition,    &CPlayer::aging, &CPlayer::sportsmanship,
    &CPlayer::passShootTendency, &CPlayer::coachability};

// Development takes a rating past 20 one point at a time, one attempt in ten; no career comes
// near this. A value above it is damage.
constexpr quint16 kRatingLimit = 99;
constexpr double kCompositeTop = 1000.0;

// Works for a group chosen at run time; RatingSumOf gives the same sum when the group is known at
// compile time.
int RatingSum(const CPlayer& player, const RatingGroup& group) {
  int sum = 0;
  for (int i = 0; i < group.count; ++i) sum += player.*group.ratings[i];
  return sum;
}

// RatingSum of a fixed group, its ratings read as plain fields.
template <const RatingGroup& G, size_t... I>
int RatingSumOf(const CPlayer& player, std::index_sequence<I...>) {
  // The leading 0 makes the sum an int and gives an empty group the value 0.
  return (0 + ... + (player.*G.ratings[I]));
}

template <const RatingGroup& G>
int RatingSumOf(const CPlayer& player) {
  return RatingSumOf<G>(player, std::make_index_sequence<G.count>());
}

// A composite value kept on its 0..1000 scale.
quint16 Saturated(double value) { return static_cast<quint16>(qBound(0.0, value, kCompositeTop)); }

quint16 ComputeComposite(int sum, double divisor) {
  // A sum of 70 out of 140 gives 500, and a sum of 1 gives 7.14, rounded to 7. Ratings above 20
  // can push the sum past the divisor, which is why the result is saturated at 1000.
  return sum == 0 ? 0 : Saturated(RoundHalfUp(sum / divisor * 1000.0));
}

// ComputeComposite, read from the table of the group's divisor where it holds the sum.
quint16 CompositeOfSum(int sum, double divisor) {
  // Sums outside the table, as ratings far above 20 can produce, are computed instead. The tables
  // have to hold what ComputeComposite returns, or a composite would jump at the table's end.
  if (sum >= 0 && sum < kCompositeTableSize) {
    // Comparing doubles for equality works here because the divisors are whole literals, stored
    // exactly and passed on unchanged.
    if (divisor == 140.0) return kSevenRatingComposites.values[sum];
    if (divisor == 220.0) return kElevenRatingComposites.values[sum];
  }
  return ComputeComposite(sum, divisor);
}

quint16 Composite(const CPlayer& player, const RatingGroup& group) {
  return CompositeOfSum(RatingSum(player, group), group.divisor);
}

template <const RatingGroup& G>
quint16 CompositeOf(const CPlayer& player) {
  return CompositeOfSum(RatingSumOf<G>(player), G.divisor);
}

// Keeps each rating of a fixed table within kRatingLimit; the ratings are set as plain fields.
template <auto& Ratings, size_t... I>
void ClampEach(CPlayer& player, std::index_sequence<I...>) {
  ((player.*Ratings[I] = std::min(player.*Ratings[I], kRatingLimit)), ...);
}

// Only an upper limit is needed: the fields are unsigned and cannot be below 0.
template <auto& Ratings>
void ClampEach(CPlayer& player) {
  ClampEach<Ratings>(player, std::make_index_sequence<std::size(Ratings)>());
}

// The composite of the group's ratings scaled by `factor`, each rounded and kept within
// 0..20; the ratings named in `unscaled` enter raw (at most 20). Truncated.
quint16 ScaledComposite(const CPlayer& player, const RatingGroup& group, double factor,
                        std::initializer_list<PlayerRating> unscaled = {}) {
  double sum = 0.0;
  for (int i = 0; i < group.count; ++i) {
    const PlayerRating rating = group.ratings[i];
    // Member pointers are compared, so a rating named in `unscaled` that is not in the group
    // simply has no effect.
    const bool raw = std::find(unscaled.begin(), unscaled.end(), rating) != unscaled.end();
    const double value = raw ? player.*rating : RoundHalfUp(player.*rating * factor);
    // The cap applies to each rating before the sum, so a high factor gains less for ratings
    // already near 20. With factor 1.2, a 10 becomes 12, but an 18 becomes 21.6, rounds to 22 and
    // counts as 20.
    sum += qBound(0.0, value, 20.0);
  }
  // Seven ratings of 12 give 84 / 140 x 1000 = 600. The cap per rating keeps the result within
  // 1000, so no saturation is needed.
  return sum == 0.0 ? 0 : static_cast<quint16>(std::trunc(sum / group.divisor * 1000.0));
}

// The potential-adjusted composite: the current composite moved by factor(C) = target / C.
// A group at 0 stays 0.
template <class Factor>
quint16 PotentialComposite(const CPlayer& player, const RatingGroup& group, Factor factor,
                           std::initializer_list<PlayerRating> unscaled = {}) {
  const double current = Composite(player, group);
  // Must come before `factor` is called, since the factors passed in divide by the current
  // composite.
  if (current == 0.0) return 0;
  return ScaledComposite(player, group, factor(current), unscaled);
}

// Offence and defence move up to their potential, a little beyond it below the age of
// 24 - `minYears` (1 % a year).
quint16 SkillPotentialComposite(const CPlayer& player, const RatingGroup& group, qint32 potential, int minYears) {
  const int age = player.GetAge();
  return PotentialComposite(player, group, [&](double current) {
    // With minYears 6 the potential is multiplied by 1.00 from age 18 up and by 1.02 at 16. With
    // minYears 8 the multiplier is 1.02 from 16 up and grows only below that age.
    const double target = std::trunc((0.94 + std::max(24 - age, minYears) / 100.0) * potential);
    // Taking the larger of the two keeps the factor at 1 or more, so a player already past his
    // potential is not scaled down.
    return std::max(current, target) / current;
  });
}

// A group's template weights, each divided by the group's weight sum; plain when the sum is 0
// (or there is no template): the group value is then plainFactor x the rating sum.
struct GroupShares {
  bool plain = true;
  // Same order as the group's ratings. Slots beyond the group's count stay unset and are not read.
  double share[11];  // filled when not plain
};

// The group shares of one template: offence, defence, physical, skater mental, goalie mental
// and goaltending.
enum ShareGroup {
  // These values index TemplateShares::groups, and kShareGroups, being last, gives the array its
  // size.
  kOffensiveShares,
  kDefensiveShares,
  kPhysicalShares,
  kSkaterMentalShares,
  kGoalieMentalShares,
  kGoaltendingShares,
  kShareGroups
};

struct TemplateShares {
  // The template the shares were computed from. Null in a fresh entry, which is how KeptShares
  // knows that it still has to be filled.
  const CPlayerTemplate* profile = nullptr;
  GroupShares groups[kShareGroups];
};

template <const RatingGroup& G, size_t... I>
void FillShares(const CPlayerTemplate* archetype, GroupShares& shares, std::index_sequence<I...>) {
  // No template and a template with nothing but zero weights both end up plain, which also avoids
  // a division by 0. Otherwise a weight of 20 in a sum of 100 becomes a share of 0.2, and the
  // shares add up to 1 apart from rounding.
  const int weightSum = archetype ? (0 + ... + (archetype->*G.weights[I])) : 0;
  shares.plain = weightSum == 0;
  if (!shares.plain) ((shares.share[I] = archetype->*G.weights[I] / double(weightSum)), ...);
}

template <const RatingGroup& G>
void FillShares(const CPlayerTemplate* archetype, GroupShares& shares) {
  FillShares<G>(archetype, shares, std::make_index_sequence<G.count>());
}

// Fills just the two groups RateOverall reads for a goalie; the other groups keep their default
// and stay plain.
void FillGoalieShares(const CPlayerTemplate* archetype, TemplateShares& shares) {
  FillShares<kGoalieMental>(archetype, shares.groups[kGoalieMentalShares]);
  FillShares<kGoaltending>(archetype, shares.groups[kGoaltendingShares]);
}

void FillSkaterShares(const CPlayerTemplate* archetype, TemplateShares& shares) {
  FillShares<kOffensive>(archetype, shares.groups[kOffensiveShares]);
  FillShares<kDefensive>(archetype, shares.groups[kDefensiveShares]);
  FillShares<kPhysical>(archetype, shares.groups[kPhysicalShares]);
  FillShares<kSkaterMental>(archetype, shares.groups[kSkaterMentalShares]);
}

// The scope's table, by template index.
struct SharesMemo {
  // Number of scopes open at the moment. Above 0 the table is in use; nested scopes share it.
  int depth = 0;
  std::vector<TemplateShares> byIndex;
};

// One table for the whole program, created at first use. Nothing here locks it, so scopes and the
// ratings computed under them belong on one thread.
SharesMemo& Memo() {
  static SharesMemo memo;
  return memo;
}

// The shares of the template at `index` (`archetype`, not null) from the open scope's table,
// filled at its first use; null without a scope.
const TemplateShares* KeptShares(qint32 index, const CPlayerTemplate* archetype) {
  SharesMemo& memo = Memo();
  // Null tells the caller to compute the shares itself, so a missing scope costs time but does not
  // change the result.
  if (memo.depth == 0 || index < 0) return nullptr;
  // Growing the table can move its entries, so a pointer returned earlier may no longer be valid
  // after a call with a higher index. CalcOverallRating uses its pointer at once and does not keep
  // it.
  if (static_cast<size_t>(index) >= memo.byIndex.size()) memo.byIndex.resize(static_cast<size_t>(index) + 1);
  TemplateShares& shares = memo.byIndex[static_cast<size_t>(index)];
  // The check compares the template's address, not its weights. Weights edited in place while a
  // scope is open are therefore not picked up; close the outermost scope before changing them.
  if (shares.profile != archetype) {
    shares.profile = archetype;
    // Both sets are filled because a later player with the same template may be a goalie or a
    // skater, and the entry is not filled a second time.
    FillGoalieShares(archetype, shares);
    FillSkaterShares(archetype, shares);
  }
  return &shares;
}

// The group value of the overall rating: template-weighted (x 50) when he has a template
// whose weights of the group are not all 0, else `plainFactor` x the rating sum.
// The ratings are read as plain fields and the terms added in the group's order.
template <const RatingGroup& G, size_t... I>
double OverallGroupValue(const CPlayer& player, const GroupShares& shares, double plainFactor,
                         std::index_sequence<I...>) {
  // The plain factors bring the sum to nearly the same scale as the weighted path: 7.1 x 140 = 994
  // and 4.5 x 220 = 990, against 20 x 50 = 1000 for a weighted average of 20.
  if (shares.plain) return plainFactor * RatingSumOf<G>(player);
  double value = 0.0;
  ((value += player.*G.ratings[I] * 50.0 * shares.share[I]), ...);
  return value;
}

template <const RatingGroup& G>
double OverallGroupValue(const CPlayer& player, const GroupShares& shares, double plainFactor) {
  return OverallGroupValue<G>(player, shares, plainFactor, std::make_index_sequence<G.count>());
}

// How far the template weighting moves a group from the plain value, times the potential;
// 0 for an empty group.
double WeightedPotential(double groupValue, double plainFactor, int ratingSum, double potential) {
  // With a rating sum of 70 the plain value is 7.1 x 70 = 497. A weighted value of 550 then lifts
  // a potential of 700 to about 775. The test for 0 prevents a division by 0.
  return ratingSum == 0 ? 0.0 : groupValue / (plainFactor * ratingSum) * potential;
}

// One band of a star scale: from `from` up, (L - base) / width + stars.
struct StarBand {
  double from;
  double base;
  double width;
  double stars;
};

// The value of the first band that L reaches; 0 below the last.
template <size_t N>
double BandValue(double score, const StarBand (&bands)[N]) {
  // Bands have to be listed from the highest `from` down, because the first match wins.
  for (const StarBand& band : bands)
    if (score >= band.from) return (score - band.base) / band.width + band.stars;
  return 0.0;
}

// The top band has no upper end, so scores above it go beyond 10 stars: 820 gives 10.5. In the
// last band `base` lies below `from`, so the scale starts at 7.31 for 675 and reaches 8 at 720.
constexpr StarBand kDefenceHigh[] = {{770, 770, 100, 10}, {755, 755, 15, 9}, {720, 720, 35, 8}, {675, 655, 65, 7}};
constexpr StarBand kDefenceLow[] = {{605, 605, 100, 6}, {555, 555, 50, 5},  {500, 480, 75, 4},
                                    {405, 405, 75, 3},  {305, 305, 100, 2}, {0, 0, 305, 1}};
constexpr StarBand kForwardHigh[] = {{790, 790, 100, 10}, {775, 775, 15, 9}, {740, 740, 35, 8}, {675, 675, 65, 7}};
constexpr StarBand kForwardLow[] = {{625, 625, 100, 6}, {575, 575, 50, 5},  {500, 500, 75, 4},
                                    {425, 425, 75, 3},  {325, 325, 100, 2}, {0, 0, 325, 1}};
// The last band starts above 0: a goalie rated 0 has no stars.
constexpr double kAboveZero = std::numeric_limits<double>::min();
constexpr StarBand kGoalie[] = {{820, 820, 100, 10}, {805, 805, 15, 9},      {770, 770, 35, 8}, {730, 730, 40, 7},
                                {680, 680, 50, 6},   {620, 620, 50, 5},      {550, 550, 70, 4}, {470, 470, 80, 3},
                                {380, 380, 90, 2},   {kAboveZero, 0, 380, 1}};
constexpr double kLowScoreTop = 6.99;  // the low score never reaches 7 stars

double SkaterStars(double high, double low, const StarBand (&highBands)[4], const StarBand (&lowBands)[6]) {
  // The high score alone decides whether a skater gets 7 stars or more. Below 675 the low score
  // counts, held under 7: a defenceman with high 674 and low 720 would reach 7.15 and gets 6.99.
  if (high >= 675.0) return BandValue(high, highBands);
  return std::min(BandValue(low, lowBands), kLowScoreTop);
}

// Scouting-error step for one year of age: the error shrinks faster in the early twenties.
int ScoutingErrorStep(int year) {
  // The steps for the years 15 to 27 add up to 40, the largest error that can be rolled, so an
  // error of 40 is just used up at age 28.
  if (year <= 18) return 1;
  if (year <= 20) return 2;
  if (year <= 22) return 3;
  if (year <= 24) return 4;
  if (year <= 27) return year - 20;
  return 0;
}

}  // namespace

// Cuts damaged values back to kRatingLimit in every rating and personality list. Ratings found in
// both mental lists are clamped twice, which changes nothing the second time.
void CPlayer::ClampRatingsToScale() {
  ClampEach<kOffensiveRatings>(*this);
  ClampEach<kDefensiveRatings>(*this);
  ClampEach<kPhysicalRatings>(*this);
  ClampEach<kSkaterMentalRatings>(*this);
  ClampEach<kGoalieMentalRatings>(*this);
  ClampEach<kGoaltendingRatings>(*this);
  ClampEach<kPersonalityValues>(*this);
}

quint16 CPlayer::GetOffensiveRating(bool potentialFlag) const {
  return potentialFlag ? SkillPotentialComposite(*this, kOffensive, offensivePotential, 6)
                       : CompositeOf<kOffensive>(*this);
}

quint16 CPlayer::GetDefensiveRating(bool potentialFlag) const {
  return potentialFlag ? SkillPotentialComposite(*this, kDefensive, defensivePotential, 8)
                       : CompositeOf<kDefensive>(*this);
}

quint16 CPlayer::GetPhysicalRating(bool potentialFlag) const {
  if (!potentialFlag) return CompositeOf<kPhysical>(*this);
  const int age = GetAge();
  // Physical ratings have no potential of their own, so the better of the two skill potentials
  // stands in for it.
  const double best = std::max(offensivePotential, defensivePotential);
  return PotentialComposite(*this, kPhysical, [&](double current) {
    // The target is the potential at age 25, above it before and below it after. At 19, with 500
    // now and 700 possible, it is 0.5 x 200 + 700 = 800, a factor of 1.6. At 37 the target is back
    // at the current value. If the potential is below the current value, the factor drops under 1
    // and the result is lower.
    return ((25 - age) / 12.0 * std::max(0.0, best - current) + best) / current;
  });
}

quint16 CPlayer::GetMentalRating(bool potentialFlag) const {
  const bool goalie = position == kPositionGoalie;
  if (!potentialFlag) return goalie ? CompositeOf<kGoalieMental>(*this) : CompositeOf<kSkaterMental>(*this);
  const RatingGroup& group = goalie ? kGoalieMental : kSkaterMental;
  const int age = GetAge();
  // A goalie is measured against his goalie potential, a skater against the better of his two
  // skill potentials.
  const double best = position == kPositionGoalie ? goaliePotential : std::max(offensivePotential, defensivePotential);
  return PotentialComposite(
      *this, group,
      [&](double current) { return ((30 - age) / 17.0 * std::max(0.0, best - current) + best) / current; },
      {&CPlayer::aggression, &CPlayer::temperament});
}

quint16 CPlayer::GetGoalieRating() const { return CompositeOf<kGoaltending>(*this); }

// Blends the composites into one star value and stores it in exactly one field: sortScore with
// `noise`, else potential or ability depending on `potentialFlag`. With both flags set, the
// potential goes to sortScore and the potential field is left alone.
void CPlayer::CalcAbility(bool potentialFlag, bool noise) {
  // The age limit depends on the player: with an aging value of 10 it is 25. From then on offence,
  // defence and goaltending count at their current level even for the potential, while mental and
  // physical still use their potential forms.
  const bool young = potentialFlag && GetAge() < aging + 15;
  // The current composites are read from the ratings here, as their getters read them.
  const bool goalie = position == kPositionGoalie;
  const double mental = potentialFlag ? GetMentalRating(true)
                        : goalie      ? CompositeOf<kGoalieMental>(*this)
                                      : CompositeOf<kSkaterMental>(*this);
  double value = 0.0;
  if (goalie) {
    const double goaltending = young ? std::trunc(goaliePotential * 1.02) : CompositeOf<kGoaltending>(*this);
    // Goaltending 700 and mental 650 give 560 + 130 = 690, which is 6.2 stars.
    value = BandValue(0.8 * goaltending + 0.2 * mental, kGoalie);
  } else {
    const double physical = potentialFlag ? GetPhysicalRating(true) : CompositeOf<kPhysical>(*this);
    const double defensive = young ? GetDefensiveRating(true) : CompositeOf<kDefensive>(*this);
    const double offensive = young ? GetOffensiveRating(true) : CompositeOf<kOffensive>(*this);
    if (IsDefenceman()) {
      // Each set of weights adds up to 1, so the scores stay on the 0..1000 scale of the bands.
      // The first, high score leans on offence and the second, low score on defence.
      value = SkaterStars(0.45 * offensive + 0.3 * defensive + 0.2 * physical + 0.05 * mental,
                          0.5 * defensive + 0.2 * offensive + 0.2 * physical + 0.1 * mental, kDefenceHigh, kDefenceLow);
    } else {  // forwards, and a skater whose position is unset
      value = SkaterStars(0.55 * offensive + 0.2 * defensive + 0.2 * physical + 0.05 * mental,
                          0.4 * defensive + 0.3 * offensive + 0.2 * physical + 0.1 * mental, kForwardHigh, kForwardLow);
    }
  }
  // Fighters are worth more to a weak side.
  if (aggression > 18 && value < 7.0) {
    // Aggression 20 and fighting 18 give 4 x 0.15 x 2 = 1.2 stars. Fighting of 14 or less gives
    // nothing, and the bonus stops at 2 stars and at a total of 7.
    const double bonus = (fighting - 14) * 0.15 * (aggression - 18);
    if (bonus > 0.0) value += std::min(bonus, 2.0);
    value = std::min(value, 7.0);
  }
  if (noise)
    sortScore = value + scoutingError * 0.1 * value / 100.0;
  else if (potentialFlag)
    potential = value;
  else
    ability = value;
}

OverallWeightsScope::OverallWeightsScope() {
  // Only the outermost scope empties the table, so an inner scope keeps the shares already
  // gathered.
  if (Memo().depth++ == 0) Memo().byIndex.clear();
}

OverallWeightsScope::~OverallWeightsScope() {
  // Emptying at the end means no shares or template pointers outlive the scope.
  if (--Memo().depth == 0) Memo().byIndex.clear();
}

namespace {

// The overall rating (and with `potentialFlag` the overall potential) from the template's group shares.
void RateOverall(CPlayer& player, const GroupShares* shares, bool potentialFlag) {
  constexpr double kPlain = 7.1;
  constexpr double kPlainGoaltending = 4.5;
  if (player.position == kPositionGoalie) {
    const double goaltending = OverallGroupValue<kGoaltending>(player, shares[kGoaltendingShares], kPlainGoaltending);
    const double mental = OverallGroupValue<kGoalieMental>(player, shares[kGoalieMentalShares], kPlain);
    // The weights 0.75 and 1.25 add up to 2, and the factor 0.5 brings the result back to 0..1000.
    player.overallRating = Saturated(std::trunc((0.75 * mental + 1.25 * goaltending) * 0.5));
    if (potentialFlag) {
      const double z =
          WeightedPotential(goaltending, kPlainGoaltending, RatingSumOf<kGoaltending>(player), player.goaliePotential);
      // Only goaltending is replaced by its potential; mental stays at its current value. Without
      // `potentialFlag` the stored overall potential is left as it was.
      player.overallPotential = Saturated(std::trunc((z * 1.25 + 0.75 * mental) * 0.5));
    }
    return;
  }
  const double physical = OverallGroupValue<kPhysical>(player, shares[kPhysicalShares], kPlain);
  const double mental = OverallGroupValue<kSkaterMental>(player, shares[kSkaterMentalShares], kPlain);
  const double offensive = OverallGroupValue<kOffensive>(player, shares[kOffensiveShares], kPlain);
  const double defensive = OverallGroupValue<kDefensive>(player, shares[kDefensiveShares], kPlain);
  // Defence-first weights unless his best position is a forward one.
  const bool forward = player.GetBestPosition() >= kPositionLeftWing;
  const auto overall = [&](double o, double d) {
    // The four weights add up to 0.7 + 0.7 + 1.9 + 0.7 = 4, hence the final factor of 0.25.
    const double skill = forward ? 1.9 * o + 0.7 * d : 0.7 * o + 1.9 * d;
    return Saturated(std::trunc((0.7 * physical + 0.7 * mental + skill) * 0.25));
  };
  if (potentialFlag) {
    player.overallPotential =
        overall(WeightedPotential(offensive, kPlain, RatingSumOf<kOffensive>(player), player.offensivePotential),
                WeightedPotential(defensive, kPlain, RatingSumOf<kDefensive>(player), player.defensivePotential));
  }
  player.overallRating = overall(offensive, defensive);
}

}  // namespace

// Uses the shared shares when the player has a template and a scope is open, otherwise fills a
// local set for his position. Both paths end in RateOverall and give the same rating.
void CPlayer::CalcOverallRating(bool potentialFlag) {
  const CPlayerTemplate* archetypeRecord = archetype != kNoIndex ? GetTemplateByIndex(archetype) : nullptr;
  if (const TemplateShares* kept = archetypeRecord ? KeptShares(archetype, archetypeRecord) : nullptr) {
    RateOverall(*this, kept->groups, potentialFlag);
    return;
  }
  TemplateShares own;
  if (position == kPositionGoalie)
    FillGoalieShares(archetypeRecord, own);
  else
    FillSkaterShares(archetypeRecord, own);
  RateOverall(*this, own.groups, potentialFlag);
}

quint16 CPlayer::DeterminePlayerType() {
  // A player without a position keeps the role he had.
  if (position == kPositionNone) return majorRole;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  // Players over 18 are compared with the league at index 0, younger ones with the league of their
  // own team. A younger player without a team has no reference and gets role 0.
  const CLeague* reference =
      GetAge() > 18 ? GetLeagueByIndex(0) : (franchise ? GetLeagueByIndex(franchise->league) : nullptr);
  const CPlayerTemplate* archetypeRecord = GetTemplateByIndex(archetype);
  if (!reference) {
    majorRole = 0;
  } else if (position == kPositionGoalie) {
    // 14 when the team has someone CountBetterPlayers ranks above him, otherwise 13.
    majorRole = !franchise ? 0 : franchise->CountBetterPlayers(this, false) > 0 ? 14 : 13;
  } else if (!archetypeRecord) {  // no template to tell his style: the two-way roles
    // 9 and 6 are also the fallbacks at the end of the two chains below, and both count as
    // balanced in IsBalancedType.
    majorRole = IsDefenceman() ? 9 : 6;
  } else {
    const QString& name = archetypeRecord->name;
    const quint16 kind = archetypeRecord->templateClass;
    const auto has = [&name](const char* code) { return name.contains(QLatin1String(code), Qt::CaseSensitive); };
    const int physicalLevel = reference->GetPhysicalAverageLevel();
    const int mentalLevel = reference->GetMentalAverageLevel();
    if (IsDefenceman()) {
      // The first match wins, so a name holding both "Enf" and "Off" gives 8.
      majorRole = has("Enf") ? 8 : has("Off") ? 5 : has("Def") ? 12 : 9;
    } else if (has("Enf")) {
      majorRole = 8;
    } else if (has("Phy") && kind == 0 && strength > physicalLevel + 3) {
      // Strength has to beat the league level by at least 4: at a level of 12, 16 qualifies and 15
      // does not. This test comes before "Goa" and "Play", so it wins over them.
      majorRole = 4;
    } else if (has("Goa")) {
      majorRole = 3;
    } else if (has("Play")) {
      majorRole = 2;
    } else if (has("Phy") && kind == 0 && aggression > mentalLevel + 4) {
      majorRole = 7;
    } else if (kind == 0) {
      // Takes every template of class 0 still left, so the branches below see only other classes.
      majorRole = 1;
    } else if (has("Phy") && kind == 2 && aggression > mentalLevel + 3) {
      majorRole = 7;
    } else if (has("Phy") && (has("Def") || has("Two")) && aggression > mentalLevel + 3) {
      majorRole = 11;
    } else if (has("Def")) {
      majorRole = 10;
    } else {
      majorRole = 6;
    }
  }
  return majorRole;
}

// The ranges here and in IsDefensiveType refer to the codes DeterminePlayerType assigns; a
// renumbered role has to be changed in both places.
bool CPlayer::IsBalancedType() const { return majorRole >= 6 && majorRole <= 9; }

bool CPlayer::IsDefensiveType() const { return majorRole >= 10 && majorRole <= 12; }

QString CPlayer::GetPositionAbbreviation(bool mergeDefence) const {
  if (mergeDefence && IsDefenceman()) return QStringLiteral("D");
  // The range check covers an unset position, which gives an empty text instead of reading outside
  // the table.
  return position >= 0 && position < kPositionCount ? QString::fromLatin1(kPositionAbbreviations[position]) : QString();
}

QString CPlayer::GetPositionName() const {
  switch (position) {
    case kPositionGoalie:
      return Tr("Goalie");
    case kPositionLeftDefence:
    case kPositionRightDefence:
      return Tr("Defenceman");
    case kPositionLeftWing:
      return Tr("Left Wing");
    case kPositionCentre:
      return Tr("Centre");
    case kPositionRightWing:
      return Tr("Right Wing");
    default:
      return QString();
  }
}

QString CPlayer::GetPositionGroupWord() const {
  // Fixed lower-case words that do not go through translation, unlike GetPositionName.
  if (position == kPositionGoalie) return QStringLiteral("goalie");
  if (IsDefenceman()) return QStringLiteral("defenceman");
  // Goes by the best position, not the assigned one, so a player listed on the wing whose best
  // position is centre is called a center.
  return GetBestPosition() == kPositionCentre ? QStringLiteral("center") : QStringLiteral("winger");
}

QString CPlayer::GetPlayablePositionsText() const {
  constexpr quint16 kPlayable = 15;
  // The rating of a position sits at every second entry, at 2 x row. A list too short for the row
  // counts as 0.
  const auto ratingAt = [this](int row) { return 2 * row < positionRatings.size() ? positionRatings.at(2 * row) : 0; };
  if (ratingAt(kPositionGoalie) >= kPlayable) return QStringLiteral("G");
  QList<int> rows;
  for (int row = kPositionLeftDefence; row < kPositionCount; ++row)
    if (ratingAt(row) >= kPlayable) rows << row;
  // The best position comes first, and the stable sort keeps the table order for ties: LW 18, C 20
  // and RW 18 give "C/LW/RW".
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return ratingAt(a) > ratingAt(b); });
  QStringList texts;
  for (int row : rows) texts << QString::fromLatin1(kPositionAbbreviations[row]);
  return texts.join(QLatin1Char('/'));
}

void CPlayer::RollScoutingError() {
  const double first = std::trunc(41.0 * RandUnit() - 20.0);
  // Two draws of -20..20 (21 only when a draw is exactly 1): kept within -40..40.
  int error = qBound(-40, static_cast<int>(std::trunc(first + 41.0 * RandUnit() - 20.0)), 40);
  const int age = GetAge();
  // Replays each year from 15 up to the one before his present age. Players under 16 keep the full
  // error, and the loop ends early once the error is exactly 0.
  for (int year = 15; age >= 16 && year < age && error != 0; ++year) {
    const int step = ScoutingErrorStep(year);
    // The step moves the error towards 0 but is not cut to fit, so it can cross over: an error of
    // 2 with a step of 3 becomes -1.
    error = error <= 0 ? error + step : error - step;
  }
  // Scouts know the European and North American leagues best; elsewhere they stay close.
  const CNation* nation = GetNationByIndex(nationality);
  const CContinent* continent = nation ? GetContinentByIndex(nation->continentIndex) : nullptr;
  if (continent && continent->name != QLatin1String("Europe") && continent->name != QLatin1String("North America") &&
      error > 10)
    error = 10;
  // The cap above limits only overrating; a negative error stays as large as it is. A player whose
  // nation or continent is not found is not capped either.
  scoutingError = error;
}

bool CPlayer::IsRookie(int leagueIndex) const {
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  if (!league) return false;
  const quint16 key = static_cast<quint16>(leagueIndex);
  const qint32 season = g_WorldState ? g_WorldState->Season : 0;
  int lines = 0;
  QList<quint16> earlierGames;  // games of the lines of seasons before this one, when above 0
  const auto count = [&](const auto& seasonLines) {
    for (const auto* line : seasonLines) {
      // Only regular-season lines of the league asked about count, so games in other leagues do
      // not cost him his rookie status.
      if (!line || line->league != key || line->competition != kStatRegularSeason) continue;
      ++lines;
      if (line->season < season && line->gamesPlayed > 0) earlierGames << line->gamesPlayed;
    }
  };
  if (position == kPositionGoalie)
    count(goalieSeasonLines);
  else
    count(skaterSeasonLines);
  // This counts the current season's line too, so a player with no line in the league yet is not a
  // rookie there.
  if (league->juniorType != -1) return lines == 1;  // amateur leagues: his first season there
  if (GetAge() > 25) return false;
  // One earlier line may hold up to 26 games, two may hold up to 6 each: 5 and 6 still pass, 5 and
  // 7 do not. Three or more end rookie status however few the games.
  switch (earlierGames.size()) {
    case 0:
      return true;
    case 1:
      return earlierGames.at(0) <= 26;
    case 2:
      return earlierGames.at(0) <= 6 && earlierGames.at(1) <= 6;
    default:
      return false;
  }
}
