/*
 * Checks the editing of a tactic settings array and what the game engine later reads from it.
 * Ice-time edits rebalance the other members of a group so that its total holds, choice edits
 * store list items, and pull-goalie edits turn a list item into seconds. Edits that are refused
 * must leave the array as it was. The last tests apply a template to a team and push edited
 * settings into the simulation, following the values from edit to engine.
 */
#include "world/teams/tacticedit.h"

#include <gtest/gtest.h>

#include <QVector>
#include <algorithm>
#include <cstring>

#include "fixtures/fixture_world.h"
#include "sim/engine/tactics.h"
#include "sim/sim.h"
#include "world/records/leaguerules.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

// One rebalancing step: the group's values before, a single changed member, and the whole group
// expected afterwards.
struct RebalanceCase {
  const char* name;
  int first;            // first index of the group
  QVector<int> before;  // the group's values
  int member;           // member changed, from 0
  int value;
  int total;              // game minutes
  QVector<int> expected;  // the group after the change
};

QVector<int> Group(const TacticSettings& s, int first, int count) {
  QVector<int> out;
  for (int i = 0; i < count; ++i) out << s[first + i];
  return out;
}

}  // namespace

TEST(TacticEditTest, RebalancesEachGroupKind) {
  const RebalanceCase cases[] = {
      {"line2To25", 5, {22, 19, 14, 5}, 1, 25, 60, {22, 25, 8, 5}},
      {"line1To55", 5, {22, 19, 14, 5}, 0, 55, 60, {55, 0, 0, 5}},
      {"line1To60", 5, {22, 19, 14, 5}, 0, 60, 60, {60, 0, 0, 0}},
      {"line4To0WrapsToLine1", 5, {22, 19, 14, 5}, 3, 0, 60, {27, 19, 14, 0}},
      {"defenceLinesToo", 9, {22, 19, 14, 5}, 1, 25, 60, {22, 25, 8, 5}},
      {"valueAboveShortGameClamped", 5, {15, 15, 10, 5}, 0, 60, 45, {45, 0, 0, 0}},
      {"longGameKeepsEachMinuteAt60", 5, {60, 5, 5, 5}, 0, 0, 75, {0, 60, 10, 5}},
      {"pkUnit1To90", 21, {45, 35, 20}, 0, 90, 60, {90, 0, 10}},
      {"pkUnit3To50", 21, {45, 35, 20}, 2, 50, 60, {15, 35, 50}},
      {"pkUnit3To80", 21, {45, 35, 20}, 2, 80, 60, {0, 20, 80}},
      {"pkDefenceUnit3To80", 24, {45, 35, 20}, 2, 80, 60, {0, 20, 80}},
      {"ppSecondTo40", 13, {75, 25}, 1, 40, 60, {60, 40}},
      {"shareAbove100Clamped", 31, {50, 50}, 0, 140, 60, {100, 0}},
      {"negativeClampedTo0", 29, {50, 50}, 1, -5, 60, {100, 0}},
  };
  for (const RebalanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    TacticSettings s = {};
    // Distinct values far above any ice time, so a stray write outside the group shows up in the
    // comparison with the copy.
    for (int i = 0; i < kTacticSettingCount; ++i) s[i] = quint16(1000 + i);
    for (int i = 0; i < c.before.size(); ++i) s[c.first + i] = quint16(c.before[i]);
    TacticSettings untouched;
    std::memcpy(untouched, s, sizeof(s));
    ASSERT_TRUE(SetTacticIceTime(s, c.first + c.member, c.value, c.total));
    EXPECT_EQ(Group(s, c.first, c.before.size()), c.expected);
    // Nothing outside the group moves.
    for (int i = 0; i < kTacticSettingCount; ++i) {
      const bool inGroup = i >= c.first && i < c.first + c.before.size();
      EXPECT_TRUE(inGroup || s[i] == untouched[i]) << i;
    }
  }
}

TEST(TacticEditTest, RejectsWhatIsNoIceTimeOrChoice) {
  TacticSettings s = {};
  TacticSettings zero = {};
  // Covers both sides of the ice-time range 5..32 as well as indexes that hold other settings,
  // such as 3, 4 and 122.
  for (int index : {-1, 0, 1, 2, 3, 4, 33, 122, 123}) EXPECT_FALSE(SetTacticIceTime(s, index, 10, 60)) << index;
  // Choice indexes and item ranges: 1..32 are not choices, each list has its own length.
  for (int index : {1, 2, 3, 4, 5, 32, 123, -1}) EXPECT_FALSE(SetTacticChoice(s, index, 0)) << index;
  EXPECT_FALSE(SetTacticChoice(s, 0, 4));   // four shot targets
  EXPECT_FALSE(SetTacticChoice(s, 33, 3));  // three zone entries
  EXPECT_FALSE(SetTacticChoice(s, 108, -1));
  EXPECT_FALSE(SetTacticPullGoalie(s, false, 5));
  // A refused edit must write nothing, so the array is still all zero after the whole series.
  EXPECT_EQ(std::memcmp(s, zero, sizeof(s)), 0);
  EXPECT_TRUE(SetTacticChoice(s, 108 + 14, 4));
  EXPECT_TRUE(SetTacticChoice(s, 48, 4));
  EXPECT_EQ(s[122], 4);
  EXPECT_EQ(s[48], 4);
}

TEST(TacticEditTest, UnitIceTimeIndexesAndPullGoalieLists) {
  // Indexed by unit number. The last two units have forwards at 31 and 32 but no defence of their
  // own, hence -1; a unit number out of range gives -1 as well.
  const int forwards[kTacticUnitCount] = {5, 6, 7, 8, 13, 14, 17, 18, 21, 22, 23, 27, 28, 31, 32};
  const int defence[kTacticUnitCount] = {9, 10, 11, 12, 15, 16, 19, 20, 24, 25, 26, 29, 30, -1, -1};
  for (int u = 0; u < kTacticUnitCount; ++u) {
    EXPECT_EQ(TacticForwardsIceTimeIndex(u), forwards[u]) << u;
    EXPECT_EQ(TacticDefenceIceTimeIndex(u), defence[u]) << u;
  }
  EXPECT_EQ(TacticForwardsIceTimeIndex(15), -1);
  EXPECT_EQ(TacticDefenceIceTimeIndex(-1), -1);

  TacticSettings s = {};
  ASSERT_TRUE(SetTacticPullGoalie(s, false, 0));
  ASSERT_TRUE(SetTacticPullGoalie(s, true, 4));
  // The flag selects both the slot and the list: false stores in 3, true in 4. The stored value is
  // in seconds, not the item number.
  EXPECT_EQ(s[3], 120);
  EXPECT_EQ(s[4], 60);
  // The reverse lookup, from seconds to item. The lists differ, and seconds that are not in the
  // chosen list give -1.
  EXPECT_EQ(PullGoalieChoiceItem(false, 45), 3);
  EXPECT_EQ(PullGoalieChoiceItem(true, 75), 3);
  EXPECT_EQ(PullGoalieChoiceItem(false, 100), -1);
  EXPECT_EQ(PullGoalieChoiceItem(true, 30), -1);
}

TEST(TacticEditTest, GameMinutesFollowTheLeagueRules) {
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  EXPECT_EQ(TacticGameMinutes(*w.leagues.northA), 60);
  // Three periods of 15 minutes make 45.
  w.northRules->periodLength = 15;
  EXPECT_EQ(TacticGameMinutes(*w.leagues.northA), 45);
  w.northRules->periodLength = 0;  // broken rules fall back to a standard game
  EXPECT_EQ(TacticGameMinutes(*w.leagues.northA), 60);
  CTeam loose;
  EXPECT_EQ(TacticGameMinutes(loose), 60);
}

TEST(TacticEditTest, ApplyTemplateCopiesEverySettingAndCell) {
  CTacticTemplate tmpl;
  for (int i = 0; i < kTacticSettingCount; ++i) tmpl.settings[i] = quint16(i * 3 + 1);
  for (int i = 0; i < kZoneTableSize; ++i) tmpl.zoneTable[i] = quint8(i % 25);
  CTeam team;
  ApplyTacticTemplate(team, tmpl);
  EXPECT_EQ(std::memcmp(team.tacticSettings, tmpl.settings, sizeof(tmpl.settings)), 0);
  EXPECT_EQ(std::memcmp(team.zoneTable, tmpl.zoneTable, sizeof(tmpl.zoneTable)), 0);
}

TEST(TacticEditTest, EngineReadsWhatTheEditsStore) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  TacticSettings s = {};
  ZoneTable zones = {};
  FillTeamTacticDefaults(s);
  ASSERT_TRUE(SetTacticPullGoalie(s, false, 0));  // "Very Fast"
  ASSERT_TRUE(SetTacticPullGoalie(s, true, 2));   // "Normal"
  const int forwards[4] = {22, 19, 14, 5};
  // Overwrites the default forward lines so that the edit below starts from known minutes and
  // gives 22, 25, 8, 5.
  for (int i = 0; i < 4; ++i) s[5 + i] = quint16(forwards[i]);
  ASSERT_TRUE(SetTacticIceTime(s, 6, 25, 60));
  ApplyTacticSettingsToSide(s, zones, -1, kHomeSide);
  // The engine's pair follows the order of the settings: item 0 of the first list is 120 seconds,
  // item 2 of the second is 90.
  EXPECT_EQ(sim.PullGoalieSeconds(kHomeSide)[0], 120);
  EXPECT_EQ(sim.PullGoalieSeconds(kHomeSide)[1], 90);
  const int expected[4] = {22, 25, 8, 5};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sim.ForwardLineMinutes(kHomeSide)[i], expected[i]) << i;
}
