// Every kind of the two column tables, players and staff, walked the same way: the header of
// each column row, its width at both screen widths, an id column past the shown ones that gives
// each row's record back, and a header sort by every column in both orders, checked against the
// column's own comparator pair.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/table_world.h"
#include "table_globals.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/stafftable.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertablevalues.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kTableWidth = 1400;  // room for every staff kind's fixed columns at their widths

template <class Table>
void SetUpTable(Table& table, int kind) {
  table.setHeader(new Header(&table));
  table.EnableHeaderSorting();
  table.resize(kTableWidth, 700);
  table.show();
  table.tableKind = kind;
}

QString ExpectedLabel(const PlayerColumn& c, const PlayerTable& table) {
  if (c.labelRule) {
    PlayerFillContext fill;
    fill.table = const_cast<PlayerTable*>(&table);
    fill.column0Mode = table.column0Mode;
    const CTeam* team = GetTeamByIndex(g_SelectedTeam);
    fill.tableRules = RulesOf(GetTeamLeagueForSeason(team, table.season));
    return c.labelRule(fill);
  }
  return c.plainLabel ? QString::fromLatin1(c.label) : QCoreApplication::translate("PlayerTable", c.label);
}

QString ExpectedLabel(const StaffColumn& c, const PersonnelTable& table) {
  if (c.labelRule) {
    StaffFillContext fill;
    fill.table = const_cast<PersonnelTable*>(&table);
    return c.labelRule(fill);
  }
  return c.plainLabel ? QString::fromLatin1(c.label) : QCoreApplication::translate("PersonnelTable", c.label);
}

PlayerSortContext SortContextOf(const PlayerTable& table) {
  PlayerSortContext sort;
  sort.rules = RulesOf(GetTeamLeagueForSeason(GetTeamByIndex(g_SelectedTeam), table.season));
  sort.statisticsLeague = table.statisticsLeague;
  sort.split = table.statisticsSplit;
  return sort;
}
StaffSortContext SortContextOf(const PersonnelTable&) { return {}; }

QList<CPlayer*>& RecordsOf(PlayerTable& table) { return table.players; }
QList<CPersonal*>& RecordsOf(PersonnelTable& table) { return table.staff; }

// The header, widths and id column of the filled kind: the fixed widths exact, the weighted or
// stretching ones sharing the rest of the table (a player table fills it exactly).
template <class Table, class Kind>
void CheckColumns(const Table& table, const Kind& kind, bool fillsWidth, const std::string& where) {
  ASSERT_EQ(table.columnCount(), kind.columns.size()) << where;
  EXPECT_GE(kind.idColumn, kind.columns.size()) << where << ": the id column is a shown one";
  EXPECT_EQ(table.IdColumn(), kind.idColumn) << where;
  const bool narrow = g_ScreenWidth < 1280;
  int total = 0;
  for (int i = 0; i < kind.columns.size(); ++i) {
    const auto& c = kind.columns.at(i);
    EXPECT_EQ(table.headerItem()->text(i), ExpectedLabel(c, table)) << where << " column " << i;
    const int width = narrow ? c.narrowWidth : c.wideWidth;
    const int shown = table.header()->sectionSize(i);
    total += shown;
    const bool last = i == kind.columns.size() - 1;
    if (fillsWidth && width < 0 && !last) {
      EXPECT_EQ(shown, -width) << where << " column " << i;
    } else if (!fillsWidth && width > 0) {
      EXPECT_EQ(shown, width) << where << " column " << i;
    }
    EXPECT_GT(shown, 0) << where << " column " << i;
  }
  if (fillsWidth) {
    EXPECT_EQ(total, table.width() - 20) << where;
  }
}

// Sorts by every column in both orders: the rows show the table's list, each row gives its
// record back, and no two neighbours are out of the column's order (a column without a pair
// keeps the list as it was). Some neighbours must differ in some column, or the check says
// nothing.
template <class Table, class Record>
void CheckSorts(Table& table, const QList<Record*>& records, const std::string& where) {
  const auto* kind = table.CurrentKind();
  ASSERT_NE(kind, nullptr) << where;
  int strict = 0;
  for (int column = 0; column < kind->columns.size(); ++column) {
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
      const std::string at = where + " column " + std::to_string(column) + (order ? " desc" : " asc");
      RecordsOf(table) = records;
      table.header()->setSortIndicator(column, order);
      const QList<Record*> before = RecordsOf(table);
      table.customSortByColumn(column);
      const QList<Record*>& sorted = RecordsOf(table);
      EXPECT_EQ(g_LastSortColumn, column) << at;
      EXPECT_EQ(g_LastSortAscending, order == Qt::AscendingOrder) << at;
      ASSERT_EQ(sorted.size(), before.size()) << at;
      int row = 0;
      for (const Record* record : sorted) {
        QTreeWidgetItem* item = table.topLevelItem(row);
        if (!item) break;
        if (table.RecordOfItem(item) == record) ++row;  // the kind may leave records out
      }
      EXPECT_EQ(row, table.topLevelItemCount()) << at << ": the rows are not the list's records in order";
      const auto& rule = kind->columns.at(column).sort;
      if (!rule) {
        EXPECT_EQ(sorted, before) << at;
        continue;
      }
      const auto pair = rule(SortContextOf(table));
      const auto& goesBefore = order == Qt::AscendingOrder ? pair.ascending : pair.descending;
      ASSERT_TRUE(goesBefore) << at;
      for (int i = 1; i < sorted.size(); ++i) {
        EXPECT_FALSE(goesBefore(sorted.at(i), sorted.at(i - 1))) << at << " rows " << i - 1 << " and " << i;
        if (goesBefore(sorted.at(i - 1), sorted.at(i))) ++strict;
      }
    }
  }
  EXPECT_GT(strict, 0) << where;
}

class ColumnTableTest : public TableGlobalsTest {};

TEST_F(ColumnTableTest, EveryKindShowsItsRowsAndSortsByEachColumn) {
  {
    FixtureWorld world;
    TableWorld w = BuildTableWorld(world);
    QList<CPlayer*> players = w.roster;
    players << w.rightsHeld << w.draftee;
    QList<int> kinds;
    for (int number = 0; number < 64; ++number)
      if (FindPlayerKind(number)) kinds << number;
    EXPECT_EQ(kinds, (QList<int>{0,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                 20, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}));
    for (const int screenWidth : {1280, 1024}) {
      g_ScreenWidth = screenWidth;
      for (const int number : kinds) {
        const std::string where = "player kind " + std::to_string(number) + " at " + std::to_string(screenWidth);
        PlayerTable table(nullptr);
        SetUpTable(table, number);
        table.statisticsLeague = w.team->league;
        table.players = players;
        table.customSortByColumn(0);
        CheckColumns(table, *FindPlayerKind(number), true, where);
        CheckSorts(table, players, where);
      }
    }
  }
  {
    FixtureWorld world;
    const StaffWorld w = world.BuildStaffWorld();
    CPersonal* secondScout = world.AddStaff(w.scout->role);
    secondScout->firstName = w.manager->firstName;
    secondScout->lastName = w.headCoach->lastName;
    secondScout->birthDate = QDate(1980, 5, 1);
    g_SelectedTeam = w.team->id;
    const QList<CPersonal*> staff = {w.manager, w.headCoach, w.assistant, w.scout, w.owner, secondScout};
    for (const int number : {0, 1, 2, 3, 5}) {
      const std::string where = "staff kind " + std::to_string(number);
      PersonnelTable table(nullptr);
      SetUpTable(table, number);
      table.firstColumnText = QStringLiteral("CLUB STAFF");
      table.staff = staff;
      table.customSortByColumn(0);
      ASSERT_NE(table.CurrentKind(), nullptr) << where;
      CheckColumns(table, *table.CurrentKind(), false, where);
      CheckSorts(table, staff, where);
    }
    PersonnelTable table(nullptr);
    SetUpTable(table, 6);
    EXPECT_EQ(table.CurrentKind(), nullptr);
    EXPECT_EQ(table.IdColumn(), -1);
  }
}
}  // namespace
