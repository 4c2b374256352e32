/*
 * Follows a world from plan tables to a playable league and on to a quick start folder on disk. A
 * small plan is read into a WorldPlan, turned into the global world lists, and written out with
 * fixed seeds so that two results can be compared byte for byte. The shipped Majors folder is
 * loaded through DATABASE and checked as a whole. The world lists and g_FolderList are global, so
 * the tests that build or load a world hold a FixtureWorld first; the plan reader fills plain
 * values and is tested without one.
 */
#include "world/helper/shippedworlds.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/test_paths.h"
#include "world/helper/foldercopy.h"
#include "world/leagues/draft.h"
#include "world/leagues/fictionalworld.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstart.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/worldplan.h"
#include "world/staff/personal.h"
#include "world/teams/tacticedit.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

void WriteFile(const QString& path, const QString& text) {
  // QFile creates a file but not its folders, so the parent path is made first. Opening truncates,
  // which lets a test replace a table the constructor has already written.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.toUtf8());
}

// A data folder of the build's name lists, templates and colours with a small plan of its own:
// one nation with two provinces and fourteen cities, and one league of six clubs.
class SmallPlanFolder {
 public:
  SmallPlanFolder() {
    // The name lists, templates and colours are taken from the build, while the plan tables are
    // written below. That keeps the counts the tests expect under the control of this class alone.
    const QDir built(BuildDataDir());
    QDir().mkpath(m_dir.filePath(QStringLiteral("database")));
    for (const char* file : {"first_names.txt", "names.txt", "nick_names.txt", "player_templates.csv", "penalties.csv",
                             "teamcolours.csv", "injuries.txt"})
      QFile::copy(built.filePath(QStringLiteral("database/") + QLatin1String(file)),
                  m_dir.filePath(QStringLiteral("database/") + QLatin1String(file)));
    Write("continents.csv", "name\nNorth America\nEurope\n");
    Write("ethnicities.csv",
          "id,name,face1,face2,face3,face4,face5\n0,English,800,100,50,30,20\n1,French,850,100,30,10,10\n");
    // The line starting with # must not be counted: the reader is expected to find two nations. In
    // the last column each pair starts with an id from ethnicities.csv, so 0:75;1:25 refers to
    // both rows written above.
    Write("nations.csv",
          "name,abbreviation,continent,population,share,top,flag,ethnicities\n"
          "# two nations\n"
          "Canada,CAN,North America,38000000,0.6,10,v:#FF0000;#FFFFFF;#FF0000,0:75;1:25\n"
          "Sweden,SWE,Europe,10400000,0.4,9,nordic:#006AA7;#FECC00,0:100\n");
    // Ontario and Stockholm leave the ethnicities empty and Québec fills them in, so a valid plan
    // covers both forms.
    Write("states.csv",
          "nation,name,short,population,ethnicities\nCAN,Ontario,ON,14500000,\nCAN,Québec,QC,8500000,1:80;0:20\n"
          "SWE,Stockholm,AB,2400000,\n");
    QString cities = QStringLiteral("nation,state,name,population,latitude,longitude\n");
    // Even towns go to Ontario and odd ones to Québec, seven each. Populations fall from 300000
    // for Town 0 to 170000 for Town 13. Fourteen towns for six clubs leave room for each club to
    // have a city to itself.
    for (int i = 0; i < 14; ++i)
      cities += QStringLiteral("CAN,%1,Town %2,%3,45.0,-75.0\n")
                    .arg(i % 2 ? QStringLiteral("QC") : QStringLiteral("ON"))
                    .arg(i)
                    .arg(300000 - 10000 * i);
    // Stockholm is written last and so gets index 14. It lies outside the league's region, which
    // is how a test can tell that the region limits where clubs go.
    cities += QStringLiteral("SWE,AB,Stockholm,980000,59.3,18.1\n");
    Write("cities.csv", cities);
    // The kind column decides how members are written: nations by abbreviation, states as
    // nation/state pairs.
    Write("regions.csv", "name,kind,members\nIIHF Members,nations,CAN;SWE\nCentral Canada,states,CAN/ON;CAN/QC\n");
    // No conferences and the divisions 3;3 make two divisions of three clubs, six in all. The
    // empty last field is the case where no oldest age is given.
    Write(
        "leagues.csv",
        "level,name,abbreviation,nation,region,conferences,divisions,games,playoffs,draft,kind,money,prestige,oldest\n"
        "0,Small League,SML,CAN,Central Canada,0,3;3,20,1,1,-1,1,1,\n");
  }
  QString path() const { return m_dir.path(); }
  QString planPath() const { return m_dir.filePath(QStringLiteral("database/world")); }
  // Takes the bare table name and replaces the whole table, header included. A test that swaps in
  // a bad table must therefore supply the header too.
  void Write(const char* file, const QString& text) const {
    WriteFile(m_dir.filePath(QStringLiteral("database/world/") + QLatin1String(file)), text);
  }

 private:
  // Removes the folder when it is destroyed, so paths from path() and planPath() are good only
  // while this object lives.
  QTemporaryDir m_dir;
};

// Reduces a folder tree to one hex string, so that two folders can be compared in a single check.
// Both relative names and contents go into the hash, so a renamed file changes the result as well
// as an edited one. The root path is left out, which lets copies in different places match.
QByteArray FolderDigest(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  // QDirIterator promises no order, and the hash depends on the order of its input. Without the
  // sort, equal folders could give different digests.
  files.sort();
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (const QString& name : files) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    hash.addData(name.toUtf8());
    hash.addData(file.readAll());
  }
  return hash.result().toHex();
}

TEST(WorldPlan, ReadsThePlanAndRefusesBadLines) {
  SmallPlanFolder data;
  WorldPlan plan;
  QString error;
  ASSERT_TRUE(ReadWorldPlan(data.planPath(), &plan, &error)) << qPrintable(error);
  // Two nations and fifteen cities: the fourteen towns and Stockholm.
  EXPECT_EQ(plan.nations.size(), 2);
  EXPECT_EQ(plan.cities.size(), 15);
  EXPECT_EQ(plan.regions.at(1).members.size(), 2);
  EXPECT_EQ(plan.TeamCount(), 6);
  EXPECT_EQ(plan.leagues.at(0).oldestAge, 0);  // empty: the level's rule

  struct Case {
    const char* file;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"nations.csv",
       "name,abbreviation,continent,population,share,top,flag,ethnicities\nX,XX,Europe,1,0,1,h:#000000;#FFFFFF,\n",
       "nations.csv, line 2"},
      {"nations.csv", "name,abbreviation,continent,population,share,top,flag,ethnicities\nX,XXX,Atlantis,1,0,1,,\n",
       "unknown continent"},
      {"states.csv", "nation,name,short,population,ethnicities\nNOR,Oslo,OS,1,\n", "unknown nation"},
      {"cities.csv", "nation,state,name,population,latitude,longitude\nCAN,ZZ,Nowhere,1,0,0\n",
       "unknown nation or state"},
      {"regions.csv", "name,kind,members\nNordic,nations,SWE;NOR\n", "unknown member \"NOR\""},
      {"leagues.csv",
       "level,name,abbreviation,nation,region,conferences,divisions,games,playoffs,draft,kind,money,prestige,oldest\n"
       "0,L,L,CAN,,2,5;5;5,82,1,1,-1,1,1,\n",
       "divisions must split evenly"},
      {"leagues.csv", "level,name\n", "no column \"abbreviation\""},
      {"leagues.csv",
       "level,name,abbreviation,nation,region,conferences,divisions,games,playoffs,draft,kind,money,prestige,oldest\n"
       "0,L,L,CAN,,0,3;3,20,1,1,-1,1,1,old\n",
       "oldest age"},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps the other tables valid, so the refusal can come only from
    // the table replaced here.
    SmallPlanFolder bad;
    bad.Write(c.file, QString::fromUtf8(c.text));
    EXPECT_FALSE(ReadWorldPlan(bad.planPath(), &plan, &error)) << c.file;
    EXPECT_TRUE(error.contains(QLatin1String(c.message))) << qPrintable(error);
  }
  // Done last because it spoils the good folder: a table that is absent must be refused by name,
  // just like a bad line.
  QFile::remove(data.planPath() + QStringLiteral("/regions.csv"));
  EXPECT_FALSE(ReadWorldPlan(data.planPath(), &plan, &error));
  EXPECT_TRUE(error.contains(QLatin1String("regions.csv cannot be read"))) << qPrintable(error);
}

TEST(FictionalWorld, SmallPlanMakesAPlayableLeague) {
  FixtureWorld world;
  SmallPlanFolder data;
  // CreateWorldFromPlan is given no folder, so the data folder is switched in the global list
  // before it runs.
  g_FolderList[VKR_APP_DATA] = data.path();
  WorldPlan plan;
  ASSERT_TRUE(ReadWorldPlan(data.planPath(), &plan));
  QString error;
  ASSERT_TRUE(CreateWorldFromPlan(plan, 2015, 7, &error)) << qPrintable(error);

  // The plan holds no date. The year 2015 passed above gives a world that opens on 15 August of
  // that year.
  EXPECT_EQ(WorldDate(), QDate(2015, 8, 15));
  // Nation 0 is Canada, the first row of the table, and it gets the fourteen towns but not
  // Stockholm.
  EXPECT_EQ(g_NationList.at(0)->cities.size(), 14);
  const CLeague* league = GetLeagueByIndex(0);
  ASSERT_TRUE(league);
  EXPECT_EQ(league->GetTeamCount(-1, -1), 6);
  EXPECT_EQ(league->CountDivisions(), 2);
  EXPECT_FALSE(league->schedule.isEmpty());
  EXPECT_TRUE(GetDraftByIndex(league->draftIndex));
  QSet<int> cities;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    // A negative index would mean a club without a city, and the checks below would then count it
    // as a place of its own.
    ASSERT_GE(team->city, 0);
    cities.insert(team->city);
    EXPECT_NE(team->city, g_CityList.size() - 1);  // the last city is never taken
    EXPECT_GE(team->franchiseRoster.size(), 20) << qPrintable(team->name);
    EXPECT_GE(team->generalManager, 0);
    EXPECT_GE(team->headCoach, 0);
    ASSERT_TRUE(GetArenaByIndex(team->arena));
  }
  EXPECT_EQ(cities.size(), 6);  // every club in a city of its own, all in the region's provinces
  // Every player of a club wears a number of his own there.
  QMap<int, QSet<int>> numbers;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    // Numbers need to be unique only within a club, so players without one are passed over.
    if (!player || player->team < 0) continue;
    EXPECT_NE(player->jersey, 0) << qPrintable(player->GetNameWithNumber());
    // The lookup comes before the insert; the other way round each player would clash with
    // himself.
    EXPECT_FALSE(numbers[player->team].contains(player->jersey)) << qPrintable(player->GetNameWithNumber());
    numbers[player->team].insert(player->jersey);
  }
  // Each key is a club that has at least one player. The loop above would also pass with no
  // players at all, and this count rules that out.
  EXPECT_EQ(numbers.size(), 6);
  int owners = 0, freeStaff = 0;
  for (const CPersonal* staff : qAsConst(g_PersonalList)) {
    // Role 3 is the owner. An owner counts only when he has a club, so the total can be held
    // against the six clubs.
    if (staff->role == 3 && staff->team >= 0) ++owners;
    if (staff->team < 0) ++freeStaff;
  }
  EXPECT_EQ(owners, 6);
  EXPECT_EQ(freeStaff, 50);
  for (const CLeagueEvent* event : qAsConst(g_LeagueEventList)) {
    // The list may hold null entries and events marked as deleted; only live ones must not lie
    // before the opening date.
    if (event && !event->isDeleted) {
      EXPECT_GE(event->date, QDate(2015, 8, 15));
    }
  }
}

TEST(ShippedWorld, OneSeedGivesTheSameFolderAnotherSeedOtherPlayers) {
  FixtureWorld world;
  SmallPlanFolder data;
  QTemporaryDir first, second, third;
  // The name becomes the folder name: "Small" is written to quickstart_games/Small.quick under the
  // target folder.
  const ShippedWorld small{QStringLiteral("Small"), 2015, QStringLiteral("A small world")};
  QString error;
  // Seed 5 is used twice and seed 6 once, with the same plan and year. A difference between the
  // first two would mean that something besides the seed steers the result.
  ASSERT_TRUE(WriteShippedWorld(data.path(), first.path(), small, 5, &error)) << qPrintable(error);
  ASSERT_TRUE(WriteShippedWorld(data.path(), second.path(), small, 5, &error)) << qPrintable(error);
  ASSERT_TRUE(WriteShippedWorld(data.path(), third.path(), small, 6, &error)) << qPrintable(error);
  EXPECT_TRUE(g_TeamList.isEmpty());  // the world is emptied after the write

  const QString folder = QStringLiteral("/quickstart_games/Small.quick");
  EXPECT_EQ(FolderDigest(first.path() + folder), FolderDigest(second.path() + folder));
  // Returns an empty array when the file cannot be opened, so the check that follows must come
  // before the comparison of two seeds.
  auto players = [&](const QTemporaryDir& root) {
    QFile file(root.path() + folder + QStringLiteral("/players.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  EXPECT_FALSE(players(first).isEmpty());
  EXPECT_NE(players(first), players(third));
  // At least one logo file for each of the six clubs.
  EXPECT_TRUE(QDir(first.path() + folder + QStringLiteral("/graphics/logo_teams")).entryList(QDir::Files).size() >= 6);
}

// The build's "Majors.quick", copied into a new game folder and loaded as the quick start does.
class MajorsQuickstart : public ::testing::Test {
 protected:
  void SetUp() override {
    source = QDir(BuildDataDir()).filePath(QStringLiteral("../default_data/quickstart_games/Majors.quick"));
    ASSERT_TRUE(QDir(source).exists()) << qPrintable(source);
    // The fixture's members are built before SetUp runs, so g_FolderList is read after world has
    // been constructed.
    const QDir saves(g_FolderList.value(VKR_SAVEDGAMES));
    ASSERT_TRUE(saves.mkpath(QStringLiteral("Majors Test.lg")));
    // The game is opened on a copy, so loading and closing it work on a folder other than the
    // shipped one.
    ASSERT_TRUE(CopyFolderContents(QDir(source), QDir(saves.filePath(QStringLiteral("Majors Test.lg"))), nullptr,
                                   nullptr, nullptr, nullptr, false));
    // DATABASE gets only the folder's name, which must be the same as the one made under the saved
    // games above.
    database = new DATABASE(QStringLiteral("Majors Test.lg"));
    QString error;
    ASSERT_TRUE(database->LoadGame(&error)) << qPrintable(error);
  }
  void TearDown() override {
    // TearDown runs even when an assertion in SetUp has failed, so database may still be null
    // here. The game is closed before the object that holds it is deleted.
    if (database) database->CloseGame(false);
    delete database;
  }
  FixtureWorld world;
  QString source;
  DATABASE* database = nullptr;
};

TEST_F(MajorsQuickstart, HoldsAWholeWorld) {
  // Compares the exact set of files, so a surplus file fails as surely as an absent one. Both
  // lists are sorted because only their contents matter, and subfolders are not listed.
  QStringList expected = QuickstartRecordFiles();
  expected << QStringLiteral("info.dat");
  QStringList present = QDir(source).entryList(QDir::Files);
  expected.sort();
  present.sort();
  EXPECT_EQ(present, expected);
  QuickstartInfo info;
  ASSERT_TRUE(ReadQuickstartInfo(source, &info));
  EXPECT_EQ(info.name, QStringLiteral("Majors"));
  EXPECT_FALSE(info.description.isEmpty());
  QFile continents(source + QStringLiteral("/continents.dat"));
  ASSERT_TRUE(continents.open(QIODevice::ReadOnly));
  // A QDataStream carries no field names, so the values must be read in the order and with the
  // types they were written: first the text, then a 32-bit number.
  QDataStream in(&continents);
  QString version;
  qint32 format = 0;
  in >> version >> format;
  EXPECT_EQ(version, QStringLiteral("2.9.121"));
  EXPECT_EQ(format, 2);

  EXPECT_EQ(WorldDate(), QDate(2015, 8, 15));
  // Nation 174 is looked up by index below, which takes a list of at least 175.
  EXPECT_GE(g_NationList.size(), 175);
  ASSERT_TRUE(GetNationByIndex(174));
  EXPECT_EQ(GetNationByIndex(174)->name, QStringLiteral("The United States"));
  const CLeague* main = GetLeagueByIndex(0);
  ASSERT_TRUE(main);
  EXPECT_GE(main->GetTeamCount(-1, -1), 28);
  EXPECT_LE(main->GetTeamCount(-1, -1), 32);
  EXPECT_TRUE(GetDraftByIndex(main->draftIndex));
  const CLeague* second = GetLeagueByIndex(2);
  ASSERT_TRUE(second);
  EXPECT_NE(second->juniorType, kProfessionalLeague);

  int contracted = 0;
  for (const CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->team >= 0 && player->GetContract(false, false)) ++contracted;
  EXPECT_GE(contracted, 5000);

  int europeanJuniors = 0;
  for (const CLeague* league : qAsConst(g_LeagueList))
    if (league->juniorType == kEuropeanJuniorLeague) ++europeanJuniors;
  EXPECT_EQ(europeanJuniors, 1);

  // The junior leagues keep their players through the season they turn 20, the American one a
  // year longer; every junior the world starts with is inside his league's ages.
  QMap<QString, int> oldest;
  for (const CLeague* league : qAsConst(g_LeagueList))
    if (league->juniorType != kProfessionalLeague) oldest[league->abbreviation] = RulesOf(league)->maximumAge;
  EXPECT_EQ(oldest.value(QStringLiteral("DJHL")), 20);
  EXPECT_EQ(oldest.value(QStringLiteral("LJHL")), 21);
  EXPECT_EQ(oldest.value(QStringLiteral("JRL")), 20);
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    // A null player, club or league ends the chain with a null league, and the player is skipped.
    const CTeam* team = player ? GetTeamByIndex(player->team) : nullptr;
    const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
    if (!league || league->juniorType == kProfessionalLeague) continue;
    // The age he reaches during 2015, whatever his birthday: born in 1995 gives 20, which fits a
    // maximum of 20, while born in 1994 gives 21 and fits only where the maximum is 21.
    const int turns = 2015 - player->GetBirthYear();
    EXPECT_LE(turns, RulesOf(league)->maximumAge) << qPrintable(player->GetNameWithNumber());
    EXPECT_GE(turns, RulesOf(league)->minimumAge) << qPrintable(player->GetNameWithNumber());
  }

  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team->active) continue;
    // Clubs of league 1 must each be tied to a club of league 0 through their first parent slot.
    if (team->league == 1) {
      const CTeam* parent = GetTeamByIndex(team->parentTeams[0]);
      ASSERT_TRUE(parent) << qPrintable(team->name);
      EXPECT_EQ(parent->league, 0);
    }
    // The staff list is searched for an owner by club and role, while the manager and the coach
    // are reached through indexes kept on the club.
    bool owner = false;
    for (const CPersonal* staff : qAsConst(g_PersonalList))
      if (staff->team == team->id && staff->role == 3) owner = true;
    EXPECT_TRUE(owner) << qPrintable(team->name);
    EXPECT_TRUE(GetPersonalByIndex(team->generalManager)) << qPrintable(team->name);
    EXPECT_TRUE(GetPersonalByIndex(team->headCoach)) << qPrintable(team->name);
  }
  // The templates a gameplan may name, with the settings their names promise.
  ASSERT_EQ(g_TacticTemplateList.size(), 3);
  const char* const names[] = {"Balanced", "Defensive", "Attacking"};
  for (int t = 0; t < 3; ++t) {
    const CTacticTemplate* tmpl = g_TacticTemplateList.at(t);
    EXPECT_EQ(tmpl->name, QLatin1String(names[t]));
    EXPECT_EQ(tmpl->id, t);
    EXPECT_EQ(tmpl->category, kNoTacticCategory);
    // These four settings share out a total of 60, so raising one means lowering another.
    EXPECT_EQ(tmpl->settings[5] + tmpl->settings[6] + tmpl->settings[7] + tmpl->settings[8], 60) << names[t];
  }
  const TacticSettings& defensive = g_TacticTemplateList.at(1)->settings;
  const TacticSettings& attacking = g_TacticTemplateList.at(2)->settings;
  // Balanced is the measure: Defensive must take less risk than it and Attacking more.
  EXPECT_LT(defensive[kSettingRiskTaking], g_TacticTemplateList.at(0)->settings[kSettingRiskTaking]);
  EXPECT_GT(attacking[kSettingRiskTaking], g_TacticTemplateList.at(0)->settings[kSettingRiskTaking]);
  EXPECT_GT(attacking[kSettingPullGoalieDownOne], defensive[kSettingPullGoalieDownOne]);  // seconds left

  int events = 0;
  for (const CLeagueEvent* event : qAsConst(g_LeagueEventList)) {
    if (!event || event->isDeleted) continue;
    ++events;
    EXPECT_GE(event->date, QDate(2015, 8, 15)) << qPrintable(event->text);
  }
  // Without this, a world with no live events would pass the date check unnoticed.
  EXPECT_GT(events, 0);
}

}  // namespace
