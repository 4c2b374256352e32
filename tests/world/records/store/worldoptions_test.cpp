// The world operation behind the game settings: each option writes its own field, narrowed, and
// refuses what the field cannot hold.
#include "world/records/store/worldoptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldstate.h"

namespace {

// The order must match the cases in EachOptionWritesItsOwnFieldOnly, which removes entry n of
// AllValues to leave out the option it has just set.
constexpr WorldOption kOptions[] = {
    WorldOption::kInjuriesEnabled,    WorldOption::kInjuryFrequency,   WorldOption::kTrainingInjuryFrequency,
    WorldOption::kDevelopmentEnabled, WorldOption::kPlayerPeakAge,     WorldOption::kPhysicalPeakAge,
    WorldOption::kAgingSpeed,         WorldOption::kAutosaveFrequency, WorldOption::kBlindMode,
    WorldOption::kIgnoreGames,        WorldOption::kFaceGeneration,    WorldOption::kNoBeardFrequency};

// Gives each test a world of its own and counts the edit events. Members are destroyed in reverse
// order, so the subscription ends before the world goes away.
class WorldOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    edits = SubscribeWorldEvent<WorldOptionsEdited>(WorldSubscriberRank::kObserver,
                                                    [this](const WorldOptionsEdited&) { ++events; });
  }
  // A snapshot of the options in the order of kOptions. Comparing two of them shows whether an
  // edit touched anything else.
  QList<double> AllValues() const {
    QList<double> values;
    for (WorldOption o : kOptions) values << WorldOptionValue(o);
    return values;
  }

  FixtureWorld world;
  WorldEventSubscription edits;
  int events = 0;
};

TEST_F(WorldOptions, EachOptionWritesItsOwnFieldOnly) {
  struct Case {
    WorldOption option;
    double value;
    std::function<double(const CSim&)> field;
    double stored;
  };
  const Case cases[] = {
      {WorldOption::kInjuriesEnabled, 0, [](const CSim& s) { return s.InjuriesEnabled; }, 0},
      {WorldOption::kInjuryFrequency, 2.5, [](const CSim& s) { return s.InjuryFrequency; }, 2.5},
      {WorldOption::kTrainingInjuryFrequency, 0.4, [](const CSim& s) { return s.TrainingInjuryFrequency; }, 0.4},
      {WorldOption::kDevelopmentEnabled, 0, [](const CSim& s) { return s.DevelopmentEnabled; }, 0},
      {WorldOption::kPlayerPeakAge, 27, [](const CSim& s) { return s.PlayerPeakAge; }, 27},
      {WorldOption::kPhysicalPeakAge, 21, [](const CSim& s) { return s.PhysicalPeakAge; }, 21},
      {WorldOption::kAgingSpeed, 3, [](const CSim& s) { return s.AgingSpeed; }, 45},
      {WorldOption::kAutosaveFrequency, 4, [](const CSim& s) { return s.AutosaveFrequency; }, 4},
      {WorldOption::kBlindMode, 1, [](const CSim& s) { return s.BlindMode; }, 1},
      {WorldOption::kIgnoreGames, 0, [](const CSim& s) { return s.IgnoreGames; }, 0},
      {WorldOption::kFaceGeneration, 0, [](const CSim& s) { return s.FaceGenerationEnabled; }, 0},
      {WorldOption::kNoBeardFrequency, 100, [](const CSim& s) { return s.NoBeardFrequency; }, 100},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    // Starts each case from the same state, so an option set by an earlier case cannot hide a
    // wrong write. The snapshot and the event count have to be taken after it.
    world.Sim().ResetWorldState();
    QList<double> before = AllValues();
    events = 0;
    EXPECT_TRUE(SetWorldOption(c.option, c.value));
    EXPECT_DOUBLE_EQ(c.field(world.Sim()), c.stored);
    // Setting a value that is already there sends no event, so each value in the table has to
    // differ from the one after the reset.
    EXPECT_EQ(events, 1);
    QList<double> after = AllValues();
    // Takes the edited option out of both snapshots. What remains must be equal, or the option
    // also wrote to a neighbour's field.
    before.removeAt(n);
    after.removeAt(n);
    EXPECT_EQ(after, before);
    ++n;
  }
}

// Several values lie just past an accepted one: 5 against 4 for the autosave, 101 against 100 for
// the beard. 22.5 and 1.5 are refused because they are not whole. NAN compares false with any
// bound, so a test for "below or above the range" alone would accept it.
TEST_F(WorldOptions, RefusesWhatTheFieldCannotHoldAndLeavesItAsItWas) {
  const std::pair<WorldOption, double> refused[] = {
      {WorldOption::kPlayerPeakAge, -1},     {WorldOption::kPlayerPeakAge, 70000},
      {WorldOption::kPhysicalPeakAge, 22.5}, {WorldOption::kAutosaveFrequency, 5},
      {WorldOption::kNoBeardFrequency, 101}, {WorldOption::kInjuryFrequency, -0.01},
      {WorldOption::kInjuryFrequency, NAN},  {WorldOption::kTrainingInjuryFrequency, INFINITY},
      {WorldOption::kAgingSpeed, 1.5},       {WorldOption::kBlindMode, NAN},
  };
  const QList<double> before = AllValues();
  for (const auto& r : refused) EXPECT_FALSE(SetWorldOption(r.first, r.second)) << int(r.first) << " " << r.second;
  EXPECT_EQ(AllValues(), before);
  EXPECT_EQ(events, 0);

  // The same value again is no change.
  EXPECT_TRUE(SetWorldOption(WorldOption::kNoBeardFrequency, world.Sim().NoBeardFrequency));
  EXPECT_EQ(events, 0);
}

TEST_F(WorldOptions, AgingSpeedByEntryAndEntryBySpeed) {
  // Entry n is stored as 30 + 5 * n, so entry 3 gives 45. Unlike the other options, a whole number
  // outside 0 to 4 is not refused here but stored as 50.
  const std::pair<double, quint16> stores[] = {{0, 30}, {1, 35}, {2, 40}, {3, 45}, {4, 50}, {9, 50}, {-1, 50}};
  for (const auto& s : stores) {
    ASSERT_TRUE(SetWorldOption(WorldOption::kAgingSpeed, s.first));
    EXPECT_EQ(world.Sim().AgingSpeed, s.second) << s.first;
  }
  // Going back, a speed between two steps shows the higher entry: 33 lies between 30 and 35 and
  // gives 1, and 46 gives 4. A speed below 30, such as 0, shows entry 0.
  const std::pair<quint16, int> shows[] = {{0, 0}, {30, 0}, {33, 1}, {35, 1}, {40, 2}, {45, 3}, {46, 4}, {50, 4}};
  for (const auto& s : shows) {
    // Writes the field directly, since speeds such as 33 or 46 do not come from any entry.
    world.Sim().AgingSpeed = s.first;
    EXPECT_EQ(WorldOptionValue(WorldOption::kAgingSpeed), s.second) << s.first;
    EXPECT_EQ(world.Sim().GetAgingSpeedIndex(), s.second);
  }
}

// Uses plain TEST because the fixture would create a world. The assertion also requires that the
// worlds of earlier tests have cleared g_WorldState.
TEST(WorldOptionsClosed, NothingToWriteWithoutAWorld) {
  ASSERT_EQ(g_WorldState, nullptr);
  EXPECT_FALSE(SetWorldOption(WorldOption::kBlindMode, 1));
  // Reading without a world gives 0 and does not fail, so a caller cannot tell it from an option
  // that is switched off.
  EXPECT_EQ(WorldOptionValue(WorldOption::kIgnoreGames), 0);
}

}  // namespace
