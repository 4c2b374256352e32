// The commissioner's team editor as one world step: ApplyTeamEdits and what it starts from.
#include <gtest/gtest.h>

#include <QFile>

#include "fixtures/heard_events.h"
#include "fixtures/teamedit_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/facedata.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamedit.h"

namespace {

// Gives each test a fresh world with one team to edit and a rival, both with five picture files on
// disk. The paths are noted when the files are written, so a test can still ask which of them
// exist after the edit has renamed the team.
class TeamRecordEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to come first: it fills the world and returns the team and rival whose files are
    // written next.
    w = BuildTeamEditWorld(world);
    files = WriteUniformFiles(*w.team);
    rivalFiles = WriteUniformFiles(*w.rival);
  }
  // Jersey, jacket, helmet, goalie helmet, cap (WriteUniformFiles).
  QStringList Named(std::initializer_list<int> which) const { return FileNames(files, which); }

  FixtureWorld world;
  TeamEditWorld w;
  // Paths under the name the team had when they were written; a later rename does not change them.
  QStringList files;
  QStringList rivalFiles;
};

TEST_F(TeamRecordEditTest, StartsFromTheStoredTeamAndItsPicksOfThreeDraftYears) {
  const TeamEdits e = ReadTeamEdits(*w.team);
  EXPECT_EQ(e.name, QStringLiteral("Team 0"));
  EXPECT_EQ(e.nickname, QStringLiteral("Wolves"));
  EXPECT_EQ(e.city, GetCityByIndex(w.team->city)->GetNameWithStateAndNation());
  EXPECT_TRUE(e.finances);
  EXPECT_EQ(e.arena, w.team->arena);
  EXPECT_EQ(e.arenaName, QStringLiteral("Arena 0"));
  EXPECT_EQ(e.colours[kHelmetSecondColour], w.team->helmetColor2);
  // Two rounds a year from 2015 on; the second draft's single round the same years.
  ASSERT_EQ(e.firstDraftPicks.size(), 6);
  // Picks run by year, then round, so the index is 2 x (year - 2015) + round - 1. Index 3 is 2016
  // round 2 and index 5 is 2017 round 2.
  EXPECT_EQ(e.firstDraftPicks[0].year, 2015);
  EXPECT_EQ(e.firstDraftPicks[5].year, 2017);
  EXPECT_EQ(e.firstDraftPicks[5].round, 2);
  // A pick nobody has traded names the team itself as owner, not an empty index.
  EXPECT_EQ(e.firstDraftPicks[3].owner, w.team->id);
  ASSERT_EQ(e.secondDraftPicks.size(), 3);

  // A generic league's team shows no finances.
  w.standard.leagues.north->isOtherLeague = true;
  // The finances flag follows the league at the moment of reading, so a second read of the same
  // team gives another answer.
  EXPECT_FALSE(ReadTeamEdits(*w.team).finances);
  // Without league: no finances and no picks.
  w.team->league = 99;
  EXPECT_FALSE(ReadTeamEdits(*w.team).finances);
  EXPECT_TRUE(ReadTeamEdits(*w.team).firstDraftPicks.isEmpty());
}

TEST_F(TeamRecordEditTest, TheDraftYearsStartAfterADraftThatIsOver) {
  CDraft& draft = *w.standard.leagues.draft;
  // The draft is on 25 June 2015. The concluded flag decides on that day alone: the day before,
  // 2015 stays first even with the flag set, and the day after, 2016 is first even without it.
  const struct {
    const char* what;
    QDate today;
    bool concluded;
    int first;
  } cases[] = {
      {"before the draft", QDate(2015, 6, 24), true, 2015},
      {"its day, not concluded", QDate(2015, 6, 25), false, 2015},
      {"its day, concluded", QDate(2015, 6, 25), true, 2016},
      {"after it", QDate(2015, 6, 26), false, 2016},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    world.SetWorldDate(c.today);
    draft.isConcluded = c.concluded;
    EXPECT_EQ(FirstEditedDraftYear(draft), c.first);
  }
}

TEST_F(TeamRecordEditTest, SavesEveryFieldInOneStep) {
  // Starting from the stored values matters: colours left as read count as unchanged, which is why
  // all five files must survive at the end of the first edit.
  TeamEdits e = ReadTeamEdits(*w.team);
  const CCity* city = w.standard.geography.cities.helsinki;
  e.name = QStringLiteral("Harbour");
  e.nickname = QStringLiteral("Gulls");
  e.abbreviation = QStringLiteral("HBG");
  // The city travels as display text and is resolved back to an id on applying, so the text has to
  // match what GetNameWithStateAndNation gives.
  e.city = city->GetNameWithStateAndNation();
  e.nicknameFirst = true;
  e.marketSize = 5;
  e.fanLoyalty = 4;
  // Name, capacity, quality and boxes go to the arena chosen here, not to the one the team had
  // before. Arena 1 is therefore renamed while arena 0 keeps its name.
  e.arena = w.standard.arenas[1]->id;
  e.averageAttendance = 12000;
  e.arenaName = QStringLiteral("Harbour Hall");
  e.arenaCapacity = 15000;
  e.arenaQuality = 4;
  e.luxuryBoxes = 40;
  e.firstDraftPicks[1].owner = w.rival->id;  // 2015, round 2
  // Index 2 is 2016 round 1. An owner of kNoIndex leaves the stored owner alone, so the pick is
  // still the team's own afterwards.
  e.firstDraftPicks[2].owner = kNoIndex;     // no choice: stays
  e.secondDraftPicks[0].owner = w.rival->id;
  // Created just before the call so that it hears this step alone; however many fields change, one
  // event is sent.
  HeardEvents heard;
  ASSERT_TRUE(ApplyTeamEdits(w.team->id, e));
  EXPECT_EQ(heard.names, QStringList{QStringLiteral("TeamEdited")});
  EXPECT_EQ(w.team->GetFullName(-1), QStringLiteral("Gulls Harbour"));
  EXPECT_EQ(w.team->abbreviation, QStringLiteral("HBG"));
  EXPECT_EQ(w.team->city, city->id);
  EXPECT_EQ(w.team->market, 5);
  EXPECT_EQ(w.team->fans, 4);
  EXPECT_EQ(w.team->arena, w.standard.arenas[1]->id);
  EXPECT_EQ(w.team->averageAttendance, 12000);
  EXPECT_EQ(w.standard.arenas[1]->name, QStringLiteral("Harbour Hall"));
  EXPECT_EQ(w.standard.arenas[1]->capacity, 15000);
  EXPECT_EQ(w.standard.arenas[0]->name, QStringLiteral("Arena 0"));  // the old arena untouched
  EXPECT_EQ(w.team->GetDraftPickOwner(2015, 2), w.rival->id);
  EXPECT_EQ(w.team->GetDraftPickOwner(2016, 1), w.team->id);
  EXPECT_EQ(w.team->GetDaftPickOwner(2015, 1), w.rival->id);
  // Only names and picks changed: no uniform file goes.
  EXPECT_EQ(ExistingFiles(files).size(), 5);

  // A city text that names no city, and an arena of "None", keep the city and write no arena.
  e.city = QStringLiteral("Atlantis");
  e.arena = kNoIndex;
  e.arenaName = QStringLiteral("Nowhere");
  ASSERT_TRUE(ApplyTeamEdits(w.team->id, e));
  EXPECT_EQ(w.team->city, city->id);
  // Here kNoIndex is stored as the choice of no arena, unlike a draft pick's owner, where it means
  // no change.
  EXPECT_EQ(w.team->arena, kNoIndex);
  EXPECT_EQ(w.standard.arenas[1]->name, QStringLiteral("Harbour Hall"));
}

TEST_F(TeamRecordEditTest, HiddenFinancesKeepTheirStoredValues) {
  // Set before the read, so the edits arrive with finances off.
  w.standard.leagues.north->isOtherLeague = true;
  w.team->market = 3;
  TeamEdits e = ReadTeamEdits(*w.team);
  e.marketSize = 0;  // what a hidden widget would hold
  e.arena = kNoIndex;
  e.arenaName = QStringLiteral("Hidden");
  e.averageAttendance = 0;
  ASSERT_TRUE(ApplyTeamEdits(w.team->id, e));
  EXPECT_EQ(w.team->market, 3);
  // With finances shown, an arena of kNoIndex would clear the team's arena; hidden, it is ignored
  // together with the name, market and attendance.
  EXPECT_EQ(w.team->arena, w.standard.arenas[0]->id);
  EXPECT_EQ(w.standard.arenas[0]->name, QStringLiteral("Arena 0"));
  EXPECT_EQ(w.team->averageAttendance, 1000);
}

TEST_F(TeamRecordEditTest, RefusesValuesOutOfRangeAndChangesNothing) {
  // Each case puts one field outside its range or names a record that does not exist, such as 501
  // boxes or owner 500. The lambdas capture nothing, so they convert to plain function pointers.
  const struct {
    const char* what;
    void (*spoil)(TeamEdits&);
  } cases[] = {
      {"market 6", [](TeamEdits& e) { e.marketSize = 6; }},
      {"loyalty 5", [](TeamEdits& e) { e.fanLoyalty = 5; }},
      {"attendance 30001", [](TeamEdits& e) { e.averageAttendance = 30001; }},
      {"an unknown arena", [](TeamEdits& e) { e.arena = 77; }},
      {"capacity -1", [](TeamEdits& e) { e.arenaCapacity = -1; }},
      {"quality 6", [](TeamEdits& e) { e.arenaQuality = 6; }},
      {"501 boxes", [](TeamEdits& e) { e.luxuryBoxes = 501; }},
      {"an owner naming no team", [](TeamEdits& e) { e.firstDraftPicks[0].owner = 500; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TeamEdits e = ReadTeamEdits(*w.team);
    // These two changes are valid by themselves. If anything were written before all fields had
    // been checked, the new name would stick or the helmet pictures would be gone.
    e.name = QStringLiteral("Changed");
    e.colours[kHelmetMainColour] = Qt::darkCyan;
    c.spoil(e);
    HeardEvents heard;
    EXPECT_FALSE(ApplyTeamEdits(w.team->id, e));
    EXPECT_TRUE(heard.names.isEmpty());
    EXPECT_EQ(w.team->name, QStringLiteral("Team 0"));
    EXPECT_EQ(ExistingFiles(files).size(), 5);
  }
  // No team has id 100, so even unspoiled edits are refused.
  EXPECT_FALSE(ApplyTeamEdits(100, ReadTeamEdits(*w.team)));
}

// Each colour group deletes its own pictures, named by the name the team had before the edit.
TEST_F(TeamRecordEditTest, AColourChangeDeletesTheOldNamesPicturesOfItsGroup) {
  const struct {
    const char* what;
    TeamColourKind kind;
    std::initializer_list<int> left;  // of jersey, jacket, helmet, goalie helmet, cap
  } cases[] = {
      {"primary", kPrimaryColour, {0, 1, 2, 3, 4}},
      {"one helmet colour", kHelmetSecondColour, {0, 1}},
      {"one jersey colour", kJerseyThirdColour, {2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The round before left the team as "Renamed" with some files deleted, so the name goes back
    // first and the five files are written again under it.
    w.team->name = QStringLiteral("Team 0");
    files = WriteUniformFiles(*w.team);
    for (CPlayer* player : g_PlayerList)
      if (player) {
        if (!player->faceData) player->faceData = new CFaceData();
        // Cleared for everyone, so a flag found set after the edit was set by this edit.
        player->faceData->homePictureNeedsUpdate = false;
      }
    TeamEdits e = ReadTeamEdits(*w.team);
    e.name = QStringLiteral("Renamed");
    // The colour changed in an earlier round is still stored and is read back unchanged, so each
    // round changes just its own kind.
    e.colours[c.kind] = QColor(1, 2, 3);
    ASSERT_TRUE(ApplyTeamEdits(w.team->id, e));
    EXPECT_EQ(ExistingFiles(files), Named(c.left));
    EXPECT_EQ(ExistingFiles(rivalFiles).size(), 5);  // another team's pictures stay
    EXPECT_EQ(GetTeamColour(*w.team, c.kind), QColor(1, 2, 3));
    const CPlayer* own = w.standard.leagues.players[0];    // of northA
    const CPlayer* other = w.standard.leagues.players[1];  // of northB
    // Holds for the primary colour too: it deletes no uniform file but still marks the home
    // pictures of the team's players as out of date.
    EXPECT_TRUE(own->faceData->homePictureNeedsUpdate);
    EXPECT_FALSE(other->faceData->homePictureNeedsUpdate);
  }
}

TEST_F(TeamRecordEditTest, ANameOfPathCharactersOrNoneDeletesOnlyInsideTheFolder) {
  // Renamed "../x": the files of the name before go, nothing beside the folder.
  TeamEdits e = ReadTeamEdits(*w.team);
  e.name = QStringLiteral("../x");
  e.nickname.clear();
  // One helmet colour takes helmet, goalie helmet and cap (2, 3, 4), leaving jersey and jacket (0,
  // 1).
  e.colours[kHelmetMainColour] = Qt::darkRed;
  ASSERT_TRUE(ApplyTeamEdits(w.team->id, e));
  EXPECT_EQ(ExistingFiles(files), Named({0, 1}));
  // Edited again under that name: its own pictures lie inside the folders, the outside stays.
  const QStringList pathNamed = WriteUniformFiles(*w.team);
  ASSERT_EQ(pathNamed.size(), 5);
  EXPECT_TRUE(pathNamed[2].contains(QStringLiteral("/helmet_pics/helmet_")));
  // A helmet and a jersey colour together cover all five pictures, so nothing written under the
  // new name may remain.
  e.colours[kHelmetMainColour] = Qt::darkGreen;
  e.colours[kJerseyMainColour] = Qt::darkGreen;
  ASSERT_TRUE(ApplyTeamEdits(w.team->id, e));
  EXPECT_TRUE(ExistingFiles(pathNamed).isEmpty());
  EXPECT_EQ(ExistingFiles(w.outside).size(), 3);

  // A team without name or nickname deletes nothing, not the bare "helmet_.png" of no team.
  w.team->name.clear();
  // Dropping the last path part of an outside file gives the folder it lies in, and the two bare
  // names are built from there.
  const QStringList bare = {w.outside[0].section(QLatin1Char('/'), 0, -2) + QStringLiteral("/helmet_pics/helmet_.png"),
                            w.outside[0].section(QLatin1Char('/'), 0, -2) + QStringLiteral("/helmet_pics/cap_.png")};
  for (const QString& path : bare) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Read again because the old edits still hold "../x" and would give the team its name back.
  e = ReadTeamEdits(*w.team);
  e.colours[kHelmetMainColour] = Qt::yellow;
  ASSERT_TRUE(ApplyTeamEdits(w.team->id, e));
  EXPECT_EQ(ExistingFiles(bare).size(), 2);
  EXPECT_EQ(w.team->helmetColor1, QColor(Qt::yellow));
}

}  // namespace
