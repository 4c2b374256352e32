/*
 * Plays chosen dates through the daily player and staff passes and checks which steps ran, how
 * many random draws were taken and what changed in players, teams and the day state. A test builds
 * a FixtureWorld, adds players with the traits under test, and lets DayOf bind world and date into
 * the DayState that the passes work on. StepSpy records the steps of each player while it is in
 * scope, and ScopedRandScript replaces the draws with listed values, whose leftovers show how many
 * were used. Where the month-end reset takes part, it runs before the daily pass on the same
 * DayState, and that order has to stay.
 */
#include "sim/calendar/playerpass.h"

#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "support/player_step_spy.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

TEST(PlayerPass, StepsOfANormalDayRunInOrder) {
  FixtureWorld world;
  RandSeedValue(7);
  const PlayerDayWorld w = world.BuildPlayerDayWorld();
  // Tuesday 7 October 2014: even ids review their ice time, odd ids wait for the 14th.
  CPlayer* goalie = world.AddDayPlayer(w.human->id, kPositionGoalie, 27);
  CPlayer* skater = world.AddDayPlayer(w.computer->id, kPositionCentre, 24);
  // The expected review on the 7th hangs on the parity of the id, which the world hands out. If
  // the fixture ever numbers players differently, this stops the test here instead of leaving a
  // puzzling step list below.
  ASSERT_EQ(goalie->id % 2, 0);
  // Injury 0 is a real injury, not a sign for none: together with the days left it is what brings
  // the AdvanceInjury step. Being hurt does not keep the goalie from his ice-time review, since he
  // is not on the injury list.
  goalie->injury = 0;
  goalie->injuryDaysLeft = 5;
  skater->injury = 0;
  skater->injuryDaysLeft = 5;
  skater->careerEndingInjury = true;
  CPlayer* freeAgent = world.AddDayPlayer(-1, kPositionLeftWing, 30);
  CPlayer* removed = world.AddDayPlayer(w.human->id, kPositionCentre, 30);
  // He has a team and would otherwise get a full day, so an empty list for him can only come from
  // this flag.
  removed->removed = true;

  DayState day = DayOf(world, w, QDate(2014, 10, 7));
  StepSpy spy;
  RunDailyPlayerPass(day);

  using S = PlayerStep;
  // The whole list is compared, so a step that is added, dropped or moved in the pass fails here.
  // RestGoalie shows up for the goalie only, between the salary and the reports.
  EXPECT_EQ(spy.Of(goalie), (QVector<S>{S::RecoverCondition, S::AgeMoodEvents, S::CheckIceTime, S::AdvanceInjury,
                                        S::PaySalary, S::RestGoalie, S::AgeOtherTeamsReports}));
  // A career-ending injury does not count down; an odd id is not reviewed on the 7th.
  EXPECT_EQ(spy.Of(skater), (QVector<S>{S::RecoverCondition, S::AgeMoodEvents, S::PaySalary, S::AgeOtherTeamsReports}));
  // Without a league and a franchise team only the weekly report step is his.
  EXPECT_EQ(spy.Of(freeAgent), (QVector<S>{S::AgeOtherTeamsReports}));
  EXPECT_TRUE(spy.Of(removed).isEmpty());
}

// One pair of players goes through all the dates in turn, so state left by an earlier case carries
// over to the next. The stay-home value is due on 1 October and 1 January but not on 1 November:
// the first of a month alone is not enough.
TEST(PlayerPass, DatedStepsFallOnTheirDays) {
  FixtureWorld world;
  const PlayerDayWorld w = world.BuildPlayerDayWorld();
  CPlayer* even = world.AddDayPlayer(w.human->id, kPositionCentre, 25);
  CPlayer* odd = world.AddDayPlayer(w.human->id, kPositionCentre, 25);
  const struct {
    QDate date;
    PlayerStep step;
    int evenCount;
    int oddCount;
  } cases[] = {
      {QDate(2014, 10, 7), PlayerStep::CheckIceTime, 1, 0},
      {QDate(2014, 10, 14), PlayerStep::CheckIceTime, 0, 1},
      {QDate(2014, 10, 1), PlayerStep::CalcStayHomeValue, 1, 1},
      {QDate(2014, 11, 1), PlayerStep::CalcStayHomeValue, 0, 0},
      {QDate(2015, 1, 1), PlayerStep::CalcStayHomeValue, 1, 1},
      {QDate(2015, 8, 15), PlayerStep::ExpireDraftRights, 1, 1},
      {QDate(2015, 8, 16), PlayerStep::ExpireDraftRights, 0, 0},
      {QDate(2014, 10, 8), PlayerStep::AgeOtherTeamsReports, 0, 0},
  };
  for (const auto& c : cases) {
    DayState day = DayOf(world, w, c.date);
    // A new spy for each date keeps the counts of the previous pass out of this one.
    StepSpy spy;
    RunDailyPlayerPass(day);
    EXPECT_EQ(spy.Of(even).count(c.step), c.evenCount) << qPrintable(c.date.toString(Qt::ISODate));
    EXPECT_EQ(spy.Of(odd).count(c.step), c.oddCount) << qPrintable(c.date.toString(Qt::ISODate));
  }
  // No ice-time review outside the regular season or for a player on the injury list.
  w.league->seasonPhase = kPhaseOffseason;
  // This is the date on which the even player was reviewed in the first case, so a count of zero
  // now comes from the changed phase.
  DayState day = DayOf(world, w, QDate(2014, 10, 7));
  StepSpy spy;
  RunDailyPlayerPass(day);
  EXPECT_EQ(spy.Count(PlayerStep::CheckIceTime), 0);
}

// The daily share loses its fraction: 1,000,000 / 365 is 2739.7 and is booked as 2739, 1,000,000 /
// 366 is 2732.2 and is booked as 2732. October 2015 and February 2016 differ because the divisor
// follows the calendar year of the day, not a season that spans both.
TEST(PlayerPass, TheDaysSalaryIsAShareOfTheWorldDatesYear) {
  const struct {
    QDate date;
    qint32 payroll;
  } cases[] = {{QDate(2015, 10, 7), 2739}, {QDate(2016, 2, 10), 2732}};  // 1,000,000 / 365 and / 366
  for (const auto& c : cases) {
    FixtureWorld world;
    const PlayerDayWorld w = world.BuildPlayerDayWorld();
    CPlayer* player = world.AddDayPlayer(w.computer->id, kPositionCentre, 25);
    player->franchiseTeamId = w.computer->id;
    CContract* contract = player->AppendContract();
    contract->teamId = w.computer->id;
    contract->SetSalary(0, CContract::kMajor, 1000000);
    // An ended contract listed first is not paid.
    player->contracts.prepend(*contract);
    // Prepending may move the list's elements, so the copy is reached through first() and the
    // earlier contract pointer is not used again.
    player->contracts.first().status = CContract::kEnded;
    // The large amount makes a wrong pick obvious: paying this contract would give 24657 on the
    // first date, and paying both would give 27397, instead of 2739.
    player->contracts.first().SetSalary(0, CContract::kMajor, 9000000);
    // Cleared so that the compared figure is what this one pass adds.
    w.computer->todaysPayroll = 0;
    DayState day = DayOf(world, w, c.date);
    RunDailyPlayerPass(day);
    EXPECT_EQ(w.computer->todaysPayroll, c.payroll) << qPrintable(c.date.toString(Qt::ISODate));
  }
}

TEST(PlayerPass, HealedPlayerOnTheInjuryListIsReadyToReturn) {
  FixtureWorld world;
  const PlayerDayWorld w = world.BuildPlayerDayWorld();
  CPlayer* own = world.AddDayPlayer(w.human->id, kPositionCentre, 25);
  CPlayer* other = world.AddDayPlayer(w.computer->id, kPositionCentre, 25);
  CPlayer* stillHurt = world.AddDayPlayer(w.computer->id, kPositionCentre, 25);
  for (CPlayer* p : {own, other, stillHurt}) {
    p->rosterStatus = kRosterInjuryReserve;
    // One day left is the edge: the pass counts it down to 0, and a healthy player is ready on
    // that same day.
    p->irlDaysLeft = 1;
  }
  stillHurt->injury = 0;
  stillHurt->injuryDaysLeft = 10;
  // A pending move is planted to show that the pass withdraws it when the player is ready to
  // return.
  own->rosterMoveMark = kPendingRosterMove;

  DayState day = DayOf(world, w, QDate(2014, 10, 8));
  // Emptied before the pass, so the id found afterwards was written by it.
  w.human->injuryReturnPlayer = kNoIndex;
  RunDailyPlayerPass(day);
  EXPECT_EQ(own->irlDaysLeft, 0);
  EXPECT_EQ(own->rosterMoveMark, kNoRosterMove);
  EXPECT_EQ(w.human->injuryReturnPlayer, own->id);
  // The manager moves his players himself; the computer team's roster moves are asked for.
  EXPECT_FALSE(w.human->rosterMovesPending);
  EXPECT_TRUE(w.computer->rosterMovesPending);

  // With no human manager nobody is marked.
  w.human->injuryReturnPlayer = kNoIndex;
  DayState noManager = DayOf(world, w, QDate(2014, 10, 9), false);
  RunDailyPlayerPass(noManager);
  EXPECT_EQ(w.human->injuryReturnPlayer, kNoIndex);
}

TEST(PlayerPass, TransferQuoteLapsesThirtyDaysOn) {
  FixtureWorld world;
  const PlayerDayWorld w = world.BuildPlayerDayWorld();
  CPlayer* player = world.AddDayPlayer(w.human->id, kPositionCentre, 25);
  player->transferValue = 500000;
  player->transferQuoteDate = QDate(2014, 9, 8);
  DayState day = DayOf(world, w, QDate(2014, 10, 8));  // quote date + 30 days: still quoted
  RunDailyPlayerPass(day);
  EXPECT_EQ(player->transferValue, 500000);
  // This is day 31 after the quote, and the same player goes on from the day before, so the value
  // was still 500000 when this pass began.
  day = DayOf(world, w, QDate(2014, 10, 9));
  RunDailyPlayerPass(day);
  EXPECT_EQ(player->transferValue, 0);
}

TEST(PlayerPass, FreePlayerRetirementOnNewYearsDay) {
  // r = 1 + trunc(100 u) must stay below age - aging + 30 (aging 10).
  const struct {
    int age;
    int potential;
    quint16 injuryDays;
    double draw;
    bool retires;
  } cases[] = {
      {30, 600, 0, 0.0, false},   // aging + 20 exactly: the age branch needs older
      {31, 600, 0, 0.49, true},   // r 50 < 51
      {31, 600, 0, 0.50, false},  // r 51
      {22, 399, 0, 0.40, true},   // a weak potential at any age: r 41 < 42
      {22, 600, 181, 0.40, true}, {22, 600, 180, 0.0, false},
      {60, 600, 0, 1.0, false},  // the one draw of exactly 1 gives r 101
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    const PlayerDayWorld w = world.BuildPlayerDayWorld();
    // The world's own date is set to the same day that DayOf gets, so the two agree on New Year's
    // Day.
    world.SetWorldDate(QDate(2015, 1, 1));
    CPlayer* player = world.AddDayPlayer(-1, kPositionCentre, c.age);
    player->offensivePotential = c.potential;
    player->defensivePotential = c.potential;
    if (c.injuryDays > 0) {
      player->injury = 0;
      player->injuryDaysLeft = c.injuryDays;
    }
    DayState day = DayOf(world, w, QDate(2015, 1, 1));
    // Set up last, after the world is built, so that no draw made during the setup can use up the
    // single value.
    ScopedRandScript script{c.draw};
    RunDailyPlayerPass(day);
    EXPECT_EQ(player->retired, c.retires) << c.age << " " << c.draw;
  }
}

TEST(PlayerPass, SeasonEndRetirementOfVeterans) {
  // Aging 10: from 30 years on; r = 1 + trunc(100 u) must stay below age + 50 - 5 x years left.
  const struct {
    const char* name;
    int age;
    bool franchise;
    int years;
    quint16 injuryDays;
    double draw;
    bool retires;
    int drawsTaken;
  } cases[] = {
      {"45 with a year left scores 3: r 89 < 90", 45, true, 1, 0, 0.88, true, 1},
      {"45 with a year left: r 90", 45, true, 1, 0, 0.89, false, 1},
      {"one year short of the rule", 29, false, 0, 300, 0.0, false, 0},
      {"30 with three years and no main league scores 0", 30, true, 3, 0, 0.0, false, 0},
      {"free and long injured scores 2: r 51 < 85", 35, false, 0, 270, 0.50, true, 1},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    const PlayerDayWorld w = world.BuildPlayerDayWorld();
    world.SetWorldDate(QDate(2015, 6, 30));
    CPlayer* player = world.AddDayPlayer(c.franchise ? w.computer->id : -1, kPositionCentre, c.age);
    // 30 June is a month end: onsets far off keep the aging decline from drawing.
    player->skillDeclineOnset = player->physicalDeclineOnset = player->mentalDeclineOnset = 60000;
    QList<qint32> salaries;
    // One salary for each remaining year, so the length of this list is what sets the years left
    // on the contract.
    for (int y = 0; y < c.years; ++y) salaries << 1000000;
    if (c.years > 0) world.AddContract(player, w.computer->id, 0, salaries);
    if (c.injuryDays > 0) {
      player->injury = 0;
      player->injuryDaysLeft = c.injuryDays;
    }
    DayState day = DayOf(world, w, QDate(2015, 6, 30));
    ScopedRandScript script{c.draw, 1.0};  // the second value: no staff career after a retirement
    RunDailyPlayerPass(day);
    EXPECT_EQ(player->retired, c.retires) << c.name;
    // A retirement may go on to take the second value for the staff career, so the draws are
    // counted only for players who stay on.
    if (!c.retires) {
      EXPECT_EQ(2 - script.Left(), c.drawsTaken) << c.name;
    }
  }
}

// 28 February is tried in a common and in a leap year, so a fixed day number for the month's end
// would fail one of them.
TEST(PlayerPass, MonthEndResetAndDevelopmentOnTheLastDayOfFebruary) {
  const struct {
    QDate date;
    bool monthEnd;
  } cases[] = {{QDate(2015, 2, 28), true}, {QDate(2016, 2, 28), false}, {QDate(2016, 2, 29), true}};
  for (const auto& c : cases) {
    FixtureWorld world;
    const PlayerDayWorld w = world.BuildPlayerDayWorld();
    g_WorldState->DevelopmentEnabled = true;
    CPlayer* own = world.AddDayPlayer(w.human->id, kPositionCentre, 25);
    CPlayer* other = world.AddDayPlayer(w.computer->id, kPositionCentre, 25);
    for (CPlayer* p : {own, other}) {
      // Values other than the reset ones are planted, because the checks below would otherwise
      // pass without the reset doing anything.
      p->trainingFocusFlags[1] = true;
      p->improvedAttribute = 3;
      p->improvedPosition = 1;
    }
    DayState day = DayOf(world, w, c.date);
    StepSpy spy;
    // The reset does not run by itself in the daily pass here; the caller decides. On 28 February
    // 2016 the daily pass runs alone and still has to find out for itself that no report is due.
    if (c.monthEnd) RunMonthEndPlayerReset(day);
    RunDailyPlayerPass(day);
    EXPECT_EQ(spy.Count(PlayerStep::DevelopmentReport), c.monthEnd ? 2 : 0) << qPrintable(c.date.toString(Qt::ISODate));
    if (!c.monthEnd) continue;
    // The manager trains his own players; the computer's focus is cleared.
    EXPECT_TRUE(own->trainingFocusFlags[1]);
    EXPECT_FALSE(other->trainingFocusFlags[1]);
    EXPECT_EQ(own->improvedAttribute, -1);
    EXPECT_EQ(own->improvedPosition, -1);
  }
}

// In mode 0 DevelopmentEnabled decides and HistoricalDevelopment stays 0. In mode 2
// HistoricalDevelopment decides and DevelopmentEnabled has no say: 1 with false gives two reports,
// 0 with true gives none.
TEST(PlayerPass, MonthEndDevelopmentFollowsTheGameMode) {
  const struct {
    quint16 mode;
    quint16 historical;
    bool enabled;
    int reports;  // the teamless player counts only in a historical game
    int listed;
  } cases[] = {{0, 0, true, 1, 0}, {0, 0, false, 0, 0}, {2, 1, false, 2, 1}, {2, 0, true, 0, 0}};
  for (const auto& c : cases) {
    FixtureWorld world;
    const PlayerDayWorld w = world.BuildPlayerDayWorld();
    g_WorldState->GameMode = c.mode;
    g_WorldState->HistoricalDevelopment = c.historical;
    g_WorldState->DevelopmentEnabled = c.enabled;
    world.AddDayPlayer(w.human->id, kPositionCentre, 25);
    world.AddDayPlayer(-1, kPositionCentre, 25);
    DayState day = DayOf(world, w, QDate(2015, 3, 31));
    StepSpy spy;
    RunMonthEndPlayerReset(day);
    RunDailyPlayerPass(day);
    EXPECT_EQ(spy.Count(PlayerStep::DevelopmentReport), c.reports) << c.mode << c.historical << c.enabled;
    // Reports and list entries are separate results: the historical case reports on both players
    // but lists only one.
    EXPECT_EQ(day.monthEndDevelopment.size(), c.listed) << c.mode << c.historical << c.enabled;
  }
}

// The month-end reset rolls the height growth (one draw) of each player aged 20 or younger, the
// age told by his birthday: 21 on the day itself, 29 February falling back to 28 February in a
// common year; an unborn player or one without a birth date is 0.
TEST(PlayerPass, MonthEndHeightGrowthRollsUpToTwentyByTheBirthday) {
  const struct {
    QDate today;
    QDate birth;
    bool rolls;
  } cases[] = {
      {QDate(2015, 3, 31), QDate(1994, 3, 31), false}, {QDate(2015, 3, 31), QDate(1994, 4, 1), true},
      {QDate(2015, 3, 31), QDate(1994, 3, 30), false}, {QDate(2015, 3, 31), QDate(1980, 1, 1), false},
      {QDate(2015, 3, 31), QDate(2015, 4, 1), true},   {QDate(2015, 3, 31), QDate(), true},
      {QDate(2016, 2, 29), QDate(1995, 2, 28), false}, {QDate(2016, 2, 29), QDate(1995, 3, 1), true},
      {QDate(2015, 2, 28), QDate(1994, 2, 28), false}, {QDate(2015, 2, 28), QDate(1994, 3, 1), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(qPrintable(c.today.toString(Qt::ISODate) + QStringLiteral(" born ") + c.birth.toString(Qt::ISODate)));
    FixtureWorld world;
    const PlayerDayWorld w = world.BuildPlayerDayWorld();
    CPlayer* player = world.AddDayPlayer(w.computer->id, kPositionCentre, 25);
    player->birthDate = c.birth;
    DayState day = DayOf(world, w, c.today);
    // Holds GetAge to the same table as the reset, so the two cannot drift apart by a day. Born on
    // 1 March 1995 he is still 20 on 29 February 2016, born on 28 February 1995 he is 21.
    EXPECT_EQ(player->GetAge() <= 20, c.rolls);
    ScopedRandScript script{0.5, 0.5};
    RunMonthEndPlayerReset(day);
    // Two values are scripted although one is expected, so a second draw would show up as 2. This
    // also means that the reset may not draw for anything else here.
    EXPECT_EQ(2 - script.Left(), c.rolls ? 1 : 0);
  }
}

// The wait has to be more than 20 days: day 20 takes no draw, day 21 takes one. A manager without
// any job change date does not wait at all.
TEST(StaffPass, UnemployedManagerDrawsForAJobAfterTwentyDays) {
  const struct {
    int daysSinceJobLoss;  // -1: never had one
    int draws;
  } cases[] = {{20, 0}, {21, 1}, {-1, 1}};
  for (const auto& c : cases) {
    FixtureWorld world;
    const PlayerDayWorld w = world.BuildPlayerDayWorld();
    CPersonal* jobless = world.AddHumanManager(-1);
    const QDate today(2014, 10, 8);
    if (c.daysSinceJobLoss >= 0) jobless->lastJobChangeDate = today.addDays(-c.daysSinceJobLoss);
    DayState day = DayOf(world, w, today);
    // Only the taking of the draw is checked, not whether 0.15 gets him a job.
    ScopedRandScript script{0.15};
    RunDailyStaffPass(day);
    EXPECT_EQ(1 - script.Left(), c.draws) << c.daysSinceJobLoss;
  }
}

}  // namespace
