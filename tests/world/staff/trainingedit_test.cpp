/*
 * Edits a club's training schedules on behalf of a manager and checks what changes, what is
 * refused and what is announced. The schedules live in the list of the club's head coach, so an
 * edit first has to find that coach through the team. An accepted edit writes to that list and is
 * heard as one event; a refused one returns false and leaves the schedules as they were. The
 * fixture gives the tests a valid assistant to assign and another who belongs to a farm team.
 */
#include "world/staff/trainingedit.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The staff world's club: its head coach keeps the fourteen standard schedules, the first run by
// the assistant; a second assistant joins, and a third works for the first farm team.
class TrainingEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    second = world.AddStaff(kRoleAssistantCoach);
    second->team = w.team->id;
    farmAssistant = world.AddStaff(kRoleAssistantCoach);
    farmAssistant->team = w.farmA->id;
    // The tests read schedules straight from w.headCoach, which only makes sense if the edits find
    // the same coach; otherwise setup stops here.
    ASSERT_EQ(GetTrainingHeadCoach(*w.team), w.headCoach);
  }

  const CTrainingSchedule& Schedule(int index) const { return w.headCoach->trainingSchedules.at(index); }

  FixtureWorld world;
  // Built from world, so world has to be declared before it: members are initialised in the order
  // of their declaration.
  StaffWorld w = world.BuildStaffWorld();
  CPersonal* second = nullptr;
  CPersonal* farmAssistant = nullptr;
  HeardEvents heard;
};

TEST_F(TrainingEdit, TheAssistantsOfTheClubMayRunSchedules) {
  // The order of the list counts too. The scout belongs to the staff world as well but is no
  // candidate.
  EXPECT_EQ(GetTrainingCoachCandidates(*w.team), QList<int>({w.assistant->id, second->id}));
  EXPECT_EQ(GetTrainingCoachCandidates(*w.farmA), QList<int>({farmAssistant->id}));
}

TEST_F(TrainingEdit, ACoachRunsOneScheduleOfTheList) {
  ASSERT_EQ(Schedule(0).assignedCoach, w.assistant->id);
  // Taking schedule 1 has to free schedule 0, which he ran until now. Two schedules change, yet a
  // single event is expected.
  ASSERT_TRUE(AssignTrainingCoach(w.manager, *w.team, 1, w.assistant->id));
  EXPECT_EQ(Schedule(1).assignedCoach, w.assistant->id);
  EXPECT_EQ(Schedule(0).assignedCoach, kNoIndex);
  EXPECT_EQ(heard.names, QStringList{"StaffEdited"});

  ASSERT_TRUE(AssignTrainingCoach(w.manager, *w.team, 1, second->id));  // the schedule changes hands
  EXPECT_EQ(Schedule(1).assignedCoach, second->id);
  // The assistant who was replaced ends up with no schedule at all; he isn't put back on schedule
  // 0.
  for (int s = 0; s < w.headCoach->trainingSchedules.size(); ++s)
    EXPECT_NE(Schedule(s).assignedCoach, w.assistant->id) << s;
}

TEST_F(TrainingEdit, RefusesOthersCoachesAndSchedulesThatDoNotExist) {
  CPersonal* rival = world.AddHumanManager(w.farmB->id);
  // Each row spoils one argument of a call that would otherwise succeed. The list size and
  // schedule 14 are the first numbers past the end of their lists.
  const struct {
    const char* what;
    const CPersonal* manager;
    int schedule;
    int staff;
  } cases[] = {
      {"no manager", nullptr, 1, second->id},
      {"another club's manager", rival, 1, second->id},
      {"the farm team's assistant", w.manager, 1, farmAssistant->id},
      {"the scout", w.manager, 1, w.scout->id},
      {"no staff member", w.manager, 1, g_PersonalList.size()},
      {"a schedule past the list", w.manager, 14, second->id},
      {"a negative schedule", w.manager, -1, second->id},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(AssignTrainingCoach(c.manager, *w.team, c.schedule, c.staff)) << c.what;
    // Schedule 0 must keep its assistant and schedule 1 stay free, so a refusal can't leave half
    // an edit behind.
    EXPECT_EQ(Schedule(0).assignedCoach, w.assistant->id) << c.what;
    EXPECT_EQ(Schedule(1).assignedCoach, kNoIndex) << c.what;
  }
  EXPECT_TRUE(heard.names.isEmpty());

  rival->commissioner = true;  // a commissioner may assign for any club
  EXPECT_TRUE(AssignTrainingCoach(rival, *w.team, 1, second->id));
}

TEST_F(TrainingEdit, IntensitiesStayWithinTheirRange) {
  // Both ends of the range, 0 and kMaxTrainingIntensity, are allowed. Setting 0 counts as an edit
  // and is announced like the others.
  const struct {
    const char* what;
    int schedule, intensity, value;
    bool done;
  } cases[] = {
      {"the top", 2, CTrainingSchedule::kGoalieTechnique, kMaxTrainingIntensity, true},
      {"none", 2, CTrainingSchedule::kPhysical, 0, true},
      {"above the top", 2, CTrainingSchedule::kOffense, kMaxTrainingIntensity + 1, false},
      {"negative", 2, CTrainingSchedule::kOffense, -1, false},
      {"a ninth weight", 2, CTrainingSchedule::kIntensityCount, 5, false},
      {"no schedule", 14, CTrainingSchedule::kOffense, 5, false},
  };
  for (const auto& c : cases) {
    // Events pile up across rows; without clearing, the count would include those of earlier rows.
    heard.Clear();
    EXPECT_EQ(SetTrainingIntensity(w.manager, *w.team, c.schedule, c.intensity, c.value), c.done) << c.what;
    EXPECT_EQ(heard.names.size(), c.done ? 1 : 0) << c.what;
  }
  EXPECT_EQ(Schedule(2).intensities[CTrainingSchedule::kGoalieTechnique], kMaxTrainingIntensity);
  // Values out of range are refused, not clamped: after trying one above the top and -1, the
  // weight is still 0.
  EXPECT_EQ(Schedule(2).intensities[CTrainingSchedule::kOffense], 0);

  CPersonal* rival = world.AddHumanManager(w.farmB->id);
  EXPECT_FALSE(SetTrainingIntensity(rival, *w.team, 2, CTrainingSchedule::kOffense, 4));
  EXPECT_EQ(Schedule(2).intensities[CTrainingSchedule::kOffense], 0);
}

TEST_F(TrainingEdit, ATeamWithoutStaffHasNoScheduleToEdit) {
  CTeam* empty = world.AddTeam(w.league->id);
  CPersonal* commissioner = world.AddHumanManager(w.farmB->id);
  // The flag gets him past the question of whose club it is, so the refusals below come from the
  // lack of a head coach.
  commissioner->commissioner = true;
  EXPECT_EQ(GetTrainingHeadCoach(*empty), nullptr);
  EXPECT_FALSE(SetTrainingIntensity(commissioner, *empty, 0, CTrainingSchedule::kOffense, 4));
  EXPECT_FALSE(AssignTrainingCoach(commissioner, *empty, 0, second->id));
}

}  // namespace
