// The staff table and its comparators: the orders of the comparator pairs, the columns of each
// kind with the id column, the cells, and header sorting.
#include "ui/widgets/tables/stafftable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "table_events.h"
#include "table_gallery.h"
#include "table_globals.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/staffcomparators.h"
#include "world/leagues/league.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"

namespace {
using StaffOrder = bool (*)(const CPersonal*, const CPersonal*);
using StaffSetup = void (*)(CPersonal&);

// Each test gets its own fixture object and so its own world. Tables built by the tests hold plain
// pointers to staff of that world, and being locals of the test body they are gone before the
// world is.
class StaffTableTest : public TableGlobalsTest {
 protected:
  void SetUp() override {
    TableGlobalsTest::SetUp();
    // A fixed date keeps whatever is worked out from the world's date independent of the day the
    // test runs.
    world.SetWorldDate(QDate(2015, 11, 20));
  }
  // All staff share one first name and, unless a test changes it, one birth date, so the last name
  // is what separates two people whose sort keys tie. The default role 4 is the one that kind 5
  // lists.
  CPersonal* Staff(const char* lastName, int role = 4) {
    CPersonal* s = world.AddStaff(role);
    s->lastName = AddLastName(QString::fromLatin1(lastName));
    s->firstName = AddFirstName(QStringLiteral("Al"));
    s->birthDate = QDate(1970, 1, 1);
    return s;
  }
  // The table has no parent and belongs to the returned pointer. List, kind and heading are plain
  // fields set after show(), so callers run RestoreLastSort() before they read any rows.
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
  // Walks every column the tree has, not just the expected ones, so an id column that became a
  // real column would turn up as an extra label.
  static QStringList Labels(const QTreeWidget& table) {
    QStringList labels;
    for (int i = 0; i < table.columnCount(); ++i) labels << table.headerItem()->text(i);
    return labels;
  }
  // Returns the ids from the top row down, so one comparison checks both who is listed and in what
  // order. Role 0 is Qt::DisplayRole. A wrong column gives zeros rather than an error, because
  // toInt() of an empty value is 0.
  static QList<int> Ids(const QTreeWidget& table, int idColumn) {
    QList<int> ids;
    for (int i = 0; i < table.topLevelItemCount(); ++i) ids << table.topLevelItem(i)->data(idColumn, 0).toInt();
    return ids;
  }
  FixtureWorld world;
};

// Gives the person exactly one assignment. The list is emptied first, so a second call replaces
// the values instead of appending to them.
void SetJob(CPersonal& s, double daysLeft) {
  s.assignmentCount = 1;
  s.assignmentValues = QList<double>();
  for (int i = 0; i < kAssignmentValuesPerJob; ++i) s.assignmentValues << -1.0;
  // Slot 13 is where the duration comparators find the days left, so kAssignmentValuesPerJob must
  // be at least 14 for this write to stay inside the list.
  s.assignmentValues[13] = daysLeft;
}

TEST_F(StaffTableTest, ComparatorPairsOrderByKeyThenLastName) {
  const Geography g = world.BuildGeography();
  const int sweden = g.nations.sweden->GetIndex();
  const int canada = g.nations.canada->GetIndex();
  // The setups are plain function pointers, and only lambdas without captures convert to those.
  // Static locals can be used without a capture. They are assigned separately because a static
  // initialiser runs once, and a repeated run in the same process would keep the ids of the first
  // world.
  static int sSweden, sCanada, sToronto, sNordic, sGreatLakes;
  sSweden = sweden;
  sCanada = canada;
  sToronto = g.cities.toronto->id;
  sNordic = g.regions.nordic->id;
  sGreatLakes = g.regions.greatLakes->id;
  // One row is one comparator call in both directions. The setups touch only the fields that
  // matter, so everything else on the two people is alike except the last name.
  struct Case {
    const char* what;
    StaffOrder order;
    StaffSetup a;  // on staff "Adams"
    StaffSetup b;  // on staff "Brown"
    // Result expected of order(a, b), with bFirst for order(b, a). Both false means equivalent;
    // both true must not occur, since sorting needs a strict order. Ties go to Adams in the Desc
    // comparators too, so Desc is not the mirror of Asc. Two unknown nations, 9999 and 12000, are
    // the exception: neither comes first and the name is not consulted.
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
  // Days are cut to whole numbers before comparing: 2.0 and 2.9 both become 2, so the name decides
  // and Adams leads, where the raw values would put Brown first in descending order. Likewise a
  // value list that is too short counts as 0 days and ties with 0.5. Potentials 11 and 12 share a
  // word while 12 and 13 do not.
  for (const Case& c : cases) {
    // A new pair for each case, so that no field set by an earlier row carries over. Earlier pairs
    // stay in the world, but the comparators see only the two they are given.
    CPersonal* a = Staff("Adams");
    CPersonal* b = Staff("Brown");
    // The setups run after Staff(), which lets them override its role and birth date.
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
    // The id lies past the last labelled column: kind 5 has columns 0 to 7 and keeps the id at 9.
    // A tree item can hold data beyond the header's column count, so the id can be read but has no
    // column to be drawn in.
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
    // Kind 5 drops everyone but scouts, so the coach with role 2 disappears there, while the other
    // kinds listed here show both people.
    const QList<int> expected = c.kind == 5 ? QList<int>{scout->id} : QList<int>{coach->id, scout->id};
    EXPECT_EQ(Ids(*table, c.idColumn), expected) << c.kind;
    EXPECT_TRUE(table->isVisible());
  }
  // A kind without a layout: empty and visible.
  auto table = Table({coach}, 4);
  // The coach has no season lines, and kind 4 lists only people with games in the current league,
  // so no row appears.
  table->RestoreLastSort();
  EXPECT_EQ(table->topLevelItemCount(), 0);
  EXPECT_TRUE(table->isVisible());
}

TEST_F(StaffTableTest, CellsShowBirthplaceNationRegionAndJob) {
  const Geography g = world.BuildGeography();
  // A flag of a known size and colour, so that the nation has an image to show and the pixmap and
  // icon checks below have something to find.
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
  // No nation has this index. The value stands for "no nation" in the cell just as it does in the
  // comparators.
  swede->nationality = 9999;
  // Only a state and no region: kind 1 falls back to the state's name, kind 5 does not and shows a
  // dash.
  swede->homeState = g.states.ontario->id;
  CPersonal* nowhere = Staff("West", 5);
  // An id that matches no city. The birthplace cell then holds a single space, not an empty text.
  nowhere->birthCity = 9000;

  auto info = Table({canadian, swede, nowhere}, 0);
  info->RestoreLastSort();
  ASSERT_EQ(info->topLevelItemCount(), 3);
  // The state's short name follows the city only where the city has a state, which is why
  // Stockholm stands alone in the next row.
  EXPECT_EQ(info->topLevelItem(0)->text(2), QStringLiteral("Toronto, ") + g.states.ontario->shortName);
  EXPECT_EQ(info->topLevelItem(1)->text(2), QStringLiteral("Stockholm"));
  EXPECT_EQ(info->topLevelItem(2)->text(2), QStringLiteral(" "));
  // Kind 0 shows the nation through a label widget laid over the cell, so it has to be fetched
  // with itemWidget(); the item's own icon is what kind 5 uses.
  auto* flag = qobject_cast<QLabel*>(info->itemWidget(info->topLevelItem(0), 3));
  ASSERT_NE(flag, nullptr);
  EXPECT_FALSE(flag->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(flag->toolTip().contains(QStringLiteral("Canada")), true);
  // Someone without a nation still gets a label, only without a tooltip, so code that reads the
  // widget finds one in each of these rows.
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

// The values give each key its own order: by name a, b, c; by nation b (none), c (Canada), a
// (Sweden); by salary from the top a 300, c 200, b 100. A sort on the wrong column therefore
// cannot pass by chance.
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
  // The direction is read back from the header instead of being assumed, so the test holds
  // whichever way the first click sorts.
  const bool ascending = table->header()->sortIndicatorOrder() == Qt::AscendingOrder;
  EXPECT_EQ(g_LastSortColumn, 3);
  EXPECT_EQ(g_LastSortAscending, ascending);
  EXPECT_EQ(Ids(*table, 13), ascending ? (QList<int>{b->id, c->id, a->id}) : (QList<int>{a->id, c->id, b->id}));

  // customSortByColumn() receives only a column, so the direction has to be on the indicator
  // before the call.
  table->header()->setSortIndicator(5, Qt::AscendingOrder);  // SALARY: larger first on ascending
  table->customSortByColumn(5);
  EXPECT_EQ(Ids(*table, 13), (QList<int>{a->id, c->id, b->id}));
  // Sorting reorders the table's own staff list and not just its rows, so code that keeps indexes
  // into that list must expect them to move.
  EXPECT_EQ(table->staff, (QList<CPersonal*>{a, c, b}));

  // With no team colouring and no selected team, the sheet in place after a sort must be the one
  // built for a null team.
  table->teamColoredHeader = 0;
  g_SelectedTeam = -1;
  table->customSortByColumn(5);
  EXPECT_EQ(table->styleSheet(), GetTableHeaderStyle(nullptr));
}
}  // namespace

namespace {
// The career rankings of general managers and coaches: the current league's (kind 4) and every
// league's (kind 7).
class StaffRankingTest : public StaffTableTest {
 protected:
  void SetUp() override {
    StaffTableTest::SetUp();
    home = world.AddLeague(QStringLiteral("Home"));
    away = world.AddLeague(QStringLiteral("Away"));
    // Kind 4 and the League comparators take their league from this global, so it has to be set
    // before any of them runs.
    g_CurrentLeague = static_cast<quint16>(home->id);
  }
  void TearDown() override {
    // The id means something only in this test's world, so it is cleared before another test
    // builds its own.
    g_CurrentLeague = 0;
    StaffTableTest::TearDown();
  }
  // Adds one season line to the person and returns it, so that a test can set further fields such
  // as gmScore or dismissed. Type 1 is counted by the rankings, type 5 is not. The numbers are
  // narrowed to 16 bits and must stay within 0 to 65,535.
  static CoachRecordLine* Line(CPersonal* s, const CLeague* league, int season, int games, int points = 0,
                               quint16 type = 1) {
    auto* line = new CoachRecordLine();
    line->league = static_cast<quint16>(league->id);
    line->season = static_cast<quint16>(season);
    line->recordType = type;
    line->games = static_cast<quint16>(games);
    line->wins = static_cast<quint16>(games / 2);
    line->points = static_cast<quint16>(points);
    s->seasonRecords.append(line);
    return line;
  }
  // Finds the row by the id in column 26, which kinds 4 and 7 share, so it works in any sort
  // order. A person who is not listed gives a marker text that fails the comparison readably.
  static QString Cell(const QTreeWidget& table, const CPersonal* s, int column) {
    for (int i = 0; i < table.topLevelItemCount(); ++i)
      if (table.topLevelItem(i)->data(26, Qt::DisplayRole).toInt() == s->id) return table.topLevelItem(i)->text(column);
    return QStringLiteral("<none>");
  }
  CLeague* home = nullptr;
  CLeague* away = nullptr;
};

TEST_F(StaffRankingTest, KindsSumTheirLeaguesLinesAndListOnlyStaffWithGames) {
  CPersonal* coach = Staff("Coach", 2);
  // The lines are added out of season order, so the years must come from the lowest and highest
  // season. For home: 10 + 20 + 30 + 2 = 62 games, 12 + 25 + 33 + 0 = 70 points, 2009 to 2012.
  // Kind 7 adds the 40 away games for 102 and stretches the years to 2014.
  Line(coach, home, 2012, 10, 12);
  Line(coach, home, 2010, 20, 25);
  Line(coach, home, 2011, 30, 33);
  Line(coach, away, 2014, 40, 41);
  Line(coach, home, 2013, 50, 50, 5);  // playoffs: never counted
  CoachRecordLine* flags = Line(coach, home, 2009, 2);
  flags->dismissed = flags->title = flags->award = true;
  CPersonal* abroad = Staff("Abroad", 1);
  Line(abroad, away, 2014, 82);
  CPersonal* idle = Staff("Idle", 1);
  // A line with no games is not enough to be listed, in either kind.
  Line(idle, home, 2014, 0);
  CPersonal* human = Staff("Human", 1);
  human->humanManager = true;
  Line(human, home, 2015, 5);

  auto league = Table({coach, abroad, idle, human}, 4);
  league->RestoreLastSort();
  EXPECT_EQ(Labels(*league), QStringList({"NAME", "FROM-TO", "REPUTATION", "GP", "W", "L", "T", "OTL", "PTS", "CHAMP",
                                          "GMOY", "FIRED", "GM SCORE", "C SCORE"}));
  EXPECT_EQ(Ids(*league, 26), QList<int>({coach->id, human->id}));  // with games in the league only
  EXPECT_EQ(Cell(*league, coach, 1), "2009-2012");
  EXPECT_EQ(Cell(*league, coach, 3), "62");
  EXPECT_EQ(Cell(*league, coach, 8), "70");
  for (int column : {9, 10, 11}) EXPECT_EQ(Cell(*league, coach, column), "1") << column;
  EXPECT_EQ(Cell(*league, human, 1), "2015-2015");
  // Compares both ways: the human manager's name must be green and nobody else's may be.
  for (int i = 0; i < league->topLevelItemCount(); ++i) {
    const bool isHuman = league->topLevelItem(i)->data(26, Qt::DisplayRole).toInt() == human->id;
    EXPECT_EQ(league->topLevelItem(i)->foreground(0).color() == QColor(0, 150, 0), isHuman);
  }

  auto career = Table({coach, abroad, idle, human}, 7);
  career->RestoreLastSort();
  // One column fewer than kind 4, yet the id stays at 26 and the years and games keep their
  // positions, so the same helpers serve both.
  EXPECT_EQ(Labels(*career).size(), 13);
  EXPECT_EQ(Ids(*career, 26), QList<int>({abroad->id, coach->id, human->id}));  // by name
  EXPECT_EQ(Cell(*career, coach, 1), "2009-2014");
  EXPECT_EQ(Cell(*career, coach, 3), "102");

  // No current league: the league ranking lists nobody.
  g_CurrentLeague = 999;
  // The same table is filled again, so this also checks that the two earlier rows are removed when
  // nobody qualifies.
  league->RestoreLastSort();
  EXPECT_EQ(league->topLevelItemCount(), 0);
}

// Sums pass 65,535: a long career's GM score is summed in 32 bits.
TEST_F(StaffRankingTest, ScoresAndCountsSumPastSixteenBits) {
  CPersonal* veteran = Staff("Veteran", 1);
  // 25 seasons, 1990 to 2014: 25 x 3,000 = 75,000 score and 25 x 82 = 2,050 games. Cut to 16 bits,
  // the score would read 9,464.
  for (int season = 1990; season < 2015; ++season) {
    CoachRecordLine* line = Line(veteran, home, season, 82, 100);
    line->gmScore = 3000;
  }
  auto table = Table({veteran}, 7);
  table->RestoreLastSort();
  EXPECT_EQ(Cell(*table, veteran, 12), "75,000");
  EXPECT_EQ(Cell(*table, veteran, 3), "2050");
  CPersonal* rookie = Staff("Rookie", 1);
  CoachRecordLine* line = Line(rookie, home, 2014, 82, 100);
  // Fits in 16 bits and lies between 9,464 and 75,000, so a wrapped sum for the veteran would put
  // the rookie first and fail both checks.
  line->gmScore = 60000;
  EXPECT_TRUE(SortStaffByCareerGmScoreDesc(veteran, rookie));
  EXPECT_TRUE(SortStaffByLeagueGmScoreDesc(veteran, rookie));
}

TEST_F(StaffRankingTest, ComparatorsOrderByTheLinesThenLastName) {
  CPersonal* a = Staff("Adams", 1);
  CPersonal* b = Staff("Baker", 1);
  // Both total 412 points and start in 2004, and differ only in the last season, 2010 against
  // 2008. Points therefore fall through to the name, while tenure is settled before the name
  // matters.
  Line(a, home, 2004, 10, 412);
  Line(a, home, 2010, 10);
  Line(b, home, 2004, 10, 412);
  Line(b, home, 2008, 10);
  EXPECT_TRUE(SortStaffByCareerPointsAsc(a, b));  // equal points: by last name
  EXPECT_TRUE(SortStaffByCareerPointsDesc(a, b));
  EXPECT_TRUE(SortStaffByLeagueTenureAsc(b, a));  // same first season, earlier last one
  EXPECT_TRUE(SortStaffByLeagueTenureDesc(a, b));
  CPersonal* stranger = Staff("Zed", 1);
  Line(stranger, away, 1990, 10);
  EXPECT_TRUE(SortStaffByLeagueTenureAsc(stranger, b));  // no lines here: 0 to 0, first
  EXPECT_TRUE(SortStaffByCareerTenureAsc(stranger, b));  // over every league: 1990
  CoachRecordLine* fired = Line(stranger, away, 1991, 10);
  fired->dismissed = true;
  EXPECT_TRUE(SortStaffByCareerFiredDesc(stranger, a));
  // Counted in the current league both have 0 dismissals, so the last name decides and Adams comes
  // before Zed.
  EXPECT_FALSE(SortStaffByLeagueFiredDesc(stranger, a));  // in another league
}
}  // namespace

namespace {
// The played season's general managers: a row per one with games in the counted lines, the human
// manager's name green; with the built skin, kind 7 drawn at both screen sizes (VKR_SHOTS_DIR:
// "staffranking_7_<w>x<h>.png").
TEST(StaffRankingSeason, ARowPerGeneralManagerWithGames) {
  // A plain test without the fixture, so it sets the current league and screen width itself and
  // puts them back at the end.
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  QList<CPersonal*> managers;
  // The list can have empty slots, hence the null check before the role is read. qAsConst keeps
  // the loop from detaching the shared list.
  for (CPersonal* s : qAsConst(g_PersonalList))
    if (s && (s->role == kRoleGeneralManager || s->role == kRoleManagerAndCoach)) managers << s;
  // A lower bound, so that a season with hardly any managers fails here instead of passing the row
  // checks with nothing to compare.
  ASSERT_GT(managers.size(), 30);
  managers.first()->humanManager = true;
  g_CurrentLeague = static_cast<quint16>(season.league->id);
  BuiltSkin skin;
  for (const int kind : {4, 7}) {
    int withGames = 0;
    // The expected row count is worked out from the records and not from the table. A league id
    // limits the sum to that league, and -1 takes in all of them.
    for (const CPersonal* s : qAsConst(managers))
      if (SummariseStaffRecords(*s, kind == 4 ? season.league->id : -1).games > 0) ++withGames;
    ASSERT_GT(withGames, 10) << kind;
    for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
      g_ScreenWidth = quint16(size.width());
      TableGalleryPage page(size);
      PersonnelTable* table = page.Place(new PersonnelTable(&page.window));
      // The table gets its own copy of the list. Sorting reorders that copy, so managers.first()
      // remains the human manager throughout.
      table->staff = managers;
      table->tableKind = kind;
      table->header()->setSortIndicator(8, Qt::AscendingOrder);
      table->customSortByColumn(8);
      EXPECT_EQ(table->topLevelItemCount(), withGames) << kind;
      for (int row = 0; row < table->topLevelItemCount(); ++row) {
        const bool human = table->topLevelItem(row)->data(26, Qt::DisplayRole).toInt() == managers.first()->id;
        EXPECT_EQ(table->topLevelItem(row)->foreground(0).color() == QColor(0, 150, 0), human) << kind;
      }
      // Lets pending layout and paint events run, so that the saved picture shows the finished
      // table.
      QApplication::processEvents();
      page.Save(QStringLiteral("staffranking_%1").arg(kind));
    }
  }
  g_ScreenWidth = 1280;
  g_CurrentLeague = 0;
}
}  // namespace
