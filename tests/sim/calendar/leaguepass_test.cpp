/*
 * These tests run the daily league passes over a small calendar world with one played league and
 * one background league, then check what each day changed. The passes take the date from the day
 * state, while phases, event dates, round counters and waiver slots live in the world and carry
 * over from one day to the next. Many checks therefore depend on the order in which days are run,
 * and cases that must not influence each other build a world of their own.
 */
#include "sim/calendar/leaguepass.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/day_state.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The league passes of one day in the day advance's order.
void RunLeagueDay(FixtureWorld& world, const QDate& date) {
  // The day state is built anew for each date; whatever one day hands to the next is kept in the
  // world.
  DayState day = DayOn(world, date);
  RunLeagueFirstPass(day);
  RunUnplayedLeagueProgress(day);
  RunLeagueSecondPass(day);
}

// Without such an event the result is an invalid QDate, which differs from the real dates it is
// compared with, so a missing event fails the check instead of crashing it.
QDate EventDate(int kind, int league) {
  const CLeagueEvent* event = FindLastLeagueEvent(kind, league);
  return event ? event->date : QDate();
}

TEST(LeaguePass, SeasonPhaseFollowsTheCalendarAndTheYearlyEventsMoveOnTheirDay) {
  FixtureWorld world;
  RandSeedValue(7);
  LeagueCalendarWorld w = world.BuildLeagueCalendarWorld();
  CLeague* league = w.org.league;
  league->seasonPhase = kPhaseOffseason;
  w.background->seasonPhase = kPhaseOffseason;
  w.org.team->gamesLostToInjury = 40;
  // Both clubs start with 40 lost games, but only the active one is cleared at the season start;
  // this one has to keep its 40.
  w.org.rival->active = false;
  w.org.rival->gamesLostToInjury = 40;
  w.org.outsideClub->gamesLostToInjury = 40;

  // A phase begins one day before its event: 19 September for a preseason dated the 20th, 7
  // October for a season dated the 8th, and 30 September for the background league's 1 October.
  const struct {
    QDate day;
    quint16 phase;
    quint16 backgroundPhase;
  } days[] = {
      {QDate(2014, 9, 18), kPhaseOffseason, kPhaseOffseason},
      {QDate(2014, 9, 19), kPhasePreseason, kPhaseOffseason},  // the preseason starts tomorrow
      {QDate(2014, 9, 20), kPhasePreseason, kPhaseOffseason},
      {QDate(2014, 9, 30), kPhasePreseason, kPhaseRegularSeason},
      {QDate(2014, 10, 1), kPhasePreseason, kPhaseRegularSeason},
      {QDate(2014, 10, 6), kPhasePreseason, kPhaseRegularSeason},
      {QDate(2014, 10, 7), kPhaseRegularSeason, kPhaseRegularSeason},
      {QDate(2014, 10, 8), kPhaseRegularSeason, kPhaseRegularSeason},
  };
  for (const auto& d : days) {
    RunLeagueDay(world, d.day);
    // On 20 September the preseason event moves to 2015, yet the phase has to stay preseason on
    // that day and after it.
    EXPECT_EQ(league->seasonPhase, d.phase) << d.day.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(w.background->seasonPhase, d.backgroundPhase) << d.day.toString(Qt::ISODate).toStdString();
  }
  // The season start clears the season's injury days of the league's active teams.
  EXPECT_EQ(w.org.team->gamesLostToInjury, 0);
  EXPECT_EQ(w.org.rival->gamesLostToInjury, 40);
  EXPECT_EQ(w.org.outsideClub->gamesLostToInjury, 0);

  // Each yearly event moved a year on on its own day, once.
  EXPECT_EQ(EventDate(kEventPreseasonStart, league->id), QDate(2015, 9, 20));
  EXPECT_EQ(EventDate(kEventRegularSeasonStart, league->id), QDate(2015, 10, 8));
  EXPECT_EQ(EventDate(kEventRegularSeasonStart, w.background->id), QDate(2015, 10, 1));
  // Events dated on days not run stay put; so do kinds that are not yearly.
  EXPECT_EQ(EventDate(kEventFreeAgentsFile, league->id), QDate(2014, 7, 1));
  AddLeagueEvent(QDate(2014, 10, 9), kEventAllStarGame, league->id);
  // The July days run after October ones here. That works because an event moves when the day
  // equals its own date, not when the date has passed.
  for (const QDate& day : {QDate(2014, 7, 1), QDate(2014, 7, 15), QDate(2014, 10, 9)}) RunLeagueDay(world, day);
  EXPECT_EQ(EventDate(kEventFreeAgentsFile, league->id), QDate(2015, 7, 1));
  EXPECT_EQ(EventDate(kEventOfferSheets, league->id), QDate(2015, 7, 15));
  EXPECT_EQ(EventDate(kEventAllStarGame, league->id), QDate(2014, 10, 9));
}

// Both the eve and the day of the preseason start are run, so neither the phase change nor the
// yearly move of the event may happen.
TEST(LeaguePass, ALeagueThatIsNotFullHasNoCalendarDay) {
  FixtureWorld world;
  LeagueCalendarWorld w = world.BuildLeagueCalendarWorld();
  w.org.league->isFullLeague = false;
  w.org.league->seasonPhase = kPhaseOffseason;
  RunLeagueDay(world, QDate(2014, 9, 19));
  RunLeagueDay(world, QDate(2014, 9, 20));
  EXPECT_EQ(w.org.league->seasonPhase, kPhaseOffseason);
  EXPECT_EQ(EventDate(kEventPreseasonStart, w.org.league->id), QDate(2014, 9, 20));
}

// Without playoffs the last scheduled game ends the season, and that day moves both deadlines a
// year on. A tournament of the league, a qualification round included, holds them back.
TEST(LeaguePass, DeadlinesMoveOnAfterTheLastGameOnlyWithoutPlayoffs) {
  const QDate lastGame(2015, 4, 5);
  const struct {
    const char* name;
    bool playoffs;
    bool preRound;
    QDate day;
    bool moved;
  } cases[] = {
      {"the day before the last game", false, false, lastGame.addDays(-1), false},
      {"the last game's day", false, false, lastGame, true},
      {"with playoffs", true, false, lastGame, false},
      {"with a qualification round", true, true, lastGame, false},
  };
  for (const auto& c : cases) {
    // A new world for each case, since a deadline moved by one case would still be moved in the
    // next.
    FixtureWorld world;
    LeagueCalendarWorld w = world.BuildLeagueCalendarWorld();
    CLeague* league = w.org.league;
    world.AddScheduleGame(league, QDate(2015, 3, 1), w.org.team->id, w.org.rival->id);
    // Two games make the check meaningful: the later one sets the end of the season, and the March
    // game must not.
    world.AddScheduleGame(league, lastGame, w.org.rival->id, w.org.team->id);
    if (c.playoffs) {
      CTournament* playoffs = world.AddTournament();
      playoffs->kind = kTournamentPlayoffs;
      playoffs->leagueId = league->id;
      playoffs->isPreRound = c.preRound;
    }
    RunLeagueDay(world, c.day);
    // Only the year changes, so 28 February 2015 becomes 28 February 2016 although 2016 is a leap
    // year.
    EXPECT_EQ(w.org.rules->tradingDeadline, c.moved ? QDate(2016, 2, 28) : QDate(2015, 2, 28)) << c.name;
    EXPECT_EQ(w.org.rules->transferDeadline, c.moved ? QDate(2016, 1, 31) : QDate(2015, 1, 31)) << c.name;
  }
}

// Uses the day that ends the season in the test above. With no games there is no last game to
// reach, so the deadline stays.
TEST(LeaguePass, AnEmptyScheduleMovesNoDeadline) {
  FixtureWorld world;
  LeagueCalendarWorld w = world.BuildLeagueCalendarWorld();
  RunLeagueDay(world, QDate(2015, 4, 5));
  EXPECT_EQ(w.org.rules->tradingDeadline, QDate(2015, 2, 28));
}

TEST(LeaguePass, ABackgroundLeaguePlaysItsRoundsFromOctoberToApril) {
  FixtureWorld world;
  RandSeedValue(11);  // the played league's month-end reviews draw numbers
  LeagueCalendarWorld w = world.BuildLeagueCalendarWorld();
  CLeague* background = w.background;

  // September is run day by day to show that nothing builds up before October; any early fraction
  // would bring the first round forward.
  for (QDate day(2014, 9, 1); day < QDate(2014, 10, 1); day = day.addDays(1)) RunLeagueDay(world, day);
  EXPECT_EQ(background->gameDayNumber, 0);
  EXPECT_DOUBLE_EQ(background->gameDayAccumulator, 0.0);

  // 84 games over 210 days: 0.4 a day; the third day passes 1 and plays the first round.
  RunLeagueDay(world, QDate(2014, 10, 1));
  RunLeagueDay(world, QDate(2014, 10, 2));
  EXPECT_EQ(background->gameDayNumber, 0);
  EXPECT_NEAR(background->gameDayAccumulator, 0.8, 1e-9);
  RunLeagueDay(world, QDate(2014, 10, 3));
  EXPECT_EQ(background->gameDayNumber, 1);
  // The third day reaches 1.2, and playing a round takes 1 away, leaving 0.2 for the following
  // days. The comparison allows a tiny error because 0.4 has no exact binary form.
  EXPECT_NEAR(background->gameDayAccumulator, 0.2, 1e-9);
  EXPECT_EQ(background->gameDayPending, 0);

  // The season stops at the rules' game count, and nothing happens from May on.
  for (QDate day(2014, 10, 4); day <= QDate(2015, 6, 30); day = day.addDays(1)) RunLeagueDay(world, day);
  // From 1 October to 30 April there are 212 days, which at 0.4 a day come to 84.8, so the 84
  // rounds of the rules are reached within the season.
  EXPECT_EQ(background->gameDayNumber, 84);
  EXPECT_EQ(background->gameDayPending, 0);
  // The played league keeps no rounds.
  EXPECT_EQ(w.org.league->gameDayNumber, 0);
  EXPECT_DOUBLE_EQ(w.org.league->gameDayAccumulator, 0.0);
}

TEST(LeaguePass, ABackgroundLeagueWithAScheduleIsNotPlayedOnPaperToo) {
  FixtureWorld world;
  LeagueCalendarWorld w = world.BuildLeagueCalendarWorld();
  // One game is enough, even though its date lies after the days run below: having a schedule at
  // all keeps the round counter still.
  world.AddScheduleGame(w.background, QDate(2014, 12, 1), 0, 1);
  for (QDate day(2014, 10, 1); day <= QDate(2014, 10, 10); day = day.addDays(1)) RunLeagueDay(world, day);
  EXPECT_EQ(w.background->gameDayNumber, 0);
  EXPECT_DOUBLE_EQ(w.background->gameDayAccumulator, 0.0);
}

TEST(LeaguePass, ARoundDueAtTheEndOfAprilWaitsForOctober) {
  FixtureWorld world;
  LeagueCalendarWorld w = world.BuildLeagueCalendarWorld();
  // A full round is already due, with more than 1 in the accumulator and one pending. May must
  // neither play it nor drop it.
  w.background->gameDayAccumulator = 1.2;
  w.background->gameDayPending = 1;
  RunLeagueDay(world, QDate(2015, 5, 1));
  EXPECT_EQ(w.background->gameDayNumber, 0);
  EXPECT_EQ(w.background->gameDayPending, 1);
  w.backgroundRules->regularSeasonGames = 0;  // a league without games never advances
  w.background->gameDayPending = 0;
  RunLeagueDay(world, QDate(2015, 10, 1));
  EXPECT_EQ(w.background->gameDayNumber, 0);
  // The value is above 1 and would be enough for a round in October, but with 0 games in the rules
  // it is neither spent nor raised.
  EXPECT_DOUBLE_EQ(w.background->gameDayAccumulator, 1.2);
}

TEST(LeaguePass, WaiverDaysCountDownInPlayedLeaguesWithWaivers) {
  FixtureWorld world;
  LeagueCalendarWorld w = world.BuildLeagueCalendarWorld();
  CLeague* league = w.org.league;
  // The table is a flat row of pairs, a player id followed by his days left, and -1, -1 marks a
  // free pair. Here player 11 has two days, 12 has one and 13 has none.
  const QVector<qint32> table{11, 2, -1, -1, 12, 1, 13, 0};
  league->waiverSlots = table;
  league->waiverSlotCount = 4;
  w.background->waiverSlots = table;

  w.org.rules->waiverCounter = 0;  // no waivers: nothing counts down
  DayState day = DayOn(world, QDate(2014, 11, 3));
  RunLeagueFirstPass(day);
  EXPECT_EQ(league->waiverSlots, table);

  w.org.rules->waiverCounter = 3;
  w.backgroundRules->waiverCounter = 3;
  // Player 11 goes from two days to one. Player 12 goes from one to none and leaves together with
  // 13, so one used pair and one free pair remain.
  RunLeagueFirstPass(day);
  // The pairs whose days have run out are resolved and leave the wire.
  EXPECT_EQ(league->waiverSlots, (QVector<qint32>{11, 1, -1, -1}));
  EXPECT_EQ(w.background->waiverSlots, table);  // not played: no waivers
}

TEST(LeaguePass, ThreeDaysBeforeTheSeasonFarmPlayersWhoNeedWaiversGoOnThem) {
  FixtureWorld world;
  LeagueCalendarWorld w = world.BuildLeagueCalendarWorld();
  CLeague* league = w.org.league;
  CLeagueRules* rules = w.org.rules;
  UseWaiverRules(rules, 2);
  for (quint16 age = 18; age <= 25; ++age) rules->AddExemptionSeasons(age, 3, 4);
  league->waiversSuspended = true;
  // Nine seasons in the league since he was 20: he needs waivers to stay down.
  CPlayer* veteran = world.AddFarmPlayer(w.org.team, w.org.farm, kPositionCentre, 6.0, 29);
  world.AddSkaterSeasonLine(veteran, w.org.team->id, league->id, 0, 40, 2005);
  // In his first season: exempt.
  CPlayer* rookie = world.AddFarmPlayer(w.org.team, w.org.farm, kPositionCentre, 6.0, 20);
  world.AddSkaterSeasonLine(rookie, w.org.team->id, league->id, 0, 10, 2014);
  // With his franchise team: not sent down.
  CPlayer* regular = world.AddOrganisationPlayer(w.org.team, kPositionCentre, 6.0, 29);
  world.AddSkaterSeasonLine(regular, w.org.team->id, league->id, 0, 40, 2005);

  // The season starts on 8 October, so this is the fourth day before it. Checking the empty wire
  // here proves that the entry found below was made on the 5th.
  RunLeagueDay(world, QDate(2014, 10, 4));  // four days before: only the warning
  EXPECT_TRUE(league->waiversSuspended);
  EXPECT_TRUE(league->waiverSlots.isEmpty());

  RunLeagueDay(world, QDate(2014, 10, 5));
  EXPECT_FALSE(league->waiversSuspended);
  // Just one pair is expected, which shows that neither the exempt rookie nor the regular of the
  // franchise team was put on the wire.
  EXPECT_EQ(league->waiverSlots, (QVector<qint32>{veteran->id, 2}));
  EXPECT_EQ(veteran->waiverDestination, w.org.farm->id);
  EXPECT_EQ(veteran->waiverClaimDate, QDate(2014, 10, 5));
  // The farm club is the one marked for a roster check, while the franchise team above it is left
  // alone.
  EXPECT_TRUE(w.org.farm->rosterCheckPending);
  EXPECT_FALSE(w.org.team->rosterCheckPending);
}

}  // namespace
