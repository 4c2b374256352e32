/*
 * Checks arena records in three ways: the file round trip, the texts and factors tied to quality,
 * and the arenas generated for a fictional team. The file test fills the global arena list through
 * a helper, writes it, clears the lists, reads it back and writes it again, so equal bytes show
 * that nothing written was lost on the way. The generator test first samples seeded random draws
 * against bounds, then forces the draws to both ends to pin exact results.
 */
#include "world/records/arena.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/random_control.h"
#include "support/record_file_checks.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The id is the list size before the append, so it equals the arena's index: the second arena
// added to an empty list gets id 1.
CArena* AddArena(const QString& name, quint16 quality, qint32 capacity, quint16 boxes) {
  auto* arena = new CArena();
  arena->SetId(static_cast<quint16>(g_ArenaList.size()));
  arena->SetName(name);
  arena->SetQuality(quality);
  arena->capacity = capacity;
  arena->luxuryBoxes = boxes;
  g_ArenaList.append(arena);
  return arena;
}
}  // namespace

TEST(ArenasFile, RoundTripsEveryFieldAndRefusesDamage) {
  FixtureWorld world;
  AddArena(QStringLiteral("Scotiabank Arena"), 5, 18800, 160);
  AddArena(QStringLiteral("Hartwall Areena"), 3, 13500, 60);
  QTemporaryDir a, b;
  QString error;
  ASSERT_TRUE(WriteArenasFile(a.path(), &error)) << error.toStdString();
  // Emptying the lists first means that the arenas compared below can come only from the file.
  ClearAllRecordLists();
  ASSERT_TRUE(ReadArenasFile(a.path(), &error)) << error.toStdString();
  ASSERT_TRUE(WriteArenasFile(b.path(), &error));
  EXPECT_EQ(ReadFileBytes(QDir(a.path()).filePath(QStringLiteral("arenas.dat"))),
            ReadFileBytes(QDir(b.path()).filePath(QStringLiteral("arenas.dat"))));
  ASSERT_EQ(g_ArenaList.size(), 2);
  const CArena& second = *g_ArenaList.at(1);
  EXPECT_EQ(second.id, 1);
  EXPECT_EQ(second.name, QStringLiteral("Hartwall Areena"));
  EXPECT_EQ(second.quality, 3);
  EXPECT_EQ(second.capacity, 13500);
  EXPECT_EQ(second.luxuryBoxes, 60);

  ExpectDamagedFilesRefused(RecordFiles::Arenas, WriteArenasFile, ReadArenasFile, g_ArenaList);
}

TEST(Arena, QualityTextsAndFactors) {
  // Quality 6 lies just past the top step and gets a dash and a factor of zero. The listed factors
  // fit a step of 0.15 per quality: 0.75 + 2 x 0.15 = 1.05.
  const struct {
    quint16 quality;
    const char* text;
    double factor;
  } cases[] = {{0, "Very Poor", 0.75}, {2, "Average", 1.05}, {5, "Excellent", 1.35}, {6, "-", 0.0}};
  for (const auto& c : cases) {
    CArena arena;
    arena.quality = c.quality;
    EXPECT_EQ(arena.GetQualityText(), QString::fromLatin1(c.text));
    EXPECT_EQ(arena.GetQualityFactor(), c.factor);
  }
}

TEST(Arena, GeneratedForAFictionalTeam) {
  CTeam team;
  team.abbreviation = QStringLiteral("TOR");
  team.averageAttendance = 14000;
  team.market = 2;
  team.fans = 1;
  RandSeedValue(2024);
  for (int i = 0; i < 200; ++i) {
    CArena major, minor;
    major.GenerateForTeam(team, 0);
    minor.GenerateForTeam(team, 1);
    ASSERT_EQ(major.name, QStringLiteral("TOR Arena"));
    // The bounds are the two forced results further down: 14420 rounds up to 14500 and 15820 to
    // 16000, so each capacity is a multiple of 500.
    ASSERT_GE(major.capacity, 14500);
    ASSERT_LE(major.capacity, 16000);
    ASSERT_EQ(major.capacity % 500, 0);
    ASSERT_GE(major.quality, 1);
    ASSERT_LE(major.quality, 5);
    ASSERT_EQ(major.luxuryBoxes % 10, 0);
    ASSERT_GE(minor.quality, 1);
    ASSERT_LE(minor.quality, 3);
    ASSERT_EQ(minor.luxuryBoxes % 5, 0);
  }

  // Draws of exactly 1.0: t = 13, the top quality, luxury boxes 10 x (5 + 5).
  ForceNextRandUnits({1.0, 1.0, 1.0});
  CArena top;
  top.GenerateForTeam(team, 0);
  EXPECT_EQ(top.capacity, 16000);  // 14000 + 140 x 13 = 15820
  EXPECT_EQ(top.quality, 5);
  EXPECT_EQ(top.luxuryBoxes, 100);
  // Draws of 0.0 give the lower end: t = 3, quality 1 and the smallest box count of a level 1
  // arena.
  ForceNextRandUnits({0.0, 0.0, 0.0});
  CArena low;
  low.GenerateForTeam(team, 1);
  EXPECT_EQ(low.capacity, 14500);  // 14000 + 140 x 3 = 14420
  EXPECT_EQ(low.quality, 1);
  EXPECT_EQ(low.luxuryBoxes, 5);

  // Level 2 generates neither quality nor boxes, so the quality set beforehand must survive.
  CArena untouched;
  untouched.quality = 4;
  untouched.GenerateForTeam(team, 2);
  EXPECT_EQ(untouched.quality, 4);
  EXPECT_EQ(untouched.luxuryBoxes, 0);
}
