// The game plan and the training page drawn with the built skin at 1280 x 768 and 1024 x 768 on the
// shipped world, under the top bar, for the manager's club: the game plan with a few situations
// named, the training page on a schedule with weights. With VKR_SHOTS_DIR set, the pictures are
// written there as "gameplan_<w>x<h>.png" and "training_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "support/gallery_shot.h"
#include "ui/screens/tactics/tacticdepthchartsscreen.h"
#include "ui/screens/tactics/trainingscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/trainingedit.h"
#include "world/teams/gameplan.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

QImage Grab(ShellHarness& shell) {
  QApplication::processEvents();
  return shell.manager->grab().toImage();
}

TEST(GamePlanGallery, TheManagersClubWithSomeSituationsNamed) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  ASSERT_EQ(g_TacticTemplateList.size(), 3);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    CTeam* team = GetTeamByIndex(g_SelectedTeam);
    ASSERT_TRUE(team);
    QVector<int> plan(kGameplanEntries, kNoGameplanTemplate);
    for (int stretch = 0; stretch < kGameplanPhases; ++stretch) {
      plan[5 * stretch + 0] = 1;  // two up: defensive
      plan[5 * stretch + 2] = 0;  // even: balanced
    }
    plan[18] = plan[19] = 2;  // chasing late: attacking
    ASSERT_TRUE(SetTeamGameplan(*team, plan));
    RunDeferredDeletes();
    shell.manager->openTacticDepthChartsScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TacticDepthChartsScreen::kScreenId);
    auto* screen = static_cast<TacticDepthChartsScreen*>(shell.manager->currentScreen.data());
    EXPECT_FALSE(screen->Chooser(19)->isHidden());
    EXPECT_EQ(screen->Chooser(19)->currentText(), QStringLiteral("Attacking"));
    const QImage picture = Grab(shell);
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("gameplan"));
  });
}

TEST(TrainingGallery, TheManagersClubOnAScheduleWithWeights) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    CTeam* team = GetTeamByIndex(g_SelectedTeam);
    ASSERT_TRUE(team);
    const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
    CPersonal* coach = GetTrainingHeadCoach(*team);
    ASSERT_TRUE(coach);
    // The fixture's manager coaches the club himself; a new game gives him the standard schedules.
    if (coach->trainingSchedules.isEmpty()) coach->AddStandardTrainingSchedules();
    const int weights[CTrainingSchedule::kIntensityCount] = {6, 5, 3, 7, 4, 2, 0, 0};
    for (int i = 0; i < CTrainingSchedule::kIntensityCount; ++i) {
      EXPECT_TRUE(SetTrainingIntensity(manager, *team, 2, i, weights[i]));
    }
    const QList<int> assistants = GetTrainingCoachCandidates(*team);
    ASSERT_FALSE(assistants.isEmpty());
    EXPECT_TRUE(AssignTrainingCoach(manager, *team, 2, assistants.first()));
    RunDeferredDeletes();
    shell.manager->openTrainingScreen(false);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), TrainingScreen::kScreenId);
    auto* screen = static_cast<TrainingScreen*>(shell.manager->currentScreen.data());
    ASSERT_GT(screen->table->topLevelItemCount(), 0);
    screen->OpenScheduleSlot(screen->scheduleTable->topLevelItem(2), 0);
    const QImage picture = Grab(shell);
    ASSERT_EQ(picture.size(), size);
    SaveGalleryShot(picture, QStringLiteral("training"));
  });
}

}  // namespace
