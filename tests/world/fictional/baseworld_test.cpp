/*
 * Runs the base world import against folders on disk and checks what it leaves in the global world
 * lists. One path imports the built world and compares the counts, cross references and progress
 * reports. Other tests copy that folder, alter one file in the copy and import it, to tell a
 * refused import from one that goes on without the damaged part. The records live in globals, so a
 * test that imports twice calls CloseFictionalWorld in between. The last two suites need no built
 * files and use the small wizard world instead.
 */
#include "world/fictional/baseworld.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPair>
#include <QTemporaryDir>

#include "fixtures/fictional_world.h"
#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/playertemplate.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/geographyfileversions.h"
#include "world/records/injury.h"
#include "world/records/names.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// What a progress display saw: ("open", total), (text, value) and ("close", 0), in order.
struct ProgressLog {
  QList<QPair<QString, int>> entries;
  // The callbacks capture `this`, so the log has to stay in place and outlive the
  // FictionalProgress it hands out.
  FictionalProgress Progress() {
    return {[this](int total) {
              entries.append({QStringLiteral("open"), total});
            },
            [this](int value, const QString& text) {
              entries.append({text, value});
            },
            [this] {
              entries.append({QStringLiteral("close"), 0});
            }};
  }
};

// Players and staff are not looked at here; a test that cares about them checks g_PlayerList and
// g_PersonalList itself.
bool WorldIsEmpty() {
  return g_ContinentList.isEmpty() && g_CityList.isEmpty() && g_StateList.isEmpty() && g_NationList.isEmpty() &&
         g_RegionList.isEmpty() && g_TemplateList.isEmpty() && g_TacticTemplateList.isEmpty() &&
         g_InjuryTypeList.isEmpty() && g_NameList.isEmpty() && g_LeagueList.isEmpty() && g_TeamList.isEmpty() &&
         g_ArenaList.isEmpty() && g_RulesList.isEmpty();
}

// "continents.dat" of `folder` rewritten with another data version text.
void WriteContinentsOfVersion(const QString& folder, const QString& dataVersion) {
  QFile file(QDir(folder).filePath(QStringLiteral("continents.dat")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  file.close();
  QDataStream in(bytes);
  // The stream version decides how values are laid out, so reader and writer both set the one the
  // file was written with.
  in.setVersion(kStreamVersionCurrent);
  QString old;
  in >> old;
  // Proves that the text really stood at the start of the file. A failed ASSERT leaves only this
  // helper, not the test that called it.
  ASSERT_EQ(old, g_DataVersion);
  // After the read, the device position is the length of the stored text, so everything behind it
  // is kept byte for byte. A text of 7 characters takes 4 bytes of length and 14 of UTF-16, and
  // the rest then starts at 18.
  const QByteArray rest = bytes.mid(static_cast<int>(in.device()->pos()));
  QByteArray out;
  QDataStream stream(&out, QIODevice::WriteOnly);
  stream.setVersion(kStreamVersionCurrent);
  stream << dataVersion;
  // Goes past the stream straight into the array, so nothing may be streamed after it: the
  // stream's own position still stands right behind the version text.
  out.append(rest);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(out);
}

// The nations of the lists written as a "nations.dat" of format 1: the older stream format and
// no stored position (written last in every nation).
void WriteNationsOfFormat1(const QString& folder) {
  QByteArray out;
  {
    QDataStream header(&out, QIODevice::WriteOnly);
    header.setVersion(kStreamVersionQt48);
    // The file starts with two 32-bit numbers, the format and the count of nations, which the
    // reader needs before the first record.
    header << qint32(NationFileVersion::kWithExtraList) << qint32(g_NationList.size());
  }
  for (const CNation* nation : qAsConst(g_NationList)) {
    // A buffer for one nation only, because the bytes to cut off are at the end of each record and
    // not at the end of the file.
    QByteArray record;
    {
      QDataStream one(&record, QIODevice::WriteOnly);
      one.setVersion(kStreamVersionQt48);
      nation->Write(one);
    }
    // Drops the stored position, a 32-bit number and so the last 4 bytes of the record.
    record.chop(4);
    out.append(record);
  }
  QFile file(QDir(folder).filePath(QStringLiteral("nations.dat")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(out);
}

class BaseWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shipped = UseBuiltBaseWorld();
    // A skip in SetUp also keeps the test body from running, so the tests may rely on `shipped`
    // naming a folder.
    if (shipped.isEmpty()) GTEST_SKIP() << "Majors.quick is not built";
    ASSERT_TRUE(temp.isValid());
  }
  FixtureWorld world;
  QString shipped;
  QTemporaryDir temp;
};

TEST_F(BaseWorldTest, ImportsTheGeographyTemplatesInjuriesAndNamesWithItsProgress) {
  ProgressLog log;
  QString problems;
  ASSERT_EQ(ImportBaseWorld(log.Progress(), &problems), BaseWorldImport::kImported);
  EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
  const QList<QPair<QString, int>> expected = {{"open", 18},
                                               {"Copy Files ...", 1},
                                               {"Load Continents ...", 4},
                                               {"Load Cities ...", 5},
                                               {"Load States ...", 6},
                                               {"Load Nations ...", 7},
                                               {"Load Regions ...", 7},
                                               {"Load Templates ...", 8},
                                               {"Load Tactice Templates ...", 8},
                                               {"Import Names ...", 17},
                                               {"close", 0}};
  // The nations report again while their flags load: the same value and text.
  QList<QPair<QString, int>> shown;
  // Folds runs of equal entries into one. Three reports of ("Load Nations ...", 7) become one,
  // while ("Load Regions ...", 7) stays because its text differs.
  for (const auto& entry : log.entries)
    if (shown.isEmpty() || shown.last() != entry) shown.append(entry);
  EXPECT_EQ(shown, expected);
  // Asks the raw log, since the folded list can no longer show that the nations reported more than
  // once.
  EXPECT_GT(log.entries.count({QStringLiteral("Load Nations ..."), 7}), 1);

  EXPECT_FALSE(g_ContinentList.isEmpty());
  EXPECT_GT(g_CityList.size(), 500);
  EXPECT_FALSE(g_StateList.isEmpty());
  EXPECT_GT(g_NationList.size(), 100);
  EXPECT_FALSE(g_RegionList.isEmpty());
  EXPECT_FALSE(g_TemplateList.isEmpty());
  EXPECT_FALSE(g_InjuryTypeList.isEmpty());
  EXPECT_FALSE(g_NameList.isEmpty());
  // Only the sum over the pools has to be positive; a single pool may be empty.
  int pooled = 0;
  for (const QList<CPersonName*>& pool : g_LastNamePools) pooled += pool.size();
  EXPECT_GT(pooled, 0);
  // The cross references hold: cities lead to their nations, nations hold their cities and flags.
  const CNation* usa = GetNationByIndex(GetNationIndexByName(QStringLiteral("The United States")));
  ASSERT_NE(usa, nullptr);
  EXPECT_FALSE(usa->cities.isEmpty());
  EXPECT_EQ(usa->cities.first()->GetNationIndex(), usa->GetIndex());
  EXPECT_FALSE(usa->GetFlag().isNull());
  // Only the base world: no league, team, person or arena of the quick start.
  EXPECT_TRUE(g_LeagueList.isEmpty());
  EXPECT_TRUE(g_TeamList.isEmpty());
  EXPECT_TRUE(g_PlayerList.isEmpty());
  EXPECT_TRUE(g_PersonalList.isEmpty());
  EXPECT_TRUE(g_ArenaList.isEmpty());
}

TEST_F(BaseWorldTest, AnotherDataVersionOrNoContinentsFileLoadsNothing) {
  for (const bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing" : "other version");
    // Each pass gets a folder of its own, so the changed file of the first cannot reach the
    // second.
    const QString folder = temp.filePath(missing ? QStringLiteral("missing") : QStringLiteral("other"));
    ASSERT_TRUE(CopyBaseWorldFiles(shipped, folder));
    if (missing)
      QFile::remove(QDir(folder).filePath(QStringLiteral("continents.dat")));
    else
      WriteContinentsOfVersion(folder, QStringLiteral("2.9.120"));
    ProgressLog log;
    QString problems;
    EXPECT_EQ(ImportBaseWorld(folder, InjuryTypesPath(), log.Progress(), &problems), BaseWorldImport::kInvalidVersion);
    EXPECT_EQ(problems, QStringLiteral("Invalid Database Version!"));
    EXPECT_TRUE(WorldIsEmpty());
    ASSERT_FALSE(log.entries.isEmpty());
    // A refused import still closes the display it opened.
    EXPECT_EQ(log.entries.last(), qMakePair(QStringLiteral("close"), 0));
  }
}

TEST_F(BaseWorldTest, EachFileIsReadInTheFormatOfItsOwnNumber) {
  // A "nations.dat" of format 1 (older stream, no stored positions) beside current files.
  ASSERT_EQ(ImportBaseWorld(FictionalProgress{}), BaseWorldImport::kImported);
  // Names and nation counts are copied as values, because the region records are gone once the
  // world is closed for the second import.
  QStringList regionNames;
  QList<int> regionNations;
  for (const CRegion* region : qAsConst(g_RegionList)) {
    regionNames << region->GetName();
    regionNations << region->nations.size();
  }
  const int templates = g_TemplateList.size();
  const int names = g_NameList.size();
  const QString folder = temp.filePath(QStringLiteral("old_nations"));
  ASSERT_TRUE(CopyBaseWorldFiles(shipped, folder));
  // Has to come before CloseFictionalWorld, as the file is written from the nations still in
  // g_NationList.
  WriteNationsOfFormat1(folder);
  CloseFictionalWorld();
  ASSERT_TRUE(WorldIsEmpty());

  QString problems;
  ASSERT_EQ(ImportBaseWorld(folder, InjuryTypesPath(), FictionalProgress{}, &problems), BaseWorldImport::kImported);
  EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
  EXPECT_EQ(g_NationFileVersion, NationFileVersion::kWithExtraList);
  // The regions keep their own format number, although the nations read before them had an older
  // one.
  EXPECT_EQ(g_RegionFileVersion, RegionFileVersion::kCurrent);
  // The file holds no positions, so the index of a nation has to come from its place in the list.
  for (int i = 0; i < g_NationList.size(); ++i) EXPECT_EQ(g_NationList.at(i)->GetIndex(), i);
  QStringList readNames;
  QList<int> readNations;
  for (const CRegion* region : qAsConst(g_RegionList)) {
    readNames << region->GetName();
    readNations << region->nations.size();
  }
  EXPECT_EQ(readNames, regionNames);
  EXPECT_EQ(readNations, regionNations);
  EXPECT_EQ(g_TemplateList.size(), templates);
  EXPECT_EQ(g_NameList.size(), names);
}

TEST_F(BaseWorldTest, ADamagedLaterFileLeavesItsKindEmptyAndTheImportGoesOn) {
  const QString folder = temp.filePath(QStringLiteral("damaged"));
  ASSERT_TRUE(CopyBaseWorldFiles(shipped, folder));
  QFile regions(QDir(folder).filePath(QStringLiteral("regions.dat")));
  // Cuts the file to its first 10 bytes: it can still be opened but ends too early.
  ASSERT_TRUE(regions.resize(10));
  QString problems;
  // The injury path names a file that does not exist. The problem text still speaks of
  // "injuries.txt", not of the name passed in.
  ASSERT_EQ(ImportBaseWorld(folder, temp.filePath(QStringLiteral("none.txt")), FictionalProgress{}, &problems),
            BaseWorldImport::kImported);
  EXPECT_TRUE(g_RegionList.isEmpty());
  EXPECT_TRUE(g_InjuryTypeList.isEmpty());
  EXPECT_FALSE(g_NationList.isEmpty());
  // Names are imported after the regions, so a filled list shows that the import went on past the
  // damage.
  EXPECT_FALSE(g_NameList.isEmpty());
  EXPECT_TRUE(problems.contains(QStringLiteral("regions.dat"))) << problems.toStdString();
  EXPECT_TRUE(problems.contains(QStringLiteral("injuries.txt"))) << problems.toStdString();
}

TEST(FictionalDefaults, NationAtIndex201AndRegion21ElseTheFirstNationAndNoRegion) {
  FixtureWorld world;
  EXPECT_EQ(DefaultFictionalNation(), nullptr);
  EXPECT_EQ(DefaultFictionalRegion(), nullptr);
  const WizardBaseWorld base = BuildWizardBaseWorld(world);
  EXPECT_EQ(DefaultFictionalNation(), base.wizardland);
  EXPECT_EQ(DefaultFictionalRegion(), base.coast);

  base.coast->id = 20;
  // Shortens the list so that index 201 is past its end, which brings in the fallback to the first
  // nation. `base.wizardland` must not be used after this.
  delete g_NationList.takeLast();
  EXPECT_EQ(DefaultFictionalNation(), base.aland);
  EXPECT_EQ(DefaultFictionalRegion(), nullptr);
}

TEST(CloseFictionalWorld, EmptiesEveryListWithOrWithoutAnOpenGameObject) {
  FixtureWorld world;
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open ? "open game object" : "none");
    BuildWizardBaseWorld(world);
    // The wizard base world brings no league, team, arena or rules, so they are added to give the
    // check below something to find emptied.
    world.AddLeague(QStringLiteral("Hockey League"));
    world.AddTeam(0);
    world.AddArena(12000);
    world.AddRules();
    if (open) g_Database = new DATABASE(QStringLiteral("Wizard.lg"));
    CloseFictionalWorld();
    EXPECT_TRUE(WorldIsEmpty());
    // Deleting null does nothing, so these two lines serve both passes.
    delete g_Database;
    g_Database = nullptr;
  }
}

}  // namespace
