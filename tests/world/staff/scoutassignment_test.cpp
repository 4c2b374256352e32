/*
 * Checks how a scout's assignment is stored and described, without running the scouting itself. A
 * scout keeps jobs as rows in one flat list of numbers, beside a row count, a progress counter and
 * a list of target players, and these have to change together. The assignment calls write that
 * state, while GetScoutJobValue and the two text getters read it back. Some tests also edit the
 * fields by hand to set up a state. The last test covers the manager's short list, which holds
 * player pointers but is edited by player id.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
QList<double> Row(const CPersonal& scout, int row) {
  return scout.assignmentValues.mid(row * kAssignmentValuesPerJob, kAssignmentValuesPerJob);
}

// Slot 13 of a row holds the days left. The assignment has to come first, because a scout without
// a job has no row to write into.
void SetDaysLeft(CPersonal& scout, double days) {
  scout.SetScoutingAssignment(ScoutJobCriteria());
  scout.assignmentValues[13] = days;
}
}  // namespace

TEST(ScoutAssignment, StartDateSkipsJulyAndAugust) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  const struct {
    QDate today, stamp;
  } cases[] = {{QDate(2014, 7, 20), QDate(2014, 9, 1)},
               {QDate(2014, 8, 31), QDate(2014, 9, 1)},
               {QDate(2014, 9, 1), QDate(2014, 9, 1)},
               {QDate(2014, 6, 30), QDate(2014, 6, 30)}};
  // The world date has to be set before the job is assigned, since the assignment stamps the start
  // date from it. 20 July and 31 August both give 1 September, while 30 June and 1 September stay
  // as they are.
  for (const auto& c : cases) {
    world.SetWorldDate(c.today);
    w.scout->SetScoutingAssignment(ScoutJobCriteria());
    EXPECT_EQ(w.scout->assignmentStartDate, c.stamp) << c.today.toString().toStdString();
  }
}

TEST(ScoutAssignment, NewJobReplacesTheLastRowAndStartsAfresh) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  CPersonal& scout = *w.scout;  // two rows, progress 3, two targets
  // Copied before the call, because the new job goes in at row 0 and pushes this one down to row
  // 1. The former row 1 drops out, so the count stays at 2.
  const QList<double> formerFirst = Row(scout, 0);
  ScoutJobCriteria job;
  job.region = 5;
  job.rightsAvailable = true;
  job.lengthDays = 28;
  scout.SetScoutingAssignment(job);

  EXPECT_EQ(scout.assignmentCount, 2);
  ASSERT_EQ(scout.assignmentValues.size(), 2 * kAssignmentValuesPerJob);
  EXPECT_EQ(Row(scout, 1), formerFirst);
  EXPECT_EQ(scout.GetScoutJobValue(0, 0), 5.0);
  // This slot stores a ticked rightsAvailable as 0, so a reader must not take 0 for "off".
  EXPECT_EQ(scout.GetScoutJobValue(0, 7), 0.0);  // ticked
  EXPECT_EQ(scout.GetScoutJobValue(0, 13), 28.0);
  EXPECT_TRUE(scout.scoutingTargets.isEmpty());
  EXPECT_EQ(scout.assignmentProgress, 0);
  // Outside the rows the neutral value is -1, never a ticked box.
  EXPECT_EQ(scout.GetScoutJobValue(2, 0), -1.0);
  // A row has 19 slots, 0 to 18, so 19 is the first column past the end. It must not run on into
  // row 1 of the flat list.
  EXPECT_EQ(scout.GetScoutJobValue(0, 19), -1.0);
  EXPECT_EQ(scout.GetScoutJobValue(0, -1), -1.0);
}

TEST(ScoutAssignment, DefaultJobPutsThePlayerFirst) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  CPlayer* able = w.rivals[0];
  // A leftover target, there to show that the default job replaces the target list instead of
  // adding to it.
  w.scout->scoutingTargets << w.rivals[1];
  ASSERT_TRUE(w.scout->SetDefaultScoutingAssignment(able));
  EXPECT_EQ(w.scout->assignmentCount, 1);
  EXPECT_EQ(w.scout->assignmentValues,
            (QList<double>{-1, -1, -1, -1, -1, -1, -1, 1.0, 1.0, 0.0, 99.0, 0.0, 99.0, 7, 0.0, 1.0, 1.0, 0, 1.0}));
  EXPECT_EQ(w.scout->scoutingTargets, QList<CPlayer*>{able});

  // A fully scouted player is refused and nothing changes.
  w.club->FindOrAddScoutingReport(w.rivals[2])->state = 4;
  // Taken after the successful call, so the two refusals below are compared with a real job and
  // not with an empty list.
  const QList<double> before = w.scout->assignmentValues;
  EXPECT_FALSE(w.scout->SetDefaultScoutingAssignment(w.rivals[2]));
  EXPECT_FALSE(w.scout->SetDefaultScoutingAssignment(nullptr));
  EXPECT_EQ(w.scout->assignmentValues, before);
  EXPECT_EQ(w.scout->scoutingTargets, QList<CPlayer*>{able});
}

TEST(ScoutAssignment, TeamVisitTargetsThePlayerThenHisMatesAndKeepsOneRow) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  CPersonal& scout = *w.scout;
  ScoutJobCriteria job;
  job.scoutForAbility = true;
  scout.SetScoutingAssignment(job);
  // Count and values are edited by hand here, so both lines are needed to keep the list at count
  // times 19 numbers. The visit then has to cut 38 numbers back to 19 as it sets the count to 1.
  scout.assignmentCount = 2;  // a second row, as a scout with two jobs has
  scout.assignmentValues << Row(scout, 0);
  scout.assignmentProgress = 4;

  scout.AssignScoutToTeamOf(w.rivals[2]);
  EXPECT_EQ(scout.scoutingTargets, (QList<CPlayer*>{w.rivals[2], w.rivals[0], w.rivals[1]}));
  // The count and the values agree, so the staff file reads back.
  EXPECT_EQ(scout.assignmentCount, 1);
  EXPECT_EQ(scout.assignmentValues.size(), kAssignmentValuesPerJob);
  EXPECT_EQ(scout.assignmentProgress, 0);

  scout.assignmentValues[8] = 1.0;  // for potential
  // The named player leads whatever his rank: a league search for potential puts rivals[1] ahead
  // of him, yet here he comes first.
  scout.AssignScoutToTeamOf(w.rivals[0]);
  EXPECT_EQ(scout.scoutingTargets, (QList<CPlayer*>{w.rivals[0], w.rivals[1], w.rivals[2]}));
  // A player without a team has no mates to add, so he is the only target.
  scout.AssignScoutToTeamOf(w.freeAgent);
  EXPECT_EQ(scout.scoutingTargets, QList<CPlayer*>{w.freeAgent});
}

TEST(ScoutAssignment, TimeLeftText) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  EXPECT_EQ(w.scout->GetAssignmentTimeLeftText(), QStringLiteral("-"));  // no assignment
  const struct {
    double days;
    const char* text;
  } cases[] = {{8, "2 Weeks"},    {7, "1 Week"}, {1, "1 Week"}, {106, "16 Weeks"},
               {105, "15 Weeks"}, {0, "-"},      {-7, "-"},     {99, "15 Weeks"}};
  // Weeks are rounded up: 105 days are exactly 15 weeks, 106 start a 16th, and 99 (14 weeks and a
  // day) give 15. Zero or fewer days read as no time left, the same text as no assignment.
  for (const auto& c : cases) {
    SetDaysLeft(*w.scout, c.days);
    EXPECT_EQ(w.scout->GetAssignmentTimeLeftText(), QString::fromLatin1(c.text)) << c.days;
  }
}

TEST(ScoutAssignment, AssignmentText) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  CPersonal& scout = *w.scout;
  EXPECT_EQ(scout.GetAssignmentText(), QStringLiteral("No Assignment"));

  const int nordic = w.geography.regions.nordic->GetIndex();
  // The cases fix the order of precedence: region, team, league, draft, first target, short list,
  // free agents. A team's text takes its league in brackets, which stay empty when the job has no
  // league. -1 means not set, while an index that finds nothing gives an empty text and not "No
  // Assignment".
  const struct {
    int region, league, team, draft;
    bool shortlist, freeAgents, target;
    QString text;
  } cases[] = {
      {nordic, w.league->id, w.club->id, -1, false, false, false, QStringLiteral("Nordic Countries")},
      {-1, w.league->id, w.club->id, -1, false, false, false, QStringLiteral("Toronto Scouts (SCL)")},
      {-1, -1, w.club->id, -1, false, false, false, QStringLiteral("Toronto Scouts ()")},
      {-1, w.euroLeague->id, -1, w.draft->id, false, false, false, QStringLiteral("Euro Scout League")},
      {-1, -1, -1, w.draft->id, true, false, true, QStringLiteral("Scout Draft")},
      {-1, -1, -1, -1, true, true, true, QStringLiteral("Sam Able")},
      {-1, -1, -1, -1, true, true, false, QStringLiteral("Short List")},
      {-1, -1, -1, -1, false, true, false, QStringLiteral("Free Agents")},
      {-1, -1, -1, -1, false, false, false, QStringLiteral("No Assignment")},
      {40, -1, -1, -1, false, false, false, QString()},  // a region that no longer exists
      {-1, -1, 40, -1, false, false, false, QString()},
  };
  for (const auto& c : cases) {
    ScoutJobCriteria job;
    job.region = c.region;
    job.league = c.league;
    job.team = c.team;
    job.draft = c.draft;
    job.shortlist = c.shortlist;
    job.freeAgents = c.freeAgents;
    scout.SetScoutingAssignment(job);
    // Added after the assignment, because SetScoutingAssignment empties the target list.
    if (c.target) scout.scoutingTargets << w.rivals[0];
    EXPECT_EQ(scout.GetAssignmentText(), c.text) << c.text.toStdString();
  }
}

TEST(ScoutAssignment, ShortList) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  CPersonal& manager = *w.manager;
  const qint32 able = w.rivals[0]->id, baker = w.rivals[1]->id;
  manager.AddToShortList(able);
  manager.AddToShortList(able);
  // Ids are positions in g_PlayerList, so its size is the first invalid id. This, -1 and the
  // repeated add above must all leave the list with one entry.
  manager.AddToShortList(g_PlayerList.size());
  manager.AddToShortList(-1);
  EXPECT_EQ(manager.shortList, QList<CPlayer*>{w.rivals[0]});
  EXPECT_TRUE(manager.IsOnShortList(able));
  EXPECT_FALSE(manager.IsOnShortList(baker));

  // Listed twice (an old save): one removal takes the first entry only.
  manager.shortList = {w.rivals[0], w.rivals[1], w.rivals[0]};
  manager.RemoveFromShortList(able);
  EXPECT_EQ(manager.shortList, (QList<CPlayer*>{w.rivals[1], w.rivals[0]}));
  // Removing a player who is not listed changes nothing.
  manager.RemoveFromShortList(w.freeAgent->id);
  EXPECT_EQ(manager.shortList.size(), 2);
}
