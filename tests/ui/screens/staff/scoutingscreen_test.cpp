// The scouting screen over the staff world: the manager's scouts with their jobs, the row menu
// that opens the scout job dialog for the chosen scout or clears his job, the layouts, another
// team's page, the top bar's actions and the history entry. With VKR_SHOTS_DIR set,
// ScoutingScreenGallery writes "scouting_<w>x<h>.png" there.
#include "ui/screens/staff/scoutingscreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>

#include "fixtures/fixture_world.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/stafftable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/records/base/navhistory.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The fixture builds a small staff world, and the tests open the screen on it, call its slots
// directly and read back the table, the emitted signals and the staff records. The screen gets its
// team and manager from the globals g_SelectedTeam and g_CurrentManager, so SetUp fills them
// before a screen exists. Changing g_SelectedTeam later takes an updateScreen call before the page
// follows. The top bar test and the gallery go through ShellHarness instead, because they need
// real navigation and a full window.
class ScoutingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_LastSortColumn = 0;
    g_LastSortAscending = true;
    w.team->name = QStringLiteral("Oakville");
    g_CurrentManager = quint16(w.manager->id);
    g_SelectedTeam = w.team->id;
    // This scout starts with one 21 day job, so a test can tell a cleared assignment from one that
    // was never set.
    secondScout = world.AddStaff(4);
    secondScout->team = w.team->id;
    // Both scouts of the team share a last name, so rows have to be told apart by id and not by
    // their text.
    secondScout->lastName = w.scout->lastName;
    ScoutJobCriteria job;
    job.lengthDays = 21;
    secondScout->SetScoutingAssignment(job);
    // He works for the farm team: he must not appear in the team's list, and his job shows whether
    // clearing reaches beyond the manager's own team.
    otherScout = world.AddStaff(4);
    otherScout->team = w.farmA->id;
  }
  // Runs after the test's local screens are destroyed, so it also removes the history entry that a
  // screen leaves behind when it goes, along with the id column and sort state it wrote to the
  // globals.
  void TearDown() override {
    g_TableIdColumn = 0;
    g_LastSortColumn = 0;
    g_LastSortAscending = true;
    ResetRowSortRegisters();
    ClearScreenHistory();
  }
  // The id sits in a different column per layout, 9 in "Assignments" and 13 in the others, so the
  // caller passes the column that fits the current one. A cell without a number reads as 0.
  static QList<int> Ids(const QTreeWidget& table, int column) {
    QList<int> ids;
    for (int i = 0; i < table.topLevelItemCount(); ++i) ids << table.topLevelItem(i)->data(column, 0).toInt();
    return ids;
  }
  // Matches the whole entry text and gives nullptr when the menu has no such entry.
  static QAction* MenuAction(ScoutingScreen& screen, const QString& text) {
    for (QAction* action : screen.jobMenu->actions())
      if (action->text() == text) return action;
    return nullptr;
  }
  FixtureWorld world;
  // Must stay below world: members are initialised in declaration order and this one is built from
  // it.
  StaffWorld w = world.BuildStaffWorld();
  CPersonal* secondScout = nullptr;
  CPersonal* otherScout = nullptr;
};

TEST_F(ScoutingScreenTest, ListsTheTeamsScoutsWithTheirJobs) {
  ScoutingScreen screen(nullptr);
  screen.resize(1270, 520);
  screen.show();
  EXPECT_EQ(screen.scout, w.scout->id);
  EXPECT_EQ(screen.kind, 5);
  EXPECT_EQ(screen.idColumn, 9);
  EXPECT_EQ(g_TableIdColumn, 9);
  EXPECT_FALSE(screen.table->isHidden());
  EXPECT_TRUE(screen.headerInfo->isHidden());
  const PersonnelTable& table = *screen.table;
  EXPECT_EQ(table.firstColumnText, QStringLiteral("OAKVILLE SCOUTS"));
  // The table holds all six staff members, but the "Assignments" layout makes rows only for the
  // two scouts among them.
  EXPECT_EQ(table.staff.size(), 6);  // the whole staff of the team
  ASSERT_EQ(table.topLevelItemCount(), 2);
  // Each scout is looked up through the id in his own row, so the check holds for either sort
  // order.
  for (int row = 0; row < 2; ++row) {
    const CPersonal* scout = GetPersonalByIndex(table.topLevelItem(row)->data(9, 0).toInt());
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(table.topLevelItem(row)->text(4), scout->GetAssignmentText());
    EXPECT_EQ(table.topLevelItem(row)->text(5), scout->GetAssignmentTimeLeftText());
  }
  EXPECT_EQ(screen.contentBox->currentText(), QStringLiteral("Assignments"));
  EXPECT_EQ(screen.objectName().isEmpty(), false);
}

TEST_F(ScoutingScreenTest, RowMenuOpensTheJobDialogForTheChosenScoutOrClearsHisJob) {
  ScoutingScreen screen(nullptr);
  QList<int> dialog;
  QList<bool> profile;
  QObject::connect(&screen, &ScoutingScreen::openAddScoutJobDialog, [&](int staff) { dialog << staff; });
  QObject::connect(&screen, &ScoutingScreen::openStaffInfoScreen, [&](bool history) { profile << history; });
  // The row number is kept and the item fetched anew for the later clicks, so no item pointer has
  // to outlive a refill of the table.
  const int row = Ids(*screen.table, 9).indexOf(secondScout->id);
  ASSERT_GE(row, 0);
  QTreeWidgetItem* item = screen.table->topLevelItem(row);

  screen.OpenScoutSlot(item, 1);
  EXPECT_EQ(screen.scout, secondScout->id);
  ASSERT_NE(MenuAction(screen, QStringLiteral("Assign Job")), nullptr);
  MenuAction(screen, QStringLiteral("Assign Job"))->trigger();
  ASSERT_EQ(dialog.count(), 1);
  EXPECT_EQ(dialog.at(0), secondScout->id);
  screen.jobMenu->hide();

  screen.OpenScoutSlot(screen.table->topLevelItem(row), 1);
  MenuAction(screen, QStringLiteral("Clear Job"))->trigger();
  screen.jobMenu->hide();
  EXPECT_EQ(secondScout->assignmentCount, 0);
  EXPECT_EQ(screen.table->topLevelItem(row)->text(4), secondScout->GetAssignmentText());

  // Column 0 opens the staff profile of the row; no item does nothing.
  screen.OpenScoutSlot(screen.table->topLevelItem(row), 0);
  EXPECT_EQ(g_SelectedStaff, secondScout->id);
  ASSERT_EQ(profile.count(), 1);
  EXPECT_FALSE(profile.at(0));
  // The count below stays at 1 because a click without an item emits nothing.
  screen.OpenScoutSlot(nullptr, 1);
  EXPECT_EQ(dialog.count(), 1);
  // TearDown does not reset the selected staff member, so the test does it here.
  g_SelectedStaff = -1;
}

TEST_F(ScoutingScreenTest, LayoutsReadTheirIdColumn) {
  ScoutingScreen screen(nullptr);
  const struct {
    const char* entry;
    int kind;
    int idColumn;
    int rows;
  } cases[] = {{"Info", 0, 13, 6}, {"Scouting", 1, 13, 6}, {"Training", 2, 13, 6}, {"Assignments", 5, 9, 2}};
  for (const auto& c : cases) {
    // Entries are found by label, so the cases do not depend on their order in the box.
    const int entry = screen.contentBox->findText(QString::fromLatin1(c.entry));
    ASSERT_GE(entry, 0) << c.entry;
    screen.ScoutTableContentSlot(entry);
    EXPECT_EQ(screen.kind, c.kind);
    EXPECT_EQ(screen.table->tableKind, c.kind);
    EXPECT_EQ(screen.idColumn, c.idColumn);
    EXPECT_EQ(screen.table->topLevelItemCount(), c.rows) << c.entry;
  }
  // In "Info" a row's menu is for the staff member of that row.
  screen.ScoutTableContentSlot(screen.contentBox->findText(QStringLiteral("Info")));
  // The head coach has a row here because "Info" lists all six staff members. If he were missing,
  // indexOf would give -1, topLevelItem(-1) would give nullptr, and the assertion below would stop
  // the test.
  QTreeWidgetItem* item = screen.table->topLevelItem(Ids(*screen.table, 13).indexOf(w.headCoach->id));
  ASSERT_NE(item, nullptr);
  screen.OpenScoutSlot(item, 1);
  EXPECT_EQ(screen.scout, w.headCoach->id);
  screen.jobMenu->hide();
}

TEST_F(ScoutingScreenTest, AnotherTeamShowsNoInfoAndItsScoutsKeepTheirJobs) {
  ScoutJobCriteria job;
  otherScout->SetScoutingAssignment(job);
  g_SelectedTeam = w.farmA->id;
  ScoutingScreen screen(nullptr);
  QList<QPair<int, int>> action;
  // Connected after construction, so the single recorded call comes from the updateScreen below.
  QObject::connect(&screen, &ScoutingScreen::updateActionMenu,
                   [&](ScreenId id, qint32 value) { action << qMakePair(int(id), int(value)); });
  screen.updateScreen();
  ASSERT_EQ(action.count(), 1);
  EXPECT_EQ(action.at(0), qMakePair(26, -1));
  EXPECT_FALSE(screen.headerInfo->isHidden());
  EXPECT_EQ(screen.headerInfo->text(), QStringLiteral("NO INFO AVAILABLE"));
  EXPECT_TRUE(screen.table->isHidden());
  // With the farm team's page open the call clears nothing, so the job given above is still
  // counted.
  screen.ClearScouts();
  EXPECT_EQ(otherScout->assignmentCount, 1);

  // The manager's own page: the top bar's clear acts on his scouts.
  g_SelectedTeam = w.team->id;
  screen.updateScreen();
  screen.ClearScouts();
  EXPECT_EQ(secondScout->assignmentCount, 0);
  EXPECT_TRUE(screen.headerInfo->isHidden());
  EXPECT_EQ(otherScout->assignmentCount, 1);
}

TEST_F(ScoutingScreenTest, HistoryKeepsLayoutAndScoutButTakesTheSelectedTeam) {
  {
    ScoutingScreen screen(nullptr);
    screen.ScoutTableContentSlot(screen.contentBox->findText(QStringLiteral("Scouting")));
    // Set on the field directly and found again in the restored screen, which shows that the entry
    // is written when the screen is destroyed at the end of this block.
    screen.scout = secondScout->id;
  }
  ASSERT_GE(g_HistoryTop, 1);
  // g_HistoryTop is one past the newest entry, so the last one written is at g_HistoryTop - 1.
  const CHistoryEntry& entry = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(entry.screenId, 26);
  g_SelectedTeam = w.farmA->id;
  // Layout and scout come from the entry, but the team is read from g_SelectedTeam: the entry was
  // written on the manager's team, and the page comes back on the farm team.
  ScoutingScreen back(entry, nullptr);
  EXPECT_EQ(back.kind, 1);
  EXPECT_EQ(back.scout, secondScout->id);
  EXPECT_EQ(back.team, w.farmA->id);
  EXPECT_EQ(back.contentBox->currentText(), QStringLiteral("Scouting"));
}

TEST_F(ScoutingScreenTest, TopBarSubButtonOpensTheScreen) {
  ShellHarness shell;
  shell.EnterGame();
  g_CurrentManager = quint16(w.manager->id);
  g_SelectedTeam = w.team->id;
  shell.bar->openActiveScoutingScreenSlot(false);  // shows the scouting sub-buttons
  RunDeferredDeletes();
  ASSERT_EQ(shell.CurrentId(), ScreenId::kActiveScouting);
  ASSERT_TRUE(shell.bar->subButtonBar);
  shell.bar->subButtonBar->openTeamScoutingScreenSlot();
  RunDeferredDeletes();
  EXPECT_EQ(shell.CurrentId(), ScoutingScreen::kScreenId);
}

}  // namespace

// The pictures are rendered and their size checked on each run; only the saving depends on the
// environment variable.
TEST(ScoutingScreenGallery, TwoSizes) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    FixtureWorld world;
    StaffWorld w = world.BuildStaffWorld();
    const Geography g = world.BuildGeography();
    w.team->name = QStringLiteral("Oakville");
    const char* const lastNames[] = {"Lindgren", "Okafor", "Beaulieu"};
    for (int i = 0; i < 3; ++i) {
      CPersonal* scout = world.AddStaff(4);
      scout->team = w.team->id;
      scout->firstName = w.scout->firstName;
      scout->lastName = AddLastName(QString::fromLatin1(lastNames[i]));
      // The loop gives birth years 1965, 1970 and 1975, abilities 8, 12 and 16, and potentials 17,
      // 14 and 11, so the three rows differ in each of these values.
      scout->birthDate = QDate(1965 + 5 * i, 3, 1);
      scout->nationality = quint16(i == 0 ? g.nations.sweden->GetIndex() : g.nations.canada->GetIndex());
      scout->homeRegion = i == 0 ? g.regions.nordic->id : g.regions.greatLakes->id;
      scout->scoutAbilities = quint16(8 + 4 * i);
      scout->scoutPotential = quint16(17 - 3 * i);
      // The first scout gets 35 days and region 0, the second 49 days and the default region, and
      // the third no job, so the picture shows both busy and idle scouts.
      if (i < 2) {
        ScoutJobCriteria job;
        job.lengthDays = 35 + 14 * i;
        if (i == 0) job.region = 0;
        scout->SetScoutingAssignment(job);
      }
    }
    ShellHarness shell(size.width(), size.height());
    shell.EnterGame();
    g_CurrentManager = quint16(w.manager->id);
    g_SelectedTeam = w.team->id;
    shell.manager->show();
    shell.manager->openScoutingScreen(false);
    ASSERT_EQ(shell.CurrentId(), ScoutingScreen::kScreenId);
    const QImage picture = shell.manager->grab().toImage();
    // The grab is measured in device pixels, so this holds at a device pixel ratio of 1.
    ASSERT_EQ(picture.size(), size);
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(picture.save(
          QDir(shots).filePath(QStringLiteral("scouting_%1x%2.png").arg(size.width()).arg(size.height()))));
    }
  }
}
