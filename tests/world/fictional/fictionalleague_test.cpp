/*
 * Creates leagues from requests like those of the wizard's first page and checks the teams,
 * cities, arenas and names that come out. RequestFor turns a row of the structure table into a
 * request, and CreateFictionalLeague makes the records or refuses and leaves none.
 * ApplyFictionalStructure then writes the edits of the structure page back into the created
 * league. Cities link the tests together: teams take them from a shared pool, so earlier leagues
 * reduce what later ones can draw. The helpers turn the results into maps and short texts that can
 * be compared whole.
 */
#include "world/fictional/fictionalleague.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QPair>
#include <QSet>
#include <QTemporaryDir>

#include "fixtures/fictional_world.h"
#include "fixtures/fixture_world.h"
#include "world/fictional/baseworld.h"
#include "world/fictional/structures.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

struct ProgressLog {
  // -1 stands for a display that was not opened, which a total of 0 could not be told from.
  int opened = -1;
  int closed = 0;
  QList<QPair<int, QString>> updates;
  FictionalProgress Progress() {
    return {[this](int total) { opened = total; },
            [this](int value, const QString& text) {
              updates.append({value, text});
            },
            [this] { ++closed; }};
  }
};

// The first page's request for `structure` in the default nation and region.
FictionalLeagueRequest RequestFor(int structure, quint16 kind = kFictionalMainLeague) {
  // The row is used without a check, so `structure` has to be a number the table holds.
  const FictionalStructure* s = GetFictionalStructure(structure);
  FictionalLeagueRequest request;
  request.kind = kind;
  request.conferences = s->conferences;
  request.divisions = s->divisions;
  request.divisionTeams = s->divisionTeams;
  // Falls back to -1 when the world has no nation to offer; the region below does the same.
  request.nationIndex = DefaultFictionalNation() ? DefaultFictionalNation()->GetIndex() : -1;
  request.regionId = DefaultFictionalRegion() ? DefaultFictionalRegion()->GetId() : -1;
  request.name = QStringLiteral("Hockey League");
  request.abbreviation = QStringLiteral("HOL");
  return request;
}

// Teams of the league by (conference, division slot).
QMap<QPair<int, int>, int> TeamsBySlot(const CLeague* league) {
  // The keys use division slots, not running numbers. The second conference starts at slot 4, so
  // its second division is {1, 5}; -1 stands for no conference or no division.
  QMap<QPair<int, int>, int> teams;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team->league == league->id) ++teams[{team->conference, team->division}];
  return teams;
}

// Keeps the slot number with each name, so gaps stay visible: a name in slot 4 with slot 3 empty
// gives "4:Division 1" and no entry for 3.
QStringList NamedSlots(const QVector<QString>& names) {
  QStringList named;
  for (int i = 0; i < names.size(); ++i)
    if (!names.at(i).isEmpty()) named << QStringLiteral("%1:%2").arg(i).arg(names.at(i));
  return named;
}

bool CitiesAreDistinct() {
  QSet<int> cities;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    // Teams without a city do not count as sharing one.
    if (team->city < 0) continue;
    if (cities.contains(team->city)) return false;
    cities.insert(team->city);
  }
  return true;
}

class FictionalLeagueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the random city draws the same in each run.
    RandSeedValue(2015);
    base = BuildWizardBaseWorld(world);
  }
  // Declared before `base`, whose pointers lead to records of this world.
  FixtureWorld world;
  WizardBaseWorld base;
};

TEST_F(FictionalLeagueTest, TheDefaultRequestMakesThirtyTeamsInSixDivisionsOfFiveEachWithCityAndArena) {
  ProgressLog log;
  FictionalLeague made;
  QString error;
  ASSERT_TRUE(CreateFictionalLeague(RequestFor(0), log.Progress(), &made, &error)) << error.toStdString();
  ASSERT_NE(made.league, nullptr);
  EXPECT_EQ(made.league, GetLeagueByIndex(0));
  EXPECT_EQ(made.league->id, 0);
  EXPECT_EQ(made.league->name, QStringLiteral("Hockey League"));
  EXPECT_EQ(made.league->abbreviation, QStringLiteral("HOL"));
  // The default nation stands at index 201 and the default region has the id 21; the request
  // carries an index for one and an id for the other.
  EXPECT_EQ(made.league->nationIndex, 201);
  EXPECT_EQ(made.league->regionId, 21);
  EXPECT_TRUE(made.league->isPlayable);
  ASSERT_EQ(made.rules, GetRulesByIndex(0));
  EXPECT_EQ(made.league->rulesIndex, 0);
  EXPECT_TRUE(made.rules->leagueRights);
  EXPECT_EQ(made.rules->playoffsIndex, -1);

  EXPECT_EQ(NamedSlots(made.league->conferenceNames), QStringList({"0:Conference 1", "1:Conference 2"}));
  EXPECT_EQ(NamedSlots(made.league->divisionNames), QStringList({"0:Division 1", "1:Division 2", "2:Division 3",
                                                                 "4:Division 1", "5:Division 2", "6:Division 3"}));
  // Six divisions of 5 make the 30 teams. Slot 3 stays free, because each conference has four
  // slots and fills three.
  const QMap<QPair<int, int>, int> expected = {{{0, 0}, 5}, {{0, 1}, 5}, {{0, 2}, 5},
                                               {{1, 4}, 5}, {{1, 5}, 5}, {{1, 6}, 5}};
  EXPECT_EQ(TeamsBySlot(made.league), expected);

  ASSERT_EQ(g_TeamList.size(), 30);
  ASSERT_EQ(g_ArenaList.size(), 30);
  QSet<int> arenas;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    EXPECT_TRUE(team->active);
    const CCity* city = GetCityByIndex(team->city);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->GetNationIndex(), 201);
    EXPECT_EQ(team->name, city->GetName());
    const CArena* arena = GetArenaByIndex(team->arena);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->id, team->arena);
    EXPECT_GT(arena->capacity, 0);
    arenas.insert(team->arena);
  }
  // A set drops duplicates, so 30 entries for 30 teams mean that no two share an arena.
  EXPECT_EQ(arenas.size(), 30);
  EXPECT_TRUE(CitiesAreDistinct());

  EXPECT_EQ(log.opened, 30);
  ASSERT_EQ(log.updates.size(), 30);
  // The values run from 0 to 29 and are reported once per team, so the last one stays one below
  // the opened total.
  for (int t = 0; t < 30; ++t) EXPECT_EQ(log.updates.at(t), qMakePair(t, QStringLiteral("Create Teams ...")));
  EXPECT_EQ(log.closed, 1);

  // A second league drawing in the same region takes none of the taken cities.
  ASSERT_TRUE(CreateFictionalLeague(RequestFor(0, kFictionalJuniorLeague), {}, &made, &error));
  EXPECT_EQ(made.league->id, 1);
  EXPECT_EQ(g_TeamList.size(), 60);
  EXPECT_TRUE(CitiesAreDistinct());
}

TEST_F(FictionalLeagueTest, StructuresPlaceTheirTeamsInTheSlotsTheirShapeGives) {
  struct Case {
    int structure;
    QMap<QPair<int, int>, int> teams;
    QStringList conferences;
    QStringList divisions;
  };
  // With conferences the division names start again at 1 in each conference; without them they
  // count from 0 and match the slot. Structure 1 splits its 30 teams as 8, 8, 7 and 7, and
  // structure 18 puts 14 teams in one group with no names.
  const Case cases[] = {
      // Five divisions in two conferences: 3 and 2, the second reading entries 2 and 3.
      {10,
       {{{0, 0}, 4}, {{0, 1}, 4}, {{0, 2}, 5}, {{1, 4}, 5}, {{1, 5}, 4}},
       {"0:Conference 1", "1:Conference 2"},
       {"0:Division 1", "1:Division 2", "2:Division 3", "4:Division 1", "5:Division 2"}},
      {14, {{{-1, 0}, 6}, {{-1, 1}, 6}, {{-1, 2}, 6}}, {}, {"0:Division 0", "1:Division 1", "2:Division 2"}},
      {15, {{{-1, 0}, 8}, {{-1, 1}, 8}}, {}, {"0:Division 0", "1:Division 1"}},
      {1,
       {{{0, 0}, 8}, {{0, 1}, 8}, {{1, 4}, 7}, {{1, 5}, 7}},
       {"0:Conference 1", "1:Conference 2"},
       {"0:Division 1", "1:Division 2", "4:Division 1", "5:Division 2"}},
      {18, {{{-1, -1}, 14}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.structure);
    // A world for each case, so that cities and teams taken by one structure do not count in the
    // next.
    FixtureWorld fresh;
    BuildWizardBaseWorld(fresh);
    FictionalLeague made;
    ASSERT_TRUE(CreateFictionalLeague(RequestFor(c.structure), {}, &made));
    EXPECT_EQ(TeamsBySlot(made.league), c.teams);
    EXPECT_EQ(NamedSlots(made.league->conferenceNames), c.conferences);
    EXPECT_EQ(NamedSlots(made.league->divisionNames), c.divisions);
  }
}

TEST_F(FictionalLeagueTest, TooFewFreeCitiesGiveTheMessageAndNoRecord) {
  // The shore region is small on purpose for these tests: three free cities are fewer than most
  // structures ask for.
  EXPECT_EQ(FreeCities(base.shore, nullptr).size(), 3);
  // Aland's second city is the last of the list, which is never taken.
  EXPECT_EQ(FreeCities(nullptr, base.aland), QList<int>({base.aland->cities.first()->id}));
  // With neither region nor nation there is no place to search, and the result is empty, not the
  // whole city list.
  EXPECT_TRUE(FreeCities(nullptr, nullptr).isEmpty());

  struct Case {
    const char* what;
    int nation;
    int region;
    int structure;
  };
  const Case cases[] = {{"3 free cities, 30 teams", base.wizardland->GetIndex(), base.shore->GetId(), 0},
                        {"1 free city, 6 teams", base.aland->GetIndex(), -1, 32},
                        {"a nation without cities", 5, -1, 33}};
  // The cases share one world. That works only because a refused request leaves nothing behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FictionalLeagueRequest request = RequestFor(c.structure);
    request.nationIndex = c.nation;
    request.regionId = c.region;
    ProgressLog log;
    FictionalLeague made;
    QString error;
    EXPECT_FALSE(CreateFictionalLeague(request, log.Progress(), &made, &error));
    EXPECT_EQ(error, QStringLiteral("No free city is left in the chosen nation or region."));
    EXPECT_EQ(made.league, nullptr);
    EXPECT_TRUE(g_LeagueList.isEmpty());
    EXPECT_TRUE(g_RulesList.isEmpty());
    EXPECT_TRUE(g_TeamList.isEmpty());
    EXPECT_TRUE(g_ArenaList.isEmpty());
    // The cities are counted before the display opens, so a refusal does not flash a progress
    // window.
    EXPECT_EQ(log.opened, -1);
  }
}

TEST_F(FictionalLeagueTest, TheCityDrawEndsOnTheLastFreeCityAndOnNone) {
  FictionalLeague made;
  FictionalLeagueRequest request = RequestFor(32);  // 6 teams
  // The team counts in the request decide, not the structure's own 6: two teams are made, and 3 -
  // 2 leaves one free city in the shore region.
  request.divisionTeams = {2};
  request.regionId = base.shore->GetId();
  ASSERT_TRUE(CreateFictionalLeague(request, {}, &made));
  const QList<int> left = FreeCities(base.shore, nullptr);
  ASSERT_EQ(left.size(), 1);
  // The draw is random, so one hit would prove little; twenty draws must all end on the only city
  // left.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(PickFreeCity(base.shore, nullptr), left.first());
  // Takes the last city. The two -1 values put the team outside any conference and division.
  AddFictionalTeam(made.league, left.first(), -1, -1, kFictionalMainLeague);
  // With nothing left the draw returns -1 instead of searching on.
  EXPECT_EQ(PickFreeCity(base.shore, nullptr), -1);
  EXPECT_EQ(PickFreeCity(nullptr, nullptr), -1);
}

TEST_F(FictionalLeagueTest, AMinorLeagueOfTheMainLeaguesNationAndRegionGoesNearItsParents) {
  FictionalLeague main;
  // The main league has to exist first, since the minor league's teams look for their parents in
  // it.
  ASSERT_TRUE(CreateFictionalLeague(RequestFor(32), {}, &main));
  FictionalLeagueRequest minor = RequestFor(32, kFictionalMinorLeague);
  // In the main league's own nation and region the farm teams are placed by their parents, so none
  // of them has to be covered by the count of free cities there.
  EXPECT_EQ(TeamsNeedingFreeCities(minor), 0);
  minor.regionId = -1;
  // Another region, here none at all, ends that rule and all 6 teams need free cities again.
  EXPECT_EQ(TeamsNeedingFreeCities(minor), 6);
  minor.regionId = base.coast->GetId();
  FictionalLeague farm;
  ASSERT_TRUE(CreateFictionalLeague(minor, {}, &farm));
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (team->league != farm.league->id) continue;
    // parentTeams holds team indexes, so the parent is looked up before its league can be
    // compared.
    const CTeam* parent = GetTeamByIndex(team->parentTeams[0]);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->league, main.league->id);
  }
  EXPECT_TRUE(CitiesAreDistinct());
}

TEST_F(FictionalLeagueTest, ALeagueThatCannotBeSetUpLeavesNoRecord) {
  QTemporaryDir empty;
  g_FolderList[VKR_APP_DATA] = empty.path();  // no "penalties.csv"
  FictionalLeague made;
  QString error;
  // The same request succeeds in the first test, so it is the replaced data folder that makes it
  // fail and not a lack of cities.
  EXPECT_FALSE(CreateFictionalLeague(RequestFor(0), {}, &made, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(g_LeagueList.isEmpty());
  EXPECT_TRUE(g_TeamList.isEmpty());
}

TEST(FictionalLeagueOnTheShippedBaseWorld, ThirtyTeamsInNorthAmericaEachInACityOfItsOwn) {
  FixtureWorld world;
  if (UseBuiltBaseWorld().isEmpty()) GTEST_SKIP() << "Majors.quick is not built";
  ASSERT_EQ(ImportBaseWorld(FictionalProgress{}), BaseWorldImport::kImported);
  // The shipped world has fewer than 202 nations and no region 21: the first page falls back.
  EXPECT_EQ(DefaultFictionalNation(), g_NationList.value(201, g_NationList.value(0)));
  EXPECT_EQ(DefaultFictionalRegion(), GetRegionById(21));

  RandSeedValue(2015);
  // The default nation and region are replaced below by ones looked up by name, so the draw does
  // not depend on the fallback.
  FictionalLeagueRequest request = RequestFor(0);
  request.nationIndex = GetNationIndexByName(QStringLiteral("The United States"));
  const CRegion* northAmerica = GetRegionByName(QStringLiteral("North America"));
  ASSERT_NE(northAmerica, nullptr);
  request.regionId = northAmerica->GetId();
  FictionalLeague made;
  QString error;
  ASSERT_TRUE(CreateFictionalLeague(request, {}, &made, &error)) << error.toStdString();
  ASSERT_EQ(g_TeamList.size(), 30);
  EXPECT_EQ(g_ArenaList.size(), 30);
  EXPECT_TRUE(CitiesAreDistinct());
  for (const CTeam* team : qAsConst(g_TeamList)) {
    const CCity* city = GetCityByIndex(team->city);
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(northAmerica->ContainsCity(city)) << city->GetNameWithState().toStdString();
    // The last city of the list is left out of the draw, so the highest index a team can hold is
    // size - 2.
    EXPECT_LT(team->city, g_CityList.size() - 1);
  }
}

class FictionalStructureTest : public FictionalLeagueTest {
 protected:
  void SetUp() override {
    // Has to run first: it seeds the draw and builds the cities that the league below needs.
    FictionalLeagueTest::SetUp();
    ASSERT_TRUE(CreateFictionalLeague(RequestFor(0), {}, &made));
  }
  // The row of team `index` as the structure page shows it.
  FictionalTeamEdit Row(int index) const {
    const CTeam* team = g_TeamList.at(index);
    const CArena* arena = GetArenaByIndex(team->arena);
    FictionalTeamEdit row;
    row.teamIndex = index;
    row.name = team->name;
    row.nickname = team->nickname;
    row.abbreviation = team->abbreviation3;
    // The page names a city by its text with the state, and applying the row finds the city again
    // by that same text.
    row.city = GetCityByIndex(team->city)->GetNameWithState();
    row.market = team->market;
    row.fans = team->fans;
    row.arenaName = arena->name;
    row.capacity = arena->capacity;
    return row;
  }
  FictionalLeague made;
};

TEST_F(FictionalStructureTest, TheRowsAreWrittenBackWithTheCapacityClampedAndOnlyExactCities) {
  // Taken from the cities no team uses, so moving the first team there cannot clash with another.
  const int free = FreeCities(base.coast, nullptr).first();
  const CCity* freeCity = GetCityByIndex(free);
  FictionalStructureEdit edit;
  edit.conferenceNames = QStringList({"East", "West", ""});
  // The list goes by slot: entries 0 and 1 belong to the first conference, 3 and 4 here to the
  // second in list order, which the result shows as slots 4 and 5.
  edit.divisionNames = QStringList({"Atlantic", "Metro", "", "Central", "Pacific", "", "", "", ""});
  FictionalTeamEdit first = Row(0);
  // The leading blank and the angle brackets have to come back unchanged, as names are stored as
  // typed.
  first.name = QStringLiteral(" Harbour <b>");
  first.nickname = QString();
  first.abbreviation = QStringLiteral("HBK");
  first.city = freeCity->GetNameWithState();
  first.market = 5;
  first.fans = 4;
  first.arenaName = QStringLiteral("The Barn");
  first.capacity = 30000;
  FictionalTeamEdit second = Row(1);
  // City, market and fans of the second team are remembered before the call, because its row
  // carries values that must not be taken over.
  const int secondCity = g_TeamList.at(1)->city;
  second.city = freeCity->GetNameWithState().toLower();
  // -1 for the market and 7 for the fans are outside what is accepted, so the team keeps its old
  // values.
  second.market = -1;
  second.fans = 7;
  second.capacity = 500;
  const quint16 secondMarket = g_TeamList.at(1)->market;
  const quint16 secondFans = g_TeamList.at(1)->fans;
  edit.teams = {first, second};

  ProgressLog log;
  const FictionalStructureResult result = ApplyFictionalStructure(made.league, made.rules, edit, log.Progress());
  EXPECT_EQ(result.playoffs, nullptr);
  EXPECT_EQ(result.draft, nullptr);

  const CTeam* team = g_TeamList.at(0);
  EXPECT_EQ(team->name, QStringLiteral(" Harbour <b>"));
  EXPECT_EQ(team->nickname, QString());
  EXPECT_EQ(team->abbreviation3, QStringLiteral("HBK"));
  EXPECT_EQ(team->city, free);
  EXPECT_EQ(team->market, 5);
  EXPECT_EQ(team->fans, 4);
  EXPECT_EQ(GetArenaByIndex(team->arena)->name, QStringLiteral("The Barn"));
  // The capacity is held between 1000 and 25000: 30000 comes down to 25000, and the 500 of the
  // second row goes up to 1000.
  EXPECT_EQ(GetArenaByIndex(team->arena)->capacity, 25000);

  const CTeam* other = g_TeamList.at(1);
  EXPECT_EQ(other->city, secondCity);  // the same name in other letter case names no city
  EXPECT_EQ(other->market, secondMarket);
  EXPECT_EQ(other->fans, secondFans);
  EXPECT_EQ(GetArenaByIndex(other->arena)->capacity, 1000);

  EXPECT_EQ(NamedSlots(made.league->conferenceNames), QStringList({"0:East", "1:West"}));
  EXPECT_EQ(NamedSlots(made.league->divisionNames), QStringList({"0:Atlantic", "1:Metro", "4:Central", "5:Pacific"}));
  // Counts named divisions only. Clearing the third name in both conferences leaves 4 of 6.
  EXPECT_EQ(made.league->CountDivisions(), 4);
  // Slot 6 has lost its name, yet its teams stay in it; renaming does not move teams.
  EXPECT_EQ(g_TeamList.at(29)->division, 6);  // teams keep their slots

  // The last value is 14 for a total of 15, so the values count from 0 here as well.
  EXPECT_EQ(log.opened, 15);
  EXPECT_EQ(log.updates.size(), 15);
  EXPECT_EQ(log.updates.last(), qMakePair(14, QStringLiteral("Processing ...")));
  EXPECT_EQ(log.closed, 1);
}

TEST_F(FictionalStructureTest, PlayoffsAndTheEntryDraftAreMadeOnlyWhenChosen) {
  const qint32 draftIndex = made.league->draftIndex;
  // An empty edit chooses neither playoffs nor draft, and the draft index has to keep whatever
  // value it had.
  ApplyFictionalStructure(made.league, made.rules, {}, {});
  EXPECT_TRUE(g_TournamentList.isEmpty());
  EXPECT_TRUE(g_DraftList.isEmpty());
  EXPECT_EQ(made.rules->playoffsIndex, -1);
  EXPECT_EQ(made.league->draftIndex, draftIndex);

  FictionalStructureEdit edit;
  edit.playoffs = true;
  edit.entryDraft = true;
  const FictionalStructureResult result = ApplyFictionalStructure(made.league, made.rules, edit, {});
  ASSERT_NE(result.playoffs, nullptr);
  // The id equals the position in the list, and the rules refer to the playoffs by that number;
  // the draft and the league are tied the same way below.
  EXPECT_EQ(result.playoffs, g_TournamentList.value(0));
  EXPECT_EQ(result.playoffs->id, 0);
  EXPECT_EQ(result.playoffs->leagueId, made.league->id);
  EXPECT_EQ(made.rules->playoffsIndex, 0);
  ASSERT_NE(result.draft, nullptr);
  EXPECT_EQ(result.draft, g_DraftList.value(0));
  EXPECT_EQ(result.draft->id, 0);
  EXPECT_EQ(made.league->draftIndex, 0);
}

TEST_F(FictionalStructureTest, RowsOfTeamsOutsideTheLeagueAreNotWritten) {
  FictionalLeague junior;
  ASSERT_TRUE(CreateFictionalLeague(RequestFor(32, kFictionalJuniorLeague), {}, &junior));
  // The first league has teams 0 to 29, so index 30 is the first team of the junior league.
  FictionalTeamEdit row = Row(30);
  const QString name = row.name;
  row.name = QStringLiteral("Elsewhere");
  FictionalStructureEdit edit;
  edit.teams = {row};
  // The edit is applied to the first league, so a row whose team belongs to another league is
  // passed over.
  ApplyFictionalStructure(made.league, made.rules, edit, {});
  EXPECT_EQ(g_TeamList.at(30)->name, name);
}

TEST(FictionalStructures, TheTableAndTheMinorLeagueChoices) {
  for (int n = 0; n < kFictionalStructureCount; ++n) {
    const FictionalStructure* s = GetFictionalStructure(n);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->number, n);
    // The text starts with the team count: the first word of "30 teams, 2 conferences, ..." is
    // "30", which has to match the sum kept in the table.
    EXPECT_EQ(FictionalStructureText(n).section(QLatin1Char(' '), 0, 0).toInt(), s->TeamCount()) << n;
  }
  EXPECT_EQ(GetFictionalStructure(-1), nullptr);
  EXPECT_EQ(GetFictionalStructure(34), nullptr);
  EXPECT_EQ(FictionalStructureText(0), QStringLiteral("30 teams, 2 conferences, 6 divisions, 82 Games"));
  // Structures 2 and 15 apply more divisions than they name.
  EXPECT_EQ(GetFictionalStructure(2)->divisionTeams, QList<int>({5, 5, 5, 5, 5, 5}));
  EXPECT_EQ(GetFictionalStructure(2)->games, 76);
  EXPECT_EQ(GetFictionalStructure(15)->divisions, 2);

  struct Case {
    int teams;
    QList<int> structures;
    int height;
  };
  // The height is 20 for each offered structure: three give 60, six give 120 and none gives 0.
  const Case cases[] = {{30, {0, 1, 2}, 60}, {14, {16, 17, 18, 19, 20, 21}, 120},
                        {16, {15}, 20},      {12, {22, 23, 24, 25}, 80},
                        {6, {32, 33}, 40},   {13, {}, 0}};
  for (const Case& c : cases) {
    // Starts at -1, so that the 0 expected for 13 teams proves the height was written even when
    // nothing is offered.
    int height = -1;
    EXPECT_EQ(MinorFictionalStructures(c.teams, &height), c.structures) << c.teams;
    EXPECT_EQ(height, c.height) << c.teams;
  }
}

}  // namespace
