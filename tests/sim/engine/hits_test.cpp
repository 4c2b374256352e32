#include <gtest/gtest.h>

#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/records/statlines.h"

namespace {
constexpr int kSavedFighting = 32;

// The engine game with the home centre carrying the puck in zone 20 against the away centre.
// Every skater on the ice has Aggression 10 and Fighting 10; the league's mental level is 10, so
// nobody has a temper (above 13). The league lists the roughing minor and the fighting major,
// both crediting their kind's default minutes (9999).
struct HitGame {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPenaltyType* roughing = nullptr;
  CPenaltyType* fighting = nullptr;
  CPlayer* carrier = sim.OnIcePlayers[kHomeSide][kSlotCentre];
  CPlayer* defender = sim.OnIcePlayers[kAwaySide][kSlotCentre];
  CPlayer* home = sim.OnIcePlayers[kHomeSide][kSlotLeftWing];  // the sides' fighters when they have a temper
  CPlayer* away = sim.OnIcePlayers[kAwaySide][kSlotLeftWing];

  HitGame() {
    roughing = AddType(QStringLiteral("Roughing"), 0, 2);
    fighting = AddType(QStringLiteral("Fighting"), 4, 5);
    g.league->ratingLevels[1] = 500;  // mental average: level 10
    for (int side : {kAwaySide, kHomeSide})
      for (CPlayer* p : sim.OnIcePlayers[side])
        if (p) Set(p, 10, 10);
    sim.SaveGameRatings();
    FillChoiceLists();
    sim.CommentaryEnabled = false;
    sim.puckSide = kHomeSide;
    sim.PuckZone = 20;
    sim.EventSeconds = 0;
    sim.restartKind = 11;
    sim.penaltyCalled = 0;
    sim.shotKind = 1;
    sim.actingPlayer = carrier;
    sim.secondPlayer = defender;
    sim.lastPasser = sim.OnIcePlayers[kHomeSide][kSlotRightWing];
    sim.secondLastPasser = sim.OnIcePlayers[kHomeSide][kSlotLeftDefence];
  }
  CPenaltyType* AddType(const QString& name, quint16 kind, quint16 minutes) {
    CPenaltyType* type = world.AddPenaltyType(g.league, name, minutes);
    type->situation = kind;
    type->value = 9999;
    return type;
  }
  static void Set(CPlayer* p, quint16 aggression, quint16 fighting) {
    p->gameRatings[kGameAggression] = aggression;
    p->gameRatings[kGameFighting] = fighting;
  }
  // A league where every threatened hit becomes a scuffle (F 4 x 0.25 / H 1 = 1), and the two
  // left wings with these ratings.
  void Scuffle(quint16 aggression, quint16 fighting) {
    g.league->fightsPerGame = 4.0;
    g.league->eventRate4 = 1.0;
    Set(home, aggression, fighting);
    Set(away, aggression, fighting);
    sim.SaveGameRatings();
  }
  // Runs the handler on these draws; true when exactly they were taken.
  template <class Handler>
  bool Run(Handler handler, const std::vector<double>& draws, QString* text = nullptr) {
    std::vector<double> all = draws;
    all.push_back(0.123);
    RandScriptUnits(all.data(), static_cast<int>(all.size()));
    const QString t = handler();
    const bool exact = RandScriptLeft() == 1;
    RandClearScript();
    if (text) *text = t;
    return exact;
  }
  bool Hit(const std::vector<double>& draws, QString* text = nullptr) {
    return Run([this] { return sim.HitEvent(kHomeSide); }, draws, text);
  }
  const CSkaterGameLine& Line(const CPlayer* p) const { return *p->currentSkaterGameLine; }
  qint32 SavedFighting(const CPlayer* p) const {
    for (const QList<qint32>& entry : sim.savedGameRatings)
      if (entry.at(0) == p->id) return entry.at(kSavedFighting);
    return -1;
  }
};

// One draw per skater of the defending side in slot order: only `slot`'s is 1, the rest 0.
std::vector<double> SlotDraws(int slot) {
  std::vector<double> draws(5, 0.0);
  draws[slot] = 1.0;
  return draws;
}

// The choice of both fighters keeping each side's first, then the two fight scores.
std::vector<double> FighterDraws(double homeScore, double awayScore) {
  return {1.0, 0.0, 1.0, 0.0, homeScore, awayScore};
}
}  // namespace

TEST(Takeaway, TheBestStickOfTheDefenceTakesThePuck) {
  HitGame h;
  CPlayer* taker = h.sim.OnIcePlayers[kAwaySide][kSlotRightWing];
  const double before = taker->gameScore;
  ASSERT_TRUE(h.Run([&] { return h.sim.TakeawayEvent(); }, SlotDraws(kSlotRightWing)));
  EXPECT_EQ(h.sim.secondPlayer, taker);
  EXPECT_EQ(h.Line(taker).takeaways, 1);
  EXPECT_EQ(h.Line(h.defender).takeaways, 0);
  EXPECT_NE(taker->gameScore, before);
  EXPECT_EQ(h.sim.actingPlayer, taker);
  EXPECT_EQ(h.sim.puckSide, kAwaySide);
  EXPECT_EQ(h.sim.PuckZone, 5);
  EXPECT_EQ(h.sim.lastPasser, nullptr);
  EXPECT_EQ(h.sim.secondLastPasser, nullptr);
  EXPECT_EQ(h.sim.shotKind, -1);
  EXPECT_EQ(h.sim.EventSeconds, 1);
}

TEST(Giveaway, TheDefenderGetsThePuckAndTheCarrierTheCount) {
  HitGame h;
  const double before = h.defender->gameScore;
  ASSERT_TRUE(h.Run([&] { return h.sim.GiveawayEvent(); }, {}));
  EXPECT_EQ(h.Line(h.carrier).giveaways, 1);
  EXPECT_EQ(h.Line(h.defender).takeaways, 0);
  EXPECT_EQ(h.defender->gameScore, before);
  EXPECT_EQ(h.sim.actingPlayer, h.defender);
  EXPECT_EQ(h.sim.puckSide, kAwaySide);
  EXPECT_EQ(h.sim.PuckZone, 5);
  EXPECT_EQ(h.sim.lastPasser, nullptr);
  EXPECT_EQ(h.sim.shotKind, -1);
  EXPECT_EQ(h.sim.EventSeconds, 1);
}

TEST(Hit, WithoutCarrierOrDefenderOnlyTheSecondRuns) {
  // The fixed texts come even without commentary; the carrier pays for a giveaway anyway.
  const struct {
    int handler;  // 0 takeaway, 1 giveaway, 2 hit
    bool carrier;
    const char* text;
  } cases[] = {{0, false, ""}, {0, true, "The player keeps the puck (TA)!"},
               {1, false, ""}, {1, true, "The offense player keeps the puck (GA)!"},
               {2, false, ""}, {2, true, "The player keeps the puck (HIT)!"}};
  for (const auto& c : cases) {
    HitGame h;
    h.sim.secondPlayer = nullptr;
    if (!c.carrier) h.sim.actingPlayer = nullptr;
    const double before = h.carrier->gameScore;
    const quint16 energy = h.carrier->gameEnergy;
    QString text;
    ASSERT_TRUE(h.Run(
        [&] {
          return c.handler == 0 ? h.sim.TakeawayEvent() : c.handler == 1 ? h.sim.GiveawayEvent() : h.sim.HitEvent(1);
        },
        {}, &text));
    EXPECT_EQ(text, QLatin1String(c.text));
    EXPECT_EQ(h.sim.EventSeconds, 1);
    EXPECT_EQ(h.sim.puckSide, kHomeSide);
    EXPECT_EQ(h.sim.PuckZone, 20);
    EXPECT_EQ(h.sim.actingPlayer, c.carrier ? h.carrier : nullptr);
    EXPECT_EQ(h.carrier->gameScore != before, c.handler == 1 && c.carrier) << c.handler;
    EXPECT_EQ(h.carrier->gameEnergy, energy);
    EXPECT_EQ(h.Line(h.carrier).giveaways, 0);
  }
}

TEST(Hit, PlainHitLoosensThePuckAndTiresTheCarrier) {
  const struct {
    quint16 energy, after;
    bool temper;  // the home left wing's Aggression 14: the fight threat is rolled, and no roll of
                  // 1..101 reaches the default league's 100 x 0.4 x 0.25 / 45.5
  } cases[] = {{15, 5, false}, {10, 0, false}, {9, 0, true}};
  for (const auto& c : cases) {
    HitGame h;
    h.carrier->gameEnergy = c.energy;
    if (c.temper) HitGame::Set(h.home, 14, 10);
    const double before = h.defender->gameScore;
    CPlayer* hitter = h.sim.OnIcePlayers[kAwaySide][kSlotLeftDefence];
    std::vector<double> draws = SlotDraws(kSlotLeftDefence);
    if (c.temper) draws.insert(draws.begin(), 0.0);
    ASSERT_TRUE(h.Hit(draws)) << c.energy;
    EXPECT_EQ(h.carrier->gameEnergy, c.after);
    EXPECT_NE(h.defender->gameScore, before);
    EXPECT_EQ(h.sim.secondPlayer, hitter);
    EXPECT_EQ(h.Line(hitter).hits, 1);
    EXPECT_EQ(h.Line(h.defender).hits, 0);
    EXPECT_EQ(h.sim.loosePuck, 1);
    EXPECT_EQ(h.sim.actingPlayer, nullptr);
    EXPECT_EQ(h.sim.lastPasser, nullptr);
    EXPECT_EQ(h.sim.secondLastPasser, nullptr);
    EXPECT_EQ(h.sim.shotKind, -1);
    EXPECT_EQ(h.sim.PuckZone, 20);
    EXPECT_EQ(h.sim.puckSide, kHomeSide);
    EXPECT_EQ(h.sim.EventSeconds, 1);
    EXPECT_EQ(h.sim.penaltyCalled, 0);
  }
}

TEST(Hit, ThreatNeedsATemperOnTheCarriersSide) {
  // A temper only on the defending side: a plain hit without a roll, however high the threat.
  HitGame h;
  h.Scuffle(10, 10);
  HitGame::Set(h.away, 20, 10);
  ASSERT_TRUE(h.Hit(SlotDraws(kSlotCentre)));
  EXPECT_EQ(h.Line(h.defender).hits, 1);
  EXPECT_EQ(h.Line(h.away).fights, 0);
}

TEST(Hit, FightAfterAHit) {
  // Aggression + Fighting of 30 always fight. Scores: home int(10u + 12), away int(10w + 11).
  // Without a positive hit rate the threat's quotient counts 1.
  const struct {
    double u, w;
    bool homeWins, awayWins;
    double hitRate;
  } cases[] = {
      {0.4, 0.0, true, false, 1.0},   // 16 - 11
      {0.3, 0.0, false, false, 1.0},  // 15 - 11
      {0.0, 0.6, false, false, 1.0},  // 12 - 17
      {0.0, 0.7, false, true, 1.0},   // 12 - 18
      {0.0, 0.0, false, false, 0.0},
  };
  for (const auto& c : cases) {
    HitGame h;
    h.Scuffle(20, 10);
    h.g.league->eventRate4 = c.hitRate;
    h.sim.PuckZone = 8;
    const double homeBefore = h.home->gameScore, awayBefore = h.away->gameScore;
    std::vector<double> draws = FighterDraws(c.u, c.w);
    draws.insert(draws.begin(), 0.99);  // roll 100
    QString text;
    ASSERT_TRUE(h.Hit(draws, &text)) << c.u << " " << c.w;
    EXPECT_EQ(text, QStringLiteral("Single Fight!"));
    for (int side : {kHomeSide, kAwaySide}) {
      const CPlayer* p = side == kHomeSide ? h.home : h.away;
      const bool won = side == kHomeSide ? c.homeWins : c.awayWins;
      EXPECT_EQ(h.Line(p).fights, 1);
      EXPECT_EQ(h.Line(p).fightsWon, won ? 1 : 0) << c.u << " " << c.w;
      EXPECT_EQ(h.Line(p).majorPenalties, 1);
      EXPECT_EQ(h.Line(p).penaltyMinutes, 5);
      EXPECT_NE(p->gameScore, side == kHomeSide ? homeBefore : awayBefore);  // won or lost, never even
      EXPECT_EQ(h.SavedFighting(p), 6);
      EXPECT_EQ(h.sim.penaltyList[side], QVector<PenaltyEntry>({{0, p->id, 0, h.fighting->id, -1}}));
    }
    ASSERT_EQ(h.g.game->events.size(), 2);
    EXPECT_EQ(h.g.game->events.at(0)->person1, h.home->id);
    EXPECT_EQ(h.g.game->events.at(1)->person1, h.away->id);
    EXPECT_EQ(h.g.game->events.at(1)->value, h.fighting->id);
    EXPECT_EQ(h.Line(h.defender).hits, 0);
    EXPECT_EQ(h.sim.secondPlayer, h.defender);
    EXPECT_EQ(h.sim.penaltyCalled, 1);
    EXPECT_EQ(h.sim.restartKind, 10);
    EXPECT_EQ(h.sim.actingPlayer, nullptr);
    EXPECT_EQ(h.sim.lastPasser, nullptr);
    EXPECT_EQ(h.sim.loosePuck, 0);
    EXPECT_EQ(h.sim.PuckZone, 8);
    EXPECT_EQ(h.sim.EventSeconds, 1);
  }
}

TEST(Hit, ScuffleWithoutAFight) {
  // Keys 25 may back down (a draw at most 0.4); then roughing when int(10x) + 12 is at most the
  // Aggression 15, else the play is stopped without penalties.
  const struct {
    std::vector<double> tail;
    bool fight, roughing;
  } cases[] = {{{0.4, 0.25}, false, true}, {{0.2, 0.4}, false, false}, {{0.5}, true, false}};
  for (const auto& c : cases) {
    HitGame h;
    h.Scuffle(15, 10);
    h.sim.PuckZone = 22;
    std::vector<double> draws = FighterDraws(0.0, 0.0);
    draws.insert(draws.begin(), 0.0);
    draws.insert(draws.end(), c.tail.begin(), c.tail.end());
    QString text;
    ASSERT_TRUE(h.Hit(draws, &text)) << &c - cases;
    EXPECT_EQ(text.isEmpty(), !c.fight);
    const bool penalty = c.fight || c.roughing;
    for (int side : {kHomeSide, kAwaySide}) {
      const CPlayer* p = side == kHomeSide ? h.home : h.away;
      EXPECT_EQ(h.Line(p).fights, c.fight ? 1 : 0);
      EXPECT_EQ(h.Line(p).minorPenalties, c.roughing ? 1 : 0);
      EXPECT_EQ(h.Line(p).penaltyMinutes, c.fight ? 5 : c.roughing ? 2 : 0);
      EXPECT_EQ(h.SavedFighting(p), c.fight ? 6 : 10);
      EXPECT_EQ(h.sim.penaltyList[side].size(), penalty ? 1 : 0);
    }
    EXPECT_EQ(h.g.game->events.size(), penalty ? 2 : 0);
    if (c.roughing) {
      EXPECT_EQ(h.g.game->events.at(0)->value, h.roughing->id);
      EXPECT_EQ(h.sim.penaltyList[kAwaySide].at(0)[kPenaltyType], h.roughing->id);
    }
    EXPECT_EQ(h.sim.penaltyCalled, penalty ? 1 : 0);
    EXPECT_EQ(h.Line(h.defender).hits, 0);
    EXPECT_GE(h.sim.EventSeconds, 1);
  }
}
