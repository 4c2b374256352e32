/*
 * Drives the training screen against a small built world and checks what it shows, what it lets
 * the manager change and what it remembers. The fixture builds the screen through Show, which
 * picks the team by way of g_SelectedTeam, so a test changes teams by calling Show again. Tests
 * then call the screen's slots directly or move its widgets, and compare the tables, the sliders
 * and the head coach's schedule list. After editing the world behind the screen's back, a test has
 * to call updateScreen before it reads the widgets again.
 */
#include "ui/screens/tactics/trainingscreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The standard world with the manager of northA current; northA's head coach keeps the fourteen
// standard schedules, the first run by one of its two assistant coaches.
class TrainingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_CurrentManager = quint16(w.manager->id);
    team = w.leagues.northA;
    coach = w.headCoaches.at(0);
    coach->AddStandardTrainingSchedules();
    // The second name holds markup on purpose: the coach menu test compares the entry text with
    // the full name, so the tags must come through as plain characters.
    for (const char* last : {"Keller", "<i>Roy</i>"}) {
      CPersonal* assistant = world.AddStaff(kRoleAssistantCoach);
      assistant->team = team->id;
      assistant->lastName = AddLastName(QString::fromLatin1(last));
      assistants << assistant;
    }
    // The schedule stores the coach's staff id, not his place in the assistants list.
    coach->AssignTrainingScheduleCoach(0, assistants[0]->id);
    Show(team);
  }

  // Rebuilds the screen for a team, or for no team when given null. Item pointers and signal
  // connections taken from the earlier screen die with it, so tests fetch rows again afterwards.
  void Show(const CTeam* shown) {
    // The selection is an index into g_TeamList rather than a team id, and -1 means no team. The
    // const_cast only serves indexOf, which compares pointers.
    g_SelectedTeam = shown ? g_TeamList.indexOf(const_cast<CTeam*>(shown)) : -1;
    // On the first call the pointer is still null, and deleting null does nothing.
    delete screen;
    screen = new TrainingScreen(shell.manager);
    screen->show();
  }

  int RosterSize() const { return team->GetActiveRosterCount(); }
  QTreeWidgetItem* ScheduleRow(int row) const { return screen->scheduleTable->topLevelItem(row); }
  QSlider* Slider(const char* name) const { return screen->findChild<QSlider*>(QLatin1String(name)); }
  QString Intensity() const { return screen->findChild<StandartLabel*>(QStringLiteral("_Intensity"))->text(); }

  // The declaration order matters: w is built from world, and members are destroyed in reverse, so
  // the shell goes before the world.
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  ShellHarness shell;
  CTeam* team = nullptr;
  CPersonal* coach = nullptr;
  QList<CPersonal*> assistants;
  // Doesn't own the screen. It turns null as soon as the screen is destroyed, so no stale pointer
  // is left for the next delete.
  QPointer<TrainingScreen> screen;
};

TEST_F(TrainingScreenTest, TabsOpenTheRosterLineupAndTactics) {
  QStringList opened;
  QObject::connect(screen, &TrainingScreen::openRosterScreen,
                   [&](bool history, int mode) { opened << QStringLiteral("roster %1 %2").arg(history).arg(mode); });
  QObject::connect(screen, &TrainingScreen::openLineupScreen,
                   [&](bool history) { opened << QStringLiteral("lineup %1").arg(history); });
  QObject::connect(screen, &TrainingScreen::openTacticScreen,
                   [&](bool history) { opened << QStringLiteral("tactics %1").arg(history); });
  // The tabs share one object name, so the text picks the button. The outer loop fixes the click
  // order, whatever order findChildren returns.
  for (const char* text : {"ROSTER", "LINEUP", "TACTICS"})
    for (QPushButton* button : screen->findChildren<QPushButton*>(QStringLiteral("tab_first")))
      if (button->text() == QLatin1String(text)) button->click();
  // Comparing the whole list also shows that no click raised a second signal. The roster is asked
  // for with mode -1.
  EXPECT_EQ(opened, QStringList({"roster 0 -1", "lineup 0", "tactics 0"}));
}

TEST_F(TrainingScreenTest, ThePlayerTableFillsInEveryViewOfEitherMode) {
  EXPECT_EQ(screen->filterBox->currentText(), QStringLiteral("Filter: All"));
  EXPECT_TRUE(screen->splitBox->isHidden());
  for (const bool blind : {false, true}) {
    // The flag must change before updateScreen, so that the screen takes up the new mode before
    // its positions are walked.
    g_CSim->BlindMode = blind;
    screen->updateScreen();
    int views = 0;
    for (int position = 0; position < screen->viewBox->count(); ++position) {
      const int view = TrainingScreen::ViewOfPosition(position, blind);
      // A negative code marks a position of the box that stands for no view.
      if (view < 0) continue;
      ++views;
      screen->TableContentSlot(position);
      EXPECT_EQ(screen->viewCode, view) << position;
      EXPECT_EQ(screen->table->topLevelItemCount(), RosterSize()) << blind << " " << position;
      // The split box belongs to views 11 to 17: view 10 hides it, 11 shows it and 18 hides it
      // again.
      EXPECT_EQ(screen->splitBox->isHidden(), view < 11 || view == 18) << position;
    }
    EXPECT_EQ(views, blind ? 11 : 16);
  }
  // The positions of the detailed ratings stand for statistics in blind mode.
  EXPECT_EQ(TrainingScreen::ViewOfPosition(7, true), 11);
  EXPECT_EQ(TrainingScreen::ViewOfPosition(12, true), 17);
  EXPECT_EQ(TrainingScreen::ViewOfPosition(7, false), 6);
  EXPECT_EQ(TrainingScreen::ViewOfPosition(18, false), 17);
  EXPECT_EQ(TrainingScreen::ViewOfPosition(3, false), -1);
  // The loop ends with the flag set to true, and g_CSim is global, so without this line the filter
  // check below would still run under blind mode.
  g_CSim->BlindMode = false;

  screen->SetActiveFilter(1);  // goalies
  EXPECT_EQ(screen->filterCode, 1);
  // Without this guard the loop below would pass on an empty table.
  ASSERT_GT(screen->table->topLevelItemCount(), 0);
  for (const CPlayer* p : qAsConst(screen->table->players)) EXPECT_EQ(p->position, kPositionGoalie);
}

TEST_F(TrainingScreenTest, PlayerClicksOpenTheProfileOrSelectForTheOwnTeam) {
  int opened = 0;
  QObject::connect(screen, &TrainingScreen::openPlayerInfoScreen, [&](bool history, bool retired, int page) {
    EXPECT_FALSE(history || retired || page);
    ++opened;
  });
  // In this test column 1 selects the player and column 0 opens his profile.
  QTreeWidgetItem* row = screen->table->topLevelItem(1);
  // The table translates the row into a player index, so the expected value doesn't depend on how
  // the rows are sorted.
  const int player = screen->table->IndexOfItem(row);
  g_SelectedPlayer = -1;
  screen->OpenPlayerSlot(row, 1);
  EXPECT_EQ(g_SelectedPlayer, player);
  EXPECT_EQ(opened, 0);
  screen->OpenPlayerSlot(row, 0);
  EXPECT_EQ(opened, 1);

  // The row above belonged to the deleted screen, so the item is taken from the new table. For
  // another team the same click in column 1 must leave the selection at -1.
  Show(w.leagues.northB);
  g_SelectedPlayer = -1;
  screen->OpenPlayerSlot(screen->table->topLevelItem(0), 1);
  EXPECT_EQ(g_SelectedPlayer, -1);
}

TEST_F(TrainingScreenTest, ScheduleRowsShowTheHeadCoachsListAndAClickMakesOneCurrent) {
  coach->trainingSchedules[3].intensities[CTrainingSchedule::kShooting] = 8;
  coach->trainingSchedules[3].intensities[CTrainingSchedule::kGoalieTechnique] = 6;
  // The intensities were written straight into the coach's list, so the rows have to be refilled.
  screen->updateScreen();
  ASSERT_EQ(screen->scheduleTable->topLevelItemCount(), 14);
  EXPECT_EQ(ScheduleRow(0)->text(0), coach->trainingSchedules[0].name);
  EXPECT_EQ(ScheduleRow(0)->text(2), assistants[0]->GetFullName());
  EXPECT_EQ(ScheduleRow(1)->text(2), QStringLiteral("None"));
  EXPECT_EQ(ScheduleRow(3)->text(1), QStringLiteral("Average"));  // 8 + 2 x 6
  // This column carries the schedule's index in the coach's list as text.
  EXPECT_EQ(ScheduleRow(13)->text(TrainingScreen::kSchedulePositionColumn), QStringLiteral("13"));
  // Schedule 3 already has shooting at 8, but it isn't current yet, so the slider still reads 0.
  EXPECT_EQ(Slider("_Shooting")->value(), 0);

  screen->OpenScheduleSlot(ScheduleRow(3), 0);
  EXPECT_EQ(screen->currentSchedule, 3);
  EXPECT_EQ(Slider("_Shooting")->value(), 8);
  EXPECT_EQ(Slider("_GoalieTechnique")->value(), 6);
  EXPECT_TRUE(Intensity().contains(QStringLiteral("Average")));

  // Moving the slider is enough: the value reaches the coach's list, and the label and the row's
  // second column follow without a call to updateScreen.
  Slider("_Physical")->setValue(10);  // the load passes 30
  EXPECT_EQ(coach->trainingSchedules[3].intensities[CTrainingSchedule::kPhysical], 10);
  EXPECT_TRUE(Intensity().contains(QStringLiteral("Above Average")));
  EXPECT_EQ(ScheduleRow(3)->text(1), QStringLiteral("Above Average"));
  // The value 10 used above is the top of the range, so the slider didn't clamp it.
  EXPECT_EQ(Slider("_Physical")->maximum(), 10);
}

TEST_F(TrainingScreenTest, ACoachAssignedToTheSecondScheduleLeavesTheFirst) {
  // A click in column 1 makes the schedule current and also fills the coach menu with the club's
  // two assistants.
  screen->OpenScheduleSlot(ScheduleRow(1), 1);
  EXPECT_EQ(screen->currentSchedule, 1);
  const QList<QAction*> entries = screen->coachMenu->actions();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[1]->text(), QStringLiteral("Assign %1").arg(assistants[1]->GetFullName()));
  // Hiding the menu keeps its actions alive, so entries[0] can still be used below.
  screen->coachMenu->hide();

  screen->AssignNewCoach(entries[0]);
  EXPECT_EQ(coach->trainingSchedules[1].assignedCoach, assistants[0]->id);
  // An assistant runs one schedule at a time: SetUp gave him schedule 0, so taking schedule 1 must
  // clear the first, in the list and in its row.
  EXPECT_EQ(coach->trainingSchedules[0].assignedCoach, kNoIndex);
  EXPECT_EQ(ScheduleRow(0)->text(2), QStringLiteral("None"));
  EXPECT_EQ(ScheduleRow(1)->text(2), assistants[0]->GetFullName());
}

TEST_F(TrainingScreenTest, AScheduleClickIsBoundByTheRowsOwnList) {
  // Schedule 2 still exists after the list is cut to five, so an unchanged current schedule can be
  // told from a reset one.
  screen->OpenScheduleSlot(ScheduleRow(2), 0);
  QTreeWidgetItem* last = ScheduleRow(13);
  coach->trainingSchedules.resize(5);  // the list shrank after the fill
  // The row still stands for index 13, now past the end of five entries. Neither column may react:
  // no menu entries, no change of schedule.
  screen->OpenScheduleSlot(last, 1);
  screen->OpenScheduleSlot(last, 0);
  EXPECT_EQ(screen->currentSchedule, 2);
  EXPECT_TRUE(screen->coachMenu->actions().isEmpty());
  screen->OpenScheduleSlot(nullptr, 0);
}

TEST_F(TrainingScreenTest, AnotherClubsTrainingIsShownButNotChanged) {
  CPersonal* other = w.headCoaches.at(1);
  other->AddStandardTrainingSchedules();
  CTeam* rival = w.leagues.northB;
  rival->humanControlled = true;  // another manager's club
  CPersonal* assistant = world.AddStaff(kRoleAssistantCoach);
  assistant->team = rival->id;
  Show(rival);
  ASSERT_EQ(screen->scheduleTable->topLevelItemCount(), 14);
  EXPECT_FALSE(Slider("_Offense")->isEnabled());
  // Calling the slot directly bypasses the disabled slider, so the slot itself has to refuse the
  // write and leave the value at 0.
  screen->SetOffenseSlot(7);
  EXPECT_EQ(other->trainingSchedules[0].intensities[CTrainingSchedule::kOffense], 0);
  screen->OpenScheduleSlot(ScheduleRow(1), 1);
  EXPECT_TRUE(screen->coachMenu->actions().isEmpty());
  // The menu stays empty here, so an action is made by hand. It carries the id of an assistant who
  // does belong to the rival, which leaves the club as the reason to refuse.
  QAction outside(QStringLiteral("Assign"), nullptr);
  outside.setData(assistant->id);
  screen->AssignNewCoach(&outside);
  EXPECT_EQ(other->trainingSchedules[0].assignedCoach, kNoIndex);

  // A commissioner may edit any club's training, but the sliders learn of it only on the next
  // update.
  w.manager->commissioner = true;
  screen->updateScreen();
  EXPECT_TRUE(Slider("_Offense")->isEnabled());
}

TEST_F(TrainingScreenTest, WithoutAHeadCoachTheSchedulesAreEmptyAndTheSlidersOff) {
  coach->team = kNoIndex;
  for (CPersonal* a : assistants) a->team = kNoIndex;
  screen->updateScreen();
  EXPECT_EQ(screen->scheduleTable->topLevelItemCount(), 0);
  for (const QSlider* slider : screen->findChildren<QSlider*>()) EXPECT_FALSE(slider->isEnabled());
  EXPECT_TRUE(Intensity().isEmpty());
  // With no head coach there is no schedule to write to, and the slot must simply return.
  screen->SetTacticSlot(3);

  Show(nullptr);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);
  EXPECT_EQ(screen->scheduleTable->topLevelItemCount(), 0);
}

TEST_F(TrainingScreenTest, TheHistoryKeepsSixValues) {
  // Position 13 of the view box is view 11 in normal mode, while in blind mode the same view sits
  // at position 7.
  screen->TableContentSlot(13);  // "Stats: Summary"
  screen->SetActiveFilter(3);
  // The box position and the stored code differ: position 1 becomes split 5.
  screen->TableSplitSlot(1);
  g_LastSortColumn = 4;
  g_LastSortAscending = false;
  // Destroying the screen is what writes the history entry, so the sort globals have to be set
  // before this. g_HistoryTop points one past the newest entry.
  delete screen;
  const CHistoryEntry& entry = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(entry.screenId, int(TrainingScreen::kScreenId));
  ASSERT_EQ(entry.params.size(), 6);
  // In order: team index, view, filter, split, sort column, and the ascending flag as 0 or 1.
  const QList<int> values = {g_TeamList.indexOf(team), 11, 3, 5, 4, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(entry.params[i].toInt(), values[i]) << i;

  // Building from the entry must bring back the view, filter and split without any slot being
  // called.
  screen = new TrainingScreen(entry, shell.manager);
  EXPECT_EQ(screen->viewCode, 11);
  EXPECT_EQ(screen->filterBox->currentIndex(), 3);
  EXPECT_EQ(screen->split, 5);
  EXPECT_FALSE(screen->splitBox->isHidden());
}

}  // namespace
