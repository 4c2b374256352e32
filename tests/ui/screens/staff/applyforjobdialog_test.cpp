// The job dialog: its three contracts, the take-over on OK with its progress and signals, and the
// checks before it.
#include "ui/screens/staff/applyforjobdialog.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QWidget>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "world/leagues/league.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Offset inside one entry of the flat job-history list. With two entries of F fields each, the
// last one starts at 2F - F = F, so its salary is at F + 1.
constexpr int kJobSalary = 1;  // a job-history entry's salary field

// The seeker, unemployed, at the low club's offered post.
class ApplyForJobDialogTest : public ::testing::Test {
 protected:
  // The dialog is handed neither a manager nor a club, so both globals have to hold their ids
  // before a test constructs it. The seed is fixed here too, which makes the contracts the same on
  // each run.
  void SetUp() override {
    w = BuildJobPostWorld(world);
    g_CurrentManager = static_cast<quint16>(w.market.seeker->id);
    g_SelectedTeam = w.club->id;
    RandSeedValue(11);
  }
  // The selection globals outlive the fixture. Without the reset the next test would start with
  // ids that belong to a destroyed world.
  void TearDown() override { ResetSelection(); }

  FixtureWorld world;
  JobPostWorld w;
  QWidget window;
};

// Runs the whole take-over in one call of the OK slot and then checks three things: the records of
// the old and new manager, the progress signals, and the order of the closing signals.
TEST_F(ApplyForJobDialogTest, OkTakesThePostOnTheCheckedContractUnderTheProgress) {
  ApplyForJobDialog dialog(&window, 650, 300, QStringLiteral("Apply For Job"), QString(), QStringLiteral("OK"),
                           QStringLiteral("CANCEL"));
  // Copied before OK, so the expected salary and length come from what the dialog offered and not
  // from the record it writes. The second contract is used because the first is checked by
  // default: a dialog that ignored the choice would fail here.
  const JobContract second = dialog.options.options[1];
  EXPECT_EQ(dialog.optionButtons[1]->text(),
            QStringLiteral("%1 for %2 seasons").arg(ConvertMoneyToString(second.salary)).arg(second.length));
  EXPECT_TRUE(dialog.optionButtons[0]->isChecked());
  // The buttons exclude each other, so checking the second is enough to uncheck the first.
  dialog.optionButtons[1]->setChecked(true);
  EXPECT_FALSE(dialog.optionButtons[0]->isChecked());

  // The logs are attached before the slot is called, because the signals are emitted while it runs
  // and a later connection would miss them.
  SignalLog opened(&dialog, &ApplyForJobDialog::OpenProgressBar);
  SignalLog steps(&dialog, &ApplyForJobDialog::UpdateProgressBar);
  SignalLog closedBar(&dialog, &ApplyForJobDialog::CloseProgressBar);
  // One list shared by four connections, since separate logs would give counts but not the order
  // between different signals.
  QStringList order;
  QObject::connect(&dialog, &ApplyForJobDialog::ReloadTeamLeaueMenu, [&] { order << "menu"; });
  QObject::connect(&dialog, &ApplyForJobDialog::updateMainScreen, [&] { order << "screen"; });
  QObject::connect(&dialog, &ApplyForJobDialog::UpdateUpperArea, [&] { order << "bar"; });
  QObject::connect(&dialog, &BaseDialog::closeDialog, [&] { order << "close"; });
  int hired = 0;
  // The counter is declared before the subscription that captures it by reference, so it is still
  // alive when the subscription is destroyed.
  const WorldEventSubscription onHired =
      SubscribeWorldEvent<ManagerHired>(WorldSubscriberRank::kObserver, [&](const ManagerHired&) { ++hired; });

  dialog.okReactionSlot();
  CPersonal* seeker = w.market.seeker;
  // The previous general manager loses club, salary and contract years together; a salary left
  // behind would belong to a man without a team.
  EXPECT_EQ(w.gm->team, -1);
  EXPECT_EQ(w.gm->salary, 0);
  EXPECT_EQ(w.gm->contractYears, 0);
  EXPECT_EQ(w.owner->confidence, 70);
  EXPECT_EQ(seeker->team, w.club->id);
  EXPECT_EQ(seeker->salary, second.salary);
  EXPECT_EQ(seeker->contractYears, second.length);
  ASSERT_GE(seeker->jobHistory.size(), kJobHistoryFields);
  // The history is a flat list and the new job is its last entry, so the index is counted back
  // from the end; the salary stored there must match the one in the contract.
  EXPECT_EQ(seeker->jobHistory.at(seeker->jobHistory.size() - kJobHistoryFields + kJobSalary), second.salary);
  EXPECT_EQ(hired, 1);
  EXPECT_EQ(g_SelectedTeam, w.club->id);
  // 250 players: the bar opens with 2 and moves through 0, 1 and 2.
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(opened.first().at(0).toInt(), 2);
  QList<int> moved;
  // The first argument of each step is the bar's position and the second its label.
  for (const QVariantList& step : steps) moved << step.at(0).toInt();
  EXPECT_EQ(moved, (QList<int>{0, 1, 2}));
  EXPECT_EQ(steps.first().at(1).toString(), QStringLiteral("Create Scouting Reports"));
  EXPECT_EQ(closedBar.count(), 1);
  // The three refreshes come before the close, so the dialog still exists while the screens behind
  // it are brought up to date.
  EXPECT_EQ(order, (QStringList{"menu", "screen", "bar", "close"}));
}

// The post is open when the dialog is built and gone when OK is pressed, so the check made before
// opening is not enough and OK has to make its own.
TEST_F(ApplyForJobDialogTest, OkRefusesAPostThatIsNoLongerHisToTake) {
  ApplyForJobDialog dialog(&window, 650, 300, QStringLiteral("Apply For Job"), QString(), QStringLiteral("OK"),
                           QStringLiteral("CANCEL"));
  world.AddHumanManager(w.club->id);  // another human took the club meanwhile
  SignalLog message(&dialog, &ApplyForJobDialog::openMessageDialog);
  // closeDialog is declared in BaseDialog, hence the log is given the dialog as its base type.
  SignalLog closed(static_cast<BaseDialog*>(&dialog), &BaseDialog::closeDialog);
  SignalLog opened(&dialog, &ApplyForJobDialog::OpenProgressBar);
  dialog.okReactionSlot();
  ASSERT_EQ(message.count(), 1);
  EXPECT_EQ(message.first().at(1).toString(), QStringLiteral("This team is run by another manager."));
  EXPECT_EQ(closed.count(), 1);
  // No progress bar means the refusal came before any of the take-over work; the records below
  // confirm that neither manager moved.
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(w.market.seeker->team, -1);
  EXPECT_EQ(w.gm->team, w.club->id);

  // CANCEL changes nothing either.
  ApplyForJobDialog again(&window, 650, 300, QStringLiteral("Apply For Job"), QString(), QStringLiteral("OK"),
                          QStringLiteral("CANCEL"));
  SignalLog closedAgain(static_cast<BaseDialog*>(&again), &BaseDialog::closeDialog);
  again.cancelReactionSlot();
  EXPECT_EQ(closedAgain.count(), 1);
  EXPECT_EQ(w.gm->team, w.club->id);
}

// The opener draws no contracts for a post he may not take: it says why instead.
TEST_F(ApplyForJobDialogTest, TheOpenerRefusesWithItsMessage) {
  // Each row spoils one condition of an otherwise valid post, so the message can be traced to that
  // condition. The lambdas capture nothing, which is what lets them be stored as plain function
  // pointers.
  const struct {
    const char* name;
    void (*arrange)(FixtureWorld&, JobPostWorld&);
    const char* text;
  } cases[] = {
      {"held by another human", [](FixtureWorld& fw, JobPostWorld& pw) { fw.AddHumanManager(pw.club->id); },
       "This team is run by another manager."},
      {"no playable league", [](FixtureWorld&, JobPostWorld& pw) { pw.market.leagues[0]->isPlayable = false; },
       "This team does not play in a playable league."},
      {"not vacant", [](FixtureWorld&, JobPostWorld& pw) { pw.club->jobOffered = false; },
       "This job is not available."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row, because the change made by one would otherwise still be there for
    // the next. It is declared before the shell and so outlives it.
    FixtureWorld fresh;
    JobPostWorld pw = BuildJobPostWorld(fresh);
    c.arrange(fresh, pw);
    ShellHarness shell;
    shell.EnterGame();
    g_CurrentManager = static_cast<quint16>(pw.market.seeker->id);
    g_SelectedTeam = pw.club->id;
    shell.manager->openApplyForJobDialog();
    // The refusal is itself a dialog, so it is not enough that something opened: the top one must
    // not be the job dialog, and its text must be the row's message.
    EXPECT_EQ(shell.TopDialog<ApplyForJobDialog>(), nullptr);
    EXPECT_EQ(shell.TopDialogText(), QLatin1String(c.text));
  }
}

}  // namespace
