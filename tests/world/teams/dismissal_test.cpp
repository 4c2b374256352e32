/*
 * Puts a club with a manager, a head coach and assistants into a fresh world, dismisses one of
 * them and checks the club's posts, the person's closed job and the events posted.
 * ScopedRandScript fixes the random draws, so a script has to be alive before the call that is to
 * consume it. DismissalCounts likewise has to exist before the dismissal, since it sees nothing
 * posted earlier. Most cases compare a computer-run club with a human one, or a person who can be
 * fired with one who cannot.
 */
#include <gtest/gtest.h>

#include "fixtures/draftowner_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/hotseat_world.h"
#include "support/random_control.h"
#include "world/records/store/worldevents.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Counts the dismissal events while it lives.
struct DismissalCounts {
  // The counters stand before the subscriptions because members are built in declaration order and
  // destroyed in reverse, so the handlers' targets outlive the handlers. The handlers capture
  // this, so the object has to stay where it was created.
  int managerFired = 0;
  int gmDismissed = 0;
  int coachDismissed = 0;
  WorldEventSubscription fired = SubscribeWorldEvent<ManagerFired>(WorldSubscriberRank::kObserver,
                                                                   [this](const ManagerFired&) { ++managerFired; });
  // The conditional yields the counter itself, not a copy, so the increment lands in gmDismissed
  // or coachDismissed according to the event's flag.
  WorldEventSubscription dismissed = SubscribeWorldEvent<StaffDismissed>(
      WorldSubscriberRank::kObserver,
      [this](const StaffDismissed& e) { ++(e.generalManager ? gmDismissed : coachDismissed); });
};

// The job is closed today (2015-01-15) and the season record marked.
void ExpectJobEnded(const CPersonal& person) {
  EXPECT_EQ(person.team, -1);
  EXPECT_EQ(person.salary, 0);
  EXPECT_EQ(person.contractYears, 0);
  // The exact size means one job entry, whose fields 5 to 7 hold the end date as year, month and
  // day. A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(person.jobHistory.size(), kJobHistoryFields);
  EXPECT_EQ(person.jobHistory.mid(5, 3), (QList<qint32>{2015, 1, 15}));
  ASSERT_EQ(person.seasonRecords.size(), 1);
  EXPECT_TRUE(person.seasonRecords.at(0)->dismissed);
}

}  // namespace

TEST(Dismissal, SeasonGoalAfterEachDismissal) {
  // Indexed by the goal before the dismissal. A manager's dismissal lifts goals 0 and 1 by two and
  // goals 2 and 3 by one; a coach's lifts each by one. Goal 4 is the ceiling for both.
  const quint16 afterManager[] = {2, 3, 3, 4, 4};
  const quint16 afterCoach[] = {1, 2, 3, 4, 4};
  for (quint16 goal = 0; goal <= 4; ++goal) {
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    w.club->ownerGoal = goal;
    w.club->DismissGeneralManager();
    EXPECT_EQ(w.club->ownerGoal, afterManager[goal]) << "manager, goal " << goal;
    // The manager's dismissal has just changed the goal, so it is set again before the coach is
    // tried.
    w.club->ownerGoal = goal;
    // A draw of 1.0 gives r = 1 + 100 = 101, above 50, so both assistants stay.
    ScopedRandScript stay({1.0, 1.0});
    w.club->DismissHeadCoach();
    EXPECT_EQ(w.club->ownerGoal, afterCoach[goal]) << "coach, goal " << goal;
  }
}

TEST(Dismissal, ComputerTeamLetsItsManagerGo) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  DismissalCounts posted;
  // A free manager ahead of the club's own coach: the coach keeps his post.
  w.headCoach->reputation = 20;
  CPersonal* successor = AddReviewStaff(world, kRoleGeneralManager, 40, -1);
  w.club->staffCompensation = 1000;
  {
    ScopedRandScript draws({1.0, 0.0, 0.0});  // nobody from within, no outside bonus
    w.club->DismissGeneralManager();
  }
  ExpectJobEnded(*w.manager);
  EXPECT_EQ(w.club->generalManager, successor->id);
  EXPECT_EQ(w.club->headCoach, w.headCoach->id);
  // Starting from 1000 shows that the 100000 is added to the sum and does not replace it.
  EXPECT_EQ(w.club->staffCompensation, 1000 + 100000);
  // A computer manager's dismissal is posted as StaffDismissed and not as ManagerFired; for a
  // human manager it is the other way round.
  EXPECT_EQ(posted.gmDismissed, 1);
  EXPECT_EQ(posted.managerFired, 0);
}

TEST(Dismissal, HumanManagerIsToldAndLosesTheTeam) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  DismissalCounts posted;
  w.manager->humanManager = true;
  w.manager->role = kRoleManagerAndCoach;
  w.club->headCoach = w.manager->id;
  w.club->humanControlled = true;
  w.club->DismissGeneralManager();
  ExpectJobEnded(*w.manager);
  EXPECT_EQ(posted.managerFired, 1);
  EXPECT_EQ(posted.gmDismissed, 0);
  EXPECT_EQ(w.manager->simulationStop, 2);
  EXPECT_EQ(w.manager->lastJobChangeDate, QDate(2015, 1, 15));
  EXPECT_FALSE(w.club->humanControlled);
  // He coached too: he holds neither post.
  EXPECT_NE(w.club->generalManager, w.manager->id);
  EXPECT_NE(w.club->headCoach, w.manager->id);
}

TEST(Dismissal, ManagerWhoCannotBeFiredStays) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  DismissalCounts posted;
  w.manager->humanManager = true;
  w.manager->canBeFired = false;
  w.manager->role = kRoleManagerAndCoach;
  w.club->headCoach = w.manager->id;
  w.club->DismissGeneralManager();
  // As head coach he stays too, but the assistants still draw: r = 1 + 100 u leaves at 50 or less.
  ScopedRandScript draws({0.49, 0.5});
  w.club->DismissHeadCoach();
  EXPECT_EQ(w.manager->team, w.club->id);
  EXPECT_EQ(w.club->generalManager, w.manager->id);
  EXPECT_EQ(w.club->headCoach, w.manager->id);
  EXPECT_EQ(w.club->ownerGoal, 2);
  EXPECT_EQ(posted.gmDismissed + posted.coachDismissed + posted.managerFired, 0);
  EXPECT_EQ(w.assistants.at(0)->team, -1);
  EXPECT_EQ(w.assistants.at(0)->salary, 0);
  EXPECT_EQ(w.assistants.at(1)->team, w.club->id);
}

TEST(Dismissal, HeadCoachGoes) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  DismissalCounts posted;
  ScopedRandScript stay({1.0, 1.0});
  w.club->DismissHeadCoach();
  ExpectJobEnded(*w.headCoach);
  EXPECT_NE(w.club->headCoach, w.headCoach->id);
  EXPECT_EQ(w.club->generalManager, w.manager->id);
  EXPECT_EQ(w.club->staffCompensation, 100000);
  EXPECT_EQ(posted.coachDismissed, 1);
  // An empty script shows that both draws were really taken, so the assistant stayed by his draw
  // and not because he was passed over.
  EXPECT_EQ(stay.Left(), 0);
  EXPECT_EQ(w.assistants.at(0)->team, w.club->id);
}

// Assistants who follow a dismissed coach out are replaced by a computer-run club, never by
// themselves; a club run by a human is left to its manager.
TEST(Dismissal, AComputerClubFillsThePostsOfTheAssistantsWhoLeave) {
  for (const bool human : {false, true}) {
    SCOPED_TRACE(human);
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    w.club->humanControlled = human;
    w.headCoach->retired = true;  // no coach to dismiss: only the assistants draw
    w.club->headCoach = -1;
    const QList<CPersonal*> free = {AddReviewStaff(world, kRoleAssistantCoach, 30, -1),
                                    AddReviewStaff(world, kRoleAssistantCoach, 25, -1)};
    {
      // A draw of 0.0 gives r = 1, so both assistants leave.
      ScopedRandScript leave({0.0, 0.0});
      w.club->DismissHeadCoach();
      EXPECT_EQ(leave.Left(), 0);
    }
    for (const CPersonal* assistant : w.assistants) EXPECT_EQ(assistant->team, -1);
    // There are as many free coaches as vacancies, so a computer club must take both, while under
    // a human manager both remain without a team.
    for (const CPersonal* hired : free) EXPECT_EQ(hired->team, human ? -1 : w.club->id);
  }
}
