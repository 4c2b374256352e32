// Hiring, leaving and taking over teams, the salary a staff member asks and the leagues he
// would work in.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Counts the hiring events while it lives: the hirings, those with the league's letter, and
// the departures.
struct StaffEventCounter {
  int hired = 0, letters = 0, left = 0;
  // The callbacks hold this, so a counter has to stay where it was built. The counts are declared
  // before the subscriptions and are therefore ready before the first event can arrive.
  WorldEventSubscription onHired =
      SubscribeWorldEvent<ManagerHired>(WorldSubscriberRank::kObserver, [this](const ManagerHired& e) {
        ++hired;
        if (e.leagueLetter) ++letters;
      });
  WorldEventSubscription onLeft =
      SubscribeWorldEvent<StaffLeftTeam>(WorldSubscriberRank::kObserver, [this](const StaffLeftTeam&) { ++left; });
};

}  // namespace

TEST(StaffSalary, DemandByRoleReputationAndLeague) {
  // Each case names the rule it isolates. With a poor salary of 200,000 and a draw of 0.5 the base
  // comes to 180,000, which is nine tenths of it. The scout's 25,000 is 100 x 250, and the
  // assistant's 230,000 is 92 x 2500.
  const struct {
    const char* name;
    int role;
    quint16 reputation;
    double prestige;
    qint32 poor, average;  // 0 average: the payroll budget (40,000,000 per team) decides
    // The random values the calculation will draw, in order. Their number depends on the branch
    // taken: the scout in the rich league needs a third one.
    std::initializer_list<double> draws;
    qint32 demand;
  } cases[] = {
      {"general manager by reputation", kRoleGeneralManager, 45, 0.5, 200000, 1000000, {0.5}, 1000000},
      {"head coach of reputation 0 asks the base", kRoleHeadCoach, 0, 1.0, 200000, 1000000, {0.5}, 180000},
      {"prestige 0 leaves the base", kRoleManagerAndCoach, 45, 0.0, 200000, 1000000, {0.5}, 180000},
      {"payroll budget when there is no typical salary", kRoleGeneralManager, 90, 1.0, 0, 0, {0.5}, 2000000},
      {"scout of reputation 45: k x 250", kRoleScout, 45, 1.0, 200000, 1000000, {0.5, 0.5}, 25000},
      {"a rich league pays the scout by its base", kRoleScout, 45, 1.0, 20000000, 1000000, {0.5, 0.5, 0.0}, 810000},
      {"assistant coach of reputation 0: k x 100", kRoleAssistantCoach, 0, 1.0, 50000, 1000000, {0.5, 0.5}, 10000},
      {"an assistant of reputation 95: k x 2500", kRoleAssistantCoach, 95, 1.0, 200000, 1000000, {0.5, 0.1}, 230000},
      {"owners ask nothing", kRoleOwner, 50, 1.0, 200000, 1000000, {0.5}, 0},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    const StaffWorld w = world.BuildStaffWorld();
    // All teams get the same budget, so the average per team is 40,000,000 whichever of them are
    // counted. The payroll case asks 2,000,000, a twentieth of that.
    for (CTeam* team : {w.team, w.farmA, w.farmB}) team->payrollBudget = 40000000;
    w.league->prestige = c.prestige;
    w.league->financeValues[CLeague::kSalaryPoorSlot] = c.poor;
    w.league->financeValues[CLeague::kSalaryAverageSlot] = c.average;
    CPersonal staff;
    staff.role = c.role;
    staff.reputation = c.reputation;
    // The script starts after the world is built, so that building it can't use up the draws meant
    // for the salary.
    ScopedRandScript draws{c.draws};
    EXPECT_EQ(staff.CalcSalaryDemand(w.league), c.demand) << c.name;
  }
  CPersonal staff;
  // Without a league there is nothing to measure by: the demand is 0, and no draw has to be
  // scripted.
  EXPECT_EQ(staff.CalcSalaryDemand(nullptr), 0);
}

TEST(StaffSalary, WillingnessByReputationAndPrestige) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  // The pairs sit on the edges of the steps. Reputation 20 refuses a prestige of 0.4 but accepts
  // 0.41, so the limit itself is not enough. At 0.45 a reputation of 34 still joins and 35 does
  // not; at 0.8 the same happens between 74 and 75.
  const struct {
    quint16 reputation;
    double prestige;
    bool willing;
  } cases[] = {{19, 0.1, true},  {20, 0.4, false}, {20, 0.41, true}, {34, 0.45, true}, {35, 0.45, false},
               {50, 0.6, false}, {49, 0.61, true}, {74, 0.8, true},  {75, 0.8, false}, {100, 0.91, true}};
  CPersonal staff;
  for (const auto& c : cases) {
    staff.reputation = c.reputation;
    w.league->prestige = c.prestige;
    EXPECT_EQ(staff.IsWillingToJoinLeague(w.team), c.willing) << c.reputation << " " << c.prestige;
  }
  // No team means no league to judge, and the answer is no.
  EXPECT_FALSE(staff.IsWillingToJoinLeague(nullptr));
}

TEST(StaffHiring, HireKeepsOrReplacesTheHeadCoach) {
  // Both values of the last argument run in a world of their own, because the hire changes the
  // team's posts.
  for (bool keep : {true, false}) {
    FixtureWorld world;
    const StaffWorld w = world.BuildStaffWorld();
    w.team->headCoach = w.headCoach->id;
    // The manager's post is emptied first, so the hire fills a vacancy and only the head coach's
    // post depends on keep.
    w.team->generalManager = -1;
    w.league->financeValues[CLeague::kSalaryPoorSlot] = 200000;
    w.league->financeValues[CLeague::kSalaryAverageSlot] = 1000000;
    CPersonal* hired = world.AddHumanManager(-1);
    hired->role = kRoleGeneralManager;
    StaffEventCounter seen;
    {
      // The order of the draws follows the order in which the hire asks for them; swapping the two
      // steps in the hire would swap their meaning. The block ends the script right after the
      // call.
      ScopedRandScript draws{{0.5, 0.5}};  // the base salary, then the contract length
      hired->HireByTeam(w.team, false, keep);
    }
    EXPECT_EQ(hired->team, w.team->id);
    EXPECT_EQ(w.team->generalManager, hired->id);
    // Without keep the new man takes the bench as well, although his role is general manager.
    EXPECT_EQ(w.team->headCoach, keep ? w.headCoach->id : hired->id);
    EXPECT_EQ(hired->salary, 180000);
    EXPECT_EQ(hired->contractYears, 3);
    ASSERT_EQ(hired->jobHistory.size(), kJobHistoryFields);
    // The first five fields of a job are the team, the salary and the start as year, month and
    // day, here the world's current date.
    EXPECT_EQ(hired->jobHistory.mid(0, 5), (QList<qint32>{w.team->id, 180000, 2015, 11, 20}));
    EXPECT_TRUE(w.team->humanControlled);
    // One row for each of the two farm teams, laid end to end in a flat list.
    EXPECT_EQ(hired->farmControl.size(), 2 * kFarmControlRowSize);
    EXPECT_EQ(seen.hired, 1);
    EXPECT_EQ(seen.letters, 0);
  }
  // Hiring by no team is ignored, and he stays without one.
  CPersonal nobody;
  nobody.HireByTeam(nullptr, true, true);
  EXPECT_EQ(nobody.team, -1);
}

TEST(StaffHiring, LeavingATeamEmptiesHisPostsAndCostsReputation) {
  // The two values lie on either side of the limit: 36 drops by 20 to 16, while 35 is left as it
  // is.
  for (quint16 reputation : {36, 35}) {
    FixtureWorld world;
    const StaffWorld w = world.BuildStaffWorld();
    CPersonal* manager = w.manager;  // role 0, human
    // He holds both posts, so leaving has to clear both and not just the one that fits his role.
    w.team->generalManager = manager->id;
    w.team->headCoach = manager->id;
    w.team->humanControlled = true;
    manager->reputation = reputation;
    StaffEventCounter seen;
    manager->LeaveTeam();
    EXPECT_EQ(manager->team, -1);
    EXPECT_EQ(manager->salary, 0);
    EXPECT_EQ(manager->contractYears, 0);
    // Only his own departure is checked here, not who holds the post afterwards.
    EXPECT_NE(w.team->generalManager, manager->id);
    EXPECT_NE(w.team->headCoach, manager->id);
    EXPECT_FALSE(w.team->humanControlled);
    // The end date fills the last three fields of an entry, so the third from the end is the end
    // year of his newest job.
    EXPECT_EQ(manager->jobHistory.at(manager->jobHistory.size() - 3), 2015);  // the job's end year
    EXPECT_TRUE(manager->farmControl.isEmpty());
    EXPECT_EQ(manager->lastJobChangeDate, QDate(2015, 11, 20));
    EXPECT_EQ(manager->reputation, reputation == 36 ? 16 : 35);
    EXPECT_EQ(seen.left, 1);
  }
}

TEST(StaffHiring, TakingOverATeamDismissesItsManagerAndCoach) {
  FixtureWorld world;
  JobMarketWorld w = BuildJobMarketWorld(world);
  CPersonal* seeker = w.seeker;
  CTeam* club = w.clubs[0];
  // The offer, the owner's open answers and salary, and the seeker's demand are traces of a
  // negotiation. They are set here to show that the take-over wipes them all.
  club->jobOffered = true;
  w.owners[0]->answersLeft = 3;
  w.owners[0]->offeredSalary = 500000;
  seeker->demandedSalary = kNoDemandedSalary;
  StaffEventCounter seen;
  seeker->TakeOverTeam(club);
  EXPECT_EQ(seen.hired, 1);
  EXPECT_EQ(seen.letters, 1);  // a take-over always brings the league's letter
  for (CPersonal* gone : {w.managers[0], w.coaches[0]}) {
    EXPECT_EQ(gone->team, -1);
    EXPECT_EQ(gone->salary, 0);
  }
  // Being replaced counts as a dismissal, and it is marked on the season record, where the career
  // table can count it.
  EXPECT_TRUE(w.managers[0]->seasonRecords.first()->dismissed);
  EXPECT_EQ(club->generalManager, seeker->id);
  EXPECT_EQ(club->headCoach, seeker->id);
  EXPECT_EQ(seeker->team, club->id);
  // The 500,000 the owner had on offer plays no part: a take-over brings its own salary and length
  // of contract.
  EXPECT_EQ(seeker->salary, 100000);
  EXPECT_EQ(seeker->contractYears, 5);
  EXPECT_EQ(w.owners[0]->confidence, 70);
  EXPECT_EQ(w.owners[0]->answersLeft, 0);
  EXPECT_EQ(w.owners[0]->offeredSalary, 0);
  EXPECT_EQ(seeker->demandedSalary, 0);
  EXPECT_FALSE(club->jobOffered);
  EXPECT_TRUE(club->humanControlled);
  // His 100,000 are beyond a staff budget of 0: the budget gets 50,000.
  EXPECT_EQ(club->staffBudget, 50000);

  // Moving on: the old club loses him from its posts and his old job is closed.
  seeker->TakeOverTeam(w.clubs[1]);
  // No separate call to leave is needed, since taking over the second club vacates the first.
  EXPECT_NE(club->generalManager, seeker->id);
  EXPECT_NE(club->headCoach, seeker->id);
  EXPECT_FALSE(club->humanControlled);
  EXPECT_EQ(seeker->team, w.clubs[1]->id);
  // Two entries now. The first has received its end year, and the second holds -1 there because
  // that job is running.
  ASSERT_EQ(seeker->jobHistory.size(), 2 * kJobHistoryFields);
  EXPECT_EQ(seeker->jobHistory.at(5), 2015);
  EXPECT_EQ(seeker->jobHistory.at(kJobHistoryFields + 5), -1);
}

TEST(StaffHiring, TakingAJobAnswersTheOpenJobOffers) {
  FixtureWorld world;
  JobMarketWorld w = BuildJobMarketWorld(world);
  world.OpenGame();
  // Posts one message to the seeker and returns his inbox entry for it, so that the test can watch
  // the entry's answered mark. The flag is what sets the first two offers apart.
  const auto post = [&](CMessage::Action action, bool flagged) {
    auto* message = new CMessage;
    message->recipientId = w.seeker->id;
    message->actionCode = action;
    PostNewsMessage(message, flagged);
    return FindInboxEntry(message->messageId, w.seeker->id);
  };
  CInboxEntry* offer = post(CMessage::kJobOffer, true);
  CInboxEntry* unflagged = post(CMessage::kJobOffer, false);
  CInboxEntry* contract = post(CMessage::kManagerContract, true);
  // The entries are dereferenced below, so a failed lookup has to stop the test here.
  ASSERT_TRUE(offer && unflagged && contract);
  // The call that closes open offers once he has a job. It must touch only flagged job offers: an
  // unflagged one and a flagged message of another kind stay unanswered.
  w.seeker->UpdateScoutFeedbackFlags();
  EXPECT_TRUE(offer->answered);
  EXPECT_FALSE(unflagged->answered);
  EXPECT_FALSE(contract->answered);
}
