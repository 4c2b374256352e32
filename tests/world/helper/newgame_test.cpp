/*
 * Runs InitializeNewGame on two kinds of world and checks what it leaves behind. One fixture
 * starts the shipped "Majors.quick", the other builds four small leagues by hand, where single
 * rules can be set apart. A test first adds human managers to g_PersonalList, may subscribe to
 * world events, then calls the preparation and reads the global lists. Both fixtures redirect
 * entries of g_FolderList and fix the random seed, and they put the folders back afterwards. The
 * online league rules, the ethnicity table and the franchise rosters have tests of their own.
 */
#include "world/helper/newgame.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstartgame.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Creates the missing folders above the file as well, and replaces the content of a file that is
// already there.
void WriteText(const QString& path, const QString& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.toUtf8());
}

// What the preparation reported, in order: "open n", "step n text", "close".
struct Reports {
  // The lambdas capture this object, so it must outlive each call that is given these callbacks.
  NewGameCallbacks Callbacks() {
    NewGameCallbacks c;
    c.openProgress = [this](int n) { log << QStringLiteral("open %1").arg(n); };
    c.updateProgress = [this](int step, const QString& text) {
      log << QStringLiteral("step %1 %2").arg(step).arg(text);
    };
    c.closeProgress = [this] { log << QStringLiteral("close"); };
    return c;
  }
  // The step texts with repeats run together, the draft classes left out.
  QStringList Phases() const {
    QStringList phases;
    for (const QString& entry : log) {
      if (!entry.startsWith(QLatin1String("step "))) continue;
      // Takes everything from the third word on: "step 3 Initializing Game" gives "Initializing
      // Game".
      const QString text = entry.section(QLatin1Char(' '), 2);
      if (text.startsWith(QLatin1String("Creating Draftclass"))) continue;
      // Only neighbours are merged, so a phase that came back after another one would be listed
      // twice and fail the comparison.
      if (phases.isEmpty() || phases.last() != text) phases << text;
    }
    return phases;
  }
  QStringList log;
};

// A human manager appended to the staff as the set-up dialog leaves him.
CPersonal* AddSetUpManager(qint32 chosenTeam, qint32 role = kRoleManagerAndCoach) {
  auto* manager = new CPersonal();
  // The id is the list's size before the append, which keeps id and list index equal; the append
  // must come after it.
  manager->id = g_PersonalList.size();
  manager->humanManager = true;
  manager->role = role;
  // kNoIndex here stands for an unemployed manager.
  manager->chosenTeam = chosenTeam;
  manager->reputation = 50;
  g_PersonalList.append(manager);
  return manager;
}

// Looks through ten line-ups, from the forward lines to the goalies. The list holds pointers, so
// no vector is copied.
bool InLines(const CTeam& team, qint32 playerId) {
  for (const QVector<qint32>* lines :
       {&team.forwardLines, &team.defencePairs, &team.powerPlay54, &team.powerPlay53, &team.penaltyKill45,
        &team.penaltyKill35, &team.fourOnFour, &team.extraAttackers, &team.shootoutShooters, &team.lineupGoalies})
    if (lines->contains(playerId)) return true;
  return false;
}

// The shipped world "Majors.quick" started as a new game, its human managers cleared as the
// set-up dialog clears them.
class NewGameOnMajors : public testing::Test {
 protected:
  void SetUp() override {
    // The old paths are kept before anything can fail, because TearDown runs and writes them back
    // even when an ASSERT below ends the set-up early.
    savedPrefs = g_FolderList[VKR_PREF_DATA];
    savedCustom = g_FolderList[VKR_CUST_DATA];
    // What the game writes to this folder goes into a temporary directory that vanishes with the
    // fixture.
    g_FolderList[VKR_PREF_DATA] = prefs.path();
    const QString built = QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"));
    ASSERT_TRUE(QDir(built).exists(QStringLiteral("quickstart_games/Majors.quick")));
    g_FolderList[VKR_CUST_DATA] = QDir(built).absolutePath();
    QString reason;
    ASSERT_EQ(StartQuickstartGame(QStringLiteral("New Game"), QString(), 0, {}, &reason), QuickstartFailure::kNone)
        << qPrintable(reason);
    // Both places are cleared, the flag on each person and the list, so the only human managers
    // are those a test adds.
    for (CPersonal* person : qAsConst(g_PersonalList)) person->humanManager = false;
    g_HumanManagerList.clear();
    // Seeded after the start, so the draws of the preparation begin at the same point however many
    // the start has used.
    RandSeedValue(20150815);
  }
  void TearDown() override {
    // The database is null when the set-up failed before the game was started.
    if (g_Database) {
      g_Database->CloseGame(false);
      delete g_Database;
      g_Database = nullptr;
    }
    g_FolderList[VKR_PREF_DATA] = savedPrefs;
    g_FolderList[VKR_CUST_DATA] = savedCustom;
  }
  // The first active team of league 0.
  static CTeam* FirstTeamOfLeagueZero() {
    // Slots of the list may be null. Without a match the result is null, which the caller has to
    // check.
    for (CTeam* team : qAsConst(g_TeamList))
      if (team && team->active && team->league == 0) return team;
    return nullptr;
  }

  FixtureWorld world;
  ScopedSettings settings;
  QTemporaryDir prefs;
  QString savedPrefs;
  QString savedCustom;
};

TEST_F(NewGameOnMajors, OneManagerTakesHisTeamOverAndThePhasesReportInOrder) {
  CTeam* team = FirstTeamOfLeagueZero();
  ASSERT_TRUE(team);
  // A player of another club whose contract has run out, captain there and in its lines.
  CPlayer* expired = nullptr;
  // The club must hold both the player and his franchise and have him in its forward lines, so
  // that his release has something to clear in each of these places.
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    CTeam* club = GetTeamByIndex(player->team);
    if (club && club != team && player->franchiseTeamId == club->id && player->GetContract(false, false) &&
        club->forwardLines.contains(player->id)) {
      expired = player;
      break;
    }
  }
  ASSERT_TRUE(expired);
  CTeam* club = GetTeamByIndex(expired->team);
  // Makes him captain too, so that the release must also empty a captain's slot.
  club->captain = expired->id;
  CContract* contract = expired->GetContract(false, false);
  // Clears both salary columns from the current year up to year 13: a contract in year 2 loses
  // years 2 to 13, and no paid year is left.
  for (int year = contract->currentYear; year < 14; ++year) {
    contract->SetSalary(year, CContract::kMajor, -1);
    contract->SetSalary(year, CContract::kMinor, -1);
  }
  CPersonal* manager = AddSetUpManager(team->id);
  const QDate today = g_WorldState->Date;
  // Declared before the subscription, whose handler writes to it by reference, so it is destroyed
  // after it.
  QList<qint32> letters;
  WorldEventSubscription letterSubscription = SubscribeWorldEvent<LeagueLetterDue>(
      WorldSubscriberRank::kNews, [&](const LeagueLetterDue& e) { letters << e.manager; });

  // Counted before the run, since the expected length of the first progress bar below comes from
  // the number of players at that point.
  const int players = g_PlayerList.size();
  Reports reports;
  InitializeNewGame(manager->id, reports.Callbacks());

  EXPECT_EQ(team->generalManager, manager->id);
  EXPECT_EQ(team->headCoach, manager->id);
  EXPECT_TRUE(team->humanControlled);
  EXPECT_EQ(manager->team, team->id);
  // The set-up choice is spent: the team is held by his post, and a dismissal frees it.
  EXPECT_EQ(manager->chosenTeam, -1);
  EXPECT_TRUE(IsTeamHeldByHuman(team->id));
  // The default role of AddSetUpManager is manager and coach in one, and he controls every area; a
  // general manager alone does not, as a test further down shows.
  for (int area = 0; area < kManagementAreaCount; ++area) EXPECT_TRUE(manager->controlFlags[area]) << area;
  EXPECT_EQ(g_CurrentManager, manager->id);
  EXPECT_FALSE(g_WorldState->MultipleManagers);
  EXPECT_EQ(g_HumanManagerList, QList<CPersonal*>{manager});
  EXPECT_EQ(letters, QList<qint32>{manager->id});
  // The preparation must leave the calendar on the day it started.
  EXPECT_EQ(g_WorldState->Date, today);
  EXPECT_EQ(g_WorldState->StartSeason, g_WorldState->Season);
  EXPECT_EQ(g_HallOfFame->inductionDate.year(), g_WorldState->Season + 1);
  // Every player of his organisation is scouted four times by his team.
  int scouted = 0;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (player->franchiseTeamId != team->id || player->retired || player->removed) continue;
    const CScoutingReport* report = team->FindScoutingReport(player);
    ASSERT_TRUE(report) << player->id;
    EXPECT_EQ(report->state, 4);
    ++scouted;
  }
  // Without a lower bound the loop would also pass if no player belonged to the organisation.
  EXPECT_GT(scouted, 15);

  // The player whose contract ran out is a free agent.
  EXPECT_EQ(expired->team, kNoIndex);
  EXPECT_EQ(expired->franchiseTeamId, kNoIndex);
  EXPECT_EQ(contract->status, CContract::kEnded);
  EXPECT_FALSE(club->franchiseRoster.contains(expired));
  EXPECT_FALSE(InLines(*club, expired->id));
  // The release must clear him from all three captains' slots, not just from the one set above.
  for (qint32 slot : {club->captain, club->alternateCaptain1, club->alternateCaptain2}) EXPECT_NE(slot, expired->id);

  // The phases in order, each opened and closed: the start's steps 3 to 7 first.
  EXPECT_EQ(reports.Phases(),
            (QStringList{QStringLiteral("Initializing Game"), QStringLiteral("Prepare Players"),
                         QStringLiteral("Scouting Players"), QStringLiteral("Calculate League Abilities"),
                         QStringLiteral("Calculating Training"), QStringLiteral("Preparing Teams"),
                         QStringLiteral("Preparing Pre-Season"), QStringLiteral("Preparing Farm Teams")}));
  ASSERT_GE(reports.log.size(), 6);
  // These first six entries have steps and a close but no open, since the bar they belong to was
  // not opened through these callbacks.
  EXPECT_EQ(reports.log.mid(0, 6),
            (QStringList{QStringLiteral("step 3 Initializing Game"), QStringLiteral("step 4 Initializing Game"),
                         QStringLiteral("step 5 Initializing Game"), QStringLiteral("step 6 Initializing Game"),
                         QStringLiteral("step 7 Initializing Game"), QStringLiteral("close")}));
  // Whole-number division: 5200 players give 5200 / 250 = 20, 900 give 900 / 100 = 9. Exactly 1000
  // still divides by 100 and gives 10.
  EXPECT_EQ(reports.log.at(6), QStringLiteral("open %1").arg(players / (players > 1000 ? 250 : 100)));
  bool open = false;
  // Starts after the first close, which has no open of its own and would break the pairing. From
  // here each open needs a closed bar before it, and each step or close an open one.
  for (const QString& entry : reports.log.mid(6)) {
    if (entry.startsWith(QLatin1String("open "))) {
      EXPECT_FALSE(open) << "a phase opened before the last one closed";
      open = true;
    } else if (entry == QLatin1String("close")) {
      EXPECT_TRUE(open);
      open = false;
    } else {
      EXPECT_TRUE(open) << qPrintable(entry);
    }
  }
  EXPECT_FALSE(open);
  EXPECT_TRUE(reports.log.contains(QStringLiteral("step 1 Prepare Players")));
  EXPECT_TRUE(reports.log.contains(QStringLiteral("step 0 Scouting Players")));

  // The new game saves and loads again with its manager in post.
  const qint32 managerId = manager->id;
  // These values are copied out before CloseGame; after the load, team and player are fetched
  // again by index and not through the old pointers.
  const qint32 teamId = team->id;
  const quint16 veteranValue = expired->veteranValue;
  const qint32 expiredId = expired->id;
  QString error;
  ASSERT_TRUE(g_Database->SaveGame(&error)) << qPrintable(error);
  g_Database->CloseGame(false);
  ASSERT_TRUE(g_Database->LoadGame(&error)) << qPrintable(error);
  ASSERT_TRUE(GetTeamByIndex(teamId));
  EXPECT_EQ(GetTeamByIndex(teamId)->generalManager, managerId);
  EXPECT_EQ(g_HumanManagerList.size(), 1);
  ASSERT_TRUE(GetPlayerByIndex(expiredId));
  EXPECT_EQ(GetPlayerByIndex(expiredId)->veteranValue, veteranValue);
  // The release must survive the round trip, not only hold in memory.
  EXPECT_EQ(GetPlayerByIndex(expiredId)->team, kNoIndex);
}

TEST_F(NewGameOnMajors, AnUnemployedTopManagerGetsThreeToFiveVacanciesOneInLeagueZero) {
  CPersonal* manager = AddSetUpManager(kNoIndex);
  // The tests use 99 for a manager in demand and 0 for a newcomer.
  manager->reputation = 99;
  manager->nationality = kNoNation;  // no club of his nation: the second pass finds none
  for (CPersonal* person : qAsConst(g_PersonalList))
    if (person->role == kRoleOwner) person->confidence = 10;
  // With every flag down, a flag found up afterwards was raised by this run.
  for (CTeam* team : qAsConst(g_TeamList)) team->jobOffered = false;
  const QDate today = g_WorldState->Date;
  QList<qint32> offers;
  WorldEventSubscription offerSubscription =
      SubscribeWorldEvent<JobOffered>(WorldSubscriberRank::kNews, [&](const JobOffered& e) {
        EXPECT_EQ(e.staff, manager->id);
        offers << e.team;
      });

  // The callbacks may be left out; the preparation then runs without reporting.
  InitializeNewGame(manager->id);

  EXPECT_GE(offers.size(), 3);
  EXPECT_LE(offers.size(), 5);
  bool inLeagueZero = false;
  for (qint32 index : offers) {
    const CTeam* team = GetTeamByIndex(index);
    ASSERT_TRUE(team);
    EXPECT_TRUE(team->jobOffered);
    // A team that offers the job must have its general manager's post empty.
    EXPECT_EQ(team->generalManager, kNoIndex);
    inLeagueZero = inLeagueZero || team->league == 0;
  }
  EXPECT_TRUE(inLeagueZero);
  EXPECT_EQ(manager->team, kNoIndex);
  // His last job change is dated one day before the game starts, while the world's date itself
  // stays where it was.
  EXPECT_EQ(manager->lastJobChangeDate, today.addDays(-1));
  EXPECT_EQ(g_WorldState->Date, today);
  EXPECT_EQ(g_CurrentManager, manager->id);
}

// A small world of four leagues: the first professional, the second a junior league, the third
// (id 2) a minor league, the fourth a European junior league with rules that allow 20-year-olds.
class NewGameOnSmallWorld : public testing::Test {
 protected:
  void SetUp() override {
    world.SetWorldDate(QDate(2015, 8, 20));
    world.Sim();
    // The table is emptied so that the preparation has to fill it from the custom data folder,
    // which the fixture points to a temporary directory.
    g_EthnicityFaceTable.clear();
    g_HumanManagerList.clear();
    savedCustom = g_FolderList[VKR_CUST_DATA];
    g_FolderList[VKR_CUST_DATA] = custom.path();
    pro = world.AddLeague(QStringLiteral("Pro"));
    junior = world.AddLeague(QStringLiteral("Junior"));
    minor = world.AddLeague(QStringLiteral("Minor"));
    for (CLeague* league : {pro, junior, minor}) league->isPlayable = true;
    junior->juniorType = 0;
    european = world.AddLeague(QStringLiteral("European Junior"));
    european->isPlayable = true;
    european->juniorType = kEuropeanJuniorLeague;
    auto* rules = new CLeagueRules();
    rules->maximumAge = 20;
    g_RulesList.append(rules);
    // The rules are found by their place in the list, so the index is taken after the append: as
    // the first entry they get 1 - 1 = 0.
    european->rulesIndex = static_cast<quint16>(g_RulesList.size() - 1);
    // The order of these calls sets the team indexes that the online league cases use: 0 the club,
    // 1 its farm team, 2 the junior club, 3 the minor club.
    club = world.AddTeam(pro->id);
    farm = world.AddTeam(minor->id);
    // The parent makes this a farm team; the minor club in the same league has none and counts as
    // an ordinary club.
    farm->parentTeams[0] = club->id;
    juniorClub = world.AddTeam(junior->id);
    minorClub = world.AddTeam(minor->id);
    europeanClub = world.AddTeam(european->id);
    RandSeedValue(7);
  }
  void TearDown() override { g_FolderList[VKR_CUST_DATA] = savedCustom; }
  // A player of the club with a contract of two more years.
  CPlayer* AddSignedPlayer(CTeam* team, int age, double ability) {
    // A null team gives a player without a club.
    CPlayer* player = world.AddPlayer(team ? team->id : kNoIndex);
    // The birthday lies ten days back, so he has just completed that age: 37 on 20 August 2015
    // means born on 10 August 1978.
    player->SetBirthDate(g_WorldState->Date.addYears(-age).addDays(-10));
    player->ability = ability;
    world.AddContract(player, player->team, CContract::kCurrent, {500000, 500000});
    return player;
  }

  FixtureWorld world;
  QTemporaryDir custom;
  QString savedCustom;
  CLeague* pro = nullptr;
  CLeague* junior = nullptr;
  CLeague* minor = nullptr;
  CTeam* club = nullptr;
  CTeam* farm = nullptr;  // the minor league's farm team of the club
  CTeam* juniorClub = nullptr;
  CTeam* minorClub = nullptr;
  CLeague* european = nullptr;
  CTeam* europeanClub = nullptr;
};

TEST_F(NewGameOnSmallWorld, CoachabilityRollSpansOneToTheTopOfTheDraw) {
  // Three free players; the first one's progress report sets the next two draws, which the
  // roll alone takes (no franchise team: no stay-home draw).
  CPlayer* players[3];
  // The loop variable is a reference to the pointer, so each new player is stored in the array.
  for (CPlayer*& player : players) {
    player = world.AddPlayer(kNoIndex, kNoIndex);
    player->coachability = 9;
  }
  CPersonal* manager = AddSetUpManager(club->id);
  NewGameCallbacks callbacks;
  bool scripted = false;
  callbacks.updateProgress = [&scripted](int, const QString& text) {
    // The script is set once, at the first report of this phase. Without the flag a later report
    // would load the draws again and shift them to other players.
    if (scripted || text != QLatin1String("Prepare Players")) return;
    scripted = true;
    // The second player's roll takes 1.0, the top of the range, and the third player's takes 0.0,
    // the bottom.
    const double draws[] = {1.0, 0.0};
    RandScriptUnits(draws, 2);
  };

  InitializeNewGame(manager->id, callbacks);
  // Unused scripted draws would otherwise steer the next test's random numbers.
  RandClearScript();

  ASSERT_TRUE(scripted);
  // 9 / 2 + 1 is 5 in whole numbers and 5.5 otherwise; cut off, both give 5, and 1 + 5 = 6.
  EXPECT_EQ(players[1]->coachabilityRoll, 6) << "1 + trunc(1 x (9 / 2 + 1))";
  // A draw of 0 leaves only the 1 in front, so the roll is never 0.
  EXPECT_EQ(players[2]->coachabilityRoll, 1);
}

TEST_F(NewGameOnSmallWorld, OnlineLeagueChecksStartAtTwoManagersWithTeams) {
  // A manager counts only when his chosen team is in the list, so -1 and 99 leave one manager and
  // no refusal. Once two count, a farm team is named before a junior team, as the first case has
  // both.
  const struct {
    const char* name;
    QList<int> teams;  // chosen teams by index, -1 unemployed
    OnlineLeagueRefusal expected;
  } cases[] = {
      {"farm and junior: only the farm refusal", {1, 2}, OnlineLeagueRefusal::kFarmTeam},
      {"junior and a club", {2, 0}, OnlineLeagueRefusal::kJuniorTeam},
      {"one manager on a farm team", {1}, OnlineLeagueRefusal::kNone},
      {"farm team and unemployed", {1, -1}, OnlineLeagueRefusal::kNone},
      {"junior and a team outside the list", {2, 99}, OnlineLeagueRefusal::kNone},
      {"two clubs", {0, 3}, OnlineLeagueRefusal::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The managers of earlier cases stay in the staff list; without their flag they no longer
    // count for this case.
    for (CPersonal* person : qAsConst(g_PersonalList)) person->humanManager = false;
    for (int team : c.teams) AddSetUpManager(team);
    EXPECT_EQ(CheckOnlineLeagueRules(), c.expected);
  }
  EXPECT_EQ(OnlineLeagueRefusalMessage(OnlineLeagueRefusal::kFarmTeam),
            QStringLiteral("It's not possible to manage farm teams in an online league. Please remove all GMs from "
                           "farm teams and assign them to other teams."));
  EXPECT_EQ(OnlineLeagueRefusalMessage(OnlineLeagueRefusal::kJuniorTeam),
            QStringLiteral("It's not possible to manage junior league teams in an online league. Please remove all "
                           "GMs from junior league teams and assign them to other teams."));
  EXPECT_TRUE(OnlineLeagueRefusalMessage(OnlineLeagueRefusal::kNone).isEmpty());
}

TEST_F(NewGameOnSmallWorld, TwoManagersPlayOnlineAndTheUnemployedOneGetsNoVacancy) {
  CPersonal* employed = AddSetUpManager(club->id);
  CPersonal* unemployed = AddSetUpManager(kNoIndex);
  unemployed->reputation = 99;
  // The minor club gets an owner and the second manager a high reputation, so the missing offer
  // doesn't come from a world without an owner or from a poor name.
  CPersonal* owner = world.AddStaff(kRoleOwner);
  owner->team = minorClub->id;
  minorClub->ownerSlot = owner->id;

  InitializeNewGame(employed->id);

  EXPECT_TRUE(g_WorldState->MultipleManagers);
  // With two human managers none is the current one, whichever id was passed in.
  EXPECT_EQ(g_CurrentManager, kNoManager);
  // AddSetUpManager fills only the staff list, so this list was built by the preparation, in staff
  // order and with the unemployed manager in it.
  EXPECT_EQ(g_HumanManagerList, (QList<CPersonal*>{employed, unemployed}));
  EXPECT_FALSE(employed->canBeFired);
  EXPECT_FALSE(unemployed->canBeFired);
  for (const CTeam* team : qAsConst(g_TeamList)) EXPECT_FALSE(team->jobOffered) << team->id;
  EXPECT_EQ(club->generalManager, employed->id);
  EXPECT_EQ(unemployed->team, kNoIndex);
}

TEST_F(NewGameOnSmallWorld, ANewcomerFindsNoVacancyWhereEveryLeagueIsATopLeague) {
  CPersonal* manager = AddSetUpManager(kNoIndex);
  manager->reputation = 0;
  CPersonal* owner = world.AddStaff(kRoleOwner);
  owner->team = minorClub->id;
  owner->confidence = 10;
  minorClub->ownerSlot = owner->id;
  const QDate today = g_WorldState->Date;
  int offers = 0;
  WorldEventSubscription subscription =
      SubscribeWorldEvent<JobOffered>(WorldSubscriberRank::kNews, [&](const JobOffered&) { ++offers; });

  InitializeNewGame(manager->id);  // every league keeps the prestige 1.0

  EXPECT_EQ(offers, 0);
  for (const CTeam* team : qAsConst(g_TeamList)) EXPECT_FALSE(team->jobOffered) << team->id;
  EXPECT_EQ(g_WorldState->Date, today);
  // No vacancy means no job change to record: the date stays invalid, unlike that of the manager
  // who got offers.
  EXPECT_FALSE(manager->lastJobChangeDate.isValid());
  EXPECT_EQ(g_CurrentManager, manager->id);
  EXPECT_FALSE(g_WorldState->MultipleManagers);
}

TEST_F(NewGameOnSmallWorld, AHistoricalGameWelcomesItsManagersAndAddsNoJuniors) {
  g_WorldState->GameMode = kHistoricalWorld;
  CPersonal* first = AddSetUpManager(club->id);
  CPersonal* second = AddSetUpManager(kNoIndex);
  QList<QPair<qint32, qint32>> welcomes;
  WorldEventSubscription subscription = SubscribeWorldEvent<ManagerWelcomeDue>(
      WorldSubscriberRank::kNews, [&](const ManagerWelcomeDue& e) { welcomes << qMakePair(e.league, e.manager); });
  const int players = g_PlayerList.size();
  Reports reports;

  InitializeNewGame(first->id, reports.Callbacks());

  // Both are welcomed under league 0, the one without a team too, and in the order they were
  // added.
  EXPECT_EQ(welcomes, (QList<QPair<qint32, qint32>>{{0, first->id}, {0, second->id}}));
  // The European club gains five juniors in the ordinary game further down; here the count must
  // not move.
  EXPECT_EQ(g_PlayerList.size(), players);
  EXPECT_FALSE(reports.Phases().contains(QStringLiteral("Preparing Farm Teams")));
}

TEST_F(NewGameOnSmallWorld, PlayersGetVeteranValuesAndRunOutContractsEndEvenWithoutTheirTeam) {
  CPlayer* veteran = AddSignedPlayer(club, 37, 5.2);
  CPlayer* thirty = AddSignedPlayer(club, 30, 5.2);
  // A value given beforehand, which must still stand after the run: at 30 he gets no new one.
  thirty->veteranValue = 5;
  CPlayer* old = AddSignedPlayer(club, 41, 3.0);
  // A run-out contract with a team and franchise that are not in the list.
  CPlayer* stray = world.AddPlayer(99);
  // No salary years at all, and team 99 does not exist, so the contract has to end without a club
  // to take him off.
  world.AddContract(stray, 99, CContract::kCurrent, {});
  CPersonal* manager = AddSetUpManager(club->id, kRoleGeneralManager);
  // A header and one row: the header must not turn into an entry, so the table ends up with a
  // single row.
  WriteText(custom.filePath(QStringLiteral("database/ethnicities.txt")),
            QStringLiteral("id,name,1,2,3,4,5\n0,A,1,2,3,4,5\n"));

  // Taken after the four players above were added, so the difference is what the preparation made.
  const int players = g_PlayerList.size();

  InitializeNewGame(manager->id);

  // Five juniors join the club of the European junior league.
  ASSERT_EQ(g_PlayerList.size(), players + 5);
  for (int i = players; i < players + 5; ++i) {
    // New players go to the end of the list, and their ids must go on matching their index.
    EXPECT_EQ(g_PlayerList.at(i)->id, i);
    EXPECT_EQ(g_PlayerList.at(i)->team, europeanClub->id);
    EXPECT_TRUE(europeanClub->franchiseRoster.contains(g_PlayerList.at(i)));
  }
  EXPECT_EQ(veteran->veteranValue, 67);
  EXPECT_EQ(thirty->veteranValue, 5);
  EXPECT_EQ(old->veteranValue, 50);
  for (const CPlayer* player : {veteran, thirty, old}) {
    // Players who never had a roll get one of at least 1, the bottom of the range tested above.
    EXPECT_GE(player->coachabilityRoll, 1);
    EXPECT_EQ(player->statusYear, 2015);
  }
  EXPECT_EQ(stray->team, kNoIndex);
  EXPECT_EQ(stray->franchiseTeamId, kNoIndex);
  EXPECT_EQ(stray->contracts.at(0).status, CContract::kEnded);
  // A general manager leaves lineup, tactics and training to the computer.
  for (int area : {kAreaLineup, kAreaTactics, kAreaTraining}) EXPECT_FALSE(manager->controlFlags[area]) << area;
  for (int area : {kAreaRosterMoves, kAreaTransactions, kAreaTrades, kAreaDraft, kAreaScouting})
    EXPECT_TRUE(manager->controlFlags[area]) << area;
  // The empty ethnicity table was read from the custom data folder.
  ASSERT_EQ(g_EthnicityFaceTable.size(), 1);
  EXPECT_EQ(g_EthnicityFaceTable.at(0), (std::array<quint16, 5>{1, 2, 3, 4, 5}));
  EXPECT_DOUBLE_EQ(g_WorldState->InjuryFrequency, 1.25);
}

TEST_F(NewGameOnSmallWorld, LeagueTwoGetsFourDefencePairsAndItsIceTimesOutsideFictionalWorldsAndTheEchlNineForwards) {
  // The nine forwards go by the abbreviation: this is league 0, and the minor league keeps its 12.
  pro->abbreviation = QStringLiteral("ECHL");
  // The fictional world must come first. The modern run overwrites the ice times, and a fictional
  // run after it would compare against values already changed.
  for (quint16 mode : {kFictionalWorld, kModernWorld}) {
    SCOPED_TRACE(mode);
    g_WorldState->GameMode = mode;
    // The first pass leaves 4 here; set back to 3, the second pass has to raise it again.
    minor->defencePairs = 3;
    // Copied before the run, because the fictional world has to leave these four slots as they
    // were.
    const quint16 before[4] = {minorClub->tacticSettings[9], minorClub->tacticSettings[10],
                               minorClub->tacticSettings[11], minorClub->tacticSettings[12]};
    // -1 stands for no manager: the league settings are made even when nobody has been set up.
    InitializeNewGame(-1);
    EXPECT_EQ(minor->defencePairs, 4);
    EXPECT_EQ(pro->defencePairs, 3);
    EXPECT_EQ(pro->dressedForwards, 9);
    EXPECT_EQ(minor->dressedForwards, 12);
    const QList<quint16> iceTimes{minorClub->tacticSettings[9], minorClub->tacticSettings[10],
                                  minorClub->tacticSettings[11], minorClub->tacticSettings[12]};
    if (mode == kModernWorld)
      EXPECT_EQ(iceTimes, (QList<quint16>{23, 18, 13, 6}));
    else
      EXPECT_EQ(iceTimes, (QList<quint16>{before[0], before[1], before[2], before[3]}));
    // A club of another league must not get the ice times of the minor league; slot 12 would then
    // be 6.
    EXPECT_NE(club->tacticSettings[12], 6);
  }
}

TEST(EthnicityTable, ReadsFieldsTwoToSixAfterTheHeaderAndZeroForBadFields) {
  // The table is global, and rows left by another test would spoil the counts below.
  g_EthnicityFaceTable.clear();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ethnicities.txt"));
  // The row "Odd" has one case per field: "x" is no number, 70000 is above the 65535 a quint16 can
  // hold and -3 is below zero, so all three give 0. " 40 " is read despite its spaces, and the 99
  // after the fifth face is ignored. The row "Short" gets zeros for its missing fields.
  WriteText(path, QStringLiteral("id,name,face1,face2,face3,face4,face5\n"
                                 "0,English,780,90,90,25,15\n"
                                 "1,Short,800,90\n"
                                 "2,Odd,x,70000,-3, 40 ,7,99\n"));
  ASSERT_TRUE(ReadEthnicityTable(path));
  ASSERT_EQ(g_EthnicityFaceTable.size(), 3);
  EXPECT_EQ(g_EthnicityFaceTable.at(0), (std::array<quint16, 5>{780, 90, 90, 25, 15}));
  EXPECT_EQ(g_EthnicityFaceTable.at(1), (std::array<quint16, 5>{800, 90, 0, 0, 0}));
  EXPECT_EQ(g_EthnicityFaceTable.at(2), (std::array<quint16, 5>{0, 0, 0, 40, 7}));

  // A missing file is reported by the result, and the three rows read before stay in place.
  EXPECT_FALSE(ReadEthnicityTable(dir.filePath(QStringLiteral("missing.txt"))));
  EXPECT_EQ(g_EthnicityFaceTable.size(), 3);
  g_EthnicityFaceTable.clear();
}

// After the new game's preparation on the shipped "Majors.quick" (the juniors of its European
// junior league's clubs made then too), every player of a playable league's club is on that
// club's franchise roster.
TEST(NewGameOnShippedMajors, EveryPlayerOfAPlayableClubIsOnItsFranchiseRoster) {
  FixtureWorld world;
  ShippedGameFolders folders;
  // Builds the world through its own helper instead of the fixture above; a failure comes back as
  // text in error and not as a null world.
  const ShippedWeekWorld week = BuildShippedWeekWorld(world, 0);
  ASSERT_TRUE(week.error.isEmpty()) << qPrintable(week.error);
  int checked = 0;
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || player->retired) continue;
    const CTeam* club = GetTeamByIndex(player->franchiseTeamId);
    // Free agents have no club and inactive clubs are passed over, so the league is looked up only
    // for an active club.
    const CLeague* league = club && club->active ? GetLeagueByIndex(club->league) : nullptr;
    if (!league || !league->isPlayable) continue;
    ++checked;
    EXPECT_TRUE(club->franchiseRoster.contains(player))
        << qPrintable(player->GetFullName()) << " of " << qPrintable(club->name);
  }
  // Makes sure that the filters above left a real number of players to check.
  EXPECT_GT(checked, 1000);
}

}  // namespace
