#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "world/gm/dealroutines.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {

template <typename T>
T* DrawWith(double u, const std::function<T*()>& draw) {
  RandScriptUnits(&u, 1);
  T* drawn = draw();
  RandClearScript();
  return drawn;
}

}  // namespace

// Inside a scope who makes a team's trades is read once: the draws are those without the scope,
// and the next scope reads a changed control again.
TEST(DealDrawMemos, TradeControlIsReadOncePerScope) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 3);
  const QList<CTeam*>& t = w.teams;
  t[1]->humanControlled = true;  // no manager named: the human keeps his trades
  const std::function<CTeam*()> partner = [&] { return DrawTradePartner(t, t[0]); };
  {
    const TradeControlScope scope;
    EXPECT_FALSE(ComputerMakesTrades(*t[1]));
    EXPECT_TRUE(ComputerMakesTrades(*t[2]));
    EXPECT_EQ(DrawWith(0.0, partner), t[2]);
    EXPECT_EQ(DrawWith(0.99, partner), t[2]);
  }
  t[1]->humanControlled = false;
  const TradeControlScope next;
  EXPECT_TRUE(ComputerMakesTrades(*t[1]));
  EXPECT_EQ(DrawWith(0.0, partner), t[1]);
}

// One attempt's league draws find the leagues once but read the tried marks at every draw.
TEST(DealDrawMemos, TransferLeagueDrawsReadTheTriedMarksEachTime) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 2);
  CLeague& home = *w.league;
  home.financeValues[CLeague::kSalaryStarSlot] = 8000000;
  home.abilityAverage = 500;
  home.scratchDouble1 = -1;
  w.rules->transfersOtherLeagues = true;
  CLeague* leagues[2] = {};
  for (CLeague*& other : leagues) {
    other = world.AddLeague(QStringLiteral("Other League"));
    other->isPlayable = true;
    other->isFullLeague = true;
    other->rulesIndex = home.rulesIndex;
    other->financeValues[CLeague::kSalaryGoodSlot] = 8000000;
    other->abilityGood = 500;
  }
  TransferLeagueDraw draw(home);
  const std::function<CLeague*()> next = [&] { return draw.Draw(); };
  EXPECT_EQ(DrawWith(0.99, next), leagues[1]);
  EXPECT_EQ(DrawWith(0.99, std::function<CLeague*()>([&] { return DrawTransferLeague(home); })), leagues[1]);
  leagues[1]->scratchDouble1 = -1;
  EXPECT_EQ(DrawWith(0.99, next), leagues[0]);
  leagues[0]->scratchDouble1 = -1;
  EXPECT_EQ(DrawWith(0.0, next), nullptr);
  leagues[1]->scratchDouble1 = 0;
  EXPECT_EQ(DrawWith(0.0, next), leagues[1]);
}
