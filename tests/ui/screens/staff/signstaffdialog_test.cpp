// The staff contract dialog over the staff market world, opened through the shell: its three
// contracts, the signing on OK with its signals, the refusals with OK disabled, and the manager's
// own team signing whatever team is selected.
#include "ui/screens/staff/signstaffdialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "fixtures/staffmarket_world.h"
#include "ui/shell/shell_harness.h"
#include "world/leagues/league.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Opens the contract dialog through the shell for a chosen staff member and records its signals as
// strings, so that a test can check both which ones came and in what order. The dialog finds its
// staff member through g_SelectedStaff and the hiring team through the current manager. Tests
// press the dialog's buttons, compare the staff and team records, and run the deferred deletes
// before opening the next dialog.
struct Negotiation {
  FixtureWorld world;
  // The order of these members matters: the market is built from world, and the shell, declared
  // after both, is destroyed before the data it shows.
  StaffMarketWorld m = BuildStaffMarketWorld(world);
  ShellHarness shell;
  QStringList calls;

  Negotiation() {
    shell.EnterGame();
    g_CurrentManager = quint16(m.staff.manager->id);
    g_SelectedTeam = m.staff.team->id;
  }
  // A null staff member becomes the selection -1, which still opens a dialog, one with a refusal.
  // The result is nullptr only if no such dialog is on top.
  SignStaffDialog* Open(const CPersonal* staff) {
    g_SelectedStaff = staff ? staff->id : -1;
    // Seeded before opening, because the demand and its options are already drawn when the dialog
    // appears; a fixed seed makes them repeatable.
    RandSeedValue(31);
    shell.manager->openSignStaffDialog();
    auto* d = shell.TopDialog<SignStaffDialog>();
    if (!d) return nullptr;
    // Cleared for each dialog, so the list holds only what the latest one emits after it has
    // opened.
    calls.clear();
    QObject::connect(d, &SignStaffDialog::updateMainScreen, [this] { calls << QStringLiteral("update"); });
    QObject::connect(d, &SignStaffDialog::updateActionMenu, [this](ScreenId id, qint32 value) {
      calls << QStringLiteral("action %1 %2").arg(int(id)).arg(value);
    });
    QObject::connect(d, &BaseDialog::closeDialog, [this] { calls << QStringLiteral("close"); });
    return d;
  }
  // Gives an empty string both without a dialog and without a refusal label, so a comparison fails
  // cleanly instead of dereferencing null.
  QString Refusal(SignStaffDialog* d) const { return d && d->refusal ? d->refusal->text() : QString(); }
};

}  // namespace

TEST(SignStaffDialog, OkOnTheSecondOptionHiresTheHeadCoachIntoTheManagersTeam) {
  Negotiation n;
  // Browsing another club changes nothing: the contract is with the manager's team.
  g_SelectedTeam = n.m.staff.farmA->id;
  SignStaffDialog* d = n.Open(n.m.freeCoach);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(n.shell.TopDialogTitle(), QStringLiteral("Negotiate Contract"));
  EXPECT_EQ(d->teamIndex, n.m.staff.team->id);
  EXPECT_EQ(d->prompt->text(), QStringLiteral("Hal Keen demands one of the following contracts:"));
  EXPECT_EQ(d->prompt->textFormat(), Qt::PlainText);
  EXPECT_EQ(d->refusal, nullptr);
  EXPECT_TRUE(d->okButton->isEnabled());
  EXPECT_TRUE(d->optionButtons[0]->isChecked());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(d->optionButtons[i]->text(), JobContractText(d->options.options[i])) << i;
  d->optionButtons[1]->setChecked(true);
  // Copied before the click, since OK closes the dialog and the checks below should not read from
  // it.
  const JobContract second = d->options.options[1];
  const int bonus = d->options.bonus;

  d->okButton->click();
  CPersonal& coach = *n.m.freeCoach;
  EXPECT_EQ(coach.team, n.m.staff.team->id);
  EXPECT_EQ(coach.salary, second.salary);
  EXPECT_EQ(coach.contractYears, 2 + bonus);
  // The history is a flat list with kJobHistoryFields numbers per job, so the newest job starts
  // that many places before the end; its first two numbers are the team and the salary.
  EXPECT_EQ(coach.jobHistory.mid(coach.jobHistory.size() - kJobHistoryFields, 5),
            (QList<qint32>{n.m.staff.team->id, second.salary, 2015, 11, 20}));
  EXPECT_EQ(n.m.staff.team->headCoach, coach.id);
  // Signing a head coach displaces the old one, who is left without a team, and the club is
  // charged compensation for him.
  EXPECT_EQ(n.m.staff.headCoach->team, -1);
  EXPECT_EQ(n.m.staff.team->staffCompensation, 100000);
  EXPECT_EQ(n.calls, (QStringList{"update", "action 29 -1", "close"}));
  RunDeferredDeletes();
  EXPECT_TRUE(n.shell.manager->OpenDialogs().isEmpty());
}

TEST(SignStaffDialog, RefusalsExplainThemselvesAndLeaveOkDisabled) {
  Negotiation n;
  SignStaffDialog* d = n.Open(n.m.freeAssistant);  // reputation 80 at prestige 0.7
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->prompt->text(), QStringLiteral("Signing not Possible!"));
  EXPECT_EQ(n.Refusal(d), QStringLiteral("Al Proud is not interested."));
  EXPECT_FALSE(d->okButton->isEnabled());
  // A refused negotiation creates no option buttons, just as a possible one has no refusal label.
  EXPECT_EQ(d->optionButtons[0], nullptr);
  d->cancelButton->click();
  EXPECT_EQ(n.calls, QStringList{"close"});
  RunDeferredDeletes();

  // With the budget equal to the current payroll there is no room left, so any positive demand is
  // too high.
  n.m.staff.team->staffBudget = n.m.staff.team->GetStaffPayroll();  // nothing left
  d = n.Open(n.m.freeScout);
  EXPECT_EQ(n.Refusal(d), QStringLiteral("You can't afford to sign Sam Free. His demand is too high."));
  EXPECT_FALSE(d->okButton->isEnabled());
  d->okReactionSlot();  // even called directly, nothing is signed
  EXPECT_EQ(n.m.freeScout->team, -1);
  // The direct call closes the dialog but sends no update, which a real signing would send first.
  EXPECT_EQ(n.calls, QStringList{"close"});
  RunDeferredDeletes();

  n.m.staff.manager->team = -1;
  d = n.Open(n.m.freeScout);
  // The budget is still used up at this point, yet the message is about the missing team.
  EXPECT_EQ(n.Refusal(d), QStringLiteral("You need a team of your own to sign Sam Free."));
  EXPECT_FALSE(d->okButton->isEnabled());
  n.shell.manager->closeDialog();
  RunDeferredDeletes();

  // Given back so that the next refusal comes from the empty selection and not from the missing
  // team.
  n.m.staff.manager->team = n.m.staff.team->id;
  d = n.Open(nullptr);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(n.Refusal(d), QStringLiteral("There is nobody to sign."));
  EXPECT_FALSE(d->okButton->isEnabled());
  n.shell.manager->closeDialog();
  RunDeferredDeletes();
}

TEST(SignStaffDialog, AScoutSignedLeavesTheCoachAndTheManagersAreasAlone) {
  Negotiation n;
  SignStaffDialog* d = n.Open(n.m.freeScout);
  ASSERT_NE(d, nullptr);
  const JobContract first = d->options.options[0];
  EXPECT_EQ(first.salary, d->options.demand);
  d->okButton->click();
  EXPECT_EQ(n.m.freeScout->team, n.m.staff.team->id);
  EXPECT_EQ(n.m.freeScout->salary, first.salary);  // the demand shown, not a new draw
  EXPECT_EQ(n.m.freeScout->contractYears, first.length);
  // Unlike a new head coach, a scout displaces nobody: the coach keeps his place and no
  // compensation is due.
  EXPECT_EQ(n.m.staff.team->headCoach, n.m.staff.headCoach->id);
  EXPECT_EQ(n.m.staff.team->staffCompensation, 0);
  EXPECT_TRUE(n.m.staff.manager->controlFlags[kAreaLineup]);
  RunDeferredDeletes();
}
