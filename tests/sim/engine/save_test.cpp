#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "fixtures/fixture_world.h"
#include "sim/engine/shot.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/teams/team.h"

namespace {
constexpr int kGoalieAverage = 17;  // ratingLevels slot of the goalie average
constexpr int kGoalieLevel = 13;

// A uniform draw that makes trunc(1 + 100 u) come out as k.
double DrawFor(int k) { return k > 100 ? 1.0 : (k - 0.5) / 100.0; }

// The home side's shot from zone 20 is saved by the away goalie (Rebound 15, Teamplayer 20).
// Every skater rating on the ice is 10 and every skater stands in zone 1, far from the net, so
// nobody is in or next to a rebound zone unless a test puts him there.
class Save : public ::testing::Test {
 protected:
  void SetUp() override {
    g = world.BuildEngineGame();
    sim = &world.Sim();
    for (int side : {kAwaySide, kHomeSide}) {
      sim->choiceLists[side].clear();
      for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* p = sim->OnIcePlayers[side][slot];
        if (!p) continue;
        std::fill(std::begin(p->gameRatings), std::end(p->gameRatings), quint16(10));
        sim->onIceTargetZones[side][slot] = 1;
        sim->choiceLists[side].append(p);
      }
    }
    goalie = sim->awayGoalie;
    goalie->gameRatings[kGameRebound] = 15;
    goalie->gameRatings[kGameTeamplayer] = 20;
    g.league->ratingLevels[kGoalieAverage] = 50 * kGoalieLevel;
    shooter = g.home.forwards[1];
    sim->actingPlayer = shooter;
    sim->puckSide = kHomeSide;
    sim->PuckZone = 20;
    sim->reboundState = 0;
    sim->CommentaryEnabled = false;
  }

  QString Resolve(std::initializer_list<double> units, bool breakaway = false) {
    ScopedRandScript script(units);
    const QString text = ResolveSave(*sim, kHomeSide, breakaway, false);
    EXPECT_EQ(script.Left(), 0);
    return text;
  }
  CPlayer* Home(int slot) const { return sim->OnIcePlayers[kHomeSide][slot]; }
  CPlayer* Away(int slot) const { return sim->OnIcePlayers[kAwaySide][slot]; }

  FixtureWorld world;
  EngineGame g;
  CSim* sim = nullptr;
  CPlayer* goalie = nullptr;
  CPlayer* shooter = nullptr;
};
}  // namespace

TEST_F(Save, ReboundChanceFromTheLeagueRates) {
  const CLeague& league = *g.league;
  const struct {
    int rebound;
    double chance;
  } rows[] = {{kGoalieLevel, 0.13234}, {kGoalieLevel - 5, 0.13896}, {kGoalieLevel + 5, 0.12573}};
  for (const auto& row : rows) {
    goalie->gameRatings[kGameRebound] = static_cast<quint16>(row.rebound);
    EXPECT_NEAR(GetReboundChance(league, goalie), row.chance, 5e-6) << row.rebound;
  }
  // Without a goalie his Rebound counts 0; without save rates there is no rebound shot.
  EXPECT_NEAR(GetReboundChance(league, nullptr), 5 * 1.41 / 53.27 * 1.13, 1e-9);
  for (double& s : g.league->shotSaves) s = 0.0;
  EXPECT_EQ(GetReboundChance(league, goalie), 0.0);
}

TEST_F(Save, TheShotOnGoalIsCountedAndRecorded) {
  CPlayer* homeBench = g.home.forwards[5];
  CPlayer* awayBench = g.away.defencemen[4];
  CPlayer* awaySkater = Away(kSlotCentre);
  sim->Period = 1;
  sim->Clock = 20 * 60 - 75;
  const struct {
    int side;
    int strength;
    quint16 eventStrength;
    bool onIce;  // the on-ice and bench counters move
  } rows[] = {
      {kHomeSide, kFiveOnFive, 1, true},       {kHomeSide, kThreeOnThree, 1, true},
      {kHomeSide, kHomeFiveOnFour, 2, false},  {kHomeSide, kAwayFiveOnThree, 3, false},
      {kAwaySide, kHomeFiveOnThree, 3, false}, {kAwaySide, kAwayFiveOnFour, 2, false},
  };
  for (const auto& row : rows) {
    const bool home = row.side == kHomeSide;
    CPlayer* s = home ? shooter : awaySkater;
    CPlayer* facing = home ? sim->awayGoalie : sim->homeGoalie;
    CPlayer* mate = home ? Home(kSlotLeftDefence) : Away(kSlotLeftDefence);
    CPlayer* opponent = home ? Away(kSlotRightWing) : Home(kSlotRightWing);
    const CSkaterGameLine before = *s->currentSkaterGameLine, mateBefore = *mate->currentSkaterGameLine,
                          opponentBefore = *opponent->currentSkaterGameLine,
                          homeBenchBefore = *homeBench->currentSkaterGameLine,
                          awayBenchBefore = *awayBench->currentSkaterGameLine;
    const int against = facing->currentGoalieGameLine->shotsAgainst;
    const int events = g.game->events.size();
    sim->Strength = row.strength;
    sim->actingPlayer = s;
    RecordShotOnGoal(*sim, row.side, 1, false);

    ASSERT_EQ(g.game->events.size(), events + 1);
    const CGameEvent& e = *g.game->events.last();
    EXPECT_EQ(e.kind, 1);
    EXPECT_EQ(e.value, row.eventStrength) << row.strength;
    EXPECT_EQ(e.time, 75);
    EXPECT_EQ(e.period, 2);
    EXPECT_EQ(e.overtime, 0);
    EXPECT_EQ(e.team, quint16((home ? g.home.team : g.away.team)->id));
    EXPECT_EQ(e.person1, s->id);
    EXPECT_EQ(e.person2, -1);
    EXPECT_EQ(e.person3, -1);
    EXPECT_EQ(e.person4, facing->id);
    EXPECT_EQ(s->currentSkaterGameLine->shots, before.shots + 1);
    EXPECT_EQ(facing->currentGoalieGameLine->shotsAgainst, against + 1);

    const int step = row.onIce ? 1 : 0;
    CPlayer* attackingBench = home ? homeBench : awayBench;
    CPlayer* defendingBench = home ? awayBench : homeBench;
    const CSkaterGameLine& attackingBenchBefore = home ? homeBenchBefore : awayBenchBefore;
    const CSkaterGameLine& defendingBenchBefore = home ? awayBenchBefore : homeBenchBefore;
    EXPECT_EQ(s->currentSkaterGameLine->onIceShotsFor, before.onIceShotsFor + step) << row.strength;
    EXPECT_EQ(mate->currentSkaterGameLine->onIceShotsFor, mateBefore.onIceShotsFor + step);
    EXPECT_EQ(mate->currentSkaterGameLine->shots, mateBefore.shots);
    EXPECT_EQ(opponent->currentSkaterGameLine->onIceShotsAgainst, opponentBefore.onIceShotsAgainst + step);
    EXPECT_EQ(attackingBench->currentSkaterGameLine->offIceShotsFor, attackingBenchBefore.offIceShotsFor + step);
    EXPECT_EQ(defendingBench->currentSkaterGameLine->offIceShotsAgainst,
              defendingBenchBefore.offIceShotsAgainst + step);
    EXPECT_EQ(attackingBench->currentSkaterGameLine->onIceShotsFor, attackingBenchBefore.onIceShotsFor);
  }

  // In the second overtime; the net empty.
  sim->Strength = kFiveOnFive;
  sim->Period = 3;
  sim->overtimeCount = 2;
  sim->actingPlayer = shooter;
  sim->awayGoalie = nullptr;
  RecordShotOnGoal(*sim, kHomeSide, 1, false);
  EXPECT_EQ(g.game->events.last()->period, 4);
  EXPECT_EQ(g.game->events.last()->overtime, 1);
  EXPECT_EQ(g.game->events.last()->person4, -1);

  // Without a shooter nothing is counted or recorded.
  const int events = g.game->events.size();
  const int teamShots = homeBench->currentSkaterGameLine->offIceShotsFor;
  sim->actingPlayer = nullptr;
  RecordShotOnGoal(*sim, kHomeSide, 1, false);
  EXPECT_EQ(g.game->events.size(), events);
  EXPECT_EQ(homeBench->currentSkaterGameLine->offIceShotsFor, teamShots);
}

TEST_F(Save, TheGoalieFreezesThePuck) {
  const struct {
    int zone;
    std::initializer_list<double> units;  // r1, r2, the lane in the centre lane
    int faceoffZone;
    bool held;
  } rows[] = {
      {19, {DrawFor(20), DrawFor(50)}, 19, false},
      {21, {DrawFor(1), DrawFor(51)}, 21, true},
      {20, {DrawFor(20), DrawFor(50), 0.6}, 21, false},
      {20, {DrawFor(20), DrawFor(100), 0.5}, 19, true},
  };
  for (const auto& row : rows) {
    sim->PuckZone = row.zone;
    sim->actingPlayer = shooter;
    sim->lastPasser = g.home.forwards[0];
    sim->EventSeconds = 0;
    sim->restartKind = 11;
    Resolve(row.units);
    EXPECT_EQ(sim->restartKind, 10);
    EXPECT_EQ(sim->PuckZone, row.faceoffZone);
    EXPECT_EQ(sim->actingPlayer, nullptr);
    EXPECT_EQ(sim->lastPasser, nullptr);
    EXPECT_EQ(sim->goalieHeldPuck, row.held ? 1 : 0);
    EXPECT_EQ(sim->EventSeconds, row.held ? 2 : 0);
  }

  // The lines: the save, the cover and the faceoff behind the section marker.
  sim->PuckZone = 19;
  EXPECT_TRUE(Resolve({DrawFor(20), DrawFor(50)}).isEmpty());
  sim->CommentaryEnabled = true;
  const QString text = Resolve({DrawFor(20), DrawFor(50)});
  EXPECT_TRUE(text.startsWith(QLatin1Char('#')));
  EXPECT_TRUE(text.endsWith(QStringLiteral("#\u00A7\u00A7And we'll have a faceoff."))) << text.toStdString();
}

TEST_F(Save, TheReboundContest) {
  // With nobody near the net the contest is the base values and the attack's best
  // Acceleration A (10): a controlled save (r1 <= 45 + Rebound 15) d = 50 + 20 - A, a = 50 + A;
  // a loose rebound d = 40 - A, a = 60 + A.
  enum Who { kDefence, kAttack, kNobody };
  const struct {
    const char* label;
    int r1, zoneRoll, r;
    int acceleration;     // of the home left wing
    bool attackerInZone;  // the home right wing stands in zone 20
    bool noGoalie;
    Who who;
    int zone;  // the puck's zone afterwards, from the new side's end
  } rows[] = {
      {"controlled, d = 60", 60, 1, 60, 10, false, false, kDefence, 5},
      {"controlled, a from 61", 60, 1, 61, 10, false, false, kAttack, 20},
      {"loose, d = 30", 61, 50, 30, 10, false, false, kDefence, 5},
      {"loose, 31", 61, 51, 31, 10, false, false, kAttack, 19},
      {"loose, d + a = 100", 61, 90, 100, 10, false, false, kAttack, 21},
      {"loose, 101: nobody", 61, 91, 101, 10, false, false, kNobody, 22},
      {"into zone 24, cleared to 1", 60, 96, 1, 10, false, false, kDefence, 1},
      {"d 14 is 15", 61, 1, 15, 26, false, false, kDefence, 5},
      {"16 is the attack's", 61, 1, 16, 26, false, false, kAttack, 20},
      {"a 86 is 80: 96 is nobody's", 61, 1, 96, 26, false, false, kNobody, 20},
      // In the zone: Puckhandling 10 + Bravery 5 off d, Getting Open 10 + Offensive Read 5 onto a.
      {"an attacker in the zone, d = 45", 60, 1, 45, 10, true, false, kDefence, 5},
      {"an attacker in the zone, a", 60, 1, 46, 10, true, false, kAttack, 20},
      // No goalie: saves are controlled from 46 on, B1 = 50.
      {"no goalie, d = 40", 45, 1, 40, 10, false, true, kDefence, 5},
      {"no goalie, loose from 46", 46, 1, 31, 10, false, true, kAttack, 20},
  };
  for (const auto& row : rows) {
    SetUp();
    Home(kSlotLeftWing)->gameRatings[kGameAcceleration] = static_cast<quint16>(row.acceleration);
    if (row.attackerInZone) sim->onIceTargetZones[kHomeSide][kSlotRightWing] = 20;
    if (row.noGoalie) sim->awayGoalie = nullptr;
    sim->lastPasser = g.home.defencemen[0];
    sim->EventSeconds = 0;
    // The attack draws whether a rebound shot follows (0.99: none); an attacker found in the
    // zone is drawn by his tickets.
    std::initializer_list<double> units = {DrawFor(row.r1), DrawFor(row.zoneRoll), DrawFor(row.r)};
    std::initializer_list<double> attack = {DrawFor(row.r1), DrawFor(row.zoneRoll), DrawFor(row.r), 0.99};
    std::initializer_list<double> attackDrawn = {DrawFor(row.r1), DrawFor(row.zoneRoll), DrawFor(row.r), 0.5, 0.99};
    Resolve(row.who != kAttack ? units : row.attackerInZone ? attackDrawn : attack);

    EXPECT_EQ(sim->PuckZone, row.zone) << row.label;
    EXPECT_EQ(sim->EventSeconds, 1) << row.label;
    switch (row.who) {
      case kDefence:
        EXPECT_EQ(sim->shotOutcome, ShotResult::kReboundRegained) << row.label;
        EXPECT_EQ(sim->puckSide, kAwaySide) << row.label;
        EXPECT_EQ(sim->actingPlayer, Away(kSlotLeftWing)) << row.label;  // the first of the nearest
        EXPECT_EQ(sim->lastPasser, nullptr) << row.label;
        break;
      case kAttack:
        EXPECT_EQ(sim->shotOutcome, ShotResult::kReboundRegained) << row.label;
        EXPECT_EQ(sim->puckSide, kHomeSide) << row.label;
        EXPECT_EQ(sim->actingPlayer, Home(row.attackerInZone ? kSlotRightWing : kSlotLeftWing)) << row.label;
        EXPECT_EQ(sim->lastPasser, shooter) << row.label;
        EXPECT_EQ(sim->secondLastPasser, g.home.defencemen[0]) << row.label;
        EXPECT_EQ(sim->reboundState, 0) << row.label;
        break;
      case kNobody:
        EXPECT_EQ(sim->actingPlayer, nullptr) << row.label;
        EXPECT_EQ(sim->lastPasser, nullptr) << row.label;
        EXPECT_EQ(sim->loosePuck, 1) << row.label;
        EXPECT_EQ(sim->puckSide, kHomeSide) << row.label;
        break;
    }
  }
}

TEST_F(Save, AReboundShotFollowsOnlyTheFirstShot) {
  // The attack keeps the puck (controlled save, r = 61); the chance is 0.13234 x 0.98.
  const struct {
    int stateBefore;
    bool breakaway;
    double u;
    int stateAfter;
    int seconds;
  } rows[] = {
      {0, false, 0.1296, 1, 2},
      {0, false, 0.1298, 0, 1},
      {2, false, 0.0, 3, 1},
      {0, true, 0.0, 0, 1},
  };
  for (const auto& row : rows) {
    sim->actingPlayer = shooter;
    sim->puckSide = kHomeSide;
    sim->reboundState = static_cast<qint16>(row.stateBefore);
    sim->EventSeconds = 0;
    Resolve({DrawFor(60), DrawFor(1), DrawFor(61), row.u}, row.breakaway);
    EXPECT_EQ(sim->reboundState, row.stateAfter) << row.u;
    EXPECT_EQ(sim->EventSeconds, row.seconds) << row.u;
  }

  // A shooter who picks up his own rebound keeps the assist candidates.
  sim->OnIcePlayers[kHomeSide][kSlotCentre] = sim->OnIcePlayers[kHomeSide][kSlotLeftWing];
  sim->OnIcePlayers[kHomeSide][kSlotLeftWing] = shooter;
  sim->actingPlayer = shooter;
  sim->lastPasser = g.home.forwards[0];
  sim->secondLastPasser = g.home.defencemen[0];
  sim->reboundState = 0;
  Resolve({DrawFor(60), DrawFor(1), DrawFor(61), 0.99});
  EXPECT_EQ(sim->actingPlayer, shooter);
  EXPECT_EQ(sim->lastPasser, g.home.forwards[0]);
  EXPECT_EQ(sim->secondLastPasser, g.home.defencemen[0]);
}

TEST_F(Save, ASavedShotMarksTheStepAndPlaysAlikeWithoutCommentary) {
  // The same draws with and without commentary give the same state and one event each (the
  // second pass plays a new build of the game).
  int zone[2] = {}, side[2] = {}, outcome[2] = {}, carrierSlot[2] = {};
  for (int pass : {0, 1}) {
    SetUp();
    sim->CommentaryEnabled = pass == 1;
    sim->shotOnGoalThisStep = 0;
    sim->shotOutcome = ShotResult::kSaved;
    const int events = g.game->events.size();
    RandSeedValue(42);
    const QString text = sim->SavedShot(kHomeSide, 0, false, false);
    EXPECT_EQ(sim->shotOnGoalThisStep, 1);
    EXPECT_EQ(g.game->events.size(), events + 1);
    EXPECT_EQ(text.isEmpty(), pass == 0);
    zone[pass] = sim->PuckZone;
    side[pass] = sim->puckSide;
    outcome[pass] = sim->shotOutcome;
    carrierSlot[pass] = sim->GetOnIceSlot(sim->actingPlayer);
  }
  EXPECT_EQ(zone[0], zone[1]);
  EXPECT_EQ(side[0], side[1]);
  EXPECT_EQ(outcome[0], outcome[1]);
  EXPECT_EQ(carrierSlot[0], carrierSlot[1]);
}
