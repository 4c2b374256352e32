/*
 * Runs the recurring jobs of a team: swaps between farm teams, buy-outs, scout reports, training
 * focus and multipliers, cap accrual and the countdown of recent trades. The tests build a
 * TeamDayWorld, change the few fields a rule depends on, call the CTeam method and read the
 * outcome from players, staff, teams or a published event. The focus flags that
 * KiSetMonthlyTrainingFocus writes are the ones UpdateTrainingMultipliers reads; the multiplier
 * tests set them by hand so that the two can fail separately. Where a job picks at random, the
 * draws are scripted, and the number left over tells how many were used.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldevents.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// ---- Farm-team balancing ----

class FarmBalancingTest : public ::testing::Test {
 protected:
  // Players of the organisation; the estimates of the organisation equal their abilities.
  CPlayer* Low(int position, double ability, int age = 25) {
    return world.AddFarmPlayer(w.team, w.lowFarm, position, ability, age);
  }
  CPlayer* High(int position, double ability, int age = 25) {
    return world.AddFarmPlayer(w.team, w.highFarm, position, ability, age);
  }

  // Must stay ahead of w: members are initialised in the order of declaration, and w is built from
  // this world.
  FixtureWorld world;
  TeamDayWorld w = world.BuildTeamDayWorld();
};

// The wing at 7.0 is the best of the lower team. Of the higher team's forwards only the centre at
// 6.5 is weaker, as the other wing has 7.5. One call makes one swap here: the defencemen stay,
// although 6.0 against 5.0 would also be a gain.
TEST_F(FarmBalancingTest, TheBestOfTheLowerTeamSwapsWithAWeakerPlayerOfHisGroup) {
  CPlayer* wing = Low(kPositionLeftWing, 7.0);
  CPlayer* lowDefence = Low(kPositionLeftDefence, 6.0);
  CPlayer* highDefence = High(kPositionLeftDefence, 5.0);  // the weakest, but no forward
  CPlayer* centre = High(kPositionCentre, 6.5);
  CPlayer* strongWing = High(kPositionLeftWing, 7.5);
  w.lowFarm->forwardLines = QVector<qint32>(12, kNoPlayerSlot);
  // The wing gets a line slot, the captaincy and the dressed flag so that the test can see all
  // three removed when he leaves. A slot still holding his id would name a player of another team.
  w.lowFarm->forwardLines[0] = wing->id;
  w.lowFarm->captain = wing->id;
  w.lowFarm->humanControlled = true;
  wing->dressed = true;

  w.team->KiBalanceFarmTeams();

  EXPECT_EQ(wing->team, w.highFarm->id);
  EXPECT_EQ(centre->team, w.lowFarm->id);
  for (const CPlayer* stays : {lowDefence, highDefence, strongWing}) EXPECT_TRUE(stays->transactionHistory.isEmpty());
  ASSERT_EQ(wing->transactionHistory.size(), 1);
  const CPlayerTransaction* up = wing->transactionHistory.first();
  EXPECT_EQ(up->kind, 10);
  EXPECT_EQ(up->text, QStringLiteral("Player Promoted"));
  // The first team of a transaction is the one the player joins, the second the one he leaves. The
  // centre's entry below follows the same order.
  EXPECT_EQ(up->firstTeam, w.highFarm->id);
  EXPECT_EQ(up->secondTeam, w.lowFarm->id);
  ASSERT_EQ(centre->transactionHistory.size(), 1);
  EXPECT_EQ(centre->transactionHistory.first()->kind, 11);
  EXPECT_EQ(centre->transactionHistory.first()->text, QStringLiteral("Sent Down"));
  EXPECT_EQ(centre->transactionHistory.first()->firstTeam, w.lowFarm->id);

  EXPECT_FALSE(wing->dressed);
  EXPECT_EQ(w.lowFarm->forwardLines[0], kNoPlayerSlot);
  EXPECT_EQ(w.lowFarm->captain, kNoPlayerSlot);
  EXPECT_TRUE(w.highFarm->forwards.contains(wing));
  EXPECT_FALSE(w.highFarm->forwards.contains(centre));
  EXPECT_TRUE(w.lowFarm->forwards.contains(centre));
  EXPECT_FALSE(w.lowFarm->forwards.contains(wing));
  EXPECT_EQ(w.lowFarm->lastPromotedPlayer, wing->id);  // the human-run lower team is told
  EXPECT_TRUE(w.lowFarm->rosterChanged);
  EXPECT_TRUE(w.highFarm->rosterChanged);
  // Only the two teams of the swap are marked as changed.
  EXPECT_FALSE(w.juniorFarm->rosterChanged);
}

// The better swap, wing against centre, is ruled out by a minimum of one prospect with an age
// limit of 22. In the first case the wing, aged 20, is the only player of his team under the
// limit; in the second the centre is the only one of his. The defencemen are both 25, so their
// swap leaves the number of prospects alone and goes through.
TEST_F(FarmBalancingTest, AProspectRuleBlocksASwapAndTheNextCandidateMoves) {
  struct Case {
    const char* name;
    bool lowerRule;  // the rule of the lower team's rules, else of the higher team's
    int wingAge;
    int centreAge;
  };
  const Case cases[] = {
      {"the lower team would lose a prospect", true, 20, 25},
      {"the higher team would lose a non-prospect", false, 25, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world for each case keeps the players and rules of the first case out of the second.
    FixtureWorld fresh;
    TeamDayWorld f = fresh.BuildTeamDayWorld();
    CLeagueRules* rules = c.lowerRule ? f.lowRules : f.highRules;
    rules->minProspects = 1;
    rules->prospectAgeLimit = 22;
    CPlayer* wing = fresh.AddFarmPlayer(f.team, f.lowFarm, kPositionLeftWing, 7.0, c.wingAge);
    CPlayer* lowDefence = fresh.AddFarmPlayer(f.team, f.lowFarm, kPositionRightDefence, 6.0, 25);
    CPlayer* centre = fresh.AddFarmPlayer(f.team, f.highFarm, kPositionCentre, 6.5, c.centreAge);
    CPlayer* highDefence = fresh.AddFarmPlayer(f.team, f.highFarm, kPositionLeftDefence, 5.0, 25);

    f.team->KiBalanceFarmTeams();

    EXPECT_EQ(wing->team, f.lowFarm->id);
    EXPECT_EQ(centre->team, f.highFarm->id);
    EXPECT_EQ(lowDefence->team, f.highFarm->id);
    EXPECT_EQ(highDefence->team, f.lowFarm->id);
  }
}

TEST_F(FarmBalancingTest, OneProfessionalFarmTeamMakesNoPair) {
  w.lowFarm->parentTeams[0] = kNoIndex;  // left: the high farm and the junior farm, which does not count
  // At 9.0 against 5.0 he would move up at once if the junior farm counted as the lower team of a
  // pair.
  CPlayer* junior = world.AddFarmPlayer(w.team, w.juniorFarm, kPositionLeftWing, 9.0, 19);
  CPlayer* wing = High(kPositionLeftWing, 5.0);

  w.team->KiBalanceFarmTeams();

  EXPECT_EQ(junior->team, w.juniorFarm->id);
  EXPECT_EQ(wing->team, w.highFarm->id);
  EXPECT_TRUE(junior->transactionHistory.isEmpty());
  EXPECT_TRUE(wing->transactionHistory.isEmpty());
  EXPECT_FALSE(w.highFarm->rosterChanged);
}

// ---- Buy-out ----

class BuyOutTest : public ::testing::Test {
 protected:
  // Aged 30 with an estimate of 8.0 and two years left at a fixed cap hit: his score is the cap
  // hit + 1,000,000 before captaincy, seasons and rating.
  static CPlayer* Signed(FixtureWorld& world, const TeamDayWorld& w, qint32 capHit) {
    CPlayer* player = world.AddOrganisationPlayer(w.team, kPositionCentre, 8.0, 30);
    world.AddContract(player, w.team->id, CContract::kCurrent, {1000000, 1000000}).fixedCapHit = capHit;
    return player;
  }
  // A buy-out is recognised by the player's absence from the franchise roster. The cast is there
  // only because the list holds non-const pointers; nothing is changed through it.
  static bool Released(const TeamDayWorld& w, const CPlayer* player) {
    return !w.team->franchiseRoster.contains(const_cast<CPlayer*>(player));
  }
};

TEST_F(BuyOutTest, TheWorstContractGoesFromAScoreOfThreeMillion) {
  struct Case {
    qint32 capHit;
    bool captain;
    bool alternate;
    bool released;
  };
  // The score must reach 3,000,000, and the pairs of rows lie one unit apart on both sides of it.
  // The last row separates two readings: with the captain's penalty alone the score is 5,000,000 -
  // 2,000,000 = 3,000,000 and he goes, while both penalties would leave 2,500,000 and keep him.
  const Case cases[] = {
      {1999999, false, false, false},  // 2,999,999
      {2000000, false, false, true},   // 3,000,000
      {4000000, true, false, true},    // the captain: 5,000,000 - 2,000,000
      {3999999, true, false, false},
      {2500000, false, true, true},  // an alternate: 3,500,000 - 500,000
      {2499999, false, true, false},
      {4000000, true, true, true},  // captain and alternate: the penalties do not add up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cap hit " << c.capHit << ", captain " << c.captain << ", alternate "
                                    << c.alternate);
    // Each case needs its own world, since a player kept in an earlier case would stay on the
    // roster and compete for the highest score.
    FixtureWorld world;
    TeamDayWorld w = world.BuildTeamDayWorld();
    CPlayer* player = Signed(world, w, c.capHit);
    if (c.captain) w.team->captain = player->id;
    if (c.alternate) w.team->alternateCaptain2 = player->id;
    w.team->KiBuyOutContract();
    EXPECT_EQ(Released(w, player), c.released);
  }
}

TEST_F(BuyOutTest, OnlyTheHighestScoreGoesAndLastSeasonRatesByItsGameAverage) {
  FixtureWorld world;
  TeamDayWorld w = world.BuildTeamDayWorld();
  CPlayer* dear = Signed(world, w, 4000000);                                             // 5,000,000
  CPlayer* second = Signed(world, w, 3500000);                                           // 4,500,000
  CPlayer* unsigned_ = world.AddOrganisationPlayer(w.team, kPositionLeftWing, 1.0, 19);  // no contract: 0
  // Both signed players are above 3,000,000, yet one call releases just one, the higher of them.
  w.team->KiBuyOutContract();
  EXPECT_TRUE(Released(w, dear));
  EXPECT_FALSE(Released(w, second));
  EXPECT_FALSE(Released(w, unsigned_));

  // Last season's line of more games than a regular season, 60 a game: + (90 - 60) x 100,000,
  // and one season with the team + 100,000.
  CPlayer* rated = Signed(world, w, 0);  // a cap hit from the salaries: 1,000,000
  CSkaterStatLine* line = world.AddSkaterSeasonLine(rated, w.team->id, w.league->id, 1, 83, 2013);
  // The sum divided by the 83 games gives 60 a game. The score is then 1,000,000 cap hit +
  // 1,000,000 + 3,000,000 for the rating + 100,000 for the season = 5,100,000.
  line->gameScoreSum = 83 * 60.0;
  w.team->KiBuyOutContract();
  EXPECT_TRUE(Released(w, rated)) << "5,100,000 against the second's 4,500,000";
  // He is a candidate again in this second run, still at 4,500,000, and is outscored again.
  EXPECT_FALSE(Released(w, second));
}

// ---- Scout reports and the scout reset ----

class ScoutTest : public ::testing::Test {
 protected:
  void SetUp() override { w.team->humanControlled = true; }

  // A scout with one job of no area and no days left: a week of work on it finishes it.
  CPersonal* Scout(int team, const QDate& start, int role = kRoleScout) {
    // The job count and the value list belong together: one job means kAssignmentValuesPerJob
    // values, here all -1.
    CPersonal* scout = world.AddStaff(role);
    scout->team = team;
    for (int value = 0; value < kAssignmentValuesPerJob; ++value) scout->assignmentValues << -1.0;
    scout->assignmentCount = 1;
    scout->assignmentStartDate = start;
    return scout;
  }

  FixtureWorld world;
  TeamDayWorld w = world.BuildTeamDayWorld();
  // Declared ahead of the subscription, whose handler appends to it through this. Members are
  // destroyed in reverse order, so the list outlives the subscription.
  QList<ScoutsReported> reports;
  WorldEventSubscription onReport = SubscribeWorldEvent<ScoutsReported>(
      WorldSubscriberRank::kObserver, [this](const ScoutsReported& e) { reports << e; });
};

TEST_F(ScoutTest, TheStartDayReportsNothingAndJulyAndAugustHaveNoReports) {
  CPersonal* starting = Scout(w.team->id, QDate(2014, 10, 20));  // day 0: too early to report
  w.team->CollectScoutReports();
  EXPECT_EQ(starting->assignmentCount, 1);
  EXPECT_TRUE(reports.isEmpty());

  for (const QDate& today : {QDate(2014, 7, 21), QDate(2014, 8, 25)}) {
    SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
    world.SetWorldDate(today);
    // Seven days of work is the age at which a scout reports in October, as the next test shows,
    // so here only the month can hold him back.
    CPersonal* scout = Scout(w.team->id, today.addDays(-7));
    w.team->CollectScoutReports();
    EXPECT_EQ(scout->assignmentCount, 1);
    EXPECT_TRUE(reports.isEmpty());
  }
}

TEST_F(ScoutTest, AWeekInTheFinishedJobReportsAndIsCleared) {
  CPersonal* scout = Scout(w.team->id, QDate(2014, 10, 13));   // day 7
  CPersonal* offDay = Scout(w.team->id, QDate(2014, 10, 12));  // day 8: not a report day
  w.team->CollectScoutReports();
  // One event covers the team, with the reporting scouts as a list of ids. The check also guards
  // the calls to first() below.
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports.first().team, w.team->id);
  EXPECT_EQ(reports.first().scouts, QList<qint32>{scout->id});
  EXPECT_EQ(scout->assignmentCount, 0);
  // The count and the values must be emptied together, or the values of the old job would be read
  // as part of the next one.
  EXPECT_TRUE(scout->assignmentValues.isEmpty());
  EXPECT_EQ(offDay->assignmentCount, 1);
}

TEST_F(ScoutTest, TheResetClearsTheTeamsScoutsOnly) {
  CPersonal* first = Scout(w.team->id, QDate(2014, 10, 1));
  CPersonal* second = Scout(w.team->id, QDate(2014, 9, 2));
  // This scout differs from the cleared ones only in his team, and the assistant below only in his
  // role, so each of them tests one condition of the reset.
  CPersonal* elsewhere = Scout(w.highFarm->id, QDate(2014, 9, 2));
  CPersonal* assistant = Scout(w.team->id, QDate(2014, 9, 2), kRoleAssistantCoach);
  first->assignmentProgress = 3;
  w.team->ClearScoutAssignments();
  for (const CPersonal* cleared : {first, second}) {
    EXPECT_EQ(cleared->assignmentCount, 0);
    EXPECT_TRUE(cleared->assignmentValues.isEmpty());
  }
  // The progress goes back to zero too; otherwise the next job would begin with three steps
  // already done.
  EXPECT_EQ(first->assignmentProgress, 0);
  EXPECT_EQ(elsewhere->assignmentCount, 1);
  EXPECT_EQ(assistant->assignmentCount, 1);
}

// ---- Monthly training focus ----

class TrainingFocusTest : public ::testing::Test {
 protected:
  // The script is shared by all tests, and some here leave a draw unused on purpose. Without
  // clearing, the next test would take it.
  void TearDown() override { RandClearScript(); }

  // A player of the low farm from the parent's franchise roster, whose mental composite rises
  // with `leadership`.
  CPlayer* Skater(quint16 leadership) {
    CPlayer* player = world.AddFarmPlayer(w.team, w.lowFarm, kPositionLeftWing, 5.0, 25);
    player->leadership = leadership;
    return player;
  }
  // The areas are 0 mental, 1 physical, 2 offence, 3 defence and 4 goaltending.
  static bool Flag(const CPlayer* player, int area) { return player->trainingFocusFlags[area]; }

  FixtureWorld world;
  TeamDayWorld w = world.BuildTeamDayWorld();
};

// The mental focus goes to the best skater and the last two of the ranking. The random pool
// between them is empty with four skaters, so s[1] gets nothing. Offence and defence take the
// three best and one random pick, which here makes all four.
TEST_F(TrainingFocusTest, FourSkatersGetTheMentalFocusAtTheEndsWithoutRandomPicks) {
  QList<CPlayer*> s;
  for (quint16 leadership : {20, 15, 10, 5}) s << Skater(leadership);
  // With 19 he would rank second and push the others down a place, so the expected flags also show
  // that he was left out.
  CPlayer* injured = Skater(19);
  injured->rosterStatus = 1;  // not on the active roster: not ranked
  CPlayer* netminder = world.AddFarmPlayer(w.team, w.lowFarm, kPositionGoalie, 5.0, 25);
  netminder->reflexes = 15;
  CPlayer* calm = world.AddFarmPlayer(w.team, w.lowFarm, kPositionGoalie, 5.0, 25);
  calm->leadership = 20;
  // Only offence and defence draw: a run of one pick each out of the one skater past the three
  // best.
  const double units[] = {0.0, 0.0, 0.0, 0.0, 0.5};
  RandScriptUnits(units, 5);

  w.lowFarm->KiSetMonthlyTrainingFocus();

  // Offence and defence take two draws each, one for the number of picks and one for the pick.
  // That uses four of the five, so mental and physical drew nothing.
  EXPECT_EQ(RandScriptLeft(), 1);
  EXPECT_TRUE(Flag(s[0], 0));
  EXPECT_FALSE(Flag(s[1], 0));
  EXPECT_TRUE(Flag(s[2], 0));
  EXPECT_TRUE(Flag(s[3], 0));
  for (const CPlayer* skater : s) {
    EXPECT_TRUE(Flag(skater, 2) && Flag(skater, 3));
    EXPECT_FALSE(Flag(skater, 4));
    // The ranking value is back at -1 after the run, so no stale order is left on the player.
    EXPECT_EQ(skater->sortValue, -1);
  }
  for (int area = 0; area < 5; ++area) EXPECT_FALSE(Flag(injured, area));
  // Goalies are ranked among themselves, area by area: goaltending goes to the one with the
  // reflexes, the mental focus to the one with the leadership.
  EXPECT_TRUE(Flag(netminder, 4));
  EXPECT_FALSE(Flag(netminder, 0));
  EXPECT_TRUE(Flag(calm, 0));
  EXPECT_FALSE(Flag(calm, 4));
}

TEST_F(TrainingFocusTest, TheRandomPoolRunsFromTheThirdToTheFourthToLast) {
  QList<CPlayer*> s;
  // Runs from 20 down to 13, which makes eight skaters already in ranking order: s[0] is the best.
  for (quint16 leadership = 20; leadership > 12; --leadership) s << Skater(leadership);
  // Mental: one pick at a draw of exactly 1.0, the last of the pool s[2] .. s[4]; then one
  // pick each for physical, offence and defence.
  const double units[] = {0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  // Each of the four areas takes a pair of draws. The 1.0 is the edge case: it must land on the
  // last of the pool, s[4], and not one past it on s[5].
  RandScriptUnits(units, 8);

  w.lowFarm->KiSetMonthlyTrainingFocus();

  QList<int> mental;
  for (int i = 0; i < s.size(); ++i)
    if (Flag(s[i], 0)) mental << i;
  // 0 is the best skater, 4 the random pick, and 6 and 7 are the last two.
  EXPECT_EQ(mental, (QList<int>{0, 4, 6, 7}));
}

TEST_F(TrainingFocusTest, EmptyListsAreSkipped) {
  const double units[] = {0.5};
  RandScriptUnits(units, 1);
  w.lowFarm->KiSetMonthlyTrainingFocus();  // nobody
  CPlayer* goalie = world.AddFarmPlayer(w.team, w.lowFarm, kPositionGoalie, 5.0, 25);
  w.lowFarm->KiSetMonthlyTrainingFocus();  // a goalie and no skaters
  // The single scripted draw is still there, so neither run touched the random numbers.
  EXPECT_EQ(RandScriptLeft(), 1);
  // With no rival, the one goalie leads both rankings and gets both flags.
  EXPECT_TRUE(Flag(goalie, 0) && Flag(goalie, 4));
}

// ---- Monthly training multipliers ----

class TrainingMultiplierTest : public ::testing::Test {
 protected:
  // Personality term (6 + 2 x 6) / 600 = 0.03; every multiplier starts at 7.
  CPlayer* Player(int position, std::initializer_list<int> focus = {}) {
    CPlayer* player = world.AddOrganisationPlayer(w.team, position, 5.0, 25);
    player->ambition = 6;
    player->coachability = 6;
    // 7 lies far from any computed multiplier, so a slot the update does not write can be told
    // from one it does.
    for (double& multiplier : player->trainingMultipliers) multiplier = 7.0;
    for (int area : focus) player->trainingFocusFlags[area] = true;
    return player;
  }
  CPersonal* Coach(int role, quint16 offence, quint16 defence, quint16 goalies) {
    CPersonal* staff = world.AddStaff(role);
    staff->team = w.team->id;
    staff->offensiveSkills = offence;
    staff->defensiveSkills = defence;
    staff->coachGoalies = goalies;
    return staff;
  }

  FixtureWorld world;
  TeamDayWorld w = world.BuildTeamDayWorld();
};

TEST_F(TrainingMultiplierTest, ThreeFocusAreasShareTheirPointsForThatPlayerOnly) {
  // No staff: every area rates 50. One mental and one offence skater take 20 (the cap), two
  // physical skaters 25, cut to 20.
  CPlayer* busy = Player(kPositionCentre, {0, 1, 2});
  CPlayer* next = Player(kPositionLeftWing, {1});
  w.team->UpdateTrainingMultipliers({busy, next});

  const double* m = busy->trainingMultipliers;
  // The division drops the fraction: 6 points, not 6.67, so 1 + 0.03 + 0.06. The personality term
  // is added to every skater area, with or without focus.
  EXPECT_NEAR(m[0], 1.09, 1e-12);  // 20 / 3 = 6 points
  EXPECT_NEAR(m[1], 1.09, 1e-12);
  EXPECT_NEAR(m[2], 1.09, 1e-12);
  EXPECT_NEAR(m[3], 1.03, 1e-12);  // no defence focus
  EXPECT_EQ(m[4], 7.0);            // a skater's goalie slot stays
  const double* n = next->trainingMultipliers;
  // The physical area shares 50 points between two skaters, 25 each, cut to 20. With a single
  // focus area nothing is divided: 1 + 0.03 + 0.20.
  EXPECT_NEAR(n[1], 1.23, 1e-12);
  EXPECT_NEAR(n[0], 1.03, 1e-12);
  EXPECT_NEAR(n[2], 1.03, 1e-12);
}

TEST_F(TrainingMultiplierTest, CoachingValuesComeFromHeadCoachesAndAssistants) {
  CPlayer* forward = Player(kPositionRightWing);
  CPlayer* defenceman = Player(kPositionRightDefence);
  CPlayer* goalie = Player(kPositionGoalie);
  const QList<CPlayer*> all{forward, defenceman, goalie};
  Coach(kRoleScout, 20, 20, 20);  // neither a scout nor a general manager coaches
  Coach(kRoleGeneralManager, 20, 20, 20);
  w.team->UpdateTrainingMultipliers(all);
  for (const CPlayer* player : all) EXPECT_NEAR(player->trainingMultipliers[0], 1.03, 1e-12);

  // The head coach counts two points less than his skills. The better of the two coaches is taken
  // for each group, not their sum: 11 from the assistant for forwards, 18 from the head coach for
  // defence and 8 from the assistant for goalies.
  Coach(kRoleHeadCoach, 12, 20, 6);      // counts 10, 18, 4
  Coach(kRoleAssistantCoach, 11, 3, 8);  // counts as he is
  // The update computes the values from scratch, so the 1.03 of the first run is replaced and
  // nothing builds up from call to call.
  w.team->UpdateTrainingMultipliers(all);
  EXPECT_NEAR(forward->trainingMultipliers[2], 1.03 + 11 / 200.0, 1e-12);
  EXPECT_NEAR(defenceman->trainingMultipliers[3], 1.03 + 18 / 200.0, 1e-12);
  EXPECT_NEAR(goalie->trainingMultipliers[4], 1.03 + 8 / 200.0, 1e-12);
  // The skater areas of a goalie are not written, so they still hold the 7 from the set-up after
  // two runs.
  for (int slot : {1, 2, 3}) EXPECT_EQ(goalie->trainingMultipliers[slot], 7.0);

  w.league->isPlayable = false;  // every group coached at 10, no area points
  goalie->trainingFocusFlags[4] = true;
  w.team->UpdateTrainingMultipliers(all);
  EXPECT_NEAR(forward->trainingMultipliers[1], 1.08, 1e-12);
  // 1.03 + 10 / 200 = 1.08. The goalie has the focus flag for this area, yet no points are added,
  // because the league is not playable.
  EXPECT_NEAR(goalie->trainingMultipliers[4], 1.08, 1e-12);
}

// ---- Cap accrual and the recent-trades countdown ----

TEST(SalaryCapAccrualTest, TheCapLeftFreeAccruesThroughTheRegularSeason) {
  FixtureWorld world;
  TeamDayWorld w = world.BuildTeamDayWorld();
  // Were this game counted, the season would begin on 30 September and last 20 days, which would
  // halve the daily amounts.
  world.AddScheduleGame(w.league, QDate(2014, 9, 30), w.team->id, w.highFarm->id, 1);  // pre-season
  world.AddScheduleGame(w.league, QDate(2014, 10, 10), w.team->id, w.highFarm->id);
  world.AddScheduleGame(w.league, QDate(2014, 10, 20), w.highFarm->id, w.team->id);  // N = 10 days
  CPlayer* player = world.AddOrganisationPlayer(w.team, kPositionCentre, 8.0, 30);
  world.AddContract(player, w.team->id, CContract::kCurrent, {49000000}).fixedCapHit = 49000000;
  // The compensation counts against the cap like the salary, so 50,000,000 of the 60,000,000 is in
  // use.
  w.team->compensationSchedule = {1000000};
  w.team->seasonSalaryCap = 60000000;

  // Each day: + 60,000,000 / 10 - (49,000,000 + 1,000,000) / 10; the last two days add nothing.
  QList<qint32> caps;
  // Eleven days are run in order, one accrual each, since every call adds to the total left by the
  // day before.
  for (QDate day(2014, 10, 10); day <= QDate(2014, 10, 20); day = day.addDays(1)) {
    world.SetWorldDate(day);
    w.team->AccrueSalaryCap();
    caps << w.team->seasonSalaryCap;
  }
  EXPECT_EQ(caps.first(), 61000000);
  // A day adds 6,000,000 - 5,000,000 = 1,000,000. Index 8 is 18 October, the ninth day, hence
  // 60,000,000 + 9,000,000; the 19th and the 20th leave it there.
  EXPECT_EQ(caps.at(8), 69000000);
  EXPECT_EQ(caps.last(), 69000000);
}

TEST(SalaryCapAccrualTest, ASeasonOfNoDaysLeavesTheCap) {
  FixtureWorld world;
  TeamDayWorld w = world.BuildTeamDayWorld();
  w.team->seasonSalaryCap = 60000000;
  w.team->AccrueSalaryCap();  // no regular-season game
  world.AddScheduleGame(w.league, QDate(2014, 10, 25), w.team->id, w.highFarm->id);
  // The season length would be the divisor of the daily share, and here it is 0, so the call must
  // leave the cap as it is.
  w.team->AccrueSalaryCap();  // first and last game on one day
  EXPECT_EQ(w.team->seasonSalaryCap, 60000000);
}

TEST(RecentTradesTest, TheCountdownStopsAtZeroWithinTheCount) {
  FixtureWorld world;
  TeamDayWorld w = world.BuildTeamDayWorld();
  // The list is flat, three values to a trade, and the third of each row is the days left. Over
  // three days the first row goes 2, 1, 0 and stays at 0, and the second is at 0 from the start.
  // The last row would drop from 5 to 2 if the list's length were used instead of the count.
  w.team->recentTrades = {7, 1, 2, 8, 1, 0, 9, 2, 5};
  w.team->recentTradesCount = 2;  // the third row is not counted
  for (int day = 0; day < 3; ++day) w.team->CountDownRecentTrades();
  EXPECT_EQ(w.team->recentTrades, (QList<qint32>{7, 1, 0, 8, 1, 0, 9, 2, 5}));
}

}  // namespace
