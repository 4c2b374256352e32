#include "sim/engine/zones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"

namespace {
// The side's occupied slots into its step list, as the play step does.
void FillStepPlayers(CSim& sim, int side) {
  sim.choiceLists[side].clear();
  for (CPlayer* p : sim.OnIcePlayers[side])
    if (p) sim.choiceLists[side].append(p);
}

void SetTargets(CSim& sim, int side, std::initializer_list<int> zones) {
  int slot = 0;
  for (int z : zones) sim.onIceTargetZones[side][slot++] = static_cast<quint16>(z);
}

template <typename List>
std::vector<typename std::decay<decltype(*std::declval<List>().begin())>::type> Items(const List& list) {
  return {list.begin(), list.end()};
}

// Every on-ice player of the side with these game ratings.
void SetSideRatings(CSim& sim, int side, int rating, quint16 value) {
  for (CPlayer* p : sim.OnIcePlayers[side])
    if (p) p->gameRatings[rating] = value;
}
}  // namespace

TEST(Zones, AdjacencyAndDistanceFollowTheGrid) {
  struct Pair {
    int a, b;
    bool adjacent;
    int distance;
  };
  const Pair pairs[] = {
      {1, 3, false, 2},   {3, 4, false, 2},   {5, 1, true, 1},   {1, 2, true, 1},    {2, 4, true, 1},
      {5, 9, true, 1},    {24, 24, false, 0}, {7, 7, false, 0},  {25, 25, false, 0}, {0, 1, false, -1},
      {0, 5, false, -1},  {5, 25, false, -1}, {1, 22, false, 7}, {1, 24, false, 7},  {2, 23, false, 7},
      {21, 22, false, 2}, {3, 1, false, 2},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(AreZonesAdjacent(p.a, p.b), p.adjacent) << p.a << "," << p.b;
    EXPECT_EQ(AreZonesAdjacent(p.b, p.a), p.adjacent) << p.b << "," << p.a;
    EXPECT_EQ(GetZoneDistance(p.a, p.b), p.distance) << p.a << "," << p.b;
  }
  // Corner zones have three neighbours, boards zones five, inner zones eight.
  const auto neighbours = [](int z) {
    int count = 0;
    for (int n = 0; n <= 25; ++n) count += AreZonesAdjacent(z, n);
    return count;
  };
  EXPECT_EQ(neighbours(1), 3);
  EXPECT_EQ(neighbours(24), 3);
  EXPECT_EQ(neighbours(2), 5);
  EXPECT_EQ(neighbours(10), 5);
  EXPECT_EQ(neighbours(5), 8);
  EXPECT_EQ(neighbours(20), 8);
}

TEST(Zones, FlipAndMovesChangeOnlyThePuckZone) {
  FixtureWorld world;
  CSim& sim = *g_CSim;
  enum Move { kFlip, kSideFirst, kSideThird, kForward, kBack, kStraightBack, kStraightForward };
  struct Case {
    Move move;
    int from;
    double u;  // scripted draw; only the diagonal moves from the middle lane take it
    int to;
  };
  const Case cases[] = {
      {kFlip, 24, 0.5, 1},
      {kFlip, 14, 0.5, 11},
      {kFlip, 1, 0.5, 24},
      {kFlip, 0, 0.5, 0},
      {kFlip, 25, 0.5, 25},
      {kSideFirst, 4, 0.5, 5},
      {kSideFirst, 6, 0.5, 5},
      {kSideFirst, 5, 0.5, 4},
      {kSideThird, 6, 0.5, 5},
      {kSideThird, 4, 0.5, 5},
      {kSideThird, 5, 0.5, 6},
      {kSideFirst, 0, 0.5, 0},
      {kForward, 1, 0.5, 5},
      {kForward, 3, 0.5, 5},
      {kForward, 2, 0.5, 4},
      {kForward, 2, 0.51, 6},
      {kForward, 20, 0.5, 22},
      {kForward, 20, 0.51, 24},
      {kForward, 23, 0.5, 23},
      {kForward, 22, 0.5, 22},
      {kForward, 0, 0.5, 0},
      {kBack, 1, 0.5, 4},
      {kBack, 2, 0.5, 5},
      {kBack, 3, 0.5, 6},
      {kBack, 4, 0.5, 2},
      {kBack, 6, 0.5, 2},
      {kBack, 5, 0.5, 1},
      {kBack, 5, 0.51, 3},
      {kBack, 23, 0.51, 21},
      {kBack, 0, 0.5, 0},
      {kStraightBack, 4, 0.5, 1},
      {kStraightBack, 3, 0.5, 3},
      {kStraightBack, 24, 0.5, 21},
      {kStraightForward, 21, 0.5, 24},
      {kStraightForward, 22, 0.5, 22},
      {kStraightForward, 1, 0.5, 4},
  };
  for (const Case& c : cases) {
    sim.PuckZone = c.from;
    sim.PreviousPuckZone = 9;
    ScopedRandScript script({c.u});
    switch (c.move) {
      case kFlip:
        sim.FlipPuckZone();
        break;
      case kSideFirst:
        sim.MovePuckSideways(false);
        break;
      case kSideThird:
        sim.MovePuckSideways(true);
        break;
      case kForward:
        sim.MovePuckForward();
        break;
      case kBack:
        sim.MovePuckBack();
        break;
      case kStraightBack:
        sim.MovePuckStraightBack();
        break;
      case kStraightForward:
        sim.MovePuckStraightForward();
        break;
    }
    EXPECT_EQ(sim.PuckZone, c.to) << "move " << c.move << " from " << c.from << " u " << c.u;
    // Only a diagonal move from the middle lane with a band to go to draws.
    const bool middle = IsRinkZone(c.from) && RinkLane(c.from) == kMiddleLane;
    const bool draws =
        middle && ((c.move == kForward && RinkBand(c.from) < 7) || (c.move == kBack && RinkBand(c.from) > 0));
    EXPECT_EQ(script.Left(), draws ? 0 : 1) << "move " << c.move << " from " << c.from;
    EXPECT_EQ(sim.PreviousPuckZone, 9);
  }
}

TEST(Zones, SlotAndNearestPlayerLookups) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  CPlayer* const* home = sim.OnIcePlayers[kHomeSide];
  SetTargets(sim, kHomeSide, {8, 11, 8, 0, 14, 2});
  sim.OnIcePlayers[kHomeSide][0] = nullptr;  // empty slots still count for GetSlotsInZone

  EXPECT_EQ(Items(sim.GetSlotsInZone(kHomeSide, 8)), (std::vector<int>{0, 2}));
  EXPECT_EQ(Items(sim.GetSlotsInZone(kHomeSide, 0)), (std::vector<int>{3}));
  EXPECT_TRUE(sim.GetSlotsInZone(kHomeSide, 24).isEmpty());
  EXPECT_TRUE(sim.GetSlotsInZone(kAwaySide, 8).isEmpty());

  // Zone 8: the empty slot 0 is passed over; slot 2 is there.
  EXPECT_EQ(sim.GetNearestPlayer(kHomeSide, 8), home[2]);
  // Zone 12: slots 1 (11), 2 (8) and 4 (14) are all one away; the first in slot order wins.
  EXPECT_EQ(sim.GetNearestPlayer(kHomeSide, 12), home[1]);
  // Zone 23: 14 is three bands back, nearer than 11, 8 or 2.
  EXPECT_EQ(sim.GetNearestPlayer(kHomeSide, 23), home[4]);
  // A zone outside the rink has no distance to any target but the slot without one.
  EXPECT_EQ(sim.GetNearestPlayer(kHomeSide, 0), home[3]);
  EXPECT_EQ(sim.GetNearestPlayer(kHomeSide, 30), nullptr);
  SetTargets(sim, kAwaySide, {0, 0, 0, 0, 0, 0});
  EXPECT_EQ(sim.GetNearestPlayer(kAwaySide, 5), nullptr);
}

TEST(Zones, PlayersAroundZoneTwentyInZoneOrder) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  CPlayer* const* home = sim.OnIcePlayers[kHomeSide];
  SetTargets(sim, kHomeSide, {24, 16, 20, 17, 16, 14});  // 14 does not touch 20
  OnIceList inZone, around;
  inZone.append(g.away.goalies[0]);  // the lists are appended to, not cleared
  sim.GetPlayersAround(kHomeSide, 20, inZone, around);
  EXPECT_EQ(Items(inZone), (std::vector<CPlayer*>{g.away.goalies[0], home[2]}));
  EXPECT_EQ(Items(around), (std::vector<CPlayer*>{home[1], home[4], home[3], home[0]}));

  // Every touching zone, 16 to 24 without 20, in zone order.
  const int zones[] = {16, 17, 18, 19, 21, 22, 23, 24};
  std::vector<CPlayer*> expected;
  for (int i = 0; i < 6; ++i) {
    sim.onIceTargetZones[kHomeSide][i] = static_cast<quint16>(zones[7 - i]);
    expected.insert(expected.begin(), home[i]);
  }
  sim.OnIcePlayers[kHomeSide][5] = nullptr;  // an empty slot is passed over
  expected.erase(expected.begin());
  inZone.clear();
  around.clear();
  sim.GetPlayersAround(kHomeSide, 20, inZone, around);
  EXPECT_TRUE(inZone.isEmpty());
  EXPECT_EQ(Items(around), expected);
}

TEST(Zones, PassTargetTicketsWeighGettingOpenDistanceAndHand) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  PutExtraAttacker(g, kHomeSide);
  PutExtraAttacker(g, kAwaySide);
  CSim& sim = *g_CSim;
  CPlayer* const* home = sim.OnIcePlayers[kHomeSide];
  sim.actingPlayer = home[kSlotCentre];
  sim.actingPlayer->handedness = kHandRight;
  sim.PuckZone = 2;
  const quint16 open[kOnIceSlots] = {10, 15, 3, 5, 20, 1};
  for (int s = 0; s < kOnIceSlots; ++s) home[s]->gameRatings[kGameGettingOpen] = open[s];
  // LW one zone away on the forehand lane; RW five bands away in the middle lane; LD without a
  // target; RD six bands away on the forehand lane; the goalie without a target.
  SetTargets(sim, kHomeSide, {1, 2, 17, 0, 19, 0});

  const auto counts = [&](bool useDistance) {
    PassTickets list;
    sim.BuildPassTargets(list, kHomeSide, useDistance);
    std::vector<int> result(kOnIceSlots, 0);
    int slot = 0;
    for (int i = 0; i < list.items(); ++i) {  // each receiver's tickets come together, in slot order
      while (slot < kOnIceSlots && home[slot] != list.item(i)) ++slot;
      EXPECT_LT(slot, kOnIceSlots) << "tickets out of slot order";
      if (slot < kOnIceSlots) result[slot] += list.weight(i);
    }
    return result;
  };
  // 10 - 2 + 2; carrier none; 3 - 10 gives exactly one; 5 + 2 for no target; 20 - 12 + 2; 1 + 2.
  EXPECT_EQ(counts(true), (std::vector<int>{10, 0, 1, 7, 10, 3}));
  EXPECT_EQ(counts(false), (std::vector<int>{12, 0, 3, 5, 22, 1}));

  // The forehand bonus by the carrier's hand and the receiver's zone; none in the last band.
  struct Hand {
    quint16 hand;
    int zone;
    int tickets;
  };
  const Hand hands[] = {{kHandRight, 1, 12}, {kHandRight, 19, 12}, {kHandRight, 22, 10}, {kHandRight, 3, 10},
                        {kHandRight, 5, 10}, {kHandLeft, 3, 12},   {kHandLeft, 21, 12},  {kHandLeft, 24, 10},
                        {kHandLeft, 1, 10},  {kHandNotSet, 1, 10}, {kHandNotSet, 3, 10}, {7, 3, 10}};
  for (int s = 0; s < kOnIceSlots; ++s)
    if (s != kSlotLeftWing && s != kSlotCentre) sim.OnIcePlayers[kHomeSide][s] = nullptr;
  for (const Hand& h : hands) {
    sim.actingPlayer->handedness = h.hand;
    sim.onIceTargetZones[kHomeSide][kSlotLeftWing] = static_cast<quint16>(h.zone);
    PassTickets list;
    sim.BuildPassTargets(list, kHomeSide, false);
    EXPECT_EQ(list.size(), h.tickets) << "hand " << h.hand << " zone " << h.zone;
  }

  // Without a carrier every player counts and nobody gets the bonus.
  sim.actingPlayer = nullptr;
  PassTickets list;
  sim.BuildPassTargets(list, kHomeSide, false);
  EXPECT_EQ(list.size(), 10 + 15);
}

TEST(Zones, PassZoneTicketsFavourTheZonesAhead) {
  struct Case {
    int receiver, puck;
    std::vector<int> tickets;
  };
  const Case cases[] = {
      {5, 2, {5, 5, 1, 2, 3, 4, 6, 7, 8, 8, 8, 8, 9, 9}},
      {5, 14, {5, 5, 1, 2, 3, 4, 6, 7, 8, 8, 8, 8, 9, 9}},
      {5, 15, {5, 5, 1, 2, 3, 4, 6, 7, 8, 9}},  // from zone 15 on every neighbour gets one
      {1, 2, {1, 1, 2, 4, 4, 4, 4, 5, 5}},
      {3, 2, {3, 3, 2, 5, 6, 6, 6, 6}},  // nothing ahead towards the third lane
      {24, 2, {24, 24, 20, 21, 23}},
      {0, 2, {0, 0}},
  };
  for (const Case& c : cases) {
    PassZoneTickets tickets;
    tickets.append(99);  // cleared first
    BuildPassZoneTickets(c.receiver, c.puck, tickets);
    EXPECT_EQ(Items(tickets), c.tickets) << c.receiver << " from " << c.puck;
  }
}

TEST(Zones, PassZoneDrawAndReceiverWithoutZone) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  CPlayer* receiver = sim.OnIcePlayers[kAwaySide][kSlotRightWing];
  sim.onIceTargetZones[kAwaySide][kSlotRightWing] = 5;
  // 14 tickets: 5 5 1 2 3 4 6 7 8 8 8 8 9 9.
  const std::pair<double, int> draws[] = {{0.0, 5}, {0.5, 7}, {0.6, 8}, {0.99, 9}, {1.0, 9}};
  for (const auto& d : draws) {
    ScopedRandScript script({d.first});
    EXPECT_EQ(sim.ChoosePassZone(receiver, kAwaySide, 2), d.second) << d.first;
    EXPECT_EQ(script.Left(), 0);
  }

  // No target zone: the puck keeps its zone, with a trace line and no draw.
  sim.onIceTargetZones[kAwaySide][kSlotRightWing] = 0;
  TraceResetForTests();
  g_trace_mode = true;
  {
    ScopedRandScript script({0.0});
    EXPECT_EQ(sim.ChoosePassZone(receiver, kAwaySide, 13), 13);
    EXPECT_EQ(script.Left(), 1);
  }
  g_trace_mode = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("Match Engine - Zone is Null!")));
  // A receiver off the ice, or none, counts as without a zone.
  EXPECT_EQ(sim.ChoosePassZone(g.away.forwards[11], kAwaySide, 17), 17);
  EXPECT_EQ(sim.ChoosePassZone(nullptr, kAwaySide, 4), 4);
}

// The challenger draw: the home side has the puck in zone 11, the away side defends.
class ChallengerDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    g = world.BuildEngineGame();
    PutExtraAttacker(g, kHomeSide);
    PutExtraAttacker(g, kAwaySide);
    sim.PuckZone = 11;
    SetTargets(sim, kHomeSide, {11, 11, 11, 11, 11, 2});
    SetTargets(sim, kAwaySide, {0, 0, 0, 0, 0, 0});
    for (int side : {kAwaySide, kHomeSide}) {
      SetSideRatings(sim, side, kGamePositioning, 10);
      SetSideRatings(sim, side, kGameDefensiveRead, 10);
      FillStepPlayers(sim, side);
    }
    sim.actingPlayer = home(kSlotCentre);
  }
  CPlayer* home(int slot) const { return sim.OnIcePlayers[kHomeSide][slot]; }
  CPlayer* away(int slot) const { return sim.OnIcePlayers[kAwaySide][slot]; }
  // The tickets as runs of (player, count).
  std::vector<std::pair<CPlayer*, int>> Runs() const {
    std::vector<std::pair<CPlayer*, int>> runs;
    for (int ticket = 0; ticket < kChallengeTickets; ++ticket) {
      CPlayer* p = sim.ChallengeTicket(ticket);
      if (runs.empty() || runs.back().first != p)
        runs.emplace_back(p, 1);
      else
        ++runs.back().second;
    }
    return runs;
  }

  FixtureWorld world;
  EngineGame g;
  CSim& sim = *g_CSim;
};

TEST_F(ChallengerDraw, MatchingOpponentByCarrierSlot) {
  const int matching[kOnIceSlots] = {kSlotRightDefence, kSlotCentre,   kSlotLeftDefence,
                                     kSlotRightWing,    kSlotLeftWing, -1};
  away(kSlotExtra)->gameRatings[kGameDefensiveRead] = 15;  // the best reader: one ticket
  for (int slot = 0; slot < kOnIceSlots; ++slot) {
    sim.actingPlayer = home(slot);
    ScopedRandScript script({0.0, 0.0});
    CPlayer* drawn = sim.ChooseDefender(kHomeSide);
    CPlayer* expected = matching[slot] >= 0 ? away(matching[slot]) : nullptr;
    EXPECT_EQ(Runs(), (std::vector<std::pair<CPlayer*, int>>{{expected, 10}, {away(kSlotExtra), 1}, {nullptr, 9}}))
        << "carrier slot " << slot;
    if (expected) {
      EXPECT_EQ(drawn, expected);
      EXPECT_EQ(sim.defenceFactor, 1.0);
      EXPECT_EQ(script.Left(), 1);
    }
    EXPECT_EQ(sim.secondPlayer, nullptr);  // the play step stores the result
  }
  // The defending side's step list is left sorted by Defensive Read.
  EXPECT_EQ(sim.choiceLists[kAwaySide][0], away(kSlotExtra));

  // A carrier off the ice, or none, gets no matching tickets.
  for (CPlayer* carrier : {static_cast<CPlayer*>(nullptr), g.home.forwards[11]}) {
    sim.actingPlayer = carrier;
    ScopedRandScript script({0.0});
    EXPECT_EQ(sim.ChooseDefender(kHomeSide), away(kSlotExtra));
    EXPECT_EQ(Runs(), (std::vector<std::pair<CPlayer*, int>>{{away(kSlotExtra), 1}, {nullptr, 19}}));
  }
}

TEST_F(ChallengerDraw, OpponentsInAndAroundThePuckZone) {
  // In zone 11: slot 2 (slot 4 later in slot order). Touching: 7 (slot 3) comes before 15 (slot 0)
  // in zone order; zone 8 is touched too but its first slot is empty.
  SetTargets(sim, kAwaySide, {15, 0, 11, 7, 11, 8});
  sim.OnIcePlayers[kAwaySide][kSlotExtra] = nullptr;
  FillStepPlayers(sim, kAwaySide);
  away(kSlotLeftWing)->gameRatings[kGameDefensiveRead] = 12;
  struct Case {
    double inZoneU, aroundU;
    int inZoneTickets, aroundTickets, readerTickets;
  };
  // x = 20U + 1 against Positioning 10: 0.5 gives 11 (more, fewer tickets), 0.45 gives 10.
  const Case cases[] = {{0.5, 0.5, 4, 3, 1}, {0.45, 0.5, 8, 2, 0}, {0.5, 0.45, 4, 6, 0}, {0.45, 0.45, 8, 2, 0}};
  for (const Case& c : cases) {
    ScopedRandScript script({c.inZoneU, c.aroundU, 0.0});
    EXPECT_EQ(sim.ChooseDefender(kHomeSide), away(kSlotCentre));
    std::vector<std::pair<CPlayer*, int>> expected = {
        {away(kSlotCentre), 10}, {away(kSlotRightWing), c.inZoneTickets}, {away(kSlotLeftDefence), c.aroundTickets}};
    if (c.readerTickets) expected.emplace_back(away(kSlotLeftWing), c.readerTickets);
    if (20 - 10 - c.inZoneTickets - c.aroundTickets - c.readerTickets > 0)
      expected.emplace_back(nullptr, 20 - 10 - c.inZoneTickets - c.aroundTickets - c.readerTickets);
    EXPECT_EQ(Runs(), expected) << c.inZoneU << " " << c.aroundU;
    EXPECT_EQ(script.Left(), 0);
  }

  // The first slot in the puck zone is empty: no in-zone challenger (not the later slot 4) and
  // no draw for him.
  SetTargets(sim, kAwaySide, {0, 0, 11, 0, 11, 0});
  sim.OnIcePlayers[kAwaySide][kSlotRightWing] = nullptr;
  FillStepPlayers(sim, kAwaySide);
  ScopedRandScript script({0.0});
  EXPECT_EQ(sim.ChooseDefender(kHomeSide), away(kSlotCentre));
  EXPECT_EQ(Runs(),
            (std::vector<std::pair<CPlayer*, int>>{{away(kSlotCentre), 10}, {away(kSlotLeftWing), 1}, {nullptr, 9}}));
  EXPECT_EQ(script.Left(), 0);
}

TEST_F(ChallengerDraw, BestReaderAboveTwentyGetsTheExcess) {
  away(kSlotRightDefence)->gameRatings[kGameDefensiveRead] = 25;
  {
    ScopedRandScript script({0.55});  // ticket 11
    EXPECT_EQ(sim.ChooseDefender(kHomeSide), away(kSlotRightDefence));
    EXPECT_EQ(Runs(), (std::vector<std::pair<CPlayer*, int>>{
                          {away(kSlotCentre), 10}, {away(kSlotRightDefence), 5}, {nullptr, 5}}));
    EXPECT_EQ(sim.choiceLists[kAwaySide][0], away(kSlotRightDefence));
  }
  // The draws at the edges of those runs: tickets 9, 10, 14, and 15, the first empty one.
  const std::pair<double, CPlayer*> edges[] = {
      {0.475, away(kSlotCentre)}, {0.5, away(kSlotRightDefence)}, {0.725, away(kSlotRightDefence)}};
  for (const auto& [u, expected] : edges) {
    ScopedRandScript script({u});
    EXPECT_EQ(sim.ChooseDefender(kHomeSide), expected) << u;
  }
  {
    ScopedRandScript script({0.775, 0.0});
    EXPECT_EQ(sim.ChooseDefender(kHomeSide), away(kSlotRightDefence));  // the list's first, not a ticket
    EXPECT_EQ(sim.defenceFactor, 0.65);
    EXPECT_EQ(script.Left(), 0);
  }
  // Nearly full: 10 matching, 4 in zone, 3 around leave room for three; a draw of 1.0 takes
  // ticket 19.
  sim.onIceTargetZones[kAwaySide][kSlotLeftWing] = 11;
  sim.onIceTargetZones[kAwaySide][kSlotRightWing] = 10;
  {
    ScopedRandScript script({0.5, 0.5, 1.0});
    EXPECT_EQ(sim.ChooseDefender(kHomeSide), away(kSlotRightDefence));
    EXPECT_EQ(Runs(), (std::vector<std::pair<CPlayer*, int>>{{away(kSlotCentre), 10},
                                                             {away(kSlotLeftWing), 4},
                                                             {away(kSlotRightWing), 3},
                                                             {away(kSlotRightDefence), 3}}));
  }
}

TEST_F(ChallengerDraw, EmptyTicketFallsBackToARandomOpponent) {
  struct Case {
    int side, strength;
    double factor;
  };
  // The defenders are short-handed when the side with the puck has the power play.
  const Case cases[] = {{kHomeSide, kFiveOnFive, 0.65},     {kHomeSide, kHomeFiveOnFour, 1.0},
                        {kHomeSide, kHomeFiveOnThree, 1.0}, {kHomeSide, kAwayFiveOnFour, 0.65},
                        {kAwaySide, kAwayFiveOnFour, 1.0},  {kAwaySide, kAwayFiveOnThree, 1.0},
                        {kAwaySide, kHomeFiveOnFour, 0.65}, {kAwaySide, kFourOnFour, 0.65}};
  for (const Case& c : cases) {
    const int defending = 1 - c.side;
    sim.Strength = c.strength;
    sim.actingPlayer = sim.OnIcePlayers[c.side][kSlotExtra];  // the carrier in the extra-attacker slot
    SetTargets(sim, defending, {0, 0, 0, 0, 0, 0});
    sim.OnIcePlayers[defending][kSlotLeftDefence]->gameRatings[kGameDefensiveRead] = 18;
    ScopedRandScript script({0.0, 0.5});
    CPlayer* drawn = sim.ChooseDefender(c.side);
    EXPECT_EQ(Runs(), (std::vector<std::pair<CPlayer*, int>>{
                          {nullptr, 10}, {sim.OnIcePlayers[defending][kSlotLeftDefence], 1}, {nullptr, 9}}));
    EXPECT_EQ(sim.defenceFactor, c.factor) << c.side << " " << c.strength;
    EXPECT_EQ(drawn, sim.choiceLists[defending][3]);  // 0.5 x 6, in the sorted list
    EXPECT_EQ(script.Left(), 0);
  }

  // Nobody to fall back on.
  sim.choiceLists[kAwaySide].clear();
  sim.Strength = kFiveOnFive;
  sim.actingPlayer = home(kSlotExtra);
  ScopedRandScript script({0.0, 0.5});
  EXPECT_EQ(sim.ChooseDefender(kHomeSide), nullptr);
  EXPECT_EQ(sim.defenceFactor, 0.65);
  EXPECT_EQ(script.Left(), 1);
}

// The race candidate is the quickest of GetPlayersAround's first non-empty list (min_element by
// sortValue, then the second sort value, the earlier in list order on a tie), else the nearest
// player; the skaters of that list, and only they, get their key. Random layouts with few
// distinct keys, so that ties across zones and slots come up.
TEST(Zones, RaceCandidateIsTheQuickestOfTheNearestList) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = *g_CSim;
  CPlayer* const players[kOnIceSlots] = {g.home.forwards[0],   g.home.forwards[1],   g.home.forwards[2],
                                         g.home.defencemen[0], g.home.defencemen[1], g.home.forwards[3]};
  std::mt19937 draw(20261228);
  const auto pick = [&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  for (int round = 0; round < 3000; ++round) {
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
      CPlayer* p = pick(8) == 0 ? nullptr : players[slot];
      sim.OnIcePlayers[kHomeSide][slot] = p;
      // Mostly rink zones, a few slots without a target or off the rink.
      const int r = pick(30);
      sim.onIceTargetZones[kHomeSide][slot] = static_cast<quint16>(r < 25 ? r : r < 28 ? 0 : 25 + r);
      players[slot]->gameRatings[kGameAcceleration] = static_cast<quint16>(pick(3));
      players[slot]->gameRatings[kGameSpeed] = static_cast<quint16>(pick(2));
      players[slot]->secondSortValue = pick(2);
    }
    const int zone = pick(27);  // 25 and 26 lie off the rink
    for (CPlayer* p : players) p->sortValue = -1;

    OnIceList inZone, around;
    sim.GetPlayersAround(kHomeSide, zone, inZone, around);
    const OnIceList& list = inZone.isEmpty() ? around : inZone;
    CPlayer* expected = nullptr;
    std::vector<qint32> expectedKeys(kOnIceSlots, -1);
    for (int slot = 0; slot < kOnIceSlots; ++slot)
      if (list.contains(players[slot]))
        expectedKeys[slot] = players[slot]->gameRatings[kGameAcceleration] + players[slot]->gameRatings[kGameSpeed];
    for (CPlayer* p : list) {
      const qint32 key = p->gameRatings[kGameAcceleration] + p->gameRatings[kGameSpeed];
      const qint32 bestKey =
          expected ? expected->gameRatings[kGameAcceleration] + expected->gameRatings[kGameSpeed] : 0;
      if (!expected || key > bestKey || (key == bestKey && p->secondSortValue > expected->secondSortValue))
        expected = p;
    }
    const RaceCandidate::Reach expectedReach = !inZone.isEmpty()   ? RaceCandidate::kInZone
                                               : !around.isEmpty() ? RaceCandidate::kNextZone
                                                                   : RaceCandidate::kNearest;
    if (!expected) expected = sim.GetNearestPlayer(kHomeSide, zone);

    const RaceCandidate found = FindRaceCandidate(sim, kHomeSide, zone);
    ASSERT_EQ(found.player, expected) << "round " << round;
    ASSERT_EQ(found.reach, expectedReach) << "round " << round;
    std::vector<qint32> keys;
    for (CPlayer* p : players) keys.push_back(p->sortValue);
    ASSERT_EQ(keys, expectedKeys) << "round " << round;
  }
}
