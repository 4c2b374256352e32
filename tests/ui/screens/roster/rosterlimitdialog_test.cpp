// The roster-move dialog over the contract world: the refusal of a full dressed list, the
// waiver offer that leaves the closing to its answer, the player bound when the dialog opens,
// and the rights check on OK. With VKR_SHOTS_DIR set, RosterMoveGallery writes
// "rostermove_<w>x<h>.png" there.
#include "ui/screens/roster/rosterlimitdialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The members depend on their order: the world is built first, then the records in it, then the
// shell. The constructor body runs last and sets the globals, so a dialog opened later finds its
// player, team and manager.
struct MoveDialog {
  FixtureWorld world;
  ContractWorld w = world.BuildContractWorld();
  ShellHarness shell;

  explicit MoveDialog(int width = 1280, int height = 768) : shell(width, height) {
    // The refusal of code 10 quotes this number: a limit of 20 gives "20 players are already
    // dressed!".
    w.topRules->playersDressed = 20;
    w.player->franchiseTeamId = w.topA->id;
    w.player->firstName = AddFirstName(QStringLiteral("Ada"));
    // The angle brackets are there to show escaping: the question has to carry them as &lt; and
    // &gt;, or a rich-text label would take the name for a tag.
    w.player->lastName = AddLastName(QStringLiteral("<Quinn>"));
    w.player->firstNameId = w.player->firstName->index;
    w.player->lastNameId = w.player->lastName->index;
    g_CurrentManager = static_cast<quint16>(w.manager->id);
    g_SelectedPlayer = w.player->id;
    g_SelectedTeam = w.topA->id;
  }

  // Gives the newest open dialog, or null when none is open or the newest is of another type, so
  // callers assert on it first. The pointer is not used after the dialog has closed and the
  // deferred deletes have run.
  RosterLimitDialog* Open(int code, int team) {
    shell.manager->openRosterLimitDialog(code, team);
    const QList<QWidget*> open = shell.manager->OpenDialogs();
    return open.isEmpty() ? nullptr : qobject_cast<RosterLimitDialog*>(open.last());
  }
};

// Counts what one dialog emits. The lambdas capture this without a context object, so the struct
// has to live as long as the dialog can still emit one of these signals.
struct Emitted {
  int main = 0;
  int info = 0;
  int closed = 0;
  int waivers = 0;
  int answers = 0;
  // Starts at -2 because -1 already stands for "no player"; an answer that was never asked for
  // can't look like one asked without a player.
  int answerPlayer = -2;
  void Watch(RosterLimitDialog* d) {
    QObject::connect(d, &RosterLimitDialog::UpdateMainScreen, [this] { ++main; });
    QObject::connect(d, &RosterLimitDialog::UpdateUpperAreaInfo, [this](int, int, int, int, int) { ++info; });
    QObject::connect(d, &BaseDialog::closeDialog, [this] { ++closed; });
    QObject::connect(d, &RosterLimitDialog::UpdateWaiverWidget, [this] { ++waivers; });
    QObject::connect(d, &RosterLimitDialog::openTradeEligibleAnswer, [this](int, int player) {
      ++answers;
      answerPlayer = player;
    });
  }
};

TEST(RosterLimitDialog, ShowsTheTextAndButtonsOfItsCode) {
  struct Case {
    int code;
    QString text;
    bool ok;
    bool cancel;
  };
  const QList<Case> cases = {
      {10, QStringLiteral("20 players are already dressed!"), true, false},
      {14, QStringLiteral("It's only possible to release a player during the offseason!"), false, true},
      {31, QString(), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    MoveDialog s;
    // Rules are changed before Open, since the text and buttons are read straight after it with no
    // refresh between.
    s.w.topRules->buyoutRegularSeason = false;
    RosterLimitDialog* d = s.Open(c.code, c.code == 10 ? s.w.topA->id : -1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textLabel->text(), c.text);
    EXPECT_EQ(d->panel->size(), QSize(500, 200));
    ASSERT_NE(d->okButton, nullptr);
    ASSERT_NE(d->cancelButton, nullptr);
    // isVisibleTo asks whether the button would show if the dialog did, so the check doesn't
    // depend on the window being on screen.
    EXPECT_EQ(d->okButton->isVisibleTo(d), c.ok);
    EXPECT_EQ(d->cancelButton->isVisibleTo(d), c.cancel);
    EXPECT_EQ(s.shell.TopDialogTitle(), QStringLiteral("Attention!"));
    s.shell.manager->closeDialog();
    RunDeferredDeletes();
  }
}

TEST(RosterLimitDialog, RefusalOkChangesNothingThenRefreshesAndCloses) {
  MoveDialog s;
  s.w.player->dressed = false;
  RosterLimitDialog* d = s.Open(10, s.w.topA->id);
  ASSERT_NE(d, nullptr);
  Emitted e;
  e.Watch(d);
  // click() runs the connected slots before it returns, so all the counts can be read on the next
  // lines.
  d->okButton->click();
  EXPECT_FALSE(s.w.player->dressed);
  EXPECT_EQ(s.w.player->rosterStatus, kRosterActive);
  EXPECT_TRUE(s.w.player->transactionHistory.isEmpty());
  EXPECT_EQ(e.info, 1);
  EXPECT_EQ(e.main, 1);
  EXPECT_EQ(e.closed, 1);
  RunDeferredDeletes();
  EXPECT_TRUE(s.shell.manager->OpenDialogs().isEmpty());
}

TEST(RosterLimitDialog, WaiverOfferLeavesTheClosingToTheAnswer) {
  MoveDialog s;
  QWidget parent;
  // Built directly and not through the shell, so only the counters listen to its signals. The
  // parent is declared first and so destroyed last, which keeps it from deleting a dialog that
  // lives on the stack.
  RosterLimitDialog d(&parent, 22, -1, 500, 200, QStringLiteral("Attention!"), QString(), QStringLiteral("Yes"),
                      QStringLiteral("No"));
  Emitted e;
  e.Watch(&d);
  d.okReactionSlot();
  EXPECT_EQ(e.answers, 1);
  EXPECT_EQ(e.answerPlayer, s.w.player->id);
  EXPECT_EQ(e.closed, 0);
  EXPECT_EQ(e.info, 1);
  EXPECT_EQ(e.main, 1);
}

TEST(RosterLimitDialog, OkMovesThePlayerAskedAboutOnlyForHisOrganisation) {
  MoveDialog s;
  CPlayer* rival = s.world.AddPlayer(s.w.topB->id);
  s.w.topRules->waiverCounter = 3;
  RosterLimitDialog* d = s.Open(5, -1);
  ASSERT_NE(d, nullptr);
  Emitted e;
  e.Watch(d);
  g_SelectedPlayer = rival->id;  // the selection moves behind the dialog
  d->okButton->click();
  EXPECT_EQ(s.w.player->waiverStatus, 2);
  EXPECT_EQ(rival->waiverStatus, 0);
  EXPECT_EQ(e.waivers, 1);
  // The first dialog has to be gone before the second Open, which takes the last one in the list.
  RunDeferredDeletes();

  // A player of another club is not the manager's to move.
  RosterLimitDialog* other = s.Open(5, -1);
  // The selection still names the rival, so this dialog is bound to him. He belongs to topB and
  // the manager runs topA, so OK leaves his waiver status at 0.
  ASSERT_NE(other, nullptr);
  other->okButton->click();
  EXPECT_EQ(rival->waiverStatus, 0);
  RunDeferredDeletes();
}

TEST(RosterLimitDialog, ClearedWaiversResetsAtOnceAndMayLockCancel) {
  MoveDialog s;
  s.w.topRules->contractMaximum = 0;
  s.w.player->rosterStatus = kRosterCapNotCounted;
  RosterLimitDialog* d = s.Open(20, -1);
  ASSERT_NE(d, nullptr);
  // The status is already back to active here, before any button has been clicked.
  EXPECT_EQ(s.w.player->rosterStatus, kRosterActive);
  EXPECT_TRUE(d->cancelButton->isEnabled());
  d->cancelButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(s.w.player->franchiseTeamId, s.w.topA->id) << "CANCEL releases no one";

  // One more current contract at the club is enough to reach a maximum of 1. CANCEL then stays
  // visible but is disabled, while the maximum of 0 above left it enabled.
  s.w.topRules->contractMaximum = 1;
  s.world.AddContract(s.world.AddPlayer(s.w.topA->id), s.w.topA->id, CContract::kCurrent, {600000});
  RosterLimitDialog* locked = s.Open(20, -1);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->cancelButton->isVisibleTo(locked));
  EXPECT_FALSE(locked->cancelButton->isEnabled());
  // Closed through the manager because click() does nothing on a disabled button.
  s.shell.manager->closeDialog();
  RunDeferredDeletes();
}

TEST(RosterLimitDialog, OpensWithoutASelection) {
  MoveDialog s;
  g_SelectedPlayer = -1;
  g_CurrentManager = kNoManager;
  for (int code : {0, 2, 4, 14, 18, 20, 26}) {
    SCOPED_TRACE(code);
    RosterLimitDialog* d = s.Open(code, -1);
    ASSERT_NE(d, nullptr);
    // click() also works on a hidden button, so OK is tried even for code 14, which shows only
    // CANCEL. With no player and no manager the slot has to cope with both missing.
    d->okButton->click();
    RunDeferredDeletes();
  }
}

TEST(RosterMoveGallery, TwoSizes) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    MoveDialog s(size.width(), size.height());
    // Shown before the grab so that the window has been laid out at the size under test.
    s.shell.manager->show();
    RosterLimitDialog* d = s.Open(5, -1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textLabel->text(), QStringLiteral("Place Ada &lt;Quinn&gt; on waivers?"));
    const QImage picture = s.shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(picture.save(
          QDir(shots).filePath(QStringLiteral("rostermove_%1x%2.png").arg(size.width()).arg(size.height()))));
    }
    s.shell.manager->closeDialog();
    RunDeferredDeletes();
  }
}

}  // namespace
