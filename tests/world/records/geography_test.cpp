/*
 * Tests the geography records (continents, cities, states, nations, regions) in two groups. The
 * GeographyFiles tests write the global record lists to a temporary folder, read them back and
 * check bytes, links between records, older versions and damaged input. The Geography tests call
 * lookups and random picks on the records directly. Nearly all of them start from a FixtureWorld,
 * whose BuildGeography fills the global lists and returns pointers to the records by name. Random
 * picks are either repeated after a fixed seed, to see which results can occur, or given a forced
 * draw, to pin down the result at an exact edge.
 */
#include "world/records/geography.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/random_control.h"
#include "support/record_file_checks.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"

namespace {
// Ties a file to its reader and writer so that the tests can loop over all kinds. The info is held
// by reference and must outlive the entry.
struct GeographyFile {
  const RecordFileInfo& info;
  RecordFileFunction read;
  RecordFileFunction write;
};

// In load order: nations resolve cities, regions resolve nations and states.
const GeographyFile kGeographyFiles[] = {
    {RecordFiles::Continents, ReadContinentsFile, WriteContinentsFile},
    {RecordFiles::Cities, ReadCitiesFile, WriteCitiesFile},
    {RecordFiles::States, ReadStatesFile, WriteStatesFile},
    {RecordFiles::Nations, ReadNationsFile, WriteNationsFile},
    {RecordFiles::Regions, ReadRegionsFile, WriteRegionsFile},
};

QString FilePath(const QString& folder, const RecordFileInfo& info) {
  return QDir(folder).filePath(QString::fromLatin1(info.name));
}

// Gives every carried field of the fixture geography a value other than its default.
void FillCarriedFields() {
  for (CContinent* c : g_ContinentList) {
    // A field that the reader or writer leaves out only shows if its value differs from the
    // default, so a newly saved field needs a line in this function too.
    c->secondText = c->name + QStringLiteral(" (2)");
    c->thirdText = c->name + QStringLiteral(" (3)");
    c->extraValue = 7 + c->id;
  }
  for (CCity* c : g_CityList) c->secondText = c->name.toUpper();
  for (CState* s : g_StateList) {
    s->ethnicities = {s->id, 42};
    s->extraValue = -3;
  }
  for (CNation* n : g_NationList) {
    // The list holds pairs, so these four numbers are two ethnicities, which is why the count is 2
    // and not 4.
    n->ethnicities = {1, 60, 2, 40};
    n->ethnicityCount = 2;
    n->extraValue = 11;
    n->extraList = {5, 6, 7};
    n->thirdText = n->abbreviation.toLower();
    // Slot and nation both go into the value, so mixed-up slots or nations are noticed. Slot 15 of
    // the nation with index 1 holds 0.016 + 1.
    for (int i = 0; i < 16; ++i) n->qualityValues[i] = 0.001 * (i + 1) + n->index;
  }
  for (CRegion* r : g_RegionList) {
    r->valueLists[0] = {1};
    r->valueLists[1] = {2, 3};
    r->valueLists[2] = {65535};
  }
}

// The record of that name in a list read back from a file.
template <class T>
T* Named(const QList<T*>& list, const char* name) {
  // The first match wins and a missing name gives null, so callers that go on to use the record
  // check it first. Names are compared as UTF-8 because some carry accents.
  for (T* record : list)
    if (record->name == QString::fromUtf8(name)) return record;
  return nullptr;
}
}  // namespace

TEST(GeographyFiles, EveryKindRoundTripsByteForByteWithItsLinks) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  FillCarriedFields();
  // Id and index are copied now because the lists are emptied further down, and geo's pointers
  // must not be used after that.
  const qint32 usaId = geo.nations.usa->id;
  const int usaIndex = geo.nations.usa->index;
  QTemporaryDir first, second;
  QString error;
  for (const GeographyFile& f : kGeographyFiles) ASSERT_TRUE(f.write(first.path(), &error)) << error.toStdString();

  // Starting the read from empty lists makes sure that what the second folder receives comes from
  // the files and not from records left in memory.
  ClearAllRecordLists();
  for (const GeographyFile& f : kGeographyFiles) ASSERT_TRUE(f.read(first.path(), &error)) << error.toStdString();
  for (const GeographyFile& f : kGeographyFiles) ASSERT_TRUE(f.write(second.path(), &error)) << error.toStdString();
  for (const GeographyFile& f : kGeographyFiles) {
    SCOPED_TRACE(f.info.name);
    const QByteArray bytes = ReadFileBytes(FilePath(first.path(), f.info));
    // Two missing or empty files would compare as equal, so the content is checked first.
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes, ReadFileBytes(FilePath(second.path(), f.info)));
  }
  EXPECT_EQ(g_NationFileVersion, 3);

  // The links point at the records read back.
  ASSERT_EQ(g_NationList.size(), 5);
  CNation* usa = Named(g_NationList, "The United States");
  ASSERT_NE(usa, nullptr);
  EXPECT_EQ(usa->id, usaId);
  EXPECT_EQ(usa->index, usaIndex);
  // The stored index must also be the nation's position in the list, since other records refer to
  // nations by it.
  EXPECT_EQ(g_NationList.indexOf(usa), usaIndex);
  EXPECT_EQ(usa->qualityValues[15], 0.016 + usaIndex);
  EXPECT_EQ(usa->cities,
            (QList<CCity*>{Named(g_CityList, "New York"), Named(g_CityList, "Buffalo"), Named(g_CityList, "Detroit")}));
  const CRegion* greatLakes = Named(g_RegionList, "Great Lakes");
  ASSERT_NE(greatLakes, nullptr);
  // The expected states come from the state list just read, so this compares pointers: a region
  // has to link to the very records in the list, in saved order, not to copies.
  EXPECT_EQ(greatLakes->states, (QList<CState*>{Named(g_StateList, "Ontario"), Named(g_StateList, "New York"),
                                                Named(g_StateList, "Michigan")}));
  EXPECT_TRUE(greatLakes->stateRegion);
  EXPECT_EQ(Named(g_RegionList, "North America")->nations,
            (QList<CNation*>{Named(g_NationList, "Canada"), Named(g_NationList, "The United States")}));
  const CCity* montreal = Named(g_CityList, "Montréal");
  ASSERT_NE(montreal, nullptr);
  EXPECT_EQ(montreal->longitude, -73.57);
  EXPECT_EQ(montreal->stateIndex, Named(g_StateList, "Québec")->GetIndex());
}

TEST(GeographyFiles, DamagedFilesAreRefusedAndTheListsKept) {
  FixtureWorld world;
  // The lists have to be filled beforehand; with empty ones, a list that was kept could not be
  // told from one that was cleared.
  world.BuildGeography();
  ExpectDamagedFilesRefused(RecordFiles::Continents, WriteContinentsFile, ReadContinentsFile, g_ContinentList);
  ExpectDamagedFilesRefused(RecordFiles::Cities, WriteCitiesFile, ReadCitiesFile, g_CityList);
  ExpectDamagedFilesRefused(RecordFiles::States, WriteStatesFile, ReadStatesFile, g_StateList);
  ExpectDamagedFilesRefused(RecordFiles::Nations, WriteNationsFile, ReadNationsFile, g_NationList);
  ExpectDamagedFilesRefused(RecordFiles::Regions, WriteRegionsFile, ReadRegionsFile, g_RegionList);
}

TEST(GeographyFiles, ImpossibleListCountInsideANationIsRefused) {
  FixtureWorld world;
  world.BuildGeography();
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(WriteNationsFile(dir.path(), &error));
  // The ethnicity list count of the first nation: header, count, then the fixed fields.
  const int at = 4 + 4 + 4 + 2 + (4 + 2 * 6) + (4 + 2 * 3) + 4 + 4 + 16 * 8 + 4;
  const QString path = FilePath(dir.path(), RecordFiles::Nations);
  QByteArray bytes = ReadFileBytes(path);
  // Guards the offset: the fixture nation has no ethnicities, so its count must be zero here. If
  // the layout or the first nation changes, the test stops instead of overwriting some other
  // field.
  ASSERT_EQ(bytes.mid(at, 4), QByteArray(4, '\0'));
  // The stream is big-endian, so these bytes are 2147483647, a count that the rest of the file
  // cannot hold.
  bytes.replace(at, 4, QByteArray("\x7f\xff\xff\xff", 4));
  WriteFileBytes(path, bytes);
  // This copies the pointers, so the later comparison demands the same record objects and not just
  // equal ones.
  const QList<CNation*> before = g_NationList;
  EXPECT_FALSE(ReadNationsFile(dir.path(), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("damaged"))) << error.toStdString();
  EXPECT_EQ(g_NationList, before);
}

TEST(GeographyFiles, OlderNationFilesKeepTheDefaultsOfLaterFields) {
  for (const qint32 version : {0, 2}) {
    SCOPED_TRACE(version);
    FixtureWorld world;
    const Geography geo = world.BuildGeography();
    // Only the nations are read back here, so geo's city records stay valid and can be compared
    // below.
    const qint32 stockholm = geo.cities.stockholm->id, helsinki = geo.cities.helsinki->id;
    QTemporaryDir dir;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // The stream format depends on the file version: files below version 2 use the Qt 4.8
    // encoding, later ones Qt 5.15.
    out.setVersion(version < 2 ? QDataStream::Qt_4_8 : QDataStream::Qt_5_15);
    out << version << qint32(2);
    // Two nations are written and the second one is checked. It only reads correctly if exactly
    // the right number of bytes was consumed for the first.
    for (const qint32 id : {70, 80}) {
      out << id << quint16(1) << QStringLiteral("Nation %1").arg(id) << QStringLiteral("N%1").arg(id) << QString()
          << qint32(1000000);
      for (int i = 0; i < 16; ++i) out << 0.5;
      out << qint32(1) << qint32(2) << qint32(2) << qint32(3) << qint32(9);  // one ethnicity pair, further int
      out << qint32(3) << stockholm << qint32(99) << helsinki;               // city ids; 99 is not a city
      // A version 0 file ends the nation before this list, so the list has to stay empty for it.
      // From version 1 on it holds one value, 123.
      if (version >= 1) out << qint32(1) << qint32(123);
    }
    WriteFileBytes(FilePath(dir.path(), RecordFiles::Nations), buffer.data());

    QString error;
    ASSERT_TRUE(ReadNationsFile(dir.path(), &error)) << error.toStdString();
    ASSERT_EQ(g_NationList.size(), 2);
    const CNation* second = g_NationList.at(1);
    EXPECT_EQ(second->id, 80);
    EXPECT_EQ(second->index, 1);  // not stored before version 3: its position
    EXPECT_EQ(second->ethnicities, (QList<qint32>{2, 3}));
    EXPECT_EQ(second->extraValue, 9);
    // The unknown id 99 stood between the two cities, so it is left out without a gap or a null
    // entry.
    EXPECT_EQ(second->cities, (QList<CCity*>{geo.cities.stockholm, geo.cities.helsinki}));
    EXPECT_EQ(second->extraList, version >= 1 ? QList<qint32>{123} : QList<qint32>{});
  }
}

TEST(GeographyFiles, RegionMembersWithoutAMatchAreDropped) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(WriteRegionsFile(dir.path(), &error));
  // Only the region file is read again, so the nation list keeps this changed id while the file
  // still names the old one.
  geo.nations.canada->id = 999;  // the id the file holds is gone
  ASSERT_TRUE(ReadRegionsFile(dir.path(), &error)) << error.toStdString();
  const CRegion* northAmerica = Named(g_RegionList, "North America");
  ASSERT_NE(northAmerica, nullptr);
  EXPECT_EQ(northAmerica->nations, QList<CNation*>{geo.nations.usa});
}

TEST(Geography, MembershipTests) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  const auto& n = geo.nations;
  const auto& r = geo.regions;

  // A region can hold nations, states or both, and a question at one level may be answered through
  // the other. The checks cover direct members, links through a state or nation, and indexes just
  // past the end, far past it and negative, which must give false.
  EXPECT_TRUE(r.northAmerica->ContainsNation(n.usa->index));
  EXPECT_TRUE(r.greatLakes->ContainsNation(n.usa->index));  // through New York
  EXPECT_FALSE(r.greatLakes->ContainsNation(n.sweden->index));
  EXPECT_FALSE(r.iihfMembers->ContainsNation(9999));
  EXPECT_FALSE(r.iihfMembers->ContainsNation(g_NationList.size()));
  EXPECT_FALSE(r.iihfMembers->ContainsNation(-1));
  EXPECT_TRUE(r.northAmerica->ContainsNationRecord(n.canada));
  EXPECT_FALSE(r.northAmerica->ContainsNationRecord(nullptr));
  EXPECT_TRUE(r.northAmerica->ContainsState(geo.states.quebec));  // through Canada
  EXPECT_TRUE(r.greatLakes->ContainsState(geo.states.michigan));
  EXPECT_FALSE(r.greatLakes->ContainsState(geo.states.quebec));
  EXPECT_TRUE(r.greatLakes->ContainsCity(geo.cities.detroit));
  EXPECT_FALSE(r.greatLakes->ContainsCity(geo.cities.montreal));

  // A state name matches a region name once its accents are dropped.
  CRegion* quebec = world.AddRegion(QStringLiteral("Quebec"), {});
  // This region has no members at all. Montreal belongs only because its state Québec reads Quebec
  // without the accent; Toronto's state has another name.
  EXPECT_TRUE(quebec->ContainsCity(geo.cities.montreal));
  EXPECT_FALSE(quebec->ContainsCity(geo.cities.toronto));
  CCity lost;
  lost.stateIndex = 9999;
  EXPECT_FALSE(r.iihfMembers->ContainsCity(&lost));

  // Overlap is tried from both sides because a region of nations and a region of states are
  // compared along different links, and the answer must not depend on which one is asked.
  EXPECT_TRUE(r.northAmerica->Overlaps(r.iihfMembers));
  EXPECT_TRUE(r.northAmerica->Overlaps(r.greatLakes));  // Ontario lies in Canada
  EXPECT_TRUE(r.greatLakes->Overlaps(r.northAmerica));  // New York's nation is a member there
  EXPECT_FALSE(r.nordic->Overlaps(r.greatLakes));
  EXPECT_FALSE(r.greatLakes->Overlaps(r.nordic));
}

TEST(Geography, PopulationContinentAndNames) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  CRegion* both = world.AddRegion(QStringLiteral("Canada and Ontario"), {geo.nations.canada}, {geo.states.ontario});
  // The members are simply added up, so Ontario counts twice, once within Canada and once by
  // itself.
  EXPECT_EQ(both->GetPopulation(), 38000000 + 14500000);
  CNation* big = world.AddNation(QStringLiteral("Big"), QStringLiteral("BIG"), 2000000000);
  CNation* bigger = world.AddNation(QStringLiteral("Bigger"), QStringLiteral("BGR"), 2000000000);
  CRegion* huge = world.AddRegion(QStringLiteral("Huge"), {big, bigger});
  // Two nations of 2000000000 add up to more than a 32-bit integer holds, so the sum stops at the
  // highest value.
  EXPECT_EQ(huge->GetPopulation(), 2147483647);

  EXPECT_EQ(geo.regions.nordic->GetContinent(), geo.continents.europe);
  EXPECT_EQ(geo.regions.greatLakes->GetContinent(), geo.continents.northAmerica);  // through Ontario's nation
  EXPECT_EQ(world.AddRegion(QStringLiteral("Empty"), {})->GetContinent(), nullptr);
  // Indexes are found by id, which differs from the index for regions.
  EXPECT_EQ(g_RegionList.value(geo.regions.greatLakes->GetIndex()), geo.regions.greatLakes);
  EXPECT_EQ(g_StateList.value(geo.states.michigan->GetIndex()), geo.states.michigan);

  const CCity* toronto = geo.cities.toronto;
  EXPECT_EQ(toronto->GetNationIndex(), geo.nations.canada->index);
  EXPECT_EQ(toronto->GetNameWithState(), QStringLiteral("Toronto, ON"));
  EXPECT_EQ(toronto->GetNameWithStateAndNation(), QStringLiteral("Toronto, ON, CAN"));
  // A city without a valid state has no nation either, and its long name leaves out both parts
  // along with their commas.
  CCity lost;
  lost.name = QStringLiteral("Nowhere");
  EXPECT_EQ(lost.GetNationIndex(), -1);
  EXPECT_EQ(lost.GetNameWithStateAndNation(), QStringLiteral("Nowhere"));

  EXPECT_EQ(GetNationIndexByName(QStringLiteral("The United States")), geo.nations.usa->index);
  // The name must match exactly, letter case included; otherwise the result is -1.
  EXPECT_EQ(GetNationIndexByName(QStringLiteral("canada")), -1);
}

TEST(Geography, IihfMembershipNeedsARegionNamedSo) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  CNation* russia = geo.nations.russia;
  EXPECT_TRUE(russia->IsIIHFMember());
  // Membership is not stored in the nation. It is looked up in the region of that name on each
  // call, so removing the nation from the region takes effect at once.
  geo.regions.iihfMembers->nations.removeAll(russia);
  EXPECT_FALSE(russia->IsIIHFMember());
  EXPECT_TRUE(geo.nations.canada->IsIIHFMember());
  geo.regions.iihfMembers->name = QStringLiteral("iihf members");  // letter case counts
  EXPECT_FALSE(geo.nations.canada->IsIIHFMember());
}

// Counting starts at slot 9 and tier 10, and each threshold the value reaches lowers the tier by
// one. 0.0005 passes 0.0001 and 0.0004 but not 0.0008, which gives 8. 0.00005 passes none and
// stays at 10. Reaching a threshold exactly is enough, and the unset slots are passed as well, so
// 0.0008 runs through to 1.
TEST(Geography, QualityTierCountsThresholdsFromTheTop) {
  CNation nation;
  nation.qualityValues[9] = 0.0001;
  nation.qualityValues[8] = 0.0004;
  nation.qualityValues[7] = 0.0008;
  EXPECT_EQ(nation.GetQualityTier(0.0005), 8);
  EXPECT_EQ(nation.GetQualityTier(0.00005), 10);
  EXPECT_EQ(nation.GetQualityTier(0.0008), 1);
}

TEST(Geography, LoadFlagReadsTheCustomDataFolder) {
  FixtureWorld world;
  QTemporaryDir custom;
  g_FolderList[VKR_CUST_DATA] = custom.path();
  CNation nation;
  nation.abbreviation = QStringLiteral("CAN");
  EXPECT_FALSE(nation.LoadFlag());
  ASSERT_TRUE(QDir(custom.path()).mkpath(QStringLiteral("database/nation_flags")));
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(Qt::red);
  // The file name is the abbreviation in lower case, so CAN is looked up as can.png.
  ASSERT_TRUE(red.save(QDir(custom.path()).filePath(QStringLiteral("database/nation_flags/can.png"))));
  EXPECT_TRUE(nation.LoadFlag());
  EXPECT_EQ(nation.GetFlag().size(), QSize(4, 3));
  // The folder list is global and outlives the temporary folder, so the entry must not stay behind
  // for later tests.
  g_FolderList[VKR_CUST_DATA].clear();
}

TEST(Geography, RandomCitiesSkipSmallOnesOfBigAreas) {
  FixtureWorld world;
  world.AddContinent(QStringLiteral("Europe"));
  CNation* nation = world.AddNation(QStringLiteral("Middle"), QStringLiteral("MID"), 60000000);
  CState* state = world.AddState(nation->index, QStringLiteral("Province"), QStringLiteral("PR"), 60000000);
  // The sizes sit right at the limits. For 60000000 people, a nation skips cities below 150000, so
  // only City is left, while a state takes 149999 and skips 99999. Passing false turns the limit
  // off.
  const int village = world.AddCity(state->id, QStringLiteral("Village"), 99999)->id;
  const int town = world.AddCity(state->id, QStringLiteral("Town"), 149999)->id;
  const int city = world.AddCity(state->id, QStringLiteral("City"), 150000)->id;
  RandSeedValue(17);
  QSet<int> fromNation, fromState, fromNationAll;
  // Enough rounds for every allowed city to turn up, and the fixed seed makes the outcome
  // repeatable.
  for (int i = 0; i < 300; ++i) {
    fromNation << nation->PickRandomCity(true);
    fromState << state->PickRandomCity(true);
    fromNationAll << nation->PickRandomCity(false);
  }
  EXPECT_EQ(fromNation, QSet<int>{city});
  EXPECT_EQ(fromState, (QSet<int>{town, city}));
  EXPECT_EQ(fromNationAll, (QSet<int>{village, town, city}));

  // The top draw still lands on a city.
  ForceNextRandUnits({1.0});
  EXPECT_EQ(nation->PickRandomCity(false), city);
  ForceNextRandUnits({1.0});
  EXPECT_EQ(state->PickRandomCity(false), city);
  CState outside;
  EXPECT_EQ(outside.PickRandomCity(false), -1);
}

TEST(Geography, RegionRandomCityAndNation) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  const auto& c = geo.cities;
  CNation* canada = geo.nations.canada;
  CNation* usa = geo.nations.usa;
  const CRegion* northAmerica = geo.regions.northAmerica;
  RandSeedValue(5);
  // City picks return an id but nation picks return an index, so the sets are compared with
  // different fields.
  QSet<int> cities, nations, bigRegionCities;
  for (int i = 0; i < 400; ++i) {
    cities << northAmerica->PickRandomCity(false);
    nations << northAmerica->PickRandomNation(false);
    bigRegionCities << geo.regions.iihfMembers->PickRandomCity(true);
  }
  EXPECT_EQ(cities, (QSet<int>{c.toronto->id, c.ottawa->id, c.montreal->id, c.quebecCity->id, c.newYork->id,
                               c.buffalo->id, c.detroit->id}));
  EXPECT_EQ(nations, (QSet<int>{canada->index, usa->index}));
  // Over 100,000,000 people: cities below 400,000 (Buffalo) are left out.
  EXPECT_FALSE(bigRegionCities.contains(c.buffalo->id));
  // Leaving out the small cities must not turn a pick into a failed one.
  EXPECT_FALSE(bigRegionCities.contains(-1));
  ForceNextRandUnits({0.0});
  EXPECT_EQ(northAmerica->PickRandomNation(false), canada->index);
  ForceNextRandUnits({1.0});
  EXPECT_EQ(northAmerica->PickRandomNation(false), usa->index);

  // Real weights whose truncated running sum ends below the total still give a nation.
  canada->population = 30;
  usa->population = 30;
  canada->qualityValues[5] = 0.5;
  usa->qualityValues[5] = 0.5;
  ForceNextRandUnits({0.9});
  EXPECT_EQ(northAmerica->PickRandomNation(true), usa->index);
  ForceNextRandUnits({0.2});
  EXPECT_EQ(northAmerica->PickRandomNation(true), canada->index);
  ForceNextRandUnits({0.5});  // d = 3 is not below Canada's running sum 3
  EXPECT_EQ(northAmerica->PickRandomNation(false), usa->index);
  // With weight 0 Canada's running sum is 0, and a draw of 0 is not below it, so the pick moves
  // on.
  canada->qualityValues[5] = 0.0;
  ForceNextRandUnits({0.0});  // a nation of weight 0 is never drawn
  EXPECT_EQ(northAmerica->PickRandomNation(true), usa->index);
  EXPECT_EQ(world.AddRegion(QStringLiteral("Empty"), {})->PickRandomNation(false), -1);
}

TEST(Geography, RandomNationAboveAThreshold) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  // Slot 9 is the one compared with the threshold. Finland falls below it, leaving four nations
  // with equal chances: 0.5 * 4 = 2 is Sweden, 0.99 * 4 = 3.96 is cut to 3 for Russia, and 1.0 is
  // held at the last one.
  for (CNation* n : g_NationList) n->qualityValues[9] = 0.001;
  geo.nations.finland->qualityValues[9] = 0.0;
  // Members in list order: Canada, the United States, Sweden, (Finland), Russia.
  const struct {
    double draw;
    const CNation* nation;
  } cases[] = {
      {0.0, geo.nations.canada}, {0.5, geo.nations.sweden}, {0.99, geo.nations.russia}, {1.0, geo.nations.russia}};
  for (const auto& c : cases) {
    ForceNextRandUnits({c.draw});
    EXPECT_EQ(geo.regions.iihfMembers->PickRandomNationAbove(0.0005), c.nation->index) << c.draw;
  }
  // No nation reaches 0.01, so there is nothing to choose from.
  EXPECT_EQ(geo.regions.iihfMembers->PickRandomNationAbove(0.01), -1);
}

TEST(Geography, RandomRegionOfACityCountsNationRegionsTwice) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  // Toronto: IIHF and North America hold Canada (twice each), Great Lakes holds Ontario.
  const struct {
    double draw;
    const CRegion* region;
  } cases[] = {{0.0, geo.regions.iihfMembers},   {0.39, geo.regions.iihfMembers}, {0.41, geo.regions.northAmerica},
               {0.79, geo.regions.northAmerica}, {0.81, geo.regions.greatLakes},  {1.0, nullptr}};
  for (const auto& c : cases) {
    ForceNextRandUnits({c.draw});
    EXPECT_EQ(geo.cities.toronto->PickRandomRegion(), c.region) << c.draw;
  }
  CCity lost;
  EXPECT_EQ(lost.PickRandomRegion(), nullptr);
}

TEST(Geography, RandomStateRegionTakesTheFirstOfTwoUnlessTheDrawIsOne) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  CRegion* central =
      world.AddRegion(QStringLiteral("Central Canada"), {}, {geo.states.ontario, geo.states.quebec}, true);
  // Ontario lies in two state regions, yet even 0.999 takes the first: the results fit a draw
  // multiplied by 2 - 1 and cut to a whole number, which reaches 1 only at exactly 1.0.
  for (const double draw : {0.0, 0.5, 0.999}) {
    ForceNextRandUnits({draw});
    EXPECT_EQ(geo.states.ontario->PickRandomStateRegion(), geo.regions.greatLakes) << draw;
  }
  ForceNextRandUnits({1.0});
  EXPECT_EQ(geo.states.ontario->PickRandomStateRegion(), central);
  EXPECT_EQ(geo.states.stockholm->PickRandomStateRegion(), nullptr);
  // Quebec is in one state region only, so no draw has to be forced.
  EXPECT_EQ(geo.states.quebec->PickRandomStateRegion(), central);
}

TEST(Geography, LeaguesOfANation) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  CLeagueRules* junior = world.AddRules();
  junior->maximumAge = 14;
  CLeagueRules* senior = world.AddRules();
  // Leagues point to their nation by index and to their rules by the id of the rule set. Each call
  // adds one league, so the order of calls is the order expected in the lists below.
  const auto addLeague = [&world](int nation, const CLeagueRules* rules) {
    CLeague* league = world.AddLeague(QStringLiteral("League %1").arg(g_LeagueList.size()));
    league->nationIndex = static_cast<quint16>(nation);
    league->rulesIndex = static_cast<quint16>(rules->id);
    return league;
  };
  const int canadaIndex = geo.nations.canada->index;
  CLeague* pro = addLeague(canadaIndex, senior);  // not playable
  CLeague* played = addLeague(canadaIndex, junior);
  played->juniorType = 0;
  played->isPlayable = true;
  CLeague* unplayedJunior = addLeague(canadaIndex, junior);
  unplayedJunior->juniorType = 2;
  // These three must not show up for Canada: one belongs to another nation, one to none, and 77 is
  // an index no nation has.
  addLeague(geo.nations.usa->index, junior)->isPlayable = true;
  addLeague(kNoNation, junior)->isPlayable = true;
  addLeague(77, junior)->isPlayable = true;

  const CNation* canada = geo.nations.canada;
  // The junior league that is not playable is missing until leftUnplayed is set, while pro counts
  // although it is not playable either.
  EXPECT_EQ(canada->GetFullLeagues(), (QList<CLeague*>{pro, played}));
  unplayedJunior->leftUnplayed = true;
  EXPECT_EQ(canada->GetFullLeagues(), (QList<CLeague*>{pro, played, unplayedJunior}));
  EXPECT_TRUE(canada->HasPlayableLeague());
  EXPECT_FALSE(geo.nations.sweden->HasPlayableLeague());
  // A playable league only counts while it is also a full league, so clearing this flag is enough
  // to leave Canada without one.
  played->isFullLeague = false;
  EXPECT_FALSE(canada->HasPlayableLeague());

  EXPECT_EQ(canada->FindJuniorLeague(), unplayedJunior);  // "played" is no longer a full league
  // This flag excludes the last candidate, and the search must then give null.
  unplayedJunior->isOtherLeague = true;
  EXPECT_EQ(canada->FindJuniorLeague(), nullptr);
}
