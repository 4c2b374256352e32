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
#include "world/teams/team.h"

namespace {
constexpr int kSavedFighting = 32;

// The engine game at a fight call in zone 7 with 1000 s left in the first period: the home left
// wing and the away left wing are the most combative skaters (set with Fighters), every other
// skater on the ice has Aggression 5 and Fighting 5. The league's physical level is 10 and its
// list holds a minor, the roughing minor and the fighting major, the last two crediting their
// kind's default minutes (9999).
struct FightGame {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CSim& sim = world.Sim();
  CPenaltyType* roughing = nullptr;
  CPenaltyType* fighting = nullptr;
  CPlayer* home = sim.OnIcePlayers[kHomeSide][kSlotLeftWing];
  CPlayer* away = sim.OnIcePlayers[kAwaySide][kSlotLeftWing];

  FightGame() {
    AddType(QStringLiteral("Hooking"), 0, 2);
    roughing = AddType(QStringLiteral("Roughing"), 0, 2);
    fighting = AddType(QStringLiteral("Fighting"), 4, 5);
    g.league->ratingLevels[5] = 500;  // physical average: level 10
    for (int side : {kAwaySide, kHomeSide})
      for (CPlayer* p : sim.OnIcePlayers[side])
        if (p) Set(p, 5, 5);
    Fighters(20, 10, 20, 10);
    FillChoiceLists();
    sim.CommentaryEnabled = true;
    sim.puckSide = kHomeSide;
    sim.PuckZone = 7;
    sim.Clock = 1000;
    sim.EventSeconds = 0;
    sim.restartKind = 11;
    sim.penaltyCalled = 0;
    sim.actingPlayer = sim.OnIcePlayers[kHomeSide][kSlotCentre];
    sim.lastPasser = sim.OnIcePlayers[kHomeSide][kSlotRightWing];
    sim.secondLastPasser = sim.OnIcePlayers[kHomeSide][kSlotLeftDefence];
    sim.secondPlayer = sim.OnIcePlayers[kAwaySide][kSlotCentre];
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
  // The two fighters' ratings, also as the saved game ratings.
  void Fighters(quint16 homeAggression, quint16 homeFighting, quint16 awayAggression, quint16 awayFighting) {
    Set(home, homeAggression, homeFighting);
    Set(away, awayAggression, awayFighting);
    sim.SaveGameRatings();
  }
  // The fight on these draws: the choice of each side's fighter (home first, the first skater's
  // draw then the second's: 1 and 0 keep the first) and whatever follows. True when exactly the
  // given draws were taken.
  bool Run(const std::vector<double>& draws, QString* text = nullptr) {
    std::vector<double> all = draws;
    all.push_back(0.123);
    RandScriptUnits(all.data(), static_cast<int>(all.size()));
    const QString t = sim.FightEvent();
    const bool exact = RandScriptLeft() == 1;
    RandClearScript();
    if (text) *text = t;
    return exact;
  }
  const CSkaterGameLine& Line(const CPlayer* p) const { return *p->currentSkaterGameLine; }
  qint32 SavedFighting(const CPlayer* p) const {
    for (const QList<qint32>& entry : sim.savedGameRatings)
      if (entry.at(0) == p->id) return entry.at(kSavedFighting);
    return -1;
  }
  int PenaltyEvents() const {
    int n = 0;
    for (const CGameEvent* e : g.game->events) n += e->kind == 3 ? 1 : 0;
    return n;
  }
};

const std::vector<double> kKeepFirst = {1.0, 0.0, 1.0, 0.0};

std::vector<double> Draws(std::vector<double> tail) {
  std::vector<double> all = kKeepFirst;
  all.insert(all.end(), tail.begin(), tail.end());
  return all;
}
}  // namespace

TEST(Fight, FightersOfKeysTwentyNineFightAndAClearWinIsCredited) {
  // Scores: home int(10u + 10 + 2), away int(10w + 10 + 1); clear by more than 2.
  const struct {
    double u, w;
    bool homeWins, awayWins;
  } cases[] = {
      {0.5, 0.0, true, false},    // 17 - 11
      {0.0, 0.5, false, true},    // 12 - 16
      {0.0, 0.0, false, false},   // 12 - 11
      {0.0, 0.35, false, false},  // 12 - 14
      {0.1, 0.0, false, false},   // 13 - 11
      {0.2, 0.0, true, false},    // 14 - 11
  };
  for (const auto& c : cases) {
    FightGame f;
    f.Fighters(19, 10, 20, 10);  // keys 29 and 30: no chance of backing down
    const double homeScore = f.home->gameScore, awayScore = f.away->gameScore;
    QString text;
    ASSERT_TRUE(f.Run(Draws({c.u, c.w}), &text)) << c.u << " " << c.w;
    const bool even = !c.homeWins && !c.awayWins;
    // The opening line, a line per winner or two for an even fight, the faceoff.
    EXPECT_EQ(text.count(QLatin1Char('#')), even ? 3 : 2) << c.u << " " << c.w;
    EXPECT_TRUE(text.endsWith(QStringLiteral("#And we'll have a faceoff.")));
    for (const CPlayer* p : {f.home, f.away}) {
      const bool won = p == f.home ? c.homeWins : c.awayWins;
      const bool decided = c.homeWins || c.awayWins;
      EXPECT_EQ(f.Line(p).fights, 1);
      EXPECT_EQ(f.Line(p).fightsWon, won ? 1 : 0);
      EXPECT_EQ(f.Line(p).majorPenalties, 1);
      EXPECT_EQ(f.Line(p).penaltyMinutes, 5);  // the stored 9999 is the major's five minutes
      EXPECT_EQ(p->gameScore != (p == f.home ? homeScore : awayScore), decided) << c.u << " " << c.w;
    }
  }
}

TEST(Fight, FightRecordsBothPenaltiesAndCostsSavedFighting) {
  FightGame f;
  // The away key 25 may back down (a draw above 0.4 does not); his Fighting 5 is below the level
  // less 3, so the level draw must reach the difference: int(8 x 0.5) + 1 = 5.
  f.Fighters(20, 10, 20, 5);
  ASSERT_TRUE(f.Run(Draws({0.0, 0.0, 0.5, 0.5})));
  EXPECT_EQ(f.sim.penaltyCalled, 1);
  EXPECT_EQ(f.sim.restartKind, 10);
  EXPECT_EQ(f.sim.EventSeconds, 2);
  EXPECT_EQ(f.sim.PuckZone, 4);
  EXPECT_EQ(f.sim.actingPlayer, nullptr);
  EXPECT_EQ(f.sim.lastPasser, nullptr);
  EXPECT_EQ(f.sim.secondLastPasser, nullptr);

  ASSERT_EQ(f.g.game->events.size(), 2);
  for (int side : {kHomeSide, kAwaySide}) {
    const CPlayer* p = side == kHomeSide ? f.home : f.away;
    const CGameEvent& e = *f.g.game->events.at(side == kHomeSide ? 0 : 1);
    EXPECT_EQ(e.kind, 3);
    EXPECT_EQ(e.value, f.fighting->id);
    EXPECT_EQ(e.time, 200);
    EXPECT_EQ(e.period, 1);
    EXPECT_EQ(e.team, f.g.ClubOf(side).team->id);
    EXPECT_EQ(e.person1, p->id);
    EXPECT_EQ(e.person2, -1);
    EXPECT_EQ(e.person3, -1);
    EXPECT_EQ(f.sim.penaltyList[side], QVector<PenaltyEntry>({{0, p->id, 0, f.fighting->id, -1}}));
  }
  EXPECT_EQ(f.SavedFighting(f.home), 6);
  EXPECT_EQ(f.SavedFighting(f.away), 1);
}

TEST(Fight, WhoSquaresOff) {
  // Keys Aggression + Fighting: the home centre 28 behind the left wing's 30, the away centre
  // 25 behind 30. The second goes when his key + 1 + 5w reaches the first's key + 1 + 10u.
  const struct {
    std::vector<double> choice;
    bool homeSecond, awaySecond;
  } cases[] = {
      {{0.0, 0.4, 1.0, 0.0}, true, false},   // 31 against 31; 41 against 26
      {{0.3, 0.4, 0.0, 1.0}, false, true},   // 34 against 31; 31 against 31
      {{0.1, 0.0, 0.0, 0.9}, false, false},  // 32 against 29; 31 against 30.5
  };
  for (const auto& c : cases) {
    FightGame f;
    FightGame::Set(f.sim.OnIcePlayers[kHomeSide][kSlotCentre], 18, 10);
    FightGame::Set(f.sim.OnIcePlayers[kAwaySide][kSlotCentre], 15, 10);
    f.sim.SaveGameRatings();
    // Even scores; a centre's key below 29 may back down, and a draw above 0.4 does not.
    std::vector<double> draws = c.choice;
    draws.insert(draws.end(), {0.0, 0.0});
    if (c.homeSecond || c.awaySecond) draws.push_back(0.5);
    ASSERT_TRUE(f.Run(draws)) << &c - cases;
    ASSERT_EQ(f.g.game->events.size(), 2);
    EXPECT_EQ(f.g.game->events.at(0)->person1,
              f.sim.OnIcePlayers[kHomeSide][c.homeSecond ? kSlotCentre : kSlotLeftWing]->id);
    EXPECT_EQ(f.g.game->events.at(1)->person1,
              f.sim.OnIcePlayers[kAwaySide][c.awaySecond ? kSlotCentre : kSlotLeftWing]->id);
  }

  // With one skater on a side both send their first by key, without a draw.
  FightGame f;
  f.sim.choiceLists[kHomeSide].clear();
  f.sim.choiceLists[kHomeSide].append(f.sim.OnIcePlayers[kHomeSide][kSlotRightWing]);
  FightGame::Set(f.sim.OnIcePlayers[kHomeSide][kSlotRightWing], 20, 10);
  f.sim.SaveGameRatings();
  ASSERT_TRUE(f.Run({0.0, 0.0}));  // the two scores
  ASSERT_EQ(f.g.game->events.size(), 2);
  EXPECT_EQ(f.g.game->events.at(0)->person1, f.sim.OnIcePlayers[kHomeSide][kSlotRightWing]->id);
  EXPECT_EQ(f.g.game->events.at(1)->person1, f.away->id);
}

TEST(Fight, WithoutAFightRoughingMinorsOrAFrozenPuck) {
  // Keys below 29 may back down (draw at most 0.4); then roughing when int(10x) + 11 reaches the
  // smaller Aggression. Fighting 15 against 5 with the level 10: no level draw of 1..9 covers
  // the difference 10.
  const struct {
    quint16 homeAggression, homeFighting, awayAggression, awayFighting;
    std::vector<double> tail;  // after the scores
    bool roughing;
  } cases[] = {
      {15, 10, 15, 10, {0.3, 0.4}, true},   // a = 15: 4 + 11
      {15, 10, 15, 10, {0.4, 0.5}, false},  // 5 + 11 > 15
      {24, 15, 24, 5, {1.0, 0.9}, true},    // keys 39, 29; the level draw 9 < 10; a = 24
  };
  for (const auto& c : cases) {
    const int nth = static_cast<int>(&c - cases);
    FightGame f;
    f.Fighters(c.homeAggression, c.homeFighting, c.awayAggression, c.awayFighting);
    QString text;
    ASSERT_TRUE(f.Run(Draws({0.0, 0.0, c.tail[0], c.tail[1]}), &text)) << nth;
    EXPECT_EQ(f.sim.penaltyCalled, 1);
    EXPECT_EQ(f.sim.restartKind, 10);
    EXPECT_EQ(f.sim.PuckZone, 4);
    for (const CPlayer* p : {f.home, f.away}) {
      EXPECT_EQ(f.Line(p).fights, 0) << nth;
      EXPECT_EQ(f.Line(p).minorPenalties, c.roughing ? 1 : 0) << nth;
      EXPECT_EQ(f.Line(p).penaltyMinutes, c.roughing ? 2 : 0) << nth;
      EXPECT_EQ(f.SavedFighting(p), p == f.home ? c.homeFighting : c.awayFighting);
    }
    EXPECT_EQ(f.PenaltyEvents(), c.roughing ? 2 : 0) << nth;
    if (!c.roughing) continue;
    EXPECT_EQ(text, QStringLiteral("#We have a two minute minor penalty to ") + f.home->GetLastName() +
                        QStringLiteral(" for roughing#And we'll have a faceoff."));
    EXPECT_EQ(f.g.game->events.at(1)->value, f.roughing->id);
    EXPECT_EQ(f.sim.penaltyList[kHomeSide], QVector<PenaltyEntry>({{0, f.home->id, 0, f.roughing->id, -1}}));
    EXPECT_EQ(f.sim.penaltyList[kAwaySide], QVector<PenaltyEntry>({{0, f.away->id, 0, f.roughing->id, -1}}));
    EXPECT_EQ(f.sim.actingPlayer, nullptr);
  }
}

TEST(Fight, FaceoffSpotAndASideWithoutSkaters) {
  // With nobody on the away side the call still stops play, moves the puck and takes 2 s.
  const struct {
    int zone;
    std::vector<double> coin;
    int spot;
  } cases[] = {{1, {}, 4},   {3, {}, 6},   {5, {0.7}, 6},   {8, {0.2}, 4}, {11, {}, 10}, {14, {}, 15},
               {12, {}, 12}, {13, {}, 13}, {17, {0.7}, 21}, {22, {}, 19},  {24, {}, 21}};
  for (const auto& c : cases) {
    FightGame f;
    f.sim.choiceLists[kAwaySide].clear();
    f.sim.PuckZone = c.zone;
    QString text;
    ASSERT_TRUE(f.Run(c.coin, &text)) << c.zone;
    EXPECT_EQ(f.sim.PuckZone, c.spot) << c.zone;
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(f.sim.EventSeconds, 2);
    EXPECT_EQ(f.sim.penaltyCalled, 1);
    EXPECT_EQ(f.sim.restartKind, 10);
    EXPECT_TRUE(f.g.game->events.isEmpty());
  }
}

TEST(Fight, WithoutAFightingTypeOnlyTheStatisticsAreKept) {
  FightGame f;
  f.fighting->situation = 1;  // no fighting major left in the list
  f.sim.CommentaryEnabled = false;
  QString text;
  ASSERT_TRUE(f.Run(Draws({0.0, 0.0}), &text));
  EXPECT_TRUE(text.isEmpty());  // no commentary: no lines
  EXPECT_TRUE(f.g.game->events.isEmpty());
  EXPECT_TRUE(f.sim.penaltyList[kHomeSide].isEmpty());
  EXPECT_TRUE(f.sim.penaltyList[kAwaySide].isEmpty());
  EXPECT_EQ(f.Line(f.home).penaltyMinutes, 5);
  EXPECT_EQ(f.Line(f.away).fights, 1);
}
