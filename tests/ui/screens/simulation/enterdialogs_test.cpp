/*
 * Opens the game name dialog and the one-line text dialog through the shell, works their fields
 * and buttons, and checks what they hand on. The name dialog reports through the shell's
 * startModernGame signal and stays open until someone closes it, whereas the text dialog emits
 * okReaction itself and is closed by the shell. Focus is settled partly by queued events, so the
 * tests process events before they check where it ends up.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTextDocumentFragment>

#include "ui/screens/simulation/entergamenamedialog.h"
#include "ui/screens/simulation/entertextdialog.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"

namespace {
// Collects the dialog's captions by their object name and checks on the way that they show plain
// text, so a caption with markup would appear as written.
QStringList LabelTexts(const QWidget& panel) {
  QStringList texts;
  for (const QLabel* label : panel.findChildren<QLabel*>(QStringLiteral("dialog_msg"))) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    texts << label->text();
  }
  return texts;
}
}  // namespace

TEST(EnterGameNameDialog, OpensFromTheStartPageWithOneDatabaseAndTheFocusOnOk) {
  ShellHarness shell(1024, 768);
  shell.manager->openStartScreen(false);
  // The start page's button opens the dialog, so this covers the wiring as well as the dialog
  // itself.
  shell.manager->startScreen->modernButton->click();
  auto* dialog = shell.TopDialog<EnterGameNameDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Enter a name for the game ..."));
  EXPECT_EQ(dialog->panel->size(), QSize(450, 250));
  EXPECT_TRUE(dialog->panel->graphicsEffect());
  EXPECT_EQ(LabelTexts(*dialog->panel), QStringList({"Name:", "Database:"}));
  EXPECT_EQ(dialog->nameEdit->geometry(), QRect(130, 95, 240, 20));
  EXPECT_TRUE(dialog->nameEdit->text().isEmpty());
  auto* databases = dialog->findChild<QComboBox*>(QStringLiteral("dbCombo"));
  ASSERT_NE(databases, nullptr);
  ASSERT_EQ(databases->count(), 1);
  EXPECT_EQ(databases->itemText(0), QStringLiteral("Current 2015"));
  // The item's data, not its place or text, is the database number; it is the 0 that ends the
  // started games in the next test.
  EXPECT_EQ(databases->itemData(0).toInt(), 0);
  ASSERT_TRUE(dialog->okButton && dialog->cancelButton);
  // Queued focus changes run first. The text dialog moves its focus to the line at this point,
  // while this one must still have it on OK.
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog->focusWidget(), dialog->okButton);

  // A longer name is cut at 131 characters.
  dialog->nameEdit->setText(QString(140, QLatin1Char('x')));
  EXPECT_EQ(dialog->nameEdit->text().size(), 131);
}

TEST(EnterGameNameDialog, OkAndReturnHandTheNameOnAsTypedAndLeaveTheDialogToTheReceiver) {
  ShellHarness shell;
  QStringList started;
  // Each start is logged as name|file|database. This receiver does not close the dialog, which is
  // why a second name can be sent from it.
  QObject::connect(shell.manager, &BaseScreen::startModernGame, [&](QString name, QString file, USHORT database) {
    started << QStringLiteral("%1|%2|%3").arg(name, file).arg(database);
  });
  shell.manager->openEnterGameNameDialog(QStringLiteral("Name it"), QStringLiteral("Name:"), QStringLiteral("OK"),
                                         QStringLiteral("CANCEL"), QString());
  auto* dialog = shell.TopDialog<EnterGameNameDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->nameEdit->setText(QStringLiteral("  My   Game "));
  dialog->okButton->click();
  dialog->nameEdit->setText(QString::fromUtf8("Fan's Öz"));  // letters outside ASCII are kept
  // Return takes the same path as OK. In "  My   Game ||0" the spaces are kept, the file part is
  // empty and the database is 0.
  emit dialog->nameEdit->returnPressed();
  EXPECT_EQ(started, QStringList({"  My   Game ||0", QString::fromUtf8("Fan's Öz||0")}));
  EXPECT_EQ(shell.TopDialog<EnterGameNameDialog>(), dialog);

  // A name the rules refuse starts nothing: a message over the dialog names the character, and
  // after it the dialog is there with the name as typed.
  const struct {
    // A name of blanks has no single character to blame and gets the bare message. Otherwise the
    // message quotes the character: "/" is refused anywhere, "." at the beginning.
    const char* typed;
    const char* message;
  } refusals[] = {
      {"   ", "Invalid Game Name!"},
      {"Fan's Öz/2", "Invalid Game Name! A game name cannot hold \"/\"."},
      {".Öz", "Invalid Game Name! A game name cannot begin with \".\"."},
  };
  for (const auto& r : refusals) {
    dialog->nameEdit->setText(QString::fromUtf8(r.typed));
    dialog->okButton->click();
    // Two open dialogs mean the message lies over the name dialog and has not replaced it.
    ASSERT_EQ(shell.manager->OpenDialogs().size(), 2) << r.typed;
    EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Error!"));
    EXPECT_EQ(shell.TopDialogText(), QString::fromUtf8(r.message));
    // Closes the topmost dialog. The name dialog below becomes the top one again, ready for the
    // next refusal.
    shell.manager->closeDialog();  // the message
    RunDeferredDeletes();
    EXPECT_EQ(shell.TopDialog<EnterGameNameDialog>(), dialog);
    EXPECT_EQ(dialog->nameEdit->text(), QString::fromUtf8(r.typed));
  }
  // Still the two games from before the loop: no refused name reached the signal.
  EXPECT_EQ(started.size(), 2);

  // CANCEL closes it and starts nothing.
  dialog->cancelButton->click();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_EQ(started.size(), 2);
}

TEST(EnterTextDialog, FocusesItsLineAndHandsTheTextOn) {
  ShellHarness shell;
  // The last argument fills the line in advance; openEnterTextDialog below has no such argument,
  // and its line starts empty.
  shell.manager->openEnterTweetDialog(QStringLiteral("Tweet"), QStringLiteral("Text:"), QStringLiteral("OK"),
                                      QStringLiteral("CANCEL"), QString(), QStringLiteral("Hello"));
  auto* dialog = shell.TopDialog<EnterTextDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->panel->size(), QSize(450, 190));
  EXPECT_FALSE(dialog->panel->graphicsEffect());
  EXPECT_EQ(LabelTexts(*dialog->panel), QStringList{"Text:"});
  EXPECT_EQ(dialog->textEdit->geometry(), QRect(100, 95, 240, 20));
  EXPECT_EQ(dialog->textEdit->text(), QStringLiteral("Hello"));
  EXPECT_EQ(dialog->textEdit->maxLength(), 131);
  EXPECT_EQ(dialog->focusWidget(), dialog->okButton);  // the base's choice, until the line takes it
  // The move of the focus to the line is queued and takes effect here, so the two focus checks
  // around this call differ on purpose.
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog->focusWidget(), dialog->textEdit);

  QStringList answers;
  // Both strings of the signal are logged with a bar between them. The dialog has one line, so the
  // second is empty and the answer ends in "|".
  QObject::connect(dialog, &EnterTextDialog::okReaction,
                   [&](QString text, QString second) { answers << text + QLatin1Char('|') + second; });
  // The tags have to come out as typed, neither rendered nor stripped.
  dialog->textEdit->setText(QStringLiteral("A <b>line</b>"));
  emit dialog->textEdit->returnPressed();
  EXPECT_EQ(answers, QStringList{"A <b>line</b>|"});
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty()) << "the shell closes it on OK";

  shell.manager->openEnterTextDialog(QStringLiteral("Text"), QStringLiteral("Text:"), QStringLiteral("OK"),
                                     QStringLiteral("CANCEL"), QString());
  ASSERT_TRUE(shell.TopDialog<EnterTextDialog>());
  EXPECT_TRUE(shell.TopDialog<EnterTextDialog>()->textEdit->text().isEmpty());
}
