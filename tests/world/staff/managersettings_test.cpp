/*
 * Exercises the edits a human manager makes to his own settings: login, news scope, stop
 * thresholds, on/off options, play mode and who controls which area. The setters take a staff id,
 * look the manager up and return whether the edit was done. A done edit raises one StaffEdited
 * event, which HeardEvents records by name; a refused one must leave both the fields and that
 * record untouched. Control over farm teams lives in rows of one flat list on the manager, so
 * those tests first find the row by team id and then compare every area in it.
 */
#include "world/staff/managersettings.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "sim/sim.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

// Rows are found by the team id they hold, never by their place.
TEST(ManagerSettings, FarmRowFoundByTeamId) {
  CPersonal manager;
  // A row takes nine places: the team id and a value for each of the eight areas. Row 1 therefore
  // starts at place 9, and the 9 at place 18 has no values behind it, so it must not be found as
  // row 2.
  manager.farmControl = {7, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 9};  // a cut third row
  EXPECT_EQ(FindFarmControlRow(manager, 7), 0);
  EXPECT_EQ(FindFarmControlRow(manager, 3), 1);
  EXPECT_EQ(FindFarmControlRow(manager, 9), -1);
  // -1 stands for no team and must not match a row.
  EXPECT_EQ(FindFarmControlRow(manager, -1), -1);
  EXPECT_EQ(FindFarmControlRow(manager, 4), -1);
}

TEST(ManagerSettings, PlayModeOpenOnlyToCommissionersOfASharedGame) {
  FixtureWorld world;
  CPersonal manager;
  const struct {
    bool multiple;
    bool commissioner;
    // False for just one of the four combinations: several managers in the game and this one not a
    // commissioner.
    bool may;
  } cases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
  for (const auto& c : cases) {
    // MayChangePlayMode is handed the manager alone, so the number of managers has to reach it
    // through the world's sim.
    world.Sim().MultipleManagers = c.multiple;
    manager.commissioner = c.commissioner;
    EXPECT_EQ(MayChangePlayMode(manager), c.may) << c.multiple << c.commissioner;
  }
}

// The same manager goes through all the steps, so each result depends on what the calls before it
// have stored.
TEST(ManagerSettings, LoginChoice) {
  CPersonal manager;
  // Empty fields and nothing stored: no guard over an empty secret.
  EXPECT_EQ(ApplyLoginChoice(manager, true, QString(), QString()), LoginChange::kNoGuard);
  EXPECT_FALSE(manager.hasPassword);
  EXPECT_FALSE(manager.IsPasswordGuarded());

  EXPECT_EQ(ApplyLoginChoice(manager, true, QStringLiteral("abc"), QStringLiteral("abc")), LoginChange::kSet);
  EXPECT_TRUE(manager.IsPasswordGuarded());
  EXPECT_TRUE(manager.CheckPassword(QStringLiteral("abc")));
  EXPECT_FALSE(manager.password.contains(QStringLiteral("abc")));
  // Kept for comparison, because neither of the next two calls may replace the stored password.
  const QString stored = manager.password;

  EXPECT_EQ(ApplyLoginChoice(manager, true, QStringLiteral("abc"), QStringLiteral("abd")), LoginChange::kMismatch);
  // The same arguments as in the very first call, but now a password is stored, so the empty
  // fields mean keep it and the guard stays on.
  EXPECT_EQ(ApplyLoginChoice(manager, true, QString(), QString()), LoginChange::kKept);
  EXPECT_EQ(manager.password, stored);
  EXPECT_TRUE(manager.CheckPassword(QStringLiteral("abc")));

  // Switching the guard off wins over whatever is typed in the two fields: the x is not stored and
  // the old password is emptied.
  EXPECT_EQ(ApplyLoginChoice(manager, false, QStringLiteral("x"), QStringLiteral("x")), LoginChange::kCleared);
  EXPECT_FALSE(manager.hasPassword);
  EXPECT_TRUE(manager.password.isEmpty());
  // Without a guard the check accepts text that was never set as a password.
  EXPECT_TRUE(manager.CheckPassword(QStringLiteral("anything")));
}

// Each option edit of the staff world's human manager: the value taken and said once, or
// refused with nothing changed and nothing said.
TEST(ManagerSettings, OptionEditsTakeValuesInRangeOnly) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  CPersonal* m = w.manager;
  const qint32 id = m->id;
  // These three read the field a case is about, so one loop can compare different settings.
  const auto scope = [m] { return m->newsSubscription; };
  const auto injury = [m] { return m->injuryStopThreshold; };
  const auto dayToDay = [m] { return m->dayToDayStopThreshold; };
  const struct {
    const char* what;
    std::function<bool()> edit;
    std::function<int()> field;
    // Not looked at in refused cases, which compare with the starting value instead.
    int value;  // the field's value after a done edit
    bool done;
  } cases[] = {
      {"news from the own team", [id] { return SetManagerNewsSubscription(id, kNewsOwnTeam); }, scope, kNewsOwnTeam,
       true},
      {"no news", [id] { return SetManagerNewsSubscription(id, kNewsNone); }, scope, kNewsNone, true},
      {"scope 6", [id] { return SetManagerNewsSubscription(id, kNewsWorld + 1); }, scope, 0, false},
      {"the head coach's scope", [&w] { return SetManagerNewsSubscription(w.headCoach->id, kNewsNone); }, scope, 0,
       false},
      {"injury stop 7", [id] { return SetManagerInjuryStopThreshold(id, 7); }, injury, 7, true},
      {"injury stop 8", [id] { return SetManagerInjuryStopThreshold(id, 8); }, injury, 0, false},
      {"injury stop -1", [id] { return SetManagerInjuryStopThreshold(id, -1); }, injury, 0, false},
      {"day-to-day stop 6", [id] { return SetManagerDayToDayStopThreshold(id, 6); }, dayToDay, 6, true},
      {"day-to-day stop 7", [id] { return SetManagerDayToDayStopThreshold(id, 7); }, dayToDay, 0, false},
      {"nobody's day-to-day stop", [] { return SetManagerDayToDayStopThreshold(100000, 1); }, dayToDay, 0, false},
  };
  for (const auto& c : cases) {
    // Reset before each case to values that no accepted edit uses, such as 3 against an injury
    // stop of 7, so a done edit always shows as a change.
    m->newsSubscription = kNewsWorld;
    m->injuryStopThreshold = 3;
    m->dayToDayStopThreshold = 2;
    const int start = c.field();
    // Created inside the loop, so its list holds the events of this one edit.
    HeardEvents heard;
    EXPECT_EQ(c.edit(), c.done) << c.what;
    EXPECT_EQ(c.field(), c.done ? c.value : start) << c.what;
    EXPECT_EQ(heard.names, c.done ? QStringList{"StaffEdited"} : QStringList()) << c.what;
  }
}

TEST(ManagerSettings, OnOffOptionsFollowTheirOrder) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  CPersonal* m = w.manager;
  // A flag's place in this array is its option number, so the order here has to match the one
  // SetManagerOption uses. An entry left out would be a null pointer at the end, and the loop
  // below writes through every pointer.
  bool* const flags[kManagerOptionCount] = {
      &m->categoryNews[0],        &m->categoryNews[1],      &m->categoryNews[2],   &m->categoryNews[3],
      &m->categoryNews[4],        &m->categoryNews[5],      &m->categoryNews[6],   &m->categoryNews[7],
      &m->categoryNews[8],        &m->shortlistNews,        &m->stopOnInjury,      &m->stopOnDayToDayInjury,
      &m->stopOnInjuryListReturn, &m->personalMessageBreak, &m->tradeProposalBreak};
  for (int option = 0; option < kManagerOptionCount; ++option) {
    // With all flags on and one switched off, a setter that hits the wrong flag fails twice: at
    // the flag it cleared and at the one it missed.
    for (bool* flag : flags) *flag = true;
    HeardEvents heard;
    EXPECT_TRUE(SetManagerOption(m->id, option, false)) << option;
    for (int other = 0; other < kManagerOptionCount; ++other) {
      EXPECT_EQ(*flags[other], other != option) << option << " " << other;
      EXPECT_EQ(ManagerOptionValue(*m, other), other != option) << option << " " << other;
    }
    EXPECT_EQ(heard.names, QStringList{"StaffEdited"}) << option;
  }
  HeardEvents heard;
  // One past the last option, then one before the first, then a valid option for a staff member
  // who is not the human manager.
  EXPECT_FALSE(SetManagerOption(m->id, kManagerOptionCount, false));
  EXPECT_FALSE(SetManagerOption(m->id, -1, false));
  EXPECT_FALSE(SetManagerOption(w.headCoach->id, kOptionStopOnInjury, false));
  // Reading past the end gives false, although all flags but the last one are on at this point.
  EXPECT_FALSE(ManagerOptionValue(*m, kManagerOptionCount));
  EXPECT_TRUE(heard.names.isEmpty());
}

// The play mode needs MayChangePlayMode: open in a game of one manager, shut in a shared game
// to a manager out of commissioner mode; fog of war also needs an open world.
TEST(ManagerSettings, PlayModeEditsAskMayChangePlayMode) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  CPersonal* m = w.manager;
  m->commissioner = false;
  // Together with the commissioner flag set to false above, this makes the one combination in
  // which the play mode is shut.
  world.Sim().MultipleManagers = true;
  world.Sim().BlindMode = false;
  {
    HeardEvents heard;
    EXPECT_FALSE(SetManagerCommissioner(m->id, true));
    EXPECT_FALSE(SetManagerBlindMode(m->id, true));
    EXPECT_FALSE(m->commissioner);
    EXPECT_FALSE(world.Sim().BlindMode);
    EXPECT_TRUE(heard.names.isEmpty());
  }
  // Back to a game of one manager, which opens both edits without any change to the manager
  // himself.
  world.Sim().MultipleManagers = false;
  HeardEvents heard;
  EXPECT_TRUE(SetManagerCommissioner(m->id, true));
  EXPECT_TRUE(SetManagerBlindMode(m->id, true));
  EXPECT_TRUE(m->commissioner);
  // Blind mode is switched through a manager's id but kept in the sim, yet it is announced as a
  // staff edit too.
  EXPECT_TRUE(world.Sim().BlindMode);
  EXPECT_EQ(heard.names, QStringList({"StaffEdited", "StaffEdited"}));
}

// The staff world's manager-coach and his farm rows (farmA row 0, farmB row 1).
TEST(ManagerSettings, AreaControlKeepsTheLocksOfHeadCoachesAndFarmTeams) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  CPersonal* m = w.manager;
  // SetFarmControl and GetFarmControl want the row, while the setter under test wants the team id,
  // so both are needed here.
  const int farmA = FindFarmControlRow(*m, w.farmA->id);
  ASSERT_GE(farmA, 0);
  const struct {
    const char* what;
    // Written into the same manager for each case, since the role decides which areas are locked:
    // a head coach may set his tactics but not trades, nor a farm team's roster moves.
    int role;
    qint32 farm;  // kNoIndex: his own team
    int area;
    bool done;
  } cases[] = {
      {"own trades", kRoleManagerAndCoach, kNoIndex, kAreaTrades, true},
      {"own area 8", kRoleManagerAndCoach, kNoIndex, kManagementAreaCount, false},
      {"a head coach's trades", kRoleHeadCoach, kNoIndex, kAreaTrades, false},
      {"a head coach's tactics", kRoleHeadCoach, kNoIndex, kAreaTactics, true},
      {"farm lineup", kRoleManagerAndCoach, w.farmA->id, kAreaLineup, true},
      {"farm training", kRoleManagerAndCoach, w.farmA->id, kAreaTraining, true},
      {"farm draft", kRoleManagerAndCoach, w.farmA->id, kAreaDraft, false},
      {"farm scouting", kRoleManagerAndCoach, w.farmA->id, kAreaScouting, false},
      {"a head coach's farm roster moves", kRoleHeadCoach, w.farmA->id, kAreaRosterMoves, false},
      {"a team without a row", kRoleManagerAndCoach, w.team->id, kAreaLineup, false},
  };
  for (const auto& c : cases) {
    m->role = c.role;
    // Both sets start fully on, the manager's own flags and the farm row, so a write to the wrong
    // set is noticed.
    for (bool& flag : m->controlFlags) flag = true;
    for (int area = 0; area < kManagementAreaCount; ++area) m->SetFarmControl(farmA, area, 1);
    HeardEvents heard;
    const bool done = c.farm == kNoIndex ? SetManagerAreaControl(m->id, c.area, false)
                                         : SetManagerFarmAreaControl(m->id, c.farm, c.area, false);
    EXPECT_EQ(done, c.done) << c.what;
    for (int area = 0; area < kManagementAreaCount; ++area) {
      // At most one area in one of the two sets may go off. For "farm lineup" that is the lineup
      // value in farmA's row, while his own lineup flag stays on; after a refusal nothing is
      // cleared in either.
      const bool cleared = c.done && area == c.area;
      EXPECT_EQ(m->controlFlags[area], !(cleared && c.farm == kNoIndex)) << c.what << " " << area;
      EXPECT_EQ(m->GetFarmControl(farmA, area), !(cleared && c.farm != kNoIndex)) << c.what << " " << area;
    }
    EXPECT_EQ(heard.names, c.done ? QStringList{"StaffEdited"} : QStringList()) << c.what;
  }
}

TEST(ManagerSettings, TeamControlSetsEveryAreaOrTheFarmTeamsFive) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  CPersonal* m = w.manager;
  const int farmB = FindFarmControlRow(*m, w.farmB->id);
  ASSERT_GE(farmB, 0);
  for (int area = 0; area < kManagementAreaCount; ++area) m->SetFarmControl(farmB, area, 1);
  HeardEvents heard;
  // kNoIndex means his own team, where all eight areas are switched together.
  EXPECT_TRUE(SetManagerTeamControl(m->id, kNoIndex, false));
  for (bool flag : m->controlFlags) EXPECT_FALSE(flag);
  EXPECT_TRUE(SetManagerTeamControl(m->id, w.farmB->id, false));
  for (int area = 0; area < kManagementAreaCount; ++area) {
    // A farm edit passes over these three areas, so they keep the 1 set above while the other five
    // drop to 0.
    const bool kept = area == kAreaTrades || area == kAreaDraft || area == kAreaScouting;
    EXPECT_EQ(m->GetFarmControl(farmB, area), kept) << area;
  }
  // One event for each call, however many areas it switched.
  EXPECT_EQ(heard.names, QStringList({"StaffEdited", "StaffEdited"}));
  heard.Clear();
  // His own team has no farm row, so naming it by id is refused; it is reached through kNoIndex
  // only. The head coach is refused because the settings belong to the human manager.
  EXPECT_FALSE(SetManagerTeamControl(m->id, w.team->id, true));
  EXPECT_FALSE(SetManagerTeamControl(w.headCoach->id, kNoIndex, true));
  EXPECT_TRUE(heard.names.isEmpty());
}
