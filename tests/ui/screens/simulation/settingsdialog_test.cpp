// The program's preferences: the four pages, what each control writes, OK and CANCEL against
// "settings.dat", the restart message and the renderer start, and the folder buttons through an
// opener of the test's own. SettingsDialogGallery writes "preferences_<page>_<w>x<h>.png".
#include "ui/screens/simulation/settingsdialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include "faces/facegen_data.h"
#include "faces/facerenderer.h"
#include "faces/facetargets.h"
#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "ui/screens/simulation/aboutdialog.h"
#include "ui/screens/simulation/messagedialoglong.h"
#include "ui/shell/programstart.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/helpers/desktopopener.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"

namespace {

// Fresh settings, the preferences and custom-data folders in a temporary folder, and the
// program-wide values put back at the end.
class SettingsDialogTest : public ::testing::Test {
 protected:
  // The members root, settings and shell are declared first, so they are built before the four
  // saves in the initialiser list, and the body changes the globals after that. The list is padded
  // to VKR_FOLDER_COUNT because assigning to an index past the end of a QStringList is not
  // allowed.
  SettingsDialogTest()
      : m_folders(g_FolderList), m_trace(g_trace_mode), m_logos(g_LogoCacheMode), m_render(g_RenderingModeSetting) {
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
    g_FolderList[VKR_PREF_DATA] = root.filePath(QStringLiteral("prefs"));
    g_FolderList[VKR_CUST_DATA] = root.filePath(QStringLiteral("custom"));
    // The prefs folder is made on disk so that a file can be written into it. The custom folder
    // stays a bare path, which is enough for comparing URLs.
    QDir(root.path()).mkpath(QStringLiteral("prefs"));
    g_trace_mode = false;
  }
  // This body runs before the members are destroyed, so the globals have their old values back by
  // the time shell, settings and root go, in that order.
  ~SettingsDialogTest() override {
    g_FolderList = m_folders;
    g_trace_mode = m_trace;
    g_LogoCacheMode = m_logos;
    g_RenderingModeSetting = m_render;
  }
  SettingsDialog* Open() {
    shell.manager->openSettingsScreen();
    return shell.TopDialog<SettingsDialog>();
  }
  // A file that cannot be opened gives an empty array, just as an empty file does, so a test that
  // compares contents has to check first that it got some bytes.
  static QByteArray FileBytes() {
    QFile file(SettingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Searches the descendants of contentLabel by object name and class. The result is null for a
  // missing row and also for a widget of another class. Hidden rows are found too, which lets a
  // test read a page that is not shown.
  template <class W>
  static W* Row(const SettingsDialog& dialog, const char* name) {
    return dialog.contentLabel->findChild<W*>(QLatin1String(name));
  }

  QTemporaryDir root;
  ScopedSettings settings;
  ShellHarness shell;

 private:
  QStringList m_folders;
  bool m_trace;
  qint32 m_logos;
  quint16 m_render;
};

TEST_F(SettingsDialogTest, EachPageShowsItsOwnRowsAndHoldsItsButtonDown) {
  g_CSettings->current_skin = QStringLiteral("default");
  SettingsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->panel->size(), QSize(625, 490));
  EXPECT_EQ(dialog->header->text(), QStringLiteral("Preferences"));
  EXPECT_EQ(dialog->helpButton, nullptr);
  QComboBox* skin = Row<QComboBox>(*dialog, "current_skin_combo");
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->currentText(), QStringLiteral("default"));  // the skin in use
  EXPECT_FALSE(skin->isEnabled());

  QPushButton* pages[] = {dialog->interfaceButton, dialog->miscButton, dialog->facegenButton,
                          dialog->troubleshootingButton};
  for (int page = 0; page < 4; ++page) {
    SCOPED_TRACE(page);
    pages[page]->click();
    EXPECT_EQ(dialog->CurrentPage, page);
    // Pressing one page button must release the other three and hide their rows, so all four pages
    // are checked after each click.
    for (int other = 0; other < 4; ++other) {
      EXPECT_EQ(pages[other]->isDown(), other == page);
      for (const QString& name : SettingsDialog::PageRows(other)) {
        QWidget* row = dialog->contentLabel->findChild<QWidget*>(name);
        ASSERT_NE(row, nullptr) << qPrintable(name);
        // isVisibleTo asks whether the row would show if the dialog did, so the check does not
        // depend on the shell being on screen.
        EXPECT_EQ(row->isVisibleTo(dialog), other == page) << qPrintable(name);
      }
    }
    EXPECT_EQ(dialog->aboutButton->isVisibleTo(dialog), page == 3);
    EXPECT_EQ(dialog->traceFileButton->isVisibleTo(dialog), page == 3);
  }
  EXPECT_EQ(Row<QWidget>(*dialog, "team_logos_in_mem"), nullptr);  // developer tools are off
  // The loop ended on page 3, so that button is the one that must still be down after showDialog
  // has met the unknown page 7.
  dialog->CurrentPage = 7;
  dialog->showDialog();
  EXPECT_TRUE(dialog->troubleshootingButton->isDown());  // a page outside 0 to 3 changes nothing
}

TEST_F(SettingsDialogTest, TheLogoCountIsOnTheLastPageWithDeveloperTools) {
  const bool saved = g_DeveloperTools;
  // The flag is on just while the dialog is opened. Its value at that moment decides whether the
  // label is built, and the label is still there after the flag has been put back.
  g_DeveloperTools = true;
  SettingsDialog* dialog = Open();
  g_DeveloperTools = saved;
  ASSERT_NE(dialog, nullptr);
  auto* logos = Row<QLabel>(*dialog, "team_logos_in_mem");
  ASSERT_NE(logos, nullptr);
  EXPECT_EQ(logos->text(), QStringLiteral("Teams: 0 Logos in mem: 0"));
  EXPECT_FALSE(logos->isVisibleTo(dialog));
  // openHelpSlot leads to the troubleshooting page. The label was hidden until now because the
  // dialog opens on another page.
  dialog->openHelpSlot();
  EXPECT_TRUE(logos->isVisibleTo(dialog));
}

TEST_F(SettingsDialogTest, TheControlsWriteTheSettingsAsTheyChange) {
  g_CSettings->window_size = QStringLiteral("800 * 600");  // none of the list's
  g_CSettings->windowed = true;
  g_CSettings->shader_mode = 1;
  g_LogoCacheMode = 2;
  g_RenderingModeSetting = 3;
  SettingsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  QComboBox* size = Row<QComboBox>(*dialog, "window_size_combo");
  // A size that matches no entry is displayed as entry 0, while the stored text stays as it was:
  // filling the combo must not count as a choice.
  EXPECT_EQ(size->currentText(), QStringLiteral("Maximized"));
  EXPECT_EQ(size->count(), 14);
  EXPECT_EQ(g_CSettings->window_size, QStringLiteral("800 * 600"));  // until the user picks one
  // The shader setting is not the entry's index: the value 1 shows as "No Shader Mode", while
  // picking index 0 further down stores 2.
  EXPECT_EQ(Row<QComboBox>(*dialog, "shader_mode_combo")->currentText(), QStringLiteral("No Shader Mode"));
  EXPECT_EQ(Row<QComboBox>(*dialog, "logo_cache_combo")->currentData().toInt(), 2);
  EXPECT_EQ(Row<QComboBox>(*dialog, "render_mode_combo")->currentData().toInt(), 3);

  dialog->SelectResolution(size->findText(QStringLiteral("1920 * 1080")));
  EXPECT_EQ(g_CSettings->window_size, QStringLiteral("1920 * 1080"));
  dialog->SelectResolution(0);
  EXPECT_EQ(g_CSettings->window_size, QStringLiteral("Maximized"));
  // The list has 14 entries, so 13 is the last valid index and 14 the first one past it.
  dialog->SelectResolution(14);  // past the list: nothing
  EXPECT_EQ(g_CSettings->window_size, QStringLiteral("Maximized"));
  dialog->SelectDisplayMode(1);
  EXPECT_FALSE(g_CSettings->windowed);
  dialog->SelectShaderMode(0);  // no renderer runs: only stored
  EXPECT_EQ(g_CSettings->shader_mode, 2);
  dialog->SelectRenderMode(1);
  EXPECT_EQ(g_RenderingModeSetting, 1);
  QComboBox* logos = Row<QComboBox>(*dialog, "logo_cache_combo");
  dialog->SelectLogoCache(0);
  EXPECT_EQ(g_LogoCacheMode, 0);
  // The slot goes by the entry's data and not by its index, so an added entry with the data 7
  // reaches the fallback. It is the last entry, hence count() - 1.
  logos->addItem(QStringLiteral("odd"), 7);
  dialog->SelectLogoCache(logos->count() - 1);
  EXPECT_EQ(g_LogoCacheMode, 1);  // any data but 0 and 2 is the normal cache
  for (const char* box : {"metric_system_val", "always_caps_val", "zoom_out_val", "debug_trace_val"})
    Row<QCheckBox>(*dialog, box)->setChecked(true);
  EXPECT_TRUE(g_CSettings->metric_system);
  EXPECT_TRUE(g_CSettings->always_caps);
  EXPECT_TRUE(g_CSettings->zoom_out);
  EXPECT_TRUE(g_trace_mode);
  // Cancelling closes the dialog but reverts nothing in memory. The deferred delete removes the
  // old widgets before a second dialog is opened on the same values.
  dialog->cancelReactionSlot();
  RunDeferredDeletes();

  SettingsDialog* again = Open();  // the stored choices come back
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Row<QComboBox>(*again, "display_mode_combo")->currentText(), QStringLiteral("Full Screen"));
  EXPECT_EQ(Row<QComboBox>(*again, "window_size_combo")->currentIndex(), 0);
  EXPECT_TRUE(Row<QCheckBox>(*again, "debug_trace_val")->isChecked());
}

TEST_F(SettingsDialogTest, OkWritesTheFileAndCancelLeavesItAsItWas) {
  // There must be a file before the dialog opens, or "left as it was" would compare nothing with
  // nothing. The same bytes serve later as what the OK must change.
  ASSERT_TRUE(SaveSettings());
  const QByteArray before = FileBytes();
  ASSERT_FALSE(before.isEmpty());
  SettingsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Entry 12 is 1920 * 1080 and display mode 1 clears windowed; both changes go to memory at once.
  dialog->SelectResolution(12);
  dialog->SelectDisplayMode(1);
  dialog->cancelButton->click();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_EQ(FileBytes(), before);                                      // nothing written...
  EXPECT_EQ(g_CSettings->window_size, QStringLiteral("1920 * 1080"));  // ...and nothing undone

  dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Nothing is touched in this second dialog. The file still changes, because OK writes the values
  // that stayed in memory after the cancel.
  dialog->okButton->click();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  const QByteArray written = FileBytes();
  EXPECT_NE(written, before);
  CSettings reread;
  QDataStream in(written);
  // The encoding of a QDataStream depends on its version, so the reading and the writing stream
  // both have to use the one the file was saved with.
  in.setVersion(kSettingsStreamVersion);
  ASSERT_TRUE(reread.Read(in));
  EXPECT_EQ(reread.window_size, QStringLiteral("1920 * 1080"));
  EXPECT_FALSE(reread.windowed);
  // A field that Read dropped or altered would make these bytes differ from the file, unless it
  // held its default value. This covers the fields that are not compared one by one.
  QByteArray again;
  QDataStream out(&again, QIODevice::WriteOnly);
  out.setVersion(kSettingsStreamVersion);
  ASSERT_TRUE(reread.Write(out));
  EXPECT_EQ(again, written);  // the re-read gives the same record
}

TEST_F(SettingsDialogTest, FacegenAsksForTheRestartEachTimeAndStartsTheRendererWhenSwitchedOn) {
  g_CSettings->enable_facegen = false;
  const bool commandLine = g_FacegenEnabled;
  g_FacegenEnabled = false;  // the shell's renderer start then stops at once
  SettingsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Both logs must be attached before the box changes, as a signal sent earlier would not be
  // counted.
  SignalLog messages(dialog, &SettingsDialog::openMessageDialogLong);
  SignalLog starts(dialog, &SettingsDialog::init_facegen);
  QCheckBox* facegen = Row<QCheckBox>(*dialog, "enable_facegen_val");
  facegen->setChecked(true);
  EXPECT_TRUE(g_CSettings->enable_facegen);
  EXPECT_EQ(starts.count(), 1);
  ASSERT_NE(shell.TopDialog<MessageDialogLong>(), nullptr);
  EXPECT_EQ(messages.first().at(0).toString(), QStringLiteral("Attention"));
  shell.manager->closeDialog();  // the message closes; the preferences stay
  RunDeferredDeletes();
  facegen->setChecked(false);
  EXPECT_FALSE(g_CSettings->enable_facegen);
  // Both directions ask for the restart: switching on gave the first message, switching off the
  // second.
  EXPECT_EQ(messages.count(), 2);
  EXPECT_EQ(starts.count(), 1);  // switching off starts nothing
  EXPECT_TRUE(dialog->OtherDialogOpened);
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 2);

  // OK closes the preferences themselves and leaves the message open above them.
  QWidget* message = shell.manager->OpenDialogs().last();
  dialog->okReactionSlot();
  RunDeferredDeletes();
  // The list held the preferences and then the message, so OK has to remove the lower entry and
  // must not simply close the topmost dialog.
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 1);
  EXPECT_EQ(shell.manager->OpenDialogs().first(), message);
  EXPECT_EQ(shell.manager->currentDialog.data(), message);
  g_FacegenEnabled = commandLine;
}

TEST_F(SettingsDialogTest, TheFolderButtonsGoThroughTheOpenerAndAboutOpensOverIt) {
  QList<QUrl> opened;
  // The lambda records the URL and reports success, so nothing is opened on the desktop.
  // SetDesktopOpener hands back the opener it replaces, which is put back before the checks
  // because the lambda refers to the local list.
  const DesktopOpener previous = SetDesktopOpener([&](const QUrl& url) {
    opened << url;
    return true;
  });
  SettingsDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialog->openHelpSlot();
  dialog->traceFileButton->click();
  dialog->custDataButton->click();
  dialog->settingsFolderButton->click();
  SetDesktopOpener(previous);
  const QDir custom(g_FolderList.at(VKR_CUST_DATA));
  // The expected order is that of the clicks: trace file, custom-data folder, preferences folder.
  EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(custom.filePath(QStringLiteral("debug/vkr_trace.txt"))),
                                 QUrl::fromLocalFile(g_FolderList.at(VKR_CUST_DATA)),
                                 QUrl::fromLocalFile(g_FolderList.at(VKR_PREF_DATA))}));
  // Going through the opener puts no dialog over the preferences, so the flag is still clear here;
  // the About button then sets it.
  EXPECT_FALSE(dialog->OtherDialogOpened);

  dialog->aboutButton->click();
  EXPECT_TRUE(dialog->OtherDialogOpened);
  ASSERT_NE(shell.TopDialog<AboutDialog>(), nullptr);
  shell.manager->closeDialog();
  RunDeferredDeletes();
  EXPECT_EQ(shell.TopDialog<SettingsDialog>(), dialog);  // still open underneath
  dialog->cancelReactionSlot();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
}

// With a renderer whose host draws at most without shaders, "Shader Mode" is stored but the host
// keeps its level; a level it has is applied at once.
TEST(SettingsDialogShaderMode, AppliesOnlyWhatTheHostSupports) {
  VKR_RUN_WITH_DISPLAY();
  FaceDataScope scope(GeneratedFaceDataRoot());
  ScopedSettings settings;
  const quint16 savedRendering = g_RenderingModeSetting;
  // The mode is changed for StartFaceRenderer alone and put back straight after it, before the
  // dialog reads the setting.
  g_RenderingModeSetting = 0;
  ASSERT_TRUE(StartFaceRenderer());
  g_RenderingModeSetting = savedRendering;
  {
    // The shell lives in an inner block so that it is destroyed before StopFaceRenderer runs.
    ShellHarness shell;
    ASSERT_TRUE(SetUpPortraitTargets(shell.manager));
    GLWidget2* host = g_FaceRenderer->renderWidget;
    ASSERT_NE(host, nullptr);
    // Both levels are forced to 1 so that the result does not depend on the machine's graphics: 2
    // then lies above the limit and 0 below it.
    host->capabilityLevel = host->activeLevel = 1;
    shell.manager->openSettingsScreen();
    auto* dialog = shell.TopDialog<SettingsDialog>();
    ASSERT_NE(dialog, nullptr);
    const QComboBox* modes = dialog->contentLabel->findChild<QComboBox*>(QStringLiteral("shader_mode_combo"));
    // SelectShaderMode takes an index while the setting holds the entry's data, so the index is
    // looked up by the wanted value.
    dialog->SelectShaderMode(modes->findData(2));
    EXPECT_EQ(g_CSettings->shader_mode, 2);
    EXPECT_EQ(host->activeLevel, 1);
    dialog->SelectShaderMode(modes->findData(0));
    EXPECT_EQ(g_CSettings->shader_mode, 0);
    EXPECT_EQ(host->activeLevel, 0);
  }
  StopFaceRenderer();
}

TEST(SettingsDialogGallery, TheFourPages) {
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  ScopedSettings settings;
  const char* stems[] = {"preferences_interface", "preferences_misc", "preferences_facegen",
                         "preferences_troubleshooting"};
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.manager->openStartScreen(false);
    shell.manager->openSettingsScreen();
    auto* dialog = shell.TopDialog<SettingsDialog>();
    ASSERT_NE(dialog, nullptr);
    for (int page = 0; page < 4; ++page) {
      // Assigning CurrentPage is not enough by itself; showDialog applies it to the rows and
      // buttons, so it has to come before the picture is taken.
      dialog->CurrentPage = quint16(page);
      dialog->showDialog();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture, QLatin1String(stems[page]));
    }
    dialog->cancelReactionSlot();
    RunDeferredDeletes();
  }
}

}  // namespace
