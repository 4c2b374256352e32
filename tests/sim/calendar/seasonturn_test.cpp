/*
 * Runs the top-up of the free staff pool, the yearly staff turn and the whole season turn on small
 * fixture worlds and checks the records they leave behind. Each test seeds the random generator,
 * builds the world it needs, runs one of these steps and then reads the results from the world's
 * global lists and the league, team and staff records. Table-driven tests build a new world for
 * every row, so no row sees the staff of another. Where an outcome hangs on a single draw, the
 * drawn unit is scripted just before the run and the script is cleared right after it.
 */
#include "sim/calendar/seasonturn.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "fixtures/playergen_world.h"
#include "fixtures/seasonturn_world.h"
#include "sim/calendar/staffpool.h"
#include "sim/sim.h"
#include "support/day_state.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The year matters to the expected values below: a turn on this day leads to season 2015 and to
// drafts in June 2016.
const QDate kTurnDay(2015, 6, 30);

// Free staff members of the role made by the top-up: records from `from` on.
int NewOfRole(int from, qint32 role) {
  // The checks inside the loop are expectations, not assertions, so a bad record is reported and
  // the count still comes out complete.
  int n = 0;
  for (int i = from; i < g_PersonalList.size(); ++i) {
    const CPersonal* staff = g_PersonalList.at(i);
    // A staff id is the record's position in the list, so newcomers have to be appended with the
    // next index as their id.
    EXPECT_EQ(staff->id, i);
    EXPECT_EQ(staff->team, kNoIndex);
    if (staff->role == role) ++n;
  }
  return n;
}

TEST(FreeStaffPool, EachPoolIsToppedUpFromItsOwnCount) {
  struct Case {
    const char* name;
    int generalManagers;  // free, role 1 (one more with role 0 when above 0)
    int scouts;           // free
    int newGeneralManagers, newHeadCoaches, newAssistants, newScouts;
  };
  // In the first row 59 general managers and the one with role 0 make 60, which brings no
  // newcomer, while an empty pool brings 50. The 10 free scouts are filled up with 65 to the same
  // 75 that an empty pool gets. Head coaches and assistants start at none in both rows, hence 50
  // and 75 each time.
  const Case cases[] = {
      {"full general managers, few scouts", 59, 10, 0, 50, 75, 65},
      {"empty pools", 0, 0, 50, 50, 75, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    RandSeedValue(128);
    CTeam* team = world.AddTeam(world.AddLeague(QStringLiteral("League"))->id);
    for (int i = 0; i < c.generalManagers; ++i) world.AddStaff(kRoleGeneralManager);
    if (c.generalManagers > 0) world.AddStaff(kRoleManagerAndCoach);
    for (int i = 0; i < c.scouts; ++i) world.AddStaff(kRoleScout);
    // Scouts that do not count: retired, employed, out of the pool.
    world.AddStaff(kRoleScout)->retired = true;
    // The team exists only to employ this scout. If he were counted as free, the first row would
    // bring 64 new scouts instead of 65.
    world.AddStaff(kRoleScout)->team = team->id;
    world.AddStaff(kRoleScout)->active = false;
    // Taken after all the hand-made staff, so that the counts below see the newcomers alone.
    const int before = g_PersonalList.size();

    TopUpFreeStaffPool();

    EXPECT_EQ(NewOfRole(before, kRoleGeneralManager), c.newGeneralManagers);
    EXPECT_EQ(NewOfRole(before, kRoleManagerAndCoach), 0);
    EXPECT_EQ(NewOfRole(before, kRoleHeadCoach), c.newHeadCoaches);
    EXPECT_EQ(NewOfRole(before, kRoleAssistantCoach), c.newAssistants);
    EXPECT_EQ(NewOfRole(before, kRoleScout), c.newScouts);
    // The total catches a newcomer of a role that is not counted above, for example an owner: the
    // four expected numbers would still match, but the list would have grown by one more.
    EXPECT_EQ(g_PersonalList.size() - before, c.newGeneralManagers + c.newHeadCoaches + c.newAssistants + c.newScouts);
  }
}

TEST(FreeStaffPool, HistoricalNewcomersAreCanadianOrAmerican) {
  FixtureWorld world;
  RandSeedValue(1967);
  const Geography g = world.BuildGeography();
  world.Sim().GameMode = kHistoricalWorld;
  const int before = g_PersonalList.size();

  TopUpFreeStaffPool();

  int canadians = 0;
  int americans = 0;
  for (int i = before; i < g_PersonalList.size(); ++i) {
    const CPersonal* staff = g_PersonalList.at(i);
    const CCity* city = GetCityByIndex(staff->birthCity);
    ASSERT_NE(city, nullptr);
    // Nationality and birthplace have to agree: a newcomer whose nation is set must also be born
    // in a city of that nation.
    EXPECT_EQ(city->GetNationIndex(), staff->nationality);
    if (staff->nationality == g.nations.canada->index) ++canadians;
    if (staff->nationality == g.nations.usa->index) ++americans;
  }
  // An empty pool takes 50 + 50 + 75 + 75 = 250 newcomers, so this sum leaves no room for a third
  // nationality.
  EXPECT_EQ(canadians + americans, 250);
  // The split is random, so only its shape is checked: more Canadians than Americans, but still
  // more than 50 Americans.
  EXPECT_GT(canadians, americans);
  EXPECT_GT(americans, 50);
}

// The historical rule needs Canada or the USA in the world. Here Sweden is the only nation, and
// the newcomers must keep it rather than end up without a nation.
TEST(FreeStaffPool, WithoutThoseNationsTheGeneratedNationStays) {
  FixtureWorld world;
  RandSeedValue(1968);
  CNation* sweden = world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 9000000);
  world.AddCity(world.AddState(sweden->index, QStringLiteral("Stockholm"), QStringLiteral("ST"), 2000000)->id,
                QStringLiteral("Stockholm"), 900000);
  world.AddRegion(QStringLiteral("IIHF Members"), {sweden});
  world.Sim().GameMode = kHistoricalWorld;
  const int before = g_PersonalList.size();

  TopUpFreeStaffPool();

  // Checked first, because the loop below would pass without testing anything if no newcomer had
  // been made.
  ASSERT_EQ(g_PersonalList.size() - before, 250);
  for (int i = before; i < g_PersonalList.size(); ++i) EXPECT_EQ(g_PersonalList.at(i)->nationality, sweden->index);
}

TEST(StaffSeasonTurn, RetireesFromPlayersTakeTheFirstFreePlaces) {
  FixtureWorld world;
  RandSeedValue(3);
  DayState day = DayOn(world, kTurnDay);
  QList<CPersonal*> veterans;
  for (int i = 0; i < 3; ++i) veterans << AddAgedStaff(world, kRoleGeneralManager, 76);  // past every roll
  // Counts the former players who are to fill staff places. Each retirement uses up one of them
  // before a replacement is generated.
  g_NewStaffFromPlayers = 2;

  RunStaffSeasonTurn(day);

  for (const CPersonal* staff : veterans) EXPECT_TRUE(staff->retired);
  EXPECT_EQ(g_NewStaffFromPlayers, 0);
  // Three general managers retire and two of the places go to former players, so one newcomer is
  // generated: 3 + 1 = 4 records.
  ASSERT_EQ(g_PersonalList.size(), 4);
  EXPECT_FALSE(g_PersonalList.last()->retired);
  EXPECT_EQ(g_PersonalList.last()->team, kNoIndex);
}

TEST(StaffSeasonTurn, TheRoleAgeLimitGatesTheRetirementRoll) {
  struct Case {
    const char* name;
    qint32 role;
    int age;
    double roll;  // the retirement roll's unit: 0.5 draws 51, 0.05 draws 6
    bool human;
    bool retires;
  };
  // Neighbouring rows differ in one value. The general managers of 64 and 65 share the roll of
  // 0.5, so age alone decides between them; the two of 65 differ only in the roll, where 51
  // retires and 6 does not. The coaches are tried around 60 instead of 65, and a human manager
  // stays at any roll.
  const Case cases[] = {
      {"general manager of 64", kRoleGeneralManager, 64, 0.5, false, false},
      {"general manager of 65, roll says go", kRoleGeneralManager, 65, 0.5, false, true},
      {"general manager of 65, roll says stay", kRoleGeneralManager, 65, 0.05, false, false},
      {"scout of 65", kRoleScout, 65, 0.5, false, true},
      {"head coach of 59", kRoleHeadCoach, 59, 0.5, false, false},
      {"assistant coach of 60", kRoleAssistantCoach, 60, 0.5, false, true},
      {"human manager of 80", kRoleGeneralManager, 80, 0.5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    RandSeedValue(4);
    DayState day = DayOn(world, kTurnDay);
    CPersonal* staff = AddAgedStaff(world, c.role, c.age);
    staff->humanManager = c.human;
    g_NewStaffFromPlayers = 1;  // no replacement is generated
    // Scripted only now, so that no draw made while the world is built can use up the one value
    // meant for the retirement roll.
    RandScriptUnits(&c.roll, 1);

    RunStaffSeasonTurn(day);
    RandClearScript();

    EXPECT_EQ(staff->retired, c.retires);
    // The counter doubles as a second witness of the retirement: it falls from 1 to 0 only when a
    // place has been vacated.
    EXPECT_EQ(g_NewStaffFromPlayers, c.retires ? 0 : 1);
  }
}

TEST(StaffSeasonTurn, AnOwnerPastHisDrawnAgeHandsTheTeamToANewOwner) {
  struct Case {
    const char* name;
    int age;
    double draw;  // the drawn age: 65 + 20 x draw
    bool retires;
  };
  // The highest draw gives 65 + 20 x 1.0 = 85, which an owner of 86 has passed. The lowest gives
  // 65, and an owner of exactly 65 has not passed it yet.
  const Case cases[] = {{"86 against the highest draw", 86, 1.0, true}, {"65 against the lowest draw", 65, 0.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    RandSeedValue(5);
    const Geography g = world.BuildGeography();
    DayState day = DayOn(world, kTurnDay);
    CTeam* team = world.AddTeam(world.AddLeague(QStringLiteral("League"))->id);
    // The successor's nation is expected to follow the team's city, so Toronto makes him Canadian.
    team->city = g.cities.toronto->id;
    CPersonal* owner = AddAgedStaff(world, kRoleOwner, c.age, team);
    RandScriptUnits(&c.draw, 1);

    RunStaffSeasonTurn(day);
    RandClearScript();

    EXPECT_EQ(owner->retired, c.retires);
    EXPECT_EQ(owner->team, c.retires ? kNoIndex : team->id);
    ASSERT_EQ(g_PersonalList.size(), c.retires ? 2 : 1);
    // An owner who stays has no successor, and the last staff record is then the owner himself.
    if (!c.retires) continue;
    const CPersonal* successor = g_PersonalList.last();
    EXPECT_EQ(successor->role, kRoleOwner);
    EXPECT_EQ(successor->team, team->id);
    EXPECT_EQ(successor->nationality, g.nations.canada->index);
    // The link has to hold both ways: the successor names the team, and the team finds him as its
    // owner.
    EXPECT_EQ(team->GetOwnerIndex(), successor->id);
  }
}

TEST(SeasonTurn, ASharedDraftMovesOnceAndTheSeasonYearRises) {
  FixtureWorld world;
  RandSeedValue(2015);
  const SeasonTurnWorld w = BuildSeasonTurnWorld(world);
  DayState day = DayOn(world, kTurnDay);
  CDraft* draft = w.draft.draft;
  CPlayer* lastYear = world.AddPlayer(-1, -1);
  lastYear->SetBirthDate(1950, 1, 1);  // far too old for any class
  draft->prospects << lastYear;

  RunSeasonTurn(day);

  EXPECT_EQ(world.Sim().Season, 2015);
  // Both leagues use this one draft record. A second move for the partner league would push the
  // date past 2016.
  EXPECT_EQ(draft->date, QDate(2016, 6, 27));
  for (const CLeague* league : {w.draft.league, w.partner}) {
    SCOPED_TRACE(league->name.toStdString());
    // The draft is shared but its calendar event is not: each league needs an event of its own
    // with the draft's date and name.
    const CLeagueEvent* event = FindLastLeagueEvent(kEventDraft, league->id);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->date, draft->date);
    EXPECT_EQ(event->text, draft->name);
    EXPECT_EQ(league->seasonPhase, kPhaseOffseason);
  }
  // The list of the past year was cleared; the new class is drawn from the world's players.
  EXPECT_FALSE(draft->prospects.contains(lastYear));
}

TEST(SeasonTurn, AHistoricalWorldReaching2014TurnsFictionalWithAnEntryDraft) {
  FixtureWorld world;
  RandSeedValue(2014);
  DayState day = DayOn(world, kTurnDay);
  world.Sim().GameMode = kHistoricalWorld;
  world.Sim().Season = 2014;
  CLeague* first = world.AddLeague(QStringLiteral("First League"));
  first->rulesIndex = static_cast<quint16>(world.AddRules()->id);

  RunSeasonTurn(day);

  EXPECT_EQ(world.Sim().GameMode, kFictionalWorld);
  EXPECT_EQ(world.Sim().Season, 2015);
  const CDraft* draft = GetDraftByIndex(first->draftIndex);
  ASSERT_NE(draft, nullptr);
  // The league refers to its draft by index, so the record found there must carry that same number
  // as its id.
  EXPECT_EQ(draft->id, first->draftIndex);
  EXPECT_EQ(draft->date, QDate(2016, 6, 20));
  const CLeagueEvent* event = FindLastLeagueEvent(kEventDraft, first->id);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->date, draft->date);
  EXPECT_EQ(event->text, draft->name);
}

TEST(SeasonTurn, TheOwnerReviewsTheClosedSeasonOfAHumanTeamAgainstItsOldObjective) {
  FixtureWorld world;
  RandSeedValue(2015);
  const SeasonTurnWorld w = BuildSeasonTurnWorld(world);
  world.OpenGame();
  DayState day = DayOn(world, kTurnDay);
  // The last of four teams, judged against the title it was asked for.
  CTeam* team = w.draft.teams.last();
  team->humanControlled = true;
  // Goal 0 is the championship, which the review text below names as the old objective.
  team->ownerGoal = 0;
  CPersonal* owner = world.AddStaff(kRoleOwner);
  owner->team = team->id;
  owner->patience = 10;
  owner->confidence = 10;
  CPersonal* manager = world.AddHumanManager(team->id);
  manager->role = kRoleGeneralManager;
  manager->contractYears = 3;
  team->generalManager = manager->id;

  RunSeasonTurn(day);

  QList<CMessage*> reviews;
  for (CMessage* m : PostedMessages())
    if (m->GetSubject() == QStringLiteral("Board Confidence Update")) reviews << m;
  // Reviews are found by their subject, so a new wording of that subject must be carried over to
  // this test.
  ASSERT_EQ(reviews.size(), 1);
  EXPECT_EQ(reviews.first()->recipientId, manager->id);
  const QString body = reviews.first()->GetBody();
  // Last of the closed season's table, whose standings were already archived.
  EXPECT_TRUE(
      body.startsWith(QStringLiteral("Your objective was to win the Championship but you did not reach this "
                                     "objective, the performance of the team was very alarming")))
      << body.toStdString();
  // The goal text is read after the turn, so it is the new objective, while the opening of the
  // same message still judges the old one.
  EXPECT_TRUE(body.contains(QStringLiteral("has specified the following objective for the new season: ") +
                            team->GetOwnerGoalText()));
  // The long-term view is the closed season's: the team's yearly close has already renewed the
  // owner's confidence.
  EXPECT_TRUE(body.contains(QStringLiteral("is very unhappy about your work"))) << body.toStdString();
  EXPECT_EQ(owner->confidence, 100);
}

// The players of the team who are neither removed nor retired.
QList<CPlayer*> TeamPlayers(const CTeam* team) {
  QList<CPlayer*> players;
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->team == team->id && !player->removed && !player->retired) players << player;
  return players;
}

TEST(SeasonTurn, AWorldWithoutYouthTeamsFillsItsPlayedJuniorTeamsWithTheYoungestAge) {
  FixtureWorld world;
  RandSeedValue(2015);
  PlayerGenWorld w = BuildPlayerGenWorld(world);
  w.majorJunior->isPlayable = true;
  w.juniorRules->activeRoster = 4;
  // Human teams: no roster check tops them up with tryouts, and the lower leagues' pass leaves them.
  for (CTeam* team : {w.majorJuniorTeam, w.juniorATeam}) team->humanControlled = true;
  // Given the same roster size as the played league, so that the empty team at the end comes of
  // the league not being played and not of a missing roster size.
  w.juniorARules->activeRoster = 4;  // a junior league that is not played
  CPlayer* stays = world.AddPlayer(w.majorJuniorTeam->id, w.majorJuniorTeam->id);
  stays->SetBirthDate(1998, 1, 1);
  CPlayer* freed = world.AddPlayer(-1, -1);
  freed->removed = freed->retired = true;
  DayState day = DayOn(world, kTurnDay);

  // With youth teams in the world the junior teams are left to the players they bring.
  w.under14->isPlayable = true;  // its teams are filled in play, not by the lower leagues' pass
  RunSeasonTurn(day);
  EXPECT_EQ(TeamPlayers(w.majorJuniorTeam).size(), 1);

  // Both youth teams go inactive before the second turn, which is the change that lets the junior
  // team be filled.
  for (CTeam* team : {w.under14Ottawa, w.under14Quebec}) team->active = false;
  day = DayOn(world, kTurnDay.addYears(1));
  RunSeasonTurn(day);

  const QList<CPlayer*> players = TeamPlayers(w.majorJuniorTeam);
  // The one player already there counts towards the roster of 4, so three are added.
  ASSERT_EQ(players.size(), 4);
  EXPECT_TRUE(players.contains(stays));
  EXPECT_FALSE(freed->removed);  // the freed record is taken first
  for (CPlayer* player : players) {
    if (player == stays) continue;
    EXPECT_EQ(player->GetAgeInSeason(-1), w.juniorRules->minimumAge);
    EXPECT_EQ(player->franchiseTeamId, w.majorJuniorTeam->id);
    EXPECT_TRUE(w.majorJuniorTeam->franchiseRoster.contains(player));
    const CContract* contract = player->GetContract(false, false);
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->type, CContract::kJunior);
    // The contract and the franchise roster must name the same team, or the player would belong to
    // a club he is not signed with.
    EXPECT_EQ(contract->teamId, w.majorJuniorTeam->id);
    // Signed through the season he turns the junior league's maximum age.
    EXPECT_EQ(contract->GetYearsRemaining(), w.juniorRules->maximumAge - player->GetAgeInSeason(-1) + 1);
    // Salary years count from 0, so the last of five years is index 4. The pay is the same in the
    // first and the last year.
    EXPECT_EQ(contract->GetSalary(contract->GetYearsRemaining() - 1, CContract::kMajor),
              contract->GetSalary(0, CContract::kMajor));
  }
  EXPECT_TRUE(TeamPlayers(w.juniorATeam).isEmpty());
}

}  // namespace
