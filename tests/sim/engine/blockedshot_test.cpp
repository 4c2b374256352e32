#include <gtest/gtest.h>

#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/statlines.h"

namespace {
const QString kWhere = QStringLiteral("#") + QString(2, QChar(0xA7));

// The engine game with a shot of the home left wing from `zone`, blocked by the away left
// defenceman; every skater stands in zone 1, where no race zone of these cases touches it.
struct BlockGame {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  explicit BlockGame(int zone) {
    PlaceSide(kHomeSide, 1);
    PlaceSide(kAwaySide, 1);
    sim.CommentaryEnabled = false;
    sim.puckSide = kHomeSide;
    sim.PuckZone = zone;
    sim.EventSeconds = 0;
    sim.restartKind = 11;
    sim.actingPlayer = sim.OnIcePlayers[kHomeSide][kSlotLeftWing];
    sim.lastPasser = sim.OnIcePlayers[kHomeSide][kSlotCentre];
    sim.secondLastPasser = sim.OnIcePlayers[kHomeSide][kSlotRightWing];
    sim.secondPlayer = sim.OnIcePlayers[kAwaySide][kSlotLeftDefence];
  }
  // Runs the path on these draws and one more; true when exactly that one is left over.
  bool RunScripted(const std::vector<double>& draws, QString* text = nullptr) {
    std::vector<double> all = draws;
    all.push_back(0.123);
    RandScriptUnits(all.data(), static_cast<int>(all.size()));
    const QString t = sim.BlockedShot(kHomeSide);
    const bool exact = RandScriptLeft() == 1;
    RandClearScript();
    if (text) *text = t;
    return exact;
  }
};
}  // namespace

TEST(BlockedShot, CreditsTheBlockerAndAtEvenStrengthEveryDressedSkaterOnce) {
  const struct {
    int strength;
    bool blocker;
  } cases[] = {
      {kFiveOnFive, true}, {kFourOnFour, true}, {kThreeOnThree, true}, {kHomeFiveOnFour, true}, {kFiveOnFive, false}};
  for (const auto& c : cases) {
    BlockGame b(20);
    FillChoiceLists();
    b.sim.Strength = c.strength;
    CPlayer* blocker = c.blocker ? b.sim.secondPlayer : nullptr;
    b.sim.secondPlayer = blocker;
    const double before = b.sim.OnIcePlayers[kAwaySide][kSlotLeftDefence]->gameScore;
    g_trace_mode = true;
    TraceResetForTests();
    RandSeedValue(3);
    b.sim.BlockedShot(kHomeSide);
    g_trace_mode = false;
    EXPECT_EQ(TracePendingBuffer().contains(QStringLiteral("GAME - action_player_block missing")), !c.blocker);
    if (c.blocker) {
      EXPECT_GT(blocker->gameScore, before) << c.strength;
    }
    const bool counted = c.blocker && c.strength == kFiveOnFive;
    for (const CPlayer* p : b.g.game->dressedPlayers) {
      if (p->position == 0) {
        EXPECT_EQ(p->currentSkaterSeasonLine, nullptr) << p->id;  // a goalie is never credited
        continue;
      }
      const CSkaterGameLine& line = *p->currentSkaterGameLine;
      const bool onIce = b.sim.IsOnIce(p);
      const bool attacking = p->gameSide == kHomeSide;
      EXPECT_EQ(line.shotsBlocked, p == blocker ? 1 : 0) << p->id;
      EXPECT_EQ(line.onIceBlockedFor, counted && attacking && onIce ? 1 : 0) << c.strength << " " << p->id;
      EXPECT_EQ(line.offIceBlockedFor, counted && attacking && !onIce ? 1 : 0) << c.strength << " " << p->id;
      EXPECT_EQ(line.onIceBlockedAgainst, counted && !attacking && onIce ? 1 : 0) << c.strength << " " << p->id;
      EXPECT_EQ(line.offIceBlockedAgainst, counted && !attacking && !onIce ? 1 : 0) << c.strength << " " << p->id;
    }
  }
}

TEST(BlockedShot, StoppageGoesToAFaceoffBesideTheNet) {
  const struct {
    int shotZone;
    std::vector<double> draws;
    int zone;
  } cases[] = {{21, {0.19}, 21}, {19, {0.0}, 19}, {20, {0.19, 0.3}, 19}, {23, {0.1, 0.7}, 21}};
  for (const auto& c : cases) {
    BlockGame b(c.shotZone);
    EXPECT_TRUE(b.RunScripted(c.draws)) << c.shotZone;
    EXPECT_EQ(b.sim.PuckZone, c.zone) << c.shotZone;
    EXPECT_EQ(b.sim.EventSeconds, 0);
    EXPECT_EQ(b.sim.restartKind, 10);
    EXPECT_EQ(b.sim.puckSide, kHomeSide);
    EXPECT_EQ(b.sim.actingPlayer, nullptr);
    EXPECT_EQ(b.sim.lastPasser, nullptr);
    EXPECT_EQ(b.sim.secondLastPasser, nullptr);
  }
}

TEST(BlockedShot, WhereScramblesAndDeflectionsTakeThePuck) {
  // Draws: the branch, its zone rolls, the lane-two coin where the zone needs one, then the race
  // roll. Nobody stands near the race zone and the step lists are empty, so the nearest
  // skaters recover without further draws. Roll 1 gives a scramble to the defenders (the zone
  // seen from their end) and a deflection to the attackers; roll 100 a deflection to the
  // defenders.
  const struct {
    int shotZone;
    std::vector<double> draws;
    int zone;
    int side;
    int seconds;
  } cases[] = {
      // Behind the net.
      {20, {0.3, 0.7, 0.0}, 2, kAwaySide, 2},
      {14, {0.3, 0.7, 0.0}, 2, kAwaySide, 2},
      {17, {0.3, 0.7, 0.0}, 2, kAwaySide, 2},
      {23, {0.3, 0.7, 0.7, 0.0}, 1, kAwaySide, 2},
      {11, {0.3, 0.7, 0.2, 0.0}, 3, kAwaySide, 2},
      {19, {0.3, 0.7, 0.0}, 3, kAwaySide, 2},
      {21, {0.3, 0.5, 0.0}, 2, kAwaySide, 2},
      {21, {0.3, 0.2, 0.0}, 3, kAwaySide, 2},
      {19, {0.3, 0.2, 0.0}, 1, kAwaySide, 2},
      // In the slot or at the point.
      {21, {0.5, 0.2, 0.8, 0.0}, 9, kAwaySide, 2},
      {20, {0.5, 0.2, 0.8, 0.7, 0.0}, 9, kAwaySide, 2},
      {19, {0.5, 0.2, 0.5, 0.0}, 4, kAwaySide, 2},
      {21, {0.7, 0.5, 0.8, 0.0}, 7, kAwaySide, 2},
      {19, {0.7, 0.5, 0.5, 0.0}, 6, kAwaySide, 2},
      {23, {0.5, 0.5, 0.9, 0.0}, 8, kAwaySide, 2},
      {23, {0.5, 0.5, 0.8, 0.0}, 5, kAwaySide, 2},
      // Out of the zone: the same lane, the centre, the opposite lane.
      {21, {0.9, 0.7, 0.9, 0.0}, 3, kHomeSide, 4},
      {21, {0.9, 0.7, 0.7, 0.0}, 6, kHomeSide, 3},
      {21, {0.9, 0.5, 0.3, 0.0}, 11, kHomeSide, 2},
      {21, {0.9, 0.5, 0.3, 0.995}, 14, kAwaySide, 3},
      {19, {0.9, 0.2, 0.1, 0.0}, 15, kHomeSide, 2},
      {20, {0.9, 0.2, 0.5, 0.7, 0.0}, 7, kHomeSide, 3},
  };
  for (const auto& c : cases) {
    BlockGame b(c.shotZone);
    const int nth = static_cast<int>(&c - cases);
    EXPECT_TRUE(b.RunScripted(c.draws)) << nth;
    EXPECT_EQ(b.sim.PuckZone, c.zone) << nth;
    EXPECT_EQ(b.sim.puckSide, c.side) << nth;
    EXPECT_EQ(b.sim.EventSeconds, c.seconds) << nth;
    EXPECT_EQ(b.sim.restartKind, 11) << nth;
  }
}

TEST(BlockedShot, CommentaryDrawsNothingMoreAndMarksTheRaceLines) {
  const struct {
    std::vector<double> draws;
    QString text;
  } cases[] = {
      {{0.1, 0.3}, QStringLiteral("#")},                         // stoppage
      {{0.3, 0.5, 0.0}, kWhere + QStringLiteral("#$$")},         // scramble won by the defenders
      {{0.3, 0.5, 1.0}, kWhere + QStringLiteral("#")},           // scramble left loose
      {{0.9, 0.5, 0.3, 0.995}, kWhere + QStringLiteral("#$$")},  // deflection won by the defenders
  };
  for (const auto& c : cases)
    for (bool commentary : {false, true}) {
      BlockGame b(20);
      b.sim.CommentaryEnabled = commentary;
      QString text;
      EXPECT_TRUE(b.RunScripted(c.draws, &text)) << commentary;
      EXPECT_EQ(text, commentary ? c.text : QString()) << commentary;
    }
}
