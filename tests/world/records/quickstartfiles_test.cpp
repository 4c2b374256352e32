/*
 * Checks the text files that adjust a world: a list of injury types, presets that injure players,
 * and replacements of league and team names. Each test writes its lines into a temporary folder,
 * lets the loader read them from disk and then looks at the world's objects. Rows that must take
 * effect are mixed with rows that must be passed over, so the returned count and the untouched
 * neighbours both matter.
 */
#include "world/records/quickstartfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

class QuickstartFiles : public testing::Test {
 protected:
  // Each call uses a new file number, so earlier files stay as they are. The file closes on
  // return, so the text is on disk before the path is used. EXPECT is needed because gtest's
  // ASSERT macros cannot stand in a function that returns a value.
  QString Write(const QString& text) {
    const QString path = QDir(dir.path()).filePath(QStringLiteral("file%1.txt").arg(++files));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    return path;
  }
  CInjuryType* AddInjuryType(const QString& name) {
    auto* type = new CInjuryType();
    type->name = name;
    // Read before the append, so the id equals the position in the list; the other way round it
    // would be one too high.
    type->id = g_InjuryTypeList.size();
    g_InjuryTypeList.append(type);
    return type;
  }

  FixtureWorld world;
  QTemporaryDir dir;
  int files = 0;
};

TEST_F(QuickstartFiles, InjuryListGivesOneTypePerLineAndReadsOnlyOneAsTrue) {
  // Loading replaces the list: this entry is gone afterwards, and the three lines below the header
  // make three types.
  AddInjuryType(QStringLiteral("Old"));
  const QString path =
      Write(QStringLiteral("header\n"
                           "1,3,10,1,1,1,1,0,0,0,3,Bruise,bruise,12,Bruise\n"
                           "2,8,0,2,2,2,2,2,2,2,2,Sprain,sprain,5,Sprain\n"
                           "5,20,0,0,1,0,0,1,0,1,1,Break,break,1,Break\n"));
  ASSERT_TRUE(LoadInjuryTypes(path));
  ASSERT_EQ(g_InjuryTypeList.size(), 3);
  // Ids follow the position in the list, not the 1, 2 and 5 that start the lines.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g_InjuryTypeList.at(i)->id, i);
  EXPECT_TRUE(g_InjuryTypeList.at(0)->careerEnding);
  const CInjuryType& sprain = *g_InjuryTypeList.at(1);
  EXPECT_EQ(sprain.name, QStringLiteral("Sprain"));
  EXPECT_FALSE(sprain.careerEnding || sprain.forSkaters || sprain.forGoalies || sprain.causeA || sprain.causeB ||
               sprain.excluded || sprain.restricted);
  EXPECT_EQ(g_InjuryTypeList.at(2)->weight, 1);
}

TEST_F(QuickstartFiles, PresetsInjurePlayersByKeyAndSkipMarkedLines) {
  world.SetWorldDate(QDate(2014, 9, 20));
  AddInjuryType(QStringLiteral("Bruise"));
  AddInjuryType(QStringLiteral("Sprain"));
  AddInjuryType(QStringLiteral("Sprain"));  // the last type of a name wins
  CPlayer* keyless = world.AddPlayer();
  CPlayer* first = world.AddPlayer();
  CPlayer* second = world.AddPlayer();
  CPlayer* twin = world.AddPlayer();
  first->uniqueKey = QStringLiteral("p1");
  second->uniqueKey = QStringLiteral("p2");
  // Shares its key with the player before, and only the first match may be injured.
  twin->uniqueKey = QStringLiteral("p2");
  second->playingHurt = true;
  second->injuryReduction = 9;

  struct Case {
    const char* line;
    int applied;
  };
  const Case cases[] = {
      {"0,x,y,p1,Sprain,2014/10/1,21,0", 1},  // out for 21 days
      {"0,,,p2,Bruise,2014/10/1,21,5", 1},    // day-to-day 5
      {"0,,,p1,Bruise,2014/10/1,21,5 #", 0},  // marked
      {"#0,,,p1,Bruise,2014/10/1,21,5", 0},   // marked
      {"1,,,p1,Bruise,2014/10/1,21,5", 0},    // another kind
      {"0,,,p9,Bruise,2014/10/1,21,5", 0},    // no such player
      {"0,,,p1,Hangnail,2014/10/1,21,5", 0},  // no such injury
      {"0,,,,Bruise,2014/10/1,21,5", 0},      // no key: not the keyless player
      {"", 0},
  };
  // All rows go into one file, so the count of 2 is a total; the checks on each player show which
  // rows took effect.
  QString text;
  int expected = 0;
  for (const Case& c : cases) {
    text += QString::fromUtf8(c.line) + QLatin1Char('\n');
    expected += c.applied;
  }
  EXPECT_EQ(ApplyInjuryPresets(Write(text)), expected);

  EXPECT_EQ(first->injury, 2);
  EXPECT_EQ(first->injuryDaysLeft, 21);
  EXPECT_EQ(first->injuryDate, QDate(2014, 10, 1));
  EXPECT_FALSE(first->playingHurt);
  EXPECT_EQ(first->injuryReduction, 0);
  // Bruise has id 0, so 0 is a real injury and "not injured" has to be tested with kNoInjury.
  EXPECT_EQ(second->injury, 0);
  EXPECT_TRUE(second->playingHurt);
  EXPECT_EQ(second->injuryReduction, 5);
  EXPECT_EQ(twin->injury, kNoInjury);
  EXPECT_EQ(keyless->injury, kNoInjury);

  // An impossible date becomes the world date; day-to-day 0 clears the flag.
  EXPECT_EQ(ApplyInjuryPresets(Write(QStringLiteral("0,,,p2,Bruise,2014/13/40,3,0\n"))), 1);
  EXPECT_EQ(second->injuryDate, QDate(2014, 9, 20));
  EXPECT_FALSE(second->playingHurt);
  EXPECT_EQ(second->injuryReduction, 0);
  EXPECT_EQ(ApplyInjuryPresets(QDir(dir.path()).filePath(QStringLiteral("missing.txt"))), 0);
}

TEST_F(QuickstartFiles, ReplacementsRenameTheFirstMatchOnly) {
  CLeague* first = world.AddLeague(QStringLiteral("Old League"));
  CLeague* second = world.AddLeague(QStringLiteral("Old League Two"));
  first->abbreviation = second->abbreviation = QStringLiteral("OL");
  CTeam* team = world.AddTeam(0);
  CTeam* other = world.AddTeam(0);
  team->abbreviation = other->abbreviation = QStringLiteral("TOR");
  team->name = other->name = QStringLiteral("Toronto");
  team->nickname = other->nickname = QStringLiteral("Blues");
  // Gets no abbreviation here, so the line with an empty one must not match it.
  CTeam* unnamed = world.AddTeam(0);

  // Lines apply in order and see earlier changes: the first turns OL into NL on the first league,
  // and the second then finds that league as NL. The Riverton line is the third one applied.
  const QString path =
      Write(QStringLiteral("1,OL,New League,NL\n"
                           "1,NL,Newer League\n"  // keeps its abbreviation
                           "0,TOR,Riverton,Owls\n"
                           "0,,Nobody,None\n"   // no abbreviation
                           "0,TOR,,Owls\n"      // no name
                           "7,OL,Seventh,S7\n"  // another kind
                           "1,XX,Nothing,NO\n"));
  EXPECT_EQ(ApplyNameReplacements(path), 3);
  EXPECT_EQ(first->name, QStringLiteral("Newer League"));
  EXPECT_EQ(first->abbreviation, QStringLiteral("NL"));
  EXPECT_EQ(second->name, QStringLiteral("Old League Two"));
  EXPECT_EQ(second->abbreviation, QStringLiteral("OL"));
  EXPECT_EQ(team->name, QStringLiteral("Riverton"));
  EXPECT_EQ(team->nickname, QStringLiteral("Owls"));
  EXPECT_EQ(other->name, QStringLiteral("Toronto"));
  EXPECT_NE(unnamed->name, QStringLiteral("Nobody"));

  // A second pass for the old abbreviation finds the league that kept it.
  EXPECT_EQ(ApplyNameReplacements(Write(QStringLiteral("1,OL,Renamed Second,RS\n"))), 1);
  EXPECT_EQ(second->abbreviation, QStringLiteral("RS"));
  EXPECT_EQ(first->abbreviation, QStringLiteral("NL"));
}

}  // namespace
