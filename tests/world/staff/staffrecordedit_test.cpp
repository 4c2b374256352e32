/*
 * Saves edited staff records and checks how a change of team spreads beyond the person himself. A
 * test reads the current values with ReadStaffEdits, changes a few and passes the whole set to
 * SaveStaffEdits. Moving someone touches the posts of both teams, the former holders of those
 * posts, the job histories and the season records, so the checks look at all sides. Values out of
 * range must be refused before anything is written. A successful save is announced by a single
 * StaffEdited event.
 */
#include "world/staff/staffrecordedit.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "world/leagues/league.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// An entry is a flat run of numbers: the team, the salary, the start as year, month and day from
// field 2, and the end in the same form from field 5.
constexpr int kJobStartYear = 2, kJobEndYear = 5;  // fields of a job-history entry

// The staff world with its posts filled: the manager holds both posts of his team; farm A has a
// general manager and a head coach of its own, each with this season's record there.
class StaffRecordEdit : public ::testing::Test {
 protected:
  // Hire fills in only the person's side, so the ids in the teams' posts have to be set here as
  // well. Both sides must agree, or a move would not find the holder it has to replace.
  void SetUp() override {
    w.team->generalManager = w.manager->id;
    w.team->headCoach = w.manager->id;
    farmGm = Hire(kRoleGeneralManager, w.farmA, 300000);
    farmCoach = Hire(kRoleHeadCoach, w.farmA, 250000);
    w.farmA->generalManager = farmGm->id;
    w.farmA->headCoach = farmCoach->id;
  }

  // Builds a staff member under contract with an open job begun in 2013, a date that can't be
  // mistaken for a job opened today. He gets no post in the team; callers who need one set it
  // themselves.
  CPersonal* Hire(int role, CTeam* team, qint32 salary) {
    CPersonal* s = world.AddStaff(role);
    s->team = team->id;
    s->salary = salary;
    s->contractYears = 3;
    s->AddJobHistoryEntry(team->id, salary, 2013, 7, 1);
    auto* line = new CoachRecordLine();
    // The record has to belong to the current season and to his team, because that is the one a
    // dismissal marks.
    line->season = static_cast<quint16>(g_WorldState->Season);
    line->team = static_cast<quint16>(team->id);
    line->league = static_cast<quint16>(team->league);
    line->recordType = kRecordRegularSeason;
    line->tournament = -1;
    s->seasonRecords.append(line);
    return s;
  }

  static const CoachRecordLine* SeasonRecord(const CPersonal* s) {
    return s->seasonRecords.isEmpty() ? nullptr : s->seasonRecords.last();
  }
  // The start (or with `end` the end) of his newest job as a date; null while it lasts.
  static QDate JobDate(const CPersonal* s, bool end) {
    // Counts back from the end of the list. With 8 fields to an entry and two entries, the newest
    // start is at 16 - 8 + 2 = 10 and its end at 13.
    const int base = s->jobHistory.size() - kJobHistoryFields + (end ? kJobEndYear : kJobStartYear);
    // An empty history gives a negative index, and a running job holds a negative end year; both
    // come out as a null date.
    if (base < 0 || s->jobHistory.at(base) < 0) return QDate();
    return QDate(s->jobHistory.at(base), s->jobHistory.at(base + 1), s->jobHistory.at(base + 2));
  }
  // He is a free agent with his job closed today.
  static void ExpectReleased(const CPersonal* s, const char* who) {
    EXPECT_EQ(s->team, kNoIndex) << who;
    EXPECT_EQ(s->salary, 0) << who;
    EXPECT_EQ(s->contractYears, 0) << who;
    EXPECT_EQ(JobDate(s, true), WorldDate()) << who;
  }

  FixtureWorld world;
  // Built from world, so it has to be declared after it. SetUp then fills the posts on top of
  // this.
  StaffWorld w = world.BuildStaffWorld();
  CPersonal* farmGm = nullptr;
  CPersonal* farmCoach = nullptr;
  HeardEvents heard;
};

TEST_F(StaffRecordEdit, EmptyNamesFallBackAndNewNamesJoinTheTable) {
  CPersonal* s = w.scout;
  // Gives him a nickname to lose. The pointer and the id describe the same name and are set
  // together, as the save is expected to clear both.
  s->thirdName = AddNickName(QStringLiteral("Scoop"));
  s->thirdNameId = s->thirdName->index;
  StaffRecordEdits e = ReadStaffEdits(*s);
  e.firstName.clear();
  e.lastName = QStringLiteral("Kovalainen-Ruusu");
  e.nickName.clear();
  // Makes sure the name is really new, as otherwise finding it afterwards would not prove that the
  // save added it.
  ASSERT_EQ(FindName(e.lastName), nullptr);
  ASSERT_TRUE(SaveStaffEdits(s->id, e));
  EXPECT_EQ(s->GetFirstName(), QStringLiteral("Joe"));
  EXPECT_EQ(s->firstNameId, FindNameIndex(QStringLiteral("Joe")));
  EXPECT_EQ(s->GetLastName(), e.lastName);
  EXPECT_EQ(s->lastNameId, FindNameIndex(e.lastName));
  EXPECT_EQ(s->thirdName, nullptr);
  EXPECT_EQ(s->thirdNameId, -1);
  EXPECT_EQ(heard.names, QStringList{"StaffEdited"});

  e.lastName.clear();
  ASSERT_TRUE(SaveStaffEdits(s->id, e));
  // An emptied last name doesn't bring back the one he had, saved a moment ago, but a fixed
  // default.
  EXPECT_EQ(s->GetLastName(), QStringLiteral("Average"));
}

TEST_F(StaffRecordEdit, SavingWhatHeHasMovesNobody) {
  // A copy from before the save. A new salary alone must not close his job or open another, so the
  // history has to stay identical.
  const QList<qint32> jobs = w.manager->jobHistory;
  StaffRecordEdits e = ReadStaffEdits(*w.manager);
  e.salary = 910000;
  e.contractYears = 4;
  e.coachGoalies = 17;
  ASSERT_TRUE(SaveStaffEdits(w.manager->id, e));
  EXPECT_EQ(w.manager->team, w.team->id);
  EXPECT_EQ(w.team->generalManager, w.manager->id);
  EXPECT_EQ(w.team->headCoach, w.manager->id);
  EXPECT_EQ(w.manager->salary, 910000);
  EXPECT_EQ(w.manager->contractYears, 4);
  EXPECT_EQ(w.manager->coachGoalies, 17);
  EXPECT_EQ(w.manager->jobHistory, jobs);
  EXPECT_EQ(w.headCoach->team, w.team->id);  // the second head coach of the team stays
}

TEST_F(StaffRecordEdit, AFreeAgentKeepsHisMoneyFields) {
  CPersonal* s = w.assistant;
  // Without a team there is no contract to hold a salary or seasons, so the values entered below
  // are dropped while the save itself succeeds.
  s->team = kNoIndex;
  s->salary = 0;
  s->contractYears = 0;
  StaffRecordEdits e = ReadStaffEdits(*s);
  e.salary = 70000;
  e.contractYears = 2;
  ASSERT_TRUE(SaveStaffEdits(s->id, e));
  EXPECT_EQ(s->salary, 0);
  EXPECT_EQ(s->contractYears, 0);
}

TEST_F(StaffRecordEdit, AGeneralManagerMovedTakesTheOtherPostAndItsHolderGoes) {
  CPersonal* mover = Hire(kRoleGeneralManager, w.farmB, 200000);
  // The list holds plain pointers, so the records are deleted before it is cleared. Leaving a team
  // must also work when there is no record to mark.
  qDeleteAll(mover->seasonRecords);  // no season record with farm B: nothing to mark
  mover->seasonRecords.clear();
  w.farmB->generalManager = mover->id;
  const int jobs = mover->jobHistoryCount;
  StaffRecordEdits e = ReadStaffEdits(*mover);
  e.team = w.farmA->id;
  e.salary = 640000;
  e.contractYears = 5;
  ASSERT_TRUE(SaveStaffEdits(mover->id, e));

  // His old post is left empty; nobody moves up into it.
  EXPECT_EQ(w.farmB->generalManager, kNoIndex);
  EXPECT_EQ(w.farmA->generalManager, mover->id);
  EXPECT_EQ(w.farmA->headCoach, farmCoach->id);
  EXPECT_EQ(mover->team, w.farmA->id);
  EXPECT_EQ(mover->salary, 640000);
  EXPECT_EQ(mover->contractYears, 5);
  ASSERT_EQ(mover->jobHistoryCount, jobs + 1);
  // Fields 0 and 1 of the newest entry: the new team, and the salary from the edit instead of the
  // old 200,000.
  EXPECT_EQ(mover->jobHistory.at(mover->jobHistory.size() - kJobHistoryFields), w.farmA->id);
  EXPECT_EQ(mover->jobHistory.at(mover->jobHistory.size() - kJobHistoryFields + 1), 640000);
  EXPECT_EQ(JobDate(mover, false), WorldDate());
  EXPECT_FALSE(JobDate(mover, true).isValid());
  // The entry before the newest one: two entries back from the end, then on to its end year.
  const int oldEnd = mover->jobHistory.size() - 2 * kJobHistoryFields + kJobEndYear;
  EXPECT_EQ(mover->jobHistory.at(oldEnd), WorldDate().year());  // the old job is closed

  ExpectReleased(farmGm, "the farm's general manager");
  EXPECT_TRUE(SeasonRecord(farmGm)->dismissed);
  // He takes over as general manager only, so the farm's head coach keeps his job.
  EXPECT_EQ(farmCoach->team, w.farmA->id);
  EXPECT_EQ(heard.names, QStringList{"StaffEdited"});
}

TEST_F(StaffRecordEdit, AManagerAndCoachMovedTakesBothPosts) {
  StaffRecordEdits e = ReadStaffEdits(*w.manager);
  e.team = w.farmA->id;
  ASSERT_TRUE(SaveStaffEdits(w.manager->id, e));
  // He held both posts of his old team, and both become vacant.
  EXPECT_EQ(w.team->generalManager, kNoIndex);
  EXPECT_EQ(w.team->headCoach, kNoIndex);
  EXPECT_EQ(w.farmA->generalManager, w.manager->id);
  EXPECT_EQ(w.farmA->headCoach, w.manager->id);
  ExpectReleased(farmGm, "the general manager");
  ExpectReleased(farmCoach, "the head coach");
  // The coach is pushed out by the same move, so his season is marked as a dismissal too.
  EXPECT_TRUE(SeasonRecord(farmCoach)->dismissed);
}

TEST_F(StaffRecordEdit, AHeadCoachMovedLeavesHisPostAndTakesNone) {
  CPersonal* coach = Hire(kRoleHeadCoach, w.farmB, 180000);
  w.farmB->headCoach = coach->id;
  StaffRecordEdits e = ReadStaffEdits(*coach);
  e.team = w.farmA->id;
  ASSERT_TRUE(SaveStaffEdits(coach->id, e));
  EXPECT_EQ(w.farmB->headCoach, kNoIndex);
  // Leaving the bench of farm B marks his own season record, although nobody replaced him.
  EXPECT_TRUE(SeasonRecord(coach)->dismissed);
  // Unlike a general manager, a moved head coach displaces nobody: he joins the staff of farm A
  // while its coach keeps the post.
  EXPECT_EQ(w.farmA->headCoach, farmCoach->id);
  EXPECT_EQ(farmCoach->team, w.farmA->id);
  EXPECT_EQ(coach->team, w.farmA->id);
  EXPECT_EQ(JobDate(coach, false), WorldDate());
}

TEST_F(StaffRecordEdit, FreeAgentReleasesEveryRole) {
  for (CPersonal* s : {w.scout, w.owner, farmGm}) {
    // ExpectReleased wants to see a job closed today, so whoever has no history gets an open job
    // first.
    if (s->jobHistory.isEmpty()) s->AddJobHistoryEntry(w.team->id, 60000, 2014, 7, 1);
    StaffRecordEdits e = ReadStaffEdits(*s);
    e.team = kNoIndex;
    // The salary entered together with the release must lose against it: he ends with 0.
    e.salary = 99000;
    ASSERT_TRUE(SaveStaffEdits(s->id, e)) << s->role;
    ExpectReleased(s, qPrintable(s->GetRoleName()));
  }
  EXPECT_EQ(w.farmA->generalManager, kNoIndex);
  EXPECT_TRUE(SeasonRecord(farmGm)->dismissed);
}

TEST_F(StaffRecordEdit, CityAndNationalityNeedAnExactMatch) {
  CNation* nation = world.AddNation(QStringLiteral("Finland"), QStringLiteral("FIN"), 5000000);
  CState* state = world.AddState(nation->index, QStringLiteral("Uusimaa"), QStringLiteral("UUS"), 1000000);
  CCity* city = world.AddCity(state->id, QStringLiteral("Espoo"), 250000);
  CPersonal* s = w.owner;
  s->birthCity = kNoIndex;
  s->nationality = 3;
  StaffRecordEdits e = ReadStaffEdits(*s);
  EXPECT_TRUE(e.birthCity.isEmpty());
  // The right city in the wrong case. It doesn't match, so the birth city stays unset, but the
  // save still goes through.
  e.birthCity = city->GetNameWithStateAndNation().toUpper();
  e.nationality = -1;
  ASSERT_TRUE(SaveStaffEdits(s->id, e));
  EXPECT_EQ(s->birthCity, kNoIndex);
  EXPECT_EQ(s->nationality, 3);
  // An unknown nation is treated like no choice: the old nationality stays and the save is not
  // refused.
  e.nationality = 9999;
  ASSERT_TRUE(SaveStaffEdits(s->id, e));
  EXPECT_EQ(s->nationality, 3);

  e.birthCity = city->GetNameWithStateAndNation();
  e.nationality = nation->index;
  ASSERT_TRUE(SaveStaffEdits(s->id, e));
  // The birth city is stored as a position in the city list and not as the city's id.
  EXPECT_EQ(s->birthCity, g_CityList.indexOf(city));
  EXPECT_EQ(s->nationality, nation->index);
  // Reading back gives the same text that was entered, so saving again unchanged would find the
  // same city.
  EXPECT_EQ(ReadStaffEdits(*s).birthCity, e.birthCity);
}

TEST_F(StaffRecordEdit, RefusesBadValuesAndChangesNothing) {
  const StaffRecordEdits good = ReadStaffEdits(*w.manager);
  // Each function spoils a single field, most by one step past the limit. Attributes run from 1 to
  // 20, tactics from 0 to 4, preferences from 0 to 7, the reputation ends at 100 and a contract at
  // 10 seasons.
  const struct {
    const char* what;
    void (*spoil)(StaffRecordEdits&);
  } cases[] = {
      {"no such team", [](StaffRecordEdits& e) { e.team = 999; }},
      {"an attribute of 0", [](StaffRecordEdits& e) { e.scoutPotential = 0; }},
      {"an attribute of 21", [](StaffRecordEdits& e) { e.patience = 21; }},
      {"a sixth tactic", [](StaffRecordEdits& e) { e.tactic = 5; }},
      {"a ninth preference", [](StaffRecordEdits& e) { e.playerPreference = 8; }},
      {"reputation 101", [](StaffRecordEdits& e) { e.reputation = 101; }},
      {"a salary above the editor's", [](StaffRecordEdits& e) { e.salary = kMaxEditedSalary + 1; }},
      {"eleven seasons", [](StaffRecordEdits& e) { e.contractYears = 11; }},
      {"no birth date", [](StaffRecordEdits& e) { e.birthDate = QDate(); }},
  };
  for (const auto& c : cases) {
    // Starts again from the good values, so that a refusal can only come from the one field
    // spoiled in this case.
    StaffRecordEdits e = good;
    // A valid change travels along with the bad one. If it showed up in the manager's name, the
    // save would have started writing before it had checked everything.
    e.firstName = QStringLiteral("Changed");
    c.spoil(e);
    heard.Clear();
    EXPECT_FALSE(SaveStaffEdits(w.manager->id, e)) << c.what;
    EXPECT_EQ(w.manager->GetFirstName(), good.firstName) << c.what;
    EXPECT_TRUE(heard.names.isEmpty()) << c.what;
  }
  // Good values don't help when the id belongs to nobody.
  EXPECT_FALSE(SaveStaffEdits(kNoIndex, good));
  EXPECT_FALSE(SaveStaffEdits(100000, good));
  EXPECT_EQ(w.manager->team, w.team->id);
}

}  // namespace
