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

// The engine game with a shot of `side`'s left wing from `zone`; every skater stands in zone 1,
// where no race zone of a miss touches it.
struct MissGame {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  MissGame(int side, int zone) {
    PlaceSide(kHomeSide, 1);
    PlaceSide(kAwaySide, 1);
    sim.CommentaryEnabled = false;
    sim.puckSide = static_cast<quint8>(side);
    sim.PuckZone = zone;
    sim.EventSeconds = 0;
    sim.actingPlayer = sim.OnIcePlayers[side][kSlotLeftWing];
    sim.secondPlayer = sim.OnIcePlayers[1 - side][kSlotLeftDefence];
  }
};

const CSkaterGameLine& Line(const CPlayer* p) { return *p->currentSkaterGameLine; }
}  // namespace

TEST(MissedShot, OnAndOffIceCountersAtFiveFourAndThreeSkatersForEitherSide) {
  const struct {
    int side;
    int strength;
    bool counted;
  } cases[] = {
      {kHomeSide, kFiveOnFive, true},      {kAwaySide, kFiveOnFive, true},      {kHomeSide, kFourOnFour, true},
      {kAwaySide, kFourOnFour, true},      {kHomeSide, kThreeOnThree, true},    {kAwaySide, kThreeOnThree, true},
      {kHomeSide, kHomeFiveOnFour, false}, {kAwaySide, kHomeFiveOnFour, false}, {kAwaySide, kAwayFiveOnThree, false},
  };
  for (const auto& c : cases) {
    MissGame m(c.side, 20);
    FillChoiceLists();
    m.sim.Strength = c.strength;
    CPlayer* shooter = m.sim.actingPlayer;
    RandSeedValue(5);
    m.sim.MissedShot(c.side);
    for (const CPlayer* p : m.g.game->dressedPlayers) {
      if (p->position == 0) {
        EXPECT_EQ(p->currentSkaterSeasonLine, nullptr) << p->id;  // a goalie is never credited
        continue;
      }
      const CSkaterGameLine& line = Line(p);
      const bool onIce = m.sim.IsOnIce(p);
      const bool attacking = p->gameSide == c.side;
      const bool credited = c.counted;
      EXPECT_EQ(line.missedShots, p == shooter ? 1 : 0) << p->id;
      EXPECT_EQ(line.onIceMissedFor, credited && attacking && onIce ? 1 : 0) << c.strength << " " << p->id;
      EXPECT_EQ(line.offIceMissedFor, credited && attacking && !onIce ? 1 : 0) << c.strength << " " << p->id;
      EXPECT_EQ(line.onIceMissedAgainst, credited && !attacking && onIce ? 1 : 0) << c.strength << " " << p->id;
      EXPECT_EQ(line.offIceMissedAgainst, credited && !attacking && !onIce ? 1 : 0) << c.strength << " " << p->id;
    }
  }
}

TEST(MissedShot, WithoutAShooterNothingIsCreditedAndThePuckStillGoesSomewhere) {
  MissGame m(kHomeSide, 20);
  FillChoiceLists();
  m.sim.actingPlayer = nullptr;
  g_trace_mode = true;
  TraceResetForTests();
  RandSeedValue(9);
  m.sim.MissedShot(kHomeSide);
  g_trace_mode = false;
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("GAME - Action Player not set!")));
  for (const CPlayer* p : m.g.game->dressedPlayers) {
    if (p->position == 0) continue;
    const CSkaterGameLine& line = Line(p);
    EXPECT_EQ(line.missedShots + line.onIceMissedFor + line.offIceMissedFor + line.onIceMissedAgainst +
                  line.offIceMissedAgainst,
              0)
        << p->id;
  }
  EXPECT_GE(m.sim.EventSeconds, 2);
}

TEST(MissedShot, WhereThePuckGoesAndTheSecondsItTakes) {
  // Draws: distance, lane, the spot or band roll where the branch has one, the lane-two coin
  // where the zone needs it, then the race roll 1 (the defenders win a scramble, which mirrors
  // the zone; the attackers keep a puck out of the zone). Nobody stands near the race zone and
  // the step lists are empty, so nothing more is drawn: the last value is left over.
  const struct {
    int shotZone;
    std::vector<double> draws;
    int raceZone;
    bool scramble;
    int seconds;
  } cases[] = {
      // Deep: opposite lane, centre, the shot's own lane.
      {24, {0.3, 0.3}, 22, true, 2},
      {23, {0.3, 0.3, 0.7}, 22, true, 2},
      {22, {0.3, 0.3}, 24, true, 2},
      {19, {0.3, 0.55}, 23, true, 2},
      {20, {0.3, 0.7}, 23, true, 2},
      {14, {0.3, 0.7}, 23, true, 2},
      {17, {0.3, 0.7}, 23, true, 2},
      {22, {0.3, 0.7}, 22, true, 2},
      {19, {0.3, 0.7}, 22, true, 2},
      {21, {0.3, 0.7}, 24, true, 2},
      {23, {0.3, 0.7, 0.2}, 22, true, 2},
      // High: the centre, then the sides.
      {20, {0.6, 0.8, 0.9}, 17, true, 3},
      {20, {0.6, 0.8, 0.5}, 20, true, 3},
      {21, {0.6, 0.5, 0.8}, 16, true, 3},
      {19, {0.6, 0.5, 0.8}, 18, true, 3},
      {21, {0.6, 0.5, 0.5}, 19, true, 3},
      {20, {0.6, 0.5, 0.5, 0.3}, 21, true, 3},
      // Out of the zone: the same lane, the centre, the opposite lane, by band.
      {21, {0.9, 0.97, 0.9}, 3, false, 6},
      {21, {0.9, 0.97, 0.7}, 6, false, 5},
      {20, {0.9, 0.8, 0.5}, 8, false, 5},
      {19, {0.9, 0.8, 0.3}, 11, false, 4},
      {21, {0.9, 0.5, 0.1}, 13, false, 4},
      {20, {0.9, 0.5, 0.3, 0.7}, 10, false, 4},
      {19, {0.85, 0.2, 0.5}, 9, false, 5},
  };
  for (const auto& c : cases) {
    MissGame m(kHomeSide, c.shotZone);
    double draws[8] = {};
    int n = 0;
    for (double u : c.draws) draws[n++] = u;
    draws[n++] = 0.0;    // the race roll
    draws[n++] = 0.123;  // left over
    RandScriptUnits(draws, n);
    m.sim.MissedShot(kHomeSide);
    EXPECT_EQ(RandScriptLeft(), 1) << c.shotZone << " -> " << c.raceZone;
    RandClearScript();
    EXPECT_EQ(m.sim.PuckZone, c.scramble ? 25 - c.raceZone : c.raceZone) << c.shotZone << " -> " << c.raceZone;
    EXPECT_EQ(m.sim.puckSide, c.scramble ? kAwaySide : kHomeSide) << c.shotZone << " -> " << c.raceZone;
    EXPECT_EQ(m.sim.EventSeconds, c.seconds) << c.shotZone << " -> " << c.raceZone;
  }
}

TEST(MissedShot, CommentaryAddsOneDrawAndTheRaceLines) {
  // An out-of-zone miss to zone 8 (no lane coin) that the shooter, nearest to it, keeps; the
  // commentary's draw picks the line of the miss.
  const double withCommentary[] = {0.9, 0.5, 0.8, 0.5, 0.0, 0.123};
  const double without[] = {0.9, 0.8, 0.5, 0.0, 0.123};
  for (bool commentary : {false, true}) {
    MissGame m(kHomeSide, 20);
    m.sim.CommentaryEnabled = commentary;
    if (commentary)
      RandScriptUnits(withCommentary, 6);
    else
      RandScriptUnits(without, 5);
    const QString text = m.sim.MissedShot(kHomeSide);
    EXPECT_EQ(RandScriptLeft(), 1) << commentary;
    RandClearScript();
    EXPECT_EQ(m.sim.PuckZone, 8) << commentary;
    EXPECT_EQ(m.sim.actingPlayer, m.sim.OnIcePlayers[kHomeSide][kSlotLeftWing]) << commentary;
    EXPECT_EQ(text, commentary ? kWhere + QStringLiteral("#$$") : QString()) << commentary;
  }
}
