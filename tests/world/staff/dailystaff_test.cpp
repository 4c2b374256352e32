// The daily and yearly staff steps: salary, job offers, season records, scores and points,
// attribute raises and retirement.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The record is created on the heap and handed to the staff member's list, which holds raw
// pointers and is emptied elsewhere with qDeleteAll. The returned pointer therefore stays usable
// for checks after the scoring has run. Team and league arrive as int and are narrowed to quint16,
// so callers pass real ids and not -1.
CoachRecordLine* AddRecord(CPersonal* staff, quint16 season, int team, int league, quint16 wins, quint16 ties = 0,
                           quint16 overtimeLosses = 0) {
  auto* record = new CoachRecordLine;
  record->season = season;
  record->team = static_cast<quint16>(team);
  record->league = static_cast<quint16>(league);
  record->recordType = kRecordRegularSeason;
  // -1 marks a league record. The playoff records checked further down carry a tournament id here
  // instead.
  record->tournament = -1;
  record->wins = wins;
  record->ties = ties;
  record->overtimeLosses = overtimeLosses;
  staff->seasonRecords << record;
  return record;
}

}  // namespace

TEST(DailyStaff, SalaryIsPaidByTheDaysOfTheYear) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  CPersonal* coach = w.headCoach;
  coach->salary = 365000;
  coach->salaryEarned = 10;
  world.SetWorldDate(QDate(2015, 3, 1));
  coach->PayDailySalary();
  // 365,000 over the 365 days of 2015 is 1,000 a day, added to the 10 already earned.
  EXPECT_EQ(coach->salaryEarned, 1010);
  EXPECT_DOUBLE_EQ(w.team->staffExpensesAccumulator, 1000.0);
  world.SetWorldDate(QDate(2016, 3, 1));  // a leap year
  coach->PayDailySalary();
  // 2016 has 366 days, so a day is worth 997.27, booked as a whole 997: 1,010 + 997 = 2,007.
  EXPECT_EQ(coach->salaryEarned, 2007);
  // Without a team there is nobody to pay him, so the earned sum must stand still even though his
  // salary is still set.
  coach->team = -1;
  coach->PayDailySalary();
  EXPECT_EQ(coach->salaryEarned, 2007);
}

TEST(DailyStaff, JobPrestigeBandByReputation) {
  CPersonal manager;
  const struct {
    quint16 reputation;
    double lowest, highest;
  } cases[] = {{0, 0.0, 0.7}, {29, 0.0, 0.7}, {30, 0.5, 0.8}, {49, 0.5, 0.8}, {50, 0.71, 0.85}, {70, 0.85, 1.0}};
  for (const auto& c : cases) {
    manager.reputation = c.reputation;
    EXPECT_DOUBLE_EQ(manager.GetMinJobLeaguePrestige(), c.lowest) << c.reputation;
    EXPECT_DOUBLE_EQ(manager.GetMaxJobLeaguePrestige(), c.highest) << c.reputation;
  }
}

TEST(DailyStaff, JobOfferDismissesTheGeneralManagerOfTheBestCandidate) {
  // Clubs: low (0.5, confidence 50), mid (0.65, 80), high (0.9, 10).
  const struct {
    const char* name;
    quint16 reputation;
    bool midOnHotSeat;
    bool highActive;
    // Index of the club that loses its general manager. With reputation 29 the band 0.0 to 0.7
    // holds low and mid: the hot seat picks mid despite its confidence of 80, and without it low
    // wins with 50 against 80. With 40 the band starts at 0.5, and low at exactly 0.5 still
    // belongs to it.
    int chosen;
  } cases[] = {
      {"the hot seat in the band comes first", 29, true, true, 1},
      {"without a hot seat the least trusted in the band", 29, false, true, 0},
      {"a high band takes the high club", 70, false, true, 2},
      {"nobody in the band: prestige up to the band's top", 70, false, false, 0},
      {"two clubs in the band: the least trusted", 40, false, true, 0},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    JobMarketWorld w = BuildJobMarketWorld(world);
    w.seeker->reputation = c.reputation;
    w.clubs[1]->gmHotSeat = c.midOnHotSeat;
    // An inactive club is no candidate. With high out of the way, the band 0.85 to 1.0 of
    // reputation 70 is empty and the choice falls back to low and mid, where the lower confidence
    // decides again.
    w.clubs[2]->active = c.highActive;
    w.seeker->CreateJobOffer();
    // All three clubs are checked, so that a second offer or a dismissal at the wrong club would
    // show up too.
    for (int i = 0; i < 3; ++i) {
      const bool chosen = i == c.chosen;
      EXPECT_EQ(w.clubs[i]->jobOffered, chosen) << c.name << " " << i;
      EXPECT_EQ(w.managers[i]->team, chosen ? -1 : w.clubs[i]->id) << c.name << " " << i;
    }
    CTeam* club = w.clubs[c.chosen];
    CPersonal* dismissed = w.managers[c.chosen];
    EXPECT_EQ(club->generalManager, -1) << c.name;
    // The offer empties the general manager's post alone; the head coach keeps his.
    EXPECT_EQ(club->headCoach, w.coaches[c.chosen]->id) << c.name;
    EXPECT_EQ(club->staffCompensation, 100000) << c.name;
    EXPECT_EQ(dismissed->salary, 0) << c.name;
    EXPECT_EQ(dismissed->contractYears, 0) << c.name;
    EXPECT_TRUE(dismissed->seasonRecords.first()->dismissed) << c.name;
    // Job history is a flat list of numbers, several to a job, with the end year at offset 5 of
    // the first job.
    EXPECT_EQ(dismissed->jobHistory.at(5), 2015) << c.name;  // the job's end year
    EXPECT_EQ(w.seeker->lastJobChangeDate, QDate(2015, 1, 15)) << c.name;
  }
}

TEST(DailyStaff, NoJobOfferWithoutACandidate) {
  FixtureWorld world;
  JobMarketWorld w = BuildJobMarketWorld(world);
  // Each club is ruled out for its own reason: mid and high belong to human players, and low is
  // given back to the computer but then loses its owner.
  for (CTeam* club : w.clubs) club->humanControlled = true;
  w.clubs[0]->humanControlled = false;
  w.owners[0]->team = -1;  // a club without an owner is no candidate
  w.seeker->CreateJobOffer();
  for (const CTeam* club : w.clubs) EXPECT_FALSE(club->jobOffered);
  // The date of the last job change is set together with an offer, so it must still be invalid
  // here.
  EXPECT_FALSE(w.seeker->lastJobChangeDate.isValid());
}

TEST(SeasonRecords, GamesAreBookedByCompetition) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  CPersonal* coach = w.headCoach;
  // The list owns its records: they are deleted first, and then the list is cleared so that no
  // dangling pointers remain in it.
  qDeleteAll(coach->seasonRecords);
  coach->seasonRecords.clear();
  world.Sim().Season = 2015;
  EXPECT_EQ(coach->GetNextStint(-1, 2015, kRecordRegularSeason), 0);

  // This line holds the result of a single game and is passed in again for each booking. Its
  // values are added to a record found or created by the booking, so the same object can be
  // reused.
  CoachRecordLine line;
  line.games = 1;
  line.wins = 1;
  line.points = 2;
  CGame* regular = world.AddScheduleGame(w.league, QDate(2015, 11, 20), w.team->id, w.farmA->id, CGame::kRegularSeason);
  coach->AddGameToSeasonRecords(line, regular);
  coach->AddGameToSeasonRecords(line, regular);
  // The second game of the same competition, season and team joins the first record: 2 x 1 games
  // and 2 x 2 points.
  ASSERT_EQ(coach->seasonRecords.size(), 1);
  const CoachRecordLine* record = coach->seasonRecords.first();
  EXPECT_EQ(record->games, 2);
  EXPECT_EQ(record->wins, 2);
  EXPECT_EQ(record->points, 4);
  EXPECT_EQ(record->league, w.league->id);
  EXPECT_EQ(record->tournament, -1);
  EXPECT_EQ(record->season, 2015);
  EXPECT_EQ(record->stint, 0);
  // Stint 0 is taken, so the next one is 1. League -1 finds the record although it carries a real
  // league id, so -1 matches without regard to the league.
  EXPECT_EQ(coach->GetNextStint(-1, 2015, kRecordRegularSeason), 1);
  EXPECT_EQ(coach->GetNextStint(w.league->id, 2014, kRecordRegularSeason), 0);

  // Playoffs: one record of the tournament with league 9999; later games add to it.
  CTournament* playoffs = world.AddTournament();
  CGame* first = world.AddTournamentGame(playoffs, QDate(2016, 4, 10), w.team->id, w.farmA->id);
  // The game carries both a league and a tournament. The tournament decides the booking, so the
  // league id must not reach the record.
  first->league = w.league->id;
  first->tournament = playoffs->id;
  line.title = true;
  coach->AddGameToSeasonRecords(line, first);
  coach->AddGameToSeasonRecords(line, first);
  ASSERT_EQ(coach->seasonRecords.size(), 2);
  const CoachRecordLine* playoff = coach->seasonRecords.last();
  EXPECT_EQ(playoff->recordType, kRecordPlayoffs);
  EXPECT_EQ(playoff->league, kTournamentLeague);
  EXPECT_EQ(playoff->tournament, playoffs->id);
  EXPECT_EQ(playoff->games, 2);
  EXPECT_TRUE(playoff->title);

  // An all-star game is booked nowhere.
  CGame allStar;
  allStar.type = CGame::kAllStarGame;
  coach->AddGameToSeasonRecords(line, &allStar);
  // A missing game is ignored in the same way; the size checked next covers both calls.
  coach->AddGameToSeasonRecords(line, nullptr);
  EXPECT_EQ(coach->seasonRecords.size(), 2);
}

TEST(SeasonRecords, ScoresAndPointsByRole) {
  // Last season's record: 10 wins, 2 ties, 3 overtime losses in a league of prestige 0.5
  // (G = 0.25): V = 4 x 10 x G + 2 x 5 x G + 45 x G = 23.75 without salary data.
  const struct {
    int role;
    // The value 23.75 is cut to 23. An assistant coach gets half of it on the coaching side (11)
    // and a scout a quarter on the manager's side (5), both cut to whole numbers. An owner gets
    // nothing.
    quint16 gmScore, coachScore, gmPoints, coachPoints;
  } cases[] = {{kRoleGeneralManager, 23, 0, 23, 0},
               {kRoleManagerAndCoach, 23, 23, 23, 23},
               {kRoleHeadCoach, 0, 23, 0, 23},
               {kRoleAssistantCoach, 0, 11, 0, 11},
               {kRoleScout, 5, 0, 5, 0},
               {kRoleOwner, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    FixtureWorld world;
    const StaffWorld w = world.BuildStaffWorld();
    world.Sim().Season = 2015;
    w.league->prestige = 0.5;
    // The same staff member plays all the roles, so nothing but the role differs between the
    // cases.
    CPersonal* staff = w.assistant;
    staff->role = c.role;
    qDeleteAll(staff->seasonRecords);
    staff->seasonRecords.clear();
    // With no job history there is no salary to compare, which gives the fixed 45 x G in the
    // formula above.
    staff->jobHistory.clear();
    CoachRecordLine* last = AddRecord(staff, 2014, w.team->id, w.league->id, 10, 2, 3);
    // The running season has 30 wins, more than last season, so scoring it by mistake would be
    // visible in the totals.
    CoachRecordLine* current = AddRecord(staff, 2015, w.team->id, w.league->id, 30);
    staff->UpdateLeagueSeasonRecords(false);
    EXPECT_EQ(last->gmScore, c.gmScore) << c.role;
    EXPECT_EQ(last->coachScore, c.coachScore) << c.role;
    EXPECT_EQ(current->gmScore + current->coachScore, 0) << c.role;
    EXPECT_EQ(staff->gmPoints, c.gmPoints) << c.role;
    EXPECT_EQ(staff->coachPoints, c.coachPoints) << c.role;
    // The totals equal last season's scores because that is the one record scored so far.
    EXPECT_EQ(staff->GetGmScore(), c.gmScore) << c.role;
    EXPECT_EQ(staff->GetCoachScore(), c.coachScore) << c.role;
    // All seasons: every record is scored again, the points stay.
    staff->UpdateLeagueSeasonRecords(true);
    // Points are a balance that attribute raises spend. Crediting them again with a full rescoring
    // would pay for the same season twice.
    EXPECT_EQ(staff->gmPoints, c.gmPoints) << c.role;
    EXPECT_EQ(staff->coachPoints, c.coachPoints) << c.role;
  }
}

TEST(SeasonRecords, SalaryAgainstTheLeagueAverageAndHonours) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  world.Sim().Season = 2015;
  w.league->prestige = 0.1;        // G stays at least 0.2
  CPersonal* manager = w.manager;  // role 0
  qDeleteAll(manager->seasonRecords);
  manager->seasonRecords.clear();
  manager->jobHistory.clear();
  // This pay is 1.5 times the average worked out below, yet his share counts as 1: it is capped.
  manager->AddJobHistoryEntry(w.team->id, 900000, 2013, 7, 1);
  w.headCoach->jobHistory.clear();
  w.headCoach->AddJobHistoryEntry(w.farmA->id, 300000, 2014, 7, 1);  // ended before 2014 counts not
  // Offset 5 is the end year of the job, which closes it before the season being scored.
  w.headCoach->jobHistory[5] = 2013;
  w.assistant->jobHistory.clear();
  // The role is changed so that his 300,000 enters the general managers' average.
  w.assistant->role = kRoleGeneralManager;
  w.assistant->AddJobHistoryEntry(w.farmB->id, 300000, 2014, 7, 1);
  CoachRecordLine* record = AddRecord(manager, 2014, w.team->id, w.league->id, 5);
  record->title = true;
  record->award = true;
  manager->UpdateLeagueSeasonRecords(false);
  // GM average (900,000 + 300,000) / 2 = 600,000, his share 1: 50 x 1 x G; coach average his own.
  const double g = 0.2;
  // Wins 4, title and award 40 and 50 in the order of the terms' sizes, and salary 10 add up to
  // 104.
  const double v = 4 * 5 * g + 200 * g + 50 * 1 * g + 250 * g;
  EXPECT_EQ(record->gmScore, static_cast<quint16>(v));
  EXPECT_EQ(record->coachScore, static_cast<quint16>(v));
}

TEST(StaffDevelopment, RaisesCostByValueAndRole) {
  // The first try draws index 0 of the candidates: code 0 (negotiating) on the GM side and
  // code 1 (player management) on the coaching side.
  const struct {
    int role;
    quint16 value;
    // Prices rise at values 14, 16 and 18. A coaching raise costs three quarters of the manager's
    // price, and the double role pays a quarter more on both sides. Fractions are cut at each
    // step: at 15 the coaching price is 250 x 0.75 = 187, then 187 x 1.25 = 233.
    int gmPrice, coachPrice;
  } cases[] = {
      {kRoleGeneralManager, 13, 200, 0},    {kRoleGeneralManager, 14, 250, 0},    {kRoleGeneralManager, 17, 300, 0},
      {kRoleGeneralManager, 19, 400, 0},    {kRoleHeadCoach, 13, 0, 150},         {kRoleHeadCoach, 15, 0, 187},
      {kRoleHeadCoach, 16, 0, 225},         {kRoleHeadCoach, 18, 0, 300},         {kRoleManagerAndCoach, 13, 250, 187},
      {kRoleManagerAndCoach, 15, 312, 233}, {kRoleManagerAndCoach, 17, 375, 281}, {kRoleManagerAndCoach, 19, 500, 375}};
  for (const auto& c : cases) {
    CPersonal s;
    s.role = c.role;
    s.negotiatingSkill = c.value;
    s.playerManagement = c.value;
    s.gmPoints = 1000;
    s.coachPoints = 1000;
    s.reputation = 10;
    ScopedRandScript draws{{0.0, 0.0}};
    s.ImproveAttributes();
    // A price of 0 in the table means that the role has no raise on that side, so value and points
    // must stay.
    const int gmRaise = c.gmPrice ? 1 : 0;
    const int coachRaise = c.coachPrice ? 1 : 0;
    EXPECT_EQ(s.negotiatingSkill, c.value + gmRaise) << c.role << " " << c.value;
    EXPECT_EQ(s.playerManagement, c.value + coachRaise) << c.role << " " << c.value;
    EXPECT_EQ(s.gmPoints, 1000 - c.gmPrice) << c.role << " " << c.value;
    EXPECT_EQ(s.coachPoints, 1000 - c.coachPrice) << c.role << " " << c.value;
    // The gain comes from the sum of both prices, not from each alone: 250 + 187 = 437 gives 4,
    // while separate divisions would give 2 + 1.
    EXPECT_EQ(s.reputation, 10 + (c.gmPrice + c.coachPrice) / 100) << c.role << " " << c.value;
  }
}

TEST(StaffDevelopment, AnAttributeAtTwentyIsNeverRaised) {
  CPersonal s;
  s.role = kRoleGeneralManager;
  s.negotiatingSkill = 20;
  s.playerManagement = 5;
  s.gmPoints = 1000;
  {
    // First try: negotiating (index 0) at 20; second try: player management (index 1).
    ScopedRandScript draws{{0.0, 0.2}};
    s.ImproveAttributes();
  }
  EXPECT_EQ(s.negotiatingSkill, 20);
  EXPECT_EQ(s.playerManagement, 6);
  // The failed try at 20 costs nothing; the raise from 5 to 6 costs the lowest price, 200.
  EXPECT_EQ(s.gmPoints, 800);
  // Too few points: nothing changes.
  s.gmPoints = 200;
  {
    // Both tries point at player management, which could still grow. A balance equal to the price
    // of 200 does not buy the raise.
    ScopedRandScript draws{{0.2, 0.2}};
    s.ImproveAttributes();
  }
  EXPECT_EQ(s.playerManagement, 6);
  EXPECT_EQ(s.gmPoints, 200);
}

TEST(StaffDevelopment, RetirementByAgeAndRole) {
  const struct {
    int role;
    int age;
    // For example, 0.09 gives r = 10 and 0.10 gives r = 11, so the paired rows lie directly on
    // either side of a limit.
    double draw;  // r = 1 + trunc(100 x draw)
    bool retires;
  } cases[] = {{kRoleGeneralManager, 65, 0.09, false},
               {kRoleGeneralManager, 65, 0.10, true},
               {kRoleGeneralManager, 74, 0.999, false},
               {kRoleGeneralManager, 74, 1.0, false},
               {kRoleGeneralManager, 76, 0.0, true},
               {kRoleScout, 66, 0.09, false},
               {kRoleScout, 66, 0.10, true},
               {kRoleHeadCoach, 60, 0.09, false},
               {kRoleHeadCoach, 60, 0.10, true},
               {kRoleAssistantCoach, 75, 0.5, false}};
  for (const auto& c : cases) {
    FixtureWorld world;
    const StaffWorld w = world.BuildStaffWorld();
    CPersonal* staff = w.headCoach;
    w.team->headCoach = staff->id;
    staff->role = c.role;
    // A birthday on 1 January has passed on any day of 2015, so the age is exact whatever the
    // world's date in that year.
    staff->birthDate = QDate(2015 - c.age, 1, 1);
    ScopedRandScript draws{{c.draw}};
    EXPECT_EQ(staff->CheckRetirement(), c.retires) << c.role << " " << c.age << " " << c.draw;
    EXPECT_EQ(staff->retired, c.retires) << c.role << " " << c.age;
    EXPECT_EQ(staff->team, c.retires ? -1 : w.team->id) << c.role << " " << c.age;
    // Retiring clears the head coach's post wherever it holds his id, even when his role is a
    // different one, so that the club keeps no link to a retired man.
    EXPECT_EQ(w.team->headCoach, c.retires ? -1 : staff->id) << c.role << " " << c.age;
  }
}
