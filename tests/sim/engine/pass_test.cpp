#include "sim/engine/pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "fixtures/fixture_world.h"
#include "sim/engine/shot.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
// A uniform draw that makes trunc(1 + 100 u) come out as k.
double DrawFor(int k) { return k > 100 ? 1.0 : (k - 0.5) / 100.0; }

// The game score the player reaches from `start` through the codes.
double ScoreThrough(CPlayer* p, double start, std::initializer_list<quint16> codes) {
  const double kept = p->gameScore;
  p->gameScore = start;
  for (quint16 code : codes) p->AddGameScore(code);
  const double reached = p->gameScore;
  p->gameScore = kept;
  return reached;
}

// The breakaway draw's edge: a completed pass from zone 15 or lower goes alone on the goalie at
// most this.
constexpr double kBreakawayDraw = 0.008368200836820083;

void Rate(CPlayer& p, int value) { std::fill(std::begin(p.gameRatings), std::end(p.gameRatings), quint16(value)); }

// The home centre has the puck in zone 11 of the first period. Every rating on the ice and in
// the nets is 10, nobody has a hand (no forehand bonus) and every skater stands in zone 11, so a
// receiver draw u picks among 40 tickets: the left wing, right wing, left and right defence ten
// each. No defender faces the carrier unless a test names one.
class Pass : public ::testing::Test {
 protected:
  void SetUp() override {
    g = world.BuildEngineGame();
    sim = &world.Sim();
    for (int side : {kAwaySide, kHomeSide})
      for (CPlayer* p : sim->OnIcePlayers[side])
        if (p) {
          std::fill(std::begin(p->gameRatings), std::end(p->gameRatings), quint16(10));
          p->handedness = kHandNotSet;
        }
    for (CPlayer* goalie : {sim->homeGoalie, sim->awayGoalie}) {
      std::fill(std::begin(goalie->gameRatings), std::end(goalie->gameRatings), quint16(10));
      goalie->handedness = kHandNotSet;
    }
    FillChoiceLists();
    PlaceSide(kHomeSide, 11);
    PlaceSide(kAwaySide, 11);
    g.home.team->humanControlled = g.away.team->humanControlled = true;  // gameplans draw nothing
    carrier = Home(kSlotCentre);
    sim->Period = 0;
    sim->Clock = 1000;
    sim->restartKind = 11;
    sim->puckSide = kHomeSide;
    sim->CommentaryEnabled = false;
    Reset(11);
    RandSeedValue(21);
  }

  // The carrier has the puck in `zone` again, with no pass history.
  void Reset(int zone) {
    sim->actingPlayer = carrier;
    sim->secondPlayer = nullptr;
    sim->defenceFactor = 1.0;
    sim->lastPasser = sim->secondLastPasser = nullptr;
    sim->PuckZone = sim->PreviousPuckZone = zone;
    sim->loosePuck = 0;
    sim->shotKind = -1;
    sim->shotOutcome = -1;
    sim->EventSeconds = 0;
  }

  // The home side passes; every scripted draw is used.
  QString Run(std::initializer_list<double> units) {
    ScopedRandScript script(units);
    const QString text = sim->PassEvent(kHomeSide);
    EXPECT_EQ(script.Left(), 0);
    return text;
  }

  CPlayer* Home(int slot) const { return sim->OnIcePlayers[kHomeSide][slot]; }
  CPlayer* Away(int slot) const { return sim->OnIcePlayers[kAwaySide][slot]; }

  FixtureWorld world;
  EngineGame g;
  CSim* sim = nullptr;
  CPlayer* carrier = nullptr;
};
}  // namespace

TEST(PassRules, OpenPassShareGrowsByBand) {
  const struct {
    int zone, roll;
    bool open;
  } rows[] = {{1, 90, false},  {1, 91, true},  {9, 100, true},  {5, 101, true}, {10, 80, false}, {15, 81, true},
              {16, 70, false}, {21, 71, true}, {22, 60, false}, {22, 61, true}, {24, 100, true}, {23, 1, false}};
  for (const auto& r : rows) EXPECT_EQ(IsOpenPass(r.zone, r.roll), r.open) << r.zone << " " << r.roll;
}

TEST(PassRules, PassChanceFromRatingsStrengthAndDistance) {
  CPlayer ten, strong, weak, halfway;
  Rate(ten, 10);
  Rate(strong, 20);
  Rate(weak, 1);
  Rate(halfway, 10);
  halfway.gameRatings[kGameStickchecking] = 11;  // 0.5 x 11 leaves a half
  const struct {
    const char* name;
    bool open;
    const CPlayer *carrier, *defender;
    double f;
    int distance, strength, side, chance;
  } rows[] = {
      {"near, even", false, &ten, &ten, 1.0, 0, kFiveOnFive, kHomeSide, 90},
      {"near, two zones", false, &ten, &ten, 1.0, 2, kFiveOnFive, kHomeSide, 86},
      {"near, weak challenge", false, &ten, &ten, 0.65, 0, kFiveOnFive, kHomeSide, 111},
      {"near, halves up", false, &ten, &halfway, 0.5, 0, kFiveOnFive, kHomeSide, 120},
      {"open, even", true, &ten, &ten, 1.0, 0, kFourOnFour, kAwaySide, 80},
      {"open, two zones", true, &ten, &ten, 1.0, 2, kThreeOnThree, kHomeSide, 74},
      {"open, weak challenge", true, &ten, &ten, 0.65, 0, kFiveOnFive, kHomeSide, 101},
      {"open, home 5-4, away passes", true, &ten, &ten, 1.0, 0, kHomeFiveOnFour, kAwaySide, 95},
      {"open, home 5-4, home passes", true, &ten, &ten, 1.0, 0, kHomeFiveOnFour, kHomeSide, 85},
      {"open, home 5-3", true, &ten, &ten, 1.0, 0, kHomeFiveOnThree, kAwaySide, 99},
      {"open, home 5-3, home passes", true, &ten, &ten, 1.0, 0, kHomeFiveOnThree, kHomeSide, 80},
      {"open, away 5-4", true, &ten, &ten, 1.0, 0, kAwayFiveOnFour, kHomeSide, 95},
      {"open, away 5-4, away passes", true, &ten, &ten, 1.0, 0, kAwayFiveOnFour, kAwaySide, 85},
      {"open, away 5-3", true, &ten, &ten, 1.0, 0, kAwayFiveOnThree, kHomeSide, 99},
      {"open, away 5-3, away passes", true, &ten, &ten, 1.0, 0, kAwayFiveOnThree, kAwaySide, 80},
      {"near, never below 25", false, &weak, &strong, 1.0, 7, kFiveOnFive, kHomeSide, 25},
      {"open, never below 25", true, &weak, &strong, 1.0, 7, kFiveOnFive, kHomeSide, 25},
      {"no defender", false, &weak, nullptr, 1.0, 7, kFiveOnFive, kHomeSide, 100},
  };
  for (const auto& r : rows)
    EXPECT_EQ(GetPassChance(r.open, r.carrier, &ten, r.defender, r.f, r.distance, r.strength, r.side), r.chance)
        << r.name;

  // The near pass reads the carrier's and defender's Balance, the open pass their Speed and
  // the defender's Positioning in place of his Checking.
  CPlayer fast, sturdy;
  Rate(fast, 10);
  Rate(sturdy, 10);
  fast.gameRatings[kGameSpeed] = 20;
  sturdy.gameRatings[kGameBalance] = 20;
  sturdy.gameRatings[kGamePositioning] = 15;
  EXPECT_EQ(GetPassChance(false, &fast, &ten, &sturdy, 1.0, 0, kFiveOnFive, kHomeSide), 80);
  EXPECT_EQ(GetPassChance(true, &fast, &ten, &sturdy, 1.0, 0, kFiveOnFive, kHomeSide), 80);
  EXPECT_EQ(GetPassChance(false, &sturdy, &ten, &fast, 1.0, 0, kFiveOnFive, kHomeSide), 100);
  EXPECT_EQ(GetPassChance(true, &sturdy, &ten, &fast, 1.0, 0, kFiveOnFive, kHomeSide), 70);
}

TEST(PassRules, PassLineByNewZoneShotKindAndReceiver) {
  const struct {
    int zone, kind, start, slot, nearLine, openLine;
  } rows[] = {
      {20, 0, 11, kSlotLeftWing, 454, 458},
      {20, 1, 11, kSlotLeftWing, 459, 463},
      {17, 1, 20, kSlotLeftDefence, 459, 463},
      {17, 2, 20, kSlotLeftDefence, 455, 461},
      {16, 2, 24, kSlotRightDefence, 455, 461},
      {18, 2, 19, kSlotRightDefence, 340, 344},
      {18, 2, 22, kSlotCentre, 340, 344},
      {18, 1, 22, kSlotLeftDefence, 340, 344},
      {22, 1, 19, kSlotLeftWing, 456, 462},
      {24, 1, 19, kSlotLeftWing, 456, 462},
      {23, 1, 19, kSlotLeftWing, 457, 460},
      {19, 0, 16, kSlotLeftWing, 340, 344},
      {11, 3, 8, -1, 340, 344},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(GetPassLineCategory(false, r.zone, r.kind, r.start, r.slot), r.nearLine) << r.zone << " " << r.kind;
    EXPECT_EQ(GetPassLineCategory(true, r.zone, r.kind, r.start, r.slot), r.openLine) << r.zone << " " << r.kind;
  }
}

TEST(PassRules, BreakawayChanceAgainstTheGoaliesPickedRating) {
  CPlayer skater, goalie;
  Rate(skater, 10);
  Rate(goalie, 10);
  skater.gameRatings[kGameShootingAccuracy] = 15;
  skater.gameRatings[kGameAgility] = 12;
  skater.gameRatings[kGamePuckHandling] = 14;
  goalie.gameRatings[kGameBlocker] = 12;
  goalie.gameRatings[kGameGlove] = 14;
  goalie.gameRatings[kGameLowShots] = 16;
  // Shot: 2 x 15 - 10 - g + 31; the same hand keeps the blocker to 1..20 and the glove to
  // 21..60, another hand the blocker to 1..40 and the glove to 41..60.
  const struct {
    bool sameHand;
    int r, chance;
  } shots[] = {{true, 20, 39},  {true, 21, 37},  {true, 60, 37},  {true, 61, 35},  {true, 101, 35},
               {false, 40, 39}, {false, 41, 37}, {false, 60, 37}, {false, 61, 35}, {false, 1, 39}};
  for (const auto& s : shots) {
    skater.handedness = kHandLeft;
    goalie.handedness = s.sameHand ? kHandLeft : kHandRight;
    EXPECT_EQ(GetBreakawayShotChance(&skater, &goalie, s.r), s.chance) << s.sameHand << " " << s.r;
  }
  // Deke: 12 - 10 + 14 - g + 31, blocker 1..20, glove 21..40, whatever the hands.
  for (const auto& d : {std::pair<int, int>{20, 35}, {21, 33}, {40, 33}, {41, 31}}) {
    EXPECT_EQ(GetBreakawayDekeChance(&skater, &goalie, d.first), d.second) << d.first;
    goalie.handedness = kHandLeft;
    EXPECT_EQ(GetBreakawayDekeChance(&skater, &goalie, d.first), d.second) << d.first;
  }
  // Never below 3.
  CPlayer weak, wall;
  Rate(weak, 1);
  Rate(wall, 20);
  EXPECT_EQ(GetBreakawayShotChance(&weak, &wall, 50), 3);
  EXPECT_EQ(GetBreakawayDekeChance(&weak, &wall, 50), 3);
}

TEST_F(Pass, TheKindOfPassDecidesWhetherItBeatsTheDefender) {
  // The defender reads the open pass well: a near pass scores 90, an open one 41 (the carrier
  // is slow, the defender fast and well placed). A success roll of 60 tells them apart.
  CPlayer* defender = Away(kSlotCentre);
  defender->gameRatings[kGamePositioning] = 20;
  defender->gameRatings[kGameSpeed] = 20;
  carrier->gameRatings[kGameSpeed] = 1;
  const struct {
    int zone, kindRoll;
    bool open;
  } rows[] = {{5, 90, false}, {5, 91, true}, {9, 100, true}, {23, 60, false}, {22, 61, true}, {24, 100, true}};
  for (const auto& r : rows) {
    PlaceSide(kHomeSide, r.zone);
    Reset(r.zone);
    sim->secondPlayer = defender;
    ScopedRandScript script({DrawFor(r.kindRoll), 0.0, DrawFor(60), 0.5});
    sim->PassEvent(kHomeSide);
    EXPECT_EQ(sim->loosePuck, r.open ? 1 : 0) << r.zone << " " << r.kindRoll;
  }

  // Only the near pass weighs its receivers by their distance from the puck: with the left
  // wing a zone away he has 8 tickets instead of 10, so ticket 8 of a near pass is the right
  // wing's.
  PlaceSide(kHomeSide, 11);
  sim->onIceTargetZones[kHomeSide][kSlotLeftWing] = 8;
  for (bool open : {false, true}) {
    Reset(11);
    const double u = 8.5 / (open ? 40.0 : 38.0);
    ScopedRandScript script({DrawFor(open ? 100 : 1), u, DrawFor(1), 0.5});
    sim->PassEvent(kHomeSide);
    EXPECT_EQ(sim->actingPlayer, open ? Home(kSlotLeftWing) : Home(kSlotRightWing)) << open;
  }
}

TEST_F(Pass, ACompletedPassGivesTheReceiverThePuckNearHim) {
  CPlayer* receiver = Home(kSlotLeftWing);
  sim->onIceTargetZones[kHomeSide][kSlotLeftWing] = 8;
  sim->CommentaryEnabled = true;
  const double carrierScore = ScoreThrough(carrier, 50.0, {4}), receiverScore = ScoreThrough(receiver, 50.0, {5});
  carrier->gameScore = receiver->gameScore = 50.0;
  // A give-and-go: the receiver passed last, so he leaves the history before the carrier
  // enters it.
  sim->lastPasser = receiver;
  sim->secondLastPasser = Home(kSlotRightWing);
  sim->secondPlayer = Away(kSlotCentre);

  // Near pass, the left wing's first ticket, a roll of 88 against a score of 88, no breakaway,
  // the first zone ticket (his own zone 8).
  const QString text = Run({DrawFor(1), 0.0, DrawFor(88), 0.5, 0.0});
  EXPECT_TRUE(text.isEmpty());
  EXPECT_EQ(sim->actingPlayer, receiver);
  EXPECT_EQ(sim->lastPasser, carrier);
  EXPECT_EQ(sim->secondLastPasser, nullptr);
  EXPECT_EQ(sim->PuckZone, 8);
  EXPECT_EQ(sim->shotKind, 3);
  EXPECT_EQ(sim->loosePuck, 0);
  EXPECT_EQ(sim->EventSeconds, 3);
  EXPECT_DOUBLE_EQ(carrier->gameScore, carrierScore);
  EXPECT_DOUBLE_EQ(receiver->gameScore, receiverScore);

  // On to the right wing (the left wing's tickets now the centre's): the history moves on.
  // Without a defender even a roll of 101 completes.
  sim->EventSeconds = 0;
  sim->PuckZone = sim->PreviousPuckZone = 11;
  sim->onIceTargetZones[kHomeSide][kSlotLeftWing] = 11;
  sim->secondPlayer = nullptr;
  Run({DrawFor(1), 10.5 / 40.0, 1.0, 0.5, 0.0});
  EXPECT_EQ(sim->actingPlayer, Home(kSlotRightWing));
  EXPECT_EQ(sim->lastPasser, receiver);
  EXPECT_EQ(sim->secondLastPasser, carrier);
  EXPECT_EQ(sim->PuckZone, 11);
}

TEST_F(Pass, AFailedPassLeavesThePuckLooseNearTheReceiver) {
  // A strong defender against a weak carrier: the score is negative, the chance 25.
  CPlayer* defender = Away(kSlotCentre);
  std::fill(std::begin(defender->gameRatings), std::end(defender->gameRatings), quint16(20));
  std::fill(std::begin(carrier->gameRatings), std::end(carrier->gameRatings), quint16(1));
  CPlayer* receiver = Home(kSlotLeftWing);
  sim->onIceTargetZones[kHomeSide][kSlotLeftWing] = 4;
  const double carrierScore = ScoreThrough(carrier, 50.0, {23}), receiverScore = ScoreThrough(receiver, 50.0, {24});

  for (bool commentary : {false, true}) {
    Reset(11);
    carrier->gameScore = receiver->gameScore = 50.0;
    sim->secondPlayer = defender;
    sim->lastPasser = Home(kSlotRightWing);
    sim->CommentaryEnabled = commentary;
    const QString text = Run({DrawFor(1), 0.0, DrawFor(26), 0.0});
    EXPECT_EQ(text, commentary ? QStringLiteral("#\u00A7\u00A7") : QString());
    EXPECT_EQ(sim->loosePuck, 1);
    EXPECT_EQ(sim->actingPlayer, nullptr);
    EXPECT_EQ(sim->lastPasser, nullptr);
    EXPECT_EQ(sim->shotKind, -1);
    EXPECT_EQ(sim->PuckZone, 4);  // the receiver's zone
    EXPECT_EQ(sim->EventSeconds, 3);
    EXPECT_DOUBLE_EQ(carrier->gameScore, carrierScore);
    EXPECT_DOUBLE_EQ(receiver->gameScore, receiverScore);
  }

  // A roll of 25 still gets through.
  Reset(11);
  sim->secondPlayer = defender;
  Run({DrawFor(1), 0.0, DrawFor(25), 0.5, 0.0});
  EXPECT_EQ(sim->actingPlayer, receiver);
  EXPECT_EQ(sim->loosePuck, 0);
}

TEST_F(Pass, WithNobodyToPassToTheCarrierKeepsThePuck) {
  for (int slot : {kSlotLeftWing, kSlotRightWing, kSlotLeftDefence, kSlotRightDefence})
    sim->OnIcePlayers[kHomeSide][slot] = nullptr;
  sim->lastPasser = Home(kSlotCentre);
  const QString text = Run({DrawFor(1)});
  EXPECT_TRUE(text.isEmpty());
  EXPECT_EQ(sim->actingPlayer, carrier);
  EXPECT_EQ(sim->lastPasser, carrier);
  EXPECT_EQ(sim->PuckZone, 11);
  EXPECT_EQ(sim->loosePuck, 0);
  EXPECT_EQ(sim->EventSeconds, 1);
}

TEST_F(Pass, ASavedBreakawayIsTheReceiversShot) {
  CPlayer* receiver = Home(kSlotLeftWing);
  CPlayer* goalie = sim->awayGoalie;
  CPlayer* beaten[] = {Away(kSlotLeftDefence), Away(kSlotRightDefence)};
  const double defenderScore = ScoreThrough(beaten[0], 50.0, {67});
  for (bool open : {false, true}) {
    Reset(11);
    for (CPlayer* p : {carrier, receiver, goalie, beaten[0], beaten[1], Away(kSlotCentre)}) p->gameScore = 50.0;
    sim->CommentaryEnabled = open;
    const int events = g.game->events.size();
    const int shots = receiver->currentSkaterGameLine->shots;
    // Kind, receiver, pass roll, breakaway; he shoots (deke 31 against shot 41) at the
    // blocker for a chance of 31 and a roll of 100; the rink position, a frozen puck covered
    // at once, the faceoff in zone 21.
    const QString text = Run({DrawFor(open ? 100 : 1), 0.0, DrawFor(1), kBreakawayDraw, 0.0, 0.5, DrawFor(1),
                              DrawFor(100), 0.5, 0.5, DrawFor(1), DrawFor(1), 0.6});
    EXPECT_EQ(sim->shotOutcome, ShotResult::kSaved);
    EXPECT_EQ(sim->EventSeconds, 5);
    EXPECT_EQ(sim->restartKind, 10);
    EXPECT_EQ(sim->PuckZone, 21);
    ASSERT_EQ(g.game->events.size(), events + 1);
    EXPECT_EQ(g.game->events.last()->person1, receiver->id);
    EXPECT_EQ(receiver->currentSkaterGameLine->shots, shots + 1);
    EXPECT_DOUBLE_EQ(carrier->gameScore, ScoreThrough(carrier, 50.0, {4, 6}));
    EXPECT_DOUBLE_EQ(receiver->gameScore, ScoreThrough(receiver, 50.0, {5, 25}));
    for (CPlayer* d : beaten) EXPECT_DOUBLE_EQ(d->gameScore, defenderScore);
    EXPECT_DOUBLE_EQ(Away(kSlotCentre)->gameScore, 50.0);
    // Only a near-pass breakaway credits the goalie beyond the shot and the cover.
    EXPECT_DOUBLE_EQ(goalie->gameScore,
                     open ? ScoreThrough(goalie, 50.0, {41, 51}) : ScoreThrough(goalie, 50.0, {46, 41, 51}));
    if (open) {
      EXPECT_TRUE(text.startsWith(QStringLiteral("#??#"))) << text.toStdString();
    }
  }
}

TEST_F(Pass, BreakawayShotOrDekeScoresOnTheRollAtMostItsChance) {
  CPlayer* receiver = Home(kSlotLeftWing);
  receiver->gameRatings[kGamePuckHandling] = 20;  // deke chance 41, shot chance 31
  const struct {
    double dekeDraw, shotDraw;  // deke 41 + 20u, shot 31 + 20u: the smaller dekes
    int roll;
    bool goal;
  } rows[] = {{0.0, 0.99, 31, true}, {0.0, 0.99, 32, false}, {0.0, 0.0, 41, true}, {0.0, 0.0, 42, false}};
  for (const auto& r : rows) {
    Reset(11);
    const int goals = g.game->homeGoals;
    const int scored = receiver->currentSkaterGameLine->goals;
    const int assists = carrier->currentSkaterGameLine->assists;
    Run({DrawFor(1), 0.0, DrawFor(1), kBreakawayDraw, r.dekeDraw, r.shotDraw, DrawFor(1), DrawFor(r.roll)});
    EXPECT_EQ(g.game->homeGoals, goals + (r.goal ? 1 : 0)) << r.roll;
    EXPECT_EQ(sim->shotOutcome, r.goal ? ShotResult::kGoal : ShotResult::kSaved) << r.roll;
    EXPECT_GE(sim->EventSeconds, 5);
    if (r.goal) {
      // The receiver scores; the passer is his assist.
      EXPECT_EQ(receiver->currentSkaterGameLine->goals, scored + 1);
      EXPECT_EQ(carrier->currentSkaterGameLine->assists, assists + 1);
    }
  }
}

TEST_F(Pass, ABreakawayOnAnEmptyNetScoresUnlessTheRollPassesTheCertainty) {
  PutExtraAttacker(g, kAwaySide);
  FillChoiceLists();
  PlaceSide(kAwaySide, 11);
  // No shot or deke is chosen: the goal roll follows the breakaway draw.
  Run({DrawFor(1), 0.0, DrawFor(1), kBreakawayDraw, DrawFor(100)});
  EXPECT_EQ(sim->shotOutcome, ShotResult::kGoal);
  EXPECT_EQ(g.game->homeGoals, 1);

  Reset(11);
  g_trace_mode = true;
  TraceResetForTests();
  Run({DrawFor(1), 0.0, DrawFor(1), kBreakawayDraw, 1.0});
  g_trace_mode = false;
  EXPECT_EQ(sim->shotOutcome, ShotResult::kSaved);
  EXPECT_EQ(g.game->homeGoals, 1);
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("Breakaway Save without Goalie!")));
}

TEST_F(Pass, BreakawaysFollowOneCompletedPassIn119AndAHalfBelowZone16) {
  // The breakaway draw's edge.
  for (const auto& row : {std::pair<double, bool>{kBreakawayDraw, true}, {0.0084, false}}) {
    Reset(15);
    ScopedRandScript script({DrawFor(1), 0.0, DrawFor(1), row.first});
    sim->PassEvent(kHomeSide);
    EXPECT_EQ(sim->EventSeconds >= 5, row.second) << row.first;
  }

  RandSeedValue(2113);
  constexpr int kPasses = 100000;
  int breakaways = 0;
  for (int i = 0; i < kPasses; ++i) {
    const int zone = 1 + i % 15;
    PlaceSide(kHomeSide, zone);
    Reset(zone);
    sim->PassEvent(kHomeSide);
    ASSERT_GE(sim->EventSeconds, 3);
    if (sim->EventSeconds >= 5) ++breakaways;
  }
  EXPECT_NEAR(100.0 * breakaways / kPasses, 0.837, 0.06);

  for (int i = 0; i < 20000; ++i) {
    const int zone = 16 + i % 9;
    PlaceSide(kHomeSide, zone);
    Reset(zone);
    sim->PassEvent(kHomeSide);
    ASSERT_EQ(sim->EventSeconds, 3) << zone;
  }
}

namespace {
// Passes and shots are played for real; a stoppage stops play for a faceoff and any other event
// carries the puck three zones up the ice in three seconds.
QString PassesAndShots(CSim& sim, int code, int side, bool rebound) {
  if (code == kEventPass) return sim.PassEvent(side);
  if (code == kEventShot) return sim.ShotEvent(side, rebound);
  sim.EventSeconds += 3;
  if (code == kEventOffside || code == kEventFrozenPuck || code == kEventPuckOverGlass || code == kEventIcing)
    sim.restartKind = kRestartFaceoff;
  else
    sim.MovePuckStraightForward();
  return {};
}
}  // namespace

TEST(PassGames, PassesKeepThePuckWithItsSideOrLooseThroughWholeGames) {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  GiveEngineClubsTeamLines(g);
  CSim& sim = world.Sim();
  g.rules->overtimeLength = 5;
  g.rules->penaltyShots = 3;
  g.rules->overtimeDraw = false;
  sim.playOverrides.runEvent = PassesAndShots;
  sim.CommentaryEnabled = false;

  int passes = 0, goals = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    RandSeedValue(seed);
    g.game->homeGoals = g.game->awayGoals = 0;
    qDeleteAll(g.game->events);
    g.game->events.clear();
    ASSERT_TRUE(sim.StartGame(g.league, g.game, nullptr));
    int steps = 0;
    while (sim.Clock != -1 && steps < 100000) {
      ++steps;
      sim.PreStep();
      sim.EventCode = kEventNoPlay;
      sim.PlayStep();
      if (sim.restartKind == kRestartPlay && sim.EventCode == kEventPass) {
        ++passes;
        // After a pass (and the race for a loose puck) somebody of the side in possession has it.
        if (!sim.loosePuck) {
          ASSERT_NE(sim.actingPlayer, nullptr);
          ASSERT_TRUE(std::find(std::begin(sim.OnIcePlayers[sim.puckSide]), std::end(sim.OnIcePlayers[sim.puckSide]),
                                sim.actingPlayer) != std::end(sim.OnIcePlayers[sim.puckSide]));
          ASSERT_NE(sim.lastPasser, sim.actingPlayer);
        }
        ASSERT_GE(sim.PuckZone, 1);
        ASSERT_LE(sim.PuckZone, 24);
      }
      if (sim.Clock != -1) sim.PostStep();
    }
    ASSERT_EQ(sim.Clock, -1) << "after " << steps << " steps";
    goals += g.game->homeGoals + g.game->awayGoals;
  }
  EXPECT_GT(passes, 2000);
  EXPECT_GT(goals, 0);
}
