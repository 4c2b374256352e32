/*
 * Checks four daily calendar steps against a small fixture world. A test fills in the records it
 * needs, builds a DayState for a chosen date with DayOn, runs one step and reads the records back.
 * Three of the four tests pair a date on which the step must leave things alone with the date on
 * which it must act. The offer list, the Hall of Fame and the trace buffer are globals, so the
 * results are read there and not from a return value.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/calendar/daystate.h"
#include "sim/calendar/leaguepass.h"
#include "support/day_state.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

CTradeOffer* AddOffer(quint16 status, quint16 replyDays) {
  auto* offer = new CTradeOffer();
  // Taken before the append, so the id equals the offer's index in the list: 0 for the first offer
  // in an empty list.
  offer->id = g_TradeOfferList.size();
  offer->status = status;
  offer->replyDays = replyDays;
  g_TradeOfferList.append(offer);
  return offer;
}

TEST(WorldCalendar, UnconfirmedAcceptedOffersLapseAfterTheirDays) {
  FixtureWorld world;
  CTradeOffer* waiting = AddOffer(CTradeOffer::kFinalWord, 1);
  CTradeOffer* open = AddOffer(CTradeOffer::kAwaitingHuman, 1);
  DayState day = DayOn(world, QDate(2015, 1, 10));
  RunTradeConfirmationCountdown(day);
  EXPECT_EQ(waiting->replyDays, 0);
  EXPECT_EQ(waiting->status, CTradeOffer::kFinalWord);
  // The step counts runs, not dates, so the same day can be passed twice. The first run takes
  // replyDays from 1 to 0 and keeps the status; this one finds 0 and rejects the offer.
  RunTradeConfirmationCountdown(day);
  EXPECT_EQ(waiting->status, CTradeOffer::kRejected);
  EXPECT_EQ(open->replyDays, 1);
  EXPECT_EQ(open->status, CTradeOffer::kAwaitingHuman);
}

TEST(WorldCalendar, HallOfFameInductionDateMovesOnOnlyOnItsDay) {
  FixtureWorld world;
  g_HallOfFame->inductionDate = QDate(2015, 11, 9);
  for (const QDate& date : {QDate(2015, 11, 2), QDate(2015, 11, 8)}) {
    DayState day = DayOn(world, date);
    RunHallOfFameDates(day);
    EXPECT_EQ(g_HallOfFame->inductionDate, QDate(2015, 11, 9));
  }
  DayState day = DayOn(world, QDate(2015, 11, 9));
  RunHallOfFameDates(day);
  EXPECT_EQ(g_HallOfFame->inductionDate, QDate(2016, 11, 9));
}

TEST(WorldCalendar, FirstOfNovemberCountsTheTeamsOfTheBackgroundLeagues) {
  FixtureWorld world;
  CLeague* lower = world.AddBackgroundLeague(QStringLiteral("Lower"), 0.5, -1, 3);
  CLeague* college = world.AddBackgroundLeague(QStringLiteral("College"), 0.5, 2, 2);
  // An inactive team must not raise the count, which is still expected to be 3.
  world.AddTeam(lower->id)->active = false;
  lower->scratchValue2 = 0;
  college->scratchValue2 = 0;
  DayState other = DayOn(world, QDate(2015, 11, 2));
  PlaceUnattachedPlayers(other);
  EXPECT_EQ(lower->scratchValue2, 0);
  DayState day = DayOn(world, QDate(2015, 11, 1));
  PlaceUnattachedPlayers(day);
  EXPECT_EQ(lower->scratchValue2, 3);
  EXPECT_EQ(college->scratchValue2, 0);
}

TEST(WorldCalendar, LineupTraceNamesPlayersOfOtherTeamsOnTheFirstInDebugMode) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Lineup League"));
  league->isPlayable = true;
  league->abbreviation = QStringLiteral("LL");
  CTeam* team = world.AddTeam(league->id);
  team->name = QStringLiteral("Home");
  CTeam* elsewhere = world.AddTeam(league->id);
  CPlayer* own = world.AddPlayer(team->id);
  CPlayer* gone = world.AddPlayer(elsewhere->id);
  // Only gone is at fault, once here and once in penaltyKill35, which makes the two expected
  // lines. The empty slot -1, the player's own team and the id 999 add none.
  team->forwardLines = {own->id, -1, gone->id};
  team->penaltyKill35 = {gone->id};
  team->lineupGoalies = {own->id, 999};
  const bool debug = g_bDebug;
  const bool trace = g_trace_mode;
  g_bDebug = true;
  g_trace_mode = true;
  TraceResetForTests();
  DayState notFirst = DayOn(world, QDate(2015, 2, 2));
  TraceLineupChecks(notFirst);
  EXPECT_FALSE(TracePendingBuffer().contains(QStringLiteral("wrong lineup")));
  DayState day = DayOn(world, QDate(2015, 2, 1));
  TraceLineupChecks(day);
  const QString log = TracePendingBuffer();
  EXPECT_EQ(log.count(QStringLiteral("wrong lineup")), 2);
  EXPECT_TRUE(log.contains(QStringLiteral("wrong lineup (off) (")));
  EXPECT_TRUE(log.contains(QStringLiteral("wrong lineup (pk3) (")));
  EXPECT_TRUE(log.contains(QStringLiteral(" - LL)")));
  // A failed EXPECT lets the test run on, so the saved flags are put back for later tests in
  // either case.
  g_bDebug = debug;
  g_trace_mode = trace;
  TraceResetForTests();
}

}  // namespace
