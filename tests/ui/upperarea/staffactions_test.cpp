// The top bar's staff moves on the staff profile's ACTION menu, through the shell: a release opens
// its question, a hire the contract dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "fixtures/staffmarket_world.h"
#include "ui/screens/staff/signstaffdialog.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "ui/upperarea/upperarea.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Builds the world, fills the staff market into it and then creates the shell. Members are
// destroyed in reverse, so the shell is gone before the records it works on.
struct ProfileBar {
  FixtureWorld world;
  StaffMarketWorld m = BuildStaffMarketWorld(world);
  ShellHarness shell;

  ProfileBar() {
    shell.EnterGame();
    g_CurrentManager = quint16(m.staff.manager->id);
    g_SelectedTeam = m.staff.team->id;
  }
  // Chooses the entry from the profile's ACTION menu of the staff member; false without it.
  bool Choose(const CPersonal* staff, const QString& text) {
    // The staff member must be selected before the menu is rebuilt, since the call below names the
    // screen but not the person.
    g_SelectedStaff = staff->id;
    shell.bar->updateActionMenu(ScreenId::kStaffInfo, -1);
    for (QAction* action : shell.bar->actionMenu->actions())
      if (action->text() == text) {
        // Enabled by force, so the tests cover what an entry does and not when the menu allows it.
        action->setEnabled(true);
        action->trigger();
        return true;
      }
    return false;
  }
};

}  // namespace

TEST(StaffActions, AReleaseOpensItsQuestion) {
  const struct {
    int role;
    const char* entry;
    int question;
  } cases[] = {{kRoleScout, "Release Scout", QuestionDialog::kReleaseScout},
               {kRoleAssistantCoach, "Release Assistant Coach", QuestionDialog::kReleaseAssistantCoach}};
  for (const auto& c : cases) {
    // A fresh shell and world for each role keep the first question and its selection out of the
    // second case.
    ProfileBar p;
    CPersonal* own = c.role == kRoleScout ? p.m.staff.scout : p.m.staff.assistant;
    SignalLog asked(p.shell.bar, &UpperArea::openQuestionDialog);
    ASSERT_TRUE(p.Choose(own, QString::fromLatin1(c.entry))) << c.entry;
    ASSERT_EQ(asked.count(), 1) << c.entry;
    EXPECT_EQ(asked.at(0).at(0).toInt(), c.question) << c.entry;
    auto* question = p.shell.TopDialog<QuestionDialog>();
    ASSERT_NE(question, nullptr) << c.entry;
    EXPECT_EQ(question->questionId, c.question) << c.entry;
    EXPECT_EQ(own->team, p.m.staff.team->id) << "the question performs the release";
    // Closing leaves deferred deletions behind. No event loop runs here, so they are carried out
    // by hand before the shell goes away.
    p.shell.manager->closeDialog();
    RunDeferredDeletes();
  }
}

TEST(StaffActions, AHireOpensTheContractDialog) {
  ProfileBar p;
  // Vacates the post, with -1 meaning no head coach, before the menu is built for the free coach.
  p.m.staff.team->headCoach = -1;
  SignalLog signs(p.shell.bar, &UpperArea::openSignStaffDialog);
  ASSERT_TRUE(p.Choose(p.m.freeCoach, QStringLiteral("Hire Head Coach")));
  EXPECT_EQ(signs.count(), 1);
  auto* dialog = p.shell.TopDialog<SignStaffDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->staffIndex, p.m.freeCoach->id);
  p.shell.manager->closeDialog();
  RunDeferredDeletes();

  // The dialog of the previous hire is closed and deleted by now, so a dialog found here belongs
  // to this entry.
  for (const auto& [staff, entry] : {std::pair<CPersonal*, const char*>{p.m.freeScout, "Hire Scout"}}) {
    ASSERT_TRUE(p.Choose(staff, QString::fromLatin1(entry))) << entry;
    ASSERT_NE(p.shell.TopDialog<SignStaffDialog>(), nullptr) << entry;
    p.shell.manager->closeDialog();
    RunDeferredDeletes();
  }
  // The assistant coach's hire goes the same way.
  p.shell.bar->HireAssistantCoach();
  // One signal each for the head coach, the scout and the assistant, as the log stays attached
  // throughout.
  EXPECT_EQ(signs.count(), 3);
  p.shell.manager->closeDialog();
  RunDeferredDeletes();
}
