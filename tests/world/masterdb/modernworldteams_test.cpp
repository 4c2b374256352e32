/*
 * Runs the middle stages of the world creation, from staff and club rosters to awards, contracts,
 * budgets and colours, and checks what they leave behind. A test builds a fixture world,
 * overwrites the few fields that matter, calls one stage with ModernRun() and reads the result
 * from the world objects and the global lists. Because those lists are shared state, a test with
 * several cases builds a new world for each. One test instead imports the shipped database and
 * runs the stages in sequence, since later ones work on what earlier ones created.
 */
#include "world/masterdb/modernworldteams.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <cmath>
#include <iostream>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/modernworld_world.h"
#include "fixtures/scenarios.h"
#include "support/test_paths.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/masterdb/masterimport.h"
#include "world/masterdb/mastersetup.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/salarydays.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/addstaff.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

using namespace modernworld;

namespace {

// A team of -1 counts the free pool. The count uses the staff member's own team and not the club's
// slots, so the two can be checked against each other.
int CountStaff(int team, int role) {
  int n = 0;
  for (const CPersonal* staff : qAsConst(g_PersonalList))
    if (staff->team == team && staff->role == role) ++n;
  return n;
}

// The open job-history rows of the staff member, by team.
QList<qint32> OpenJobTeams(const CPersonal& staff) {
  QList<qint32> teams;
  // The history is one flat list with kJobHistoryFields values per row: team, salary, then year,
  // month and day of the start, and at position 5 a -1 while the job is open. An incomplete row at
  // the end is not read.
  for (int row = 0; row + kJobHistoryFields <= staff.jobHistory.size(); row += kJobHistoryFields)
    if (staff.jobHistory.at(row + 5) == -1) teams << staff.jobHistory.at(row);
  return teams;
}

// The last player of the club's organisation with a current contract.
CPlayer* ContractedPlayerOf(const CTeam* team) {
  // The loop runs on after a match, so the last one wins. The result is null if nobody qualifies,
  // which the callers assert before using it. The player may be on loan, since only the franchise
  // is compared.
  CPlayer* player = nullptr;
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p->franchiseTeamId == team->id && p->GetContract(false, false)) player = p;
  return player;
}

}  // namespace

TEST(ModernWorldStaff, MissingStaffIsCreatedAndThePoolGrowsByTheSameEveryTime) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const TwoLeagueWorld& l = w.leagues;
  // The two clubs start on either side of the minimum of two scouts: one has to be topped up, the
  // other must keep its three. The owner given to northB must not be doubled.
  AddTeamStaff(world, l.northA, kRoleScout, 1);
  AddTeamStaff(world, l.northB, kRoleScout, 3);
  AddTeamStaff(world, l.northB, kRoleOwner, 1);
  // The pool is counted before the stage, because the fixture may already hold free staff and only
  // the growth is fixed.
  const int free[] = {CountStaff(-1, kRoleGeneralManager), CountStaff(-1, kRoleHeadCoach),
                      CountStaff(-1, kRoleAssistantCoach), CountStaff(-1, kRoleScout)};

  Staff1(ModernRun());

  // The playable north: a club with one scout gets one more, one with three none; every club
  // holds an owner and an assistant coach; the head coaches and the manager stay alone.
  EXPECT_EQ(CountStaff(l.northA->id, kRoleScout), 2);
  EXPECT_EQ(CountStaff(l.northB->id, kRoleScout), 3);
  for (const CTeam* team : {l.northA, l.northB}) {
    EXPECT_EQ(CountStaff(team->id, kRoleOwner), 1);
    EXPECT_EQ(CountStaff(team->id, kRoleAssistantCoach), 1);
    EXPECT_EQ(CountStaff(team->id, kRoleHeadCoach), 1);
  }
  EXPECT_EQ(CountStaff(l.northA->id, kRoleGeneralManager), 1);
  // The fixture's manager still holds the post; the stage fills vacancies and does not replace
  // him.
  EXPECT_EQ(l.northA->GetGmIndex(), w.manager->id);
  // The south is not played: a general manager and an owner only (its head coach counts as GM).
  for (const CTeam* team : {l.southA, l.southB}) {
    EXPECT_EQ(CountStaff(team->id, kRoleOwner), 1);
    EXPECT_EQ(CountStaff(team->id, kRoleAssistantCoach), 0);
    EXPECT_EQ(CountStaff(team->id, kRoleScout), 0);
  }
  EXPECT_EQ(CountStaff(-1, kRoleGeneralManager), free[0] + 20);
  EXPECT_EQ(CountStaff(-1, kRoleHeadCoach), free[1] + 20);
  EXPECT_EQ(CountStaff(-1, kRoleAssistantCoach), free[2] + 20);
  EXPECT_EQ(CountStaff(-1, kRoleScout), free[3] + 50);
  // Staff are looked up by position, so each new member needs an id equal to his place in the
  // list.
  for (int i = 0; i < g_PersonalList.size(); ++i) EXPECT_EQ(g_PersonalList.at(i)->id, i);

  const int before = g_PersonalList.size();
  Staff1(ModernRun());
  // On the second run the clubs lack nobody, so only the pool grows: 20 general managers, 20 head
  // coaches, 20 assistants and 50 scouts make 110.
  EXPECT_EQ(g_PersonalList.size(), before + 110);
}

TEST(ModernWorldStaff, ContractsSalariesAndSlotsComeFromTheOpenJob) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const TwoLeagueWorld& l = w.leagues;
  const QDate today = WorldDate();
  // A coach whose open job names another club, one whose open job at his club pays 70,000, a
  // new general manager and a free scout with a salary.
  l.north->financeValues[CLeague::kSalaryAverageSlot] = 2000000;
  l.north->financeValues[CLeague::kSalaryPoorSlot] = 600000;
  CPersonal* moved = w.headCoaches.at(1);
  // He works for northB, but his open job names northA, so the stage cannot take his salary from
  // that row and has to open a new one.
  moved->AddJobHistoryEntry(l.northA->id, 50000, 2010, 7, 1);
  CPersonal* kept = w.headCoaches.at(2);
  // Here the open job and the present club agree, so its 70,000 is taken over and no further row
  // is added.
  kept->AddJobHistoryEntry(l.southA->id, 70000, 2012, 7, 1);
  CPersonal* manager = world.AddStaff(kRoleGeneralManager);
  // Only the person knows his club at this point; filling the slot on the club's side is left to
  // the stage.
  manager->team = l.northB->id;
  CPersonal* free = world.AddStaff(kRoleScout);
  // Salary and contract years are set so that the stage has something to clear on a man without a
  // club.
  free->salary = 40000;
  free->contractYears = 2;

  Staff2(ModernRun());

  EXPECT_GT(moved->salary, 0);
  // The older row for northA stays open and the new one for northB follows it.
  EXPECT_EQ(OpenJobTeams(*moved), (QList<qint32>{l.northA->id, l.northB->id}));
  // Start of the last row, the one the stage added; its salary and start date are read relative to
  // this position.
  const int last = moved->jobHistory.size() - kJobHistoryFields;
  EXPECT_EQ(moved->jobHistory.at(last + 1), moved->salary);
  EXPECT_EQ(QDate(moved->jobHistory.at(last + 2), moved->jobHistory.at(last + 3), moved->jobHistory.at(last + 4)),
            today);
  EXPECT_EQ(kept->salary, 70000);
  EXPECT_EQ(OpenJobTeams(*kept), QList<qint32>{l.southA->id});
  for (const CPersonal* staff : {moved, kept, manager}) {
    // The length is checked as a range from 1 to 4 years, not as one fixed value.
    EXPECT_GE(staff->contractYears, 1);
    EXPECT_LE(staff->contractYears, 4);
  }
  // Both slots now point back at the people whose team is northB.
  EXPECT_EQ(l.northB->generalManager, manager->id);
  EXPECT_EQ(l.northB->headCoach, moved->id);
  EXPECT_EQ(free->salary, 0);
  EXPECT_EQ(free->contractYears, 0);
}

TEST(ModernWorldStaff, LeagueRightsNeedADraft) {
  for (const bool draft : {true, false}) {
    SCOPED_TRACE(draft);
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    w.northRules->leagueRights = true;
    // Both draft indices are cleared, so that the league is left without a first and without a
    // second draft.
    if (!draft) w.leagues.north->draftIndex = w.leagues.north->secondDraftIndex = -1;
    // Confirms the starting point: only in the first pass does the league's index lead to a draft.
    ASSERT_EQ(draft, GetDraftByIndex(w.leagues.north->draftIndex) != nullptr);
    Staff2(ModernRun());
    EXPECT_EQ(w.northRules->leagueRights, draft);
  }
}

TEST(ModernWorldStaff, PersonWithoutNationTakesBirthCityTeamLeagueOrNorthAmerica) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const Geography& g = w.geography;
  const int canada = g_NationList.indexOf(g.nations.canada);
  const int sweden = g_NationList.indexOf(g.nations.sweden);
  const int toronto = g_CityList.indexOf(g.cities.toronto);

  // A birth city is all he has. The stage derives the nation from it and must leave the city as it
  // was.
  CPersonal* bornInToronto = world.AddStaff(kRoleScout);
  bornInToronto->SetBirthCity(toronto);
  Staff2(ModernRun());
  EXPECT_EQ(bornInToronto->GetNationIndex(), canada);
  EXPECT_EQ(bornInToronto->GetBirthCityIndex(), toronto);

  // With a team: its league's nation and a city of it.
  w.leagues.north->nationIndex = static_cast<quint16>(sweden);
  CPersonal* ofNorth = world.AddStaff(kRoleScout);
  ofNorth->team = w.leagues.northA->id;
  SettleNationality(*ofNorth);
  EXPECT_EQ(ofNorth->GetNationIndex(), sweden);
  // The city is chosen by the function, so the test asks only that one exists and lies in the same
  // nation.
  const CCity* city = GetCityByIndex(ofNorth->GetBirthCityIndex());
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(city->GetNationIndex(), sweden);

  // Without a team and without the North American region: no nation.
  CPersonal* nowhere = world.AddStaff(kRoleScout);
  SettleNationality(*nowhere);
  EXPECT_EQ(GetNationByIndex(nowhere->GetNationIndex()), nullptr);
  EXPECT_EQ(nowhere->GetBirthCityIndex(), -1);
  // The region is the only thing that changes between the two calls for this person, so the nation
  // he gets now comes from it.
  world.AddRegion(QStringLiteral("USA & CANADA: All of USA + Canada"), {g.nations.canada, g.nations.usa});
  SettleNationality(*nowhere);
  const CCity* placed = GetCityByIndex(nowhere->GetBirthCityIndex());
  ASSERT_NE(placed, nullptr);
  // Nation and birth city are settled together and must agree.
  EXPECT_EQ(placed->GetNationIndex(), nowhere->GetNationIndex());
  // Either of the region's two nations is a valid outcome, so both are accepted.
  EXPECT_TRUE(nowhere->GetNationIndex() == canada || nowhere->GetNationIndex() == g_NationList.indexOf(g.nations.usa));
}

TEST(ModernWorldTeams, FranchiseRostersHoldTheOrganisationAndTheLoanedPlayersTheirClub) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const TwoLeagueWorld& l = w.leagues;
  CTeam* farm = AddFarmTeam(world, l.northA, l.north->id);
  // The first id is the club he plays for, the second the one that owns him: this player is at the
  // farm and belongs to northA.
  CPlayer* onFarm = world.AddPlayer(farm->id, l.northA->id);
  CPlayer* loaned = world.AddPlayer(l.northB->id, l.northA->id);
  // The roster starts out wrong on purpose: it holds the loaned player and lacks the others, so it
  // has to be rebuilt and not just extended.
  l.northA->franchiseRoster = {loaned};
  int updates = 0;

  Teams4(ModernRun(false, &updates));

  EXPECT_TRUE(l.northA->franchiseRoster.contains(onFarm));
  EXPECT_FALSE(l.northA->franchiseRoster.contains(loaned));
  EXPECT_TRUE(l.northB->franchiseRoster.contains(loaned));
  // Farm players are listed with the parent club, so the farm itself keeps no franchise roster.
  EXPECT_TRUE(farm->franchiseRoster.isEmpty());
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (player->team == l.northA->id && player->franchiseTeamId == l.northA->id) {
      // A count of exactly 1 rules out a player who is added both from the old roster and from the
      // player list.
      EXPECT_EQ(l.northA->franchiseRoster.count(player), 1);
    }
  }
  // Progress is reported once per club, whether or not the club is active.
  EXPECT_EQ(updates, g_TeamList.size());
}

TEST(ModernWorldTeams, PositionNeedsFitTheDressedList) {
  struct Case {
    quint16 dressed;
    quint16 forwards;
    quint16 defencemen;
  };
  // The league starts with 13 forwards and 7 defencemen, 20 in all. A list of 20 fits; 19 costs
  // one forward; 18 costs one forward and one defenceman; 17 brings the forwards down to 9 and the
  // total to 15.
  for (const Case c : {Case{20, 13, 7}, Case{19, 12, 7}, Case{18, 12, 6}, Case{17, 9, 6}}) {
    SCOPED_TRACE(c.dressed);
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    w.leagues.north->rosterForwards = 13;
    w.leagues.north->rosterDefencemen = 7;
    w.northRules->playersDressed = c.dressed;
    Teams5(ModernRun());
    EXPECT_EQ(w.leagues.north->rosterForwards, c.forwards);
    EXPECT_EQ(w.leagues.north->rosterDefencemen, c.defencemen);
  }
}

TEST(ModernWorldTeams, JuniorClubsOfUnplayedLeaguesAreFilled) {
  struct Case {
    const char* name;
    qint32 maximumAge;
    qint32 minimumAge;
    quint16 activeRoster;
    int players;
    int after;
  };
  // The first club grows from 12 to 50 players, though its roster would allow 60, so 38 are
  // created. The third grows from 20 to its active roster of 25. The second is left alone because
  // 99 means no limit, and the fourth is already full.
  const Case cases[] = {
      {"under 16: fifty", 16, 15, 60, 12, 50},
      {"no roster limit, under 20: none", 20, 16, 99, 10, 10},
      {"under 20: the active roster", 20, 16, 25, 20, 25},
      {"no room below the active roster", 16, 15, 12, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    world.BuildStandardWorld();
    const CTeam* club = AddJuniorClub(world, c.maximumAge, c.minimumAge, c.activeRoster, c.players);
    // New players are appended, so everything from this position on was created by the stage.
    const int before = g_PlayerList.size();
    Teams5(ModernRun());
    EXPECT_EQ(g_PlayerList.size() - before, c.after - c.players);
    for (int i = before; i < g_PlayerList.size(); ++i) {
      // The id must equal the position in the player list, and each of the new players has to
      // belong to the junior club: no other club is filled.
      EXPECT_EQ(g_PlayerList.at(i)->id, i);
      EXPECT_EQ(g_PlayerList.at(i)->team, club->id);
    }
  }
}

TEST(ModernWorldLeagues, TicketPriceAverageOfActiveTeamsOrKept) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const TwoLeagueWorld& l = w.leagues;
  l.northA->ticketPrice = 20.0;
  l.northB->ticketPrice = 25.0;
  // The south is made playable so that its lack of active clubs is the only reason left for
  // keeping the old price.
  l.south->isPlayable = true;
  l.south->averageTicketPrice = 17.0;
  l.southA->active = l.southB->active = false;

  TicketPrice(ModernRun());

  // The mean of the two active clubs: (20.0 + 25.0) / 2 = 22.5.
  EXPECT_DOUBLE_EQ(l.north->averageTicketPrice, 22.5);
  EXPECT_DOUBLE_EQ(l.south->averageTicketPrice, 17.0);
}

TEST(ModernWorldLeagues, EveryFullLeagueGetsTheTwelveAwards) {
  FixtureWorld world;
  world.BuildStandardWorld();
  QList<int> before;
  // Leagues may already have awards. The stage appends its twelve, so each league's earlier count
  // gives the position of its first new one.
  for (const CLeague* league : qAsConst(g_LeagueList)) before << league->awards.size();

  Awards(ModernRun());

  const char* names[] = {"MVP",
                         "Playoff MVP",
                         "Goalie of the Year",
                         "Defenceman of the Year",
                         "Rookie of the Year",
                         "GM of the Year",
                         "Best Defensive Forward Award",
                         "Goal Scorer Award",
                         "Points Award",
                         "Plus-Minus Award",
                         "Save Percentage Award",
                         "Goals Against Award"};
  for (int i = 0; i < g_LeagueList.size(); ++i) {
    const CLeague* league = g_LeagueList.at(i);
    ASSERT_TRUE(league->isFullLeague);
    ASSERT_EQ(league->awards.size(), before.at(i) + 12);
    // The awards come in the order of their kinds, so the loop variable serves as kind, as name
    // index and as offset.
    for (int kind = 0; kind < 12; ++kind) {
      const CAward* award = league->awards.at(before.at(i) + kind);
      EXPECT_EQ(award->kind, kind);
      EXPECT_EQ(award->name, QLatin1String(names[kind]));
      EXPECT_TRUE(award->isEnabled);
      // The playoff MVP and the general manager's award are the two kinds without the second flag.
      EXPECT_EQ(award->secondFlag, kind != kAwardPlayoffMvp && kind != kAwardBestGeneralManager);
    }
  }
}

TEST(ModernWorldSalaries, DaysPaidAtOnceEqualThatManyDailyPayments) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  CTeam& team = *w.leagues.northA;
  CPlayer* player = ContractedPlayerOf(&team);
  ASSERT_NE(player, nullptr);
  CPersonal& coach = *w.headCoaches.at(0);
  // The amount does not divide evenly by 365 (123,457 / 365 is about 338.24), so a lump sum
  // rounded differently from 112 single days could be noticed.
  coach.salary = 123457;
  // The total starts above zero, so a payment that replaced it instead of adding to it would show.
  coach.salaryEarned = 1000;
  team.todaysPayroll = 17;

  // Captures the four totals that a payment can change, for the club and for the coach.
  const auto state = [&] {
    return std::make_tuple(team.playerExpensesAccumulator, team.todaysPayroll, team.staffExpensesAccumulator,
                           coach.salaryEarned);
  };
  const auto start = state();
  // 112 days are those from 30 June to 20 October: 31 in July, 31 in August, 30 in September and
  // 20 in October.
  for (int day = 0; day < 112; ++day) {
    player->PayDailySalary();
    coach.PayDailySalary();
  }
  const auto daily = state();
  // Puts the totals back before the second way of paying. The order has to match the tuple built
  // in state(), or the values would land in the wrong fields.
  std::tie(team.playerExpensesAccumulator, team.todaysPayroll, team.staffExpensesAccumulator, coach.salaryEarned) =
      start;
  PaySalaryForDays(*player, 112);
  PaySalaryForDays(coach, 112);
  const auto once = state();

  // The two expense totals are sums of fractions and may differ in the last digits; the day's
  // payroll and the coach's earnings must match exactly.
  EXPECT_NEAR(std::get<0>(once), std::get<0>(daily), 1e-3);
  EXPECT_EQ(std::get<1>(once), std::get<1>(daily));
  EXPECT_NEAR(std::get<2>(once), std::get<2>(daily), 1e-3);
  EXPECT_EQ(std::get<3>(once), std::get<3>(daily));
  EXPECT_GT(std::get<3>(once), 1000);

  // Zero days and a negative number of days pay nothing, so all four totals stay as they are.
  PaySalaryForDays(*player, 0);
  PaySalaryForDays(coach, -3);
  EXPECT_EQ(state(), once);
}

TEST(ModernWorldSalaries, ContractsMoveBackAYearLoanedPlayersEarnTheMinimumAndPayTheSeasonSoFar) {
  for (const bool historical : {false, true}) {
    SCOPED_TRACE(historical);
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    const TwoLeagueWorld& l = w.leagues;
    CPlayer* loaned = ContractedPlayerOf(l.northA);
    ASSERT_NE(loaned, nullptr);
    // The contract stays with northA while he plays in the south, which makes him a loaned player
    // for the stage.
    loaned->team = l.southA->id;
    CContract* contract = loaned->GetContract(false, false);
    // Only years with a major salary get the low minor figure, so no year is added to the
    // contract.
    for (int year = 0; year < CContract::kYearSlots; ++year)
      if (contract->GetSalary(year, CContract::kMajor) > 0) contract->SetSalary(year, CContract::kMinor, 1000);
    // The 2,000,000 is the amount each remaining contract year is expected to hold afterwards.
    w.northRules->minimumSalary = 2000000;
    // Signing date and remaining years are read before the stage, which moves the contract and
    // would change both readings.
    const QDate signed_ = contract->signingDate;
    const int years = contract->GetYearsRemaining();
    ASSERT_GT(years, 0);
    // The club pays at least the minor figure for the season so far: 112 days of 1,000 a year come
    // to about 306.85. The small allowance in the comparison absorbs rounding.
    const double expenses = l.northA->playerExpensesAccumulator;

    PlayerAdjustContracts(ModernRun(historical));

    // A historical start leaves both the signing date and the club's expenses untouched.
    if (historical) {
      EXPECT_EQ(contract->signingDate, signed_);
      EXPECT_DOUBLE_EQ(l.northA->playerExpensesAccumulator, expenses);
      continue;
    }
    EXPECT_EQ(contract->signingDate, signed_.addYears(-1));
    for (int year = 0; year < years; ++year) EXPECT_EQ(contract->GetSalary(year, CContract::kMajor), 2000000);
    // 30 June 2014 to 20 October 2014 is paid, the figure away from the franchise for every player.
    EXPECT_GT(l.northA->playerExpensesAccumulator, expenses + 112 * 1000.0 / 365 - 1e-6);
  }
}

TEST(ModernWorldSalaries, ShortContractsOfYoungNativesInTheGermanLeagueBecomeEntryLevel) {
  struct Case {
    const char* name;
    const char* abbreviation;
    bool second;
    quint16 maxAge;
    bool entryLevel;
  };
  // The first row meets all conditions and each later row breaks exactly one of them, so a wrong
  // result points at its condition.
  const Case cases[] = {
      {"all conditions", "DEL", true, 99, true},
      {"another league", "NL", true, 99, false},
      {"second switch off", "DEL", false, 99, false},
      {"too old", "DEL", true, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    w.leagues.north->abbreviation = QLatin1String(c.abbreviation);
    // The rule itself is on in every case; the row varies only the second switch, the age limit
    // and the league.
    w.northRules->minorOption = true;
    w.northRules->extraFlag4 = c.second;
    w.northRules->minorOptionMaxAge = c.maxAge;
    w.northRules->minorOptionForeigners = true;
    CPlayer* player = ContractedPlayerOf(w.leagues.northA);
    ASSERT_NE(player, nullptr);
    // Set to standard beforehand, so that an entry-level type can only come from the stage.
    player->GetContract(false, false)->SetType(CContract::kStandard);
    PlayerAdjustContracts(ModernRun());
    EXPECT_EQ(player->GetContract(false, false)->type == CContract::kEntryLevel, c.entryLevel);
  }
}

TEST(ModernWorldTeams, BudgetFloorIsHalfTheLeagueAverage) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const TwoLeagueWorld& l = w.leagues;
  // North averages (0 + 6,000,002) / 2 = 3,000,001, so northA is raised to half of that. South
  // averages 950,000 with a floor of 475,000, and both its clubs lie above it.
  l.northA->payrollBudget = 0;
  l.northB->payrollBudget = 6000002;
  l.southA->payrollBudget = 900000;
  l.southB->payrollBudget = 1000000;
  // No club is selected before the stage; afterwards northA is expected to be.
  g_SelectedTeam = -1;

  TeamsBudget(ModernRun());

  EXPECT_EQ(l.northA->payrollBudget, 1500000);  // 3,000,001 x 0.5, truncated
  EXPECT_EQ(l.northB->payrollBudget, 6000002);
  EXPECT_EQ(l.southA->payrollBudget, 900000);
  EXPECT_EQ(g_SelectedTeam, l.northA->id);
}

TEST(ModernWorldPlayers, FreeAgentsEndTheirContractsAndDraftingLeaguesMarkTheirRights) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const TwoLeagueWorld& l = w.leagues;
  w.northRules->leagueRights = true;
  CPlayer* signed_ = l.players.at(0);  // northA
  CPlayer* free = l.players.at(1);     // northB
  // Franchise and team are both cleared, so he is a free agent who still carries a current
  // contract.
  free->franchiseTeamId = -1;
  free->team = -1;
  free->contracts.clear();
  CContract current;
  current.status = CContract::kCurrent;
  free->contracts << current;
  // One draft record of seven values: the draft, the year 2012, and with 40 the pick in the sixth
  // place. The stage lowers that pick by the number of teams the league had the season before.
  free->draftRecords = {l.draft->id, 2012, 1, -1, l.northA->id, 40, -1};
  // The row count is kept apart from the values and must match them, or the record would not be
  // read.
  free->draftRecordRows = 1;
  free->rights.clear();

  PreparePlayers(ModernRun());

  // A signed player's rights go to his own club, while the free drafted one below gets the mark -2
  // instead of a club.
  EXPECT_EQ(signed_->GetRightsTeam(l.north->id), l.northA->id);
  EXPECT_EQ(free->contracts.at(0).status, CContract::kEnded);
  // The contract is closed with the present world date.
  EXPECT_EQ(free->contracts.at(0).statusDate, WorldDate());
  EXPECT_EQ(free->GetRightsTeam(l.north->id), -2);
  // Without the league's teams of 2011 the round adds nothing.
  EXPECT_EQ(free->GetDraftRecordValue(0, kDraftRecordPick), 40 - l.north->CountTeamsOfPreviousSeason(2012));
}

TEST(ModernWorldTeams, ConferencesFollowDivisionsAndColoursStayReadable) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  const TwoLeagueWorld& l = w.leagues;
  // A club without a division must not keep its old conference, so 0 has to become -1.
  l.northA->division = -1;
  l.northA->conference = 0;
  // Division 5 belongs to conference 1, which the stage has to enter on the club.
  l.northB->division = 5;
  struct Case {
    CTeam* team;
    const char* primary;
    const char* text;
    QColor after;
  };
  // Text in the primary colour cannot be read, so it turns white on black and black on white. The
  // other two pairs differ already and keep their text colour. Upper and lower case in the
  // notation give the same colour.
  const Case cases[] = {
      {l.northA, "#000000", "#000000", QColor(255, 255, 255)},
      {l.northB, "#FFFFFF", "#ffffff", QColor(0, 0, 0)},
      {l.southA, "#000000", "#FFFFFF", QColor(255, 255, 255)},
      {l.southB, "#ffffff", "#123456", QColor(0x12, 0x34, 0x56)},
  };
  for (const Case& c : cases) {
    c.team->primaryColor = QColor(QLatin1String(c.primary));
    c.team->textColor = QColor(QLatin1String(c.text));
  }
  // An empty short form is filled from the club's ordinary abbreviation.
  l.southA->abbreviation3.clear();

  PrepareTeams(ModernRun());

  EXPECT_EQ(l.northA->conference, -1);
  EXPECT_EQ(l.northB->conference, 1);
  for (const Case& c : cases) EXPECT_EQ(c.team->textColor, c.after) << c.primary << " " << c.text;
  EXPECT_EQ(l.southA->abbreviation3, l.southA->abbreviation);
}

TEST(ModernWorldPlayers, GoalieAndSkaterBecomesOneOrTheOther) {
  FixtureWorld world;
  world.BuildStandardWorld();
  CPlayer* both = g_PlayerList.at(0);
  CPlayer* skaterOnly = g_PlayerList.at(1);
  NamePerson(both, "Twoway", "Keeper");
  NamePerson(skaterOnly, "Plain", "Winger");
  // The ratings hold two values per position, with the first one at 2 * position.
  both->positionRatings[2 * kPositionGoalie] = 40;
  both->positionRatings[2 * kPositionCentre] = 60;
  skaterOnly->positionRatings[2 * kPositionGoalie] = 0;
  skaterOnly->positionRatings[2 * kPositionLeftWing] = 50;
  const QVector<quint16> untouched = skaterOnly->positionRatings;
  // Worked out before the stage, because afterwards one side of the ratings is zero. On equal
  // ratings he stays a skater.
  const bool staysSkater = both->GetOffensiveRating(false) >= both->GetGoalieRating();
  TraceResetForTests();
  // Tracing is needed for the message checked below. The buffer is emptied before and after, so
  // other tests neither add to it nor see it.
  g_trace_mode = true;

  PlayerPositions(ModernRun());

  g_trace_mode = false;
  int skaterRatings = 0;
  for (int position = kPositionLeftDefence; position <= kPositionRightWing; ++position)
    skaterRatings += both->positionRatings.at(2 * position);
  const int goalieRating = both->positionRatings.at(2 * kPositionGoalie);
  // Exactly one side may be zero: a player who kept both would fail here, and so would one who
  // lost both.
  EXPECT_TRUE((goalieRating == 0) != (skaterRatings == 0));
  EXPECT_EQ(goalieRating == 0, staysSkater);
  // A skater gets the best position of his remaining ratings, a goalie the goalie position.
  EXPECT_EQ(both->position, staysSkater ? both->GetBestPosition() : kPositionGoalie);
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("Goalie + Skater: Twoway Keeper\n")));
  EXPECT_FALSE(TracePendingBuffer().contains(QStringLiteral("Plain Winger")));
  // The whole list is compared, so a player with no goalie rating passes through without any
  // change.
  EXPECT_EQ(skaterOnly->positionRatings, untouched);
  TraceResetForTests();
}

TEST(ModernWorldStaff, HeadCoachesHoldTheFourteenSchedulesOnce) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  CPersonal* imported = w.headCoaches.at(0);
  // Emptied so that the first coach has to receive the full set.
  imported->trainingSchedules.clear();
  CPersonal* generated = AddFictionalStaff(kRoleHeadCoach, w.leagues.northB->id, w.leagues.north);
  CPersonal* scout = world.AddStaff(kRoleScout);

  TrainingSchedules(ModernRun());

  EXPECT_EQ(imported->trainingSchedules.size(), 14);
  // The total is exact for both coaches: one who already holds schedules must not get a second set
  // on top.
  EXPECT_EQ(generated->trainingSchedules.size(), 14);
  EXPECT_TRUE(scout->trainingSchedules.isEmpty());
}

TEST(ModernWorldShipped, StaffRostersAndAwardsOnTheGeneratedDatabase) {
  FixtureWorld world;
  const MasterStart start{false, false, 2015};
  ImportShippedMasterWorld(start);
  // With no clubs, the loops at the end would check nothing and still pass.
  ASSERT_FALSE(g_TeamList.isEmpty());

  ModernWorldRun run{start, {}};
  QElapsedTimer clock;
  qint64 longestGap = 0;
  int updates = 0;
  run.progress.update = [&](int, const QString&) {
    // restart() returns the time since the last report and begins a new interval, so the maximum
    // is the longest wait between two reports.
    longestGap = std::max(longestGap, clock.restart());
    ++updates;
  };
  QElapsedTimer total;
  total.start();
  // All stages have the same signature and run in this order: staff exist before their contracts
  // are settled, and rosters before the salaries are charged.
  for (auto* stage :
       {Staff1, Staff2, Teams3Contracts, Teams4, Teams5, TicketPrice, TrainingSchedules, Awards, PlayerAdjustContracts,
        Misc, TeamsBudget, StaffWage, PreparePlayers, PrepareTeams, PlayerPositions, StaffRatings, PostseasonDates}) {
    // Restarted for each stage, so the first gap is measured from the start of the stage and not
    // from the last report of the one before.
    clock.start();
    stage(run);
  }
  // The times are printed for information only; no limit is asserted.
  std::cout << "stages 12-28: " << total.elapsed() << " ms, " << updates << " updates, longest gap " << longestGap
            << " ms\n";

  for (const CTeam* team : qAsConst(g_TeamList)) {
    const CLeague* league = GetLeagueByIndex(team->league);
    // The full staff is promised only to active clubs in playable leagues.
    if (!team->active || !league || !league->isPlayable) continue;
    EXPECT_GE(CountStaff(team->id, kRoleScout), 2) << qPrintable(team->name);
    EXPECT_GE(team->GetOwnerIndex(), 0);
    EXPECT_GE(team->GetAssistantCoachIndex(), 0);
    // Slot and person must agree: the club names the coach, and the coach's own team is that club.
    const CPersonal* coach = GetPersonalByIndex(team->headCoach);
    ASSERT_NE(coach, nullptr) << qPrintable(team->name);
    EXPECT_EQ(coach->team, team->id);
    EXPECT_FALSE(coach->trainingSchedules.isEmpty());
  }
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (league->isFullLeague) {
      EXPECT_GE(league->awards.size(), 12);
    }
  }
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    // Players with a shorter ratings list are passed over, since the positions below would lie
    // beyond its end.
    if (player->positionRatings.size() < kPositionRatingValues) continue;
    bool skater = false;
    for (int position = kPositionLeftDefence; position <= kPositionRightWing; ++position)
      skater = skater || player->positionRatings.at(2 * position) > 0;
    // Holds for the whole database what the small test shows for one player: nobody is rated both
    // as a skater and as a goalie.
    EXPECT_FALSE(skater && player->positionRatings.at(2 * kPositionGoalie) > 0);
  }
}

TEST(ModernWorldSalaries, StaffOfActiveClubsAreChargedTheSeasonSoFar) {
  for (const bool historical : {false, true}) {
    SCOPED_TRACE(historical);
    FixtureWorld world;
    const StandardWorld w = world.BuildStandardWorld();
    CPersonal* coach = w.headCoaches.at(0);  // northA: 30 June 2014 to 20 October 2014
    // 365,000 a year is 1,000 a day, so the 112 days so far come to 112,000.
    coach->salary = 365000;
    coach->salaryEarned = 0;
    CPersonal* inactive = w.headCoaches.at(1);
    // The second coach has the same salary; only his club's inactive state keeps his earnings at
    // zero.
    w.leagues.northB->active = false;
    inactive->salary = 365000;
    inactive->salaryEarned = 0;

    StaffWage(ModernRun(historical));

    // A historical start charges nothing, and the coach's earnings remain 0.
    EXPECT_EQ(coach->salaryEarned, historical ? 0 : 112 * 1000);
    EXPECT_EQ(inactive->salaryEarned, 0);
  }
}
