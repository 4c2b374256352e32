// "Select General Manager": the choice of the manager who has the turn, guarded by his password
// or the first commissioner's, on the playable-leagues fixture.
#include "ui/screens/start/selectgmdialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include "fixtures/fixture_world.h"
#include "fixtures/playable_world.h"
#include "ui/screens/start/managertable.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/league.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

void ClickCell(ManagerTable* table, int row, int column) {
  QTreeWidgetItem* item = table->topLevelItem(row);
  ASSERT_NE(item, nullptr);
  // The header gives the column's left edge and the row gives the height, so the point falls
  // inside a single cell. A rectangle of the whole row could not tell the columns apart.
  const QPoint at(table->header()->sectionViewportPosition(column) + 5, table->visualItemRect(item).center().y());
  QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  // Delivered at once, so the dialog's state can be checked right after the helper returns.
  QCoreApplication::sendEvent(table->viewport(), &release);
}

// Runs the event loop until the check of the typed text has answered; the longest single pass
// of the loop in milliseconds (the window stays responsive while a check hashes).
// Waits for the pending check, at most `limitMs` (a check hashes: instrumented builds on a busy
// machine take seconds for one).
double WaitForCheck(SelectGmDialog* dialog, double limitMs = 5000) {
  // `waited` limits the whole wait, while `pass` is restarted for each turn of the loop. If
  // nothing is pending the result is 0. Running out of time is not reported, so callers have to
  // check the dialog's state themselves.
  QElapsedTimer waited, pass;
  waited.start();
  double longest = 0.0;
  while (dialog->passwordCheckPending() && waited.elapsed() < limitMs) {
    pass.start();
    QCoreApplication::processEvents();
    // Nanoseconds keep the fraction that whole milliseconds would lose: 2,500,000 ns gives 2.5.
    longest = std::max(longest, pass.nsecsElapsed() / 1e6);
  }
  return longest;
}

// Sets up three managers, one for each way into a turn: boss is a commissioner with a club,
// guarded has a password, and open has neither. They fill rows 0, 1 and 2 in that order, and the
// tests use those numbers.
class SelectGm : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildPlayableWorld(world);
    boss = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
    boss->firstName = AddFirstName(QStringLiteral("Kim"));
    boss->commissioner = true;
    boss->TakeOverTeam(w.shlClub);
    guarded = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
    guarded->SetPassword(QStringLiteral("wrister"));
    open = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
    // Only the first name changes, so the default last name stays and he is shown as "Ola
    // Average".
    open->firstName = AddFirstName(QStringLiteral("Ola"));
    g_CurrentManager = kNoManager;  // between turns
  }
  // The last open dialog is the one on top. The result is null when none is open or it is of
  // another type, so callers assert it first.
  SelectGmDialog* Open(bool required = true) {
    shell.manager->show();
    shell.manager->openSelectGmDialog(required);
    const QList<QWidget*> dialogs = shell.manager->OpenDialogs();
    auto* dialog = dialogs.isEmpty() ? nullptr : qobject_cast<SelectGmDialog*>(dialogs.last());
    QCoreApplication::processEvents();
    return dialog;
  }
  // Rows follow g_HumanManagerList, so the manager's position there picks his row. Column 0 is the
  // name, the only column that selects in this dialog.
  void Choose(SelectGmDialog* dialog, const CPersonal* manager) {
    dialog->OpenManagerSlot(
        dialog->m_ManagerTable->topLevelItem(g_HumanManagerList.indexOf(const_cast<CPersonal*>(manager))), 0);
  }
  FixtureWorld world;
  PlayableWorld w;
  CPersonal* boss = nullptr;
  CPersonal* guarded = nullptr;
  CPersonal* open = nullptr;
  ShellHarness shell{1280, 768};
};

// Uses no fixture, as that one would add three managers.
TEST(SelectGmEmpty, WithoutHumanManagersTheTableIsEmptyAndOkStaysOff) {
  FixtureWorld world;
  ShellHarness shell;
  shell.manager->openSelectGmDialog(true);
  const QList<QWidget*> dialogs = shell.manager->OpenDialogs();
  ASSERT_EQ(dialogs.size(), 1);
  auto* dialog = qobject_cast<SelectGmDialog*>(dialogs.last());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_ManagerTable->topLevelItemCount(), 0);
  ASSERT_NE(dialog->okButton, nullptr);
  EXPECT_FALSE(dialog->okButton->isEnabled());
  EXPECT_EQ(dialog->m_PasswordLabel->text(), QStringLiteral("Password"));
  // Called directly because a disabled button cannot be clicked. Without a chosen manager the
  // dialog has to stay open.
  dialog->okReactionSlot();
  EXPECT_EQ(shell.manager->OpenDialogs().size(), 1);
}

TEST_F(SelectGm, OnlyANameClickSelectsAndAnOpenTurnNeedsNoPassword) {
  SelectGmDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->panel->size(), QSize(600, 510));
  EXPECT_EQ(dialog->m_ManagerTable->geometry(), QRect(30, 65, 535, 300));
  EXPECT_EQ(dialog->m_PasswordLabel->geometry(), QRect(32, 405, 214, 20));
  EXPECT_EQ(dialog->m_PasswordEdit->geometry(), QRect(246, 405, 318, 20));
  EXPECT_EQ(dialog->m_PasswordEdit->echoMode(), QLineEdit::Password);
  ASSERT_EQ(dialog->m_ManagerTable->topLevelItemCount(), 3);
  EXPECT_EQ(dialog->m_ManagerTable->topLevelItem(0)->text(1), w.shlClub->GetFullName());
  EXPECT_EQ(dialog->m_ManagerTable->topLevelItem(2)->text(1), QStringLiteral("-"));

  // In this dialog a click on the team leaves nothing selected, and OK stays off.
  ClickCell(dialog->m_ManagerTable, 2, 1);  // a team cell
  EXPECT_EQ(dialog->m_SelectedManager, nullptr);
  EXPECT_FALSE(dialog->okButton->isEnabled());

  ClickCell(dialog->m_ManagerTable, 2, 0);
  EXPECT_EQ(dialog->m_SelectedManager, open);
  EXPECT_EQ(dialog->m_PasswordLabel->text(), QStringLiteral("Ola Average Password"));
  // He has no password, so there is nothing to type and OK is available at once.
  EXPECT_FALSE(dialog->m_PasswordEdit->isEnabled());
  EXPECT_TRUE(dialog->okButton->isEnabled());
  // The colour marks the selected row. Row 1 is compared as well, so that a table coloured
  // throughout would fail.
  EXPECT_EQ(dialog->m_ManagerTable->topLevelItem(2)->foreground(0).color(), QColor(QStringLiteral("#0033CC")));
  EXPECT_NE(dialog->m_ManagerTable->topLevelItem(1)->foreground(0).color(), QColor(QStringLiteral("#0033CC")));
}

// Types passwords for one chosen manager while the commissioner's own password changes. It also
// checks that the slow hashing blocks neither typing nor the event loop.
TEST_F(SelectGm, OkEnablesOnlyWhileTheTypedTextOpensTheTurn) {
  SelectGmDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Choose(dialog, guarded);
  EXPECT_TRUE(dialog->m_PasswordEdit->isEnabled());
  EXPECT_FALSE(dialog->okButton->isEnabled());

  QElapsedTimer timer;
  timer.start();
  // Timed only to learn how long one check takes on this machine, so its result is not used.
  guarded->CheckPassword(QStringLiteral("wrister"));
  const double checkMs = timer.nsecsElapsed() / 1e6;
  std::cout << "[ BENCH    ] one turn password check: " << checkMs << " ms" << std::endl;
  // A pass of the event loop that hashed would take about as long as a check.
  const double responsive = std::max(50.0, checkMs / 2);

  // Either the manager's own password or the commissioner's opens the turn, and upper and lower
  // case count.
  const struct {
    const char* typed;
    const char* commissionerPassword;  // null: the commissioner has none
    bool allowed;
  } cases[] = {
      {"wrister", nullptr, true},  {"wriste", nullptr, false},
      {"", nullptr, false},  // a commissioner without a password opens nothing
      {"master", "master", true},  {"Master", "master", false},
      {"wrister", "master", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The password is set before the text is typed, so the check that follows meets the right
    // pair.
    if (c.commissionerPassword)
      boss->SetPassword(QString::fromLatin1(c.commissionerPassword));
    else
      boss->SetPassword(QString());
    QElapsedTimer keystrokes;
    keystrokes.start();
    dialog->m_PasswordEdit->setText(QStringLiteral("x"));  // typing goes on: OK waits for the pause
    // Replaces the first text before its check could start, so only this one may decide about OK.
    dialog->m_PasswordEdit->setText(QString::fromLatin1(c.typed));
    EXPECT_LT(keystrokes.elapsed(), responsive);
    // The answer to the previous case must not survive new typing, so OK is off until the new
    // check ends.
    EXPECT_FALSE(dialog->okButton->isEnabled());
    EXPECT_TRUE(dialog->m_PasswordTimer->isActive());
    // The wait may last ten checks or five seconds, whichever is longer: at 800 ms per check that
    // is 8 seconds. The result is the longest single pass of the loop, not the whole wait.
    EXPECT_LT(WaitForCheck(dialog, std::max(5000.0, 10 * checkMs)), responsive);
    EXPECT_EQ(dialog->okButton->isEnabled(), c.allowed);
    EXPECT_EQ(dialog->m_OkAllowed, c.allowed);
  }

  // A wrong password keeps the turn where it was.
  boss->SetPassword(QString());
  dialog->m_PasswordEdit->setText(QStringLiteral("wrong"));
  // Pressed while the check is still pending, so OK itself has to find that the text is wrong.
  dialog->okReactionSlot();
  EXPECT_EQ(g_CurrentManager, kNoManager);
  // OK right after typing the right one checks it before handing the turn over.
  dialog->m_PasswordEdit->setText(QStringLiteral("wrister"));
  dialog->okReactionSlot();
  // The turn is stored as an unsigned value, and the cast lets it be compared with the signed id.
  EXPECT_EQ(int(g_CurrentManager), guarded->GetId());
}

// Opens the dialog with `false` and records its signals in a single list, so the order across
// different signals is checked too.
TEST_F(SelectGm, OkHandsTheTurnOverAndEmitsFiveSignalsInOrder) {
  SelectGmDialog* dialog = Open(false);
  ASSERT_NE(dialog, nullptr);
  QStringList seen;
  // The first four numbers are -1 here, and only the last one carries the manager's id.
  QObject::connect(dialog, &SelectGmDialog::UpdateUpperAreaInfo, [&](int a, int b, int c, int d, int staff) {
    seen << QStringLiteral("info %1 %2 %3 %4 %5").arg(a).arg(b).arg(c).arg(d).arg(staff);
  });
  QObject::connect(dialog, &SelectGmDialog::updateUpperAreaButtons, [&] { seen << QStringLiteral("buttons"); });
  QObject::connect(dialog, &SelectGmDialog::updateMainScreen, [&] { seen << QStringLiteral("main"); });
  QObject::connect(dialog, &SelectGmDialog::OpenLeagueMenu, [&] { seen << QStringLiteral("leagues"); });
  QObject::connect(dialog, &SelectGmDialog::closeDialog, [&] { seen << QStringLiteral("close"); });

  Choose(dialog, boss);
  // Setting the text from code works on a disabled field too. It has to be ignored, as boss has no
  // password.
  dialog->m_PasswordEdit->setText(QStringLiteral("anything"));  // no password: not asked
  dialog->okReactionSlot();
  EXPECT_EQ(seen, (QStringList{QStringLiteral("info -1 -1 -1 -1 %1").arg(boss->GetId()), QStringLiteral("buttons"),
                               QStringLiteral("main"), QStringLiteral("leagues"), QStringLiteral("close")}));
  EXPECT_EQ(int(g_CurrentManager), boss->GetId());
  // The selected club, league and nation all follow from the club that the new manager holds.
  EXPECT_EQ(g_SelectedTeam, w.shlClub->id);
  EXPECT_EQ(int(g_CurrentLeague), w.shl->id);
  EXPECT_EQ(int(g_CurrentNation), int(w.sweden->index));
  // The closed dialog is gone only after deferred deletions have run, so the list is checked after
  // them.
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
}

// The nation is looked up by name. The second pass renames the United States so that the lookup
// fails and a league's nation is used instead.
TEST_F(SelectGm, AnUnemployedManagerOpensOnTheUnitedStatesOrLeagueZerosNation) {
  for (bool usaExists : {true, false}) {
    SCOPED_TRACE(usaExists);
    if (!usaExists) {
      w.usa->name = QStringLiteral("United States of America");
      // Moved to Canada so that the fallback gives a nation that differs from the one expected in
      // the first pass.
      w.khl->nationIndex = static_cast<quint16>(w.canada->index);
    }
    g_CurrentManager = kNoManager;
    // A value that neither pass expects, so a nation left untouched by the dialog would show up.
    g_CurrentNation = 77;
    SelectGmDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Choose(dialog, open);
    dialog->okReactionSlot();
    EXPECT_EQ(int(g_CurrentManager), open->GetId());
    EXPECT_EQ(int(g_CurrentNation), int(usaExists ? w.usa->index : w.canada->index));
    // Without a club the selection goes to 0, not to the -1 that stands for no team on a manager.
    EXPECT_EQ(g_SelectedTeam, 0);
    EXPECT_EQ(int(g_CurrentLeague), 0);
    // Clears away the dialog of this pass before the next one opens its own in the same shell.
    RunDeferredDeletes();
  }
}

// A QLabel left to detect the format itself would draw the tags as bold type. The name is typed by
// a user, so it has to appear letter for letter.
TEST_F(SelectGm, ATypedNameShowsAsPlainText) {
  open->firstName = AddFirstName(QStringLiteral("<b>Ola</b>"));
  SelectGmDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Choose(dialog, open);
  EXPECT_EQ(dialog->m_PasswordLabel->textFormat(), Qt::PlainText);
  EXPECT_EQ(dialog->m_PasswordLabel->text(), QStringLiteral("<b>Ola</b> Average Password"));
}

}  // namespace
