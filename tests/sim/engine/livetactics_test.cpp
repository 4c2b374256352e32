// The running game's power plays and its clubs' summed current lines; the writes of one side's
// tactics in the engine.
#include "sim/engine/livetactics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fixtures/gameday_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/teams/tacticedit.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kPenalty = 3;

}  // namespace

TEST(CountGamePowerPlays, APenaltyGivesTheOtherSideOneInRegulationAndTheFirstSixOvertimes) {
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  const int home = g.home.team->id;
  const int away = g.away.team->id;
  CGame& game = *g.game;
  EXPECT_EQ(CountGamePowerPlays(game).home, 0);
  EXPECT_EQ(CountGamePowerPlays(game).away, 0);

  AddGameEvent(game, kPenalty, 1, home, -1);
  AddGameEvent(game, kPenalty, 1, home, -1);
  AddGameEvent(game, kPenalty, 4, away, -1, 1, 0, 0);  // first overtime
  GamePowerPlays plays = CountGamePowerPlays(game);
  EXPECT_EQ(plays.away, 2);
  EXPECT_EQ(plays.home, 1);

  // Not counted: the shootout, the seventh overtime, shots and goals.
  AddGameEvent(game, kPenalty, 5, home, -1);
  AddGameEvent(game, kPenalty, 4, home, -1, 1, 0, 6);
  AddGameEvent(game, 1, 2, home, -1);
  AddGameEvent(game, 2, 3, away, -1);
  // Counted: the third period and the sixth overtime.
  AddGameEvent(game, kPenalty, 3, away, -1);
  AddGameEvent(game, kPenalty, 4, away, -1, 1, 0, 5);
  plays = CountGamePowerPlays(game);
  EXPECT_EQ(plays.away, 2);
  EXPECT_EQ(plays.home, 3);
}

TEST(SumCurrentSkaterLines, SumsTheClubsDressedPlayersWithACurrentLineOnly) {
  FixtureWorld world;
  EngineGame g = StartEngineGame(world);
  CGame& game = *g.game;
  const int home = g.home.team->id;
  const int away = g.away.team->id;
  // At the opening faceoff every line is empty.
  for (const int team : {home, away}) {
    const CSkaterGameLine sum = SumCurrentSkaterLines(game, team);
    EXPECT_EQ(sum.faceoffsWon + sum.hits + sum.penaltyMinutes + sum.shotsBlocked + sum.missedShots, 0) << team;
  }

  CPlayer* a = g.home.forwards.at(0);
  CPlayer* b = g.home.defencemen.at(1);
  CPlayer* noLine = g.home.forwards.at(2);
  CPlayer* stranger = g.away.forwards.at(0);
  ASSERT_TRUE(a->currentSkaterGameLine && b->currentSkaterGameLine && stranger->currentSkaterGameLine);
  a->currentSkaterGameLine->hits = 3;
  a->currentSkaterGameLine->faceoffsWon = 7;
  a->currentSkaterGameLine->powerPlayGoals = 1;
  b->currentSkaterGameLine->hits = 2;
  b->currentSkaterGameLine->penaltyMinutes = 4;
  b->currentSkaterGameLine->shotsBlocked = 5;
  noLine->currentSkaterGameLine = nullptr;
  // A player of neither club adds to nobody.
  stranger->currentSkaterGameLine->hits = 9;
  stranger->team = 9999;
  game.dressedPlayers << nullptr;

  const CSkaterGameLine sum = SumCurrentSkaterLines(game, home);
  EXPECT_EQ(sum.hits, 5);
  EXPECT_EQ(sum.faceoffsWon, 7);
  EXPECT_EQ(sum.powerPlayGoals, 1);
  EXPECT_EQ(sum.penaltyMinutes, 4);
  EXPECT_EQ(sum.shotsBlocked, 5);
  EXPECT_EQ(SumCurrentSkaterLines(game, away).hits, 0);
}

namespace {

// The side's ice-time targets at settings indexes `first`.. as the engine holds them.
std::vector<int> Targets(CSim& sim, int side, int first, int count) {
  TacticSettings shown = {};
  ReadLiveTactics(sim, side, shown);
  return std::vector<int>(shown + first, shown + first + count);
}

void SetTargets(CSim& sim, int side, int first, const std::vector<int>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const int index = first + int(i);
    if (index < 9)
      sim.ForwardLineMinutes(side)[index - 5] = qint16(values[i]);
    else if (index < 13)
      sim.DefencePairMinutes(side)[index - 9] = qint16(values[i]);
  }
}

}  // namespace

TEST(SetLiveIceTime, KeepsEachGroupAtItsTotalWithinItsBounds) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  const int side = kHomeSide;
  // Forward lines (index 5..8) balanced to the game's minutes.
  SetTargets(sim, side, 5, {22, 19, 14, 5});
  ASSERT_TRUE(SetLiveIceTime(sim, side, 5, 30, 60));
  EXPECT_EQ(Targets(sim, side, 5, 4), (std::vector<int>{30, 11, 14, 5}));
  ASSERT_TRUE(SetLiveIceTime(sim, side, 5, 60, 60));
  EXPECT_EQ(Targets(sim, side, 5, 4), (std::vector<int>{60, 0, 0, 0}));
  // A shortfall goes to the next line, the first after the fourth.
  SetTargets(sim, side, 5, {22, 19, 14, 5});
  ASSERT_TRUE(SetLiveIceTime(sim, side, 8, 0, 60));
  EXPECT_EQ(Targets(sim, side, 5, 4), (std::vector<int>{27, 19, 14, 0}));
  // 15-minute periods: pairs kept at 45, and an entry above the total is held to it.
  SetTargets(sim, side, 9, {15, 15, 10, 5});
  ASSERT_TRUE(SetLiveIceTime(sim, side, 9, 50, 45));
  EXPECT_EQ(Targets(sim, side, 9, 4), (std::vector<int>{45, 0, 0, 0}));
  ASSERT_TRUE(SetLiveIceTime(sim, side, 10, -3, 45));
  EXPECT_EQ(Targets(sim, side, 9, 4), (std::vector<int>{45, 0, 0, 0}));

  struct ShareCase {
    const char* what;
    int unit;
    bool defence;
    std::vector<int> before;  // the group's shares, unit order
    int value;
    std::vector<int> after;
  };
  const ShareCase cases[] = {
      {"PK 4 on 5 forwards, third unit", 10, false, {45, 35, 20}, 50, {15, 35, 50}},
      {"PK 4 on 5 defence, third unit", 10, true, {55, 40, 5}, 90, {0, 10, 90}},
      {"1st PP 5 on 4 forwards", 4, false, {50, 50}, 60, {60, 40}},
      {"2nd PK 3 on 5 defence", 12, true, {50, 50}, 30, {70, 30}},
      {"1st 4 on 4", 13, false, {50, 50}, 65, {65, 35}},
  };
  for (const ShareCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int firstUnit = c.unit >= 13 ? 13 : c.unit >= 11 ? 11 : c.unit >= 8 ? 8 : c.unit - c.unit % 2;
    auto index = [&](int u) { return c.defence ? TacticDefenceIceTimeIndex(u) : TacticForwardsIceTimeIndex(u); };
    auto other = [&](int u) { return c.defence ? TacticForwardsIceTimeIndex(u) : TacticDefenceIceTimeIndex(u); };
    TacticSettings shown = {};
    for (size_t i = 0; i < c.before.size(); ++i) {
      // Through the writes themselves: a pair takes its value directly, a trio its last member.
      ASSERT_TRUE(SetLiveIceTime(sim, side, index(firstUnit + int(i)), c.before[i], 60));
    }
    if (c.before.size() == 3) {
      ASSERT_TRUE(SetLiveIceTime(sim, side, index(firstUnit + 2), c.before[2], 60));
    }
    ReadLiveTactics(sim, side, shown);
    for (size_t i = 0; i < c.before.size(); ++i) ASSERT_EQ(shown[index(firstUnit + int(i))], c.before[i]) << i;
    const int otherBefore = other(firstUnit) >= 0 ? shown[other(firstUnit)] : -1;

    ASSERT_TRUE(SetLiveIceTime(sim, side, index(c.unit), c.value, 60));
    ReadLiveTactics(sim, side, shown);
    for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(shown[index(firstUnit + int(i))], c.after[i]) << i;
    if (otherBefore >= 0) {
      EXPECT_EQ(shown[other(firstUnit)], otherBefore);  // the other kind stays
    }
  }
  EXPECT_FALSE(SetLiveIceTime(sim, side, 4, 10, 60));  // no ice-time index
  EXPECT_FALSE(SetLiveIceTime(sim, side, 33, 10, 60));
  EXPECT_FALSE(SetLiveIceTime(sim, 2, 5, 10, 60));  // no side
}

TEST(SetLiveTactics, WriteOnlyTheirOwnValueOfTheirOwnSide) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  const qint16 awayPullOne = sim.PullGoalieSeconds(kAwaySide)[0];
  const qint16 awayTargeting = sim.ShotTargeting(kAwaySide);

  // "High-Risk" (3) for the risk-taking of "2nd PP 5 on 4" (unit 5) of the away side.
  qint16 tactics[kLineTactics];
  std::memcpy(tactics, sim.LineTactics, sizeof(tactics));
  ASSERT_TRUE(SetLiveTacticChoice(sim, kAwaySide, kSettingRiskTaking + 5, 3));
  for (int i = 0; i < kLineTactics; ++i) {
    const bool target = &sim.LineTactics[i] == &sim.LineTactic(kAwaySide, kTacticRiskTaking, 5);
    EXPECT_EQ(sim.LineTactics[i], target ? 3 : tactics[i]) << i;
  }
  ASSERT_TRUE(SetLiveTacticChoice(sim, kHomeSide, kSettingShotTargeting, 2));
  EXPECT_EQ(sim.ShotTargeting(kHomeSide), 2);
  EXPECT_EQ(sim.ShotTargeting(kAwaySide), awayTargeting);
  // Items beyond a list, indexes without a choice and sides that are none change nothing.
  std::memcpy(tactics, sim.LineTactics, sizeof(tactics));
  EXPECT_FALSE(SetLiveTacticChoice(sim, kHomeSide, kSettingZoneEntry, 3));  // three items
  EXPECT_FALSE(SetLiveTacticChoice(sim, kHomeSide, kSettingTempo, -1));
  EXPECT_FALSE(SetLiveTacticChoice(sim, kHomeSide, 5, 1));
  EXPECT_FALSE(SetLiveTacticChoice(sim, 2, kSettingTempo, 1));
  EXPECT_EQ(std::memcmp(tactics, sim.LineTactics, sizeof(tactics)), 0);

  // Pull-goalie items to seconds: "Very Fast" down by one 120, "Fast" down by two 120,
  // "Very Slow" down by two 60.
  ASSERT_TRUE(SetLivePullGoalie(sim, kHomeSide, false, 0));
  ASSERT_TRUE(SetLivePullGoalie(sim, kHomeSide, true, 1));
  EXPECT_EQ(sim.PullGoalieSeconds(kHomeSide)[0], 120);
  EXPECT_EQ(sim.PullGoalieSeconds(kHomeSide)[1], 120);
  ASSERT_TRUE(SetLivePullGoalie(sim, kHomeSide, true, 4));
  EXPECT_EQ(sim.PullGoalieSeconds(kHomeSide)[1], 60);
  EXPECT_FALSE(SetLivePullGoalie(sim, kHomeSide, false, 5));
  EXPECT_EQ(sim.PullGoalieSeconds(kHomeSide)[0], 120);
  EXPECT_EQ(sim.PullGoalieSeconds(kAwaySide)[0], awayPullOne);

  TacticSettings shown = {};
  ReadLiveTactics(sim, kAwaySide, shown);
  EXPECT_EQ(shown[kSettingRiskTaking + 5], 3);
  ReadLiveTactics(sim, kHomeSide, shown);
  EXPECT_EQ(shown[kSettingPullGoalieDownOne], 120);
  EXPECT_EQ(shown[kSettingShotTargeting], 2);
}

TEST(SetLiveZoneAssignment, WritesOneCellOfTheSidesSituationAndRefusesIndexesOutOfRange) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  std::memset(sim.ActiveZones, 0, sizeof(sim.ActiveZones));
  // "1st PP 5 on 4" offensive is situation 14; the puck in zone 7, the right defence to zone 20.
  ASSERT_TRUE(SetLiveZoneAssignment(sim, kAwaySide, 14, 7, 4, 20));
  EXPECT_EQ(sim.ZoneAssignments(kAwaySide, 14)[7][4], 21);
  EXPECT_EQ(LiveZoneTable(sim, kAwaySide)[ZoneCell(14, 7, 4)], 21);
  int written = 0;
  for (const quint8 cell : reinterpret_cast<const quint8(&)[sizeof(sim.ActiveZones)]>(sim.ActiveZones))
    written += cell != 0;
  EXPECT_EQ(written, 1);
  // A position past the extra attacker, a zone off the rink, a situation of no unit, no side.
  EXPECT_FALSE(SetLiveZoneAssignment(sim, kAwaySide, 14, 7, 6, 20));
  EXPECT_FALSE(SetLiveZoneAssignment(sim, kAwaySide, 14, 7, 40000, 20));
  EXPECT_FALSE(SetLiveZoneAssignment(sim, kAwaySide, 14, 7, 4, 24));
  EXPECT_FALSE(SetLiveZoneAssignment(sim, kAwaySide, 14, 24, 4, 3));
  EXPECT_FALSE(SetLiveZoneAssignment(sim, kAwaySide, 12, 7, 4, 3));
  EXPECT_FALSE(SetLiveZoneAssignment(sim, -1, 14, 7, 4, 3));
  EXPECT_EQ(sim.ZoneAssignments(kAwaySide, 14)[7][4], 21);
}

TEST(LiveUnitPlayer, FindsEachPositionInItsUnitList) {
  FixtureWorld world;
  CSim& sim = world.Sim();
  // Distinct stand-ins, only compared by address.
  static CPlayer players[12];
  const int side = kAwaySide;
  sim.ForwardLines[side][3 * 2 + 1] = &players[0];
  sim.DefenceLines[side][2 * 3 + 1] = &players[1];
  sim.PowerPlayLines[side][5 + 3] = &players[2];
  sim.PowerPlay4Lines[side][2] = &players[3];
  sim.PenaltyKillLines[side][4 * 2 + 1] = &players[4];
  sim.PenaltyKillLines[side][4 * 2 + 2] = &players[5];
  sim.PenaltyKill3Lines[side][3 + 0] = &players[6];
  sim.PenaltyKill3Lines[side][3 + 2] = &players[7];
  sim.FourOnFourLines[side][4 + 3] = &players[8];
  const struct {
    int unit, position;
    const CPlayer* player;
  } cases[] = {
      {2, 1, &players[0]},  {3, 4, &players[1]},  {5, 3, &players[2]},  {6, 2, &players[3]},
      {10, 1, &players[4]}, {10, 3, &players[5]}, {12, 0, &players[6]}, {12, 4, &players[7]},
      {14, 4, &players[8]}, {10, 2, nullptr},     {12, 1, nullptr},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LiveUnitPlayer(sim, side, c.unit, c.position), c.player) << c.unit << " " << c.position;
  EXPECT_EQ(LiveUnitPlayer(sim, kHomeSide, 2, 1), nullptr);
  EXPECT_EQ(LiveUnitPlayer(sim, side, 15, 0), nullptr);
  EXPECT_EQ(LiveUnitPlayer(sim, side, 2, 5), nullptr);
  // The stand-ins leave the lists before the world goes.
  std::memset(sim.ForwardLines, 0, sizeof(sim.ForwardLines));
  std::memset(sim.DefenceLines, 0, sizeof(sim.DefenceLines));
  std::memset(sim.PowerPlayLines, 0, sizeof(sim.PowerPlayLines));
  std::memset(sim.PowerPlay4Lines, 0, sizeof(sim.PowerPlay4Lines));
  std::memset(sim.PenaltyKillLines, 0, sizeof(sim.PenaltyKillLines));
  std::memset(sim.PenaltyKill3Lines, 0, sizeof(sim.PenaltyKill3Lines));
  std::memset(sim.FourOnFourLines, 0, sizeof(sim.FourOnFourLines));
}
