#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/hotseat_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldevents.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// Counts the hot seat's staff events while it lives.
struct StaffEventCounts {
  int gmPressure = 0;
  int coachPressure = 0;
  int losingRun = 0;
  int dismissed = 0;
  WorldEventSubscription onSeat = SubscribeWorldEvent<StaffOnHotSeat>(
      WorldSubscriberRank::kObserver,
      [this](const StaffOnHotSeat& e) { ++(e.generalManager ? gmPressure : coachPressure); });
  WorldEventSubscription run = SubscribeWorldEvent<CoachLosingRun>(WorldSubscriberRank::kObserver,
                                                                   [this](const CoachLosingRun&) { ++losingRun; });
  WorldEventSubscription out = SubscribeWorldEvent<StaffDismissed>(WorldSubscriberRank::kObserver,
                                                                   [this](const StaffDismissed&) { ++dismissed; });
};

// `losses` straight losses as the club's newest results.
QString LosingRun(int losses) { return QString(losses, QLatin1Char('L')); }

}  // namespace

// The lowest roll (R = 1) still has to beat 1 + 2 x season goal: with goal 4 the score must be
// above 9. The score after a loss is -2 plus the losing streak here; the owner's confidence
// follows the score whatever the roll.
TEST(HotSeat, LossPutsManagerOnTheSeatOnlyAboveTheGoalBar) {
  struct Case {
    quint16 goal;
    int streak;
    bool hot;
    quint16 confidence;
  } cases[] = {{4, 11, false, 30}, {4, 12, true, 30}, {0, 3, false, 40}, {0, 4, true, 40}, {2, 8, true, 30}};
  for (const Case& c : cases) {
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    StaffEventCounts seen;
    w.club->ownerGoal = c.goal;
    SetLastResults(w, LosingRun(c.streak));
    ScopedRandScript roll({0.0, 1.0});  // the manager's roll lowest, the coach's highest
    w.club->UpdateHotSeatAfterGame(false);
    SCOPED_TRACE(testing::Message() << "goal " << c.goal << " streak " << c.streak);
    EXPECT_EQ(w.club->gmHotSeat, c.hot);
    EXPECT_EQ(seen.gmPressure, c.hot ? 1 : 0);
    EXPECT_EQ(w.owner->confidence, c.confidence);
    EXPECT_FALSE(w.club->coachHotSeat);
  }
}

// The owner's confidence after a loss reads the score: each case moves it off the base
// (-2 plus a streak of 3 gives 1, confidence 40).
TEST(HotSeat, LossScoreTerms) {
  struct Case {
    const char* name;
    QString results;
    std::function<void(FixtureWorld&, HotSeatWorld&)> setUp;
    quint16 confidence;
  } cases[] = {
      {"base", LosingRun(3), [](FixtureWorld&, HotSeatWorld&) {}, 40},
      // A tie ends the streak: only the two losses after it count (S = 0).
      {"tie breaks the streak", QStringLiteral("LLLTLL"), [](FixtureWorld&, HotSeatWorld&) {}, 50},
      // A general manager who left this season: -32 and no streak.
      {"new manager", LosingRun(3),
       [](FixtureWorld& world, HotSeatWorld& w) {
         CPersonal* former = world.AddStaff(1);
         former->AddJobHistoryEntry(w.club->id, 0, 2012, 7, 1);
         former->jobHistory[5] = 2014;
         former->jobHistory[6] = 12;
         former->jobHistory[7] = 1;
       },
       90},
      // Five games played: 2 x 5 - 40 = -30 more (S = -29).
      {"early season", LosingRun(3),
       [](FixtureWorld&, HotSeatWorld& w) {
         w.club->seasonLine.Counter(kStatWins) = 2;
         w.club->seasonLine.Counter(kStatLosses) = 3;
       },
       80},
      // Last season's champion: -10 (S = -9).
      {"champion", LosingRun(3),
       [](FixtureWorld&, HotSeatWorld& w) {
         auto* entry = new CTeamHistoryEntry();
         entry->champion = true;
         w.club->history.append(entry);
       },
       60},
      // The manager's job began after the first 28 games: only the last two count (S = 0).
      {"streak since his start", LosingRun(6),
       [](FixtureWorld&, HotSeatWorld& w) { w.manager->AddJobHistoryEntry(w.club->id, 400000, 2014, 10, 28); }, 50},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    c.setUp(world, w);
    SetLastResults(w, c.results);
    ScopedRandScript roll({1.0, 1.0});
    w.club->UpdateHotSeatAfterGame(false);
    EXPECT_EQ(w.owner->confidence, c.confidence) << c.name;
    EXPECT_FALSE(w.club->gmHotSeat) << c.name;
  }
}

TEST(HotSeat, TwoStraightWinsClearBothSeats) {
  for (const QString& results : {QStringLiteral("LW"), QStringLiteral("WW")}) {
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    w.club->gmHotSeat = true;
    w.club->coachHotSeat = true;
    SetLastResults(w, results);
    const bool cleared = results == QStringLiteral("WW");
    w.club->UpdateHotSeatAfterGame(true);
    EXPECT_EQ(w.club->gmHotSeat, !cleared) << qPrintable(results);
    EXPECT_EQ(w.club->coachHotSeat, !cleared) << qPrintable(results);
    EXPECT_EQ(w.owner->confidence, cleared ? 10 : 50) << qPrintable(results);
  }
}

// On the hot seat: 18 plus the streak, then -5 x (years - 1) for a contract of two years or
// more and -20 in the league's last ten games; the roll must beat it with 2 x goal added.
TEST(HotSeat, LossOnTheSeatCanCostTheManagerHisJob) {
  struct Case {
    quint16 years;
    int playedGames;  // of the 82
    double roll;      // R = 100 u + 1
    bool dismissed;
  } cases[] = {
      {1, 30, 0.15, true},                        // S = 18 + 1: R 16 + 2 < 19
      {1, 30, 0.16, false},                       // R 17 + 2 is not below 19
      {3, 30, 0.05, true},                        // S = 19 - 10 = 9: R 6 + 2 < 9
      {3, 30, 0.06, false}, {1, 72, 0.0, false},  // ten games left: S = -1
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    StaffEventCounts seen;
    w.club->ownerGoal = 1;
    w.club->gmHotSeat = true;
    w.manager->contractYears = c.years;
    for (int i = 0; i < w.league->schedule.size(); ++i) {
      CGame* game = w.league->schedule.at(i);
      game->played = i < c.playedGames;
      game->homeGoals = 3;
      game->awayGoals = 2;
    }
    SetLastResults(w, LosingRun(1));
    ScopedRandScript roll({c.roll, 1.0});
    w.club->UpdateHotSeatAfterGame(false);
    SCOPED_TRACE(testing::Message() << "years " << c.years << " played " << c.playedGames << " roll " << c.roll);
    // A new computer general manager starts with the owner's confidence at 70.
    EXPECT_EQ(w.owner->confidence, c.dismissed ? 70 : 0);
    EXPECT_EQ(w.manager->team, c.dismissed ? -1 : w.club->id);
    EXPECT_EQ(w.club->gmHotSeat, !c.dismissed);
    EXPECT_EQ(seen.dismissed, c.dismissed ? 1 : 0);
  }
}

// A human manager who cannot be fired is not judged at all; his head coach is put on the seat
// but never dismissed, the team being his.
TEST(HotSeat, ManagerWhoCannotBeFiredIsNeverJudged) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  w.manager->humanManager = true;
  w.manager->canBeFired = false;
  w.club->humanControlled = true;
  w.club->gmHotSeat = true;
  SetLastResults(w, LosingRun(20));
  {
    ScopedRandScript roll({0.0});
    w.club->UpdateHotSeatAfterGame(false);
  }
  EXPECT_EQ(w.owner->confidence, 50);
  EXPECT_EQ(w.manager->team, w.club->id);
  EXPECT_TRUE(w.club->coachHotSeat);
  {
    ScopedRandScript roll({0.0, 0.0});
    w.club->UpdateHotSeatAfterGame(false);
    EXPECT_EQ(roll.Left(), 2);
  }
  EXPECT_EQ(w.headCoach->team, w.club->id);
}

// A human general manager whose coach is already on the seat counts the streak twice, and at
// five straight losses he hears that the coach is under pressure.
TEST(HotSeat, HumanManagerHearsOfHisCoachAfterFiveLosses) {
  for (int streak : {2, 5}) {
    FixtureWorld world;
    HotSeatWorld w = BuildHotSeatWorld(world);
    StaffEventCounts seen;
    w.manager->humanManager = true;
    w.club->coachHotSeat = true;
    SetLastResults(w, LosingRun(streak));
    ScopedRandScript roll({1.0, 1.0});
    w.club->UpdateHotSeatAfterGame(false);
    EXPECT_EQ(w.owner->confidence, streak == 5 ? 30 : 40) << streak;  // S = -2 + 2 x streak
    EXPECT_EQ(seen.losingRun, streak == 5 ? 1 : 0) << streak;
  }
}

// The head coach after a loss: 2 plus his streak; on the seat, 23 plus the streak and the
// contract term (-5 for two years).
TEST(HotSeat, HeadCoachSeatAndDismissal) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  StaffEventCounts seen;
  w.club->ownerGoal = 0;
  SetLastResults(w, LosingRun(2));
  {
    ScopedRandScript roll({1.0, 0.02});  // S = 4: R 3 < 4
    w.club->UpdateHotSeatAfterGame(false);
  }
  EXPECT_TRUE(w.club->coachHotSeat);
  EXPECT_EQ(seen.coachPressure, 1);
  SetLastResults(w, LosingRun(3));
  {
    ScopedRandScript roll({1.0, 0.19, 1.0, 1.0});  // S = 23 + 3 - 5 = 21: R 20 < 21
    w.club->UpdateHotSeatAfterGame(false);
  }
  EXPECT_FALSE(w.club->coachHotSeat);
  EXPECT_EQ(w.headCoach->team, -1);
  EXPECT_NE(w.club->headCoach, w.headCoach->id);
}

TEST(HotSeat, TeamWithoutRulesIsLeftAlone) {
  FixtureWorld world;
  HotSeatWorld w = BuildHotSeatWorld(world);
  w.league->rulesIndex = 9999;
  SetLastResults(w, LosingRun(20));
  ScopedRandScript roll({0.0, 0.0});
  w.club->UpdateHotSeatAfterGame(false);
  EXPECT_EQ(roll.Left(), 2);
  EXPECT_EQ(w.owner->confidence, 50);
}
