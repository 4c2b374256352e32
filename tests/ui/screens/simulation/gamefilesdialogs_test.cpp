// The message, progress and quit dialogs, the save-as dialog and the load list. With VKR_SHOTS_DIR
// set, LoadGameGallery writes the load list of three games there as "load_game_1280x768.png".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextDocumentFragment>
#include <functional>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "ui/screens/simulation/closegamedialog.h"
#include "ui/screens/simulation/loadgamedialog.h"
#include "ui/screens/simulation/messagedialog.h"
#include "ui/screens/simulation/messagedialoglong.h"
#include "ui/screens/simulation/saveasdialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/programstart.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/records/base/hints.h"
#include "world/records/database/database.h"
#include "world/records/database/savedgames.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// Notes the maximum of every progress dialog the manager shows.
class ProgressSpy : public QObject {
 public:
  // An event filter on the manager sees the events sent to the manager itself, child events
  // included, so the spy must exist before the step that opens a progress dialog. Qt drops the
  // filter by itself when the spy is destroyed.
  explicit ProgressSpy(QObject* manager) { manager->installEventFilter(this); }
  QList<int> maxima;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // ChildAdded would come too early: Qt sends it while the child is still being constructed,
    // when the cast to ProgressDialog fails. ChildPolished comes once the widget is complete, just
    // before it is first shown, so its bar can be read.
    if (event->type() == QEvent::ChildPolished)
      if (auto* dialog = qobject_cast<ProgressDialog*>(static_cast<QChildEvent*>(event)->child()))
        maxima << dialog->bar->maximum();
    // False lets the event go on to the manager; the spy only looks.
    return false;
  }
};

// The quit flag as a test found it, restored at its end.
struct ExitFlag {
  // Cleared first, so a true flag later in the test can only come from the test's own clicks.
  ExitFlag() { g_ExitConfirmed = false; }
  // Cleared again, so a quit confirmed here does not reach the next test in the same process.
  ~ExitFlag() { g_ExitConfirmed = false; }
};

// A catalogue of its own for one test, the previous one back at the end.
struct ScopedCatalogue {
  QList<CSavedGameEntry*> list;
  // Member initialisers run before the constructor's body, so this takes the old pointer before
  // the body replaces it.
  QList<CSavedGameEntry*>* saved = g_SavedGames;
  ScopedCatalogue() { g_SavedGames = &list; }
  // The body runs before the members are destroyed: the entries are cleared and the global pointer
  // is put back while "list" still exists, so g_SavedGames never points at a dead list.
  ~ScopedCatalogue() {
    ClearSavedGames(list);
    g_SavedGames = saved;
  }
};

// Three saved games "Alpha", "Beta" and "Gamma" in the fixture's saved-games folder, each with a
// world file and a portrait folder, in the catalogue and in "saved_games.dat".
void AddThreeSavedGames(const QString& saves, QList<CSavedGameEntry*>& list) {
  // The values differ where the load list could mix them up: "Beta" has no league and a leap day,
  // and 24 December can only be read with the day first as 24/12/2017. The array order is the row
  // order, so "Beta" is row 1.
  const struct {
    const char* name;
    const char* league;
    QDate date;
  } games[] = {{"Alpha", "North League", QDate(2015, 10, 1)},
               {"Beta", "", QDate(2016, 2, 29)},
               {"Gamma", "South League", QDate(2017, 12, 24)}};
  for (const auto& g : games) {
    // The list takes the raw pointer; the caller's ScopedCatalogue clears the list at the end of
    // the test.
    auto* entry = new CSavedGameEntry();
    entry->name = QLatin1String(g.name);
    entry->folder = entry->name + QStringLiteral(".lg");
    entry->league = QLatin1String(g.league);
    entry->date = g.date;
    list.append(entry);
    const QDir game(QDir(saves).filePath(entry->folder));
    // This makes the game folder and "graphics" on the way, without which neither file below could
    // be created.
    QDir().mkpath(game.filePath(QStringLiteral("graphics/player_pics")));
    QFile world(game.filePath(QStringLiteral("world.dat")));
    // Opening for writing is enough to create an empty file; both files are closed when the QFile
    // objects leave the loop's body.
    world.open(QIODevice::WriteOnly);
    QFile portrait(game.filePath(QStringLiteral("graphics/player_pics/1.png")));
    portrait.open(QIODevice::WriteOnly);
  }
  // A failed ASSERT leaves only this helper, not the test that called it. It also needs a function
  // that returns void.
  ASSERT_TRUE(WriteSavedGamesCatalogue(list, saves));
}

// Stands in for a mouse click on a cell: it makes the cell current and emits the signal itself, so
// the list need not be shown or laid out. The row must exist, since topLevelItem gives null past
// the end.
void ClickCell(Table* list, int row, int column) {
  QTreeWidgetItem* item = list->topLevelItem(row);
  list->setCurrentItem(item, column);
  emit list->itemClicked(item, column);
}

}  // namespace

TEST(FlowDialogs, MessagesShowTheirTextAndButtonsAndEitherButtonCloses) {
  ShellHarness shell;
  // An empty text stands for a button that must not exist. The third case has both buttons and
  // clicks the second, so between them the cases close a dialog by OK alone, by CANCEL alone and
  // by CANCEL beside OK.
  const struct {
    const char* ok;
    const char* cancel;
    bool clickOk;
  } cases[] = {{"OK", "", true}, {"", "CANCEL", false}, {"OK", "CANCEL", false}};
  for (const auto& c : cases) {
    shell.manager->openMessageDialog(QStringLiteral("Attention!"), QStringLiteral("A short text."), QLatin1String(c.ok),
                                     QLatin1String(c.cancel), QString());
    auto* dialog = shell.TopDialog<MessageDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Attention!"));
    EXPECT_EQ(dialog->text->text(), QStringLiteral("A short text."));
    EXPECT_FALSE(dialog->text->wordWrap());
    EXPECT_EQ(dialog->text->textFormat(), Qt::PlainText);
    // The first character of an empty C string is 0, so "" expects no button and "OK" expects one.
    EXPECT_EQ(dialog->okButton != nullptr, *c.ok != 0) << c.ok << c.cancel;
    EXPECT_EQ(dialog->cancelButton != nullptr, *c.cancel != 0) << c.ok << c.cancel;
    EXPECT_EQ(dialog->helpButton, nullptr);
    (c.clickOk ? dialog->okButton : dialog->cancelButton)->click();
    // Deletes asked for with deleteLater wait for an event loop, and the test body runs none, so
    // they are run here before the open dialogs are looked at.
    RunDeferredDeletes();
    EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty()) << c.ok << c.cancel;
  }

  // The long message keeps its markup and wraps from the top left.
  shell.manager->openMessageDialogLong(QStringLiteral("Attention!"),
                                       QStringLiteral("<b>Your game may be slow:</b><br>x"), QStringLiteral("OK"),
                                       QString(), QString());
  auto* longer = shell.TopDialog<MessageDialogLong>();
  ASSERT_NE(longer, nullptr);
  EXPECT_TRUE(longer->text->wordWrap());
  EXPECT_EQ(longer->text->alignment(), Qt::AlignLeft | Qt::AlignTop);
  // Any format but plain text will do here, as long as the "<b>" and "<br>" in the text are read
  // as markup.
  EXPECT_NE(longer->text->textFormat(), Qt::PlainText);
  EXPECT_EQ(longer->panel->size(), QSize(500, 250));
  longer->closeSlot();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());

  // A message past its one line (a failure's reason) opens the long dialog, its text escaped.
  shell.manager->openMessageDialog(QStringLiteral("Error!"), QStringLiteral("Could not read:\n<dir>/players.dat"),
                                   QStringLiteral("OK"), QString(), QString());
  // The call asked for the short dialog, but its text holds a line break, so the type to look for
  // on top is the long one.
  auto* overflow = shell.TopDialog<MessageDialogLong>();
  ASSERT_NE(overflow, nullptr);
  // The long dialog reads markup, so the plain text must be translated: the line break becomes
  // "<br>", and "<dir>" becomes "&lt;dir&gt;", since a raw "<dir>" would be taken for a tag and
  // not be shown.
  EXPECT_EQ(overflow->text->text(), QStringLiteral("Could not read:<br>&lt;dir&gt;/players.dat"));
  // The long dialog opens in place of the short one, not on top of it.
  EXPECT_EQ(shell.manager->OpenDialogs().size(), 1);
}

TEST(FlowDialogs, TheProgressPanelShowsStepHintAndAFullBarPastItsMaximum) {
  ShellHarness shell;
  shell.manager->openProgressDialog(10);
  // This copy of the pointer may be used only until closeProgressDialog at the end of the test.
  ProgressDialog* progress = shell.manager->progressDialog;
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->panel->size(), QSize(580, 260));
  // With neither button the user has nothing to click the panel away with; closeProgressDialog
  // ends it.
  EXPECT_EQ(progress->okButton, nullptr);
  EXPECT_EQ(progress->cancelButton, nullptr);
  EXPECT_EQ(progress->bar->value(), 0);
  shell.manager->updateProgressDialog(4, QStringLiteral("Copy Files ..."));
  EXPECT_EQ(progress->bar->value(), 4);
  EXPECT_EQ(progress->stepText->text(), QStringLiteral("Copy Files ..."));
  // Compared with the global hint, whatever it holds at the moment, so the test does not depend on
  // a certain list of hints.
  EXPECT_EQ(progress->hintText->text(), g_CurrentHint);
  // QProgressBar ignores a value outside its range, so passing 14 straight on would leave the bar
  // at 4. The expected 10 shows that the value is brought down to the maximum first.
  shell.manager->updateProgressDialog(14, QStringLiteral("Load Data ..."));
  EXPECT_EQ(progress->bar->value(), 10);
  shell.manager->closeProgressDialog();
  // The manager's pointer must be null at once, before any deferred delete has run.
  EXPECT_FALSE(shell.manager->progressDialog);
}

// Counts the paint events of the shown shell's widgets that are not the progress dialog's.
class PaintsBeneath : public QObject {
 public:
  // Installed on the application, the filter sees the events of every widget, also of those made
  // later, so eventFilter has to sort out the ones it wants.
  explicit PaintsBeneath(QWidget* shell) : m_shell(shell) { qApp->installEventFilter(this); }
  ~PaintsBeneath() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Objects that are not widgets give a null cast, and widgets in other windows fail the
    // comparison with m_shell; neither is counted.
    if (event->type() == QEvent::Paint && widget && widget->window() == m_shell) {
      bool inProgress = false;
      // The walk starts at the widget itself, so the dialog's own paint is left out as well as
      // those of its children. It ends at the first ProgressDialog or above the window, where the
      // parent is null.
      for (QWidget* w = widget; w && !inProgress; w = w->parentWidget()) inProgress = qobject_cast<ProgressDialog*>(w);
      if (!inProgress) ++paints;
    }
    return false;
  }

 private:
  QWidget* m_shell;
};

// A step repaints the progress panel's changing part alone, not the dialog and the screen beneath
// it, and the window then shows what a paint of the whole window shows. Without a skin the panel
// is no solid card: the step's widgets let what lies beneath show.
TEST(FlowDialogs, AProgressStepRepaintsTheStepAloneAndShowsWhatAWholePaintShows) {
  for (const bool skinned : {true, false}) {
    // Adds the name of the pass to each failure message, as both passes run the same lines.
    SCOPED_TRACE(skinned ? "skin" : "no skin");
    // Made before the shell and so destroyed after it: the shell's widgets are built and taken
    // down with the skin in place.
    std::unique_ptr<BuiltSkin> skin(skinned ? new BuiltSkin : nullptr);
    ShellHarness shell;
    // A hidden window gets no paint events and cannot be grabbed from the screen.
    shell.manager->show();
    shell.manager->openStartScreen(false);
    shell.manager->openMessageDialog(QStringLiteral("Beneath"), QStringLiteral("A dialog under the progress"),
                                     QStringLiteral("OK"), QString(), QString());
    // Set before the dialog opens, so that its first picture has a known hint to be replaced
    // later.
    g_CurrentHint = QStringLiteral("A first hint.");
    shell.manager->openProgressDialog(10);
    // Lets the first full paint happen now. Left pending, it would mix with the paints counted
    // below.
    QCoreApplication::processEvents();
    ProgressDialog* progress = shell.manager->progressDialog;
    ASSERT_NE(progress, nullptr);
    // Qt::WA_OpaquePaintEvent promises that a widget fills its whole area, so Qt need not paint
    // what lies behind it when it updates. That holds for the bar and the step text only on the
    // skin's solid panel; the hint does not make the promise in either pass.
    EXPECT_EQ(progress->bar->testAttribute(Qt::WA_OpaquePaintEvent), skinned);
    EXPECT_EQ(progress->stepText->testAttribute(Qt::WA_OpaquePaintEvent), skinned);
    EXPECT_FALSE(progress->hintText->testAttribute(Qt::WA_OpaquePaintEvent));
    // Without the skin a step has to paint what lies beneath as well, so counting and comparing
    // make sense only in the skinned pass.
    if (skinned) {
      // Takes the pixels the window shows by now, the result of the partial repaints, without
      // painting anything anew.
      auto onScreen = [&shell] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(shell.manager->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
      };
      // QWidget::grab paints the window and its children afresh. Both pictures are brought to
      // RGB32, because images of different formats do not compare equal.
      auto wholePaint = [&shell] { return shell.manager->grab().toImage().convertToFormat(QImage::Format_RGB32); };
      // Made only after the first paint is done, so the count starts with the steps.
      PaintsBeneath beneath(shell.manager);
      for (int step = 1; step <= 3; ++step) {
        shell.manager->updateProgressDialog(step, QStringLiteral("Step %1").arg(step));
        // Run within each step, so that each one is painted by itself; otherwise Qt would merge
        // the three updates into one.
        QCoreApplication::processEvents();
      }
      // Must be checked before wholePaint is called, since grab sends paint events to the widgets
      // beneath and they would be counted too.
      EXPECT_EQ(beneath.paints, 0);
      EXPECT_TRUE(onScreen() == wholePaint());
      g_HintShownAt = 0;  // the next step shows the next hint
      // With a single hint in the list, the one shown next is known in advance.
      g_Hints = QStringList{QStringLiteral("A second hint, somewhat longer than the first one.")};
      shell.manager->updateProgressDialog(7, QStringLiteral("A longer step text than the others"));
      QCoreApplication::processEvents();
      EXPECT_EQ(progress->hintText->text(), g_Hints.first());
      // This time the hint has changed as well, so the comparison also covers the label that does
      // not claim to be opaque.
      EXPECT_TRUE(onScreen() == wholePaint());
    }
    // The progress dialog lies on top and goes first; closeDialog then takes the message beneath
    // it.
    shell.manager->closeProgressDialog();
    shell.manager->closeDialog();
    RunDeferredDeletes();
    // The hints are globals and would otherwise carry over into the next pass and into other
    // tests.
    g_Hints.clear();
    g_CurrentHint.clear();
  }
}

TEST(FlowDialogs, QuitWithoutAGameQuitsAtOnceAndCancelGoesOn) {
  // Declared first and so destroyed last: the flag is cleared after the shell has gone.
  ExitFlag flag;
  ShellHarness shell;
  // No world is built in this test, so there is no game to save, and a progress dialog noted by
  // the spy would mean that a save was tried.
  ProgressSpy spy(shell.manager);
  shell.manager->openCloseGameDialog();
  auto* dialog = shell.TopDialog<CloseGameDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Quit Program"));
  EXPECT_EQ(shell.TopDialogText(), QStringLiteral("Are you sure you want to quit the program?"));
  dialog->cancelButton->click();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_FALSE(g_ExitConfirmed);

  shell.manager->openCloseGameDialog();
  // OK only sets the flag; the test process runs on, so the result can be read.
  shell.TopDialog<CloseGameDialog>()->okButton->click();
  EXPECT_TRUE(g_ExitConfirmed);
  EXPECT_TRUE(spy.maxima.isEmpty());  // nothing saved
}

TEST(FlowDialogs, QuitWithAGameSavesFirstAndAFailedSaveOffersQuittingUnsaved) {
  ExitFlag flag;
  ScopedSettings settings;
  FixtureWorld world;
  world.BuildStandardWorld();
  const QString worldFile = QDir(g_Database->GameFolderPath()).filePath(QStringLiteral("world.dat"));
  ShellHarness shell;
  ProgressSpy spy(shell.manager);
  shell.manager->openCloseGameDialog();
  shell.TopDialog<CloseGameDialog>()->okButton->click();
  // Exactly one entry: a single progress dialog was shown, with 15 as its maximum, so the save ran
  // once.
  EXPECT_EQ(spy.maxima, QList<int>{15});
  EXPECT_TRUE(QFile::exists(worldFile));
  EXPECT_TRUE(g_ExitConfirmed);

  // Reset by hand, because the refused saves below are expected to leave the flag false.
  g_ExitConfirmed = false;
  shell.manager->closeDialog();  // the program would be gone now
  RunDeferredDeletes();
  // With the file gone, its absence at the end of the test shows that neither refused save wrote
  // it again.
  QFile::remove(worldFile);
  // Lives to the end of the test, so the save is refused in both passes of the loop.
  WorldAdvanceGuard advancing;  // the save is refused now
  // Each pass opens a fresh dialog and lets the save fail; the first then cancels, the second goes
  // on to quit.
  for (bool quit : {false, true}) {
    shell.manager->openCloseGameDialog();
    auto* dialog = shell.TopDialog<CloseGameDialog>();
    ASSERT_NE(dialog, nullptr);
    // The first OK tries to save. After the failure the same button means quitting unsaved, which
    // is why the flag must still be false below.
    dialog->okButton->click();
    EXPECT_FALSE(g_ExitConfirmed);
    EXPECT_TRUE(dialog->saveFailed);
    EXPECT_FALSE(shell.manager->progressDialog);
    EXPECT_EQ(shell.TopDialog<CloseGameDialog>(), dialog);  // still asking
    // Only the start is compared, as the reason for the refusal follows the colon.
    EXPECT_TRUE(dialog->text->text().startsWith(QStringLiteral("The game could not be saved: ")))
        << qPrintable(dialog->text->text());
    (quit ? dialog->okButton : dialog->cancelButton)->click();
    RunDeferredDeletes();
    EXPECT_EQ(g_ExitConfirmed, quit);
    // Checked only after CANCEL. A confirmed quit sets the flag and may leave the dialog up, as it
    // did after the first quit above, where it was closed by hand.
    if (!quit) {
      EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
    }
  }
  // Quitting after the failed save must not write the world after all.
  EXPECT_FALSE(QFile::exists(worldFile));
}

TEST(GameFilesSaveAsDialog, SavesUnderTheNewNameAndReportsRefusedNamesOverItself) {
  ScopedSettings settings;
  FixtureWorld world;
  world.BuildStandardWorld();
  g_WorldState->GameStarted = true;  // the top bar names a started game
  QString error;
  // Puts the open game on disk first, so that its own name is already taken when the dialog offers
  // it.
  ASSERT_TRUE(g_Database->SaveGame(&error)) << qPrintable(error);
  const QDir saves(world.SavedGamesFolder());
  ShellHarness shell;
  int reloads = 0;
  QObject::connect(shell.manager, &BaseScreen::ReloadUpperArea, [&] { ++reloads; });

  shell.manager->openSaveAsDialog();
  auto* dialog = shell.TopDialog<SaveAsDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->panel->size(), QSize(600, 200));
  EXPECT_EQ(dialog->nameEdit->text(), QStringLiteral("fixture"));
  // The folders before any attempt. The listing is sorted by name, so it can be compared directly
  // with a later one.
  const QStringList before = saves.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  // The first name clashes with the saved game; the second holds a path separator and would point
  // into a subfolder.
  const struct {
    const char* name;
    const char* message;
  } refusals[] = {{"fixture", "This game name already exists!"},
                  {"a/b", "Invalid Game Name! A game name cannot hold \"/\"."}};
  for (const auto& r : refusals) {
    dialog->nameEdit->setText(QLatin1String(r.name));
    dialog->okButton->click();
    // This has to be an ASSERT: without a message on top, the closeDialog below would close the
    // save-as dialog and leave "dialog" pointing at nothing.
    ASSERT_EQ(shell.manager->OpenDialogs().size(), 2) << r.name;
    EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Error!"));
    EXPECT_EQ(shell.TopDialogText(), QLatin1String(r.message));
    // With the message over it the dialog counts as detached, and from then on it closes itself
    // when it is done.
    EXPECT_TRUE(dialog->detached);
    EXPECT_FALSE(shell.manager->progressDialog);
    shell.manager->closeDialog();  // the message
    RunDeferredDeletes();
    EXPECT_EQ(shell.TopDialog<SaveAsDialog>(), dialog);
  }
  // Neither refusal left a folder behind or had the upper area reloaded.
  EXPECT_EQ(saves.entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
  EXPECT_EQ(reloads, 0);

  // Return saves as OK does; the detached dialog closes itself.
  dialog->nameEdit->setText(QStringLiteral("  My   Save "));
  // Emitted directly, so no key press or focus is needed. Outer blanks go and inner runs shrink to
  // one: "  My   Save " becomes the game "My Save", the folder "My Save.lg" and the label "MY
  // SAVE".
  emit dialog->nameEdit->returnPressed();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_FALSE(shell.manager->progressDialog);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(g_Database->GetGameName(), QStringLiteral("My Save"));
  EXPECT_EQ(shell.bar->loadedGameLabel->text(), QStringLiteral("MY SAVE"));
  EXPECT_TRUE(QFile::exists(saves.filePath(QStringLiteral("My Save.lg/world.dat"))));
}

TEST(GameFilesSaveAsDialog, WithoutAnOpenGameItOffersNewGameAndSavesNothing) {
  // The world is not built here, so no game is open and the dialog has no name to start from.
  FixtureWorld world;
  ShellHarness shell;
  shell.manager->openSaveAsDialog();
  auto* dialog = shell.TopDialog<SaveAsDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->nameEdit->text(), QStringLiteral("New Game"));
  dialog->okButton->click();
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Error!"));
  // The error must come before any folder is made.
  EXPECT_TRUE(QDir(world.SavedGamesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
  shell.manager->closeDialog();
  RunDeferredDeletes();
  dialog->cancelButton->click();  // detached: it closes itself
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
}

TEST(GameFilesLoadDialog, AClickMarksTheRowAndOkHandsOverItsFolder) {
  FixtureWorld world;
  ScopedCatalogue catalogue;
  AddThreeSavedGames(world.SavedGamesFolder(), catalogue.list);
  // The dialog below is a child on the stack, so its parent must be declared first. Destroyed in
  // the opposite order, the parent would try to delete an object that was never on the heap.
  QWidget parent;
  parent.resize(1280, 768);
  LoadGameDialog dialog(&parent, 532, QStringLiteral("Load Game"), QString(), QStringLiteral("OK"),
                        QStringLiteral("CANCEL"), QString());
  QStringList loaded;
  QObject::connect(&dialog, &LoadGameDialog::closeLoadGameDialog, [&](const QString& folder) { loaded << folder; });
  ASSERT_EQ(dialog.list->topLevelItemCount(), 3);
  // "Beta" has no league, so its cell is empty but the row is still listed.
  EXPECT_EQ(dialog.list->topLevelItem(1)->text(1), QString());
  EXPECT_EQ(dialog.list->topLevelItem(2)->text(2), QStringLiteral("24/12/2017"));
  EXPECT_FALSE(dialog.okButton->isEnabled());
  EXPECT_FALSE(dialog.deleteButton->isEnabled());
  dialog.okButton->click();  // not enabled: nothing
  // A click on a disabled button does nothing, so the slot is called directly to show that it too
  // hands over nothing while no row is chosen.
  dialog.okReactionSlot();
  EXPECT_TRUE(loaded.isEmpty());

  ClickCell(dialog.list, 2, 2);  // row 3's "Date" cell
  // One cell was clicked, but the whole row takes the colour. All nine cells are checked, so a
  // mark on another row would show as well.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(dialog.list->topLevelItem(row)->foreground(column).color(),
                row == 2 ? QColor(147, 15, 15) : QColor(0, 0, 0))
          << row << column;
  EXPECT_EQ(dialog.leagueLabel->text(), QStringLiteral("South League"));
  EXPECT_EQ(dialog.dateLabel->text(), QStringLiteral("24/12/2017"));
  EXPECT_TRUE(dialog.okButton->isEnabled());
  EXPECT_TRUE(dialog.deleteButton->isEnabled());
  // What is handed over is the folder's name with its ending, neither the name shown in the list
  // nor a full path.
  dialog.okButton->click();
  EXPECT_EQ(loaded, QStringList{QStringLiteral("Gamma.lg")});
}

// The chosen row's league fits beside the list, in the room the panel leaves it (more than the
// list's 150 pixels, which cut the shipped world's top league); a name longer than that is cut
// with an ellipsis and shows whole in the tool tip.
TEST(GameFilesLoadDialog, TheChosenLeagueFitsBesideTheList) {
  FixtureWorld world;
  ScopedCatalogue catalogue;
  AddThreeSavedGames(world.SavedGamesFolder(), catalogue.list);
  const QString shipped = QStringLiteral("Transcontinental Hockey League");
  const QString longer = QStringLiteral("The Very Long And Winding Transcontinental <Hockey> & Ice League");
  // Changed before the dialog is built, as it takes its rows from the catalogue in memory; the
  // file written by the helper keeps the old leagues.
  catalogue.list[0]->league = shipped;
  catalogue.list[2]->league = longer;
  QWidget parent;
  parent.resize(1024, 768);
  LoadGameDialog dialog(&parent, 532, QStringLiteral("Load Game"), QString(), QStringLiteral("OK"),
                        QStringLiteral("CANCEL"), QString());
  QLabel* league = dialog.leagueLabel;
  EXPECT_GT(league->width(), 200);
  // QRect::right() is the left edge plus the width minus one, the last pixel inside the label, so
  // this keeps a margin at the panel's right.
  EXPECT_LE(league->geometry().right(), dialog.panel->width() - 10) << "the label stays inside the panel";
  EXPECT_EQ(dialog.dateLabel->width(), league->width());

  for (const QString& name : {shipped, longer}) {
    ClickCell(dialog.list, name == shipped ? 0 : 2, 0);
    // Measured with the label's own font, so the check holds for whatever font the machine
    // supplies.
    EXPECT_LE(league->fontMetrics().horizontalAdvance(league->text()), league->width()) << qPrintable(name);
    // Whether a name fits depends on the font, so either outcome is accepted as long as text and
    // tool tip agree.
    if (league->text() == name) {
      EXPECT_TRUE(league->toolTip().isEmpty());
    } else {
      EXPECT_TRUE(league->text().endsWith(QChar(0x2026))) << qPrintable(league->text());
      // The "<p>" makes Qt read the tool tip as rich text, so the name has to be escaped;
      // "<Hockey>" would otherwise be taken for a tag and be missing from the tip.
      EXPECT_EQ(league->toolTip(), QStringLiteral("<p>%1</p>").arg(name.toHtmlEscaped()));
    }
  }
  // The loop ends on the longer name. This makes sure it really was cut, so the branch with the
  // ellipsis has been run.
  EXPECT_NE(league->text(), longer);
}

TEST(GameFilesLoadDialog, DeletingAfterYesRemovesTheFolderButNotTheOpenGame) {
  FixtureWorld world;
  ScopedCatalogue catalogue;
  const QDir saves(world.SavedGamesFolder());
  AddThreeSavedGames(saves.path(), catalogue.list);
  ShellHarness shell;
  shell.manager->openLoadGameDialog(QStringLiteral("Load Game"), QString(), QStringLiteral("OK"),
                                    QStringLiteral("CANCEL"), QString());
  auto* dialog = shell.TopDialog<LoadGameDialog>();
  ASSERT_NE(dialog, nullptr);

  ClickCell(dialog->list, 1, 0);
  dialog->deleteButton->click();
  // Nothing is deleted yet: the button only puts a question over the list, and the answer decides.
  auto* question = shell.TopDialog<QuestionDialog>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->questionId, 11);
  EXPECT_TRUE(dialog->detached);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Delete Save?"));
  ASSERT_NE(question->okButton, nullptr);
  question->okButton->click();  // yes
  RunDeferredDeletes();
  EXPECT_EQ(shell.TopDialog<QuestionDialog>(), nullptr);

  ASSERT_EQ(dialog->list->topLevelItemCount(), 2);
  EXPECT_EQ(dialog->list->topLevelItem(0)->text(0), QStringLiteral("Alpha"));
  EXPECT_EQ(dialog->list->topLevelItem(1)->text(0), QStringLiteral("Gamma"));
  // Each row carries its own number in kRowColumn. "Gamma" was 2 before the delete and has to
  // become 1 with its new place; the old number would lie past the end of two rows.
  EXPECT_EQ(dialog->list->topLevelItem(1)->data(LoadGameDialog::kRowColumn, Qt::DisplayRole).toInt(), 1);
  // -1 means no row is chosen. The deleted row was the chosen one, so both buttons must go back to
  // disabled.
  EXPECT_EQ(dialog->rowChosen, -1);
  EXPECT_FALSE(dialog->okButton->isEnabled());
  EXPECT_FALSE(dialog->deleteButton->isEnabled());
  EXPECT_FALSE(saves.exists(QStringLiteral("Beta.lg")));
  {
    QList<CSavedGameEntry*> onDisk;
    // ReadSavedGamesCatalogue takes only a folder and fills the list behind g_SavedGames, so the
    // global is turned to a local list for the reading.
    g_SavedGames = &onDisk;
    ASSERT_TRUE(ReadSavedGamesCatalogue(saves.path()));
    EXPECT_EQ(onDisk.size(), 3);  // the file keeps the entry until the next start
    ClearSavedGames(onDisk);
    // Put back before "onDisk" goes out of scope; the dialog still works on the test's catalogue.
    g_SavedGames = &catalogue.list;
  }

  // The open game's own entry is refused with a message; the list stays.
  world.OpenGame(QStringLiteral("Alpha"));
  ClickCell(dialog->list, 0, 1);
  // Calls the slot itself; the refusal has to come from there, with a message in place of the
  // question.
  dialog->deleteButtonSlot();
  EXPECT_EQ(shell.TopDialogText(), QStringLiteral("The open game cannot be deleted!"));
  EXPECT_EQ(dialog->list->topLevelItemCount(), 2);
  EXPECT_TRUE(QFile::exists(saves.filePath(QStringLiteral("Alpha.lg/world.dat"))));
  shell.manager->closeDialog();
  RunDeferredDeletes();
  dialog->cancelButton->click();  // detached: it closes itself
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
}

TEST(LoadGameGallery, TheLoadListWithThreeGames) {
  // Empty when the variable is not set: the picture is still made and its size checked, but
  // nothing is written.
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  FixtureWorld world;
  ScopedCatalogue catalogue;
  AddThreeSavedGames(world.SavedGamesFolder(), catalogue.list);
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  ShellHarness shell(1280, 768);
  shell.manager->show();
  shell.manager->openLoadGameDialog(QStringLiteral("Load Game"), QString(), QStringLiteral("OK"),
                                    QStringLiteral("CANCEL"), QString());
  auto* dialog = shell.TopDialog<LoadGameDialog>();
  ASSERT_NE(dialog, nullptr);
  // Chooses "Gamma", so that the picture shows a marked row, its details and the enabled buttons.
  ClickCell(dialog->list, 2, 0);
  const QImage picture = shell.manager->grab().toImage();
  ASSERT_EQ(picture.size(), QSize(1280, 768));
  if (!shots.isEmpty()) {
    // mkpath also succeeds when the folder already exists, so repeated runs may share it.
    ASSERT_TRUE(QDir().mkpath(shots));
    EXPECT_TRUE(picture.save(QDir(shots).filePath(QStringLiteral("load_game_1280x768.png"))));
  }
}

// The message, progress, quit and save-as panels, for a look.
TEST(LoadGameGallery, TheFlowDialogs) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  ScopedSettings settings;
  FixtureWorld world;
  // The quit and save-as panels are shown as they look with a game open.
  world.BuildStandardWorld();
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  ShellHarness shell(1280, 768);
  shell.manager->show();
  // Pairs a file name with the call that opens the panel: "quit" ends up in "quit_1280x768.png".
  // The captureless lambdas get the manager as an argument, so the table does not depend on a
  // certain shell.
  const struct {
    const char* file;
    std::function<void(BaseScreen&)> open;
  } panels[] = {
      {"message",
       [](BaseScreen& m) {
         m.openMessageDialog(QStringLiteral("Attention!"), QStringLiteral("This game name already exists!"),
                             QStringLiteral("OK"), QString(), QString());
       }},
      {"message_long",
       [](BaseScreen& m) {
         m.openMessageDialogLong(QStringLiteral("Attention!"),
                                 QStringLiteral("<b>Your game may be slow:</b><br> <br>Many leagues are playable, so "
                                                "every day of the season takes longer to simulate."),
                                 QStringLiteral("OK"), QString(), QString());
       }},
      {"progress",
       [](BaseScreen& m) {
         m.openProgressDialog(15);
         m.updateProgressDialog(7, QStringLiteral("Save Players ..."));
       }},
      {"quit", [](BaseScreen& m) { m.openCloseGameDialog(); }},
      {"save_as", [](BaseScreen& m) { m.openSaveAsDialog(); }},
  };
  for (const auto& p : panels) {
    p.open(*shell.manager);
    const QImage picture = shell.manager->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(1280, 768));
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(picture.save(QDir(shots).filePath(QStringLiteral("%1_1280x768.png").arg(QLatin1String(p.file)))));
    }
    while (!shell.manager->OpenDialogs().isEmpty()) shell.manager->closeDialog();
    // Called after each panel, though only "progress" opens such a dialog. Nothing may stay open,
    // or it would appear in the next picture.
    shell.manager->closeProgressDialog();
    RunDeferredDeletes();
  }
}
