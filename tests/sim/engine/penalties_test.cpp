/*
 * Checks how the engine stores penalties and turns them into a player's timer. Each test gets a
 * built game whose league holds two penalty types; records are added per side, then looked up or
 * removed by player id, and the type index stored in a record selects the league's type. Unknown
 * indexes, a null player and a missing league must be harmless.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/penaltytype.h"

namespace {

class PenaltyRecords : public ::testing::Test {
 protected:
  PenaltyRecords() {
    // The order of these calls fixes the type indexes that the tests pass as plain numbers.
    minor = world.AddPenaltyType(g.league, QStringLiteral("Hooking"), 2);
    major = world.AddPenaltyType(g.league, QStringLiteral("Fighting"), 5);
    major->flag3 = false;
  }

  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  // Members initialise in declaration order, so g_CSim is read only after BuildEngineGame has run.
  CSim& sim = *g_CSim;
  CPenaltyType* minor = nullptr;  // index 0, flag3 set
  CPenaltyType* major = nullptr;  // index 1
};

TEST_F(PenaltyRecords, EntriesGoToTheSidesList) {
  sim.AddPenalty(kHomeSide, 7, 1, -1);
  sim.AddPenalty(kHomeSide, 9, 0, 7);
  sim.AddPenalty(kAwaySide, 3, 0, -1);
  // AddPenalty(side, 7, 1, -1) becomes {0, 7, 0, 1, -1}: player id, type index and last argument
  // fill the second, fourth and fifth slots.
  EXPECT_EQ(sim.penaltyList[kHomeSide], QVector<PenaltyEntry>({{0, 7, 0, 1, -1}, {0, 9, 0, 0, 7}}));
  EXPECT_EQ(sim.penaltyList[kAwaySide], QVector<PenaltyEntry>({{0, 3, 0, 0, -1}}));

  // Lookups and removals read the list of the side they are given.
  EXPECT_EQ(sim.GetPenaltyTypeOfPlayer(kHomeSide, 7), major);
  EXPECT_EQ(sim.GetPenaltyTypeOfPlayer(kAwaySide, 7), nullptr);
  EXPECT_EQ(sim.GetPenaltyTypeOfPlayer(kAwaySide, 3), minor);
  sim.RemovePenaltiesOfPlayer(kAwaySide, 7);
  EXPECT_EQ(sim.penaltyList[kHomeSide].size(), 2);
  sim.RemovePenaltiesOfPlayer(kHomeSide, 3);
  EXPECT_EQ(sim.penaltyList[kAwaySide].size(), 1);
}

TEST_F(PenaltyRecords, LaterEntryGivesTheTypeAndRemovalTakesEveryEntry) {
  sim.AddPenalty(kAwaySide, 4, 0, -1);
  sim.AddPenalty(kAwaySide, 5, 0, -1);
  sim.AddPenalty(kAwaySide, 5, 1, -1);
  sim.AddPenalty(kAwaySide, 6, 1, -1);
  // Marks player 5's first entry as started, so the removal below must take started and waiting
  // entries alike.
  sim.penaltyList[kAwaySide][1][kPenaltyStarted] = 1;
  EXPECT_EQ(sim.GetPenaltyTypeOfPlayer(kAwaySide, 5), major);
  EXPECT_EQ(sim.GetPenaltyTypeOfPlayer(kAwaySide, 8), nullptr);

  sim.RemovePenaltiesOfPlayer(kAwaySide, 5);
  EXPECT_EQ(sim.penaltyList[kAwaySide], QVector<PenaltyEntry>({{0, 4, 0, 0, -1}, {0, 6, 0, 1, -1}}));
  EXPECT_EQ(sim.GetPenaltyTypeOfPlayer(kAwaySide, 5), nullptr);
}

TEST_F(PenaltyRecords, TypeIndexesOutsideTheLeaguesListHaveNoType) {
  // With two types, 2 is the first index past the end.
  sim.AddPenalty(kHomeSide, 1, 2, -1);
  sim.AddPenalty(kHomeSide, 2, 9999, -1);
  sim.AddPenalty(kHomeSide, 3, -1, -1);
  sim.AddPenalty(kHomeSide, 4, 0, -1);
  for (qint32 id : {1, 2, 3}) EXPECT_EQ(sim.GetPenaltyTypeOfPlayer(kHomeSide, id), nullptr) << id;
  // Player 4's index 0 is valid, so only the null league can cause this null result.
  sim.League = nullptr;
  EXPECT_EQ(sim.GetPenaltyTypeOfPlayer(kHomeSide, 4), nullptr);
}

TEST_F(PenaltyRecords, TimerTakesTheTypesMinutesAndFlag) {
  CPlayer* p = g.home.forwards[0];
  sim.StartPenaltyTimer(p, 0);
  // Minutes become seconds: 2 * 60 = 120.
  EXPECT_EQ(p->penaltyTimeLeft, 120);
  EXPECT_EQ(p->penaltyFlag, 1);
  sim.StartPenaltyTimer(p, 1);
  EXPECT_EQ(p->penaltyTimeLeft, 300);
  EXPECT_EQ(p->penaltyFlag, 0);

  // Without a type the player is left as he is.
  CPlayer* q = g.away.forwards[0];
  // Preset to 1 so that a stray write of 0 would show.
  q->penaltyFlag = 1;
  for (quint16 index : {2, 9999}) {
    sim.StartPenaltyTimer(q, index);
    EXPECT_EQ(q->penaltyTimeLeft, -1) << index;
    EXPECT_EQ(q->penaltyFlag, 1) << index;
  }
  sim.StartPenaltyTimer(nullptr, 0);
  sim.League = nullptr;
  sim.StartPenaltyTimer(q, 0);
  EXPECT_EQ(q->penaltyTimeLeft, -1);
}

}  // namespace
