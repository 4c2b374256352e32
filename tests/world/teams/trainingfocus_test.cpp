#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "fixtures/fixture_world.h"
#include "fixtures/hotseat_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void Heal(CPlayer& player) {
  player.injury = -1;
  player.injuryDaysLeft = 0;
  player.playingHurt = false;
  player.injuryReduction = 0;
  player.careerEndingInjury = false;
}

}  // namespace

TEST(PracticeInjury, SwitchedOffDrawsNothing) {
  FixtureWorld world;
  PracticeWorld w = BuildPracticeWorld(world);
  world.Sim().InjuriesEnabled = false;
  ScopedRandScript script({0.0, 0.99, 0.0, 0.0});
  EXPECT_FALSE(w.club->RollPlayerInjury(0, w.players.at(5)));
  EXPECT_EQ(script.Left(), 4);
  EXPECT_EQ(w.players.at(5)->injury, -1);
}

// The chance value c out of 12000: a first draw up to c / 12000 goes on to the length draw
// (which then hurts nobody), one above it ends the roll.
TEST(PracticeInjury, ChanceByPronenessAgeAndFrequency) {
  struct Case {
    const char* name;
    quint16 proneness;  // all four
    int age;
    double frequency;
    int chance;
  } cases[] = {
      {"default pronenesses", 50, 25, 1.25, 543},  // (50 + 100 + 50) / 8 + 100 = 125, / 4 = 31
      {"prone", 60, 25, 1.25, 2275},               // 130, not quartered
      {"barely prone", 10, 39, 1.25, 175},         // 10 whatever the age
      {"35 years old", 40, 35, 1.25, 613},         // (160 / 8 + 100 + 20) / 4 = 35; 612.5 rounds up
      {"older than 40", 60, 41, 1.0, 2520},        // 130 + 50 = 180
      {"no frequency", 60, 25, 0.0, 0},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    PracticeWorld w = BuildPracticeWorld(world);
    world.Sim().TrainingInjuryFrequency = c.frequency;
    CPlayer* player = w.players.at(10);
    player->injuryProneness = player->injuryProneness2 = player->injuryProneness3 = c.proneness;
    player->SetBirthDate(QDate(2014 - c.age, 6, 1));
    for (bool within : {true, false}) {
      const double edge = within ? (c.chance - 0.5) / 12000.0 : (c.chance + 0.5) / 12000.0;
      ScopedRandScript script({c.chance == 0 && within ? 0.0 : std::max(edge, 0.0), 0.5});
      EXPECT_FALSE(w.club->RollPlayerInjury(0, player));
      EXPECT_EQ(script.Left(), within ? 0 : 1) << c.name << (within ? " within" : " above");
    }
  }
}

// Draws after a passed chance: severity, band, the length, the type, then (for a short injury
// with a reduction) the playing-hurt draw and the reduction's extra.
TEST(PracticeInjury, ShortInjuryMayBePlayedThrough) {
  struct Case {
    double lengthDraw;  // 8 + 23 u days
    double hurtDraw;
    int days;
    bool playingHurt;
  } cases[] = {{0.05, 0.6, 9, true}, {0.05, 0.4, 9, false}, {0.31, 0.9, 15, false}};
  for (const Case& c : cases) {
    FixtureWorld world;
    PracticeWorld w = BuildPracticeWorld(world);
    CPlayer* player = w.players.at(8);
    ScopedRandScript script({0.0, 0.9, 0.1, c.lengthDraw, 0.0, c.hurtDraw, 0.5});
    EXPECT_TRUE(w.club->RollPlayerInjury(0, player));
    SCOPED_TRACE(testing::Message() << c.days << " days, draw " << c.hurtDraw);
    EXPECT_EQ(player->injuryDaysLeft, c.days);
    EXPECT_EQ(player->injury, c.days < 15 ? w.knock->id : w.tear->id);
    EXPECT_EQ(player->injuryDate, QDate(2014, 11, 1));
    EXPECT_EQ(player->playingHurt, c.playingHurt);
    EXPECT_EQ(player->injuryReduction, c.playingHurt ? 18 : 0);  // 15 + 6 x 0.5
    EXPECT_EQ(w.league->injuryCount, 1);
    EXPECT_EQ(w.club->gamesLostToInjury, c.days);  // the last game is 30 days ahead
    EXPECT_TRUE(w.club->injuryFlag);
    EXPECT_EQ(w.club->rosterChanged, !c.playingHurt);
  }
}

TEST(PracticeInjury, NewInjuryAddsToALongerOne) {
  FixtureWorld world;
  PracticeWorld w = BuildPracticeWorld(world);
  CPlayer* player = w.players.at(8);
  player->injury = w.tear->id;
  player->injuryDaysLeft = 12;
  player->injuryDate = QDate(2014, 10, 25);
  // A 5-day knock: 3 + 5 x 0.4 (short band, upper half); 5 days are played through at once.
  ScopedRandScript script({0.0, 0.8, 0.7, 0.4, 0.0, 0.0});
  EXPECT_TRUE(w.club->RollPlayerInjury(0, player));
  EXPECT_EQ(player->injuryDaysLeft, 17);
  EXPECT_EQ(player->injury, w.tear->id);
  EXPECT_EQ(player->injuryDate, QDate(2014, 10, 25));
  // Its entry: type, length, date.
  ASSERT_EQ(player->injuryHistory.size(), 5);
  EXPECT_EQ(player->injuryHistory.mid(0, 2), (QVector<qint32>{w.knock->id, 5}));
}

// A 250-day injury: career-ending on a draw above 0.9, except in a historical world. After the
// last regular-season game no days are counted as lost.
TEST(PracticeInjury, LongInjuries) {
  for (bool historical : {false, true}) {
    FixtureWorld world;
    PracticeWorld w = BuildPracticeWorld(world);
    world.Sim().GameMode = historical ? kHistoricalWorld : 0;
    world.SetWorldDate(QDate(2014, 12, 5));
    CPlayer* player = w.players.at(3);
    // Long band, lower half: 31 + 335 x 0.654 = 250; career draw 0.95; type; aging draw 0.2.
    ScopedRandScript script({0.0, 0.995, 0.1, 0.654, 0.95, 0.0, 0.2});
    EXPECT_TRUE(w.club->RollPlayerInjury(0, player));
    EXPECT_EQ(player->injuryDaysLeft, 250) << historical;
    EXPECT_EQ(player->careerEndingInjury, !historical);
    EXPECT_EQ(player->injury, historical ? w.tear->id : w.wreck->id);
    EXPECT_EQ(player->aging, 9);
    EXPECT_EQ(w.club->gamesLostToInjury, 0);
    EXPECT_EQ(script.Left(), 0);
  }
}

TEST(PracticeInjury, NoFittingTypeChangesNothing) {
  FixtureWorld world;
  PracticeWorld w = BuildPracticeWorld(world);
  for (CInjuryType* type : g_InjuryTypeList) type->minDays = type->maxDays = 1;
  CPlayer* player = w.players.at(8);
  ScopedRandScript script({0.0, 0.9, 0.1, 0.05});
  EXPECT_FALSE(w.club->RollPlayerInjury(0, player));
  EXPECT_EQ(player->injury, -1);
  EXPECT_EQ(w.league->injuryCount, 0);
}

// Ten thousand seeded practice days of the practice club with the shipped injury list: every
// player has the default pronenesses (a chance of 543 in 12000, 28 % of which hurt), so about
// 1.27 % of the days injure somebody.
TEST(PracticeInjury, DailyRateOverManyDays) {
  FixtureWorld world;
  PracticeWorld w = BuildPracticeWorld(world);
  ASSERT_TRUE(LoadInjuryTypes(InjuryTypesPath()));
  RandSeedValue(4125);
  constexpr int kDays = 10000;
  int injured = 0;
  for (int day = 0; day < kDays; ++day) {
    w.club->KiRollDailyInjury();
    for (CPlayer* player : w.players) {
      if (player->injury == -1) continue;
      ++injured;
      Heal(*player);
    }
  }
  const double rate = 100.0 * injured / kDays;
  RecordProperty("injuries", injured);
  std::printf("practice injuries: %d in %d team-days (%.2f %%)\n", injured, kDays, rate);
  EXPECT_GT(rate, 0.9);
  EXPECT_LT(rate, 1.65);
}

TEST(TrainingFocus, KeepOrDrawAgain) {
  FixtureWorld world;
  PracticeWorld w = BuildPracticeWorld(world);
  CPlayer* goalie = w.players.at(0);
  CPlayer* injuredGoalie = w.players.at(1);
  CPlayer* skater = w.players.at(2);
  injuredGoalie->injury = w.knock->id;
  for (CPlayer* player : w.players) player->primaryTrainingFocus = 4;
  skater->primaryTrainingFocus = -1;
  {
    // keep: only the skater without a focus draws (k = 6 x 0.5 + 1 = 4 gives 1).
    ScopedRandScript script({0.5});
    w.club->KiAssignTrainingFocus(true);
    EXPECT_EQ(script.Left(), 0);
  }
  EXPECT_EQ(goalie->primaryTrainingFocus, 4);
  EXPECT_EQ(injuredGoalie->primaryTrainingFocus, -1);
  EXPECT_EQ(skater->primaryTrainingFocus, 1);

  // Afresh: goalies 4 up to 0.5, else 5; skaters k = 1..6 give 2, 3, 0, 1, 6, 7 (u = 1 still 7).
  const qint32 skaterFocus[] = {2, 2, 3, 0, 1, 6, 7};
  for (int i = 3; i < w.players.size(); ++i) w.players.at(i)->team = i < 9 ? w.club->id : -1;
  {
    ScopedRandScript script({0.6, 0.0, 0.1, 0.2, 0.4, 0.6, 0.7, 1.0});
    w.club->KiAssignTrainingFocus(false);
    EXPECT_EQ(script.Left(), 0);
  }
  EXPECT_EQ(goalie->primaryTrainingFocus, 5);
  EXPECT_EQ(injuredGoalie->primaryTrainingFocus, -1);
  for (int i = 2; i < 9; ++i) EXPECT_EQ(w.players.at(i)->primaryTrainingFocus, skaterFocus[i - 2]) << i;
}

TEST(TrainingFocus, HumanManagerKeepsTrainingInHisHands) {
  FixtureWorld world;
  PracticeWorld w = BuildPracticeWorld(world);
  CPersonal* manager = world.AddHumanManager(w.club->id);
  manager->role = 0;
  w.club->generalManager = manager->id;
  w.club->humanControlled = true;
  ScopedRandScript script({0.0});
  w.club->KiAssignTrainingFocus(false);
  EXPECT_EQ(script.Left(), 1);
  EXPECT_EQ(w.players.at(0)->primaryTrainingFocus, -1);
}
