// The last stages of the world creation on small fixture worlds: scouting regions, the league
// calendar, jersey numbers, scouts' home states, the contract clean-up, the major-junior rights,
// the quick-start export and the hand-over.
#include "world/masterdb/modernworldfinish.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/database/quickstart.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Builds a run from the three start choices alone; whatever else the run holds, such as its
// progress callback, keeps its default. StartOf(true) is therefore a historical start of the 2015
// season.
ModernWorldRun StartOf(bool historical = false, bool openingDay = false, int season = 2015) {
  ModernWorldRun run;
  run.start.historical = historical;
  run.start.openingDay = openingDay;
  run.start.season = season;
  return run;
}

// Order and repeats are kept, so the comparisons below also check in which order a region received
// its states and whether one came twice.
QStringList StateNames(const CRegion* region) {
  QStringList names;
  for (const CState* state : region->states) names << state->name;
  return names;
}

// Nations and states of both continents, and the source regions the scouting regions read; the
// Asian nation is a member of the non-European region.
class ScoutingRegionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list order fixes the numbers used below: 0 is Canada, 1 the United States, 2 Sweden, 3
    // Finland, 4 Russia and 5 Japan. Inserting a nation in the middle would move states to the
    // wrong country.
    for (const char* name : {"Canada", "The United States", "Sweden", "Finland", "Russia", "Japan"})
      nations << world.AddNation(QString::fromUtf8(name), QString::fromUtf8(name).left(3), 1000);
    const auto state = [this](int nation, const char* name) {
      CState* s = world.AddState(nation, QString::fromUtf8(name), QString::fromUtf8(name).left(2), 100);
      return s;
    };
    // The order in which the states are added shows up again in the result: Rest of World lists
    // Stockholm, Moscow and Tokyo in this sequence.
    ontario = state(0, "Ontario");
    quebec = state(0, "Québec");
    michigan = state(1, "Michigan");
    stockholm = state(2, "Stockholm");
    moscow = state(4, "Moscow");
    tokyo = state(5, "Tokyo");
    world.AddRegion(QStringLiteral("CANADIAN PROVINCE: Ontario"), {}, {ontario}, true);
    // The source region spells the province with its accent, while the scouting region built from
    // it is expected to be named plain "Quebec".
    world.AddRegion(QStringLiteral("CANADIAN PROVINCE: Québec"), {}, {quebec}, true);
    world.AddRegion(QStringLiteral("Midwest US"), {}, {michigan}, true);
    // This source holds nations and no states of its own. Finland has no state in this world, so
    // Stockholm is all that the Nordic region can receive.
    world.AddRegion(QStringLiteral("Northern Europe"), {nations.at(2), nations.at(3)});
  }
  // Kept out of SetUp so that one test can run the stage without this region.
  void AddNonEuropean() { world.AddRegion(QStringLiteral("Non-European/NA IIHF Members"), {nations.at(5)}); }

  FixtureWorld world;
  QList<CNation*> nations;
  CState* ontario = nullptr;
  CState* quebec = nullptr;
  CState* michigan = nullptr;
  CState* stockholm = nullptr;
  CState* moscow = nullptr;
  CState* tokyo = nullptr;
};

TEST_F(ScoutingRegionsTest, TwelveRegionsOfStatesWithRestOfWorldLastHoldingEuropeToo) {
  // Japan comes in twice by way of this call: once as the region's own nation and once in the pass
  // over all nations outside North America. That is why Tokyo both opens and closes the expected
  // Rest of World states.
  AddNonEuropean();
  // The source regions stay in the list and the new ones are appended, so scouting region k is
  // found at first + k.
  const int first = g_RegionList.size();
  modernworld::ScoutingRegions(StartOf());
  ASSERT_EQ(g_RegionList.size(), first + 12);
  const QStringList expected{"Ontario",
                             "Western Canada",
                             "Quebec",
                             "Atlantic Canada",
                             "Eastern USA",
                             "Midwest USA",
                             "Western USA",
                             "Nordic Europe",
                             "Former USSR",
                             "Centr. Europe",
                             "Western and Southern Europe",
                             "Rest of World"};
  QList<qint32> ids;
  for (int k = 0; k < 12; ++k) {
    const CRegion* region = g_RegionList.at(first + k);
    EXPECT_EQ(region->name, expected.at(k));
    EXPECT_TRUE(region->stateRegion);
    EXPECT_TRUE(region->nations.isEmpty());
    // An id must be new among the twelve as well as among the source regions, which are compared
    // after the loop.
    EXPECT_FALSE(ids.contains(region->id)) << region->id;
    ids << region->id;
    // The entries are positions in g_RegionList, not region ids, and they may point only at the
    // twelve new regions, never at a source region.
    for (const QList<quint16>& list : region->valueLists) {
      ASSERT_FALSE(list.isEmpty());
      EXPECT_EQ(list.first(), first + k);  // each list starts with the region itself
      for (quint16 entry : list) EXPECT_TRUE(entry >= first && entry < first + 12) << entry;
    }
  }
  for (int i = 0; i < first; ++i) EXPECT_FALSE(ids.contains(g_RegionList.at(i)->id));
  EXPECT_EQ(StateNames(g_RegionList.at(first)), QStringList{"Ontario"});
  EXPECT_EQ(StateNames(g_RegionList.at(first + 2)), QStringList{QStringLiteral("Québec")});
  EXPECT_EQ(StateNames(g_RegionList.at(first + 5)), QStringList{"Michigan"});
  EXPECT_EQ(StateNames(g_RegionList.at(first + 7)), QStringList{"Stockholm"});  // a nation region gives its states
  EXPECT_TRUE(StateNames(g_RegionList.at(first + 8)).isEmpty());                // no "Former USSR" source
  // The region's own nation first, then every nation outside North America, Europe included.
  EXPECT_EQ(StateNames(g_RegionList.at(first + 11)), (QStringList{"Tokyo", "Stockholm", "Moscow", "Tokyo"}));
  // Ontario's second list names Eastern USA twice; Quebec's names Western Canada twice.
  EXPECT_EQ(g_RegionList.at(first)->valueLists[1].size(), 13);
  // The repeated entry has to survive: a list stripped of duplicates would hold 12 entries here
  // and count Eastern USA once.
  EXPECT_EQ(g_RegionList.at(first)->valueLists[1].count(first + 4), 2);
  EXPECT_EQ(g_RegionList.at(first + 2)->valueLists[1].count(first + 1), 2);
  // Position 3 is Atlantic Canada, which closes the first list of Rest of World.
  EXPECT_EQ(g_RegionList.at(first + 11)->valueLists[0].last(), first + 3);
}

// Sweden, Russia and Japan still have states here, yet none arrives: the pass over all nations
// depends on the non-European region being present, not only the region's own nation.
TEST_F(ScoutingRegionsTest, WithoutTheNonEuropeanRegionRestOfWorldHasNoStates) {
  modernworld::ScoutingRegions(StartOf());
  EXPECT_EQ(g_RegionList.last()->name, QStringLiteral("Rest of World"));
  EXPECT_TRUE(g_RegionList.last()->states.isEmpty());
}

// A playable league with rules, a schedule opening on 8 October 2015, an all-star game, both
// deadlines, restricted free agents, a draft, playoffs with a pre-round and a relegation round
// with a lower league.
class LeagueEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Mid-August lies before the opening game, so the whole season from October 2015 to June 2016
    // is still ahead.
    world.SetWorldDate(QDate(2015, 8, 15));
    rules = world.AddRules();
    league = world.AddLeague(QStringLiteral("Top"));
    lower = world.AddLeague(QStringLiteral("Lower"));
    league->isPlayable = true;
    // Both leagues point at the one rules object; only the upper league is playable and has a
    // schedule.
    league->rulesIndex = 0;
    // This date becomes the Free Agents File event of 30 June 2016.
    league->seasonDate = QDate(2016, 6, 30);
    lower->rulesIndex = 0;
    const CTeam* a = world.AddTeam(0);
    const CTeam* b = world.AddTeam(0);
    // Everything counted from the opening day starts from this game: the regular season on 8
    // October, the preseason 14 days earlier on 24 September.
    world.AddScheduleGame(league, QDate(2015, 10, 8), a->id, b->id);
    world.AddScheduleGame(league, QDate(2015, 10, 2), b->id, a->id);  // the list's first game counts, not the earliest
    // The all-star game hangs on the league outside its schedule. Its date gives two events, the
    // game on 30 January and the announcement the day before.
    league->extraGame = new CGame();
    league->extraGame->date = QDate(2016, 1, 30);
    rules->allStarGame = true;
    rules->hasTradingDeadline = true;
    rules->tradingDeadline = QDate(2016, 2, 29);
    rules->hasTransferDeadline = true;
    rules->transferDeadline = QDate(2016, 1, 31);
    rules->restrictedFreeAgents = true;
    rules->offerSheetDeadline = QDate(2016, 6, 16);
    CDraft* draft = world.AddDraft();
    draft->name = QStringLiteral("Entry Draft");
    draft->date = QDate(2016, 6, 25);
    league->draftIndex = draft->id;
    playoffs = AddTournament(kTournamentPlayoffs, QStringLiteral("Cup"), QDate(2016, 4, 12));
    CTournament* pre = AddTournament(kTournamentPlayoffs, QStringLiteral("Qualifier"), QDate(2016, 4, 8));
    // The kind is the same as for the main playoffs; this flag alone turns the tournament's event
    // from kind 17 into kind 18.
    pre->isPreRound = true;
    CTournament* relegation = AddTournament(kTournamentRelegation, QStringLiteral("Relegation"), QDate(2016, 4, 9));
    // With a second league set, the relegation round gives two events on the same day: kind 19 for
    // the upper league and kind 20 for the lower one.
    relegation->secondLeagueId = lower->id;
    // Names the main playoffs. With -1 here the league loses its events of kind 17 and 18,
    // although the tournaments still exist.
    rules->playoffsIndex = playoffs->id;
  }
  // Each tournament belongs to the upper league; a second league or the pre-round flag is set by
  // the caller afterwards.
  CTournament* AddTournament(quint16 kind, const QString& name, const QDate& start) {
    CTournament* t = world.AddTournament();
    t->kind = kind;
    t->name = name;
    t->leagueId = league->id;
    t->startDate = start;
    return t;
  }
  // (kind, owner, text, date) of every event, in calendar order.
  static QStringList Calendar() {
    // The lines follow the stored list and are not sorted by date, so an expected calendar also
    // fixes the order in which the stage adds its events: the all-star game of January 2016 stands
    // before the season start of October 2015.
    QStringList lines;
    for (const CLeagueEvent* e : qAsConst(g_LeagueEventList))
      lines << QStringLiteral("%1 %2 %3 %4").arg(e->kind).arg(e->ownerId).arg(e->text, e->date.toString(Qt::ISODate));
    return lines;
  }

  FixtureWorld world;
  CLeagueRules* rules = nullptr;
  CLeague* league = nullptr;
  CLeague* lower = nullptr;
  CTournament* playoffs = nullptr;
};

TEST_F(LeagueEventsTest, APlayableLeagueGetsItsCalendarInOrder) {
  modernworld::Events(StartOf());
  EXPECT_EQ(Calendar(), (QStringList{
                            "28 0 All-Star Game 2016-01-30",
                            "16 0 All-Star Announcement 2016-01-29",
                            "14 0 Regular Season Start 2015-10-08",
                            "12 0 Preseason Start 2015-09-24",
                            "5 0 Trading Deadline 2016-02-29",
                            "6 0 Transfer Deadline 2016-01-31",
                            "17 0 Cup 2016-04-12",
                            "18 0 Qualifier 2016-04-08",
                            "19 0 Relegation 2016-04-09",
                            "20 1 Relegation 2016-04-09",
                            "25 0 Free Agents File 2016-06-30",
                            "2 0 Entry Draft 2016-06-25",
                            "10 0 Offer Sheets 2016-06-16",
                        }));
  // Twelve days before the opening game of 8 October, and so two days after the preseason start.
  EXPECT_EQ(rules->extraDate1, QDate(2015, 9, 26));
}

// Two variations in one run: a season start entered beforehand, and a league whose rules name no
// playoffs.
TEST_F(LeagueEventsTest, AnExistingSeasonStartStaysAndLeaguesWithoutPlayoffsGetNoPlayoffEvents) {
  const QString text = QStringLiteral("Opening Night");
  // Entered before the stage runs, with its own text and a date a week before the first scheduled
  // game, so a replaced or doubled event would show.
  AddLeagueEvent(QDate(2015, 10, 1), kEventRegularSeasonStart, league->id, &text);
  rules->playoffsIndex = -1;
  modernworld::Events(StartOf());
  const QStringList calendar = Calendar();
  EXPECT_EQ(calendar.filter(QRegularExpression(QStringLiteral("^14 "))), QStringList{"14 0 Opening Night 2015-10-01"});
  // The preseason still counts from the schedule's first game. Counted from the existing event of
  // 1 October it would begin on 17 September.
  EXPECT_TRUE(calendar.contains(QStringLiteral("12 0 Preseason Start 2015-09-24")));
  EXPECT_TRUE(calendar.filter(QRegularExpression(QStringLiteral("^1[78] "))).isEmpty());
  // The relegation round does not depend on playoffsIndex, so its event remains.
  EXPECT_TRUE(calendar.contains(QStringLiteral("19 0 Relegation 2016-04-09")));
}

TEST_F(LeagueEventsTest, WithoutScheduleOnlyTheUndatedEventsAndHistoricalStartsNone) {
  // The schedule is still complete at this point, so the empty calendar is due to the historical
  // start alone.
  modernworld::Events(StartOf(true));
  EXPECT_TRUE(g_LeagueEventList.isEmpty());
  // The games are deleted first and the list is emptied straight after, so that the stage never
  // meets a dangling pointer.
  qDeleteAll(league->schedule);
  league->schedule.clear();
  modernworld::Events(StartOf());
  // Of the 13 events of the full calendar, the six kinds 12, 14, 17, 18, 19 and 20 drop out. The
  // all-star game, its announcement, both deadlines, the free agents file, the draft and the offer
  // sheets remain.
  EXPECT_EQ(Calendar().size(), 7) << qPrintable(Calendar().join(QLatin1Char('\n')));
  EXPECT_TRUE(Calendar().filter(QRegularExpression(QStringLiteral("^(12|14|17|18|19|20) "))).isEmpty());
}

TEST(JerseyNumbersStage, OlderPlayersChooseFirstTiesByLastName) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 8, 15));
  world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(0);
  struct Row {
    const char* last;
    int age;
  };
  // Listed youngest first, so that the list order cannot give the expected numbers.
  const Row rows[] = {{"Young", 19}, {"Mid", 22}, {"Prime", 25}, {"Berg", 30}, {"Adams", 30}};
  QHash<QString, CPlayer*> byName;
  for (const Row& row : rows) {
    CPlayer* p = world.AddPlayer(team->id);
    p->lastName = AddLastName(QLatin1String(row.last));
    // Born on 1 January, so each player has reached his full age by the world date in August: age
    // 30 gives 1 January 1985.
    p->SetBirthDate(2015 - row.age, 1, 1);
    p->position = kPositionCentre;
    // No wish of his own, so the number depends only on the order of choosing and on what is still
    // free.
    p->preferredJersey = 0;
    // A number outside the expected ones, so a player whom the stage passes over is noticed.
    p->jersey = 99;
    team->AddToFranchiseRoster(p);
    byName.insert(QLatin1String(row.last), p);
  }
  // He belongs to no club, and his number has to come through the stage unchanged.
  CPlayer* freeAgent = world.AddPlayer(-1);
  freeAgent->jersey = 44;
  modernworld::JerseyNumbers(StartOf());
  // Without preferences each takes the first free forward number: 9, 10, 8, 7, 16.
  EXPECT_EQ(byName["Adams"]->jersey, 9);
  // Adams and Berg are both 30. Berg stands first in the list, but the last name decides and he
  // gets the second number.
  EXPECT_EQ(byName["Berg"]->jersey, 10);
  EXPECT_EQ(byName["Prime"]->jersey, 8);
  EXPECT_EQ(byName["Mid"]->jersey, 7);
  EXPECT_EQ(byName["Young"]->jersey, 16);
  EXPECT_EQ(freeAgent->jersey, 44);
}

TEST(ScoutHomeRegions, AScoutWithoutHomeGetsTheStateOfHisBirthCity) {
  FixtureWorld world;
  const Geography geo = world.BuildGeography();
  CPersonal* scout = world.AddStaff(kRoleScout);
  scout->SetBirthCity(geo.cities.detroit->id);
  CPersonal* placed = world.AddStaff(kRoleScout);
  placed->SetBirthCity(geo.cities.detroit->id);
  // A home region already counts as a home, so this scout gets no home state although his birth
  // city is known.
  placed->homeRegion = 3;
  CPersonal* coach = world.AddStaff(kRoleHeadCoach);
  coach->SetBirthCity(geo.cities.detroit->id);
  // A scout without a birth city: there is nothing to derive a state from, and homeState stays
  // kNoIndex.
  CPersonal* homeless = world.AddStaff(kRoleScout);
  modernworld::ScoutHomeRegions(StartOf());
  EXPECT_EQ(scout->homeState, geo.states.michigan->id);
  EXPECT_EQ(placed->homeState, kNoIndex);
  EXPECT_EQ(coach->homeState, kNoIndex);
  EXPECT_EQ(homeless->homeState, kNoIndex);
}

TEST(RemoveContractNext, OnlyAHistoricalStartDropsNextSeasonContracts) {
  FixtureWorld world;
  world.AddLeague(QStringLiteral("League"));
  world.AddTeam(0);
  CPlayer* player = world.AddPlayer(0);
  world.AddContract(player, 0, CContract::kCurrent, {500000});
  world.AddContract(player, 0, CContract::kNext, {600000});
  // The ordinary start runs first on the same player, so the later drop from two contracts to one
  // belongs to the historical start.
  modernworld::RemoveContractNext(StartOf());
  EXPECT_EQ(player->contracts.size(), 2);
  modernworld::RemoveContractNext(StartOf(true));
  ASSERT_EQ(player->contracts.size(), 1);
  EXPECT_EQ(player->contracts.first().status, CContract::kCurrent);
}

// The three major-junior leagues, regions named for them over the geography's states, and
// players born in their cities.
TEST(AdjustChlRights, YoungNorthAmericansGetTheRightsOfTheirHomeLeague) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 8, 15));
  const Geography geo = world.BuildGeography();
  CLeague* west = world.AddLeague(QStringLiteral("Western League"));
  // The stage works with these abbreviations; the regions added below carry them at the start of
  // their names.
  west->abbreviation = QStringLiteral("WHL");
  CLeague* ontario = world.AddLeague(QStringLiteral("Ontario League"));
  ontario->abbreviation = QStringLiteral("OHL");
  CLeague* quebec = world.AddLeague(QStringLiteral("Quebec League"));
  quebec->abbreviation = QStringLiteral("QMJHL");
  // Michigan stands for the west in this small geography, so a player born in Detroit belongs to
  // the WHL.
  world.AddRegion(QStringLiteral("WHL area"), {}, {geo.states.michigan}, true);
  world.AddRegion(QStringLiteral("OHL area"), {}, {geo.states.ontario}, true);
  world.AddRegion(QStringLiteral("QMJHL area"), {}, {geo.states.quebec}, true);
  // The three league columns hold the rights team expected after the stage: -1 is no entry, -2 the
  // mark the stage sets for the home league, and 7 the club entered beforehand.
  struct Case {
    const char* what;
    int age;
    const CCity* born;
    qint32 heldLeague;  // a rights entry before the stage, -1 none
    qint32 whl, ohl, qmjhl;
    quint16 amateur;
  };
  // The rows mark out the age range: 16 and 20 get rights, 15 and 21 do not. An entry in another
  // junior league is kept and blocks the home league's mark, and a player born in Sweden gets
  // junior status without any rights.
  const Case cases[] = {
      {"20 in the west", 20, geo.cities.detroit, -1, -2, -1, -1, kAmateurJunior},
      {"16 in Ontario", 16, geo.cities.toronto, -1, -1, -2, -1, kAmateurJunior},
      {"18 in Quebec", 18, geo.cities.montreal, -1, -1, -1, -2, kAmateurJunior},
      {"18 in the west, OHL rights", 18, geo.cities.detroit, 1, -1, 7, -1, kAmateurJunior},
      {"21 in the west", 21, geo.cities.detroit, -1, -1, -1, -1, kAmateurNone},
      {"15 in the west", 15, geo.cities.detroit, -1, -1, -1, -1, kAmateurNone},
      {"19 in Sweden", 19, geo.cities.stockholm, -1, -1, -1, -1, kAmateurJunior},
  };
  QList<CPlayer*> players;
  for (const Case& c : cases) {
    CPlayer* p = world.AddPlayer(-1);
    // Every player has the same nationality, the one from Toronto and the one from Stockholm
    // included, so the differences between the rows come from the birth city and the age.
    p->nationality = static_cast<quint16>(geo.nations.usa->GetIndex());
    p->SetBirthDate(2015 - c.age, 1, 1);
    p->SetBirthCity(c.born->id);
    // Set explicitly, so that a junior status found afterwards was given by the stage.
    p->amateurStatus = kAmateurNone;
    if (c.heldLeague >= 0) p->SetRightsTeam(c.heldLeague, 7);
    players << p;
  }
  CPlayer* hidden = world.AddPlayer(-1);
  // He is 18 and born in Detroit, so he would get the WHL mark if he were not removed.
  hidden->SetBirthDate(1997, 1, 1);
  hidden->SetBirthCity(geo.cities.detroit->id);
  hidden->removed = true;
  modernworld::AdjustChlRights(StartOf());
  for (int i = 0; i < players.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(players[i]->GetRightsTeam(west->id), c.whl) << c.what;
    EXPECT_EQ(players[i]->GetRightsTeam(ontario->id), c.ohl) << c.what;
    EXPECT_EQ(players[i]->GetRightsTeam(quebec->id), c.qmjhl) << c.what;
    // The status is compared only in the rows that expect a junior; the rows aged 15 and 21 are
    // judged by their rights alone.
    if (c.amateur == kAmateurJunior) {
      EXPECT_EQ(players[i]->amateurStatus, kAmateurJunior) << c.what;
    }
  }
  EXPECT_EQ(hidden->GetRightsTeam(west->id), -1);
}

TEST(QuickstartFinished, TheManagerLeavesHisClubAndNobodyHasTheTurn) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  const qint32 manager = w.manager->id;
  // The manager also takes the coach's post, so the stage has to clear both slots of the club.
  w.team->headCoach = manager;
  g_CurrentManager = static_cast<quint16>(manager);
  // Trace output reaches the pending buffer read at the end of the test. The switch is global and
  // is turned off again right after the stage.
  g_trace_mode = true;
  modernworld::QuickstartFinished(StartOf());
  g_trace_mode = false;
  EXPECT_EQ(g_CurrentManager, kNoManager);
  EXPECT_EQ(w.manager->GetTeamIndex(), kNoIndex);
  // All clubs are searched, not only his own, so no reference to him may remain in either slot.
  for (const CTeam* team : qAsConst(g_TeamList)) {
    EXPECT_NE(team->generalManager, manager) << qPrintable(team->name);
    EXPECT_NE(team->headCoach, manager) << qPrintable(team->name);
  }
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("QUICKSTART FINISHED!!!")));
}

// The standard world exported below a scratch custom data folder's "quickstart_games".
class ExportQuickstartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.BuildStandardWorld();
    games = QDir(custom.path()).filePath(QStringLiteral("quickstart_games"));
    // The folder exists before any export; the tests then look only at what the export creates
    // inside it.
    ASSERT_TRUE(QDir().mkpath(games));
  }
  QString Folder(const char* name) const { return QDir(games).filePath(QLatin1String(name)); }

  FixtureWorld world;
  QTemporaryDir custom;
  QString games;
};

TEST_F(ExportQuickstartTest, TheStartChoosesTheFolderAndEveryFileIsWritten) {
  struct Case {
    bool historical, openingDay;
    int season;
    const char* folder;
  };
  // The last case sets all three choices at once: the historical start wins over opening day and
  // over the season 2014. Otherwise opening day or a season other than 2015 changes the name.
  for (const Case& c : {Case{false, false, 2015, "Majors.quick"}, Case{false, true, 2015, "OpeningDay.quick"},
                        Case{false, false, 2014, "Majors2014.quick"}, Case{true, true, 2014, "Historical.quick"}}) {
    const ModernWorldResult result =
        modernworld::ExportQuickstart(StartOf(c.historical, c.openingDay, c.season), games);
    EXPECT_TRUE(result.exported) << c.folder << ": " << qPrintable(result.error);
    EXPECT_EQ(result.target, Folder(c.folder));
    for (const QString& file : QuickstartRecordFiles())
      EXPECT_TRUE(QFile::exists(QDir(result.target).filePath(file))) << c.folder << " " << qPrintable(file);
    // The quick-start list offers every world but the historical one.
    QuickstartInfo info;
    // The historical folder is written in full like the others, yet reading its info has to return
    // false.
    EXPECT_EQ(ReadQuickstartInfo(result.target, &info), !c.historical) << c.folder;
    if (!c.historical) {
      // The name shown in the list is the folder name without its ending, such as "Majors2014" for
      // Majors2014.quick.
      EXPECT_EQ(info.name + QStringLiteral(".quick"), QLatin1String(c.folder));
    }
  }
  // Four exports into one place give four folders, so no start overwrites another.
  EXPECT_EQ(QDir(games).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 4);  // no partial folder is left
}

TEST_F(ExportQuickstartTest, AFailedWriteLeavesThePreviousFolderWhole) {
  // This export provides the earlier folder which the failing one must leave alone.
  ASSERT_TRUE(modernworld::ExportQuickstart(StartOf(), games).exported);
  const QString target = Folder("Majors.quick");
  QFile players(QDir(target).filePath(QStringLiteral("players.dat")));
  ASSERT_TRUE(players.open(QIODevice::ReadOnly));
  // The bytes are taken before the second export, so a rewritten players file is noticed even if
  // it is still readable.
  const QByteArray before = players.readAll();
  players.close();
  // A link where the new folder is written is not followed: the write stops before it begins.
  QTemporaryDir elsewhere;
  // The export writes into a folder with this suffix beside the target, so occupying the name
  // makes it fail while the target still holds the earlier world.
  ASSERT_TRUE(QFile::link(elsewhere.path(), target + QStringLiteral(".partial")));
  const ModernWorldResult result = modernworld::ExportQuickstart(StartOf(), games);
  EXPECT_FALSE(result.exported);
  EXPECT_FALSE(result.error.isEmpty());
  ASSERT_TRUE(players.open(QIODevice::ReadOnly));
  EXPECT_EQ(players.readAll(), before);
  // Only the return value matters here, so no info object is passed. The earlier folder still has
  // to read as a complete quick start.
  EXPECT_TRUE(ReadQuickstartInfo(target, nullptr));
  // The folder behind the link stays empty, which shows that nothing was written through it.
  EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(ExportQuickstartTest, NoCustomFolderOrTheShippedDataIsRefused) {
  // An empty path stands for a player without a custom data folder.
  EXPECT_FALSE(modernworld::ExportQuickstart(StartOf(), QString()).exported);
  // The folder list is global, so the real application folder is kept and put back before the
  // results are checked.
  const QString app = g_FolderList.value(VKR_APP);
  // The scratch folder plays the application folder for this call, which makes the path below it
  // count as the shipped data.
  g_FolderList[VKR_APP] = custom.path();
  const QString shipped = QDir(custom.path()).filePath(QStringLiteral("default_data/quickstart_games"));
  ASSERT_TRUE(QDir().mkpath(shipped));
  const ModernWorldResult result = modernworld::ExportQuickstart(StartOf(), shipped);
  g_FolderList[VKR_APP] = app;
  EXPECT_FALSE(result.exported);
  EXPECT_FALSE(result.error.isEmpty());
  // The refusal comes before anything is created, so not even a partial folder appears.
  EXPECT_TRUE(QDir(shipped).isEmpty());
}

}  // namespace
