// The world operation behind the game settings' hall-of-fame rows: each criterion writes its own
// field of the hall of fame, narrowed, and refuses what the field cannot hold.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/fixture_world.h"
#include "world/leagues/halloffame.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"

namespace {

// Pairs a criterion with the member it must write. The pointer to member lets one loop reach any
// quint16 field of the current g_HallOfFame. The save percentage is a fraction and not a quint16,
// so it cannot be pointed at this way and is read by name instead.
struct Criterion {
  HallOfFameCriterion criterion;
  quint16 CHallOfFame::*field;  // null: the save percentage
};
// Fields() returns its values in this order, so index n means the same rule in both. Only one
// entry may have a null field, because null is always read as the save percentage.
const Criterion kCriteria[] = {
    {HallOfFameCriterion::kInductionType, &CHallOfFame::inductionType},
    {HallOfFameCriterion::kYearsRetired, &CHallOfFame::yearsRetired},
    {HallOfFameCriterion::kMinCriteria, &CHallOfFame::minCriteria},
    {HallOfFameCriterion::kMinGamesGoalie, &CHallOfFame::minGamesGoalie},
    {HallOfFameCriterion::kMinWinsGoalie, &CHallOfFame::minWinsGoalie},
    {HallOfFameCriterion::kMinShutoutsGoalie, &CHallOfFame::minShutoutsGoalie},
    {HallOfFameCriterion::kMinSavePctGoalie, nullptr},
    {HallOfFameCriterion::kMinGamesDefence, &CHallOfFame::minGamesDefence},
    {HallOfFameCriterion::kMinPointsDefence, &CHallOfFame::minPointsDefence},
    {HallOfFameCriterion::kMinGoalsDefence, &CHallOfFame::minGoalsDefence},
    {HallOfFameCriterion::kMinPlusMinusDefence, &CHallOfFame::minPlusMinusDefence},
    {HallOfFameCriterion::kMinPointsForward, &CHallOfFame::minPointsForward},
    {HallOfFameCriterion::kMinGoalsForward, &CHallOfFame::minGoalsForward},
    {HallOfFameCriterion::kMinAssistsForward, &CHallOfFame::minAssistsForward},
    {HallOfFameCriterion::kMinPlusMinusForward, &CHallOfFame::minPlusMinusForward},
};

// Every rule's field as it stands, save percentage included.
QList<double> Fields() {
  // Widening the quint16 fields to double lets them share one list with the save percentage, so a
  // whole set of rules compares with a single ==.
  QList<double> values;
  for (const Criterion& c : kCriteria)
    values << (c.field ? double(g_HallOfFame->*c.field) : g_HallOfFame->minSavePctGoalie);
  return values;
}

class HallOfFameCriteria : public ::testing::Test {
 protected:
  // The handler captures this, so the subscription is kept as a member of the same object. It is
  // declared after world and is therefore destroyed before it.
  void SetUp() override {
    edits = SubscribeWorldEvent<HallOfFameRulesEdited>(WorldSubscriberRank::kObserver,
                                                       [this](const HallOfFameRulesEdited&) { ++events; });
  }
  FixtureWorld world;
  WorldEventSubscription edits;
  int events = 0;
};

TEST_F(HallOfFameCriteria, EachCriterionWritesItsOwnFieldOnly) {
  for (int n = 0; n < int(std::size(kCriteria)); ++n) {
    const Criterion& c = kCriteria[n];
    SCOPED_TRACE(n);
    *g_HallOfFame = CHallOfFame();
    // Taken after the reset to defaults, so a write by an earlier criterion cannot hide a stray
    // write by this one.
    QList<double> before = Fields();
    // The value must be in range and must differ from the default, because setting an unchanged
    // value raises no event and the count below would stay 0. The induction type gets 2, since 3
    // is refused; 4 suits the other whole-number fields, including kMinCriteria, which refuses 5.
    const double value = c.field ? (c.criterion == HallOfFameCriterion::kInductionType ? 2 : 4) : 0.925;
    events = 0;
    EXPECT_TRUE(SetHallOfFameCriterion(c.criterion, value));
    EXPECT_EQ(events, 1);
    EXPECT_DOUBLE_EQ(HallOfFameCriterionValue(c.criterion), value);
    QList<double> after = Fields();
    EXPECT_DOUBLE_EQ(after.at(n), value);
    // With entry n removed from both lists, what remains is the rules that were not set, and these
    // must be exactly as they were.
    before.removeAt(n);
    after.removeAt(n);
    EXPECT_EQ(after, before);
  }
  // The defaults the settings page shows first.
  *g_HallOfFame = CHallOfFame();
  EXPECT_EQ(HallOfFameCriterionValue(HallOfFameCriterion::kMinAssistsForward), 750);
  EXPECT_EQ(HallOfFameCriterionValue(HallOfFameCriterion::kMinPlusMinusForward), 150);
  EXPECT_DOUBLE_EQ(HallOfFameCriterionValue(HallOfFameCriterion::kMinSavePctGoalie), 0.91);
}

TEST_F(HallOfFameCriteria, RefusesWhatTheFieldCannotHold) {
  // Stored without a check, -1 would wrap to 65535 in a quint16, 65536 would become 0 and 700.5
  // would lose its fraction. NAN compares false with everything, so a test for "below 0 or above
  // 1" alone would let it through.
  const std::pair<HallOfFameCriterion, double> refused[] = {
      {HallOfFameCriterion::kInductionType, 3},      {HallOfFameCriterion::kMinCriteria, 5},
      {HallOfFameCriterion::kYearsRetired, -1},      {HallOfFameCriterion::kMinGoalsForward, 65536},
      {HallOfFameCriterion::kMinGamesGoalie, 700.5}, {HallOfFameCriterion::kMinSavePctGoalie, 1.001},
      {HallOfFameCriterion::kMinSavePctGoalie, NAN}, {HallOfFameCriterion::kMinSavePctGoalie, -0.1},
  };
  const QList<double> before = Fields();
  for (const auto& r : refused)
    EXPECT_FALSE(SetHallOfFameCriterion(r.first, r.second)) << int(r.first) << " " << r.second;
  EXPECT_EQ(Fields(), before);
  EXPECT_TRUE(SetHallOfFameCriterion(HallOfFameCriterion::kMinAssistsForward, 750));  // unchanged
  // Covers the refused values and the accepted but unchanged 750 together: neither kind may
  // announce an edit.
  EXPECT_EQ(events, 0);

  // The pointer is cleared as well as deleted, so the calls below see a null hall of fame and not
  // a dangling one. Setting is then refused and reading gives 0.
  delete g_HallOfFame;
  g_HallOfFame = nullptr;
  EXPECT_FALSE(SetHallOfFameCriterion(HallOfFameCriterion::kYearsRetired, 4));
  EXPECT_EQ(HallOfFameCriterionValue(HallOfFameCriterion::kYearsRetired), 0);
}

}  // namespace
