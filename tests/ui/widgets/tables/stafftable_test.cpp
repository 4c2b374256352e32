// The staff table and its comparators: the orders of the comparator pairs, the columns of each
// kind with the id column, the cells, and header sorting.
#include "ui/widgets/tables/stafftable.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <memory>

#include "fixtures/fixture_world.h"
#include "table_events.h"
#include "table_globals.h"
#include "ui/widgets/tables/staffcomparators.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
using StaffOrder = bool (*)(const CPersonal*, const CPersonal*);
using StaffSetup = void (*)(CPersonal&);

class StaffTableTest : public TableGlobalsTest {
 protected:
  void SetUp() override {
    TableGlobalsTest::SetUp();
    world.SetWorldDate(QDate(2015, 11, 20));
  }
  CPersonal* Staff(const char* lastName, int role = 4) {
    CPersonal* s = world.AddStaff(role);
    s->lastName = AddLastName(QString::fromLatin1(lastName));
    s->firstName = AddFirstName(QStringLiteral("Al"));
    s->birthDate = QDate(1970, 1, 1);
    return s;
  }
  std::unique_ptr<PersonnelTable> Table(const QList<CPersonal*>& staff, int kind) {
    auto table = std::make_unique<PersonnelTable>(nullptr);
    table->setHeader(new Header(table.get()));
    table->EnableHeaderSorting();
    table->resize(1260, 600);
    table->show();
    table->staff = staff;
    table->tableKind = kind;
    table->firstColumnText = QStringLiteral("CLUB SCOUTS");
    return table;
  }
  static QStringList Labels(const QTreeWidget& table) {
    QStringList labels;
    for (int i = 0; i < table.columnCount(); ++i) labels << table.headerItem()->text(i);
    return labels;
  }
  static QList<int> Ids(const QTreeWidget& table, int idColumn) {
    QList<int> ids;
    for (int i = 0; i < table.topLevelItemCount(); ++i) ids << table.topLevelItem(i)->data(idColumn, 0).toInt();
    return ids;
  }
  FixtureWorld world;
};

void SetJob(CPersonal& s, double daysLeft) {
  s.assignmentCount = 1;
  s.assignmentValues = QList<double>();
  for (int i = 0; i < kAssignmentValuesPerJob; ++i) s.assignmentValues << -1.0;
  s.assignmentValues[13] = daysLeft;
}

TEST_F(StaffTableTest, ComparatorPairsOrderByKeyThenLastName) {
  const Geography g = world.BuildGeography();
  const int sweden = g.nations.sweden->GetIndex();
  const int canada = g.nations.canada->GetIndex();
  static int sSweden, sCanada, sToronto, sNordic, sGreatLakes;
  sSweden = sweden;
  sCanada = canada;
  sToronto = g.cities.toronto->id;
  sNordic = g.regions.nordic->id;
  sGreatLakes = g.regions.greatLakes->id;
  struct Case {
    const char* what;
    StaffOrder order;
    StaffSetup a;  // on staff "Adams"
    StaffSetup b;  // on staff "Brown"
    bool aFirst;
    bool bFirst;
  } cases[] = {
      // Same potential word: the ability words decide, though A's potential is the lower.
      {"potential word tie", SortStaffByScoutingPotentialDesc,
       [](CPersonal& s) { s.scoutPotential = 11, s.scoutAbilities = 5; },
       [](CPersonal& s) { s.scoutPotential = 12, s.scoutAbilities = 3; }, true, false},
      {"potential words differ", SortStaffByScoutingPotentialDesc, [](CPersonal& s) { s.scoutPotential = 12; },
       [](CPersonal& s) { s.scoutPotential = 13; }, false, true},
      {"ability ascending", SortStaffByScoutingAbilityAsc, [](CPersonal& s) { s.scoutAbilities = 9; },
       [](CPersonal& s) { s.scoutAbilities = 3; }, false, true},
      {"above 20 all '-'", SortStaffByScoutingAbilityDesc, [](CPersonal& s) { s.scoutAbilities = 21; },
       [](CPersonal& s) { s.scoutAbilities = 40; }, true, false},
      {"rank 99 by name", SortStaffByJobRankAsc, [](CPersonal& s) { s.role = 6; }, [](CPersonal& s) { s.role = -1; },
       true, false},
      {"scout before commissioner", SortStaffByJobRankAsc, [](CPersonal& s) { s.role = 6; },
       [](CPersonal& s) { s.role = 4; }, false, true},
      {"owner first", SortStaffByJobRankAsc, [](CPersonal& s) { s.role = 5; }, [](CPersonal& s) { s.role = 3; }, false,
       true},
      {"no job before 3 days", SortStaffByAssignmentDurationAsc, [](CPersonal& s) { SetJob(s, 3.0); },
       [](CPersonal& s) { s.assignmentCount = 0; }, false, true},
      {"2.9 days count as 2", SortStaffByAssignmentDurationDesc, [](CPersonal& s) { SetJob(s, 2.0); },
       [](CPersonal& s) { SetJob(s, 2.9); }, true, false},
      {"short job values: 0 days", SortStaffByAssignmentDurationDesc,
       [](CPersonal& s) { s.assignmentCount = 1, s.assignmentValues = {5.0}; }, [](CPersonal& s) { SetJob(s, 0.5); },
       true, false},
      {"no nation first ascending", SortStaffByNationAsc, [](CPersonal& s) { s.nationality = quint16(sSweden); },
       [](CPersonal& s) { s.nationality = 9999; }, false, true},
      {"no nation last descending", SortStaffByNationDesc, [](CPersonal& s) { s.nationality = quint16(sSweden); },
       [](CPersonal& s) { s.nationality = 9999; }, true, false},
      {"nation by name", SortStaffByNationAsc, [](CPersonal& s) { s.nationality = quint16(sSweden); },
       [](CPersonal& s) { s.nationality = quint16(sCanada); }, false, true},
      {"no nations are equal", SortStaffByNationAsc, [](CPersonal& s) { s.nationality = 9999; },
       [](CPersonal& s) { s.nationality = 12000; }, false, false},
      {"region by name descending", SortStaffByRegionDesc, [](CPersonal& s) { s.homeRegion = sGreatLakes; },
       [](CPersonal& s) { s.homeRegion = sNordic; }, false, true},
      {"unknown region is none", SortStaffByRegionAsc, [](CPersonal& s) { s.homeRegion = sNordic; },
       [](CPersonal& s) { s.homeRegion = 999; }, false, true},
      {"equal reputation, name asc", SortStaffByReputationAsc, [](CPersonal& s) { s.reputation = 40; },
       [](CPersonal& s) { s.reputation = 40; }, true, false},
      {"equal reputation, name asc in desc", SortStaffByReputationDesc, [](CPersonal& s) { s.reputation = 40; },
       [](CPersonal& s) { s.reputation = 40; }, true, false},
      {"salary descending", SortStaffBySalaryDesc, [](CPersonal& s) { s.salary = 100; },
       [](CPersonal& s) { s.salary = 200; }, false, true},
      {"older first descending", SortStaffByAgeDesc, [](CPersonal& s) { s.birthDate = QDate(1980, 1, 1); },
       [](CPersonal& s) { s.birthDate = QDate(1960, 1, 1); }, false, true},
      {"no birth city first", SortStaffByBirthCityAsc, [](CPersonal& s) { s.birthCity = sToronto; },
       [](CPersonal& s) { s.birthCity = -1; }, false, true},
      {"equal job texts by name", SortStaffByAssignmentTextDesc, [](CPersonal& s) { s.assignmentCount = 0; },
       [](CPersonal& s) { s.assignmentCount = 0; }, true, false},
      {"coaching raw values", SortStaffByCoachingGoaliesDesc, [](CPersonal& s) { s.coachGoalies = 11; },
       [](CPersonal& s) { s.coachGoalies = 12; }, false, true},
      {"hiring score", SortStaffByHiringScoreDesc, [](CPersonal& s) { s.hiringScore = 5; },
       [](CPersonal& s) { s.hiringScore = -5; }, true, false},
  };
  for (const Case& c : cases) {
    CPersonal* a = Staff("Adams");
    CPersonal* b = Staff("Brown");
    c.a(*a);
    c.b(*b);
    EXPECT_EQ(c.order(a, b), c.aFirst) << c.what;
    EXPECT_EQ(c.order(b, a), c.bFirst) << c.what;
  }
}

TEST_F(StaffTableTest, KindsLayColumnsAndKeepTheIdHidden) {
  CPersonal* coach = Staff("Coach", 2);
  CPersonal* scout = Staff("Scout", 4);
  struct Case {
    int kind;
    QStringList labels;
    int idColumn;
  } cases[] = {
      {0, {"CLUB SCOUTS", "JOB", "BIRTHPLACE", "NAT", "AGE", "SALARY", "REPUT.", "TACTICS", "PLAYER MNG."}, 13},
      {1, {"CLUB SCOUTS", "JOB", "NAT", "AGE", "SALARY", "EV. ABILITY", "EV. POTENTIAL", "REGION"}, 13},
      {2,
       {"CLUB SCOUTS", "JOB", "NAT", "AGE", "SALARY", "COACHING G", "COACHING DEF", "COACHING OFF", "COACHING PRO",
        "DEF SKILLS", "OFF SKILLS", "PHY TRAINING"},
       13},
      {3,
       {"CLUB SCOUTS", "JOB", "NAT", "AGE", "COACHING G", "COACHING DEF", "COACHING OFF", "COACHING PRO", "DEF SKILLS",
        "OFF SKILLS", "PHY TRAINING"},
       13},
      {5, {"NAME", "AGE", "NAT", "REGION", "CURRENT JOB", "DURATION", "EVALUATE ABILITY", "EVALUATE POTENTIAL"}, 9},
  };
  for (const Case& c : cases) {
    auto table = Table({coach, scout}, c.kind);
    table->RestoreLastSort();
    EXPECT_EQ(Labels(*table), c.labels) << c.kind;
    EXPECT_EQ(table->IdColumn(), c.idColumn);
    const QList<int> expected = c.kind == 5 ? QList<int>{scout->id} : QList<int>{coach->id, scout->id};
    EXPECT_EQ(Ids(*table, c.idColumn), expected) << c.kind;
    EXPECT_TRUE(table->isVisible());
  }
  // A kind without a layout: empty and visible.
  auto table = Table({coach}, 4);
  table->RestoreLastSort();
  EXPECT_EQ(table->topLevelItemCount(), 0);
  EXPECT_TRUE(table->isVisible());
}

TEST_F(StaffTableTest, CellsShowBirthplaceNationRegionAndJob) {
  const Geography g = world.BuildGeography();
  QImage red(16, 10, QImage::Format_RGB32);
  red.fill(Qt::red);
  g.nations.canada->flag = red;
  CPersonal* canadian = Staff("North", 4);
  canadian->birthCity = g.cities.toronto->id;
  canadian->nationality = quint16(g.nations.canada->GetIndex());
  canadian->homeRegion = g.regions.nordic->id;
  canadian->scoutAbilities = 13;
  SetJob(*canadian, 20.0);
  CPersonal* swede = Staff("South", 4);
  swede->birthCity = g.cities.stockholm->id;
  swede->nationality = 9999;
  swede->homeState = g.states.ontario->id;
  CPersonal* nowhere = Staff("West", 5);
  nowhere->birthCity = 9000;

  auto info = Table({canadian, swede, nowhere}, 0);
  info->RestoreLastSort();
  ASSERT_EQ(info->topLevelItemCount(), 3);
  EXPECT_EQ(info->topLevelItem(0)->text(2), QStringLiteral("Toronto, ") + g.states.ontario->shortName);
  EXPECT_EQ(info->topLevelItem(1)->text(2), QStringLiteral("Stockholm"));
  EXPECT_EQ(info->topLevelItem(2)->text(2), QStringLiteral(" "));
  auto* flag = qobject_cast<QLabel*>(info->itemWidget(info->topLevelItem(0), 3));
  ASSERT_NE(flag, nullptr);
  EXPECT_FALSE(flag->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(flag->toolTip().contains(QStringLiteral("Canada")), true);
  auto* none = qobject_cast<QLabel*>(info->itemWidget(info->topLevelItem(1), 3));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->toolTip().isEmpty());

  auto scouting = Table({canadian, swede, nowhere}, 1);
  scouting->RestoreLastSort();
  EXPECT_EQ(scouting->topLevelItem(0)->text(7), g.regions.nordic->GetName());
  EXPECT_EQ(scouting->topLevelItem(1)->text(7), g.states.ontario->GetName());
  EXPECT_EQ(scouting->topLevelItem(2)->text(7), QStringLiteral("-"));
  EXPECT_EQ(scouting->topLevelItem(0)->text(5), QStringLiteral("Good"));

  auto jobs = Table({canadian, swede, nowhere}, 5);
  jobs->RestoreLastSort();
  ASSERT_EQ(jobs->topLevelItemCount(), 2);  // the assistant is no scout
  EXPECT_EQ(jobs->topLevelItem(0)->text(3), g.regions.nordic->GetName());
  EXPECT_EQ(jobs->topLevelItem(1)->text(3), QStringLiteral("-"));  // a state alone is no region
  EXPECT_EQ(jobs->topLevelItem(0)->text(4), canadian->GetAssignmentText());
  EXPECT_EQ(jobs->topLevelItem(0)->text(5), canadian->GetAssignmentTimeLeftText());
  EXPECT_EQ(jobs->topLevelItem(1)->text(4), swede->GetAssignmentText());
  EXPECT_EQ(jobs->topLevelItem(1)->text(5), QStringLiteral("-"));
  EXPECT_FALSE(jobs->topLevelItem(0)->icon(2).isNull());
  EXPECT_EQ(jobs->itemWidget(jobs->topLevelItem(0), 2), nullptr);
}

TEST_F(StaffTableTest, HeaderClicksSortTheOwnListAndRecordTheSort) {
  const Geography g = world.BuildGeography();
  CPersonal* a = Staff("Adams", 4);
  a->nationality = quint16(g.nations.sweden->GetIndex());
  a->salary = 300;
  CPersonal* b = Staff("Brown", 4);
  b->nationality = 9999;
  b->salary = 100;
  CPersonal* c = Staff("Clark", 4);
  c->nationality = quint16(g.nations.canada->GetIndex());
  c->salary = 200;
  auto table = Table({a, b, c}, 0);
  table->RestoreLastSort();
  EXPECT_EQ(Ids(*table, 13), (QList<int>{a->id, b->id, c->id}));

  ClickHeader(table.get(), 3);  // NAT: a nation label only, sorted by the nation's name
  const bool ascending = table->header()->sortIndicatorOrder() == Qt::AscendingOrder;
  EXPECT_EQ(g_LastSortColumn, 3);
  EXPECT_EQ(g_LastSortAscending, ascending);
  EXPECT_EQ(Ids(*table, 13), ascending ? (QList<int>{b->id, c->id, a->id}) : (QList<int>{a->id, c->id, b->id}));

  table->header()->setSortIndicator(5, Qt::AscendingOrder);  // SALARY: larger first on ascending
  table->customSortByColumn(5);
  EXPECT_EQ(Ids(*table, 13), (QList<int>{a->id, c->id, b->id}));
  EXPECT_EQ(table->staff, (QList<CPersonal*>{a, c, b}));

  table->teamColoredHeader = 0;
  g_SelectedTeam = -1;
  table->customSortByColumn(5);
  EXPECT_EQ(table->styleSheet(), GetTableHeaderStyle(nullptr));
}
}  // namespace
