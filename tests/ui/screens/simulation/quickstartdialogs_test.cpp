// The quick-start dialogs: the list a new game begins from and the save of the open game as a
// quick start. With VKR_SHOTS_DIR set, QuickStartGallery writes the list of the built quick
// starts there as "load_quickstart_1280x768.png".
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/simulation/loadquickstartdialog.h"
#include "ui/screens/simulation/savequickstartdialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/records/base/folders.h"
#include "world/records/database/quickstart.h"
#include "world/records/store/worldlists.h"

namespace {

// Custom data and preferences folders of the test's own.
class QuickStartDialogs : public testing::Test {
 protected:
  void SetUp() override {
    // Kept before the redirection below, since the folder list is global and shared with the other
    // tests.
    savedCustom = g_FolderList[VKR_CUST_DATA];
    savedPrefs = g_FolderList[VKR_PREF_DATA];
    g_FolderList[VKR_CUST_DATA] = custom.path();
    g_FolderList[VKR_PREF_DATA] = prefs.path();
  }
  void TearDown() override {
    // Put back before the temporary folders are removed: the members are destroyed only after
    // TearDown, so the list does not name a folder that is gone.
    g_FolderList[VKR_CUST_DATA] = savedCustom;
    g_FolderList[VKR_PREF_DATA] = savedPrefs;
  }
  // The path a quick start has under the custom data. An empty name gives the folder that holds
  // them all.
  QString Folder(const QString& name) const {
    return QDir(custom.path()).filePath(QStringLiteral("quickstart_games/%1").arg(name));
  }
  void AddQuickstart(const QString& folder, const QString& description, const QString& name) {
    ASSERT_TRUE(QDir().mkpath(Folder(folder)));
    // Writes the "info.dat" that makes a folder count as a quick start. The description comes
    // first, then the name.
    ASSERT_TRUE(WriteQuickstartInfo(Folder(folder), {description, name}));
  }
  static QString RowText(const LoadQuickstartDialog& dialog, int row) {
    // The text sits in a label placed on the row, not in the item, so the item's own text would
    // not tell what is shown.
    auto* label = qobject_cast<QLabel*>(dialog.list->itemWidget(dialog.list->topLevelItem(row), 0));
    if (!label) return QString();
    // Plain text keeps markup in a folder's name from being interpreted.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    return label->text();
  }

  FixtureWorld world;
  ScopedSettings settings;
  QTemporaryDir custom;
  QTemporaryDir prefs;
  QString savedCustom;
  QString savedPrefs;
};

TEST_F(QuickStartDialogs, AnEmptyOrMissingFolderListsNothingAndOkStaysDisabled) {
  ShellHarness shell;
  // The temporary folder has no "quickstart_games" yet, so this is the missing folder; the second
  // half makes it and leaves it empty.
  shell.manager->openLoadQuickstartDialog();
  auto* dialog = shell.TopDialog<LoadQuickstartDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Load a Quickstart Game"));
  EXPECT_EQ(dialog->panel->size(), QSize(600, 500));
  EXPECT_EQ(dialog->list->topLevelItemCount(), 0);
  ASSERT_TRUE(dialog->okButton);
  EXPECT_FALSE(dialog->okButton->isEnabled());
  EXPECT_EQ(dialog->nameEdit->text(), QStringLiteral("New Game"));
  shell.manager->closeDialog();

  ASSERT_TRUE(QDir().mkpath(Folder(QString())));
  shell.manager->openLoadQuickstartDialog();
  // The first dialog has been closed, so the pointer has to be fetched again.
  dialog = shell.TopDialog<LoadQuickstartDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->list->topLevelItemCount(), 0);
  EXPECT_FALSE(dialog->okButton->isEnabled());
}

TEST_F(QuickStartDialogs, ListsTheFoldersWithInfoAndStartsTheOneClicked) {
  AddQuickstart(QStringLiteral("Broken.quick"), QString(), QString());
  // Replaces the good file with six bytes, four from the hex digits and then "ab", which the
  // dialog has to cope with as a damaged one. The zero bytes are the reason for fromHex, as they
  // would end a plain C string.
  ASSERT_TRUE(WriteFileBytes(QDir(Folder(QStringLiteral("Broken.quick"))).filePath(QStringLiteral("info.dat")),
                             QByteArray::fromHex("00000008") + "ab"));
  ASSERT_TRUE(QDir().mkpath(Folder(QStringLiteral("Empty.quick"))));  // no "info.dat": not listed
  AddQuickstart(QStringLiteral("Majors.quick"), QStringLiteral("<b>Three</b> & leagues"), QStringLiteral("Majors"));
  AddQuickstart(QStringLiteral("Majors2014"), QStringLiteral("Older"), QStringLiteral("Majors2014"));
  ShellHarness shell;
  shell.manager->openLoadQuickstartDialog();
  auto* dialog = shell.TopDialog<LoadQuickstartDialog>();
  ASSERT_NE(dialog, nullptr);
  QList<QStringList> ok;
  QObject::connect(dialog, &LoadQuickstartDialog::okReaction, [&ok](QString name, QString file, USHORT kind) {
    ok << QStringList{name, file, QString::number(kind)};
  });

  // Four folders are known but only three have a row, since "Empty.quick" is skipped. In name
  // order "Broken.quick" is 0, "Empty.quick" 1, "Majors.quick" 2 and "Majors2014" 3.
  ASSERT_EQ(dialog->folderNames.size(), 4);
  ASSERT_EQ(dialog->list->topLevelItemCount(), 3);
  EXPECT_EQ(RowText(*dialog, 0), QStringLiteral("Broken"));
  EXPECT_EQ(RowText(*dialog, 1), QStringLiteral("Majors"));
  // ".quick" has six characters, so "Majors.quick" shows as "Majors", while "Majors2014" loses
  // "rs2014".
  EXPECT_EQ(RowText(*dialog, 2), QStringLiteral("Majo"));  // six characters cut whatever the ending
  // Rows after the skipped folder keep their own index.
  EXPECT_EQ(dialog->list->topLevelItem(1)->data(1, Qt::DisplayRole).toInt(), 2);

  // A damaged "info.dat" leaves OK disabled and nothing to start.
  dialog->OpenGameSlot(dialog->list->topLevelItem(0), 0);
  EXPECT_FALSE(dialog->okButton->isEnabled());
  EXPECT_TRUE(dialog->descriptionBox->toPlainText().isEmpty());
  // Called directly, because a click on the disabled button would not reach the slot; the slot
  // itself must refuse.
  dialog->okReactionSlot();
  EXPECT_TRUE(ok.isEmpty());

  // Row 2 belongs to folder 3. Taking the row number as the index would show the description of
  // "Majors.quick".
  dialog->OpenGameSlot(dialog->list->topLevelItem(2), 0);
  EXPECT_EQ(dialog->descriptionBox->toPlainText(), QStringLiteral("Older"));
  dialog->OpenGameSlot(dialog->list->topLevelItem(1), 0);
  EXPECT_TRUE(dialog->okButton->isEnabled());
  EXPECT_EQ(dialog->descriptionBox->toPlainText(), QStringLiteral("<b>Three</b> & leagues"));  // shown as written
  // A null item is ignored and the choice stays, as "Majors.quick" is still the one started at the
  // end.
  dialog->OpenGameSlot(nullptr, 0);
  // A name the rules refuse starts nothing: an error over the dialog, which keeps the name.
  dialog->nameEdit->setText(QStringLiteral("New:Game"));
  dialog->okButton->click();
  EXPECT_TRUE(ok.isEmpty());
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 2);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Error!"));
  shell.manager->closeDialog();
  RunDeferredDeletes();
  // The same dialog must be back on top, since the test goes on using the pointer.
  ASSERT_EQ(shell.TopDialog<LoadQuickstartDialog>(), dialog);
  EXPECT_EQ(dialog->nameEdit->text(), QStringLiteral("New:Game"));
  dialog->nameEdit->setText(QStringLiteral("New Game"));
  dialog->okButton->click();
  // Exactly one start, with the folder's full name although the row shows only "Majors"; the
  // refused name has added nothing.
  EXPECT_EQ(ok, (QList<QStringList>{{"New Game", "Majors.quick", "9999"}}));
  // The starter closes the dialog, not the dialog itself.
  EXPECT_EQ(shell.TopDialog<LoadQuickstartDialog>(), dialog);
}

TEST_F(QuickStartDialogs, SaveWritesTheQuickstartOnceAndThenReportsTheNameInUse) {
  world.BuildStandardWorld();
  ShellHarness shell;
  QStringList messages;  // "title|text|ok" of every message a save dialog asks for
  // Opens a save dialog and listens to its message signal. Each dialog is a new object, so the
  // connection has to be made again each time. The result may be null, which the callers check.
  auto open = [&shell, &messages]() {
    shell.manager->openSaveQuickstartDialog();
    auto* dialog = shell.TopDialog<SaveQuickstartDialog>();
    if (dialog)
      QObject::connect(dialog, &SaveQuickstartDialog::openMessageDialog,
                       [&messages](QString title, QString text, QString ok, QString, QString) {
                         messages << QStringList{title, text, ok}.join(QLatin1Char('|'));
                       });
    return dialog;
  };
  SaveQuickstartDialog* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Save Game as a Quickstart Game"));
  EXPECT_EQ(dialog->panel->size(), QSize(600, 300));
  EXPECT_EQ(dialog->nameEdit->text(), QStringLiteral("My Quickstart"));
  EXPECT_EQ(dialog->descriptionBox->toPlainText(), QStringLiteral("Enter a description here!"));
  // An empty description is allowed. It shows in the file as four zero bytes at the start, checked
  // below.
  dialog->descriptionBox->clear();
  int opened = 0;
  QObject::connect(dialog, &SaveQuickstartDialog::OpenProgressBar, [&opened](int) { ++opened; });
  dialog->okButton->click();
  // The dialog is gone after this, so the pointer must not be used until open() sets it again.
  RunDeferredDeletes();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_FALSE(shell.manager->progressDialog);
  const QDir folder(Folder(QStringLiteral("My Quickstart.quick")));
  // The list of files comes from the program itself, so a record file added there is checked here
  // without a change.
  for (const QString& file : QuickstartRecordFiles()) EXPECT_TRUE(folder.exists(file)) << qPrintable(file);
  EXPECT_EQ(ReadFileBytes(folder.filePath(QStringLiteral("info.dat"))).left(4), QByteArray(4, '\0'));

  // The same name again: the message stays, the save dialog is gone.
  dialog = open();
  ASSERT_NE(dialog, nullptr);
  // The name still holds its default, "My Quickstart", which the first save has just taken.
  dialog->okButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Error!"));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Error!|This quickstart name already exists!|OK")});
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 1);
  EXPECT_EQ(shell.TopDialog<SaveQuickstartDialog>(), nullptr);
  shell.manager->closeDialog();

  // A name that cannot be a folder: nothing made, the dialog stays for another name.
  dialog = open();
  ASSERT_NE(dialog, nullptr);
  // Drops the earlier message, so that the comparison below sees only the new one.
  messages.clear();
  dialog->nameEdit->setText(QStringLiteral("../x"));
  dialog->okButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(messages, QStringList{QStringLiteral("Error!|Invalid Quickstart Name!|OK")});
  // Here the message lies over the save dialog, whereas the name in use above left the message
  // alone.
  EXPECT_EQ(shell.manager->OpenDialogs().size(), 2);
  // Taken as a path, "../x" would lead out of "quickstart_games" to "x.quick" right in the custom
  // folder, so that is where a stray folder would turn up.
  EXPECT_FALSE(QFileInfo::exists(QDir(custom.path()).filePath(QStringLiteral("x.quick"))));
  shell.manager->closeDialog();
  EXPECT_EQ(shell.TopDialog<SaveQuickstartDialog>(), dialog);
}

TEST(QuickStartGallery, TheListOfTheBuiltQuickstarts) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  FixtureWorld world;
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  // This test does not use the fixture class, so it keeps and restores the folder itself.
  const QString savedCustom = g_FolderList[VKR_CUST_DATA];
  g_FolderList[VKR_CUST_DATA] = QDir(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"))).absolutePath();
  {
    // The inner block ends the shell before the folder is put back, so its dialogs see only the
    // one data folder.
    ShellHarness shell(1280, 768);
    shell.manager->openStartScreen(false);
    shell.manager->show();
    shell.manager->openLoadQuickstartDialog();
    auto* dialog = shell.TopDialog<LoadQuickstartDialog>();
    ASSERT_NE(dialog, nullptr);
    // Relies on the default data having been built next to the build's data folder, with at least
    // two quick starts in it.
    ASSERT_GE(dialog->list->topLevelItemCount(), 2);
    dialog->OpenGameSlot(dialog->list->topLevelItem(0), 0);
    EXPECT_TRUE(dialog->okButton->isEnabled());
    const QImage picture = shell.manager->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(1280, 768));
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(picture.save(QDir(shots).filePath(QStringLiteral("load_quickstart_1280x768.png"))));
    }
  }
  // Set back for the tests that follow in the same process.
  g_FolderList[VKR_CUST_DATA] = savedCustom;
}

// The save dialog and the date choice over the home screen of the standard world, as
// "save_quickstart_1280x768.png" and "sim_to_date_1280x768.png".
TEST(QuickStartGallery, TheSaveAndDateDialogs) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  FixtureWorld world;
  world.BuildStandardWorld();
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  ShellHarness shell(1280, 768);
  // Enters the game first, so the dialogs are pictured over the screen of a running game, not the
  // start screen.
  shell.EnterGame();
  shell.manager->show();
  const struct {
    const char* file;
    // A pointer to a member function, which fits because both open methods take no arguments; it
    // is called on the shell's manager.
    void (BaseScreen::*open)();
  } dialogs[] = {{"save_quickstart", &BaseScreen::openSaveQuickstartDialog},
                 {"sim_to_date", &BaseScreen::openSimToDateDialog}};
  for (const auto& d : dialogs) {
    (shell.manager->*d.open)();
    // Exactly one, so the closeDialog at the end of the pass leaves nothing for the next picture.
    ASSERT_EQ(shell.manager->OpenDialogs().size(), 1) << d.file;
    const QImage picture = shell.manager->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(1280, 768));
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      EXPECT_TRUE(picture.save(QDir(shots).filePath(QStringLiteral("%1_1280x768.png").arg(QLatin1String(d.file)))));
    }
    shell.manager->closeDialog();
    RunDeferredDeletes();
  }
}

}  // namespace
