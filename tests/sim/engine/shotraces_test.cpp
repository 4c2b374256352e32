#include "sim/engine/shotraces.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/game.h"

namespace {
const QString kWhere = QStringLiteral("#") + QString(2, QChar(0xA7));

// The engine game with the home side attacking: its left wing has shot, its centre and right
// wing are the assist candidates, every skater of both sides stands in zone 1 and the race runs
// in `zone`.
struct RaceGame {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  explicit RaceGame(int zone) {
    FillChoiceLists();
    PlaceSide(kHomeSide, 1);
    PlaceSide(kAwaySide, 1);
    sim.CommentaryEnabled = false;
    sim.puckSide = kHomeSide;
    sim.PuckZone = zone;
    sim.EventSeconds = 0;
    sim.actingPlayer = Home(kSlotLeftWing);
    sim.lastPasser = Home(kSlotCentre);
    sim.secondLastPasser = Home(kSlotRightWing);
    sim.secondPlayer = Away(kSlotLeftDefence);
  }
  CPlayer* Home(int slot) const { return sim.OnIcePlayers[kHomeSide][slot]; }
  CPlayer* Away(int slot) const { return sim.OnIcePlayers[kAwaySide][slot]; }
  void SetRatings(int side, int rating, quint16 value) {
    for (CPlayer* p : sim.OnIcePlayers[side])
      if (p) p->gameRatings[rating] = value;
  }
  // The game score the player would have after the action code, tried on a bench skater.
  double ScoreAfter(const CPlayer& player, double before, quint16 code) {
    CPlayer* probe = g.home.forwards[11];
    probe->majorRole = player.majorRole;
    probe->gameScore = before;
    probe->AddGameScore(code);
    return probe->gameScore;
  }
};

CSim::ThreeWayRace LinedDeepScramble() {
  CSim::ThreeWayRace race = DeepScramble();
  race.situation = &CGame::GetCommentary386;
  race.rollSeconds = 1;
  race.defenceLine = &CGame::GetCommentary387;
  race.attackLine = &CGame::GetCommentary388;
  race.looseLine = &CGame::GetCommentary389;
  return race;
}

CSim::TwoWayRace LinedOutRace(int band) {
  CSim::TwoWayRace race = OutOfZoneRace(band);
  race.situation = &CGame::GetCommentary421;
  race.defenceLine = &CGame::GetCommentary416;
  race.attackLine = &CGame::GetCommentary417;
  return race;
}
}  // namespace

TEST(ShotRaces, ThreeWayRaceWithNobodyNearUsesItsBasesAndTheNearestPlayers) {
  // D 50 and T 50: the defenders win up to 50, the attackers keep the puck up to 100, 101 leaves
  // it loose. The nearest skater is the first slot one band closer to zone 23.
  enum Outcome { kDefence, kAttack, kLoose };
  const struct {
    double roll;
    Outcome outcome;
  } cases[] = {{0.0, kDefence}, {0.49, kDefence}, {0.5, kAttack}, {0.995, kAttack}, {1.0, kLoose}};
  for (const auto& c : cases) {
    RaceGame r(23);
    CSim& sim = r.sim;
    sim.onIceTargetZones[kHomeSide][kSlotRightDefence] = 4;
    sim.onIceTargetZones[kAwaySide][kSlotLeftDefence] = 5;
    CPlayer* shooter = sim.actingPlayer;
    CPlayer* oldLast = sim.lastPasser;
    sim.CommentaryEnabled = true;
    QString text;
    {
      ScopedRandScript script({c.roll});
      sim.RunThreeWayRace(kHomeSide, LinedDeepScramble(), text);
    }
    EXPECT_EQ(sim.EventSeconds, 1) << c.roll;
    switch (c.outcome) {
      case kDefence:
        EXPECT_EQ(sim.puckSide, kAwaySide) << c.roll;
        EXPECT_EQ(sim.PuckZone, 2) << c.roll;
        EXPECT_EQ(sim.actingPlayer, r.Away(kSlotLeftDefence)) << c.roll;
        ASSERT_NE(sim.lastPasser, nullptr) << c.roll;
        EXPECT_EQ(sim.lastPasser->gameSide, kAwaySide) << c.roll;
        EXPECT_NE(sim.lastPasser, sim.actingPlayer) << c.roll;
        EXPECT_EQ(sim.secondLastPasser, nullptr) << c.roll;
        EXPECT_EQ(text, kWhere + QStringLiteral("#$$")) << c.roll;
        break;
      case kAttack:
        EXPECT_EQ(sim.puckSide, kHomeSide) << c.roll;
        EXPECT_EQ(sim.PuckZone, 23) << c.roll;
        EXPECT_EQ(sim.actingPlayer, r.Home(kSlotRightDefence)) << c.roll;
        EXPECT_EQ(sim.lastPasser, shooter) << c.roll;
        EXPECT_EQ(sim.secondLastPasser, oldLast) << c.roll;
        EXPECT_EQ(text, kWhere + QStringLiteral("#$$")) << c.roll;
        break;
      case kLoose:
        EXPECT_EQ(sim.loosePuck, 1) << c.roll;
        EXPECT_EQ(sim.actingPlayer, nullptr) << c.roll;
        EXPECT_EQ(sim.lastPasser, nullptr) << c.roll;
        EXPECT_EQ(sim.secondLastPasser, nullptr) << c.roll;
        EXPECT_EQ(sim.shotKind, -1) << c.roll;
        EXPECT_EQ(sim.PuckZone, 23) << c.roll;
        EXPECT_EQ(text, kWhere + QStringLiteral("#")) << c.roll;
        break;
    }
  }
}

TEST(ShotRaces, ThreeWayValuesAreKeptAtFifteen) {
  // The attackers' bravery and strength sink D, the defenders' agility and strength sink T:
  // both end at 15, so 16..30 keeps the puck and anything above 30 leaves it loose.
  const struct {
    double roll;
    int side;
    bool loose;
  } cases[] = {{0.145, kAwaySide, false}, {0.155, kHomeSide, false}, {0.295, kHomeSide, false}, {0.305, -1, true}};
  for (const auto& c : cases) {
    RaceGame r(23);
    PlaceSide(kHomeSide, 23);
    PlaceSide(kAwaySide, 23);
    for (int rating : {kGameBravery, kGameStrength, kGameBalance, kGameAgility}) {
      r.SetRatings(kHomeSide, rating, 20);
      r.SetRatings(kAwaySide, rating, 20);
    }
    r.SetRatings(kHomeSide, kGameAcceleration, 1);
    r.SetRatings(kAwaySide, kGameBravery, 1);
    r.SetRatings(kAwaySide, kGameBalance, 1);
    QString text;
    ScopedRandScript script({c.roll});
    r.sim.RunThreeWayRace(kHomeSide, LinedDeepScramble(), text);
    EXPECT_EQ(r.sim.loosePuck, c.loose ? 1 : 0) << c.roll;
    if (!c.loose) {
      EXPECT_EQ(r.sim.puckSide, c.side) << c.roll;
    }
  }
}

TEST(ShotRaces, TwoWayRaceValueSecondsAndBounds) {
  // Band 5 at zone 14 (base 75, k 1): an attacker in the zone (4 + 2), one next to it (half of
  // 4 + 4) and a defender next to it (half of 2 + 2) give R = 75 + 6 + 4 - 2 = 83.
  {
    for (const auto& c : {std::make_pair(0.825, kHomeSide), std::make_pair(0.835, kAwaySide)}) {
      RaceGame r(14);
      CSim& sim = r.sim;
      r.SetRatings(kHomeSide, kGameAcceleration, 4);
      r.SetRatings(kHomeSide, kGameSpeed, 2);
      r.SetRatings(kAwaySide, kGameAcceleration, 2);
      r.SetRatings(kAwaySide, kGameSpeed, 2);
      sim.onIceTargetZones[kHomeSide][kSlotCentre] = 14;
      sim.onIceTargetZones[kHomeSide][kSlotRightWing] = 11;
      r.Home(kSlotRightWing)->gameRatings[kGameSpeed] = 4;
      sim.onIceTargetZones[kAwaySide][kSlotRightWing] = 17;
      QString text;
      ScopedRandScript script({c.first});
      sim.RunTwoWayRace(kHomeSide, LinedOutRace(5), text);
      EXPECT_EQ(sim.puckSide, c.second) << c.first;
    }
  }
  // Nobody near: R is the band's base. Band 4 gives the defending side's win two seconds.
  const struct {
    int band;
    double roll;
    bool defence;
    int seconds;
  } cases[] = {
      {1, 0.945, false, 1}, {1, 0.95, true, 1},   {2, 0.895, false, 1}, {2, 0.9, true, 1},    {3, 0.845, false, 1},
      {3, 0.85, true, 1},   {4, 0.795, false, 1}, {4, 0.8, true, 2},    {5, 0.745, false, 1}, {5, 0.75, true, 1},
  };
  for (const auto& c : cases) {
    const int zone = 3 * c.band - 1;
    RaceGame r(zone);
    PlaceSide(kHomeSide, 24);
    PlaceSide(kAwaySide, 24);
    QString text;
    ScopedRandScript script({c.roll});
    r.sim.RunTwoWayRace(kHomeSide, LinedOutRace(c.band), text);
    EXPECT_EQ(r.sim.puckSide, c.defence ? kAwaySide : kHomeSide) << c.band << " " << c.roll;
    EXPECT_EQ(r.sim.PuckZone, c.defence ? 25 - zone : zone) << c.band;
    EXPECT_EQ(r.sim.EventSeconds, c.seconds) << c.band << " " << c.roll;
  }
  // The faster side's skating moves R to 99 at most (the defending side still wins on 100 and
  // 101) and to 50 at least.
  const struct {
    int faster;
    double roll;
    int side;
  } bounds[] = {{kHomeSide, 0.985, kHomeSide},
                {kHomeSide, 0.995, kAwaySide},
                {kHomeSide, 1.0, kAwaySide},
                {kAwaySide, 0.495, kHomeSide},
                {kAwaySide, 0.505, kAwaySide}};
  for (const auto& c : bounds) {
    RaceGame r(2);
    PlaceSide(c.faster, 2);
    r.SetRatings(c.faster, kGameAcceleration, 20);
    r.SetRatings(c.faster, kGameSpeed, 20);
    QString text;
    ScopedRandScript script({c.roll});
    r.sim.RunTwoWayRace(kHomeSide, LinedOutRace(1), text);
    EXPECT_EQ(r.sim.puckSide, c.side) << c.faster << " " << c.roll;
  }
}

TEST(ShotRaces, AttackingRecoveryShiftsTheAssistCandidates) {
  // The home side keeps the puck in zone 23 (roll 51 against D 50); the only attacker near it
  // recovers.
  enum Recoverer { kShooter, kOther, kLastPasser, kSecondLastPasser };
  for (Recoverer who : {kShooter, kOther, kLastPasser, kSecondLastPasser}) {
    RaceGame r(23);
    CSim& sim = r.sim;
    CPlayer* shooter = sim.actingPlayer;
    CPlayer* last = sim.lastPasser;
    CPlayer* secondLast = sim.secondLastPasser;
    CPlayer* recoverer = who == kShooter      ? shooter
                         : who == kOther      ? r.Home(kSlotLeftDefence)
                         : who == kLastPasser ? last
                                              : secondLast;
    sim.onIceTargetZones[kHomeSide][sim.GetOnIceSlot(recoverer)] = 23;
    const double before = recoverer->gameScore;
    const double expected = r.ScoreAfter(*recoverer, before, 8);
    QString text;
    ScopedRandScript script({0.5, 0.0});
    sim.RunThreeWayRace(kHomeSide, LinedDeepScramble(), text);
    EXPECT_EQ(script.Left(), 0) << who;
    EXPECT_EQ(sim.actingPlayer, recoverer) << who;
    EXPECT_DOUBLE_EQ(recoverer->gameScore, expected) << who;
    switch (who) {
      case kShooter:
        EXPECT_EQ(sim.lastPasser, last);
        EXPECT_EQ(sim.secondLastPasser, secondLast);
        break;
      case kOther:
        EXPECT_EQ(sim.lastPasser, shooter);
        EXPECT_EQ(sim.secondLastPasser, last);
        break;
      case kLastPasser:
        EXPECT_EQ(sim.lastPasser, shooter);
        EXPECT_EQ(sim.secondLastPasser, nullptr);
        break;
      case kSecondLastPasser:
        EXPECT_EQ(sim.lastPasser, shooter);
        EXPECT_EQ(sim.secondLastPasser, last);
        break;
    }
  }
  // Without a carrier before the race the recoverer's teammate becomes the assist candidate.
  RaceGame r(23);
  r.sim.actingPlayer = nullptr;
  r.sim.onIceTargetZones[kHomeSide][kSlotLeftDefence] = 23;
  QString text;
  ScopedRandScript script({0.5});
  r.sim.RunThreeWayRace(kHomeSide, LinedDeepScramble(), text);
  EXPECT_EQ(r.sim.actingPlayer, r.Home(kSlotLeftDefence));
  ASSERT_NE(r.sim.lastPasser, nullptr);
  EXPECT_EQ(r.sim.lastPasser->gameSide, kHomeSide);
  EXPECT_NE(r.sim.lastPasser, r.sim.actingPlayer);
}

TEST(ShotRaces, RecoveryActionCodeFollowsTheZoneItEndsIn) {
  // Two-way races, nobody near: roll 1 keeps the puck, roll 100 loses it. A defending win in
  // zone 3 is seen from the other end as zone 22.
  const struct {
    int zone;
    double roll;
    int side;
    quint16 code;
  } cases[] = {
      {3, 0.0, kHomeSide, 18},    {3, 0.995, kAwaySide, 8},   {7, 0.0, kHomeSide, 18},    {11, 0.0, kHomeSide, 19},
      {11, 0.995, kAwaySide, 19}, {13, 0.995, kAwaySide, 19}, {22, 0.995, kAwaySide, 18}, {20, 0.0, kHomeSide, 8},
  };
  for (const auto& c : cases) {
    RaceGame r(c.zone);
    PlaceSide(kHomeSide, c.zone <= 12 ? 24 : 1);
    PlaceSide(kAwaySide, c.zone <= 12 ? 24 : 1);
    CPlayer* winner = r.sim.GetNearestPlayer(c.side, c.zone);
    const double expected = r.ScoreAfter(*winner, winner->gameScore, c.code);
    QString text;
    ScopedRandScript script({c.roll});
    r.sim.RunTwoWayRace(kHomeSide, LinedOutRace(1), text);
    EXPECT_EQ(r.sim.actingPlayer, winner) << c.zone;
    EXPECT_DOUBLE_EQ(winner->gameScore, expected) << c.zone << " " << c.code;
  }
}
