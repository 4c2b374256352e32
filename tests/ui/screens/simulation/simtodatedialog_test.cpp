// The dialog that picks the date a run of days goes to.
#include "ui/screens/simulation/simtodatedialog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QStringList>

#include "fixtures/fixture_world.h"
#include "fixtures/quietdays_world.h"
#include "sim/calendar/dayadvance.h"
#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"

namespace {

// Opens the date dialog through the shell's manager, calls its edit methods with list positions as
// a user's picks would, and compares chosenDate with the three lists. The world date must be set
// before opening, because the lists start on the day after it. What OK and Cancel do shows in
// g_SimTargetDate, which outlives each dialog, so the tests that read it give it a known value
// first. The helper takes the newest open dialog and returns null if there is none or it has
// another type, which callers assert on.
SimToDateDialog* Open(ShellHarness& shell) {
  shell.manager->openSimToDateDialog();
  const QList<QWidget*> open = shell.manager->OpenDialogs();
  return open.isEmpty() ? nullptr : qobject_cast<SimToDateDialog*>(open.last());
}

QStringList Texts(const QComboBox* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  return texts;
}

// Shortens a list to its two ends, so 31 day entries read as "1-31". An empty list gives a null
// string instead of asking for item -1.
QString FirstAndLast(const QComboBox* list) {
  return list->count() ? list->itemText(0) + QLatin1Char('-') + list->itemText(list->count() - 1) : QString();
}

TEST(SimToDate, NewYearsEveOffersEightyFourYearsAndClampsTheKeptDay) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 12, 31));
  ShellHarness shell;
  SimToDateDialog* dialog = Open(shell);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Auto-play to date"));
  EXPECT_EQ(dialog->panel->size(), QSize(500, 200));
  ASSERT_TRUE(dialog->okButton && dialog->cancelButton);
  EXPECT_EQ(dialog->chosenDate, QDate(2016, 1, 1));
  // Tomorrow already lies in 2016, so the years run from 2016 to 2099: 2099 - 2016 + 1 = 84.
  EXPECT_EQ(dialog->yearList->count(), 84);
  EXPECT_EQ(FirstAndLast(dialog->yearList), QStringLiteral("2016-2099"));
  EXPECT_EQ(dialog->monthList->count(), 12);
  EXPECT_EQ(dialog->monthList->itemData(0).toInt(), 1);
  EXPECT_EQ(FirstAndLast(dialog->dayList), QStringLiteral("1-31"));

  // The argument is a position in the year list, not a year: entry 1 is 2017.
  dialog->EditYear(1);
  EXPECT_EQ(dialog->chosenDate, QDate(2017, 1, 1));
  EXPECT_EQ(dialog->yearList->currentText(), QStringLiteral("2017"));
  dialog->EditYear(0);
  EXPECT_EQ(dialog->chosenDate, QDate(2016, 1, 1));

  // Day 31, then February: the last day of February 2016.
  dialog->EditDay(dialog->dayList->findData(31));
  EXPECT_EQ(dialog->chosenDate, QDate(2016, 1, 31));
  dialog->EditMonth(dialog->monthList->findData(2));
  // The kept day 31 is cut to 29 because 2016 is a leap year, and the day list is rebuilt to the
  // same length.
  EXPECT_EQ(dialog->chosenDate, QDate(2016, 2, 29));
  EXPECT_EQ(FirstAndLast(dialog->dayList), QStringLiteral("1-29"));
  EXPECT_EQ(dialog->dayList->currentText(), QStringLiteral("29"));
  EXPECT_EQ(dialog->monthList->currentData().toInt(), 2);
  // A choice outside the lists changes nothing.
  dialog->EditDay(99);
  dialog->EditYear(-1);
  EXPECT_EQ(dialog->chosenDate, QDate(2016, 2, 29));
  shell.manager->closeDialog();

  // Without a world date there is nothing to aim at.
  world.SetWorldDate(QDate());
  // Cleared first, so that a valid date after the OK slot could have come from nowhere but the
  // slot.
  g_SimTargetDate = QDate();
  dialog = Open(shell);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->yearList->count(), 0);
  EXPECT_EQ(dialog->dayList->count(), 0);
  EXPECT_FALSE(dialog->okButton->isEnabled());
  dialog->EditMonth(0);
  // Called directly because a disabled button ignores clicks; the slot must itself refuse to store
  // an empty choice.
  dialog->okReactionSlot();
  EXPECT_FALSE(g_SimTargetDate.isValid());
}

TEST(SimToDate, MidMarchOffersTheRestOfTheYearAndReturnsToTomorrow) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 3, 15));
  ShellHarness shell;
  SimToDateDialog* dialog = Open(shell);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->chosenDate, QDate(2015, 3, 16));
  EXPECT_EQ(dialog->yearList->count(), 85);
  EXPECT_EQ(FirstAndLast(dialog->yearList), QStringLiteral("2015-2099"));
  // March to December. In the first year and month the lists leave out what has passed, so the
  // days start at 16.
  EXPECT_EQ(dialog->monthList->count(), 10);
  EXPECT_EQ(dialog->monthList->itemText(0), QLocale::system().monthName(3, QLocale::LongFormat));
  EXPECT_EQ(FirstAndLast(dialog->dayList), QStringLiteral("16-31"));

  // The month list starts at March here, so May is looked up by its number; its position is 2.
  dialog->EditMonth(dialog->monthList->findData(5));
  EXPECT_EQ(dialog->chosenDate, QDate(2015, 5, 16));
  EXPECT_EQ(FirstAndLast(dialog->dayList), QStringLiteral("1-31"));
  dialog->EditMonth(dialog->monthList->findData(3));
  EXPECT_EQ(dialog->chosenDate, QDate(2015, 3, 16));
  EXPECT_EQ(FirstAndLast(dialog->dayList), QStringLiteral("16-31"));
  // The second year is no longer cut short: all twelve months and all 31 days of March return,
  // while the chosen day and month stay.
  dialog->EditYear(1);
  EXPECT_EQ(dialog->chosenDate, QDate(2016, 3, 16));
  EXPECT_EQ(dialog->monthList->count(), 12);
  EXPECT_EQ(Texts(dialog->dayList).size(), 31);
}

TEST(SimToDate, OkStoresTheTargetAndRunsToItCancelLeavesItAlone) {
  FixtureWorld world;
  const StandardWorld w = world.BuildStandardWorld();
  world.OpenGame();
  MakeDaysQuiet(world, w);
  ShellHarness shell;
  shell.EnterGame();
  const QDate today = g_CSim->Date;
  const QDate earlier(2001, 1, 1);
  // A date unlike any the dialog offers, so a cancel that stored or cleared the target would show.
  g_SimTargetDate = earlier;

  SimToDateDialog* dialog = Open(shell);
  ASSERT_NE(dialog, nullptr);
  // Works while today plus two days stays in the same month, since the lookup is by day number
  // alone.
  dialog->EditDay(dialog->dayList->findData(today.day() + 2));
  dialog->cancelButton->click();
  RunDeferredDeletes();
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_EQ(g_SimTargetDate, earlier);
  EXPECT_EQ(g_CSim->Date, today);

  dialog = Open(shell);
  ASSERT_NE(dialog, nullptr);
  dialog->EditDay(dialog->dayList->findData(today.day() + 2));
  int closing = 0;
  QObject::connect(dialog, &SimToDateDialog::closeSimDialog, [&closing](int) { ++closing; });
  // The counter runs on across tests, so the difference is what counts: two days ahead means two
  // calls.
  const qint32 before = g_AdvanceWorldDateCalls;
  dialog->okButton->click();
  RunDeferredDeletes();
  EXPECT_EQ(closing, 1);
  EXPECT_EQ(g_SimTargetDate, today.addDays(2));
  EXPECT_EQ(g_AdvanceWorldDateCalls - before, 2);
  EXPECT_EQ(g_CSim->Date, today.addDays(2));
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  // The target is a global and would otherwise carry over into later tests.
  g_SimTargetDate = QDate();
  SetSimScreenMode(false);
}

}  // namespace
