// The playable leagues dialog on the fixture's leagues and on the shipped "Majors.quick". With
// VKR_SHOTS_DIR set, SelectLeaguesGallery writes the dialog on "Majors.quick" there as
// "select_leagues_<width>x<height>.png".
#include "ui/screens/start/selectleaguesdialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <iostream>

#include "fixtures/fixture_world.h"
#include "fixtures/playable_world.h"
#include "support/test_paths.h"
#include "ui/screens/start/addmanagerdialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/helper/foldercopy.h"
#include "world/leagues/league.h"
#include "world/leagues/playableleagues.h"
#include "world/leagues/tournament.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Returns the dialog opened last, or null when none is open or the last one is of another type, so
// callers assert on the result before using it. The pointer is borrowed from the shell's window
// and must not be deleted by the caller.
SelectLeaguesDialog* OpenDialog(ShellHarness& shell) {
  shell.manager->openSelectLeaguesDialog();
  const QList<QWidget*> open = shell.manager->OpenDialogs();
  return open.isEmpty() ? nullptr : qobject_cast<SelectLeaguesDialog*>(open.last());
}

// Finds the box by its object name, "_league_" plus the league's id, among the list's children.
// The result is null when the league has no box, which tests use to prove that a league is not
// offered.
QCheckBox* Box(const SelectLeaguesDialog& dialog, const CLeague* league) {
  return dialog.contentLabel->findChild<QCheckBox*>(QStringLiteral("_league_%1").arg(league->id));
}

// Matches the whole button text, case included, and gives null when no button carries it.
QPushButton* Button(const SelectLeaguesDialog& dialog, const QString& text) {
  for (QPushButton* button : dialog.panel->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

// The texts of the list's rows from top to bottom: headings and base rows as they stand, boxes
// as "[x] name" or "[ ] name".
QStringList Rows(const SelectLeaguesDialog& dialog) {
  QList<QWidget*> rows;
  // The direct-children option keeps out widgets nested inside a row, so a row is not counted
  // twice.
  for (QWidget* child : dialog.contentLabel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    rows << child;
  // Children come in the order they were added, which need not be the order on screen, so they are
  // sorted by y. The stable sort keeps the added order for rows at the same height.
  std::stable_sort(rows.begin(), rows.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
  QStringList out;
  for (QWidget* row : rows) {
    // A child that is neither a check box nor a label adds no entry to the result.
    if (auto* box = qobject_cast<QCheckBox*>(row))
      out << (box->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + box->text();
    else if (auto* label = qobject_cast<QLabel*>(row))
      out << label->text();
  }
  return out;
}

// googletest builds a new fixture object for each test, so SetUp runs again and a test may rename
// leagues or change their flags through the pointers in w.
class SelectLeagues : public ::testing::Test {
 protected:
  void SetUp() override { w = BuildPlayableWorld(world); }
  FixtureWorld world;
  PlayableWorld w;
};

TEST_F(SelectLeagues, ShowsTheBaseLeaguesAndABoxPerFurtherLeagueByNation) {
  ShellHarness shell(1024, 768);
  SelectLeaguesDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Select Playable Leagues"));
  EXPECT_EQ(dialog->panel->size(), QSize(700, 760));
  ASSERT_NE(dialog->okButton, nullptr);
  EXPECT_EQ(dialog->cancelButton, nullptr);
  EXPECT_NE(dialog->panel->graphicsEffect(), nullptr);

  auto* scroll = dialog->panel->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->geometry(), QRect(25, 60, 530, 642));
  EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(scroll->widget(), dialog->contentLabel);
  EXPECT_EQ(dialog->contentLabel->objectName(), QStringLiteral("clip_content_background"));
  // Seven headings and fourteen boxes from y = 25 on, after the two base rows.
  EXPECT_EQ(dialog->contentLabel->geometry(), QRect(0, 0, 530, 65 + 6 * 20 + 14 * 20));

  // Nations come in alphabetical order, "The United States" under T, while the leagues within a
  // nation do not: Western stands before Ontario. A nation whose playable leagues are all base
  // leagues keeps its heading without boxes.
  EXPECT_EQ(Rows(*dialog), (QStringList{"Base Leagues (Fixed)",
                                        "Kontinental League",
                                        "Supreme League",  //
                                        "Canada",
                                        "[x] Western League",
                                        "[x] Ontario League",
                                        "[x] Québec Major Junior League",
                                        "Finland",
                                        "[x] Liiga",
                                        "[x] Mestis",
                                        "[x] Suomi-sarja",  //
                                        "Great Britain",
                                        "[x] Elite League",
                                        "[x] Premier League",
                                        "[x] National League North",
                                        "[x] National League South",  //
                                        "Russia",                     // its playable leagues are the base leagues
                                        "Sweden",
                                        "[x] Swedish League",
                                        "[x] Allsvenskan",  //
                                        "The United States",
                                        "[x] National League",
                                        "[x] American League"}));
  // The base heading takes 25 pixels and the two base rows 20 each, so "Canada" starts at 65. Its
  // heading is 20 high, which puts the first box at 85.
  EXPECT_EQ(Box(*dialog, w.whl)->geometry(), QRect(0, 85, 530, 20));
  // These two boxes are checked but disabled: a click cannot change them, yet DESELECT ALL still
  // does, as the test of the clicks shows.
  EXPECT_FALSE(Box(*dialog, w.nhl)->isEnabled());
  EXPECT_FALSE(Box(*dialog, w.ahl)->isEnabled());
  EXPECT_TRUE(Box(*dialog, w.ohl)->isEnabled());
  EXPECT_EQ(Box(*dialog, w.norwegian), nullptr);

  // With QLabel's default format a name that looks like markup would be rendered as rich text, so
  // each label in the list has to be set to plain text.
  for (const QLabel* label : dialog->contentLabel->findChildren<QLabel*>())
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->text());
  EXPECT_EQ(dialog->contentLabel->findChildren<BoxRowLabel*>().size(), 2);

  QPushButton* selectAll = Button(*dialog, QStringLiteral("SELECT ALL"));
  QPushButton* deselectAll = Button(*dialog, QStringLiteral("DESELECT ALL"));
  ASSERT_TRUE(selectAll && deselectAll);
  // The list ends at 60 + 642 = 702, so the buttons at 715 clear it by 13 pixels and end at 748,
  // inside the panel's 760. The first ends at 175, five pixels before the second.
  EXPECT_EQ(selectAll->geometry(), QRect(25, 715, 150, 33));
  EXPECT_EQ(deselectAll->geometry(), QRect(180, 715, 150, 33));
  EXPECT_EQ(selectAll->objectName(), QStringLiteral("dialog_button_cancel"));
  EXPECT_EQ(deselectAll->objectName(), QStringLiteral("dialog_button_cancel"));
  EXPECT_EQ(dialog->okButton->y(), 715);
}

TEST_F(SelectLeagues, NamesShowAsTheyStand) {
  // The names are changed before the dialog opens, so that its rows are built from them.
  w.ohl->name = QStringLiteral("<b>Ontario</b> & Area");
  w.canada->name = QStringLiteral("<i>Canada</i>");
  w.khl->name = QStringLiteral("<u>KHL</u>");
  ShellHarness shell;
  SelectLeaguesDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  const QStringList rows = Rows(*dialog);
  EXPECT_TRUE(rows.contains(QStringLiteral("<i>Canada</i>")));
  EXPECT_TRUE(rows.contains(QStringLiteral("<u>KHL</u>")));
  // A check box shows its text plainly; "&" is doubled so it marks no shortcut.
  EXPECT_TRUE(rows.contains(QStringLiteral("[x] <b>Ontario</b> && Area")));
}

TEST_F(SelectLeagues, OnlyBaseLeaguesPlayableGiveNoBoxes) {
  // The base leagues have the ids 0 and 1 and stay playable; each other league is switched off
  // before the dialog is built. The headings of nations left with nothing playable then disappear.
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league->id > 1) SetLeaguePlayable(*league, false);
  ShellHarness shell;
  SelectLeaguesDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Rows(*dialog), (QStringList{"Base Leagues (Fixed)", "Kontinental League", "Supreme League", "Russia"}));
  EXPECT_TRUE(dialog->contentLabel->findChildren<QCheckBox*>().isEmpty());
}

TEST_F(SelectLeagues, ClicksFollowTheTiesAndTheButtonsReachEveryBox) {
  ShellHarness shell;
  SelectLeaguesDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  // The three Canadian leagues are tied: switching one off takes the other two along, and
  // switching any of them on again, here a different one, brings all three back.
  Box(*dialog, w.ohl)->click();
  EXPECT_FALSE(Box(*dialog, w.whl)->isChecked());
  EXPECT_FALSE(Box(*dialog, w.qmjhl)->isChecked());
  EXPECT_FALSE(w.ohl->isPlayable || w.whl->isPlayable || w.qmjhl->isPlayable);
  EXPECT_TRUE(w.qmjhl->leftUnplayed);
  Box(*dialog, w.qmjhl)->click();
  EXPECT_TRUE(Box(*dialog, w.ohl)->isChecked() && Box(*dialog, w.whl)->isChecked());
  EXPECT_TRUE(w.ohl->isPlayable && w.whl->isPlayable && w.qmjhl->isPlayable);

  // This click unchecks the league together with those below it. Checking nihlS1 afterwards brings
  // back the leagues above it, eihl and epihl, but not nihlNm beside it.
  Box(*dialog, w.eihl)->click();
  Box(*dialog, w.nihlS1)->click();
  EXPECT_TRUE(Box(*dialog, w.eihl)->isChecked());
  EXPECT_TRUE(Box(*dialog, w.epihl)->isChecked());
  EXPECT_FALSE(Box(*dialog, w.nihlNm)->isChecked());

  Box(*dialog, w.nhl)->click();  // disabled: no change
  EXPECT_TRUE(Box(*dialog, w.nhl)->isChecked());
  EXPECT_TRUE(w.nhl->isPlayable);

  // Called directly because no box can send these ids. The slot has to cope with an id for which
  // neither a league nor a box is found.
  dialog->changePlayable(99);         // no such league: nothing happens
  dialog->changePlayable(w.khl->id);  // a base league has no box

  Button(*dialog, QStringLiteral("DESELECT ALL"))->click();
  for (QCheckBox* box : dialog->contentLabel->findChildren<QCheckBox*>())
    EXPECT_FALSE(box->isChecked()) << qPrintable(box->text());
  // The button reaches the disabled boxes too and updates the leagues behind them, while the base
  // league stays playable.
  EXPECT_FALSE(w.nhl->isPlayable);
  EXPECT_TRUE(w.nhl->leftUnplayed);
  EXPECT_TRUE(w.khl->isPlayable);
  Button(*dialog, QStringLiteral("SELECT ALL"))->click();
  for (QCheckBox* box : dialog->contentLabel->findChildren<QCheckBox*>())
    EXPECT_TRUE(box->isChecked()) << qPrintable(box->text());
  EXPECT_TRUE(w.nihlNm->isPlayable && w.ahl->isPlayable);
}

TEST_F(SelectLeagues, OkAppliesTheChoiceReportsProgressAndOpensTheManagerDialog) {
  ShellHarness shell;
  SelectLeaguesDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  // The handlers write to this list, and they are connected before the click because the signals
  // arrive while the click is being handled.
  QStringList seen;
  QObject::connect(dialog, &SelectLeaguesDialog::OpenProgressBar,
                   [&](int steps) { seen << QStringLiteral("open %1").arg(steps); });
  QObject::connect(dialog, &SelectLeaguesDialog::UpdateProgressBar,
                   [&](int step, const QString& text) { seen << QStringLiteral("%1 %2").arg(step).arg(text); });
  QObject::connect(dialog, &SelectLeaguesDialog::closeSelectLeaguesDialog, [&] { seen << QStringLiteral("close"); });
  Box(*dialog, w.ohl)->click();
  dialog->okButton->click();
  // Runs the pending deletions, so the closed dialog no longer counts as open. From here on the
  // test goes through the shell and leaves the dialog pointer alone.
  RunDeferredDeletes();

  EXPECT_EQ(seen, (QStringList{"open 5", "1 Processing", "2 Processing", "3 Processing", "4 Processing", "close"}));
  // Dropping one league clears its tied group: the playoffs are marked as removed and the schedule
  // and the team's roster emptied. A tournament outside that group stays.
  EXPECT_TRUE(w.ohlPlayoffs->isRemoved);
  EXPECT_TRUE(w.ohl->schedule.isEmpty());
  EXPECT_TRUE(w.ohlA->franchiseRoster.isEmpty());
  EXPECT_FALSE(w.shlRelegation->isRemoved);

  const QList<QWidget*> open = shell.manager->OpenDialogs();
  ASSERT_EQ(open.size(), 1);
  EXPECT_NE(qobject_cast<AddManagerDialog*>(open.last()), nullptr);
  EXPECT_FALSE(shell.manager->progressDialog);
}

// The shipped world copied into a game folder and loaded, as a quick start leaves it.
class MajorsWorldOpen {
 public:
  // An early return leaves database null, loaded false and error empty, so a missing source or a
  // failed copy shows up in the tests as loaded being false with no message.
  MajorsWorldOpen() {
    const QString source =
        QDir(BuildDataDir()).filePath(QStringLiteral("../default_data/quickstart_games/Majors.quick"));
    const QDir saves(g_FolderList.value(VKR_SAVEDGAMES));
    if (!QDir(source).exists() || !saves.mkpath(QStringLiteral("Majors Leagues.lg"))) return;
    // The game is opened on this copy, so nothing done to it in a test reaches the shipped folder.
    if (!CopyFolderContents(QDir(source), QDir(saves.filePath(QStringLiteral("Majors Leagues.lg"))), nullptr, nullptr,
                            nullptr, nullptr, false))
      return;
    database = new DATABASE(QStringLiteral("Majors Leagues.lg"));
    g_Database = database;
    loaded = database->LoadGame(&error);
  }
  // The game is closed before its object is deleted. The global pointer is reset only if it still
  // points to this database, so one set by someone else in the meantime survives.
  ~MajorsWorldOpen() {
    if (database) database->CloseGame(false);
    delete database;
    if (g_Database == database) g_Database = nullptr;
  }
  // The destructor deletes the database, so a copy would delete it a second time.
  MajorsWorldOpen(const MajorsWorldOpen&) = delete;
  MajorsWorldOpen& operator=(const MajorsWorldOpen&) = delete;

  DATABASE* database = nullptr;
  bool loaded = false;
  QString error;
};

TEST(SelectLeaguesMajors, OkOnTheShippedWorldIsQuick) {
  FixtureWorld world;
  // Declared after the fixture world and therefore destroyed before it: the game closes while that
  // world still exists.
  MajorsWorldOpen game;
  ASSERT_TRUE(game.loaded) << qPrintable(game.error);
  ShellHarness shell(1024, 768);
  SelectLeaguesDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  ASSERT_FALSE(dialog->listedLeagues.isEmpty());
  // The last listed league with a box is dropped, the rest kept.
  CLeague* dropped = nullptr;
  // There is no break, so the last match wins. Leagues without a box and those with a disabled one
  // are passed over, as a click could not drop them.
  for (CLeague* league : dialog->listedLeagues)
    if (Box(*dialog, league) && Box(*dialog, league)->isEnabled()) dropped = league;
  ASSERT_NE(dropped, nullptr);
  Box(*dialog, dropped)->click();
  ASSERT_FALSE(dropped->isPlayable);

  QElapsedTimer timer;
  timer.start();
  // The slot is called directly, so the time covers its work without that of a simulated click.
  // 2,500,000 ns would be reported as 2.5 ms.
  dialog->okReactionSlot();
  const double ms = timer.nsecsElapsed() / 1e6;
  std::cout << "[ BENCH    ] SelectLeaguesDialog OK on Majors.quick: " << ms << " ms (" << dialog->listedLeagues.size()
            << " leagues listed, " << g_TeamList.size() << " teams, " << g_TournamentList.size() << " tournaments)"
            << std::endl;
  RecordProperty("ok_ms", QString::number(ms, 'f', 2).toStdString());
  EXPECT_LT(ms, 1000);  // target 200 ms; the bound leaves room for slow machines
  // Removed tournaments stay in the global list and carry a flag, which is why they can still be
  // checked here.
  for (const CTournament* t : qAsConst(g_TournamentList)) {
    if (t->leagueId == dropped->id) {
      EXPECT_TRUE(t->isRemoved) << qPrintable(t->name);
    }
  }
  EXPECT_TRUE(dropped->schedule.isEmpty());
  // Deletions wait until here because the benchmark line above still reads the dialog's league
  // count after OK.
  RunDeferredDeletes();
}

TEST(SelectLeaguesGallery, TheDialogOnTheShippedWorld) {
  // Empty when the variable is unset; the dialog is then still built, drawn and measured, and just
  // the saving is skipped.
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    // World, game, skin and shell are built anew for each size and destroyed in reverse order at
    // the end of the pass. A failed ASSERT leaves the whole test, so the second size is then not
    // tried.
    FixtureWorld world;
    MajorsWorldOpen game;
    ASSERT_TRUE(game.loaded) << qPrintable(game.error);
    BuiltSkin skin;
    ASSERT_TRUE(skin.loaded);
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    SelectLeaguesDialog* dialog = OpenDialog(shell);
    ASSERT_NE(dialog, nullptr);
    const QImage picture = shell.manager->grab().toImage();
    // The grabbed picture is in device pixels, so this holds at a device pixel ratio of 1.
    ASSERT_EQ(picture.size(), size);
    if (!shots.isEmpty()) {
      // mkpath also succeeds when the folder already exists, so the second size passes here too.
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(picture.save(
          QDir(shots).filePath(QStringLiteral("select_leagues_%1x%2.png").arg(size.width()).arg(size.height()))));
    }
  }
}

}  // namespace
