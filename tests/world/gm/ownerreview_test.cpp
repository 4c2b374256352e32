/*
 * Checks how an owner judges his general manager and head coach after a season, how a club fills
 * those posts, and how its scouts get their work. Random draws are scripted, so the values in a
 * script must stand in the order in which the code asks for them: the manager's fate before the
 * coach's, and the choice of promoting from within before the candidates' bonuses. The hiring
 * tests retire or release people first, so that the candidates left are known. They then look at
 * both sides of a hire, the club's slot and the person's own team and role.
 */
#include "world/gm/ownerreview.h"

#include <gtest/gtest.h>

#include "fixtures/draftowner_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/hotseat_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/scoutjob.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// No candidate from outside the club: its own staff are all there is.
void RetireEveryoneElse(const HotSeatWorld& w) {
  // The manager and the head coach are left alone; a test that wants them out of the running
  // retires them itself.
  for (CPersonal* person : w.assistants) person->retired = true;
}

}  // namespace

// The chance falls as the share of wins rises, and a season spent in the same league takes another
// 10 off: at a share of 3 / 20 = 0.15 it is 19 with history elsewhere and 9 with history in the
// league.
TEST(OwnerSeasonReview, GeneralManagerChanceByRecordAndHistory) {
  struct Case {
    const char* name;
    quint16 wins;
    quint16 losses;
    qint32 historyLeague;  // -2 none, -1 another league
    int chance;
  };
  const Case cases[] = {
      {"no games, no history: clamped", 0, 0, -2, 0},
      {"no games, history elsewhere", 0, 0, -1, 9},
      {"share 0.15", 3, 17, -1, 19},
      {"share 0.25", 5, 15, -1, 14},
      {"share 0.35", 7, 13, -1, 12},
      {"share 0.45", 9, 11, -1, 9},
      {"share 0.5", 10, 10, -1, 4},
      {"share 0.65", 13, 7, -1, -1},
      {"share 0.15, history in the league", 3, 17, 0, 9},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    // The league's id is not known until the world is built, so 0 in the table stands for it here;
    // -1 and -2 are passed on as they are.
    SetReviewSeason(w.club, c.wins, c.losses, c.historyLeague == 0 ? w.league->id : c.historyLeague);
    w.club->seasonLine.Counter(kStatPoints) = static_cast<quint16>(2 * c.wins);
    // The table holds the sum before it is cut off at 0, so the -1 for a share of 0.65 is expected
    // as 0.
    EXPECT_EQ(GetGeneralManagerFiringChance(*w.club, *w.manager), std::max(0, c.chance)) << c.name;
  }
}

TEST(OwnerSeasonReview, TitleWinnerWithWinningRecordNeverFiresHisManager) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  SetReviewSeason(w.club, 50, 10, w.league->id);
  w.club->seasonLine.Counter(kStatPoints) = 100;
  AddWonPlayoffs(world, w.league, w.club, w.rival);
  // -16, -15 for the record, -10 for the season in the league: clamped to 0.
  EXPECT_EQ(GetGeneralManagerFiringChance(*w.club, *w.manager), 0);

  ScopedRandScript draws({0.0, 1.0});  // the lowest draw for the manager, the highest for the coach
  w.club->KiOwnerSeasonReview();
  // A chance of 0 must hold even against a draw of 0.0, so a draw has to be below the chance to
  // cost the job, not equal to it.
  EXPECT_EQ(w.club->generalManager, w.manager->id);
  EXPECT_EQ(w.manager->team, w.club->id);
  EXPECT_EQ(w.club->headCoach, w.headCoach->id);
}

TEST(OwnerSeasonReview, LosingCoachIsLetGoOnALowDraw) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  SetReviewSeason(w.club, 3, 17, -1);
  // 30 + 15 for the record, less his one season with the club: 44.
  EXPECT_EQ(GetHeadCoachFiringChance(*w.club, *w.headCoach), 44);
  {
    // The first draw, 1.0, keeps the manager. The second is just below the coach's chance of 44 in
    // a hundred, so he goes; his team and the club's slot must both be released.
    ScopedRandScript draws({1.0, 0.4399});
    w.club->KiOwnerSeasonReview();
  }
  EXPECT_EQ(w.club->generalManager, w.manager->id);
  EXPECT_EQ(w.headCoach->team, -1);
  EXPECT_NE(w.club->headCoach, w.headCoach->id);
}

TEST(GeneralManagerHiring, TiedInsideCandidatesLeaveTheJobToOutsiders) {
  const auto build = [](FixtureWorld& world, HotSeatWorld& w, CPersonal*& scoutA, CPersonal*& outsider) {
    w = BuildHotSeatWorld(world);
    RetireEveryoneElse(w);
    w.headCoach->retired = true;
    // The old manager leaves both the club and the pool of candidates, and the slot is emptied, so
    // the post is really open.
    w.manager->team = -1;
    w.manager->retired = true;
    w.club->generalManager = -1;
    // Both scouts have the same reputation, so the draws alone decide between them.
    scoutA = AddReviewStaff(world, kRoleScout, 40, w.club->id);
    AddReviewStaff(world, kRoleScout, 40, w.club->id);
    outsider = AddReviewStaff(world, kRoleGeneralManager, 60, -1);
  };
  {
    FixtureWorld world;
    HotSeatWorld w;
    CPersonal* scoutA = nullptr;
    CPersonal* outsider = nullptr;
    build(world, w, scoutA, outsider);
    // Promotion from within (0.0), the two scouts tie at 40 + 10; then the outside bonuses.
    ScopedRandScript draws({0.0, 0.5, 0.5, 0.0, 0.0, 0.0});
    // A tie inside the club yields no promotion, and the search goes on outside. The null result
    // says that no other club lost its manager, since the outsider had none.
    EXPECT_EQ(w.club->KiHireGeneralManager(true), nullptr);
    EXPECT_EQ(w.club->generalManager, outsider->id);
    EXPECT_EQ(outsider->team, w.club->id);
    EXPECT_EQ(outsider->role, kRoleGeneralManager);
    EXPECT_EQ(scoutA->role, kRoleScout);
    EXPECT_EQ(w.owner->confidence, 70);
    EXPECT_FALSE(w.club->jobOffered);
  }
  {
    FixtureWorld world;
    HotSeatWorld w;
    CPersonal* scoutA = nullptr;
    CPersonal* outsider = nullptr;
    build(world, w, scoutA, outsider);
    // The scouts' draws now differ, 0.9 against 0.5, so scoutA is ahead and no outside search is
    // needed.
    ScopedRandScript draws({0.0, 0.9, 0.5});
    w.club->KiHireGeneralManager(true);
    EXPECT_EQ(w.club->generalManager, scoutA->id);
    EXPECT_EQ(scoutA->role, kRoleGeneralManager);
  }
}

// When the new manager is taken from another club, the return value is that club, now without a
// manager. Its slot must be emptied, or two clubs would point to the same man.
TEST(GeneralManagerHiring, PoachedManagerHandsHisOldClubBack) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  RetireEveryoneElse(w);
  CLeague* lower = world.AddLeague(QStringLiteral("Lower League"));
  lower->prestige = 0.5;
  CTeam* lowerClub = world.AddTeam(lower->id);
  CPersonal* poached = AddReviewStaff(world, kRoleGeneralManager, 50, lowerClub->id);
  lowerClub->generalManager = poached->id;
  w.manager->retired = true;
  w.headCoach->retired = true;
  w.club->generalManager = -1;

  // The first draw, 1.0, rules out a promotion from within; the second is the outside candidate's
  // bonus.
  ScopedRandScript draws({1.0, 0.0});
  EXPECT_EQ(w.club->KiHireGeneralManager(true), lowerClub);
  EXPECT_EQ(w.club->generalManager, poached->id);
  EXPECT_EQ(lowerClub->generalManager, -1);
}

// Here the search outside also considers the club's own head coach. Once he is manager, the coach
// slot must pass to somebody else, or he would hold both posts.
TEST(GeneralManagerHiring, OwnHeadCoachPromotedToManagerLeavesTheCoachPostToAHire) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  RetireEveryoneElse(w);
  w.manager->team = -1;
  w.manager->retired = true;
  w.club->generalManager = -1;
  CPersonal* coach = w.headCoach;
  coach->reputation = 40;
  ASSERT_EQ(w.club->headCoach, coach->id);

  {
    // No promotion from within, then the outside bonus; the coach search that follows has only
    // a made-up coach to take.
    ScopedRandScript draws({1.0, 0.0, 1.0});
    EXPECT_EQ(w.club->KiHireGeneralManager(true), nullptr);
  }
  EXPECT_EQ(w.club->generalManager, coach->id);
  EXPECT_EQ(coach->role, kRoleGeneralManager);
  EXPECT_EQ(coach->team, w.club->id);
  EXPECT_NE(w.club->headCoach, coach->id);
  // The successor is found through the club's slot, so this also shows that the slot refers to a
  // real person and not merely to a different id.
  const CPersonal* successor = GetPersonalByIndex(w.club->headCoach);
  ASSERT_NE(successor, nullptr);
  EXPECT_EQ(successor->role, kRoleHeadCoach);
  EXPECT_EQ(successor->team, w.club->id);
}

// A scout promoted from within to manager leaves his post to a scout the club hires: a free one
// when there is one, a made-up one otherwise; the club keeps its number of scouts.
TEST(GeneralManagerHiring, AScoutPromotedFromWithinIsReplaced) {
  for (const bool freeScout : {true, false}) {
    SCOPED_TRACE(freeScout);
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    RetireEveryoneElse(w);
    w.headCoach->retired = true;
    w.manager->team = -1;
    w.manager->retired = true;
    w.club->generalManager = -1;
    // Scouts already in the world would otherwise compete for the vacant post, and the free
    // scout's hiring could not be foretold.
    for (CPersonal* p : qAsConst(g_PersonalList))
      if (p && p->role == kRoleScout) p->retired = true;
    CPersonal* scout = AddReviewStaff(world, kRoleScout, 40, w.club->id);
    CPersonal* free = freeScout ? AddReviewStaff(world, kRoleScout, 30, -1) : nullptr;
    // Counts by role, so the promoted scout drops out once he is manager. The count is back at 1
    // only if another scout was hired.
    const auto scouts = [&] {
      int n = 0;
      for (const CPersonal* p : qAsConst(g_PersonalList))
        if (p && !p->retired && p->team == w.club->id && p->role == kRoleScout) ++n;
      return n;
    };
    ASSERT_EQ(scouts(), 1);
    {
      ScopedRandScript draws({0.0, 0.5});  // from within: the scout alone in the pool
      EXPECT_EQ(w.club->KiHireGeneralManager(true), nullptr);
    }
    EXPECT_EQ(w.club->generalManager, scout->id);
    EXPECT_EQ(scout->role, kRoleGeneralManager);
    EXPECT_EQ(scouts(), 1);
    // With a free scout on hand the replacement must be him; a made-up scout would satisfy the
    // count as well.
    if (free) {
      EXPECT_EQ(free->team, w.club->id);
    }
  }
}

// An assistant promoted from within leaves his post to an assistant the club hires: a free one
// when there is one, a made-up one otherwise, never one who left the club lately; the club keeps
// its number of assistants.
TEST(HeadCoachHiring, AnAssistantPromotedFromWithinIsReplaced) {
  for (const bool freeAssistant : {true, false}) {
    SCOPED_TRACE(freeAssistant);
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    w.headCoach->retired = true;
    w.headCoach->team = -1;
    w.club->headCoach = -1;
    // With draws of 0.0 there is no bonus, so 60 against 20 settles which assistant is promoted.
    w.assistants.at(0)->reputation = 60;
    w.assistants.at(1)->reputation = 20;
    CPersonal* free = freeAssistant ? AddReviewStaff(world, kRoleAssistantCoach, 30, -1) : nullptr;
    // He worked for the club until last season: passed over.
    CPersonal* former = AddReviewStaff(world, kRoleAssistantCoach, 50, -1);
    // His reputation of 50 is above the free assistant's 30, so it is his past at the club that
    // has to keep him out. The entry is closed because he no longer works there.
    former->AddJobHistoryEntry(w.club->id, 100000, 2010, 7, 1);
    former->CloseLastJobHistoryEntry();
    const auto assistants = [&] {
      int n = 0;
      for (const CPersonal* p : qAsConst(g_PersonalList))
        if (p && !p->retired && p->team == w.club->id && p->role == kRoleAssistantCoach) ++n;
      return n;
    };
    ASSERT_EQ(assistants(), 2);
    {
      ScopedRandScript draws({0.0, 0.0, 0.0});  // from within; no score bonus for either
      EXPECT_EQ(w.club->KiHireHeadCoach(), nullptr);
    }
    EXPECT_EQ(w.club->headCoach, w.assistants.at(0)->id);
    EXPECT_EQ(w.assistants.at(0)->role, kRoleHeadCoach);
    // Two before and two after: one assistant moved up and one was hired in his place.
    EXPECT_EQ(assistants(), 2);
    EXPECT_EQ(former->team, -1);
    if (free) {
      EXPECT_EQ(free->team, w.club->id);
    }
  }
}

TEST(HeadCoachHiring, NoCandidateCreatesAFictionalCoach) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  RetireEveryoneElse(w);
  w.headCoach->retired = true;
  w.headCoach->team = -1;
  w.club->headCoach = -1;
  // Staff ids follow the list positions, so the old size is also the id the new coach must get.
  const int staff = g_PersonalList.size();

  TraceResetForTests();
  // Tracing is on for the hire alone, and the buffer is reset before and after, so the text looked
  // for comes from this hire and does not leak into another test.
  g_trace_mode = true;
  CTeam* poached = nullptr;
  {
    ScopedRandScript draws({1.0});  // no promotion from within
    poached = w.club->KiHireHeadCoach();
  }
  g_trace_mode = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("\tNew Head Coach\n")));
  TraceResetForTests();

  EXPECT_EQ(poached, nullptr);
  // Has to hold before the last entry is read as the new coach; without it an older member of
  // staff could be checked instead.
  ASSERT_EQ(g_PersonalList.size(), staff + 1);
  const CPersonal* coach = g_PersonalList.last();
  EXPECT_EQ(coach->id, staff);
  EXPECT_EQ(coach->role, kRoleHeadCoach);
  EXPECT_EQ(coach->team, w.club->id);
  EXPECT_EQ(w.club->headCoach, coach->id);
}

TEST(ScoutAssignments, HistoricalWorldGivesEveryFreeScoutARandomJob) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  world.Sim().GameMode = kHistoricalWorld;
  CPersonal* first = AddReviewStaff(world, kRoleScout, 30, w.club->id);
  CPersonal* second = AddReviewStaff(world, kRoleScout, 30, w.club->id);
  CPersonal* busy = AddReviewStaff(world, kRoleScout, 30, w.club->id);
  ScoutJobCriteria kept;
  kept.lengthDays = 21;
  // He has a job before the assignments are given out, so he must keep his 21 days and use up no
  // draw.
  busy->SetScoutingAssignment(kept);
  {
    ScopedRandScript draws({0.0, 1.0});
    w.club->KiAssignScouts();
  }
  constexpr int kLengthValue = 13;
  ASSERT_EQ(first->assignmentCount, 1);
  ASSERT_EQ(second->assignmentCount, 1);
  // The draw sets the length in whole weeks: 0.0 gives one week, 7 days, and 1.0 gives sixteen,
  // 112 days.
  EXPECT_EQ(first->GetScoutJobValue(0, kLengthValue), 7.0);
  EXPECT_EQ(second->GetScoutJobValue(0, kLengthValue), 112.0);
  EXPECT_EQ(busy->GetScoutJobValue(0, kLengthValue), 21.0);
}

TEST(ScoutAssignments, BestScoutWorksTheLeagueForSixteenWeeks) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  w.rules->maximumAge = 21;
  CPersonal* weaker = AddReviewStaff(world, kRoleScout, 30, w.club->id);
  weaker->scoutAbilities = 8;
  // The better scout is added second, so he cannot be chosen merely by coming first in the list.
  CPersonal* best = AddReviewStaff(world, kRoleScout, 30, w.club->id);
  best->scoutAbilities = 15;

  w.club->KiAssignScouts();

  // Stops the test if no job was given, since the values of job 0 are read next.
  ASSERT_EQ(best->assignmentCount, 1);
  EXPECT_EQ(best->GetScoutJobValue(0, 0), -1.0);                  // no region
  EXPECT_EQ(best->GetScoutJobValue(0, 1), double(w.league->id));  // the league
  // 2015 - 21 + 1 = 1995 is the earliest birth year he looks for.
  EXPECT_EQ(best->GetScoutJobValue(0, 4), 2015.0 - 21 + 1);       // born after the age limit
  EXPECT_EQ(best->GetScoutJobValue(0, 8), scoutjob::kNotTicked);  // not for ability: for potential
  EXPECT_EQ(best->GetScoutJobValue(0, 13), 112.0);
  // Without regions nothing else is left to scout.
  EXPECT_EQ(weaker->assignmentCount, 0);
}
