/*
 * Checks how the injury list is found, read and drawn from, and how an injury lands on the player,
 * his team, his league and the news. The list is the global g_InjuryTypeList, in which a type's id
 * is its index; CPlayer::injury holds that id, or kNoIndex for a healthy player. Tests fill the
 * list from the shipped text, from small temporary files or through AddType. Draws come from one
 * global generator, so tests whose result hangs on the rolls seed it first.
 */
#include "world/records/injury.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
QString ShippedList() { return SourceDataPath(QStringLiteral("database/injuries.txt")); }

// The text reaches the disk when the local QFile closes on return, so the path can go straight
// into LoadInjuryTypes. QFile creates the file but no folders; a name with a subfolder needs
// mkpath beforehand.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  const QString path = dir.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(text);
  return path;
}

// Takes the id from the list size before the append, so the first type gets 0 and id and index
// agree. The list holds a raw pointer, and clearing it does not delete the type. Fields not passed
// keep their defaults, on which PickRules builds: open to skaters and goalies, no cause, not
// career-ending.
CInjuryType* AddType(quint16 minDays, quint16 maxDays, quint16 weight = 1) {
  auto* type = new CInjuryType();
  type->id = g_InjuryTypeList.size();
  type->minDays = minDays;
  type->maxDays = maxDays;
  type->weight = weight;
  g_InjuryTypeList.append(type);
  return type;
}
}  // namespace

TEST(InjuryList, ShippedListCoversEveryDraw) {
  FixtureWorld world;
  EXPECT_EQ(InjuryTypesPath(), ShippedList());
  // A non-empty start value lets the isEmpty check prove that a successful load resets the text.
  QString problems = QStringLiteral("unset");
  ASSERT_TRUE(LoadInjuryTypes(InjuryTypesPath(), &problems));
  EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems);
  for (int i = 0; i < g_InjuryTypeList.size(); ++i) {
    const CInjuryType* t = g_InjuryTypeList[i];
    EXPECT_EQ(t->id, i);
    EXPECT_FALSE(t->GetName().isEmpty());
    EXPECT_FALSE(t->GetBodyPartName().isEmpty()) << qPrintable(t->name);
    EXPECT_GT(t->weight, 0) << qPrintable(t->name);
  }

  // Game situations 0, 1 and 2, and the training roll (cause A, restricted).
  struct Draw {
    bool causeA, causeB, restricted;
  };
  RandSeedValue(11);
  // Tries 4 draws for 2 kinds of player with 366 ordinary and 166 career-ending lengths, 4256
  // picks in all. A gap in the day ranges of the list shows up as a null pick.
  for (const Draw& draw :
       {Draw{true, false, false}, Draw{false, true, false}, Draw{false, false, false}, Draw{true, false, true}}) {
    for (bool skater : {true, false}) {
      for (int days = 1; days <= 366; ++days) {
        for (bool careerEnding : {false, true}) {
          if (careerEnding && days <= 200) continue;
          const CInjuryType* t =
              PickInjuryType(draw.causeA, draw.causeB, skater, !skater, days, careerEnding, draw.restricted);
          ASSERT_NE(t, nullptr) << draw.causeA << draw.causeB << draw.restricted << " skater " << skater << " days "
                                << days << " career " << careerEnding;
          EXPECT_EQ(t->careerEnding, careerEnding);
        }
      }
    }
  }
}

TEST(InjuryList, CustomListWinsOverShipped) {
  FixtureWorld world;
  QTemporaryDir custom;
  QDir(custom.path()).mkpath(QStringLiteral("database"));
  const QString path = WriteFile(custom, QStringLiteral("database/injuries.txt"), "header\n");
  g_FolderList[VKR_CUST_DATA] = custom.path();
  EXPECT_EQ(InjuryTypesPath(), path);
  // The folder list is global and the temporary folder goes away with this test, so the entry must
  // not outlive it.
  g_FolderList[VKR_CUST_DATA].clear();
}

TEST(InjuryList, MissingOrDamagedFiles) {
  FixtureWorld world;
  QTemporaryDir dir;
  // One known entry lets the test tell a list that was kept from one that was emptied or replaced.
  AddType(1, 5)->name = QStringLiteral("Kept");

  QString problems;
  EXPECT_FALSE(LoadInjuryTypes(dir.filePath(QStringLiteral("none.txt")), &problems));
  EXPECT_TRUE(problems.contains(QStringLiteral("none.txt"))) << qPrintable(problems);
  EXPECT_FALSE(LoadInjuryTypes(WriteFile(dir, QStringLiteral("header.txt"), "MinDays,MaxDays\n\n"), &problems));
  EXPECT_TRUE(problems.contains(QStringLiteral("no injury types"))) << qPrintable(problems);
  ASSERT_EQ(g_InjuryTypeList.size(), 1);  // a failed read loses nothing
  EXPECT_EQ(g_InjuryTypeList[0]->name, QStringLiteral("Kept"));

  // Lines count from 1, heading and empty line included: 2 is complete, 3 stops after four values,
  // 4 has a letter as its minimum, 5 is empty and 6 has a minimum of 8 above its maximum of 4.
  // Hence the report names 3, 4 and 6.
  const QByteArray text =
      "header\n"
      "2,9,10,0,1,0,1,0,0,0,4,Broken Nose,broken nose,6,Broken nose\n"
      "3,7,0,1\n"
      "x,7,0,0,1,1,0,1,0,0,2,Cut,cut,2,Cut\n"
      "\n"
      "8,4,0,0,1,1,0,1,0,0,2,Sprain,sprain,2,Sprain\n";
  ASSERT_TRUE(LoadInjuryTypes(WriteFile(dir, QStringLiteral("damaged.txt"), text), &problems));
  EXPECT_TRUE(problems.contains(QStringLiteral("3, 4, 6"))) << qPrintable(problems);
  ASSERT_EQ(g_InjuryTypeList.size(), 4);
  const CInjuryType& nose = *g_InjuryTypeList[0];
  EXPECT_EQ(nose.minDays, 2);
  EXPECT_EQ(nose.maxDays, 9);
  EXPECT_EQ(nose.dayToDayReduction, 10);
  EXPECT_TRUE(nose.forSkaters);
  EXPECT_FALSE(nose.forGoalies);
  EXPECT_TRUE(nose.causeA);
  EXPECT_EQ(nose.GetBodyPartName(), QStringLiteral("Head"));
  EXPECT_EQ(nose.text2, QStringLiteral("broken nose"));
  EXPECT_EQ(nose.weight, 6);
  EXPECT_EQ(nose.text3, QStringLiteral("Broken nose"));
  const CInjuryType& shortLine = *g_InjuryTypeList[1];
  EXPECT_EQ(shortLine.id, 1);
  EXPECT_TRUE(shortLine.careerEnding);
  EXPECT_TRUE(shortLine.name.isEmpty());
  EXPECT_EQ(shortLine.weight, 0);  // never drawn
  // The x cannot be read as a number and becomes 0.
  EXPECT_EQ(g_InjuryTypeList[2]->minDays, 0);
}

// Each row runs against a list of one type of 1 to 10 days, so the pick is that type or null. The
// rows show that a cause asked for must match, that excluded counts when a cause is asked for but
// not without one, and that the day range holds either way.
TEST(InjuryList, PickRules) {
  struct Case {
    const char* name;
    void (*shape)(CInjuryType&);
    bool causeA, causeB, skater;
    int days;
    bool careerEnding, restricted, found;
  };
  const Case cases[] = {
      {"cause A", [](CInjuryType& t) { t.causeA = true; }, true, false, true, 5, false, false, true},
      {"cause A asked as B", [](CInjuryType& t) { t.causeA = true; }, false, true, true, 5, false, false, false},
      {"excluded", [](CInjuryType& t) { t.causeA = t.excluded = true; }, true, false, true, 5, false, false, false},
      {"excluded, no cause", [](CInjuryType& t) { t.causeA = t.excluded = true; }, false, false, true, 5, false, false,
       true},
      {"restricted in a game", [](CInjuryType& t) { t.causeA = t.restricted = true; }, true, false, true, 5, false,
       false, false},
      {"restricted in training", [](CInjuryType& t) { t.causeA = t.restricted = true; }, true, false, true, 5, false,
       true, true},
      {"too long", [](CInjuryType& t) { t.causeA = true; }, true, false, true, 11, false, false, false},
      {"too long, no cause", [](CInjuryType&) {}, false, false, true, 11, false, false, false},
      {"career flag differs", [](CInjuryType&) {}, false, false, true, 5, true, false, false},
      {"skaters only, goalie", [](CInjuryType& t) { t.forGoalies = false; }, false, false, false, 5, false, false,
       false},
      {"goalies only, skater", [](CInjuryType& t) { t.forSkaters = false; }, false, false, true, 5, false, false,
       false},
      {"goalies only, goalie", [](CInjuryType& t) { t.forSkaters = false; }, false, false, false, 5, false, false,
       true},
      {"no weight", [](CInjuryType& t) { t.weight = 0; }, false, false, true, 5, false, false, false},
  };
  FixtureWorld world;
  RandSeedValue(3);
  for (const Case& k : cases) {
    // qDeleteAll frees the types but leaves their pointers in the list, so clear has to follow.
    // AddType then starts again at id 0.
    qDeleteAll(g_InjuryTypeList);
    g_InjuryTypeList.clear();
    CInjuryType* type = AddType(1, 10);
    k.shape(*type);
    const CInjuryType* picked =
        PickInjuryType(k.causeA, k.causeB, k.skater, !k.skater, k.days, k.careerEnding, k.restricted);
    EXPECT_EQ(picked == type, k.found) << k.name;
  }
}

TEST(InjuryList, PickFollowsTheWeights) {
  FixtureWorld world;
  const CInjuryType* rare = AddType(1, 10, 1);
  const CInjuryType* common = AddType(1, 10, 3);  // the last candidates of the list
  RandSeedValue(17);
  int commonCount = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    const CInjuryType* t = PickInjuryType(false, false, true, false, 4, false, false);
    ASSERT_TRUE(t == rare || t == common);
    if (t == common) ++commonCount;
  }
  // Weights 1 and 3 give the common type 3 / (1 + 3) = 0.75 of the draws. The standard deviation
  // of that share over 4000 draws is about 0.007, so a margin of 0.03 leaves room for chance yet
  // catches an even split.
  EXPECT_NEAR(commonCount / static_cast<double>(draws), 0.75, 0.03);
}

// Pins the chance for chosen players. The two pre-season rows differ just in the preSeason
// argument, which takes 150 to 165, a tenth more. A first proneness of 10 gives 10 even at age 42
// with both other values at 200.
TEST(GameInjury, ChanceValue) {
  struct Case {
    const char* name;
    quint16 proneness, proneness2, proneness3;
    int age;
    bool preSeason, injured;
    int expected;
  };
  const Case cases[] = {
      {"veteran of 42", 100, 100, 100, 42, false, false, 200},
      {"low proneness at any age", 10, 200, 200, 42, false, false, 10},
      {"pre-season", 100, 100, 100, 25, false, false, 150},
      {"pre-season game", 100, 100, 100, 25, true, false, 165},
      {"already injured", 100, 100, 100, 39, false, true, 480},
      {"moderate proneness", 40, 40, 40, 35, false, false, 35},
      {"capped base", 200, 2000, 2000, 33, false, false, 310},
  };
  FixtureWorld world;
  world.Sim().Date = QDate(2014, 8, 15);
  for (const Case& k : cases) {
    CPlayer p;
    p.injuryProneness = k.proneness;
    p.injuryProneness2 = k.proneness2;
    p.injuryProneness3 = k.proneness3;
    // Born on 1 January, each player has had his birthday by the simulated 15 August, so his age
    // is exactly k.age.
    p.birthDate = QDate(2014 - k.age, 1, 1);
    // Index 0 is a real injury type; a healthy player has kNoIndex.
    if (k.injured) p.injury = 0;
    EXPECT_EQ(GameInjuryChance(p, k.preSeason), k.expected) << k.name;
  }
}

// A game between two teams of one league, with the shipped injury list.
class GameInjuryTest : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp makes the test framework skip the test body, so no test here runs
  // without the shipped list.
  void SetUp() override {
    world.Sim().Date = QDate(2014, 11, 3);
    world.AddRules();
    league = world.AddLeague(QStringLiteral("League"));
    home = world.AddTeam(0);
    away = world.AddTeam(0);
    game.homeTeam = static_cast<quint16>(home->id);
    game.awayTeam = static_cast<quint16>(away->id);
    ASSERT_TRUE(LoadInjuryTypes(ShippedList()));
  }

  CPlayer* Player() {
    CPlayer* p = world.AddPlayer(home->id);
    p->positionRatings[2 * 4] = 15;  // a centre
    p->birthDate = QDate(1990, 3, 3);
    p->injuryProneness = p->injuryProneness2 = p->injuryProneness3 = 100;
    return p;
  }

  FixtureWorld world;
  CLeague* league = nullptr;
  CTeam* home = nullptr;
  CTeam* away = nullptr;
  CGame game;
};

TEST_F(GameInjuryTest, SwitchedOffDrawsNothing) {
  world.Sim().InjuriesEnabled = false;
  CPlayer* p = Player();
  RandSeedValue(9);
  // Comparing the whole generator byte for byte reveals a single draw, which would shift the later
  // rolls of a seeded run.
  const CRandomGenerator before = g_RandomGenerator;
  EXPECT_FALSE(game.GenerateGameInjury(0, p));
  EXPECT_EQ(std::memcmp(&before, &g_RandomGenerator, sizeof before), 0);
  EXPECT_EQ(p->injury, kNoIndex);
}

TEST_F(GameInjuryTest, SeededRolls) {
  world.Sim().InjuryFrequency = 100.0;  // every chance test passes; the severity decides
  RandSeedValue(2024);
  int injured = 0;
  for (int i = 0; i < 400; ++i) {
    // A fresh player per roll keeps the range checks valid: on a player already hurt, a shorter
    // injury adds its days and could pass the type's maximum.
    CPlayer* p = Player();
    const int situation = i % 3;
    if (!game.GenerateGameInjury(situation, p)) {
      EXPECT_EQ(p->injury, kNoIndex);
      continue;
    }
    ++injured;
    const CInjuryType* type = GetInjuryTypeByIndex(p->injury);
    ASSERT_NE(type, nullptr);
    EXPECT_GE(p->injuryDaysLeft, type->minDays);
    EXPECT_LE(p->injuryDaysLeft, type->maxDays);
    EXPECT_LE(p->injuryDaysLeft, 366);
    EXPECT_FALSE(type->restricted && situation != 2);
    if (situation == 0) {
      EXPECT_TRUE(type->causeA && !type->excluded);
    }
    if (situation == 1) {
      EXPECT_TRUE(type->causeB && !type->excluded);
    }
    EXPECT_EQ(p->injuryDate, world.Sim().Date);
    EXPECT_EQ(p->careerEndingInjury, type->careerEnding);
  }
  EXPECT_GT(injured, 80);  // about 30 % of the rolls pass the severity draw
  EXPECT_LT(injured, 160);
  // Each injury has to be counted once in the league and once in a player's history, so both sums
  // must equal the loop's own count.
  EXPECT_EQ(league->injuryCount, injured);
  int history = 0;
  for (const CPlayer* p : g_PlayerList) history += p->injuryHistoryCount;
  EXPECT_EQ(history, injured);
}

TEST_F(GameInjuryTest, HistoricalWorldsEndNoCareer) {
  world.Sim().InjuryFrequency = 100.0;
  RandSeedValue(77);
  int careersEnded = 0;
  // The order of the modes matters: careersEnded restarts for each, so the check after the loop
  // sees the count of mode 2, the last one. Mode 0 must end some careers first, which shows that
  // this many rolls can.
  for (quint16 mode : {0, 2}) {
    world.Sim().GameMode = mode;
    careersEnded = 0;
    for (int i = 0; i < 40000; ++i) {
      CPlayer p;
      p.injuryProneness = p.injuryProneness2 = p.injuryProneness3 = 100;
      p.positionRatings[2 * 4] = 15;
      if (game.GenerateGameInjury(2, &p) && p.careerEndingInjury) ++careersEnded;
    }
    if (mode == 0) {
      EXPECT_GT(careersEnded, 0);
    }
  }
  EXPECT_EQ(careersEnded, 0);
}

// A new injury of 5 days is shorter than the 12 left, so the days add up to 17 while type and date
// stay. One of 40 days exceeds those 17 and takes over length, type and date. The league count
// grows both times.
TEST_F(GameInjuryTest, ShorterInjuryAddsDays) {
  CPlayer* p = Player();
  p->injury = 3;
  p->injuryDaysLeft = 12;
  p->injuryDate = QDate(2014, 10, 30);
  CInjuryType sprain;
  sprain.id = 7;
  game.ApplyInjury(*p, sprain, 5, false);
  EXPECT_EQ(p->injuryDaysLeft, 17);
  EXPECT_EQ(p->injury, 3);
  EXPECT_EQ(p->injuryDate, QDate(2014, 10, 30));
  EXPECT_EQ(p->injuryHistoryCount, 1);
  // A history entry is five numbers: type id, days, year, month, day. It records the 5 new days,
  // not the total of 17.
  EXPECT_EQ(p->injuryHistory, (QVector<qint32>{7, 5, 2014, 11, 3}));

  game.ApplyInjury(*p, sprain, 40, true);
  EXPECT_EQ(p->injuryDaysLeft, 40);
  EXPECT_EQ(p->injury, 7);
  EXPECT_EQ(p->injuryDate, world.Sim().Date);
  EXPECT_TRUE(p->careerEndingInjury);
  EXPECT_EQ(league->injuryCount, 2);
}

TEST_F(GameInjuryTest, DayToDay) {
  CInjuryType bruise;
  bruise.id = 1;
  bruise.dayToDayReduction = 15;
  RandSeedValue(5);
  int hurtButPlaying = 0;
  for (int i = 0; i < 200; ++i) {
    // The lengths cover the three outcomes: at 5 days he plays hurt, at 15 he does not, at 9 a
    // draw decides. Each gets a new player, since days left over would add up.
    for (int days : {5, 9, 15}) {
      CPlayer p;
      game.ApplyInjury(p, bruise, days, false);
      if (days == 5) {
        EXPECT_TRUE(p.playingHurt);
      }
      if (days == 15) {
        EXPECT_FALSE(p.playingHurt);
      }
      if (days == 9 && p.playingHurt) ++hurtButPlaying;
      if (p.playingHurt) {
        EXPECT_GE(p.injuryReduction, 15);
        EXPECT_LE(p.injuryReduction, 21);
      }
    }
  }
  EXPECT_GT(hurtButPlaying, 60);  // 9 days: only when the extra draw says so
  EXPECT_LT(hurtButPlaying, 140);
}

TEST_F(GameInjuryTest, TeamBookkeeping) {
  // Makes 6 November the last regular-season day. Seen from 3 November, a 10-day injury then costs
  // 3 days, not 10.
  world.AddScheduleGame(league, QDate(2014, 11, 6), home->id, away->id);
  CInjuryType knee;
  knee.id = 2;
  CPlayer* p = Player();
  game.ApplyInjury(*p, knee, 10, false);
  EXPECT_EQ(home->gamesLostToInjury, 3);  // three regular-season days remain
  EXPECT_TRUE(home->injuryFlag);
  EXPECT_TRUE(home->rosterChanged);
  EXPECT_EQ(home->lastInjuredPlayer, kNoIndex);

  // After the last regular-season game no days are lost.
  world.Sim().Date = QDate(2015, 1, 1);
  game.ApplyInjury(*p, knee, 30, false);
  EXPECT_EQ(home->gamesLostToInjury, 3);

  home->humanControlled = true;
  // The first injury raised this flag, so it is lowered again to give the last check a meaning.
  home->rosterChanged = false;
  game.ApplyInjury(*p, knee, 30, false);
  EXPECT_EQ(home->lastInjuredPlayer, p->id);
  EXPECT_FALSE(home->rosterChanged);  // the human manager handles his own roster moves
}

// Predicts each result by taking the same draws first. Above 60 days a draw up to 33 lowers aging
// from 5 to 4, from 32 to 60 days a draw up to 10, and below 32 days none does; 70, 45 and 20 fall
// into these three bands.
TEST_F(GameInjuryTest, LongInjuriesAge) {
  CInjuryType tear;
  tear.id = 4;
  for (quint32 seed = 1; seed <= 30; ++seed) {
    for (int days : {70, 45, 20}) {
      CPlayer p;
      p.aging = 5;
      RandSeedValue(seed);
      RandUnit();  // the day-to-day draw
      const int draw = static_cast<int>(RandScaled(100));
      const bool ages = days > 60 ? draw <= 33 : days >= 32 ? draw <= 10 : false;
      // The same seed rewinds the generator, so ApplyInjury meets the draws just taken. A further
      // draw ahead of the aging one would break the prediction.
      RandSeedValue(seed);
      game.ApplyInjury(p, tear, days, false);
      EXPECT_EQ(p.aging, ages ? 4 : 5) << seed << " days " << days;
    }
  }
}

// The world says every injury; the news tells those worth telling, naming the opponent.
TEST_F(GameInjuryTest, NewsWorthTelling) {
  world.OpenGame();
  const void* opponent = nullptr;
  CTextLibrary::SetRequestHandler([&opponent](const CTextRequest& request) {
    opponent = request.objects[2].Get();  // after the player and his team
    return QStringLiteral("text");
  });
  QList<PlayerInjured> injuries;
  auto observer = SubscribeWorldEvent<PlayerInjured>(WorldSubscriberRank::kObserver,
                                                     [&injuries](const PlayerInjured& e) { injuries << e; });
  // Relies on the order of the shipped list: its last type ends a career, its first does not.
  CInjuryType& careerEnder = *g_InjuryTypeList.last();
  ASSERT_TRUE(careerEnder.careerEnding);
  const int plainType = 0;
  ASSERT_FALSE(g_InjuryTypeList[plainType]->careerEnding);

  struct Case {
    int days;
    double ability;
    bool careerEnding, human, posted;
  };
  // The ability limit is strict: for a human team at 10 days, 8.1 is told and 8.0 is not. A
  // computer-run team gets no item at 10 days with 8.1, but does at 21 days with 7.1. The
  // career-ending rows are told even at an ability of 1.0.
  const Case cases[] = {
      {10, 8.1, false, false, false}, {10, 8.1, false, true, true},  {10, 8.0, false, true, false},
      {20, 7.1, false, true, true},   {21, 7.1, false, false, true}, {21, 5.0, false, false, false},
      {25, 1.0, true, false, true},   {5, 1.0, true, true, true},
  };
  CPlayer* p = world.AddPlayer(away->id);
  // Returns how many news items one report posted. The event must go out exactly once whether or
  // not news follows, so that is checked on each call.
  auto reportedItems = [&p, &injuries, this]() {
    const int before = PostedMessages().size();
    injuries.clear();
    game.ReportInjury(p);
    EXPECT_EQ(injuries.size(), 1);
    if (!injuries.isEmpty()) {
      EXPECT_EQ(injuries.first().player, p->id);
      EXPECT_EQ(injuries.first().team, away->id);
      EXPECT_EQ(injuries.first().game, &game);
    }
    return PostedMessages().size() - before;
  };
  for (const Case& k : cases) {
    // Reset so that a pointer left by the previous row cannot satisfy the check.
    opponent = nullptr;
    p->ability = k.ability;
    away->humanControlled = k.human;
    p->injury = k.careerEnding ? careerEnder.id : plainType;
    p->injuryDaysLeft = static_cast<quint16>(k.days);
    EXPECT_EQ(reportedItems(), k.posted ? 1 : 0) << k.days << " " << k.ability;
    if (k.posted) {
      EXPECT_EQ(opponent, home);
    }
  }
  p->injury = kNoIndex;  // no injury type: nothing to tell
  EXPECT_EQ(reportedItems(), 0);

  // In practice: from 10 days for an estimated ability above 8.
  away->humanControlled = false;
  p->injury = plainType;
  // These rows use just days, ability and posted. The event is emitted directly, with a null game
  // for practice. The 10 days at 8.1 that stayed untold for a computer-run team in a game are told
  // here.
  for (const Case& k :
       {Case{10, 8.1, false, false, true}, Case{9, 8.1, false, false, false}, Case{30, 8.0, false, false, false}}) {
    p->ability = k.ability;
    p->injuryDaysLeft = static_cast<quint16>(k.days);
    const int before = PostedMessages().size();
    EmitWorldEvent(PlayerInjured{p->id, away->id, nullptr});
    EXPECT_EQ(PostedMessages().size() - before, k.posted ? 1 : 0) << "practice " << k.days << " " << k.ability;
  }
}
