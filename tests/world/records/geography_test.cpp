#include "world/records/database/database.h"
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
#include "world/records/store/worldlists.h"
#include "world/records/leaguerules.h"

namespace {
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
    n->ethnicities = {1, 60, 2, 40};
    n->ethnicityCount = 2;
    n->extraValue = 11;
    n->extraList = {5, 6, 7};
    n->thirdText = n->abbreviation.toLower();
    for (int i = 0; i < 16; ++i) n->qualityValues[i] = 0.001 * (i + 1) + n->index;
  }
  for (CRegion* r : g_RegionList) {
    r->valueLists[0] = {1};
    r->valueLists[1] = {2, 3};
    r->valueLists[2] = {65535};
  }
}

CRegion* Region(int index) { return g_RegionList.at(index); }
}  // namespace

TEST(GeographyFiles, EveryKindRoundTripsByteForByteWithItsLinks) {
  FixtureWorld world;
  world.BuildGeography();
  FillCarriedFields();
  QTemporaryDir first, second;
  QString error;
  for (const GeographyFile& f : kGeographyFiles) ASSERT_TRUE(f.write(first.path(), &error)) << error.toStdString();

  ClearAllRecordLists();
  for (const GeographyFile& f : kGeographyFiles) ASSERT_TRUE(f.read(first.path(), &error)) << error.toStdString();
  for (const GeographyFile& f : kGeographyFiles) ASSERT_TRUE(f.write(second.path(), &error)) << error.toStdString();
  for (const GeographyFile& f : kGeographyFiles) {
    SCOPED_TRACE(f.info.name);
    const QByteArray bytes = ReadFileBytes(FilePath(first.path(), f.info));
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes, ReadFileBytes(FilePath(second.path(), f.info)));
  }
  EXPECT_EQ(g_NationFileVersion, 3);

  ASSERT_EQ(g_NationList.size(), 5);
  const CNation* usa = g_NationList.at(1);
  EXPECT_EQ(usa->name, QStringLiteral("The United States"));
  EXPECT_EQ(usa->id, 20);
  EXPECT_EQ(usa->index, 1);
  EXPECT_EQ(usa->qualityValues[15], 1.016);
  EXPECT_EQ(usa->cities, (QList<CCity*>{g_CityList.at(4), g_CityList.at(5), g_CityList.at(6)}));
  EXPECT_EQ(Region(4)->states, (QList<CState*>{g_StateList.at(0), g_StateList.at(2), g_StateList.at(3)}));
  EXPECT_TRUE(Region(4)->stateRegion);
  EXPECT_EQ(Region(1)->nations, (QList<CNation*>{g_NationList.at(0), g_NationList.at(1)}));
  EXPECT_EQ(g_CityList.at(2)->name, QStringLiteral("Montréal"));
  EXPECT_EQ(g_CityList.at(2)->longitude, -73.57);
}

TEST(GeographyFiles, DamagedFilesAreRefusedAndTheListsKept) {
  FixtureWorld world;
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
  ASSERT_EQ(bytes.mid(at, 4), QByteArray(4, '\0'));
  bytes.replace(at, 4, QByteArray("\x7f\xff\xff\xff", 4));
  WriteFileBytes(path, bytes);
  const QList<CNation*> before = g_NationList;
  EXPECT_FALSE(ReadNationsFile(dir.path(), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("damaged"))) << error.toStdString();
  EXPECT_EQ(g_NationList, before);
}

TEST(GeographyFiles, OlderNationFilesKeepTheDefaultsOfLaterFields) {
  for (const qint32 version : {0, 2}) {
    SCOPED_TRACE(version);
    FixtureWorld world;
    world.BuildGeography();
    QTemporaryDir dir;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(version < 2 ? QDataStream::Qt_4_8 : QDataStream::Qt_5_15);
    out << version << qint32(2);
    for (const qint32 id : {70, 80}) {
      out << id << quint16(1) << QStringLiteral("Nation %1").arg(id) << QStringLiteral("N%1").arg(id) << QString()
          << qint32(1000000);
      for (int i = 0; i < 16; ++i) out << 0.5;
      out << qint32(1) << qint32(2) << qint32(2) << qint32(3) << qint32(9);  // one ethnicity pair, further int
      out << qint32(3) << qint32(7) << qint32(99) << qint32(8);              // city ids; 99 is not a city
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
    EXPECT_EQ(second->cities, (QList<CCity*>{g_CityList.at(7), g_CityList.at(8)}));
    EXPECT_EQ(second->extraList, version >= 1 ? QList<qint32>{123} : QList<qint32>{});
  }
}

TEST(GeographyFiles, RegionMembersWithoutAMatchAreDropped) {
  FixtureWorld world;
  world.BuildGeography();
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(WriteRegionsFile(dir.path(), &error));
  g_NationList.at(0)->id = 999;  // Canada's id 10 is gone
  ASSERT_TRUE(ReadRegionsFile(dir.path(), &error)) << error.toStdString();
  EXPECT_EQ(Region(1)->name, QStringLiteral("North America"));
  EXPECT_EQ(Region(1)->nations, QList<CNation*>{g_NationList.at(1)});
}

TEST(Geography, MembershipTests) {
  FixtureWorld world;
  world.BuildGeography();
  const CRegion* iihf = Region(0);
  const CRegion* northAmerica = Region(1);
  const CRegion* nordic = Region(2);
  const CRegion* greatLakes = Region(4);

  EXPECT_TRUE(northAmerica->ContainsNation(1));
  EXPECT_TRUE(greatLakes->ContainsNation(1));  // through New York
  EXPECT_FALSE(greatLakes->ContainsNation(2));
  EXPECT_FALSE(iihf->ContainsNation(9999));
  EXPECT_FALSE(iihf->ContainsNation(5));
  EXPECT_FALSE(iihf->ContainsNation(-1));
  EXPECT_TRUE(northAmerica->ContainsNationRecord(g_NationList.at(0)));
  EXPECT_FALSE(northAmerica->ContainsNationRecord(nullptr));
  EXPECT_TRUE(northAmerica->ContainsState(g_StateList.at(1)));  // Québec, through Canada
  EXPECT_TRUE(greatLakes->ContainsState(g_StateList.at(3)));
  EXPECT_FALSE(greatLakes->ContainsState(g_StateList.at(1)));
  EXPECT_TRUE(greatLakes->ContainsCity(g_CityList.at(6)));   // Detroit
  EXPECT_FALSE(greatLakes->ContainsCity(g_CityList.at(2)));  // Montréal

  // A state name matches a region name once its accents are dropped.
  CRegion* quebec = world.AddRegion(QStringLiteral("Quebec"), {});
  EXPECT_TRUE(quebec->ContainsCity(g_CityList.at(2)));
  EXPECT_FALSE(quebec->ContainsCity(g_CityList.at(0)));
  CCity lost;
  lost.stateIndex = 9999;
  EXPECT_FALSE(iihf->ContainsCity(&lost));

  EXPECT_TRUE(northAmerica->Overlaps(iihf));
  EXPECT_TRUE(northAmerica->Overlaps(greatLakes));  // Ontario lies in Canada
  EXPECT_TRUE(greatLakes->Overlaps(northAmerica));  // New York's nation is a member there
  EXPECT_FALSE(nordic->Overlaps(greatLakes));
  EXPECT_FALSE(greatLakes->Overlaps(nordic));
}

TEST(Geography, PopulationContinentAndNames) {
  FixtureWorld world;
  world.BuildGeography();
  CRegion* both = world.AddRegion(QStringLiteral("Canada and Ontario"), {g_NationList.at(0)}, {g_StateList.at(0)});
  EXPECT_EQ(both->GetPopulation(), 38000000 + 14500000);
  world.AddNation(QStringLiteral("Big"), QStringLiteral("BIG"), 2000000000);
  world.AddNation(QStringLiteral("Bigger"), QStringLiteral("BGR"), 2000000000);
  CRegion* huge = world.AddRegion(QStringLiteral("Huge"), {g_NationList.at(5), g_NationList.at(6)});
  EXPECT_EQ(huge->GetPopulation(), 2147483647);

  EXPECT_EQ(Region(2)->GetContinent(), g_ContinentList.at(1));
  EXPECT_EQ(Region(4)->GetContinent(), g_ContinentList.at(0));  // through Ontario's nation
  EXPECT_EQ(world.AddRegion(QStringLiteral("Empty"), {})->GetContinent(), nullptr);
  EXPECT_EQ(Region(4)->GetIndex(), 4);
  EXPECT_EQ(g_StateList.at(3)->GetIndex(), 3);

  const CCity* toronto = g_CityList.at(0);
  EXPECT_EQ(toronto->GetNationIndex(), 0);
  EXPECT_EQ(toronto->GetNameWithState(), QStringLiteral("Toronto, ON"));
  EXPECT_EQ(toronto->GetNameWithStateAndNation(), QStringLiteral("Toronto, ON, CAN"));
  CCity lost;
  lost.name = QStringLiteral("Nowhere");
  EXPECT_EQ(lost.GetNationIndex(), -1);
  EXPECT_EQ(lost.GetNameWithStateAndNation(), QStringLiteral("Nowhere"));

  EXPECT_EQ(GetNationIndexByName(QStringLiteral("The United States")), 1);
  EXPECT_EQ(GetNationIndexByName(QStringLiteral("canada")), -1);
}

TEST(Geography, IihfMembershipNeedsARegionNamedSo) {
  FixtureWorld world;
  world.BuildGeography();
  EXPECT_TRUE(g_NationList.at(4)->IsIIHFMember());
  Region(0)->nations.removeAll(g_NationList.at(4));
  EXPECT_FALSE(g_NationList.at(4)->IsIIHFMember());
  EXPECT_TRUE(g_NationList.at(0)->IsIIHFMember());
  Region(0)->name = QStringLiteral("iihf members");  // letter case counts
  EXPECT_FALSE(g_NationList.at(0)->IsIIHFMember());
}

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
  ASSERT_TRUE(red.save(QDir(custom.path()).filePath(QStringLiteral("database/nation_flags/can.png"))));
  EXPECT_TRUE(nation.LoadFlag());
  EXPECT_EQ(nation.GetFlag().size(), QSize(4, 3));
  g_FolderList[VKR_CUST_DATA].clear();
}

TEST(Geography, RandomCitiesSkipSmallOnesOfBigAreas) {
  FixtureWorld world;
  world.AddContinent(QStringLiteral("Europe"));
  CNation* nation = world.AddNation(QStringLiteral("Middle"), QStringLiteral("MID"), 60000000);
  CState* state = world.AddState(0, QStringLiteral("Province"), QStringLiteral("PR"), 60000000);
  world.AddCity(0, QStringLiteral("Village"), 99999);
  world.AddCity(0, QStringLiteral("Town"), 149999);
  world.AddCity(0, QStringLiteral("City"), 150000);
  RandSeedValue(17);
  QSet<int> fromNation, fromState, fromNationAll;
  for (int i = 0; i < 300; ++i) {
    fromNation << nation->PickRandomCity(true);
    fromState << state->PickRandomCity(true);
    fromNationAll << nation->PickRandomCity(false);
  }
  EXPECT_EQ(fromNation, QSet<int>{2});
  EXPECT_EQ(fromState, (QSet<int>{1, 2}));
  EXPECT_EQ(fromNationAll, (QSet<int>{0, 1, 2}));

  // The top draw still lands on a city.
  ForceNextRandUnits({1.0});
  EXPECT_EQ(nation->PickRandomCity(false), 2);
  ForceNextRandUnits({1.0});
  EXPECT_EQ(state->PickRandomCity(false), 2);
  CState outside;
  EXPECT_EQ(outside.PickRandomCity(false), -1);
}

TEST(Geography, RegionRandomCityAndNation) {
  FixtureWorld world;
  world.BuildGeography();
  const CRegion* northAmerica = Region(1);
  RandSeedValue(5);
  QSet<int> cities, nations, bigRegionCities;
  for (int i = 0; i < 400; ++i) {
    cities << northAmerica->PickRandomCity(false);
    nations << northAmerica->PickRandomNation(false);
    bigRegionCities << Region(0)->PickRandomCity(true);
  }
  EXPECT_EQ(cities, (QSet<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(nations, (QSet<int>{0, 1}));
  // Over 100,000,000 people: cities below 400,000 (Buffalo) are left out.
  EXPECT_FALSE(bigRegionCities.contains(5));
  EXPECT_FALSE(bigRegionCities.contains(-1));
  ForceNextRandUnits({0.0});
  EXPECT_EQ(northAmerica->PickRandomNation(false), 0);
  ForceNextRandUnits({1.0});
  EXPECT_EQ(northAmerica->PickRandomNation(false), 1);

  // Real weights whose truncated running sum ends below the total still give a nation.
  g_NationList.at(0)->population = 30;
  g_NationList.at(1)->population = 30;
  g_NationList.at(0)->qualityValues[5] = 0.5;
  g_NationList.at(1)->qualityValues[5] = 0.5;
  ForceNextRandUnits({0.9});
  EXPECT_EQ(northAmerica->PickRandomNation(true), 1);
  ForceNextRandUnits({0.2});
  EXPECT_EQ(northAmerica->PickRandomNation(true), 0);
  ForceNextRandUnits({0.5});  // d = 3 is not below Canada's running sum 3
  EXPECT_EQ(northAmerica->PickRandomNation(false), 1);
  g_NationList.at(0)->qualityValues[5] = 0.0;
  ForceNextRandUnits({0.0});  // a nation of weight 0 is never drawn
  EXPECT_EQ(northAmerica->PickRandomNation(true), 1);
  EXPECT_EQ(world.AddRegion(QStringLiteral("Empty"), {})->PickRandomNation(false), -1);
}

TEST(Geography, RandomNationAboveAThreshold) {
  FixtureWorld world;
  world.BuildGeography();
  for (CNation* n : g_NationList) n->qualityValues[9] = 0.001;
  g_NationList.at(3)->qualityValues[9] = 0.0;
  const CRegion* iihf = Region(0);
  const struct {
    double draw;
    int nation;
  } cases[] = {{0.0, 0}, {0.5, 2}, {0.99, 4}, {1.0, 4}};
  for (const auto& c : cases) {
    ForceNextRandUnits({c.draw});
    EXPECT_EQ(iihf->PickRandomNationAbove(0.0005), c.nation) << c.draw;
  }
  EXPECT_EQ(iihf->PickRandomNationAbove(0.01), -1);
}

TEST(Geography, RandomRegionOfACityCountsNationRegionsTwice) {
  FixtureWorld world;
  world.BuildGeography();
  // Toronto: IIHF and North America hold Canada (twice each), Great Lakes holds state id 0.
  const CCity* toronto = g_CityList.at(0);
  const struct {
    double draw;
    int region;  // -1 none
  } cases[] = {{0.0, 0}, {0.39, 0}, {0.41, 1}, {0.79, 1}, {0.81, 4}, {1.0, -1}};
  for (const auto& c : cases) {
    ForceNextRandUnits({c.draw});
    EXPECT_EQ(toronto->PickRandomRegion(), c.region < 0 ? nullptr : Region(c.region)) << c.draw;
  }
  CCity lost;
  EXPECT_EQ(lost.PickRandomRegion(), nullptr);
}

TEST(Geography, RandomStateRegionTakesTheFirstOfTwoUnlessTheDrawIsOne) {
  FixtureWorld world;
  world.BuildGeography();
  CRegion* central =
      world.AddRegion(QStringLiteral("Central Canada"), {}, {g_StateList.at(0), g_StateList.at(1)}, true);
  const CState* ontario = g_StateList.at(0);
  for (const double draw : {0.0, 0.5, 0.999}) {
    ForceNextRandUnits({draw});
    EXPECT_EQ(ontario->PickRandomStateRegion(), Region(4)) << draw;
  }
  ForceNextRandUnits({1.0});
  EXPECT_EQ(ontario->PickRandomStateRegion(), central);
  EXPECT_EQ(g_StateList.at(4)->PickRandomStateRegion(), nullptr);
  EXPECT_EQ(g_StateList.at(1)->PickRandomStateRegion(), central);
}

TEST(Geography, LeaguesOfANation) {
  FixtureWorld world;
  world.BuildGeography();
  CLeagueRules* junior = world.AddRules();
  junior->maximumAge = 14;
  world.AddRules();
  // Full leagues of a nation by (nation index, rules index).
  const auto addLeague = [&world](quint16 nation, quint16 rules) {
    CLeague* league = world.AddLeague(QStringLiteral("League %1").arg(g_LeagueList.size()));
    league->nationIndex = nation;
    league->rulesIndex = rules;
    return league;
  };
  CLeague* pro = addLeague(0, 1);  // senior, not playable
  CLeague* played = addLeague(0, 0);
  played->juniorType = 0;
  played->isPlayable = true;
  CLeague* unplayedJunior = addLeague(0, 0);
  unplayedJunior->juniorType = 2;
  addLeague(1, 0)->isPlayable = true;
  addLeague(kNoNation, 0)->isPlayable = true;
  addLeague(77, 0)->isPlayable = true;

  const CNation* canada = g_NationList.at(0);
  EXPECT_EQ(canada->GetFullLeagues(), (QList<CLeague*>{pro, played}));
  unplayedJunior->leftUnplayed = true;
  EXPECT_EQ(canada->GetFullLeagues(), (QList<CLeague*>{pro, played, unplayedJunior}));
  EXPECT_TRUE(canada->HasPlayableLeague());
  EXPECT_FALSE(g_NationList.at(2)->HasPlayableLeague());
  played->isFullLeague = false;
  EXPECT_FALSE(canada->HasPlayableLeague());

  EXPECT_EQ(canada->FindJuniorLeague(), unplayedJunior);  // "played" is no longer a full league
  unplayedJunior->isOtherLeague = true;
  EXPECT_EQ(canada->FindJuniorLeague(), nullptr);
}
