/*
 * The tests check player templates from four sides: the table that ships with the program, the
 * binary record layout, the ratings computed from the attributes, and the CSV reader's refusal of
 * bad input. The shipped table is read through the global g_TemplateList, which a FixtureWorld has
 * to fill first. The other tests work on local templates or on CSV files in a temporary folder.
 * The CSV cases take their header from the shipped file, so they follow its columns without a
 * second list to maintain here.
 */
#include "world/players/playertemplate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <iterator>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/stream_bytes.h"
#include "world/records/store/worldlists.h"

namespace {
// Every name the player generators ask for.
const char* const kArchetypeNames[] = {
    "StaPuc Goaltender", "StaNon Goaltender", "HybPuc Goaltender", "HybNon Goaltender", "ButPuc Goaltender",
    "ButNon Goaltender", "TecTwo Defenceman", "TecOff Defenceman", "TecDef Defenceman", "PhyTwo Defenceman",
    "PhyOff Defenceman", "PhyDef Defenceman", "Enf Defenceman",    "BalTwo Defenceman", "BalOff Defenceman",
    "BalDef Defenceman", "TecTwo Centre",     "TecOffPla Centre",  "TecOffGoa Centre",  "TecOffBal Centre",
    "TecChe Centre",     "PhyTwo Centre",     "PhyOffPla Centre",  "PhyOffGoa Centre",  "PhyOffBal Centre",
    "PhyChe Centre",     "Enf Centre",        "BalTwo Centre",     "BalOffPla Centre",  "BalOffGoa Centre",
    "BalOffBal Centre",  "BalChe Centre",     "TecTwo Winger",     "TecOffPla Winger",  "TecOffGoa Winger",
    "TecOffBal Winger",  "TecChe Winger",     "PhyTwo Winger",     "PhyOffPla Winger",  "PhyOffGoa Winger",
    "PhyOffBal Winger",  "PhyChe Winger",     "Enf Winger",        "BalTwo Winger",     "BalOffPla Winger",
    "BalOffGoa Winger",  "BalOffBal Winger",  "BalChe Winger"};

// The file name is the same on each call, so a later call replaces the earlier table. The file
// lasts as long as the temporary folder, and the error checks look for this name in the message.
QString WriteCsv(const QTemporaryDir& dir, const QString& text) {
  const QString path = QDir(dir.path()).filePath(QStringLiteral("templates.csv"));
  WriteFileBytes(path, text.toUtf8());
  return path;
}
}  // namespace

TEST(PlayerTemplates, ShippedTableHoldsEveryArchetype) {
  FixtureWorld world;
  // The list must be loaded before the loop below. With an empty list the rating checks would run
  // zero times, and only the name checks would fail.
  world.LoadPlayerTemplates();
  QSet<QString> names;
  // The skater check doubles the goalie rating because it stands against the sum of two groups:
  // the average of offence and defence must exceed goaltending.
  for (const CPlayerTemplate* t : qAsConst(g_TemplateList)) {
    names.insert(t->name);
    // A goalie profile leads with goaltending, a skater's with the skater groups.
    if (t->IsGoalie())
      EXPECT_GT(t->GetGoalieRating(), t->GetOffensiveRating()) << t->name.toStdString();
    else
      EXPECT_GT(t->GetOffensiveRating() + t->GetDefensiveRating(), 2 * t->GetGoalieRating()) << t->name.toStdString();
  }
  // A set drops duplicates, so equal sizes mean that no two templates share a name.
  EXPECT_EQ(names.size(), g_TemplateList.size());
  for (const char* name : kArchetypeNames) {
    const QString wanted = QString::fromLatin1(name);
    EXPECT_TRUE(names.contains(wanted)) << name;
    // The generators look templates up by "contains": no name may sit inside another.
    for (const QString& other : qAsConst(names)) {
      // Each name contains itself, so it is skipped. A wanted name found inside a longer one would
      // let a "contains" lookup return the wrong template.
      if (other != wanted) {
        EXPECT_FALSE(other.contains(wanted)) << name << " in " << other.toStdString();
      }
    }
  }
  // Together with the two checks above this makes the match exact: all 48 names are present, none
  // twice, and no template exists that the list lacks.
  EXPECT_EQ(g_TemplateList.size(), int(std::size(kArchetypeNames)));
}

TEST(PlayerTemplates, RecordStreamOrder) {
  CPlayerTemplate t;
  t.name = QStringLiteral("TecTwo Centre");
  // The order of these pointers is the contract under test. Moving a field in the record's stream
  // code breaks files already written, so a change there has to show up here as a byte difference.
  quint16* inStreamOrder[] = {&t.consistency,
                              &t.bigGames,
                              &t.injuryProneness,
                              &t.greed,
                              &t.adaptability,
                              &t.ambition,
                              &t.leadership,
                              &t.loyalty,
                              &t.extraValue,
                              &t.aging,
                              &t.sportsmanship,
                              &t.temperament,
                              &t.aggression,
                              &t.bravery,
                              &t.determination,
                              &t.teamplayer,
                              &t.passShootTendency,
                              &t.acceleration,
                              &t.agility,
                              &t.balance,
                              &t.speed,
                              &t.stamina,
                              &t.strength,
                              &t.fighting,
                              &t.reflexes,
                              &t.goalieStamina,
                              &t.professionalism,
                              &t.checking,
                              &t.faceoffs,
                              &t.hitting,
                              &t.positioning,
                              &t.shotBlocking,
                              &t.stickchecking,
                              &t.defensiveRead,
                              &t.puckHandling,
                              &t.screening,
                              &t.passing,
                              &t.gettingOpen,
                              &t.shootingAccuracy,
                              &t.shootingRange,
                              &t.offensiveRead,
                              &t.blocker,
                              &t.glove,
                              &t.goaliePassing,
                              &t.pokecheck,
                              &t.goaliePositioning,
                              &t.rebound,
                              &t.recovery,
                              &t.goaliePuckhandling,
                              &t.lowShots,
                              &t.mentalToughness,
                              &t.goalieSkating,
                              &t.templateClass};
  QByteArray expected;
  QDataStream out(&expected, QIODevice::WriteOnly);
  out << t.name;
  // Each field gets its own position as its value, 1 for consistency up to 53 for templateClass.
  // Two swapped fields therefore change the bytes, which equal values would hide.
  for (int i = 0; i < int(std::size(inStreamOrder)); ++i) {
    *inStreamOrder[i] = static_cast<quint16>(i + 1);
    out << quint16(i + 1);
  }
  const QByteArray bytes = WriteBytes(t);
  EXPECT_EQ(bytes, expected);
  CPlayerTemplate back;
  ASSERT_TRUE(ReadBytes(back, bytes, 1));
  // Writing the copy again compares all fields at once, without needing an equality operator on
  // the template.
  EXPECT_EQ(WriteBytes(back), bytes);
  // The last field holds 53 only if the reader consumed exactly the 52 numbers before it.
  EXPECT_EQ(back.templateClass, 53);
}

TEST(PlayerTemplates, CompositesAndNameTests) {
  // A new template rates 0 here although professionalism starts at 10, so that attribute counts in
  // neither the physical nor the goalie rating.
  CPlayerTemplate t;
  EXPECT_EQ(t.GetPhysicalRating(), 0);
  EXPECT_EQ(t.GetGoalieRating(), 0);
  // Seven attributes with a top of 20 give the divisor 140. The six tens and the nine below sum to
  // 69, and the fraction is cut off, not rounded: 492.86 becomes 492.
  t.acceleration = t.agility = t.balance = t.speed = t.stamina = t.strength = 10;
  t.fighting = 9;  // 69 / 140 x 1000 = 492.86
  EXPECT_EQ(t.GetPhysicalRating(), 492);
  t.reflexes = 20;
  EXPECT_EQ(t.GetGoalieRating(), 90);  // 20 / 220 x 1000
  // The two values differ so that a mixed-up set shows. Skaters get (14 + 10) / 140 x 1000 = 171,
  // goalies (7 + 10) / 140 x 1000 = 121.
  t.bravery = 14;
  t.mentalToughness = 7;
  EXPECT_EQ(t.GetMentalRating(), 171);        // the skater set: bravery and professionalism (10)
  EXPECT_EQ(t.GetGoalieMentalRating(), 121);  // the goalie set mental toughness and professionalism
  // The lower-case "goaltender" row shows that the name test is case-sensitive: that name is no
  // goalie and falls through to forward, while a defenceman is neither.
  const struct {
    const char* name;
    bool forward;
    bool goalie;
  } names[] = {{"ButPuc Goaltender", false, true},
               {"Backup goaltender", true, false},
               {"TecDef Defenceman", false, false},
               {"Enf Winger", true, false}};
  for (const auto& n : names) {
    t.name = QString::fromLatin1(n.name);
    EXPECT_EQ(t.IsForward(), n.forward) << n.name;
    EXPECT_EQ(t.IsGoalie(), n.goalie) << n.name;
  }
}

TEST(PlayerTemplates, DamagedTableIsRefusedWithTheLine) {
  QTemporaryDir dir;
  const QString header =
      QString::fromUtf8(ReadFileBytes(SourceDataPath(QStringLiteral("database/player_templates.csv"))))
          .section(QLatin1Char('\n'), 0, 0);
  // One comma precedes each column after the name, so this count is the number of values a
  // complete row needs.
  const int values = header.count(QLatin1Char(','));
  auto row = [&](const QString& name, const QString& value) {
    QStringList fields{name};
    for (int i = 0; i < values; ++i) fields << value;
    return fields.join(QLatin1Char(','));
  };
  const struct {
    const char* what;
    QString text;
    const char* message;
  } cases[] = {
      {"missing column", QStringLiteral("name,templateClass\nA,1\n"), "no column"},
      {"value out of range", header + QLatin1Char('\n') + row(QStringLiteral("A"), QStringLiteral("21")), "line 2"},
      {"not a number", header + QLatin1Char('\n') + row(QStringLiteral("A"), QStringLiteral("x")), "line 2"},
      {"short line", header + QStringLiteral("\n\nA,1,2\n"), "line 3"},
      {"no name", header + QLatin1Char('\n') + row(QString(), QStringLiteral("5")), "line 2"},
      {"no rows", header + QLatin1Char('\n'), "no templates"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh list for each case shows that a refused table leaves nothing behind for the caller
    // to free.
    QList<CPlayerTemplate*> out;
    QString error;
    EXPECT_FALSE(ReadPlayerTemplatesCsv(WriteCsv(dir, c.text), out, &error));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("templates.csv"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
  }
  // The same row builder with a value in range must pass, which shows that the cases above fail
  // for their damage and not for the way the rows are built. The last row has no line break, and
  // the error argument may be left out.
  QList<CPlayerTemplate*> out;
  ASSERT_TRUE(ReadPlayerTemplatesCsv(
      WriteCsv(dir, header + QLatin1Char('\n') + row(QStringLiteral("A"), QStringLiteral("7"))), out));
  ASSERT_EQ(out.size(), 1);
  EXPECT_EQ(out.at(0)->glove, 7);
  // The reader hands over ownership of the templates it appends, so the caller deletes them.
  qDeleteAll(out);
}
