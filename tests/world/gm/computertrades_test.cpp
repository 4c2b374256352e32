#include "world/gm/computertrades.h"

#include <gtest/gtest.h>

#include <QVector>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "fixtures/tradeengine_world.h"
#include "sim/sim.h"
#include "world/gm/tradeattempts.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/players/rightsindex.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"

namespace {
// The draw that makes a threshold test of `limit` on `scale` pass just (below) or fail just.
double JustBelow(double limit, double scale) { return (limit - 0.5) / scale; }
double JustAt(double limit, double scale) { return (limit + 0.01) / scale; }

int PlanTrades(CLeague& league, bool forHumans, double draw) {
  RandScriptUnits(&draw, 1);
  CTradeAttempts plan;
  EXPECT_TRUE(plan.Plan(league, forHumans));
  RandClearScript();
  return plan.count;
}

int PlanTransfers(CLeague& league, bool forHumans, double draw) {
  RandScriptUnits(&draw, 1);
  CTransferAttempts plan;
  plan.Plan(league, forHumans);
  RandClearScript();
  return plan.count;
}

// Draws the day's step takes from a script of `room` values.
int DrawsOfDay(CLeague& league, int room = 40) {
  double values[kRandScriptRoom];
  for (double& v : values) v = 0.99;
  RandScriptUnits(values, room);
  RunComputerTradeDay(league);
  const int used = room - RandScriptLeft();
  RandClearScript();
  return used;
}
}  // namespace

TEST(ComputerTradePlan, DailyTestsFollowTheDaysToTheDeadline) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 30);
  const QDate deadline = w.rules->tradingDeadline;
  const struct {
    int daysBefore;
    bool forHumans;
    double scale;  // 1000 per mille, 100 percent
    double limit;
  } cases[] = {
      {25, false, 1000, 160}, {15, false, 100, 60}, {5, false, 100, 117},
      {25, true, 1000, 40},   {15, true, 100, 15},  {5, true, 100, 29},
  };
  for (const auto& c : cases) {
    world.SetWorldDate(deadline.addDays(-c.daysBefore));
    SCOPED_TRACE(testing::Message() << c.daysBefore << " days, proposals " << c.forHumans);
    EXPECT_EQ(PlanTrades(*w.league, c.forHumans, JustBelow(c.limit, c.scale)), 1);
    if (c.limit <= c.scale) {
      EXPECT_EQ(PlanTrades(*w.league, c.forHumans, JustAt(c.limit, c.scale)), 0);
    }
    EXPECT_EQ(PlanTrades(*w.league, c.forHumans, 1.0), c.limit > c.scale ? 1 : 0);
  }
  // The deadline day bursts: 0.7 x 30 to 1.4 x 30; the day after plans nothing.
  world.SetWorldDate(deadline);
  EXPECT_EQ(PlanTrades(*w.league, false, 0.0), 21);
  EXPECT_EQ(PlanTrades(*w.league, false, 1.0), 42);
  world.SetWorldDate(deadline.addDays(1));
  EXPECT_EQ(PlanTrades(*w.league, false, 0.0), 0);
}

TEST(ComputerTradePlan, FrequencyZeroPlansOnlyTheFirstOfJulyRise) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 30);
  w.league->tradeFrequency = 0;
  world.SetWorldDate(QDate(2014, 7, 1));
  EXPECT_EQ(PlanTrades(*w.league, false, 0.0), 8);
  EXPECT_EQ(PlanTrades(*w.league, true, 0.0), 2);
  EXPECT_EQ(PlanTransfers(*w.league, false, 0.0), 8);
  world.SetWorldDate(w.rules->tradingDeadline);
  EXPECT_EQ(PlanTrades(*w.league, false, 1.0), 0);
  // Once the season's last game is played the draft path holds: no 1 July rise.
  w.league->schedule.first()->date = QDate(2014, 4, 10);
  world.SetWorldDate(QDate(2014, 7, 1));
  EXPECT_EQ(PlanTrades(*w.league, false, 0.0), 0);
}

TEST(ComputerTradePlan, WithoutGamesLeftTheDaysCountToTheDraftOrTheEndOfJune) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 30);
  w.league->FreeSchedule();
  const struct {
    QDate today;
    double draw;
    int count;
  } cases[] = {
      {QDate(2015, 6, 1), JustBelow(160, 1000), 1},  // 29 days: per mille 160
      {QDate(2015, 6, 1), JustAt(160, 1000), 0},
      {QDate(2015, 6, 25), JustBelow(60, 100), 1},  // 5 days: percent 60
      {QDate(2015, 6, 30), 0.0, 9},                 // the day itself: 0.3 x 30
      {QDate(2015, 7, 1), 0.0, 0},                  // passed, and no rise on this path
  };
  for (const auto& c : cases) {
    world.SetWorldDate(c.today);
    EXPECT_EQ(PlanTrades(*w.league, false, c.draw), c.count) << qPrintable(c.today.toString(Qt::ISODate));
  }
}

TEST(ComputerTradePlan, TransfersRunAtHalfTheTradeRate) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 30);
  const QDate deadline = w.rules->transferDeadline;
  world.SetWorldDate(deadline.addDays(-25));
  EXPECT_EQ(PlanTransfers(*w.league, false, JustBelow(80, 1000)), 1);  // 30 / 0.374
  EXPECT_EQ(PlanTransfers(*w.league, false, JustAt(80, 1000)), 0);
  EXPECT_EQ(PlanTransfers(*w.league, true, JustBelow(40, 1000)), 1);  // the trade ladder for proposals
  world.SetWorldDate(deadline);
  EXPECT_EQ(PlanTransfers(*w.league, false, 0.0), 10);  // 0.35 x 30
  w.rules->hasTransferDeadline = false;
  EXPECT_EQ(PlanTransfers(*w.league, false, JustBelow(150, 1000)), 1);  // 30 / 0.2
  EXPECT_EQ(PlanTransfers(*w.league, false, JustAt(150, 1000)), 0);
}

TEST(ComputerTradeDay, GatesKeepTheStepFromDrawing) {
  const struct {
    const char* name;
    void (*setup)(FixtureWorld&, TradeEngineWorld&);
  } cases[] = {
      {"not full", [](FixtureWorld&, TradeEngineWorld& w) { w.league->isFullLeague = false; }},
      {"not playable", [](FixtureWorld&, TradeEngineWorld& w) { w.league->isPlayable = false; }},
      {"playoffs", [](FixtureWorld&, TradeEngineWorld& w) { w.league->seasonPhase = kPhasePlayoffs; }},
      {"online league", [](FixtureWorld& f, TradeEngineWorld&) { f.Sim().MultipleManagers = true; }},
      {"expansion draft pending on 1 July",
       [](FixtureWorld& f, TradeEngineWorld& w) {
         f.SetWorldDate(QDate(2014, 7, 1));
         AddLeagueEvent(QDate(2014, 7, 2), kEventExpansionDraft, w.league->id);
       }},
      {"expansion draft today on 2 July",
       [](FixtureWorld& f, TradeEngineWorld& w) {
         f.SetWorldDate(QDate(2014, 7, 2));
         AddLeagueEvent(QDate(2014, 7, 2), kEventExpansionDraft, w.league->id);
       }},
      {"both deadlines passed", [](FixtureWorld& f, TradeEngineWorld&) { f.SetWorldDate(QDate(2015, 3, 1)); }},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    TradeEngineWorld w = BuildTradeEngineWorld(world, 4);
    c.setup(world, w);
    EXPECT_EQ(DrawsOfDay(*w.league), 0) << c.name;
  }
  // The expansion draft only holds the step on 1 and 2 July.
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 4);
  world.SetWorldDate(QDate(2014, 7, 3));
  AddLeagueEvent(QDate(2014, 7, 5), kEventExpansionDraft, w.league->id);
  EXPECT_GT(DrawsOfDay(*w.league), 0);
}

TEST(ComputerTradeDay, HistoricalWorldPlansNoTransfer) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 4);
  w.rules->trading = false;  // only the transfer plan could draw
  EXPECT_GT(DrawsOfDay(*w.league), 0);
  world.Sim().GameMode = kHistoricalWorld;
  EXPECT_EQ(DrawsOfDay(*w.league), 0);
}

TEST(ComputerTradeDay, EveryKindIsTriedUntilItFailsAndTheDayEnds) {
  // A league without teams on 1 July: eight trades and eight transfers planned, none possible.
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 0);
  world.AddScheduleGame(w.league, QDate(2015, 4, 10), 0, 0);
  world.SetWorldDate(QDate(2014, 7, 1));
  QVector<double> script = {0.99};  // the trade plan's own test fails: count 8
  for (int kind = 0; kind < 11; ++kind) {
    if (kind == 1) script << (kind + 0.5) / 11 << 0.7;  // the 50 percent gate passes the round
    script << (kind + 0.5) / 11;
    if (kind % 2 == 1) script << 0.2;
  }
  script << 0.99;  // the proposal plan: 2 on 1 July
  script << 0.99;  // the transfer plan: 8 on 1 July
  for (int kind = 0; kind < 5; ++kind) script << (kind + 0.5) / 5;
  const int scripted = script.size();
  script << 0.5 << 0.5;  // left over: the step ends without them
  RandScriptUnits(script.constData(), script.size());
  int rounds = 0;
  RunComputerTradeDay(*w.league, [&rounds] { ++rounds; });
  EXPECT_EQ(RandScriptLeft(), script.size() - scripted);
  EXPECT_GE(rounds, 12 + 5);
  RandClearScript();
}

namespace {

// Where every player stands after the computer's trade days of the shipped world, each league on
// the last eleven days to its trading deadline (the busiest of the season); with `scoped`, inside the day's indexes
// (the roster index verified against the walk of the whole list).
struct TradeDayOutcome {
  QVector<qint64> players;  // team, franchise team and rights of each player
  int deals = 0;
  int misses = 0;
};

TradeDayOutcome RunDeadlineDays(bool scoped) {
  FixtureWorld world;
  const ScaledWorld built = BuildScaledWorld(world, 0, 1);
  EXPECT_TRUE(built.built) << qPrintable(built.error);
  TradeDayOutcome outcome;
  const int history = g_TradeHistoryList.size();
  RandSeedValue(11);
  {
    std::unique_ptr<RosterIndexScope> rosters(scoped ? new RosterIndexScope : nullptr);
    std::unique_ptr<RightsIndexScope> rights(scoped ? new RightsIndexScope : nullptr);
    SetRosterIndexVerification(scoped);
    for (CLeague* league : QList<CLeague*>(g_LeagueList)) {
      const CLeagueRules* rules = RulesOf(league);
      if (!league || !rules || !rules->trading || !rules->hasTradingDeadline || !rules->tradingDeadline.isValid())
        continue;
      for (int daysBefore = 10; daysBefore >= 0; --daysBefore) {
        world.SetWorldDate(rules->tradingDeadline.addDays(-daysBefore));
        RunComputerTradeDay(*league);
      }
    }
    outcome.misses = RosterIndexMisses();
    SetRosterIndexVerification(false);
  }
  outcome.deals = g_TradeHistoryList.size() - history;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    outcome.players << player->team << player->franchiseTeamId;
    for (const CPlayer::RightsEntry& entry : player->rights) outcome.players << entry.first << entry.second;
  }
  return outcome;
}

}  // namespace

// The deals look up rosters, rights and the teams of a league in the day's indexes: the same
// deals, with the same players, as the walks of the whole lists make.
TEST(ComputerTradeDay, TheDaysIndexesMakeTheDealsOfTheWholeListWalk) {
  const TradeDayOutcome walked = RunDeadlineDays(false);
  const TradeDayOutcome indexed = RunDeadlineDays(true);
  EXPECT_GT(walked.deals, 10);
  EXPECT_EQ(indexed.deals, walked.deals);
  EXPECT_EQ(indexed.misses, 0);
  EXPECT_TRUE(indexed.players == walked.players);
}
