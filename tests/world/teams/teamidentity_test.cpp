/*
 * Checks what a team is known by: an abbreviation no other team has, the image file names built
 * from its name and nickname, and its colours read from a CSV file. The abbreviation search looks
 * at the other teams of the world, so those cases differ in which teams exist. The colour test
 * points the global folder list at a temporary folder and has to put both entries back, as other
 * code reads the same list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The first candidate wins that is not taken and holds no blank, dot or hyphen. Springfield gives
// SPR; with SPR taken, the nickname Ice gives SPI; a closing digit comes after the letter rows.
TEST(TeamIdentity, UniqueAbbreviation) {
  const struct {
    const char* name;
    const char* nickname;
    QStringList taken;  // abbreviations of the teams already in the list
    const char* expected;
  } cases[] = {
      {"Springfield", "", {}, "SPR"},
      {"Springfield", "Ice", {"SPR"}, "SPI"},             // the second Springfield
      {"springfield", "", {"SPR", "SPI", "SRI"}, "SP1"},  // rows 0..2 taken, 3..14 need a nickname
      {"La Salle", "", {}, "LAS"},                        // "LA " holds a blank
      {"St. Louis", "Blues", {}, "BLU"},                  // the name's rows hold "." or a blank
      {"Ab", "", {}, "AB1"},                              // too short for rows 0..14
      {"Ab", "", {"AB1", "AB2"}, "AB3"},
      {"Li", "Lions", {}, "LIO"},
      {"Ox", "Ya", {}, "OY1"},
      {"X", "", {}, "OLD"},    // no row fits: unchanged
      {"A-B", "", {}, "OLD"},  // every candidate holds "-"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, or the abbreviations of earlier cases would still count as taken.
    FixtureWorld world;
    // The search compares against abbreviation2 of the other teams, so setting that field is
    // enough to block a candidate.
    for (const QString& abbreviation : c.taken) world.AddTeam(0)->abbreviation2 = abbreviation;
    CTeam* team = world.AddTeam(0);
    team->name = QString::fromUtf8(c.name);
    team->nickname = QString::fromUtf8(c.nickname);
    // The marker shows whether the call wrote all three fields, or left all three alone when no
    // candidate fits.
    team->abbreviation = team->abbreviation2 = team->abbreviation3 = QStringLiteral("OLD");
    team->CreateUniqueAbbreviation();
    const QString expected = QString::fromLatin1(c.expected);
    EXPECT_EQ(team->abbreviation, expected);
    EXPECT_EQ(team->abbreviation2, expected);
    EXPECT_EQ(team->abbreviation3, expected);
  }
}

// Names are put in lower case and each character that is not a letter or digit becomes one
// underscore, without merging: the dot and blank of "St. Louis" give two. In "../Up & Away" the
// slash is replaced as well, so the result holds no path separator.
TEST(TeamIdentity, ImageFileNames) {
  CTeam blues;
  blues.name = QStringLiteral("St. Louis");
  blues.nickname = QStringLiteral("Blues");
  CTeam plain;
  plain.name = QStringLiteral("Oldtown");
  CTeam wolves;
  // With all three helmet flags set the name shrinks to its first letter, "g"; with just the
  // second set it stays whole. Both end in "_away".
  wolves.name = QStringLiteral("Grey Harbour");
  wolves.nickname = QStringLiteral("Wolves");
  CTeam odd;
  odd.name = QStringLiteral("../Up & Away");
  odd.nickname = QStringLiteral("[Kings]");
  const struct {
    QString actual;
    const char* expected;
  } cases[] = {
      {blues.GetJerseyImageName(), "jersey_st__louis_blues.png"},
      {blues.GetJacketImageName(), "jacket_st__louis_blues.png"},
      {blues.GetLogoFileName(true), "st__louis_blues.png"},
      {blues.GetLogoFileName(false), "st__louis_blues"},
      {plain.GetCapImageName(), "cap_oldtown.png"},
      {plain.GetHelmetImageName(false, false, false), "helmet_oldtown.png"},
      {wolves.GetHelmetImageName(true, true, true), "helmet_g_wolves_away.png"},
      {wolves.GetHelmetImageName(false, true, false), "helmet_grey_harbour_wolves_away.png"},
      {odd.GetLogoFileName(true), "___up___away__kings_.png"},
      {CTeam().GetLogoFileName(true), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, QString::fromLatin1(c.expected));
}

TEST(TeamIdentity, ColoursFromTheColourFile) {
  FixtureWorld world;
  QTemporaryDir custom;
  const QString oldCustom = g_FolderList.at(VKR_CUST_DATA);
  g_FolderList[VKR_CUST_DATA] = custom.path();
  CTeam team;
  // Kept to show that a failed read leaves the team's colours as they were.
  const QColor before = team.GetPrimaryColor();
  QDir(custom.path()).mkdir(QStringLiteral("database"));
  const QString path = QDir(custom.path()).filePath(QStringLiteral("database/teamcolours.csv"));

  // A missing file, an empty one and one without a colour are skipped and reported.
  const struct {
    const char* what;
    const char* bytes;  // null: no file
    const char* problem;
  } unusable[] = {
      {"missing", nullptr, "teamcolours.csv: missing"},
      {"empty", "", "teamcolours.csv: no usable lines"},
      {"no colour", "\nred-ish;;x\n;;;;;;;\n", "teamcolours.csv: no usable lines"},
  };
  const QString oldShipped = g_FolderList.at(VKR_APP_DATA);
  g_FolderList[VKR_APP_DATA] = custom.path();  // no shipped copy to fall back on
  for (const auto& c : unusable) {
    QFile::remove(path);
    // A null pointer leaves the file absent, while "" writes a file of zero bytes; the two are
    // reported differently.
    if (c.bytes) {
      ASSERT_TRUE(WriteFileBytes(path, c.bytes));
    }
    QString problem;
    // Fixes the random state before each call, so that a draw made inside it repeats from run to
    // run.
    RandSeedValue(7);
    EXPECT_FALSE(team.SetColoursFromColourFile(&problem)) << c.what;
    EXPECT_EQ(problem, QLatin1String(c.problem)) << c.what;
    EXPECT_EQ(team.GetPrimaryColor(), before) << c.what;
  }
  g_FolderList[VKR_APP_DATA] = oldShipped;

  // The custom file is used although the shipped folder is back in place. It has one line, so
  // there is no other set of colours to pick.
  ASSERT_TRUE(WriteFileBytes(path, "#010203;#040506;#070809;#0a0b0c;#0d0e0f;#101112;#131415;#161718\n"));
  RandSeedValue(7);
  ASSERT_TRUE(team.SetColoursFromColourFile());
  const QColor colours[] = {team.GetPrimaryColor(),    team.GetSecondaryColor(),    team.GetTextColor(),
                            team.GetJerseyMainColor(), team.GetJerseySecondColor(), team.GetJerseyThirdColor(),
                            team.GetHelmetMainColor(), team.GetHelmetSecondColor()};
  // The bytes count up from 1 to 24 across the line: colour 3 is #0a0b0c, that is 10, 11, 12. Two
  // swapped fields would therefore show.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(colours[i], QColor(3 * i + 1, 3 * i + 2, 3 * i + 3)) << i;

  // The shipped file: every line a full set of valid colours.
  g_FolderList[VKR_CUST_DATA] = oldCustom;
  QFile shipped(SourceDataPath(QStringLiteral("database/teamcolours.csv")));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream in(&shipped);
  int lines = 0;
  while (!in.atEnd()) {
    const QStringList fields = in.readLine().split(QLatin1Char(';'));
    // A blank line splits into one field, so it fails here too.
    ASSERT_EQ(fields.size(), 8) << lines;
    for (const QString& field : fields) EXPECT_TRUE(QColor(field).isValid()) << field.toStdString();
    ++lines;
  }
  // Without this an empty file would pass, as the loop would check nothing.
  EXPECT_GT(lines, 10);
}

}  // namespace
