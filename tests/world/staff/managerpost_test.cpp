// A human manager takes a general manager's post or renews his own: the three contracts of an
// application, the owner's single offer, the checks before either, and the take-over.
#include "world/staff/managerpost.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "support/move_progress_log.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// A job-history entry's fields: team, salary, start year, month, day, end year, month, day.
constexpr int kJobTeam = 0, kJobSalary = 1, kJobEndYear = 5;

// The news a post raises while it lives.
struct PostEvents {
  int hired = 0, extended = 0;
  QList<qint32> dismissed;
  WorldEventSubscription onHired =
      SubscribeWorldEvent<ManagerHired>(WorldSubscriberRank::kObserver, [this](const ManagerHired&) { ++hired; });
  WorldEventSubscription onExtended = SubscribeWorldEvent<ManagerContractExtended>(
      WorldSubscriberRank::kObserver, [this](const ManagerContractExtended&) { ++extended; });
  WorldEventSubscription onDismissed = SubscribeWorldEvent<StaffDismissed>(
      WorldSubscriberRank::kObserver, [this](const StaffDismissed& e) { dismissed << e.staff; });
};

CPersonal* AddScout(FixtureWorld& world, const CTeam* team) {
  CPersonal* scout = world.AddStaff(kRoleScout);
  scout->team = team->id;
  scout->scoutAbilities = 12;
  scout->scoutPotential = 12;
  return scout;
}

int ReportsOf(const CTeam& team, const QList<CPlayer*>& players) {
  int count = 0;
  for (CPlayer* player : players) count += team.FindScoutingReport(player) ? 1 : 0;
  return count;
}

// A released staff member: no team, pay or contract, his job closed today.
void ExpectLetGo(const CPersonal& person) {
  EXPECT_EQ(person.team, -1);
  EXPECT_EQ(person.salary, 0);
  EXPECT_EQ(person.contractYears, 0);
  if (person.jobHistory.size() >= kJobHistoryFields) {
    EXPECT_EQ(person.jobHistory.at(kJobEndYear), 2015);
  }
}

}  // namespace

TEST(JobContractOptions, ThreeContractsWithOneBonus) {
  FixtureWorld world;
  JobPostWorld w = BuildJobPostWorld(world);
  CPersonal* seeker = w.market.seeker;
  RandSeedValue(7);
  const JobContractOptions first = DrawJobContractOptions(*seeker, *w.club);
  RandSeedValue(7);
  const JobContractOptions again = DrawJobContractOptions(*seeker, *w.club);
  // Reputation 60 passes the draw in a league of prestige 0.5, and a manager never hired counts
  // as hired in year 0; the club has no playoffs to have won.
  EXPECT_EQ(first.bonus, 2);
  const qint32 demand = first.options[0].salary;
  EXPECT_GT(demand, 0);
  EXPECT_EQ(first.options[1].salary, RoundMoneyAmount(static_cast<qint32>(demand * 0.95), true));
  EXPECT_EQ(first.options[2].salary, RoundMoneyAmount(static_cast<qint32>(demand * 0.9), true));
  for (int i = 0; i < JobContractOptions::kCount; ++i) {
    EXPECT_EQ(first.options[i].length, i + 3) << i;
    EXPECT_EQ(first.options[i].salary, again.options[i].salary) << i;
  }

  // Hired last year and below the prestige draw (reputation 0 passes only a draw of 0): no bonus.
  seeker->reputation = 0;
  seeker->AddJobHistoryEntry(w.market.clubs[2]->id, 100000, 2014, 7, 1);
  RandSeedValue(7);
  const JobContractOptions plain = DrawJobContractOptions(*seeker, *w.club);
  EXPECT_EQ(plain.bonus, 0);
  EXPECT_EQ(plain.options[0].length, 1);
  EXPECT_EQ(JobContractText(plain.options[0]),
            QStringLiteral("%1 for 1 season").arg(ConvertMoneyToString(plain.options[0].salary)));
  EXPECT_EQ(JobContractText(plain.options[2]),
            QStringLiteral("%1 for 3 seasons").arg(ConvertMoneyToString(plain.options[2].salary)));

  w.club->league = -1;
  EXPECT_EQ(DrawJobContractOptions(*seeker, *w.club).options[0].length, 0);
}

TEST(ManagerPost, AnUnemployedManagerTakesAnOfferedPost) {
  FixtureWorld world;
  JobPostWorld w = BuildJobPostWorld(world);
  CPersonal* seeker = w.market.seeker;
  seeker->role = kRoleManagerAndCoach;
  AddScout(world, w.club);
  w.club->gmHotSeat = w.club->coachHotSeat = true;
  w.owner->offeredSalary = 500000;
  w.owner->answersLeft = 4;
  seeker->demandedSalary = 700000;
  g_SelectedTeam = w.market.clubs[2]->id;
  MoveProgressLog progress;
  PostEvents seen;

  ASSERT_TRUE(TakeManagerPost(*seeker, w.club, 750000, 3, progress.Callbacks()));
  ExpectLetGo(*w.gm);
  ExpectLetGo(*w.coach);
  EXPECT_TRUE(w.gm->seasonRecords.first()->dismissed);
  EXPECT_EQ(seen.dismissed, QList<qint32>{w.gm->id});  // news of the general manager only
  EXPECT_EQ(seen.hired, 1);
  EXPECT_EQ(w.owner->confidence, 70);
  EXPECT_EQ(w.owner->offeredSalary, 0);
  EXPECT_EQ(w.owner->answersLeft, 0);
  EXPECT_EQ(seeker->demandedSalary, 0);

  EXPECT_EQ(seeker->team, w.club->id);
  EXPECT_EQ(g_SelectedTeam, w.club->id);
  EXPECT_EQ(seeker->salary, 750000);
  EXPECT_EQ(seeker->contractYears, 3);
  ASSERT_EQ(seeker->jobHistory.size(), kJobHistoryFields);
  EXPECT_EQ(seeker->jobHistory.at(kJobTeam), w.club->id);
  EXPECT_EQ(seeker->jobHistory.at(kJobSalary), 750000);
  EXPECT_EQ(w.club->generalManager, seeker->id);
  EXPECT_EQ(w.club->headCoach, seeker->id);
  EXPECT_FALSE(w.club->jobOffered);
  EXPECT_TRUE(w.club->humanControlled);
  EXPECT_FALSE(w.club->gmHotSeat);
  EXPECT_FALSE(w.club->coachHotSeat);

  EXPECT_EQ(progress.opened, QList<int>{2});
  EXPECT_EQ(progress.steps, (QList<int>{0, 1, 2}));
  EXPECT_EQ(progress.texts.first(), QStringLiteral("Create Scouting Reports"));
  EXPECT_EQ(progress.closed, 1);
  EXPECT_EQ(progress.idle, 3);  // the team-fit pass lets the window answer per hundred players
  EXPECT_EQ(ReportsOf(*w.club, w.clubPlayers), w.clubPlayers.size());
}

// A general manager who does not coach keeps a head coach of the team's own; the holder of both
// posts goes and leaves the coach's post empty. Without a scout no report is made.
TEST(ManagerPost, AGeneralManagerOnlyLeavesTheCoachesPost) {
  for (bool combined : {false, true}) {
    SCOPED_TRACE(combined ? "one man in both posts" : "a head coach of his own");
    FixtureWorld world;
    JobPostWorld w = BuildJobPostWorld(world);
    CPersonal* seeker = w.market.seeker;
    w.coach->salary = 300000;
    w.coach->contractYears = 2;
    w.club->coachHotSeat = true;
    if (combined) w.club->headCoach = w.gm->id;

    ASSERT_TRUE(TakeManagerPost(*seeker, w.club, 600000, 2));
    ExpectLetGo(*w.gm);
    EXPECT_EQ(w.club->generalManager, seeker->id);
    EXPECT_TRUE(w.club->coachHotSeat);  // not his seat
    if (combined) {
      EXPECT_EQ(w.club->headCoach, -1);
    } else {
      EXPECT_EQ(w.club->headCoach, w.coach->id);
      EXPECT_EQ(w.coach->team, w.club->id);
      EXPECT_EQ(w.coach->salary, 300000);
    }
    EXPECT_EQ(ReportsOf(*w.club, w.clubPlayers), 0);
  }
}

TEST(ManagerPost, TheChecksRefuseAndChangeNothing) {
  const struct {
    const char* name;
    void (*arrange)(FixtureWorld&, JobPostWorld&);
    ManagerPostRefusal refusal;
  } cases[] = {
      {"another human runs the team", [](FixtureWorld& world, JobPostWorld& w) { world.AddHumanManager(w.club->id); },
       ManagerPostRefusal::kHeldByHuman},
      {"a commissioner may not take another human's team",
       [](FixtureWorld& world, JobPostWorld& w) {
         w.market.seeker->commissioner = true;
         world.AddHumanManager(w.club->id);
       },
       ManagerPostRefusal::kHeldByHuman},
      {"no playable league", [](FixtureWorld&, JobPostWorld& w) { w.market.leagues[0]->isPlayable = false; },
       ManagerPostRefusal::kNoPlayableLeague},
      {"no league at all", [](FixtureWorld&, JobPostWorld& w) { w.club->league = -1; },
       ManagerPostRefusal::kNoPlayableLeague},
      {"the post is not open", [](FixtureWorld&, JobPostWorld& w) { w.club->jobOffered = false; },
       ManagerPostRefusal::kNotVacant},
      {"one point below the requirement", [](FixtureWorld&, JobPostWorld& w) { w.market.seeker->reputation = 30; },
       ManagerPostRefusal::kReputation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    JobPostWorld w = BuildJobPostWorld(world);
    c.arrange(world, w);
    CPersonal* seeker = w.market.seeker;
    EXPECT_EQ(CheckManagerPost(*seeker, w.club), c.refusal);
    EXPECT_FALSE(ManagerPostRefusalText(c.refusal).isEmpty());
    PostEvents seen;
    MoveProgressLog progress;
    EXPECT_FALSE(TakeManagerPost(*seeker, w.club, 600000, 2, progress.Callbacks()));
    w.owner->offeredSalary = 500000;
    w.owner->offeredLength = 3;
    EXPECT_FALSE(AcceptOwnerOffer(*seeker, w.club, progress.Callbacks()));
    EXPECT_EQ(seeker->team, -1);
    EXPECT_TRUE(seeker->jobHistory.isEmpty());
    EXPECT_EQ(w.gm->team, w.club->id);
    EXPECT_EQ(w.club->generalManager, w.gm->id);
    EXPECT_EQ(w.owner->confidence, 50);
    EXPECT_EQ(seen.hired + seen.dismissed.size(), 0);
    EXPECT_TRUE(progress.opened.isEmpty());
  }

  // Equal to the requirement qualifies; a commissioner needs neither an open post nor the
  // reputation.
  FixtureWorld world;
  JobPostWorld w = BuildJobPostWorld(world);
  w.market.seeker->reputation = 31;
  EXPECT_EQ(CheckManagerPost(*w.market.seeker, w.club), ManagerPostRefusal::kNone);
  w.market.seeker->reputation = 0;
  w.market.seeker->commissioner = true;
  w.club->jobOffered = false;
  EXPECT_EQ(CheckManagerPost(*w.market.seeker, w.club), ManagerPostRefusal::kNone);
  EXPECT_EQ(CheckManagerPost(*w.market.seeker, nullptr), ManagerPostRefusal::kNoTeam);
  EXPECT_EQ(ManagerPostRefusalText(ManagerPostRefusal::kNone), QString());
  // The owner's offer needs an owner who has made one.
  EXPECT_EQ(CheckOwnerOffer(*w.market.seeker, w.club), ManagerPostRefusal::kNoOffer);
  w.owner->team = -1;
  EXPECT_EQ(CheckOwnerOffer(*w.market.seeker, w.club), ManagerPostRefusal::kNoOwner);
}

// At his own team both ways renew: the contract runs one season more than agreed, the news is
// of the extension, and nobody moves.
TEST(ManagerPost, AtHisOwnTeamThePostIsRenewed) {
  for (bool ownersOffer : {false, true}) {
    SCOPED_TRACE(ownersOffer ? "the owner's offer" : "a chosen contract");
    FixtureWorld world;
    JobPostWorld w = BuildJobPostWorld(world);
    CPersonal* seeker = w.market.seeker;
    seeker->TakeOverTeam(w.club);
    w.club->jobOffered = false;
    const int jobs = seeker->jobHistory.size();
    w.owner->offeredSalary = 800000;
    w.owner->offeredLength = 2;
    w.owner->answersLeft = 4;
    PostEvents seen;
    MoveProgressLog progress;
    ASSERT_TRUE(ownersOffer ? AcceptOwnerOffer(*seeker, w.club, progress.Callbacks())
                            : TakeManagerPost(*seeker, w.club, 800000, 2, progress.Callbacks()));
    EXPECT_EQ(seeker->salary, 800000);
    EXPECT_EQ(seeker->contractYears, 3);
    EXPECT_EQ(seen.extended, 1);
    EXPECT_EQ(seen.hired + seen.dismissed.size(), 0);
    EXPECT_EQ(seeker->jobHistory.size(), jobs);
    EXPECT_TRUE(progress.opened.isEmpty());
    EXPECT_EQ(w.owner->offeredSalary, 0);
    EXPECT_EQ(w.owner->answersLeft, 0);
  }
}

TEST(OwnerOffer, MadeOnceAndKept) {
  FixtureWorld world;
  JobPostWorld w = BuildJobPostWorld(world);
  CPersonal* seeker = w.market.seeker;
  RandSeedValue(11);
  ASSERT_TRUE(MakeOwnerOffer(*seeker, w.club));
  const qint32 salary = w.owner->offeredSalary;
  const quint16 length = w.owner->offeredLength;
  const quint16 patience = w.owner->answersLeft;
  EXPECT_GT(salary, 0);
  // Reputation 60 against 31: more than 20 above, not more than 40 or 50.
  EXPECT_GE(length, 2);
  EXPECT_LE(length, 3);
  EXPECT_GE(patience, 4);
  EXPECT_LE(patience, 6);
  EXPECT_FALSE(w.owner->dealAgreed);
  RandSeedValue(99);
  ASSERT_TRUE(MakeOwnerOffer(*seeker, w.club));
  EXPECT_EQ(w.owner->offeredSalary, salary);
  EXPECT_EQ(w.owner->offeredLength, length);
  EXPECT_EQ(w.owner->answersLeft, patience);

  // Little staff money: 80 % of the least room of 2,000.
  w.owner->offeredSalary = 0;
  w.club->staffBudget = 0;
  ASSERT_TRUE(MakeOwnerOffer(*seeker, w.club));
  EXPECT_EQ(w.owner->offeredSalary, RoundMoneyAmount(1600, true));

  w.owner->team = -1;
  EXPECT_FALSE(MakeOwnerOffer(*seeker, w.club));
}

TEST(OwnerOffer, ARenewalFollowsTheOwnersConfidence) {
  const struct {
    quint16 confidence;
    double factor;
  } cases[] = {{50, 1.0}, {51, 1.03}, {66, 1.05}, {76, 1.09}, {86, 1.19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.confidence);
    FixtureWorld world;
    JobPostWorld w = BuildJobPostWorld(world);
    CPersonal* seeker = w.market.seeker;
    seeker->TakeOverTeam(w.club);
    seeker->salary = 1000000;
    w.owner->confidence = c.confidence;
    ASSERT_TRUE(MakeOwnerOffer(*seeker, w.club));
    EXPECT_EQ(w.owner->offeredSalary, RoundMoneyAmount(static_cast<qint32>(1000000 * c.factor), true));
  }
}

// The owner's offer gives him both posts whatever his role; the general manager and the head
// coach go without pay or contract, and the reports are made even without a scout.
TEST(OwnerOffer, AcceptingTakesBothPosts) {
  FixtureWorld world;
  JobPostWorld w = BuildJobPostWorld(world);
  CPersonal* seeker = w.market.seeker;  // a general manager only
  w.coach->salary = 300000;
  w.coach->contractYears = 2;
  w.coach->AddJobHistoryEntry(w.club->id, 300000, 2013, 7, 1);
  g_SelectedTeam = w.market.clubs[2]->id;
  MoveProgressLog progress;
  PostEvents seen;
  EXPECT_FALSE(AcceptOwnerOffer(*seeker, w.club));  // no offer yet
  ASSERT_TRUE(MakeOwnerOffer(*seeker, w.club));
  const qint32 salary = w.owner->offeredSalary;
  const quint16 length = w.owner->offeredLength;

  ASSERT_TRUE(AcceptOwnerOffer(*seeker, w.club, progress.Callbacks()));
  ExpectLetGo(*w.gm);
  ExpectLetGo(*w.coach);
  EXPECT_TRUE(w.gm->seasonRecords.first()->dismissed);
  EXPECT_EQ(seen.dismissed, QList<qint32>{w.gm->id});
  EXPECT_EQ(seen.hired, 1);
  EXPECT_EQ(w.club->generalManager, seeker->id);
  EXPECT_EQ(w.club->headCoach, seeker->id);
  EXPECT_EQ(seeker->salary, salary);
  EXPECT_EQ(seeker->contractYears, length);
  ASSERT_EQ(seeker->jobHistory.size(), kJobHistoryFields);
  EXPECT_EQ(seeker->jobHistory.at(kJobSalary), salary);
  EXPECT_EQ(w.owner->confidence, 70);
  EXPECT_EQ(w.owner->offeredSalary, 0);
  EXPECT_EQ(g_SelectedTeam, w.market.clubs[2]->id);  // the page leaves the selection
  EXPECT_EQ(progress.closed, 1);
  EXPECT_EQ(ReportsOf(*w.club, w.clubPlayers), w.clubPlayers.size());
}
