// The about panel and the help panel (greeting and page help), and their pictures at 1280 x 768
// and 1024 x 768 (HelpAboutGallery: "about_", "help_greeting_" and "help_page_<w>x<h>.png").
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "support/gallery_shot.h"
#include "support/scoped_settings.h"
#include "ui/screens/simulation/aboutdialog.h"
#include "ui/screens/simulation/helpdialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/records/base/settings.h"

namespace {

// Gives the topmost open dialog as a D, and null both when none is open and when the top one is of
// another type.
template <class D>
D* Top(ShellHarness& shell) {
  const QList<QWidget*> open = shell.manager->OpenDialogs();
  return open.isEmpty() ? nullptr : qobject_cast<D*>(open.last());
}

TEST(AboutDialog, OneCentredVersionLineAndOkCloses) {
  ShellHarness shell;
  shell.manager->OpenAboutDialogSlot();
  auto* about = Top<AboutDialog>(shell);
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(AboutDialog::VersionLine().startsWith(QStringLiteral("Version 2.0 Build 1, ")));
  QStringList lines;
  // Gathers every label that starts with "Version", so the comparison below fails on a second such
  // line as well as on a missing one.
  for (const QLabel* label : about->findChildren<QLabel*>())
    if (label->text().startsWith(QStringLiteral("Version"))) lines << label->text();
  EXPECT_EQ(lines, QStringList{AboutDialog::VersionLine()});
  about->okReactionSlot();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
}

TEST(HelpDialog, TheGreetingAndAPageWithTheirSwitches) {
  ScopedSettings settings;
  // Both kinds of help start switched on, so that each click on a box below has to turn something
  // off.
  g_CSettings->assistant_gm = true;
  g_CSettings->page_help = {true, true, true};
  ShellHarness shell(1280, 768);

  shell.manager->openHelpDialog(-1);
  auto* greeting = Top<HelpDialog>(shell);
  ASSERT_NE(greeting, nullptr);
  EXPECT_EQ(greeting->findChild<QLabel*>(QStringLiteral("header"))->text(), QStringLiteral("Assistant GM"));
  EXPECT_EQ(greeting->showBox->text(), QStringLiteral("Show Assistant GM"));
  EXPECT_TRUE(greeting->text->toPlainText().startsWith(QStringLiteral("Hello,")));
  greeting->showBox->click();
  EXPECT_FALSE(g_CSettings->assistant_gm);
  // The greeting's box changes only its own setting; page help keeps all three entries.
  EXPECT_EQ(g_CSettings->page_help, (QList<bool>{true, true, true}));
  greeting->closeButton->click();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());  // no dangling current dialog

  shell.manager->openHelpDialog(1);
  auto* office = Top<HelpDialog>(shell);
  ASSERT_NE(office, nullptr);
  EXPECT_EQ(office->geometry(), QRect(340, 117, 600, 400));
  EXPECT_EQ(office->findChild<QLabel*>(QStringLiteral("header"))->text(), QStringLiteral("Page Help"));
  EXPECT_EQ(HelpDialog::PageText(1).count(QStringLiteral("<p>")), 3);
  EXPECT_TRUE(office->text->toPlainText().startsWith(QStringLiteral("Office Screen")));
  office->showBox->click();
  // The box on one page turns help off for all the pages, not just for page 1.
  EXPECT_EQ(g_CSettings->page_help, (QList<bool>{false, false, false}));

  // A page without a help text gives an empty string.
  EXPECT_TRUE(HelpDialog::PageText(5).isEmpty());
  // Size and top stay the same at both widths; only the left edge moves, from 340 at 1280 to 233
  // at 1000.
  EXPECT_EQ(HelpDialog::PlacePopup(1000, 768), QRect(233, 117, 600, 400));
}

TEST(HelpAboutGallery, ThePanels) {
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  ScopedSettings settings;
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    // Each size gets its own shell, so nothing is resized between pictures.
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.manager->openStartScreen(false);
    // A failed ASSERT in here leaves only the lambda; the test goes on with the next panel.
    const auto shoot = [&](const char* stem) {
      RunDeferredDeletes();
      const QImage picture = shell.manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture, QLatin1String(stem));
      while (!shell.manager->OpenDialogs().isEmpty()) shell.manager->closeDialog();
      // The loop before it closes what is open and this finishes the deletes, so the next panel is
      // taken alone over the start screen.
      RunDeferredDeletes();
    };
    shell.manager->OpenAboutDialogSlot();
    shoot("about");
    shell.manager->openHelpDialog(-1);
    shoot("help_greeting");
    shell.manager->openHelpDialog(1);
    shoot("help_page");
  }
}

}  // namespace
