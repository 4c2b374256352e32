#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fixtures/fixture_world.h"
#include "fixtures/tradeengine_world.h"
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

// A kept draw takes, draw after draw, the team the plain draw takes, while the search closes
// each drawn team (its tradeOpen or tradeDone mark) and drops it; a draw of exactly 1 finds
// none and leaves the list as it was.
TEST(DealDrawMemos, KeptDrawsTakeThePlainDrawsTeams) {
  enum Kind { kInitiators, kPartners, kHomeSellers, kLeagueSellers };
  const struct {
    const char* name;
    Kind kind;
    std::vector<double> units;
  } cases[] = {
      {"initiators", kInitiators, {0.99, 0.0, 1.0, 0.5, 0.3, 0.0, 0.0}},
      {"partners", kPartners, {0.4, 0.99, 0.0, 1.0, 0.6, 0.0, 0.0}},
      {"sellers of the plan", kHomeSellers, {0.0, 0.7, 1.0, 0.99, 0.2, 0.0}},
      {"sellers of a league", kLeagueSellers, {0.5, 0.5, 0.0, 1.0, 0.0, 0.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    TradeEngineWorld w = BuildTradeEngineWorld(world, 7);
    const QList<CTeam*>& t = w.teams;
    for (CTeam* team : t) team->tradeOpen = true;
    t[2]->tradeOpen = false;       // no initiator
    t[3]->humanControlled = true;  // a human keeps his trades: no partner, no seller
    t[4]->tradeDone = true;        // no partner, no seller
    t[5]->active = false;          // no seller
    const TradeControlScope control;
    const CTeam* buyer = t[1];
    const std::function<CTeam*()> plain = [&]() -> CTeam* {
      switch (c.kind) {
        case kInitiators:
          return DrawTradeInitiator(t, false);
        case kPartners:
          return DrawTradePartner(t, t[0]);
        case kHomeSellers:
          return DrawTransferSeller(t, buyer, w.league, true, nullptr);
        case kLeagueSellers:
          return DrawTransferSeller({}, buyer, w.league, false, nullptr);
      }
      return nullptr;
    };
    KeptTeamDraw kept = c.kind == kInitiators ? KeptTeamDraw::Initiators(t, false)
                        : c.kind == kPartners ? KeptTeamDraw::Partners(t, t[0])
                                              : KeptTeamDraw::Sellers(t, buyer, w.league, c.kind == kHomeSellers);
    int found = 0;
    for (double u : c.units) {
      CTeam* expected = DrawWith(u, plain);
      CTeam* drawn = DrawWith(u, std::function<CTeam*()>([&] { return kept.Draw(); }));
      ASSERT_EQ(drawn, expected) << u;
      if (!drawn) continue;
      ++found;
      if (c.kind == kInitiators)
        drawn->tradeOpen = false;
      else
        drawn->tradeDone = true;
      kept.Drop(drawn);
    }
    EXPECT_GE(found, 3);
    EXPECT_EQ(kept.Draw(), nullptr);  // every candidate closed
  }
}

// One kept list of partners serves initiator after initiator: each draw without the initiator
// takes the team the plain partner draw takes for him, the initiators themselves included.
TEST(DealDrawMemos, OneKeptPartnerListServesEveryInitiator) {
  FixtureWorld world;
  TradeEngineWorld w = BuildTradeEngineWorld(world, 7);
  const QList<CTeam*>& t = w.teams;
  t[3]->humanControlled = true;  // a human keeps his trades: no partner
  t[4]->tradeDone = true;
  const TradeControlScope control;
  KeptTeamDraw kept = KeptTeamDraw::Partners(t, nullptr);
  const struct {
    int initiator;
    double unit;
  } draws[] = {{0, 0.0}, {0, 0.99}, {5, 0.0}, {5, 1.0}, {1, 0.5}, {6, 0.99}, {1, 0.0}, {2, 0.0}, {2, 0.0}};
  int found = 0;
  for (const auto& d : draws) {
    const CTeam* initiator = t[d.initiator];
    CTeam* expected = DrawWith(d.unit, std::function<CTeam*()>([&] { return DrawTradePartner(t, initiator); }));
    CTeam* drawn = DrawWith(d.unit, std::function<CTeam*()>([&] { return kept.DrawExcept(initiator); }));
    ASSERT_EQ(drawn, expected) << d.initiator << " " << d.unit;
    if (!drawn) continue;
    ++found;
    drawn->tradeDone = true;
    kept.Drop(drawn);
  }
  EXPECT_GE(found, 4);
  EXPECT_EQ(kept.DrawExcept(t[0]), nullptr);
}
