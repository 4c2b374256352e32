/*
 * Checks the five staff ratings of a club, the average age of its players and how its training
 * effort is shared among them. A rating is a weighted sum over the head coach and the best
 * assistants, never shown below 50. On a young roster a coach's prospects skill scales what he
 * contributes. The fixture gives each test a fresh world with one empty club, and the helpers add
 * staff and players to whatever club the team pointer names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffqualities.h"
#include "world/teams/team.h"

namespace {

// A club on the fixture's world date, 2014-08-15.
class StaffQualityTest : public ::testing::Test {
 protected:
  void SetUp() override { team = world.AddTeam(world.AddLeague(QStringLiteral("League"))->id); }

  CPersonal* Staff(int role) {
    CPersonal* s = world.AddStaff(role);
    s->team = team->id;
    s->playerManagement = 0;  // the record's default is 5
    return s;
  }
  CPersonal* HeadCoach(bool human) {
    CPersonal* s = Staff(kRoleHeadCoach);
    s->humanManager = human;
    team->headCoach = s->id;
    return s;
  }
  // An active player of the club, on the franchise roster of `owner` (null: the club's).
  CPlayer* Player(int age, CTeam* owner = nullptr) {
    owner = owner ? owner : team;
    CPlayer* p = world.AddPlayer(team->id, owner->id);
    // Born on 1 January, a player has already had his birthday by the world date, so his age is
    // exactly the number given.
    p->birthDate = QDate(2014 - age, 1, 1);
    owner->franchiseRoster << p;
    return p;
  }
  void YoungRoster() {  // an average age of 23 exactly: y = 1
    Player(21);
    Player(25);
  }

  FixtureWorld world;
  CTeam* team = nullptr;
};

TEST_F(StaffQualityTest, AClubWithoutStaffRatesFiftyEverywhere) {
  EXPECT_EQ(team->GetMentalStaffQuality(), 50);
  EXPECT_EQ(team->GetPhysicalStaffQuality(), 50);
  EXPECT_EQ(team->GetOffensiveStaffQuality(), 50);
  EXPECT_EQ(team->GetDefensiveStaffQuality(), 50);
  EXPECT_EQ(team->GetGoalieStaffQuality(), 50);
  EXPECT_EQ(team->CountAssistantCoaches(), 0);
  EXPECT_EQ(team->CountScouts(), 0);
  // With no active players there is nothing to average, and the result is not a number instead of
  // 0. Comparisons with it are false, so it has to be tested with isnan.
  EXPECT_TRUE(std::isnan(team->GetAverageAge()));
}

TEST_F(StaffQualityTest, HeadCoachAloneOnAnOldRoster) {
  Player(30);
  CPersonal* coach = HeadCoach(true);
  coach->playerManagement = 10;
  // The sum of 42 lies under the floor, so 50 is shown.
  EXPECT_EQ(team->GetMentalStaffQuality(), 50) << "12 + 0 + 10 + 20 = 42";
  coach->playerManagement = 20;
  EXPECT_EQ(team->GetMentalStaffQuality(), 82);  // 22 + 0 + 20 + 40
  coach->physicalTraining = 20;
  EXPECT_EQ(team->GetPhysicalStaffQuality(), 60);  // 20 + 10 + 20 + 10

  coach->humanManager = false;                     // a computer coach weighs his own work differently
  EXPECT_EQ(team->GetMentalStaffQuality(), 120);   // 20 + 0 + 20 + 80
  EXPECT_EQ(team->GetPhysicalStaffQuality(), 70);  // 10 + 10 + 10 + 40

  coach->coachGoalies = 20;
  EXPECT_EQ(team->GetGoalieStaffQuality(), 120);  // 80 + 40
  // A weaker assistant lowers the rating: his 15 x 4 = 60 replaces the head coach's 20 x 4 = 80,
  // while the head coach's own 20 x 2 = 40 stays.
  Staff(kRoleAssistantCoach)->coachGoalies = 15;
  EXPECT_EQ(team->GetGoalieStaffQuality(), 100);  // 60 + 40
}

TEST_F(StaffQualityTest, WithoutAHeadCoachTheBestAssistantStandsIn) {
  Player(30);
  CPersonal* assistant = Staff(kRoleAssistantCoach);
  assistant->playerManagement = 20;
  assistant->coachGoalies = 15;
  EXPECT_EQ(team->GetMentalStaffQuality(), 140);  // 40 + 0 + 20 + 80
  EXPECT_EQ(team->GetGoalieStaffQuality(), 90);   // 60 + 30
  // An index past the end of the list must count as no head coach, so the rating stays at 140.
  team->headCoach = 99;                           // outside the list
  EXPECT_EQ(team->GetMentalStaffQuality(), 140);
}

TEST_F(StaffQualityTest, OfEqualAssistantsTheLaterRanksFirst) {
  YoungRoster();
  CPersonal* coach = HeadCoach(true);
  coach->physicalTraining = 20;  // young roster, no prospects skill: 10 per unit of weight
  CPersonal* earlier = Staff(kRoleAssistantCoach);
  CPersonal* later = Staff(kRoleAssistantCoach);
  earlier->physicalTraining = later->physicalTraining = 20;
  later->coachProspects = 13;                      // (1 + 1) x 0.5 x 20: 20 per unit
  // That is 40 + 10 + 10 + 5. With the earlier assistant first it would be 20 + 20 + 10 + 5 = 55,
  // so the order shows in the result.
  EXPECT_EQ(team->GetPhysicalStaffQuality(), 65);  // later x 2 + earlier x 1 + coach x 1 + coach x 0.5
}

TEST_F(StaffQualityTest, TheOffensiveAreaCutsOnlyItsSum) {
  YoungRoster();
  CPersonal* coach = HeadCoach(false);
  for (CPersonal* s : {coach, Staff(kRoleAssistantCoach), Staff(kRoleAssistantCoach), Staff(kRoleAssistantCoach)}) {
    s->offensiveSkills = s->defensiveSkills = 20;
    s->coachProspects = 1;  // (1 + 1 / 13) x 0.5 x 20 = 10.77 per unit
  }
  // The sum of 53.85 is cut once at the end, giving 53.
  EXPECT_EQ(team->GetOffensiveStaffQuality(), 53);  // 3 x 10.77 + 21.54
  // Here each part is cut before adding, so the same skills give two points less.
  EXPECT_EQ(team->GetDefensiveStaffQuality(), 51);  // 10 + 10 + 10 + 21
}

TEST_F(StaffQualityTest, AverageAgeOfTheActivePlayers) {
  CTeam* parent = world.AddTeam(team->league);
  // The third parent slot is the one filled, so the average has to look past the first two.
  team->parentTeams[2] = parent->id;
  Player(20);
  Player(26, parent);  // a parent's player placed with the club counts
  // He and the next player are on the club's franchise roster but do not count: one is injured,
  // the other is placed with the parent. Counting either would give (20 + 26 + 30) / 3 = 25.3
  // instead of 23.
  Player(30)->rosterStatus = kRosterInjuryReserve;
  Player(30)->team = parent->id;
  // The parent's own man, on its roster and playing there. The club reads that roster for its
  // loaned players and must skip him.
  CPlayer* atParent = world.AddPlayer(parent->id, parent->id);
  atParent->birthDate = QDate(1970, 1, 1);
  parent->franchiseRoster << atParent;
  EXPECT_DOUBLE_EQ(team->GetAverageAge(), 23.0);
}

// The five ratings read together are each area's own, young roster and all.
TEST_F(StaffQualityTest, TheRatingsReadTogetherMatchEachArea) {
  for (const bool young : {true, false}) {
    SCOPED_TRACE(young);
    // A new club for each pass, so the staff and players of the pass before do not count.
    team = world.AddTeam(world.AddLeague(QStringLiteral("Other"))->id);
    // Both arms of the conditional must have type void, hence the cast on the player that is
    // returned.
    young ? YoungRoster() : (void)Player(30);
    CPersonal* coach = HeadCoach(false);
    coach->coachProspects = 7;
    int step = 0;
    for (CPersonal* s : {coach, Staff(kRoleAssistantCoach), Staff(kRoleAssistantCoach)}) {
      s->playerManagement = 10 + step;  // areas far apart, coaches a little
      s->physicalTraining = 45 + step;
      s->offensiveSkills = 60 + step;
      s->defensiveSkills = 80 + step;
      s->coachGoalies = 100 + step;
      step += 3;
    }
    const TeamStaffQualities q = GetTeamStaffQualities(*team);
    EXPECT_EQ(q.mental, team->GetMentalStaffQuality());
    EXPECT_EQ(q.physical, team->GetPhysicalStaffQuality());
    EXPECT_EQ(q.offensive, team->GetOffensiveStaffQuality());
    EXPECT_EQ(q.defensive, team->GetDefensiveStaffQuality());
    EXPECT_EQ(q.goalie, team->GetGoalieStaffQuality());
    const quint16 all[] = {q.mental, q.physical, q.offensive, q.defensive, q.goalie};
    // If two areas had the same rating, swapped fields in the combined result would go unnoticed.
    EXPECT_EQ(std::set<quint16>(std::begin(all), std::end(all)).size(), 5u);  // no two areas alike
  }
}

TEST_F(StaffQualityTest, TrainingSharesAndStaffCounts) {
  // All four share the group but differ in their focus flags, and the goalie is counted apart from
  // the skaters. The third share of 16 is the rating of 50 split among the three who train it, cut
  // to a whole number.
  CPlayer* x = Player(30);
  CPlayer* skater = Player(30);
  CPlayer* goalie = Player(30);
  CPlayer* shooter = Player(30);
  goalie->position = kPositionGoalie;
  x->trainingFocusFlags[0] = x->trainingFocusFlags[1] = x->trainingFocusFlags[4] = true;
  skater->trainingFocusFlags[0] = skater->trainingFocusFlags[1] = true;
  goalie->trainingFocusFlags[0] = goalie->trainingFocusFlags[1] = goalie->trainingFocusFlags[4] = true;
  shooter->trainingFocusFlags[2] = true;
  const QList<CPlayer*> group{x, skater, goalie, shooter};
  // Every rating 50: 2 skaters and 1 goalie on the mental side, 3 on the physical, 2 goalie.
  EXPECT_EQ(team->GetTrainingShares(x, group), (QList<int>{20, 10, 16, 0, 0, 10}));
  EXPECT_EQ(team->GetTrainingShares(shooter, group), (QList<int>{0, 0, 0, 20, 0, 0}));
  // The shares come from the group passed in, so an empty one gives six zeros even though the
  // player has focus flags set. A null player gives the same.
  EXPECT_EQ(team->GetTrainingShares(x, {}), (QList<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(team->GetTrainingShares(nullptr, group), (QList<int>{0, 0, 0, 0, 0, 0}));

  Staff(kRoleAssistantCoach);
  Staff(kRoleAssistantCoach);
  Staff(kRoleScout);
  world.AddStaff(kRoleScout);  // of no team
  EXPECT_EQ(team->CountAssistantCoaches(), 2);
  EXPECT_EQ(team->CountScouts(), 1);
}

}  // namespace
