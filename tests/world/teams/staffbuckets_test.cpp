// The staff index's buckets: list order, one visit per person, and team ids outside the list.
#include <gtest/gtest.h>

#include <QVector>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "fixtures/hotseat_world.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

namespace {

void AddJob(CPersonal* staff, qint32 teamId) {
  staff->jobHistory.append(teamId);
  for (int field = 1; field < kJobHistoryFields; ++field) staff->jobHistory.append(-1);
  ++staff->jobHistoryCount;
}

QVector<qint32> Visited(bool history, qint32 teamId) {
  QVector<qint32> ids;
  const auto note = [&ids](qint32 at, CPersonal&) {
    ids.append(at);
    return true;
  };
  if (history)
    VisitJobHistoryStaff(teamId, note);
  else
    VisitTeamStaff(teamId, note);
  return ids;
}

}  // namespace

// A history naming the club twice visits its person once; a team id outside the list is read by
// every lookup; visits come in list order, each person once.
TEST(StaffBuckets, EachPersonOnceInListOrderWithUnknownTeams) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  const qint32 club = w.club->id;
  const qint32 outside = g_TeamList.size() + 3;
  CPersonal* twice = world.AddStaff(kRoleHeadCoach);
  AddJob(twice, club);
  AddJob(twice, w.rival->id);
  AddJob(twice, club);
  CPersonal* stray = world.AddStaff(kRoleHeadCoach);
  stray->team = outside;
  AddJob(stray, -7);
  AddJob(stray, outside);
  CPersonal* former = world.AddStaff(kRoleHeadCoach);
  AddJob(former, club);

  const StaffIndexScope scope;
  for (const bool history : {true, false}) {
    const QVector<qint32> ids = Visited(history, history ? club : w.rival->id);
    SCOPED_TRACE(history ? "job history" : "team");
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a person visited twice";
    EXPECT_TRUE(ids.contains(stray->id));
    EXPECT_EQ(ids.contains(twice->id), history);
    EXPECT_EQ(ids.contains(former->id), history);
  }
  // Every person the club's history lookup visits, and nobody else, names it or a team outside.
  for (qint32 at : Visited(true, club)) {
    const CPersonal* staff = GetPersonalByIndex(at);
    bool named = false;
    for (int row = 0; row + kJobHistoryFields <= staff->jobHistory.size(); row += kJobHistoryFields)
      named = named || staff->jobHistory.at(row) == club || staff->jobHistory.at(row) >= g_TeamList.size() ||
              staff->jobHistory.at(row) < -1;
    EXPECT_TRUE(named) << at;
  }
  EXPECT_EQ(Visited(false, club).count(twice->id), 0);
}

// The two lookups' parts are built at their own first lookups: each visits the people appended
// to the list since its own build, and a list that shrank since builds it again.
TEST(StaffBuckets, EachPartSeesThePeopleAppendedSinceItsOwnBuild) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  const qint32 club = w.club->id;
  const StaffIndexScope scope;
  const QVector<qint32> staffBefore = Visited(false, club);
  ASSERT_FALSE(staffBefore.isEmpty());

  CPersonal* early = world.AddStaff(kRoleHeadCoach);  // before the history part's build
  early->team = club;
  AddJob(early, club);
  const QVector<qint32> history = Visited(true, club);
  EXPECT_TRUE(history.contains(early->id));
  CPersonal* late = world.AddStaff(kRoleHeadCoach);  // after both builds
  late->team = club;
  AddJob(late, club);
  for (const bool historyLookup : {false, true}) {
    SCOPED_TRACE(historyLookup ? "job history" : "team");
    const QVector<qint32> ids = Visited(historyLookup, club);
    EXPECT_EQ(ids.count(early->id), 1);
    EXPECT_EQ(ids.count(late->id), 1);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  }

  // Both appended people go again: each part is built afresh and visits only who is listed.
  delete g_PersonalList.takeLast();
  delete g_PersonalList.takeLast();
  EXPECT_EQ(Visited(false, club), staffBefore);
  for (const bool historyLookup : {false, true})
    for (qint32 at : Visited(historyLookup, club)) EXPECT_LT(at, g_PersonalList.size());
}
