/*
 * Runs the daily team passes on small built worlds and reads from a JobSpy which team jobs they
 * started, for which team and on which date. A test sets up phase, rules and human managers, moves
 * the world date and calls a pass; the date has to come first, because the passes take none as an
 * argument. The spy's list grows until a test clears it, so a count can cover several passes. The
 * two extension tests need no world and try the date rules as plain functions.
 */
#include "sim/calendar/teampasses.h"

#include <gtest/gtest.h>

#include <QVector>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "support/job_spy.h"
#include "world/gm/dailyteamjobs.h"
#include "world/gm/rosterlegality.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// One day of the team passes, in the day advance's order.
void RunTeamPassesOn(FixtureWorld& world, const QDate& date) {
  // The roster check comes last because the second pass can raise a team's roster flag, which the
  // check then clears on the same day. The other way round, the flag would wait until the next
  // day.
  world.SetWorldDate(date);
  RunLeagueBuyOutPass();
  RunTeamFirstPass();
  RunTeamSecondPass();
  RunKiTradeOfferAnswers();
  RunRosterCheckPass();
}

// The team gets a human general manager who handles every area himself.
CPersonal* MakeHuman(FixtureWorld& world, CTeam* team) {
  // Human control is held in three places that have to agree: the manager's own team, the team's
  // generalManager and its humanControlled mark. Tests that want an area delegated clear one of
  // the manager's controlFlags afterwards.
  CPersonal* manager = world.AddHumanManager(team->id);
  team->generalManager = manager->id;
  team->humanControlled = true;
  return manager;
}

// The rows stand in pairs on both sides of a step: 176 days gives 0.001 and 175 gives 0.005, so
// the limit itself already has the higher chance. From 10 days down the chance stays at 0.95, also
// past the season's end, where the count is negative.
TEST(TeamPasses, ExtensionChanceByDaysToTheSeasonEnd) {
  const struct {
    qint64 days;
    double chance;
  } cases[] = {{400, 0.001}, {176, 0.001}, {175, 0.005}, {151, 0.005}, {150, 0.05}, {101, 0.05}, {100, 0.1},
               {76, 0.1},    {75, 0.25},   {61, 0.25},   {60, 0.5},    {31, 0.5},   {30, 0.75},  {21, 0.75},
               {20, 0.85},   {16, 0.85},   {15, 0.9},    {11, 0.9},    {10, 0.95},  {0, 0.95},   {-20, 0.95}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ExtensionAttemptChance(c.days), c.chance) << c.days;
}

// The refused rows break one condition at a time. On 31 August the window has been open since
// January, so the summer alone refuses it, while 1 September passes on the window's first day. A
// null window date counts as not open.
TEST(TeamPasses, NoExtensionAttemptInSummerInThePlayoffsOrBeforeTheWindow) {
  CLeague league;
  CLeagueRules rules;
  const QDate window(2014, 9, 1);
  const struct {
    QDate today;
    quint16 phase;
    QDate window;
    bool restricted;
    bool attempt;
  } cases[] = {
      {QDate(2014, 10, 1), kPhaseRegularSeason, window, false, true},
      {QDate(2014, 9, 1), kPhasePreseason, window, false, true},  // the window's first day
      {QDate(2014, 8, 31), kPhaseRegularSeason, QDate(2014, 1, 1), false, false},
      {QDate(2015, 7, 15), kPhaseOffseason, window, false, false},
      {QDate(2015, 4, 20), kPhasePlayoffs, window, false, false},
      {QDate(2014, 10, 1), kPhaseRegularSeason, QDate(2014, 10, 2), false, false},
      {QDate(2014, 10, 1), kPhaseRegularSeason, QDate(), false, false},
      {QDate(2015, 2, 28), kPhaseRegularSeason, window, true, true},
      {QDate(2015, 3, 1), kPhaseRegularSeason, window, true, false},  // the offer-sheet date
  };
  // The deadline is set for all rows, but only the last two have restricted free agents switched
  // on. For them 28 February is still allowed and 1 March, the deadline itself, is already too
  // late.
  rules.offerSheetDeadline = QDate(2015, 3, 1);
  for (const auto& c : cases) {
    league.seasonPhase = c.phase;
    rules.restrictedFreeAgents = c.restricted;
    EXPECT_EQ(IsExtensionAttemptDay(c.today, c.window, league, &rules), c.attempt) << qPrintable(c.today.toString());
  }
}

// The hiring function gets a callback that names the team whose manager was just taken, or null
// when he came from outside. That team then has to hire in turn, so the walk follows the vacancies
// until a null ends it.
TEST(TeamPasses, GeneralManagerHiringGoesDownTheChainAndEnds) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  JobSpy spy;
  // The team takes the rival's manager, the rival the farm's, the farm finds one outside.
  QList<CTeam*> chain{w.rival, w.farm, nullptr};
  // Each call uses up one entry: the team's hire returns the rival, the rival's returns the farm
  // and the farm's returns null. That makes three hires, and the spy has to show them in the same
  // order.
  int step = 0;
  EXPECT_EQ(RunGeneralManagerHiringChain(*w.team, [&](CTeam&) { return chain.at(step++); }), 3);
  QList<qint32> order;
  for (const JobCall& call : spy.calls) order.append(call.team);
  EXPECT_EQ(order, (QList<qint32>{w.team->id, w.rival->id, w.farm->id}));

  // Two teams that keep taking each other's manager stop after one hire per team.
  EXPECT_EQ(RunGeneralManagerHiringChain(*w.team, [&](CTeam& t) { return &t == w.team ? w.rival : w.team; }),
            g_TeamList.size());

  // The first pass hires for playable-league teams without a manager only.
  spy.calls.clear();
  // A manager of his own takes the rival out of the hiring. The team and its farm still have none,
  // so both get one hire from the pass.
  w.rival->generalManager = world.AddStaff(1)->id;
  RunTeamFirstPass();
  EXPECT_EQ(spy.CountOf(KiJob::HireGeneralManager, w.team), 1);
  EXPECT_EQ(spy.CountOf(KiJob::HireGeneralManager, w.farm), 1);
  EXPECT_EQ(spy.CountOf(KiJob::HireGeneralManager, w.rival), 0);
  EXPECT_EQ(spy.CountOf(KiJob::HireGeneralManager, w.outsideClub), 0);  // its league is not played

  // A post offered to a manager without a job waits for his answer; once he has one it is filled.
  spy.calls.clear();
  w.team->generalManager = -1;
  w.team->jobOffered = true;
  // A team index of -1 makes him a human manager without a job, the one the offered post waits
  // for.
  CPersonal* seeker = world.AddHumanManager(-1);
  RunTeamFirstPass();
  EXPECT_EQ(spy.CountOf(KiJob::HireGeneralManager, w.team), 0);
  // The offer mark stays up; what changes is that the seeker now has a team. The spy is not
  // cleared between the two passes, so the single hire belongs to the second one.
  seeker->team = w.rival->id;
  RunTeamFirstPass();
  EXPECT_EQ(spy.CountOf(KiJob::HireGeneralManager, w.team), 1);
}

// Each round runs a November day in the regular season for the waiver claims and a July day in the
// offseason for the signings, first with transactions kept by the human manager and then with them
// delegated.
TEST(TeamPasses, AHumanTeamGetsNoComputerTrimmingOrSigningsUnlessDelegated) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CPersonal* manager = MakeHuman(world, w.rival);
  w.rules->waiverCounter = 1;
  JobSpy spy;
  for (bool delegated : {false, true}) {
    spy.calls.clear();
    // A set flag means that the manager keeps the area himself, so delegating it stores false.
    manager->controlFlags[2] = !delegated;  // transactions
    w.league->seasonPhase = kPhaseRegularSeason;
    world.SetWorldDate(QDate(2014, 11, 5));
    RunTeamSecondPass();
    w.league->seasonPhase = kPhaseOffseason;
    for (CTeam* team : {w.team, w.rival}) {
      // The needs are written anew in both rounds, so that the July pass has something to sign for
      // whatever the round before did with the list.
      team->signingNeeds = {kPositionCentre, 1};
      team->signingNeedsCount = 1;
    }
    world.SetWorldDate(QDate(2015, 7, 20));
    RunTeamSecondPass();
    EXPECT_EQ(spy.CountOf(KiJob::ClaimWaivers, w.rival), delegated ? 1 : 0) << delegated;
    EXPECT_EQ(spy.CountOf(KiJob::SignFreeAgents, w.rival), delegated ? 1 : 0) << delegated;
    // Delegated, the real extension window is open and the day's draw decides.
    if (!delegated) {
      EXPECT_EQ(spy.CountOf(KiJob::TryExtension, w.rival), 0);
    }
    // The computer team gets one claim and one signing in both rounds. The zeros of the human team
    // therefore come from its manager and not from the dates or the league.
    EXPECT_EQ(spy.CountOf(KiJob::ClaimWaivers, w.team), 1);
    EXPECT_EQ(spy.CountOf(KiJob::SignFreeAgents, w.team), 1);
  }
  // The human team's own contract notices need no delegation.
  EXPECT_EQ(spy.CountOf(KiJob::RenewRejectedFreeAgentOffers, w.rival), 0);
  // The spy was last cleared at the start of the delegated round, so the zero above covers 5
  // November and 20 July. The notice comes with the pass of 25 July in a league marked as full.
  world.SetWorldDate(QDate(2015, 7, 25));
  w.league->isFullLeague = true;  // the world's top league
  RunTeamSecondPass();
  EXPECT_EQ(spy.CountOf(KiJob::RenewRejectedFreeAgentOffers, w.rival), 1);
  EXPECT_EQ(spy.CountOf(KiJob::RenewRejectedFreeAgentOffers, w.team), 0);
}

// signingNeeds holds pairs of a position and a number, and signingNeedsCount counts the pairs, not
// the entries. With 99 and 98 the two pairs become the single pair -1, 2. The rival's goalie pair
// has a 3, and that one open need is enough to leave its whole list as it was.
TEST(TeamPasses, OffersOutForEveryNeedCollapseIntoOneAnySkaterNeed) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  w.league->seasonPhase = kPhaseOffseason;
  world.SetWorldDate(QDate(2015, 7, 20));
  w.team->signingNeeds = {kPositionCentre, 99, kPositionGoalie, 98};
  w.team->signingNeedsCount = 2;
  w.rival->signingNeeds = {kPositionCentre, 99, kPositionGoalie, 3};
  w.rival->signingNeedsCount = 2;
  RunTeamSecondPass();
  EXPECT_EQ(w.team->signingNeeds, (QList<qint32>{-1, 2}));
  EXPECT_EQ(w.team->signingNeedsCount, 1);
  EXPECT_EQ(w.rival->signingNeeds, (QList<qint32>{kPositionCentre, 99, kPositionGoalie, 3}));
}

// With a limit of 10 a player is due at exactly 9 games this season: 8 is too early and 10 too
// late. His career games count as well, since 20 still passes and 21 does not. A limit of 0 makes
// nobody due.
TEST(TeamPasses, JuniorSendDownOnlyWhenTheNextGameReachesTheLimit) {
  const struct {
    int season, career, limit;
    bool due;
  } rule[] = {{9, 9, 10, true},   {8, 8, 10, false}, {10, 10, 10, false}, {9, 20, 10, true},
              {9, 21, 10, false}, {0, 0, 1, true},   {0, 0, 0, false}};
  for (const auto& c : rule) EXPECT_EQ(IsJuniorSendDownDue(c.season, c.career, c.limit), c.due) << c.season;

  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  w.rules->juniorGamesLimit = 10;
  CPlayer* young = world.AddOrganisationPlayer(w.team, kPositionCentre, 4.0, 19);
  CPlayer* veteran = world.AddOrganisationPlayer(w.team, kPositionCentre, 4.0, 19);
  CPlayer* older = world.AddOrganisationPlayer(w.team, kPositionCentre, 4.0, 20);
  // Lines without a season argument belong to the current season. The veteran's second line is
  // last season's, so he has the right 9 games now but 9 + 15 = 24 in his career, which is over
  // the mark.
  world.AddSkaterSeasonLine(young, w.team->id, w.league->id, 0, 8);
  world.AddSkaterSeasonLine(veteran, w.team->id, w.league->id, 0, 9);
  world.AddSkaterSeasonLine(veteran, w.team->id, w.league->id, 0, 15, g_WorldState->Season - 1);
  world.AddSkaterSeasonLine(older, w.team->id, w.league->id, 0, 9);
  JobSpy spy;
  world.SetWorldDate(QDate(2014, 11, 5));
  RunTeamSecondPass();
  EXPECT_EQ(spy.CountOf(KiJob::SendDownToJuniorTeam, w.team), 0);  // 8 games; 24 in his career; 20 years old
  // The ninth game makes this player the only one of the three who is due. The later count stays
  // at 1 because the spy is not cleared, so the pass with a human manager has added nothing.
  young->skaterSeasonLines.first()->gamesPlayed = 9;
  RunTeamSecondPass();
  EXPECT_EQ(spy.CountOf(KiJob::SendDownToJuniorTeam, w.team), 1);
  MakeHuman(world, w.team);
  RunTeamSecondPass();
  EXPECT_EQ(spy.CountOf(KiJob::SendDownToJuniorTeam, w.team), 1);  // a human manager decides himself
}

// Clearing the flags and counters goes further than checking: the human team loses its flag
// without a roster check, and the club of the unplayed league has its money counters reset too.
TEST(TeamPasses, RosterCheckPassChecksAFlaggedTeamOnceAndResetsTheMoneyCounters) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  MakeHuman(world, w.rival);
  JobSpy spy;
  for (CTeam* team : {w.team, w.rival, w.outsideClub}) {
    team->rosterCheckPending = true;
    team->todaysPayroll = 5000;
    team->lowWaterMark = 12;
  }
  w.team->lineupRebuildPending = true;
  RunRosterCheckPass();
  // The second run has to find the flags already down. Were one left up, the team's check or its
  // game preparation would be counted twice.
  RunRosterCheckPass();
  EXPECT_EQ(spy.CountOf(KiJob::CheckRoster, w.team), 1);
  EXPECT_EQ(spy.CountOf(KiJob::PrepareNextGame, w.team), 1);
  EXPECT_EQ(spy.CountOf(KiJob::CheckRoster, w.rival), 0);        // roster moves are the manager's
  EXPECT_EQ(spy.CountOf(KiJob::CheckRoster, w.outsideClub), 0);  // its league is not played
  for (CTeam* team : {w.team, w.rival, w.outsideClub}) {
    EXPECT_EQ(team->todaysPayroll, 0) << team->id;
    EXPECT_EQ(team->lowWaterMark, -999999999) << team->id;
  }
  EXPECT_FALSE(w.team->rosterCheckPending);
  EXPECT_FALSE(w.rival->rosterCheckPending);
  EXPECT_FALSE(w.team->lineupRebuildPending);
}

// The three days around the date show that the buy-out falls on that day alone. Without a cap the
// date must also stay where it is, or the second half of the test would have no buy-out day left
// in 2017.
TEST(TeamPasses, BuyOutOnTheLeaguesDateForComputerTeamsThenFiveYearsOn) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  MakeHuman(world, w.rival);
  w.league->extraDate2 = QDate(2017, 7, 1);
  JobSpy spy;
  for (const QDate& day : {QDate(2017, 6, 30), QDate(2017, 7, 1), QDate(2017, 7, 2)}) {
    world.SetWorldDate(day);
    RunLeagueBuyOutPass();  // no cap: none
  }
  EXPECT_TRUE(spy.calls.isEmpty());
  EXPECT_EQ(w.league->extraDate2, QDate(2017, 7, 1));

  w.rules->salaryCap = 60000000;
  for (const QDate& day : {QDate(2017, 6, 30), QDate(2017, 7, 1), QDate(2017, 7, 2)}) {
    world.SetWorldDate(day);
    RunLeagueBuyOutPass();
  }
  EXPECT_EQ(spy.DatesOf(KiJob::BuyOutContract, w.team), QList<QDate>{QDate(2017, 7, 1)});
  EXPECT_EQ(spy.DatesOf(KiJob::BuyOutContract, w.farm), QList<QDate>{QDate(2017, 7, 1)});
  EXPECT_TRUE(spy.DatesOf(KiJob::BuyOutContract, w.rival).isEmpty());
  // Once used, the date moves on by five years, from 1 July 2017 to 1 July 2022. This is also why
  // 2 July brings no second buy-out.
  EXPECT_EQ(w.league->extraDate2, QDate(2022, 7, 1));
}

// The year runs from 1 July 2014 to 30 June 2015, with the two games as its opener and its last
// game. The passes do not play them; they serve as the dates that other jobs are counted from. The
// fixed seed makes the random draws repeat.
TEST(TeamPasses, AYearOfTheScheduleForAClubAndItsFarmTeam) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  world.AddScheduleGame(w.league, QDate(2014, 10, 8), w.team->id, w.rival->id);
  world.AddScheduleGame(w.league, QDate(2015, 4, 10), w.rival->id, w.team->id);
  RandSeedValue(11);
  JobSpy spy;
  const QDate first(2014, 7, 1);
  for (int day = 0; day < 365; ++day) RunTeamPassesOn(world, first.addDays(day));

  QList<QDate> callUps;
  QList<QDate> monthEnds;
  // Twelve months give twelve call-up dates on the 3rd, and July and August add the 10th and the
  // 25th, which makes sixteen in all. The month ends are gathered in the same walk for the upkeep
  // checks below.
  for (QDate month = first; month < first.addDays(365); month = month.addMonths(1)) {
    callUps.append(QDate(month.year(), month.month(), 3));
    if (month.month() == 7 || month.month() == 8) {
      callUps.append(QDate(month.year(), month.month(), 10));
      callUps.append(QDate(month.year(), month.month(), 25));
    }
    monthEnds.append(QDate(month.year(), month.month(), month.daysInMonth()));
  }
  std::sort(callUps.begin(), callUps.end());
  EXPECT_EQ(spy.DatesOf(KiJob::CallUpPlayers, w.team), callUps);
  const QList<QDate> sendDowns = spy.DatesOf(KiJob::SendDownToSecondFarmTeam, w.team);
  ASSERT_EQ(sendDowns.size(), 12);
  for (const QDate& date : sendDowns) EXPECT_EQ(date.day(), 21) << qPrintable(date.toString());
  EXPECT_TRUE(spy.DatesOf(KiJob::CallUpPlayers, w.farm).isEmpty());
  EXPECT_TRUE(spy.DatesOf(KiJob::SendDownToSecondFarmTeam, w.farm).isEmpty());

  EXPECT_TRUE(spy.DatesOf(KiJob::UpdateTradingBlock, w.team).contains(QDate(2014, 7, 2)));
  // The review comes seven days after the last game on 10 April. The goalie and supplementary
  // roles are given out seven days before the opener on 8 October.
  EXPECT_EQ(spy.DatesOf(KiJob::OwnerSeasonReview, w.team), QList<QDate>{QDate(2015, 4, 17)});
  EXPECT_EQ(spy.DatesOf(KiJob::UpdateAverageAttendance, w.team), QList<QDate>{QDate(2015, 6, 30)});
  EXPECT_EQ(spy.DatesOf(KiJob::AssignGoalieRoles, w.team), QList<QDate>{QDate(2014, 10, 1)});
  EXPECT_EQ(spy.DatesOf(KiJob::AssignSupplementaryRoles, w.team), QList<QDate>{QDate(2014, 10, 1)});
  // Injuries are drawn while games are still to come.
  const QList<QDate> injuries = spy.DatesOf(KiJob::RollDailyInjury, w.team);
  ASSERT_FALSE(injuries.isEmpty());
  EXPECT_EQ(injuries.first(), first);
  // The last draw is on the day before the final game. On 10 April itself no later game is left.
  EXPECT_EQ(injuries.last(), QDate(2015, 4, 9));

  // The team upkeep: farm balancing on Wednesdays, the month's close and training at its end.
  const QList<QDate> balancing = spy.DatesOf(KiJob::BalanceFarmTeams, w.team);
  // 365 days are 52 weeks and one day. The year starts on a Tuesday and ends on one, so Tuesday is
  // the weekday that comes 53 times and Wednesday comes 52 times.
  EXPECT_EQ(balancing.size(), 52);
  for (const QDate& date : balancing) EXPECT_EQ(date.dayOfWeek(), Qt::Wednesday) << qPrintable(date.toString());
  EXPECT_EQ(spy.DatesOf(KiJob::CloseMonthAccounts, w.team), monthEnds);
  EXPECT_EQ(spy.DatesOf(KiJob::SetMonthlyTrainingFocus, w.team), monthEnds);
  // The multipliers are updated for a club whose league is not played as well, while the training
  // focus is set for played leagues.
  EXPECT_EQ(spy.DatesOf(KiJob::UpdateTrainingMultipliers, w.outsideClub), monthEnds);
  EXPECT_TRUE(spy.DatesOf(KiJob::SetMonthlyTrainingFocus, w.outsideClub).isEmpty());  // not played
  EXPECT_EQ(spy.CountOf(KiJob::CountDownRecentTrades, w.team), 365);
  EXPECT_TRUE(spy.DatesOf(KiJob::CollectScoutReports, w.team).isEmpty());  // a computer team
}

// The November day needs the regular season and development switched on, and in game mode 2
// historical development too. The July day must bring a call-up in all cases, which shows that the
// pass was not simply idle.
TEST(TeamPasses, InSeasonCallUpsNeedTheRegularSeasonAndPlayerDevelopment) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  JobSpy spy;
  struct Case {
    quint16 phase;
    bool development;
    quint16 gameMode;
    quint16 historicalDevelopment;
    bool runs;
  };
  const Case cases[] = {
      {kPhaseRegularSeason, true, 0, 0, true},   {kPhasePlayoffs, true, 0, 0, false},
      {kPhaseRegularSeason, false, 0, 0, false}, {kPhaseRegularSeason, true, 2, 0, false},
      {kPhaseRegularSeason, true, 2, 1, true},
  };
  for (const Case& c : cases) {
    spy.calls.clear();
    w.league->seasonPhase = c.phase;
    g_WorldState->DevelopmentEnabled = c.development;
    g_WorldState->GameMode = c.gameMode;
    g_WorldState->HistoricalDevelopment = c.historicalDevelopment;
    world.SetWorldDate(QDate(2014, 11, 3));
    RunTeamSecondPass();
    world.SetWorldDate(QDate(2014, 7, 10));  // summer call-ups test none of these
    RunTeamSecondPass();
    // The spy lists dates in the order of the calls, so November stands before the July day
    // although it is later in the calendar.
    const QList<QDate> expected =
        c.runs ? QList<QDate>{QDate(2014, 11, 3), QDate(2014, 7, 10)} : QList<QDate>{QDate(2014, 7, 10)};
    EXPECT_EQ(spy.DatesOf(KiJob::CallUpPlayers, w.team), expected) << c.phase << c.development << c.gameMode;
  }
  spy.calls.clear();
  // The world is still on 10 July with the settings of the last case, which brought a call-up. The
  // human manager is the one thing that changed.
  MakeHuman(world, w.team);  // transactions handled by the manager
  RunTeamSecondPass();
  EXPECT_TRUE(spy.DatesOf(KiJob::CallUpPlayers, w.team).isEmpty());
}

TEST(TeamPasses, RosterCheckPassRepairsOnlyAClubOutsideItsLimitsWithoutAFlag) {
  FixtureWorld world;
  RosterCheckWorld w = world.BuildRosterCheckWorld(3, 23);
  w.league->isPlayable = true;
  CTeam* lost = w.clubs.at(0);
  CTeam* over = w.clubs.at(1);
  CTeam* unchanged = w.clubs.at(2);
  // The player has to leave the position list, the franchise roster and his own team fields
  // together. One link left behind would still count him for the club. The farm defenceman signed
  // below gives the check somebody to bring up.
  CPlayer* gone = lost->defencemen.takeLast();
  lost->franchiseRoster.removeAll(gone);
  gone->team = kNoIndex;
  gone->franchiseTeamId = kNoIndex;
  gone->removed = true;
  CPlayer* farmDefenceman = world.AddFarmPlayer(lost, w.farms.at(0), kPositionLeftDefence, 6.5, 25);
  world.AddContract(farmDefenceman, lost->id, CContract::kCurrent, {600000, 600000});
  for (int i = 0; i < 2; ++i) {  // 24 of 23
    CPlayer* signing = world.AddOrganisationPlayer(over, kPositionCentre, 6.0, 25);
    world.AddContract(signing, over->id, CContract::kCurrent, {600000, 600000});
  }
  JobSpy spy;
  RunRosterCheckPass();
  EXPECT_EQ(spy.CountOf(KiJob::CheckRoster, lost), 1);
  EXPECT_EQ(spy.CountOf(KiJob::CheckRoster, over), 1);
  EXPECT_EQ(spy.CountOf(KiJob::CheckRoster, unchanged), 0) << "legal and unflagged: no check";
  for (const CTeam* farm : w.farms) EXPECT_EQ(spy.CountOf(KiJob::CheckRoster, farm), 0) << farm->id;
  // The spy records the roster check but lets it do its work, as both clubs come out legal. That
  // is what keeps the next pass free of jobs.
  EXPECT_TRUE(CheckRosterLegality(*lost).Legal());
  EXPECT_TRUE(CheckRosterLegality(*over).Legal());
  spy.calls.clear();
  RunRosterCheckPass();
  EXPECT_TRUE(spy.calls.isEmpty()) << "repaired clubs are not checked again";
}

// The days run from 21 to 5 before the opener, so the days next to each flagged one are tried as
// well. The flags fall a week apart, at 20, 13 and 6 days, which are 18 September, 25 September
// and 2 October.
TEST(TeamPasses, RosterCheckFlagsBeforeTheOpenerUnderACap) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  world.AddCheckRoster(w.team);  // within the league's limits: only the flags call for a check
  w.rules->salaryCap = 60000000;
  world.AddScheduleGame(w.league, QDate(2014, 10, 8), w.team->id, w.rival->id);
  JobSpy spy;
  for (int before = 21; before >= 5; --before) {
    world.SetWorldDate(QDate(2014, 10, 8).addDays(-before));
    RunTeamSecondPass();
    EXPECT_EQ(w.team->rosterCheckPending, before == 20 || before == 13 || before == 6) << before;
    // The check takes the flag down before the next day starts. Without this call the flag of day
    // 20 would still be up on day 19 and fail the test there.
    RunRosterCheckPass();
    EXPECT_FALSE(w.team->rosterCheckPending);
  }
  EXPECT_EQ(spy.DatesOf(KiJob::CheckRoster, w.team),
            (QList<QDate>{QDate(2014, 9, 18), QDate(2014, 9, 25), QDate(2014, 10, 2)}));
}

TEST(TeamPasses, TheScoutResetIsTheCurrentManagersAndTheCaptainsAreChosenOrPointedOut) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CPersonal* current = MakeHuman(world, w.team);
  MakeHuman(world, w.rival);
  // Both teams have human managers who delegate scouting, so the scout reset can tell them apart
  // only by this id.
  g_CurrentManager = static_cast<quint16>(current->id);
  for (CPersonal* manager : g_PersonalList) manager->controlFlags[6] = false;  // scouting delegated
  JobSpy spy;
  RunTeamPassesOn(world, QDate(2014, 9, 2));
  EXPECT_EQ(spy.CountOf(KiJob::AssignScouts, w.team), 1);
  EXPECT_EQ(spy.CountOf(KiJob::AssignScouts, w.rival), 0);
  EXPECT_EQ(spy.CountOf(KiJob::CollectScoutReports, w.team), 1);

  // The preseason starts on the day after the next pass, which makes 3 September the day for the
  // captains. The human team with open places gets a reminder, the human team with all three
  // filled gets none, and the farm, run by the computer, has its captains chosen.
  AddLeagueEvent(QDate(2014, 9, 4), kEventPreseasonStart, w.league->id);
  w.rival->captain = 7;
  w.rival->alternateCaptain1 = 8;
  w.rival->alternateCaptain2 = 9;  // all three places filled
  RunTeamPassesOn(world, QDate(2014, 9, 3));
  EXPECT_EQ(spy.CountOf(KiJob::CaptainsReminder, w.team), 1);
  EXPECT_EQ(spy.CountOf(KiJob::CaptainsReminder, w.rival), 0);
  EXPECT_EQ(spy.CountOf(KiJob::ChooseCaptains, w.farm), 1);
  EXPECT_EQ(spy.CountOf(KiJob::ChooseCaptains, w.team), 0);
  // The id is a global and outlives this world, so it is put back before another test can read it.
  g_CurrentManager = kNoManager;
}

}  // namespace
