#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/random.h"

namespace {
// While it lives, the next RandUnit() draws are `draws`.
struct DrawScript {
  explicit DrawScript(const std::vector<double>& draws) { RandScriptUnits(draws.data(), int(draws.size())); }
  ~DrawScript() { RandClearScript(); }
  int Left() const { return RandScriptLeft(); }
};

// The draw that gives percent roll r.
double Roll(int r) { return (r - 0.5) / 100.0; }

void SetMoveRatings(CPlayer* p, quint16 value) {
  for (int slot : {kGamePuckHandling, kGameAgility, kGameAcceleration, kGameBalance, kGameSpeed, kGameChecking,
                   kGamePositioning, kGameStickchecking, kGameDefensiveRead})
    p->gameRatings[slot] = value;
}

// The engine game with `side`'s left wing carrying the puck in `zone` against the other side's
// right defenceman (or nobody), both with every rating of the contest at the given values.
struct MoveGame {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPlayer* carrier;
  CPlayer* defender;
  MoveGame(int side, int zone, bool withDefender, quint16 carrierRating = 10, quint16 defenderRating = 10) {
    carrier = sim.OnIcePlayers[side][kSlotLeftWing];
    defender = sim.OnIcePlayers[1 - side][kSlotRightDefence];
    SetMoveRatings(carrier, carrierRating);
    SetMoveRatings(defender, defenderRating);
    sim.puckSide = static_cast<quint8>(side);
    sim.PuckZone = sim.PreviousPuckZone = zone;
    sim.restartKind = kRestartPlay;
    sim.actingPlayer = carrier;
    sim.secondPlayer = withDefender ? defender : nullptr;
    sim.defenceFactor = 1.0;
    sim.lastPasser = sim.OnIcePlayers[side][kSlotCentre];
    sim.secondLastPasser = sim.OnIcePlayers[side][kSlotRightWing];
    sim.EventSeconds = 0;
    sim.shotKind = 3;
    sim.homeDefenceChangeDue = sim.awayDefenceChangeDue = 0;
    carrier->gameScore = 50.0;
  }
  // Runs the move on scripted draws; false when the draws were not used up exactly.
  bool Move(std::initializer_list<double> draws) {
    ScopedRandScript script(draws);
    sim.MoveEvent(sim.puckSide);
    return script.Left() == 0;
  }
  // The carrier's game score as the one move credit leaves it.
  double MovedScore() const {
    const double after = carrier->gameScore;
    carrier->gameScore = 50.0;
    carrier->AddGameScore(10);
    const double expected = carrier->gameScore;
    carrier->gameScore = after;
    return expected;
  }
};

enum Way { kForward, kSideways, kBack };
}  // namespace

TEST(PuckMove, TheWayIsPickedByTheCarriersChancesAgainstTheDefender) {
  // From zone 8 with the contest passed: forward goes straight to 11, sideways to 7 and back
  // straight to 5 (each on the draw 0.75).
  const struct {
    quint16 carrier;
    quint16 defender;
    double factor;
    int roll;
    Way way;
  } cases[] = {
      // Both chances at their floor of 10: ten rolls forward, ten sideways, eighty back.
      {1, 30, 1.0, 10, kForward},
      {1, 30, 1.0, 11, kSideways},
      {1, 30, 1.0, 20, kSideways},
      {1, 30, 1.0, 21, kBack},
      {1, 30, 1.0, 100, kBack},
      // Both at their ceiling, 80 and 30: never back, not even on the roll of 101.
      {30, 1, 1.0, 80, kForward},
      {30, 1, 1.0, 81, kSideways},
      {30, 1, 1.0, 101, kSideways},
      // 12.5 rounds up to 13 for both chances.
      {1, 20, 1.0, 13, kForward},
      {1, 20, 1.0, 14, kSideways},
      {1, 20, 1.0, 26, kSideways},
      {1, 20, 1.0, 27, kBack},
      // A loose coverage weakens the defender: 52.5 - 0.65 x 60 rounds to 14.
      {1, 30, 0.65, 14, kForward},
      {1, 30, 0.65, 15, kSideways},
  };
  for (const auto& c : cases) {
    MoveGame m(kHomeSide, 8, true, c.carrier, c.defender);
    m.sim.defenceFactor = c.factor;
    const double wayDraw = c.roll == 101 ? 1.0 : Roll(c.roll);
    EXPECT_TRUE(m.Move({wayDraw, Roll(100), 0.75})) << c.roll;
    const int zone[] = {11, 7, 5};
    const int seconds[] = {1, 1, 2};
    EXPECT_EQ(m.sim.PuckZone, zone[c.way]) << c.carrier << " " << c.defender << " " << c.roll;
    EXPECT_EQ(m.sim.EventSeconds, seconds[c.way]) << c.roll;
    EXPECT_EQ(m.sim.actingPlayer, m.carrier);
  }
}

TEST(PuckMove, TheDefenderStripsOrStopsTheCarrierFirst) {
  const struct {
    quint16 carrier;
    quint16 defender;
    int wayRoll;
    int contestRoll;
    bool stripped;
    bool stopped;
    int seconds;
  } cases[] = {
      // Against a strong defender both chances are at their cap of 25: forward, sideways, back.
      {1, 30, 1, 25, true, false, 2},
      {1, 30, 1, 26, false, true, 2},
      {1, 30, 1, 50, false, true, 2},
      {1, 30, 1, 51, false, false, 1},
      {1, 30, 16, 25, true, false, 2},
      {1, 30, 16, 26, false, true, 2},
      {1, 30, 51, 25, true, false, 3},
      {1, 30, 51, 50, false, true, 3},
      {1, 30, 51, 51, false, false, 2},
      // Forward between equals: both chances 50 - 30 = 20.
      {10, 10, 1, 20, true, false, 2},
      {10, 10, 1, 21, false, true, 2},
      {10, 10, 1, 40, false, true, 2},
      {10, 10, 1, 41, false, false, 1},
      // Even a weak defender strips on the roll of 1 and stops on 2.
      {30, 1, 1, 1, true, false, 2},
      {30, 1, 1, 2, false, true, 2},
      {30, 1, 1, 3, false, false, 1},
  };
  for (bool commentary : {false, true}) {
    for (const auto& c : cases) {
      MoveGame m(kHomeSide, 8, true, c.carrier, c.defender);
      m.sim.CommentaryEnabled = commentary;
      CPlayer* passer = m.sim.lastPasser;
      m.Move({Roll(c.wayRoll), Roll(c.contestRoll), 0.75});
      const bool moved = !c.stripped && !c.stopped;
      EXPECT_EQ(m.sim.EventSeconds, c.seconds) << c.wayRoll << " " << c.contestRoll;
      EXPECT_EQ(m.sim.loosePuck, c.stripped ? 1 : 0) << c.contestRoll;
      EXPECT_EQ(m.sim.actingPlayer, c.stripped ? nullptr : m.carrier) << c.contestRoll;
      EXPECT_EQ(m.sim.lastPasser, c.stripped ? nullptr : passer) << c.contestRoll;
      EXPECT_EQ(m.sim.secondLastPasser == nullptr, c.stripped) << c.contestRoll;
      EXPECT_EQ(m.sim.shotKind, c.stripped ? -1 : 3) << c.contestRoll;
      EXPECT_EQ(m.sim.PuckZone != 8, moved) << c.contestRoll;
      EXPECT_EQ(m.carrier->gameScore, moved ? m.MovedScore() : 50.0) << c.contestRoll;
    }
  }
}

TEST(PuckMove, WhereTheMoveTakesThePuck) {
  // Draws after the way and contest rolls: straight (<= 0.75) or diagonal, the diagonal's lane
  // from the centre lane, the coin along an end, the shot-situation draw in zones 16..21.
  const struct {
    int side;
    Way way;
    int zone;
    std::vector<double> moveDraws;
    int newZone;
    int shotKind;
    bool defenceChange;
  } cases[] = {
      {kHomeSide, kForward, 8, {0.75}, 11, 3, true},
      {kAwaySide, kForward, 8, {0.75}, 11, 3, true},
      {kHomeSide, kForward, 5, {0.75}, 8, 3, false},
      {kHomeSide, kForward, 7, {0.8}, 11, 3, true},
      {kHomeSide, kForward, 6, {0.8}, 8, 3, false},
      {kAwaySide, kForward, 8, {0.8, 0.5}, 10, 3, true},
      {kHomeSide, kForward, 8, {0.8, 0.6}, 12, 3, true},
      {kHomeSide, kForward, 14, {0.75, 0.5}, 17, 1, true},
      {kHomeSide, kForward, 20, {0.75}, 23, 1, true},
      {kHomeSide, kForward, 21, {0.8}, 23, 1, true},
      // Along the attacking end, never forward and never a defence change.
      {kHomeSide, kForward, 23, {0.5}, 24, 1, false},
      {kAwaySide, kForward, 23, {0.6}, 22, 1, false},
      {kHomeSide, kForward, 22, {}, 23, 1, false},
      {kHomeSide, kForward, 24, {}, 23, 1, false},
      {kHomeSide, kSideways, 8, {0.5}, 9, 3, false},
      {kHomeSide, kSideways, 8, {0.6}, 7, 3, false},
      {kHomeSide, kSideways, 7, {0.3}, 8, 3, false},
      {kHomeSide, kSideways, 12, {0.9}, 11, 3, false},
      // Along the own end, or back a band.
      {kHomeSide, kBack, 2, {0.5}, 3, 3, false},
      {kHomeSide, kBack, 2, {0.6}, 1, 3, false},
      {kHomeSide, kBack, 1, {}, 2, 3, false},
      {kHomeSide, kBack, 3, {}, 2, 3, false},
      {kHomeSide, kBack, 8, {0.75}, 5, 3, false},
      {kHomeSide, kBack, 8, {0.8, 0.5}, 4, 3, false},
      {kHomeSide, kBack, 8, {0.8, 0.6}, 6, 3, false},
      {kHomeSide, kBack, 4, {0.8}, 2, 3, false},
      {kAwaySide, kBack, 14, {0.75}, 11, 3, false},
  };
  for (const auto& c : cases) {
    MoveGame m(c.side, c.zone, true, 1, 30);
    const int wayRoll[] = {1, 16, 51};
    std::vector<double> draws = {Roll(wayRoll[c.way]), Roll(100)};
    draws.insert(draws.end(), c.moveDraws.begin(), c.moveDraws.end());
    DrawScript script(draws);
    m.sim.MoveEvent(c.side);
    EXPECT_EQ(script.Left(), 0) << c.zone << " " << c.newZone;
    EXPECT_EQ(m.sim.PuckZone, c.newZone) << c.zone << " way " << c.way;
    EXPECT_EQ(m.sim.shotKind, c.shotKind) << c.zone << " " << c.newZone;
    EXPECT_EQ(m.sim.homeDefenceChangeDue, c.side == kHomeSide && c.defenceChange ? 1 : 0) << c.zone;
    EXPECT_EQ(m.sim.awayDefenceChangeDue, c.side == kAwaySide && c.defenceChange ? 1 : 0) << c.zone;
  }
}

TEST(PuckMove, WithoutADefenderTheCarrierAlwaysGoesForwardUnchallenged) {
  const struct {
    int zone;
    std::vector<double> draws;  // way roll, contest roll, the move's draws
    int newZone;
  } cases[] = {
      {8, {1.0, 0.0, 0.75}, 11},  // the way roll of 101 and the contest roll of 1
      {8, {0.9, 0.0, 0.8, 0.5}, 10},
      {2, {0.0, 1.0, 0.75}, 5},
      {23, {0.5, 0.0, 0.4}, 24},
  };
  for (const auto& c : cases) {
    MoveGame m(kHomeSide, c.zone, false);
    DrawScript script(c.draws);
    m.sim.MoveEvent(kHomeSide);
    EXPECT_EQ(script.Left(), 0) << c.zone;
    EXPECT_EQ(m.sim.PuckZone, c.newZone) << c.zone;
    EXPECT_EQ(m.sim.loosePuck, 0);
    EXPECT_EQ(m.sim.actingPlayer, m.carrier);
    EXPECT_EQ(m.sim.EventSeconds, 1);
  }
}

TEST(PuckMove, WithoutACarrierNothingHappens) {
  MoveGame m(kHomeSide, 8, true);
  m.sim.actingPlayer = nullptr;
  ScopedRandScript script({0.5});
  EXPECT_TRUE(m.sim.MoveEvent(kHomeSide).isEmpty());
  EXPECT_EQ(script.Left(), 1);
  EXPECT_EQ(m.sim.PuckZone, 8);
  EXPECT_EQ(m.sim.EventSeconds, 0);
}
